/*
 * Checks which arguments ProcessPingRunner passes to its program and how the outcome becomes a yes
 * or no. The program is a constructor argument, so a shell script can record the call, and
 * commands with a known exit status can settle the answer without any network traffic.
 */
#include "platform/pingprobe.h"

#include <QFile>
#include <QHostAddress>
#include <QTemporaryDir>
#include <QtTest>

// Runs stand-in programs instead of ping; the one real ping is in tst_cameradetection (loopback).
class TestPingProbe final : public QObject {
    Q_OBJECT
private slots:
    void passesOneEchoWithOneSecondWait()
    {
        QTemporaryDir temp;
        QVERIFY(temp.isValid());
        const QString script = temp.filePath(QStringLiteral("fake-ping"));
        const QString argsFile = temp.filePath(QStringLiteral("args"));
        QFile file(script);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Prints one argument per line, so "-c 1" passed as a single argument would differ from
        // "-c" and "1".
        file.write("#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"" + argsFile.toUtf8() + "\"\n");
        file.close();
        QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

        QVERIFY(ProcessPingRunner(script).ping(QHostAddress(QStringLiteral("::1"))));
        QFile args(argsFile);
        QVERIFY(args.open(QIODevice::ReadOnly));
        QCOMPARE(args.readAll(), QByteArray("-c\n1\n-W\n1\n::1\n"));
    }
    void exitStatusDecides()
    {
        QVERIFY(ProcessPingRunner(QStringLiteral("true")).ping(QHostAddress::LocalHost));
        QVERIFY(!ProcessPingRunner(QStringLiteral("false")).ping(QHostAddress::LocalHost));
    }
    void missingProgramIsNoAnswer()
    {
        QVERIFY(!ProcessPingRunner(QStringLiteral("/nonexistent/ping")).ping(QHostAddress::LocalHost));
    }
    // The program would report success for any address, so the refusal must come from the null
    // address.
    void nullAddressRunsNothing() { QVERIFY(!ProcessPingRunner(QStringLiteral("true")).ping(QHostAddress())); }
};

QTEST_APPLESS_MAIN(TestPingProbe)
#include "tst_pingprobe.moc"
