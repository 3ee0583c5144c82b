/*
 * Checks the note, image paths and statistical type that make up an analysis record, first in
 * memory and then on disk. The JSON cases start from known field values and show which of them a
 * read replaces. The byte cases fix the exact layout of the written file, and the file cases cover
 * the result codes of a read and what is left behind when a write fails. Each test builds its own
 * record, and those that touch the disk use their own temporary folder, so the order in which they
 * run does not matter.
 */
#include "filesizelimit.h"

#include "multiimg/mimganalysisdata.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

class TestMImgAnalysisData final : public QObject {
    Q_OBJECT
private slots:
    void readJsonTakesOnlyWellTypedKeys_data();
    void readJsonTakesOnlyWellTypedKeys();
    void fileIsIndentedWithSortedKeys();
    void readFile_data();
    void readFile();
    void failedWriteKeepsTheOldFile();
};

void TestMImgAnalysisData::readJsonTakesOnlyWellTypedKeys_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<int>("type");
    // Fields before the read: note "old", paths {"/old.jpg"}, type 1.
    QTest::newRow("all keys") << QByteArray(R"({"note":"n","filePaths":["/a.jpg","/b.jpg"],"statisticalType":2})")
                              << "n" << QStringList { QStringLiteral("/a.jpg"), QStringLiteral("/b.jpg") } << 2;
    QTest::newRow("no keys keeps all") << QByteArray("{}") << "old" << QStringList { QStringLiteral("/old.jpg") } << 1;
    // A key of the wrong JSON type counts as absent. The type given as the string "2" leaves the
    // old 1 in place, whereas a number that is not a usable integer, as in the later rows, turns
    // into 0.
    QTest::newRow("mistyped keys keep all") << QByteArray(R"({"note":3,"filePaths":"/a.jpg","statisticalType":"2"})")
                                            << "old" << QStringList { QStringLiteral("/old.jpg") } << 1;
    // The array itself is well typed, so it replaces the old paths, and its bad elements keep
    // their positions as empty strings: four elements in, four paths out.
    QTest::newRow("non-string path is empty")
        << QByteArray(R"({"filePaths":["/a.jpg",7,null,{}]})") << "old"
        << QStringList { QStringLiteral("/a.jpg"), QStringLiteral(""), QStringLiteral(""), QStringLiteral("") } << 1;
    QTest::newRow("empty array replaces") << QByteArray(R"({"filePaths":[]})") << "old" << QStringList() << 1;
    QTest::newRow("non-integral type is 0")
        << QByteArray(R"({"statisticalType":1.5})") << "old" << QStringList { QStringLiteral("/old.jpg") } << 0;
    QTest::newRow("huge type is 0") << QByteArray(R"({"statisticalType":1e300})") << "old"
                                    << QStringList { QStringLiteral("/old.jpg") } << 0;
    // Reading does no range check: 7 is stored as it is, so whoever uses the value has to map it
    // to a valid choice.
    QTest::newRow("out-of-range integer kept")
        << QByteArray(R"({"statisticalType":7})") << "old" << QStringList { QStringLiteral("/old.jpg") } << 7;
}

void TestMImgAnalysisData::readJsonTakesOnlyWellTypedKeys()
{
    QFETCH(QByteArray, json);
    // The fields get values unlike the defaults first; on a fresh record a key that was skipped
    // could not be told from one that was read as empty.
    MImgAnalysisData data;
    data.setNote(QStringLiteral("old"));
    data.setFilePaths({ QStringLiteral("/old.jpg") });
    data.setStatisticalType(1);
    data.readJson(QJsonDocument::fromJson(json).object());
    QTEST(data.note(), "note");
    QTEST(data.filePaths(), "paths");
    QTEST(data.statisticalType(), "type");
}

void TestMImgAnalysisData::fileIsIndentedWithSortedKeys()
{
    MImgAnalysisData data;
    data.setNote(QStringLiteral("备注"));
    data.setFilePaths({ QStringLiteral("/p/中.jpg"), QStringLiteral("/p/b.jpg") });
    data.setStatisticalType(2);
    const QByteArray expected = QStringLiteral("{\n"
                                               "    \"filePaths\": [\n"
                                               "        \"/p/中.jpg\",\n"
                                               "        \"/p/b.jpg\"\n"
                                               "    ],\n"
                                               "    \"note\": \"备注\",\n"
                                               "    \"statisticalType\": 2\n"
                                               "}\n")
                                    .toUtf8();
    QCOMPARE(mimgAnalysisFileBytes(data), expected);
    // A fresh record still writes all three keys.
    QCOMPARE(QJsonDocument::fromJson(mimgAnalysisFileBytes(MImgAnalysisData())).object().keys(),
             (QStringList { QStringLiteral("filePaths"), QStringLiteral("note"), QStringLiteral("statisticalType") }));
}

void TestMImgAnalysisData::readFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("result");
    QTest::newRow("good") << QByteArray(R"({"filePaths":["/a.jpg"]})") << int(MImgAnalysisFileRead::Read);
    QTest::newRow("not JSON") << QByteArray("filePaths: /a.jpg") << int(MImgAnalysisFileRead::Invalid);
    QTest::newRow("no paths") << QByteArray(R"({"filePaths":[]})") << int(MImgAnalysisFileRead::Invalid);
    QTest::newRow("array at top") << QByteArray(R"(["/a.jpg"])") << int(MImgAnalysisFileRead::Invalid);
    // A null byte array marks the row without a file. QByteArray() is null, while QByteArray("")
    // would be empty but not null and would make the test write an empty file.
    QTest::newRow("a folder") << QByteArray() << int(MImgAnalysisFileRead::Unopenable);
}

void TestMImgAnalysisData::readFile()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    QString path = dir.path();
    // For the null row the path stays that of the temporary folder, which exists but can't be
    // opened as a file.
    if (!bytes.isNull()) {
        path = dir.filePath(QStringLiteral("a.json"));
        QFile file(path);
        // The file object ends with this block, which closes it and flushes the bytes before the
        // read below opens the same path.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    }
    MImgAnalysisData data;
    // The result column holds an int, so the enum value is cast to the same type for the
    // comparison.
    QTEST(int(readMImgAnalysisFile(path, data)), "result");
}

void TestMImgAnalysisData::failedWriteKeepsTheOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.json"));
    MImgAnalysisData small;
    small.setFilePaths({ QStringLiteral("/a.jpg") });
    QVERIFY(writeMImgAnalysisFile(path, small));
    // Taken from the serialiser rather than read from the disk, so the later comparison also shows
    // that the first write stored exactly these bytes.
    const QByteArray before = mimgAnalysisFileBytes(small);

    MImgAnalysisData large = small;
    large.setNote(QString(4096, QLatin1Char('x')));
    {
        // The limit lives for this block alone, so reading the file back and listing the folder
        // happen without it. The note of 4096 characters puts the record far above 64 bytes.
        const FileSizeLimit full(64);
        QVERIFY(!writeMImgAnalysisFile(path, large));
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    // A single entry, with hidden files listed too, shows that the failed write left no partial
    // file beside the old one.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { QStringLiteral("a.json") });
    // A folder as the target has to be reported as a failure too.
    QVERIFY(!writeMImgAnalysisFile(dir.path(), small));
}

// Nothing here needs an application object, so the test runs without one.
QTEST_APPLESS_MAIN(TestMImgAnalysisData)
#include "tst_mimganalysisdata.moc"
