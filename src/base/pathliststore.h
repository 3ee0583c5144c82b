#pragma once

// An ordered list of file paths kept in a folder of small JSON files (PathListFolder). The
// favourites and the marks of the album are two such lists. A store writes only to the folder it
// loaded: until then, changes stay in memory and saving writes and removes nothing.
// Used from the GUI thread only.

#include "base/pathlistfolder.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

class PathListStore {
public:
    static constexpr int kMaxPathsPerFile = PathListFolder::kMaxPathsPerFile;

    virtual ~PathListStore() = default;

    // Appends a path that is not in the list yet and returns true; returns false otherwise.
    bool add(const QString &path);
    // Removes every occurrence of the path.
    void remove(const QString &path);
    bool contains(const QString &path) const { return m_paths.contains(path); }
    QStringList files() const { return m_order; }
    int count() const { return m_order.size(); }

    // Replaces the list by the paths of every ".conf" file of the folder that still name an
    // existing file or folder. The folder becomes the one that later changes are saved to, unless
    // a damaged file in it could not be kept aside.
    void load(const QString &folder);
    // Replaces the ".conf" files of the folder by the list when the folder is the one loaded;
    // otherwise does nothing.
    void save(const QString &folder);

protected:
    explicit PathListStore(PathListFormat format);

private:
    void saveChange(int firstChanged);

    PathListFormat m_format;
    QSet<QString> m_paths;
    QStringList m_order;
    std::optional<PathListFolder> m_folder; // the folder loaded, where every change is saved
};
