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

#include <zip.h>

using ZipEntries = QVector<QPair<QByteArray, QByteArray>>;
using FolderFiles = QMap<QString, QByteArray>;

// Writes a stored-as-given archive with these raw entry names and contents, in order.
inline bool writeZip(const QString &path, const ZipEntries &entries)
{
    zipFile archive = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    if (!archive)
        return false;
    bool ok = true;
    for (const auto &entry : entries) {
        ok = ok
            && zipOpenNewFileInZip64(archive, entry.first.constData(), nullptr, nullptr, 0, nullptr, 0, nullptr,
                                     Z_DEFLATED, Z_DEFAULT_COMPRESSION, 0)
                == ZIP_OK
            && zipWriteInFileInZip(archive, entry.second.constData(), unsigned(entry.second.size())) == ZIP_OK
            && zipCloseFileInZip(archive) == ZIP_OK;
    }
    return zipClose(archive, nullptr) == ZIP_OK && ok;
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

inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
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
