#pragma once

// Small file fixtures of the store tests.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

// Writes the bytes to the path, making its folder first.
inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The bytes of the file, or "<missing>" when it cannot be read.
inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Bytes that are no SQLite database, written at the path in place of a store's file.
inline QByteArray writeDamagedDatabase(const QString &path)
{
    const QByteArray bytes = QByteArray("not a database, but the user's bytes ").repeated(200);
    writeFile(path, bytes);
    return bytes;
}

// The bytes of each file kept aside from the path ("NAME.damaged-…"), in name order.
inline QList<QByteArray> keptAsideBytes(const QString &path)
{
    const QFileInfo info(path);
    QList<QByteArray> kept;
    const QStringList names
        = info.absoluteDir().entryList({ info.fileName() + QStringLiteral(".damaged-*") }, QDir::Files, QDir::Name);
    for (const QString &name : names)
        kept.append(readFile(info.absoluteDir().filePath(name)));
    return kept;
}
