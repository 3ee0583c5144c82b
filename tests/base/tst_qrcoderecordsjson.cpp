#include "base/qrcoderecordsjson.h"

#include "filetestutil.h"

#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QDateTime at(const char *text)
{
    return QDateTime::fromString(QString::fromLatin1(text), QrCodeRecordsJson::kDateTimeFormat);
}

} // namespace

class TestQrCodeRecordsJson final : public QObject {
    Q_OBJECT
private slots:
    void roundTripInDateTimeOrder()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("qrRecord.conf"));
        QrCodeRecordsJson records;
        records.records().insert(at("2024/03/05 14:07:09:042"), QStringLiteral("second"));
        records.records().insert(at("2023/12/31 23:59:59:999"), QStringLiteral("first"));
        records.records().insert(at("2024/03/05 14:07:09:042"), QStringLiteral("second, replaced"));
        records.save(path);
        QCOMPARE(readFile(path),
                 QByteArray(R"({"qrcodeRecords":[{"dateTime":"2023/12/31 23:59:59:999","qrCode":"first"},)"
                            R"({"dateTime":"2024/03/05 14:07:09:042","qrCode":"second, replaced"}]})"));

        QrCodeRecordsJson loaded;
        loaded.load(path);
        QCOMPARE(loaded.records(), records.records());
    }

    void emptyMapWritesEmptyArray()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("qrRecord.conf"));
        QrCodeRecordsJson().save(path);
        QCOMPARE(readFile(path), QByteArray(R"({"qrcodeRecords":[]})"));
    }

    // Same date-time twice: the later object wins; a missing or numeric qrCode gives an empty text;
    // records with unreadable dates share the invalid key, saved back with an empty "dateTime".
    void readsRecordsByTheirRules()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("qrRecord.conf"));
        writeFile(path,
                  R"({"qrcodeRecords":[{"dateTime":"2024/01/01 00:00:00:000","qrCode":"a"},)"
                  R"({"dateTime":"2024/01/01 00:00:00:000","qrCode":"b"},)"
                  R"({"dateTime":"2024/01/02 00:00:00:000"},{"dateTime":"2024/01/03 00:00:00:000","qrCode":5},)"
                  R"({"dateTime":"yesterday","qrCode":"c"},{"qrCode":"d"},7]})");
        QrCodeRecordsJson records;
        records.load(path);
        QMap<QDateTime, QString> expected;
        expected.insert(at("2024/01/01 00:00:00:000"), QStringLiteral("b"));
        expected.insert(at("2024/01/02 00:00:00:000"), QString());
        expected.insert(at("2024/01/03 00:00:00:000"), QString());
        expected.insert(QDateTime(), QString());
        QCOMPARE(records.records(), expected);

        records.save(path);
        QVERIFY(readFile(path).contains(R"({"dateTime":"","qrCode":""})"));
    }

    void unusableFilesKeepTheRecords_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("no records key") << QByteArray(R"({"other":[]})");
        QTest::newRow("records not an array") << QByteArray(R"({"qrcodeRecords":{}})");
        QTest::newRow("not json") << QByteArray("{");
        QTest::newRow("empty") << QByteArray();
    }
    void unusableFilesKeepTheRecords()
    {
        QFETCH(QByteArray, text);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("qrRecord.conf"));
        writeFile(path, text);
        QrCodeRecordsJson records;
        records.records().insert(at("2024/01/01 00:00:00:000"), QStringLiteral("kept"));
        records.load(path);
        records.load(dir.filePath(QStringLiteral("missing.conf")));
        QCOMPARE(records.records().size(), 1);
        QCOMPARE(records.records().first(), QStringLiteral("kept"));
    }
};

QTEST_APPLESS_MAIN(TestQrCodeRecordsJson)
#include "tst_qrcoderecordsjson.moc"
