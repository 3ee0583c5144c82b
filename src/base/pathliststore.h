#pragma once

// An ordered list of file paths kept in a folder of small JSON files, each holding one
// consecutive run of the list. The favourites and the marks of the album are two such lists.
// Used from the GUI thread only.

#include <QSet>
#include <QString>
#include <QStringList>

class PathListStore {
public:
    static constexpr int kMaxPathsPerFile = 5000;

    virtual ~PathListStore() = default;

    // Appends a path that is not in the list yet and returns true; returns false otherwise.
    bool add(const QString &path);
    // Removes every occurrence of the path.
    void remove(const QString &path);
    bool contains(const QString &path) const { return m_paths.contains(path); }
    QStringList files() const { return m_order; }
    int count() const { return m_order.size(); }

    // Replaces the list by the paths of every ".conf" file of the folder that still name an
    // existing file or folder. The folder becomes the one that later changes are saved to.
    void load(const QString &folder);
    // Replaces the ".conf" files of the folder by the list. The folder becomes the one that later
    // changes are saved to.
    void save(const QString &folder);

protected:
    // File names are filePrefix + index + ".conf"; each file holds {"databaseName": databaseName,
    // pathsKey: [paths]}.
    struct Format {
        QString filePrefix;
        QString databaseName;
        QString pathsKey;
    };
    explicit PathListStore(Format format);

private:
    // Writes the list to the folder; firstChanged is the first list position that changed.
    void saveToFolder(int firstChanged);

    Format m_format;
    QSet<QString> m_paths;
    QStringList m_order;
    QString m_folder; // empty until the first load or save: changes before that stay in memory
    bool m_folderHoldsRuns = false; // the folder holds exactly the runs of the last save
};
