/*
 * Keeps the paths twice, as a list for their order and as a set for quick lookup, and changes both
 * together. Adding or removing passes the folder the index of the first entry that changed; a full
 * save passes 0.
 */
#include "base/pathliststore.h"

#include "base/baselog.h"

PathListStore::PathListStore(PathListFormat format)
    : m_format(std::move(format))
{ }

bool PathListStore::add(const QString &path)
{
    if (m_paths.contains(path))
        return false;
    m_paths.insert(path);
    m_order.append(path);
    saveChange(m_order.size() - 1);
    return true;
}

void PathListStore::remove(const QString &path)
{
    if (!m_paths.remove(path))
        return;
    // Looked up before the removal, since the path cannot be found afterwards. Removing b from a,
    // b, c passes 1, where c now stands.
    const int firstChanged = m_order.indexOf(path);
    m_order.removeAll(path);
    saveChange(firstChanged);
}

void PathListStore::load(const QString &folder)
{
    PathListFolder source(m_format, folder);
    const bool complete = source.read(m_order);
    m_paths = QSet<QString>(m_order.cbegin(), m_order.cend());
    if (complete)
        m_folder = std::move(source);
    else
        m_folder.reset();
}

void PathListStore::save(const QString &folder)
{
    if (!m_folder || !m_folder->isAt(folder)) {
        qCDebug(lcBase) << "path list not loaded from" << folder << "- nothing saved";
        return;
    }
    m_folder->write(m_order, 0);
}

void PathListStore::saveChange(int firstChanged)
{
    if (m_folder)
        m_folder->write(m_order, firstChanged);
}
