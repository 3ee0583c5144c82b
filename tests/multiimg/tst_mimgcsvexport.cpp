/*
 * Pins down the CSV text made from a header and rows, and how it reaches the disk. Plain fields
 * are compared byte for byte; fields with separators, quotes or line breaks are also written to a
 * file and read back by Python's csv reader, an independent judge of the quoting. The last test
 * makes a write fail half-way and expects the earlier file to survive.
 */
#include "filesizelimit.h"

#include "multiimg/mimgcsvexport.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The rows Python's csv module reads from the file, as JSON.
QJsonArray pythonCsvRows(const QString &path)
{
    QProcess python;
    // With newline='' Python leaves line ends as they are, so an LF or CR inside a quoted field
    // reaches the csv reader unchanged.
    python.start(QStringLiteral("python3"),
                 { QStringLiteral("-c"),
                   QStringLiteral("import csv, json, sys\n"
                                  "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                                  "    print(json.dumps(list(csv.reader(f))))\n"),
                   path });
    // A timeout or a script error gives an empty array, which then fails the caller's check of the
    // row count instead of hanging the test.
    if (!python.waitForFinished(30000) || python.exitCode() != 0)
        return {};
    return QJsonDocument::fromJson(python.readAllStandardOutput()).array();
}

} // namespace

class TestMImgCsvExport final : public QObject {
    Q_OBJECT
private slots:
    void plainFieldsAreWrittenAsTheyAre();
    void specialFieldsReadBackAsOneField();
    void failedWriteKeepsTheOldFile();
};

void TestMImgCsvExport::plainFieldsAreWrittenAsTheyAre()
{
    const QStringList header { QStringLiteral("编号"), QStringLiteral("名称"), QStringLiteral("P1") };
    const QList<QStringList> rows { { QStringLiteral("1"), QStringLiteral("IMG_1.jpg"), QStringLiteral("30.0℃") },
                                    { QStringLiteral("2"), QStringLiteral("b c.jpg"), QStringLiteral("--") } };
    // Each field is followed by a comma, the last one included, and a space alone, as in "b
    // c.jpg", does not cause quoting.
    QCOMPARE(mimgCsvBytes(header, rows),
             QStringLiteral("编号,名称,P1,\n1,IMG_1.jpg,30.0℃,\n2,b c.jpg,--,\n").toLocal8Bit());
    QCOMPARE(mimgCsvBytes(header, {}), QStringLiteral("编号,名称,P1,\n").toLocal8Bit());
}

void TestMImgCsvExport::specialFieldsReadBackAsOneField()
{
    const QStringList header { QStringLiteral("编号"), QStringLiteral("名称"), QStringLiteral("say \"hi\"") };
    // A comma, an LF and a CR each stand in a field of their own, so each has to trigger the
    // quoting by itself.
    const QList<QStringList> rows { { QStringLiteral("1"), QStringLiteral("a,b.jpg"), QStringLiteral("x") },
                                    { QStringLiteral("2"), QStringLiteral("two\nlines"), QStringLiteral("cr\rhere") } };
    const QByteArray bytes = mimgCsvBytes(header, rows);
    // Quotes inside a field are doubled and the field is wrapped: say "hi" becomes "say ""hi""".
    // The neighbours 1 and x stay bare.
    QVERIFY(bytes.startsWith(QStringLiteral("编号,名称,\"say \"\"hi\"\"\",\n1,\"a,b.jpg\",x,\n").toLocal8Bit()));

    // The skip comes after the byte check, so the quoting of the comma and the quotes is tested
    // even without Python.
    if (QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty())
        QSKIP("python3 is not installed");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.CSV"));
    QVERIFY(writeMImgCsvFile(path, header, rows));
    const QJsonArray read = pythonCsvRows(path);
    // Three rows mean that the line breaks inside fields did not split a record; the check also
    // guards the indexing below.
    QCOMPARE(read.size(), 3);
    const QList<QStringList> expected { header, rows.at(0), rows.at(1) };
    for (int i = 0; i < 3; ++i) {
        QStringList fields;
        for (const QJsonValue &field : read.at(i).toArray())
            fields.append(field.toString());
        // The comma after the last field gives one empty field more.
        QCOMPARE(fields, expected.at(i) + QStringList { QString() });
    }
}

void TestMImgCsvExport::failedWriteKeepsTheOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.CSV"));
    const QStringList header { QStringLiteral("编号") };
    QVERIFY(writeMImgCsvFile(path, header, {}));
    QList<QStringList> rows;
    // The rows 0 to 499 take 10 x 3 + 90 x 4 + 400 x 5 = 2390 bytes, digits plus comma and LF,
    // well past the limit of 64.
    for (int i = 0; i < 500; ++i)
        rows.append({ QString::number(i) });
    {
        const FileSizeLimit full(64);
        QVERIFY(!writeMImgCsvFile(path, header, rows));
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), mimgCsvBytes(header, {}));
    // Hidden files are listed as well, so a leftover temporary file would show up here.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { QStringLiteral("t.CSV") });
    QVERIFY(!writeMImgCsvFile(dir.path(), header, {}));
}

QTEST_APPLESS_MAIN(TestMImgCsvExport)
#include "tst_mimgcsvexport.moc"
