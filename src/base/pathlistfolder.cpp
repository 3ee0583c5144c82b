/*
 * Loads and saves an ordered path list split into numbered JSON files. read() lets recover()
 * settle the folders, then merges the files in index order; write() counts the files that would
 * change and either touches a single one in place or builds a complete sibling folder and swaps it
 * in. m_runCount and m_holdsRuns carry knowledge from one write to the next, and after a read or a
 * failed write the next save goes through the swap. The folders present on disk are the only
 * record recover() works from.
 */
#include "base/pathlistfolder.h"

#include "base/baselog.h"
#include "base/partfile.h"
#include "base/storefiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <algorithm>
#include <limits>

namespace {

const QString kConfSuffix = QStringLiteral(".conf");

QStringList confFileNames(const QDir &dir)
{
    return dir.entryList({ QStringLiteral("*.conf") }, QDir::Files);
}

// Index of "<prefix><digits>.conf", or the largest value for any other name, so that files
// are read in the order they were written (favorite2 before favorite10).
qint64 fileIndex(const QString &fileName, const QString &prefix)
{
    // With the prefix "favorite", "favorite10.conf" gives 10, while "favorite.conf",
    // "favoriteA.conf" and a number too big for qint64 give the largest value.
    if (!fileName.startsWith(prefix) || !fileName.endsWith(kConfSuffix))
        return std::numeric_limits<qint64>::max();
    const QString digits = fileName.mid(prefix.size(), fileName.size() - prefix.size() - kConfSuffix.size());
    // toLongLong() would also accept a sign or surrounding spaces, so the characters are checked
    // first.
    const bool plainDigits = !digits.isEmpty() && std::all_of(digits.cbegin(), digits.cend(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
    bool ok = false;
    const qint64 index = plainDigits ? digits.toLongLong(&ok) : 0;
    return ok ? index : std::numeric_limits<qint64>::max();
}

// The file's JSON object; false when the file cannot be read or holds no JSON object.
bool readObject(const QString &filePath, QJsonObject &object)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    // readAll() returns what it got before an error, so only the error state reveals a read that
    // was cut short.
    if (file.error() != QFileDevice::NoError)
        return false;
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    object = document.object();
    return true;
}

bool writeRun(const QString &filePath, const PathListFormat &format, const QStringList &run)
{
    QJsonObject object;
    object.insert(QStringLiteral("databaseName"), format.databaseName);
    object.insert(format.pathsKey, QJsonArray::fromStringList(run));
    const QByteArray bytes = QJsonDocument(object).toJson(QJsonDocument::Compact);
    PartFile file(filePath);
    // A failed step skips the commit, and the PartFile destructor then removes the part file,
    // leaving any existing file as it was.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

bool exists(const QString &path)
{
    return QFileInfo::exists(path);
}

bool removeFolder(const QString &path)
{
    return QDir(path).removeRecursively();
}

QString absoluteCleanPath(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

// Cleaning drops a trailing slash, so the suffixes name siblings of the folder and not entries
// inside it. m_folder must stay declared before the two names built from it, as members are
// initialised in that order.
PathListFolder::PathListFolder(PathListFormat format, const QString &folder)
    : m_format(std::move(format))
    , m_folder(absoluteCleanPath(folder))
    , m_newFolder(m_folder + QStringLiteral(".new"))
    , m_oldFolder(m_folder + QStringLiteral(".old"))
{ }

bool PathListFolder::isAt(const QString &folder) const
{
    return absoluteCleanPath(folder) == m_folder;
}

QString PathListFolder::runName(int run) const
{
    return m_format.filePrefix + QString::number(run) + kConfSuffix;
}

bool PathListFolder::read(QStringList &paths)
{
    // What is read may have gaps, other file names or dropped paths, so the next write must not
    // assume its own runs are there.
    m_holdsRuns = false;
    // Must run before the folder is created: beside an empty new folder, recover() would take a
    // complete new set for an unfinished one and delete it.
    recover();
    if (!exists(m_folder))
        QDir().mkdir(m_folder);
    removePartFileLeftovers(m_folder);
    const QDir dir(m_folder);
    QStringList names = confFileNames(dir);
    std::stable_sort(names.begin(), names.end(), [this](const QString &a, const QString &b) {
        const qint64 indexA = fileIndex(a, m_format.filePrefix);
        const qint64 indexB = fileIndex(b, m_format.filePrefix);
        // The name breaks ties, so files without a usable index, or "1" and "01", still come in a
        // fixed order.
        return indexA != indexB ? indexA < indexB : a < b;
    });

    bool complete = true;
    QSet<QString> seen;
    paths.clear();
    for (const QString &name : qAsConst(names)) {
        QJsonObject object;
        if (!readObject(dir.filePath(name), object)) {
            // The call stands before "&& complete" so that each damaged file is moved aside even
            // after an earlier one failed.
            complete = !keepDamagedFileAside(dir.filePath(name)).isEmpty() && complete;
            continue;
        }
        for (const QJsonValue &value : object.value(m_format.pathsKey).toArray()) {
            const QString path = value.toString();
            // Drops paths that no longer exist on disk, and also values that are not strings,
            // which toString() turns into an empty path.
            if (seen.contains(path) || !exists(path))
                continue;
            seen.insert(path);
            paths.append(path);
        }
    }
    return complete;
}

bool PathListFolder::write(const QStringList &order, int firstChanged)
{
    // Rounds up: 5000 paths need 1 file, 5001 need 2 and an empty list needs none.
    const int runCount = (order.size() + kMaxPathsPerFile - 1) / kMaxPathsPerFile;
    const int firstRun = std::max(0, firstChanged) / kMaxPathsPerFile;
    // Files to rewrite plus files to remove. Cutting 10001 paths to 10000 with firstChanged 10000
    // gives 0 + 1, done in place; going from 3 files to 2 with a change in the second gives 1 + 1
    // and takes the swap.
    const int changedFiles = std::max(0, runCount - firstRun) + std::max(0, m_runCount - runCount);
    // One file created, replaced or removed is a single rename or unlink: already all-or-nothing.
    // When that fails (the folder went away, say), the whole set is written afresh.
    const bool written
        = (m_holdsRuns && changedFiles <= 1 && writeInPlace(order, firstRun, runCount)) || writeBySwap(order, runCount);
    m_holdsRuns = written;
    if (written)
        m_runCount = runCount;
    else
        qCWarning(lcBase) << "path list not saved; the folder keeps the previous list" << m_folder;
    return written;
}

bool PathListFolder::writeInPlace(const QStringList &order, int firstRun, int runCount)
{
    const QDir dir(m_folder);
    // write() comes here with at most one changed file, so the two loops together make at most one
    // step; more would lose the all-or-nothing property.
    for (int run = firstRun; run < runCount; ++run) {
        const QString target = dir.filePath(runName(run));
        if (!writeRun(target, m_format, order.mid(run * kMaxPathsPerFile, kMaxPathsPerFile)))
            return false;
    }
    for (int run = runCount; run < m_runCount; ++run) {
        if (!QFile::remove(dir.filePath(runName(run))))
            return false;
    }
    return true;
}

// Order of the steps: the new set is complete before the old folder moves aside, so that
// recover() can tell from the folders present how far a crash let the swap get.
bool PathListFolder::writeBySwap(const QStringList &order, int runCount)
{
    // Settles an earlier interrupted swap first, because the renames below need both sibling names
    // free.
    recover();
    if (!exists(m_folder) && !QDir().mkdir(m_folder))
        return false;
    if (exists(m_newFolder) && !removeFolder(m_newFolder))
        return false;
    if (!QDir().mkdir(m_newFolder))
        return false;
    const QDir staging(m_newFolder);
    for (int run = 0; run < runCount; ++run) {
        if (!writeRun(staging.filePath(runName(run)), m_format, order.mid(run * kMaxPathsPerFile, kMaxPathsPerFile))) {
            // The list folder has not been touched yet, so dropping the partial set is all the
            // undoing needed.
            removeFolder(m_newFolder);
            return false;
        }
    }
    if (!QDir().rename(m_folder, m_oldFolder)) {
        removeFolder(m_newFolder);
        return false;
    }
    if (!QDir().rename(m_newFolder, m_folder)) {
        // Brings the previous list back. Should this fail too, removing the new set leaves the old
        // folder alone, and the next recover() restores it.
        QDir().rename(m_oldFolder, m_folder);
        removeFolder(m_newFolder);
        return false;
    }
    retireOldFolder();
    return true;
}

void PathListFolder::recover() const
{
    if (!exists(m_folder) && exists(m_oldFolder)) {
        // Cut between the two renames: the new set is complete, or missing when the old folder
        // was about to come back.
        const QString &source = exists(m_newFolder) ? m_newFolder : m_oldFolder;
        qCWarning(lcBase) << "finishing an interrupted save of" << m_folder;
        // On failure nothing has been deleted yet, so a later call can try again from the same
        // folders.
        if (!QDir().rename(source, m_folder))
            return;
    }
    if (!exists(m_folder))
        return;
    // With the list folder in place, a new folder beside it was never swapped in and may be
    // incomplete.
    if (exists(m_newFolder)) {
        qCWarning(lcBase) << "dropping an unfinished save of" << m_folder;
        removeFolder(m_newFolder);
    }
    // Both present means the swap went through but the clean-up after it did not finish.
    if (exists(m_oldFolder))
        retireOldFolder();
}

void PathListFolder::retireOldFolder() const
{
    QDir old(m_oldFolder);
    // Done before the leftovers are gathered, so that abandoned part files are not carried into
    // the current folder.
    removePartFileLeftovers(m_oldFolder);
    for (const QString &name : confFileNames(old))
        old.remove(name);
    // Files kept aside and anything else that is not part of the list stay with the list.
    const QStringList rest = old.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : rest)
        QDir().rename(old.filePath(name), QDir(m_folder).filePath(name));
    // rmdir() takes only an empty folder, so a file that could not be moved keeps the old folder
    // alive until a later recover() tries again.
    if (!QDir().rmdir(m_oldFolder))
        qCWarning(lcBase) << "could not remove the previous list folder" << m_oldFolder;
}
