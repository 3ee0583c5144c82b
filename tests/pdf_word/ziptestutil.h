#pragma once

// Archive and folder fixtures of the Word export tests.

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QPair>
#include <QVector>
#include <QtTest>

#include <zlib.h>

using ZipEntries = QVector<QPair<QByteArray, QByteArray>>;
using FolderFiles = QMap<QString, QByteArray>;

namespace ziptest {

inline void putU16(QByteArray &bytes, quint64 value)
{
    bytes.append(char(value & 0xFF));
    bytes.append(char((value >> 8) & 0xFF));
}
inline void putU32(QByteArray &bytes, quint64 value)
{
    putU16(bytes, value & 0xFFFF);
    putU16(bytes, value >> 16);
}
inline void putU64(QByteArray &bytes, quint64 value)
{
    putU32(bytes, value & 0xFFFFFFFFu);
    putU32(bytes, value >> 32);
}

// One entry of an archive written byte by byte: stored data under the raw name.
struct RawEntry {
    QByteArray name;
    QByteArray data;
    bool zip64 = false; // sizes as 0xFFFFFFFF, the real ones in zip64 fields of both headers
    bool wrongCrc = false;
};

// The archive's bytes: local headers and data, central directory, end record; no comment.
inline QByteArray rawZip(const QVector<RawEntry> &entries)
{
    QByteArray archive;
    QByteArray directory;
    for (const RawEntry &entry : entries) {
        const quint32 crc
            = quint32(crc32(0, reinterpret_cast<const Bytef *>(entry.data.constData()), uInt(entry.data.size())))
            ^ (entry.wrongCrc ? 0x5A5A5A5Au : 0u);
        const quint64 size = quint64(entry.data.size());
        QByteArray extra;
        if (entry.zip64) {
            putU16(extra, 1);
            putU16(extra, 16);
            putU64(extra, size);
            putU64(extra, size);
        }
        const quint64 offset = quint64(archive.size());
        putU32(archive, 0x04034b50);
        putU16(archive, entry.zip64 ? 45 : 10);
        putU16(archive, 0);
        putU16(archive, 0); // stored
        putU32(archive, 0); // time and date
        putU32(archive, crc);
        putU32(archive, entry.zip64 ? 0xFFFFFFFFu : size);
        putU32(archive, entry.zip64 ? 0xFFFFFFFFu : size);
        putU16(archive, quint64(entry.name.size()));
        putU16(archive, quint64(extra.size()));
        archive += entry.name + extra + entry.data;

        putU32(directory, 0x02014b50);
        putU16(directory, entry.zip64 ? 45 : 10);
        putU16(directory, entry.zip64 ? 45 : 10);
        putU16(directory, 0);
        putU16(directory, 0);
        putU32(directory, 0);
        putU32(directory, crc);
        putU32(directory, entry.zip64 ? 0xFFFFFFFFu : size);
        putU32(directory, entry.zip64 ? 0xFFFFFFFFu : size);
        putU16(directory, quint64(entry.name.size()));
        putU16(directory, quint64(extra.size()));
        putU16(directory, 0);
        putU16(directory, 0);
        putU16(directory, 0);
        putU32(directory, 0);
        putU32(directory, offset);
        directory += entry.name + extra;
    }
    const quint64 directoryOffset = quint64(archive.size());
    archive += directory;
    putU32(archive, 0x06054b50);
    putU32(archive, 0);
    putU16(archive, quint64(entries.size()));
    putU16(archive, quint64(entries.size()));
    putU32(archive, quint64(directory.size()));
    putU32(archive, directoryOffset);
    putU16(archive, 0);
    return archive;
}

} // namespace ziptest

inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Writes a stored archive with these raw entry names and contents, in order, byte by byte.
inline bool writeZip(const QString &path, const ZipEntries &entries)
{
    QVector<ziptest::RawEntry> raw;
    for (const auto &entry : entries)
        raw.append({ entry.first, entry.second });
    return writeBytes(path, ziptest::rawZip(raw));
}

// Every file below the folder (hidden ones too) by relative path, with its bytes; folders as
// "name/" with empty contents; links as "name@" with their target.
inline QMap<QString, QByteArray> folderContents(const QString &folder)
{
    QMap<QString, QByteArray> contents;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        const QString relative = QDir(folder).relativeFilePath(path);
        if (info.isSymLink()) {
            contents.insert(relative + QLatin1Char('@'), QFile::encodeName(info.symLinkTarget()));
        } else if (info.isDir()) {
            contents.insert(relative + QLatin1Char('/'), QByteArray());
        } else {
            QFile file(path);
            contents.insert(relative, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>"));
        }
    }
    return contents;
}

inline QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Copies a folder tree (hidden names included).
inline bool copyFolder(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(path);
        if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::copy(path, target))
            return false;
    }
    return true;
}
