/*
 * Checks that copyIoDevice() copies a given number of bytes between two open devices and returns
 * whether all of them went across. The rows of copies_data() feed copies(), which compares the
 * result, the bytes written and the position the source is left at. A separate test makes the
 * writing side fail.
 */
#include "base/iodevicecopy.h"

#include <QBuffer>
#include <QtTest>

namespace {

// The i / 251 term stops the bytes from repeating every 256: byte 0 is 0, byte 256 is 1 and byte
// 4096 is 16, so a block copied twice or left out shows up.
QByteArray pattern(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i * 7 + i / 251);
    return bytes;
}

} // namespace

class TestIoDeviceCopy final : public QObject {
    Q_OBJECT
private slots:
    void copies_data()
    {
        QTest::addColumn<int>("sourceSize");
        QTest::addColumn<int>("startAt");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<int>("copied");
        QTest::newRow("blocks and a remainder") << 12000 << 0 << qint64(10000) << true << 10000;
        QTest::newRow("whole blocks") << 8192 << 0 << qint64(8192) << true << 8192;
        QTest::newRow("from the current position") << 5000 << 100 << qint64(4900) << true << 4900;
        QTest::newRow("nothing") << 10 << 0 << qint64(0) << true << 0;
        // The 5000 bytes that exist must still arrive, although the result is false.
        QTest::newRow("source ends early") << 5000 << 0 << qint64(9000) << false << 5000;
        QTest::newRow("negative count") << 10 << 0 << qint64(-1) << false << 0;
    }
    void copies()
    {
        QFETCH(int, sourceSize);
        QFETCH(int, startAt);
        QFETCH(qint64, count);
        QFETCH(bool, complete);
        QFETCH(int, copied);
        QByteArray sourceBytes = pattern(sourceSize);
        QBuffer source(&sourceBytes);
        QVERIFY(source.open(QIODevice::ReadOnly));
        QVERIFY(source.seek(startAt));
        QByteArray out("head");
        QBuffer destination(&out);
        // Append starts the writing behind "head", which must survive the copy.
        QVERIFY(destination.open(QIODevice::WriteOnly | QIODevice::Append));

        QCOMPARE(copyIoDevice(source, destination, count), complete);
        QCOMPARE(out, QByteArray("head") + sourceBytes.mid(startAt, copied));
        QCOMPARE(source.pos(), qint64(startAt + copied));
    }

    void failedWriteIsReported()
    {
        QByteArray sourceBytes = pattern(100);
        QBuffer source(&sourceBytes);
        QVERIFY(source.open(QIODevice::ReadOnly));
        QByteArray out;
        QBuffer readOnly(&out);
        QVERIFY(readOnly.open(QIODevice::ReadOnly));
        // The source can supply all 100 bytes, so only the refused write can make this false.
        QVERIFY(!copyIoDevice(source, readOnly, 100));
    }
};

QTEST_APPLESS_MAIN(TestIoDeviceCopy)
#include "tst_iodevicecopy.moc"
