/*
 * Checks how QrCodeRecordsJson moves a map of date-times and texts to and from a JSON file. The
 * order of calls matters: save() writes only to the path that load() was last given, so even a
 * test that starts without a file loads it first. The tests edit the map through records(), then
 * compare the file's exact text or the map read back. Others cover files that cannot be used,
 * which must neither empty the map nor be overwritten, and the clearing of part files.
 */
#include "base/qrcoderecordsjson.h"

#include "filetestutil.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Parses with the class's own format, so the keys built here equal those load() makes from the
// same text. A text that does not fit the format gives an invalid QDateTime.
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
        // No file exists yet, but without this call the save below would write nothing.
        records.load(path);
        records.records().insert(at("2024/03/05 14:07:09:042"), QStringLiteral("second"));
        records.records().insert(at("2023/12/31 23:59:59:999"), QStringLiteral("first"));
        // The same key as the first insert, so the map replaces that text and ends with two
        // records, not three.
        records.records().insert(at("2024/03/05 14:07:09:042"), QStringLiteral("second, replaced"));
        records.save(path);
        // The 2023 record went in second but is written first, because QMap keeps its keys sorted.
        // The text is compared byte for byte, so spacing and key order count too.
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
        QrCodeRecordsJson records;
        records.load(path);
        records.save(path);
        // An empty history still gives a file with the array in it, not a missing or empty file.
        QCOMPARE(readFile(path), QByteArray(R"({"qrcodeRecords":[]})"));
    }

    // Records are written only to the file they were read from: a history that was never loaded,
    // or that could not be read, is never overwritten.
    void savesOnlyWhatItLoaded()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("qrRecord.conf"));
        const QByteArray text = R"({"qrcodeRecords":[{"dateTime":"2024/01/01 00:00:00:000","qrCode":"a"}]})";
        writeFile(path, text);
        QrCodeRecordsJson records;
        // Nothing has been loaded yet, so this must leave the file alone; a write would replace
        // record "a" with an empty array.
        records.save(path);
        // Loading a different path, even a missing one, does not open the way for a save to the
        // first.
        records.load(dir.filePath(QStringLiteral("other.conf")));
        records.save(path);
        QCOMPARE(readFile(path), text);

        // Opens but fails to read, even for root.
        const QString unreadable = dir.filePath(QStringLiteral("unreadable.conf"));
        // The start of a process's own memory is not mapped, so reading there fails although the
        // open succeeds.
        QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), unreadable));
        QrCodeRecordsJson fresh;
        fresh.load(unreadable);
        fresh.save(unreadable);
        // Still a link: the name was neither moved aside as damaged nor replaced by a saved file.
        QVERIFY(QFileInfo(unreadable).isSymLink());
    }

    // The part file of a killed save goes with the next save; files beside it stay, byte for byte.
    void saveRemovesOnlyItsOwnLeftovers()
    {
        QTemporaryDir dir;
        // Three of these names end in six characters, like the random suffix QTemporaryFile adds,
        // so a clean-up that went by such endings would delete them.
        const QString path = dir.filePath(QStringLiteral("qrRecord.conf"));
        const QStringList siblings { QStringLiteral("qrRecord.conf.backup"), QStringLiteral("qrRecord.conf.edited"),
                                     QStringLiteral("qrRecord.conf.notes1"), QStringLiteral("qrRecord.conf.bak") };
        for (const QString &name : siblings)
            writeFile(dir.filePath(name), name.toUtf8());
        writeFile(dir.filePath(QStringLiteral(".thermal-XyZab1.part")), "partial");
        QrCodeRecordsJson records;
        records.load(path);
        records.save(path);
        QStringList expected = siblings;
        expected << QStringLiteral("qrRecord.conf");
        expected.sort();
        // The Hidden filter is needed to notice a leftover part file, whose name starts with a
        // dot.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
        for (const QString &name : siblings)
            QCOMPARE(readFile(dir.filePath(name)), name.toUtf8());
    }

    // Same date-time twice: the later object wins; a missing or numeric qrCode gives an empty text;
    // records with unreadable dates share the invalid key, saved back with an empty "dateTime".
    void readsRecordsByTheirRules()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("qrRecord.conf"));
        // Seven entries give four keys: "b" replaces "a", the next two get empty texts, and the
        // last three have no readable date.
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
        // "c", "d" and the bare 7 all land on the invalid key in turn. The 7 comes last and has no
        // text, so the value is empty, not "d".
        expected.insert(QDateTime(), QString());
        QCOMPARE(records.records(), expected);

        records.save(path);
        QVERIFY(readFile(path).contains(R"({"dateTime":"","qrCode":""})"));
    }

    // Unusable files leave the records in memory; a file that does not parse as a JSON object is
    // kept aside with its bytes, so that the next save cannot overwrite it.
    void unusableFilesKeepTheRecords_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("keptAside");
        // This row and the next are valid JSON objects that merely lack a usable array, so the
        // file stays where it is.
        QTest::newRow("no records key") << QByteArray(R"({"other":[]})") << false;
        QTest::newRow("records not an array") << QByteArray(R"({"qrcodeRecords":{}})") << false;
        QTest::newRow("not json") << QByteArray("{") << true;
        QTest::newRow("not an object") << QByteArray("[]") << true;
        // A file of zero bytes does not parse either, so it is moved aside like the broken ones.
        QTest::newRow("empty") << QByteArray() << true;
    }
    void unusableFilesKeepTheRecords()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, keptAside);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("qrRecord.conf"));
        writeFile(path, text);
        QrCodeRecordsJson records;
        // Put in before any load, so a load that cleared the map before checking the file would
        // lose it.
        records.records().insert(at("2024/01/01 00:00:00:000"), QStringLiteral("kept"));
        records.load(path);
        // A missing file must leave the map alone too.
        records.load(dir.filePath(QStringLiteral("missing.conf")));
        QCOMPARE(records.records().size(), 1);
        QCOMPARE(records.records().first(), QStringLiteral("kept"));

        const QStringList aside = QDir(dir.path()).entryList({ QStringLiteral("qrRecord.conf.damaged-*") });
        QCOMPARE(aside.size(), keptAside ? 1 : 0);
        // The damaged file is renamed, not copied: its old name must be free afterwards.
        QCOMPARE(QFile::exists(path), !keptAside);
        if (keptAside)
            QCOMPARE(readFile(dir.filePath(aside.constFirst())), text);
    }
};

QTEST_APPLESS_MAIN(TestQrCodeRecordsJson)
#include "tst_qrcoderecordsjson.moc"
