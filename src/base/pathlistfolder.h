#pragma once

// The disk side of a path list: a folder of small JSON files, each holding one consecutive run of
// the ordered list. A save that changes more than one file writes the whole new set into a fresh
// sibling folder ("<folder>.new") and swaps the folders by rename, so that after a crash the
// folder holds either the old or the new list; reading finishes or drops an interrupted swap.
// Used from the GUI thread only.

#include <QString>
#include <QStringList>

// File names are filePrefix + index + ".conf"; each file holds {"databaseName": databaseName,
// pathsKey: [paths]}.
struct PathListFormat {
    QString filePrefix;
    QString databaseName;
    QString pathsKey;
};

class PathListFolder final {
public:
    static constexpr int kMaxPathsPerFile = 5000;

    PathListFolder(PathListFormat format, const QString &folder);

    // Whether folder names this folder (after making it absolute and clean).
    bool isAt(const QString &folder) const;

    // The paths of every ".conf" file, the files taken in the order of their index (favorite2
    // before favorite10, other names last), duplicates dropped. Creates the folder when missing
    // (one level). A file that cannot be read or is no JSON object is kept aside under a new name.
    // Returns false when such a file could not be kept aside: saving would then lose it.
    bool read(QStringList &paths);
    // Replaces the list in the folder; positions before firstChanged are the same as in the last
    // write. Returns false when the folder still holds the previous list.
    bool write(const QStringList &order, int firstChanged);

private:
    QString runName(int run) const;
    // Finishes or drops a swap that a crash interrupted.
    void recover() const;
    // Moves what the old folder holds besides its list into the folder and removes it.
    void retireOldFolder() const;
    bool writeInPlace(const QStringList &order, int firstRun, int runCount);
    bool writeBySwap(const QStringList &order, int runCount);

    PathListFormat m_format;
    QString m_folder;
    QString m_newFolder;
    QString m_oldFolder;
    int m_runCount = 0;
    bool m_holdsRuns = false; // the folder holds exactly the m_runCount runs of the last write
};
