#pragma once

// Small file fixtures of the store tests.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <functional>
#include <unistd.h>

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

// Forks a child that runs work, which calls tell with whether it got where the test wants it; tell
// never returns, so what work holds stays as it is until the child is killed. Returns the child's id
// once it has told, or -1 when it could not start or told a failure.
using TellParent = std::function<void(bool ok)>;
inline pid_t forkWaitingChild(const std::function<void(const TellParent &tell)> &work)
{
    int ready[2];
    if (::pipe(ready) != 0)
        return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        work([&ready](bool ok) {
            const char done = ok ? '1' : '0';
            (void)!::write(ready[1], &done, 1);
            for (;;)
                ::pause();
        });
        ::_exit(0);
    }
    char done = 0;
    const bool told = child > 0 && ::read(ready[0], &done, 1) == 1;
    ::close(ready[0]);
    ::close(ready[1]);
    return told && done == '1' ? child : -1;
}
