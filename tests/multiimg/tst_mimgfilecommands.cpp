/*
 * Drives the statistics page through its buttons to save, reopen and export an analysis, with real
 * photo files in a temporary folder. Scripted answers replace the file dialogs, a signal spy
 * records the messages shown to the user, and a URL handler catches what would be opened on the
 * desktop. The page, its dialogs and the spy are rebuilt for each test, while the folder, the
 * settings and the URL handler are shared, so files from earlier tests remain and changed settings
 * have to be put back. Tests queue their answers before the click that asks for them, then check
 * the messages, the files and the state of the page.
 */
#include "../support/ownsettings.h"
#include "mimgfixtures.h"

#include "base/systemsettings.h"
#include "base/temptooltypes.h"
#include "base/writeguard.h"
#include "multiimg/imginfotablewidget.h"
#include "multiimg/mimgdialogs.h"
#include "multiimg/mimgstatisticform.h"
#include "multiimg/multiimgstatisticwidget.h"
#include "widgets/labels.h"
#include "widgets/svgbuttons.h"

#include <QDesktopServices>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using MImgFixtures::Tool;

namespace {

// One question as the page put it, kept so that tests can check the title, the start folder and
// the filter of a dialog.
struct FileQuestion {
    QString caption;
    QString start;
    QString filter;
};

// Answers the file questions from a queue and keeps what was asked.
class ScriptedDialogs final : public MImgDialogs {
public:
    // The photo and time pickers play no part here, so both answer as if cancelled; tests load
    // photos through loadFiles instead.
    QStringList pickPhotoPaths(QWidget *) override { return {}; }
    QDateTime pickDateTime(QWidget *, double, const QDateTime &) override { return {}; }
    QString saveFileName(QWidget *, const QString &caption, const QString &start, const QString &filter) override
    {
        return answer(caption, start, filter);
    }
    QString openFileName(QWidget *, const QString &caption, const QString &start, const QString &filter) override
    {
        return answer(caption, start, filter);
    }

    // Taken from the front, one per question, whether it is an open or a save. An answer left over
    // from one click would go to the next question.
    QStringList answers;
    QList<FileQuestion> asked;

private:
    // The question is recorded before it is answered, so a cancelled dialog counts as asked too.
    // With an empty queue the answer is an empty string, which is what Qt's file dialogs return on
    // cancel.
    QString answer(const QString &caption, const QString &start, const QString &filter)
    {
        asked.append({ caption, start, filter });
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
};

// Stands in for the desktop: takes the file URLs the page asks to open.
class UrlCatcher final : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // Must be a slot, because QDesktopServices calls its handler by name.
    void openUrl(const QUrl &url) { urls.append(url); }
};

// An unreadable or absent file gives empty bytes, the same as an empty file, so a caller that
// compares with expected content fails in both cases.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Collects the first argument of each recorded signal, oldest first, so a comparison checks the
// wording, the order and the number of messages together.
QStringList tips(const QSignalSpy &spy)
{
    QStringList texts;
    for (const QList<QVariant> &arguments : spy)
        texts.append(arguments.at(0).toString());
    return texts;
}

// Builds the expected line for fields without special characters: a comma after each field, then
// LF. It does no quoting, so it can't serve for names with a comma.
QByteArray csvLine(const QStringList &fields)
{
    QByteArray line;
    for (const QString &field : fields)
        line += field.toLocal8Bit() + ',';
    return line + '\n';
}

// Seven columns that stand before the tool columns, so the first tool's value is at index 7 of a
// row.
const QStringList kBaseHeader { QStringLiteral("编号"),  QStringLiteral("名称"),   QStringLiteral("日期"),
                                QStringLiteral("时间"),  QStringLiteral("最高温"), QStringLiteral("最低温"),
                                QStringLiteral("中心温") };

} // namespace

class TestMImgFileCommands final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void savedAnalysisReopens();
    void plainSaveAsksOnceAndSaveAsKeepsTheCurrentFile();
    void nothingToSave();
    void unwritableConfigurationIsNotSaved();
    void badFilesChangeNothing_data();
    void badFilesChangeNothing();
    void openedDisplayChoiceAndNote_data();
    void openedDisplayChoiceAndNote();

    void csvHoldsTheImageTable();
    void csvInFahrenheitWithMinimums();
    void csvQuotesAFileNameWithAComma();
    void csvOfAnEmptyTable();
    void refusedConfigSaveIsSaid();
    void unwritableCsvOpensNothing();

private:
    QString photo(const QString &name, qint64 offsetMs, const QList<Tool> &tools = {});
    QStringList twoPhotosWithATool();
    QByteArray exportCsv();

    // Shared by all tests of the run, so a test that reuses a file name has to overwrite or remove
    // the earlier file.
    QTemporaryDir m_dir;
    QString m_album;
    QString m_mimg;
    // Declared before the page, and so destroyed after it; the page is built from objects that are
    // given these settings.
    OwnSettings m_own;
    std::unique_ptr<MultiImgStatisticWidget> m_page;
    // Owned by the page and replaced in init(); the pointer is stale once the page has been reset.
    ScriptedDialogs *m_dialogs = nullptr;
    std::unique_ptr<QSignalSpy> m_tips;
    // Registered once for file URLs and kept for the whole run, so init() has to empty its list.
    UrlCatcher m_desktop;
};

void TestMImgFileCommands::initTestCase()
{
    // Points the standard paths at test locations, which keeps the run away from the user's own
    // settings and data.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    m_album = m_dir.filePath(QStringLiteral("album"));
    m_mimg = m_dir.filePath(QStringLiteral("mimg"));
    // Two different folders, so that the tests can tell which one a dialog starts in.
    QVERIFY(QDir().mkpath(m_album) && QDir().mkpath(m_mimg));
    m_own.settings.setAlbumDir(m_album);
    m_own.settings.setMImgDir(m_mimg);
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_desktop, "openUrl");
}

void TestMImgFileCommands::init()
{
    // The Fahrenheit test changes the shared settings, so the unit is put back before each page is
    // built.
    m_own.settings.setTempUnit(QStringLiteral("℃"));
    m_page = std::make_unique<MultiImgStatisticWidget>(UnitSettings(m_own.settings), FolderSettings(m_own.settings),
                                                       ReportSettings(m_own.settings));
    auto dialogs = std::make_unique<ScriptedDialogs>();
    // The raw pointer has to be taken before the move, which leaves the unique_ptr empty.
    m_dialogs = dialogs.get();
    m_page->setDialogs(std::move(dialogs));
    // Attached before the test body runs, so that messages from the first load on are counted.
    m_tips = std::make_unique<QSignalSpy>(m_page.get(), &MultiImgStatisticWidget::showTip);
    m_desktop.urls.clear();
}

void TestMImgFileCommands::cleanup()
{
    // The spy goes first, while the page it listens to still exists.
    m_tips.reset();
    m_page.reset();
}

QString TestMImgFileCommands::photo(const QString &name, qint64 offsetMs, const QList<Tool> &tools)
{
    return MImgFixtures::savedPhotoAt(m_dir.filePath(name), offsetMs, tools);
}

// The rectangle's maximum is 30, its minimum 20 and its average 25, so the displayed value tells
// which choice is active. The later photo is listed first, which means that a table in time order
// has to rearrange them.
QStringList TestMImgFileCommands::twoPhotosWithATool()
{
    const QList<Tool> tools { Tool { ToolRect, 1, 30, 20, 25 } };
    return { photo(QStringLiteral("late.jpg"), 5000, tools), photo(QStringLiteral("early.jpg"), 0, tools) };
}

// Removes the last export first, so the returned bytes can only come from this click; if nothing
// is written the result is empty. Replaces any queued answers with the one path.
QByteArray TestMImgFileCommands::exportCsv()
{
    const QString path = m_dir.filePath(QStringLiteral("out.CSV"));
    QFile::remove(path);
    m_dialogs->answers = QStringList { path };
    m_page->form().excelBtn->click();
    return fileBytes(path);
}

void TestMImgFileCommands::savedAnalysisReopens()
{
    const QStringList paths = twoPhotosWithATool();
    m_page->loadFiles(paths);
    // A line break, quotes and Chinese text in one note test the escaping on the way out and back.
    m_page->form().messMedackV->setPlainText(QStringLiteral("第一行\nsecond \"line\""));
    m_page->form().minTRB->click();
    const QString config = m_dir.filePath(QStringLiteral("a.json"));
    m_dialogs->answers = QStringList { config };
    m_page->form().saveBtn->click();
    QCOMPARE(tips(*m_tips), QStringList { QStringLiteral("保存成功") });

    const QByteArray text = fileBytes(config);
    const QJsonObject json = QJsonDocument::fromJson(text).object();
    // Parsing the text and writing it again must give the same bytes, which proves both the
    // indented layout and the sorted keys without spelling out the paths.
    QCOMPARE(text, QJsonDocument(json).toJson(QJsonDocument::Indented));
    QVERIFY(text.startsWith("{\n    \"filePaths\": [\n        \""));
    QCOMPARE(json.value(QStringLiteral("statisticalType")).toInt(), 1);

    // Run by hand to get a fresh page in the middle of the test, as if the program had been
    // started again. This also renews m_dialogs and m_tips, so the questions are counted from zero
    // below.
    cleanup();
    init();
    // Opening a file has to replace this note, not keep it or append to it.
    m_page->form().messMedackV->setPlainText(QStringLiteral("unsaved"));
    m_dialogs->answers = QStringList { config };
    m_page->form().readFileBtn->click();
    QCOMPARE(m_dialogs->asked.size(), 1);
    QCOMPARE(m_dialogs->asked.first().caption, QStringLiteral("打开"));
    QCOMPARE(m_dialogs->asked.first().start, m_album);
    QCOMPARE(m_dialogs->asked.first().filter, QStringLiteral("配置文件(*.json)"));
    // Compared as sets, because the order of the paths may change while loading.
    QCOMPARE(m_page->loadedPaths(), QSet<QString>(paths.cbegin(), paths.cend()));
    QCOMPARE(m_page->form().messMedackV->toPlainText(), QStringLiteral("第一行\nsecond \"line\""));
    QCOMPARE(m_page->displayChoice(), 1);
    QVERIFY(m_page->form().minTRB->isChecked());
    QCOMPARE(m_page->form().fileNameValue->text(), QStringLiteral("a.json"));
    // Index 1 is the name column: the earlier photo leads although it was passed second. Its tool
    // value at index 7 is the restored minimum, 20.
    QCOMPARE(m_page->form().imgTableWidget->rows().first().at(1), QStringLiteral("early.jpg"));
    QCOMPARE(m_page->form().imgTableWidget->rows().first().at(7), QStringLiteral("20.0℃"));

    // The opened file is the current one: a plain save writes it without asking.
    m_page->form().messMedackV->setPlainText(QStringLiteral("changed"));
    m_page->form().saveBtn->click();
    // Still the one question from opening, so the save went to a.json without a dialog.
    QCOMPARE(m_dialogs->asked.size(), 1);
    QCOMPARE(QJsonDocument::fromJson(fileBytes(config)).object().value(QStringLiteral("note")).toString(),
             QStringLiteral("changed"));
}

void TestMImgFileCommands::plainSaveAsksOnceAndSaveAsKeepsTheCurrentFile()
{
    m_page->loadFiles(twoPhotosWithATool());
    const QString first = m_dir.filePath(QStringLiteral("first.json"));
    const QString other = m_dir.filePath(QStringLiteral("other.json"));
    const auto noteOf = [](const QString &path) {
        return QJsonDocument::fromJson(fileBytes(path)).object().value(QStringLiteral("note")).toString();
    };

    // Both answers are queued at the start. If the second plain save asked again, it would use up
    // the other name and the counts below would no longer match.
    m_dialogs->answers = QStringList { first, other };
    m_page->form().saveBtn->click();
    QCOMPARE(m_dialogs->asked.size(), 1);
    QCOMPARE(m_dialogs->asked.at(0).caption, QStringLiteral("保存"));
    // A plain save starts in the analysis folder, while saving under another name starts in the
    // album folder, as checked further down.
    QCOMPARE(m_dialogs->asked.at(0).start, m_mimg);
    QCOMPARE(m_dialogs->asked.at(0).filter, QStringLiteral("配置文件(*.json)"));
    QCOMPARE(m_page->form().fileNameValue->text(), QStringLiteral("first.json"));

    m_page->form().messMedackV->setPlainText(QStringLiteral("two"));
    m_page->form().saveBtn->click();
    QCOMPARE(m_dialogs->asked.size(), 1);
    QCOMPARE(noteOf(first), QStringLiteral("two"));

    m_page->form().messMedackV->setPlainText(QStringLiteral("three"));
    m_page->form().toSaveBtn->click();
    QCOMPARE(m_dialogs->asked.size(), 2);
    QCOMPARE(m_dialogs->asked.at(1).caption, QStringLiteral("另存为"));
    QCOMPARE(m_dialogs->asked.at(1).start, m_album);
    QCOMPARE(noteOf(other), QStringLiteral("three"));
    // Saving under another name writes a copy; the current file stays first.json, and the next
    // plain save proves it by changing that file alone.
    QCOMPARE(m_page->form().fileNameValue->text(), QStringLiteral("first.json"));

    m_page->form().messMedackV->setPlainText(QStringLiteral("four"));
    m_page->form().saveBtn->click();
    QCOMPARE(noteOf(first), QStringLiteral("four"));
    QCOMPARE(noteOf(other), QStringLiteral("three"));
    QCOMPARE(tips(*m_tips),
             (QStringList { QStringLiteral("保存成功"), QStringLiteral("保存成功"), QStringLiteral("保存成功"),
                            QStringLiteral("保存成功") }));
}

void TestMImgFileCommands::nothingToSave()
{
    // The answer stays unused: both buttons have to stop at the empty page before asking for a
    // name. Their two messages differ in wording.
    m_dialogs->answers = QStringList { m_dir.filePath(QStringLiteral("never.json")) };
    m_page->form().saveBtn->click();
    m_page->form().toSaveBtn->click();
    QCOMPARE(tips(*m_tips), (QStringList { QStringLiteral("无分析图片!"), QStringLiteral("无分析图片，无法保存!") }));
    QVERIFY(m_dialogs->asked.isEmpty());
}

void TestMImgFileCommands::unwritableConfigurationIsNotSaved()
{
    m_page->loadFiles(twoPhotosWithATool());
    // A folder that bears the name of the file makes the write fail on any account, even one that
    // ignores file permissions.
    const QString folder = m_dir.filePath(QStringLiteral("taken.json"));
    QVERIFY(QDir().mkpath(folder));
    // Two answers, since both clicks ask: the failed save under another name did not set a current
    // file.
    m_dialogs->answers = QStringList { folder, folder };
    m_page->form().toSaveBtn->click();
    m_page->form().saveBtn->click();
    QCOMPARE(tips(*m_tips), (QStringList { QStringLiteral("无法打开指定路径!"), QStringLiteral("无法打开指定路径!") }));
    QVERIFY(QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    // Looks beside the target for leftovers whose names begin with the target's name and a dot.
    QVERIFY(QDir(m_dir.path()).entryList({ QStringLiteral("taken.json.*") }, QDir::Files | QDir::Hidden).isEmpty());
    // The name asked for is still taken as the current file.
    QCOMPARE(m_page->form().fileNameValue->text(), QStringLiteral("taken.json"));
}

// The null bytes of the last row stand for a folder at the path, which is refused without a
// message; the other rows expect one message each.
void TestMImgFileCommands::badFilesChangeNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("expectedTips");
    QTest::newRow("no paths") << QByteArray(R"({"filePaths": [], "note": "x", "statisticalType": 2})")
                              << QStringList { QStringLiteral("打开失败!") };
    QTest::newRow("not JSON") << QByteArray("not json") << QStringList { QStringLiteral("打开失败!") };
    QTest::newRow("paths not an array") << QByteArray(R"({"filePaths": "/a.jpg"})")
                                        << QStringList { QStringLiteral("打开失败!") };
    QTest::newRow("a folder") << QByteArray() << QStringList();
}

void TestMImgFileCommands::badFilesChangeNothing()
{
    QFETCH(QByteArray, bytes);
    m_page->loadFiles(twoPhotosWithATool());
    m_page->form().messMedackV->setPlainText(QStringLiteral("mine"));
    QString path = m_dir.filePath(QStringLiteral("bad"));
    // The rows share one path, which may hold a file or a folder from the row before.
    // removeRecursively() deals with the folder and remove() with the file; the one that does not
    // fit does nothing.
    QDir(path).removeRecursively();
    QFile::remove(path);
    if (bytes.isNull()) {
        QVERIFY(QDir().mkpath(path));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    }
    // Remembered before the attempt, to show that the statistics on the page were not recalculated
    // from other images.
    const QString first = m_page->form().firstPTimeValue->text();
    m_dialogs->answers = QStringList { path };
    m_page->form().readFileBtn->click();
    QTEST(tips(*m_tips), "expectedTips");
    QCOMPARE(m_page->imageRecords().size(), 2);
    QCOMPARE(m_page->form().messMedackV->toPlainText(), QStringLiteral("mine"));
    QCOMPARE(m_page->form().firstPTimeValue->text(), first);
    // A file that failed to open must not become the current one, or the next plain save would
    // overwrite it without asking.
    QVERIFY(m_page->form().fileNameValue->text().isEmpty());
    QCOMPARE(m_page->displayChoice(), 0);
}

void TestMImgFileCommands::openedDisplayChoiceAndNote_data()
{
    // A piece of raw JSON put after filePaths in the object, so a row can leave out keys or give
    // them odd types and values.
    QTest::addColumn<QString>("extra");
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("toolText");
    QTest::addColumn<QString>("note");
    QTest::newRow("average, no note") << R"("statisticalType": 2)" << 2 << "25.0℃"
                                      << "";
    // The record keeps a type such as 7 unchanged when read; it is the page that falls back to 0,
    // the maximum.
    QTest::newRow("7 is maximum") << R"("statisticalType": 7, "note": "n")" << 0 << "30.0℃"
                                  << "n";
    QTest::newRow("-1 is maximum") << R"("statisticalType": -1)" << 0 << "30.0℃"
                                   << "";
    // A missing or mistyped note empties the note field instead of leaving the text that was
    // there.
    QTest::newRow("no type is maximum") << R"("note": 5)" << 0 << "30.0℃"
                                        << "";
}

void TestMImgFileCommands::openedDisplayChoiceAndNote()
{
    QFETCH(QString, extra);
    QFETCH(int, choice);
    const QStringList paths = twoPhotosWithATool();
    // Sets up a state that the opened file has to replace in full: another photo, the minimum
    // chosen and an old note. As the choice is 1 beforehand, a result of 0 shows that it was
    // really reset.
    m_page->loadFiles({ photo(QStringLiteral("gone.jpg"), 100000) });
    m_page->form().minTRB->click();
    m_page->form().messMedackV->setPlainText(QStringLiteral("old"));
    const QString path = m_dir.filePath(QStringLiteral("open.json"));
    QFile file(path);
    // The form of arg() with two arguments fills both places in one pass, so a %2 inside a path
    // would not be taken for a placeholder.
    const QByteArray text
        = QStringLiteral("{\"filePaths\": %1, %2}")
              .arg(QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(paths)).toJson()), extra)
              .toUtf8();
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
    // Closed by hand because the object lives on to the end of the test; without it the bytes
    // could still sit in the buffer when the page reads the file.
    file.close();

    m_dialogs->answers = QStringList { path };
    m_page->form().readFileBtn->click();
    QVERIFY(m_tips->isEmpty());
    QCOMPARE(m_page->displayChoice(), choice);
    QVERIFY(m_page->form().maxTRB->isChecked() == (choice == 0));
    QVERIFY(m_page->form().avgTRB->isChecked() == (choice == 2));
    QCOMPARE(m_page->imageRecords().size(), 2);
    QVERIFY(!m_page->loadedPaths().contains(m_dir.filePath(QStringLiteral("gone.jpg"))));
    for (const QStringList &row : m_page->form().imgTableWidget->rows())
        QTEST(row.at(7), "toolText");
    QTEST(m_page->form().messMedackV->toPlainText(), "note");
    QCOMPARE(m_page->chartSeries().size(), 4);
}

void TestMImgFileCommands::csvHoldsTheImageTable()
{
    // Loaded with the later photo first; the export must follow the order of the table, where
    // a.jpg is row 1.
    m_page->loadFiles({ photo(QStringLiteral("b.jpg"), 1000), photo(QStringLiteral("a.jpg"), 0) });
    const QByteArray bytes = exportCsv();
    QCOMPARE(m_dialogs->asked.size(), 1);
    QCOMPARE(m_dialogs->asked.first().caption, QStringLiteral("导出"));
    // The suggested name carries today's date and has no extension.
    QCOMPARE(m_dialogs->asked.first().start,
             m_album + QStringLiteral("/多图统计_") + QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
    QCOMPARE(m_dialogs->asked.first().filter, QStringLiteral("(*.CSV)"));

    const QList<QStringList> rows = m_page->form().imgTableWidget->rows();
    QCOMPARE(rows.size(), 2);
    QCOMPARE(bytes, csvLine(kBaseHeader) + csvLine(rows.at(0)) + csvLine(rows.at(1)));
    const QList<QByteArray> lines = bytes.split('\n');
    QCOMPARE(lines.size(), 4); // three lines and the empty rest after the last LF
    for (int i = 0; i < 3; ++i) {
        QVERIFY(lines.at(i).endsWith(','));
        // Seven commas for seven columns, because the last field has one after it too.
        QCOMPARE(lines.at(i).count(','), 7);
    }
    QVERIFY(lines.at(1).startsWith("1,a.jpg,"));
    // Line ends are bare LF and the file has no UTF-8 byte order mark.
    QVERIFY(!bytes.contains('\r') && !bytes.startsWith("\xEF\xBB\xBF"));
    // The exported file is opened once, under the path that the dialog returned.
    QCOMPARE(m_desktop.urls, QList<QUrl> { QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("out.CSV"))) });
}

void TestMImgFileCommands::csvInFahrenheitWithMinimums()
{
    const QList<Tool> tools { Tool { ToolRect, 1, 30, 20, 25 } };
    MImgFixtures::PhotoOptions shielded;
    // One second after plain.jpg, which puts the photo without a centre value in row 2.
    shielded.saveDateMs = MImgFixtures::kBaseMs + 1000;
    shielded.tools = tools;
    shielded.shields = { QRectF(300, 236, 40, 40) }; // over the centre spot
    const QString noCentre = m_dir.filePath(QStringLiteral("nocentre.jpg"));
    QVERIFY(MImgFixtures::writeSavedPhoto(noCentre, shielded));
    m_page->loadFiles({ photo(QStringLiteral("plain.jpg"), 0, tools), noCentre });
    // Changing the setting does not by itself tell the page; updateTempUnit() follows so that the
    // values shown are renewed before the export.
    m_own.settings.setTempUnit(QStringLiteral("℉"));
    m_page->updateTempUnit();
    m_page->form().minTRB->click();

    const QList<QByteArray> lines = exportCsv().split('\n');
    QCOMPARE(lines.size(), 4);
    // The split took the LF away, so it is cut from the expected line as well.
    QCOMPARE(lines.at(0), csvLine(kBaseHeader + m_page->commonToolNames()).chopped(1));
    const QByteArray fahrenheit = QStringLiteral("℉").toLocal8Bit();
    for (int i = 1; i <= 2; ++i) {
        const QList<QByteArray> fields = lines.at(i).split(',');
        // Seven base columns, one tool column and the empty piece after the last comma make nine.
        QCOMPARE(fields.size(), 9);
        for (int c = 4; c <= 7; ++c) {
            // Columns 4 to 7 hold the temperatures. Row 2 has no centre value in column 6, and its
            // "--" carries no unit.
            if (i != 2 || c != 6)
                QVERIFY2(fields.at(c).endsWith(fahrenheit), fields.at(c).constData());
        }
        // The tool's minimum of 20 ℃ converted: 20 x 1.8 + 32 = 68.0 ℉.
        QCOMPARE(fields.at(7), QStringLiteral("68.0℉").toLocal8Bit());
    }
    QCOMPARE(lines.at(2).split(',').at(6), QByteArray("--"));
}

void TestMImgFileCommands::csvQuotesAFileNameWithAComma()
{
    m_page->loadFiles({ photo(QStringLiteral("a,b.jpg"), 0) });
    const QByteArray bytes = exportCsv();
    QVERIFY(bytes.contains("\n1,\"a,b.jpg\","));
    // Seven commas in the header, seven in the row and one inside the quoted name: 15.
    QCOMPARE(bytes.count(','), 2 * 7 + 1);
}

void TestMImgFileCommands::csvOfAnEmptyTable()
{
    // An empty table is no error: the header alone is written, and the file is still opened.
    QCOMPARE(exportCsv(), csvLine(kBaseHeader));
    QCOMPARE(m_desktop.urls.size(), 1);
}

// A folder that takes no file: both saves of the configuration say they failed and the old file stays.
void TestMImgFileCommands::refusedConfigSaveIsSaid()
{
    m_page->loadFiles({ photo(QStringLiteral("a.jpg"), 0) });
    const QString config = m_dir.filePath(QStringLiteral("kept.json"));
    QFile old(config);
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
    old.close();
    // Refuses every folder until it is cleared, for the whole process and not just this page.
    WriteGuard::setFolderRefusal([](const QString &) { return true; });
    // The plain save fails without having a current file, so it asks as well, and each click uses
    // one answer.
    m_dialogs->answers = QStringList { config, config };
    m_page->form().saveBtn->click();
    m_page->form().toSaveBtn->click();
    // Cleared before the comparisons, because a failing one leaves the function at once and would
    // carry the refusal over into the later tests.
    WriteGuard::setFolderRefusal(nullptr);
    QCOMPARE(tips(*m_tips), (QStringList { QStringLiteral("无法打开指定路径!"), QStringLiteral("无法打开指定路径!") }));
    QCOMPARE(fileBytes(config), QByteArray("old"));
}

void TestMImgFileCommands::unwritableCsvOpensNothing()
{
    m_page->loadFiles({ photo(QStringLiteral("a.jpg"), 0) });
    const QString folder = m_dir.filePath(QStringLiteral("held.CSV"));
    // As with the configuration, a folder in the file's place makes the write fail.
    QVERIFY(QDir().mkpath(folder));
    m_dialogs->answers = QStringList { folder };
    m_page->form().excelBtn->click();
    QCOMPARE(tips(*m_tips), QStringList { QStringLiteral("文件占用，请关闭后重新导出") });
    // A failed export must not send the desktop a file that was never written.
    QVERIFY(m_desktop.urls.isEmpty());
    QVERIFY(QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    // Cancelling asks nothing more.
    m_page->form().excelBtn->click();
    // The queue is empty by now, so the second click counts as cancelled and adds no message.
    QCOMPARE(m_tips->size(), 1);
}

// The page is a widget and needs a full application object, unlike the tests of plain data.
QTEST_MAIN(TestMImgFileCommands)
#include "tst_mimgfilecommands.moc"
