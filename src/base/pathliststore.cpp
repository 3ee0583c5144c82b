#include "base/pathliststore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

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
    if (!fileName.startsWith(prefix) || !fileName.endsWith(kConfSuffix))
        return std::numeric_limits<qint64>::max();
    const QString digits = fileName.mid(prefix.size(), fileName.size() - prefix.size() - kConfSuffix.size());
    const bool plainDigits = !digits.isEmpty() && std::all_of(digits.cbegin(), digits.cend(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
    bool ok = false;
    const qint64 index = plainDigits ? digits.toLongLong(&ok) : 0;
    return ok ? index : std::numeric_limits<qint64>::max();
}

QStringList readPaths(const QString &filePath, const QString &pathsKey)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {};
    const QJsonValue paths = QJsonDocument::fromJson(bytes).object().value(pathsKey);
    QStringList result;
    for (const QJsonValue &path : paths.toArray())
        result.append(path.toString());
    return result;
}

bool writeRun(const QString &filePath, const QString &databaseName, const QString &pathsKey, const QStringList &run)
{
    QJsonObject object;
    object.insert(QStringLiteral("databaseName"), databaseName);
    object.insert(pathsKey, QJsonArray::fromStringList(run));
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QJsonDocument(object).toJson(QJsonDocument::Compact));
    return file.commit();
}

} // namespace

PathListStore::PathListStore(Format format)
    : m_format(std::move(format))
{ }

bool PathListStore::add(const QString &path)
{
    if (m_paths.contains(path))
        return false;
    m_paths.insert(path);
    m_order.append(path);
    saveToFolder(m_order.size() - 1);
    return true;
}

void PathListStore::remove(const QString &path)
{
    if (!m_paths.remove(path))
        return;
    const int firstChanged = m_order.indexOf(path);
    m_order.removeAll(path);
    saveToFolder(firstChanged);
}

void PathListStore::load(const QString &folder)
{
    m_folder = folder;
    m_folderHoldsRuns = false;
    QDir dir(folder);
    if (!dir.exists())
        QDir().mkdir(folder);
    QStringList names = confFileNames(dir);
    std::stable_sort(names.begin(), names.end(), [this](const QString &a, const QString &b) {
        const qint64 indexA = fileIndex(a, m_format.filePrefix);
        const qint64 indexB = fileIndex(b, m_format.filePrefix);
        return indexA != indexB ? indexA < indexB : a < b;
    });

    m_paths.clear();
    m_order.clear();
    for (const QString &name : qAsConst(names)) {
        for (const QString &path : readPaths(dir.filePath(name), m_format.pathsKey)) {
            if (!QFileInfo::exists(path))
                continue;
            m_paths.insert(path);
            m_order.append(path);
        }
    }
}

void PathListStore::save(const QString &folder)
{
    m_folder = folder;
    m_folderHoldsRuns = false;
    saveToFolder(0);
}

// Each run file is replaced atomically. Runs before the one holding firstChanged are left alone
// when the folder holds exactly the runs of the last save. Files beyond the list's runs are
// deleted only once every run is in place, so a failed write never loses saved paths.
void PathListStore::saveToFolder(int firstChanged)
{
    if (m_folder.isEmpty())
        return;
    QDir dir(m_folder);
    if (!dir.exists())
        QDir().mkdir(m_folder);

    const int firstRun = m_folderHoldsRuns ? firstChanged / kMaxPathsPerFile : 0;
    const int runCount = (m_order.size() + kMaxPathsPerFile - 1) / kMaxPathsPerFile;
    QSet<QString> runNames;
    bool complete = true;
    for (int run = 0; run < runCount; ++run) {
        const QString name = m_format.filePrefix + QString::number(run) + kConfSuffix;
        runNames.insert(name);
        if (run >= firstRun)
            complete = writeRun(dir.filePath(name), m_format.databaseName, m_format.pathsKey,
                                m_order.mid(run * kMaxPathsPerFile, kMaxPathsPerFile))
                && complete;
    }
    m_folderHoldsRuns = complete;
    if (!complete)
        return;
    for (const QString &name : confFileNames(dir)) {
        if (!runNames.contains(name))
            dir.remove(name);
    }
}
