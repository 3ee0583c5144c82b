/*
 * Tests the statistics page for a set of photos from the outside: photos go in through the add
 * button or loadFiles(), and the results are read back from the info table, the count table, the
 * thumbnail list, the chart series and the time buttons. A scripted dialog object takes the place
 * of real dialogs, so a test queues its answers before it clicks. Each test gets a fresh page,
 * while the temporary directory and the settings object are shared by the whole run. Most checks
 * compare several views after one action, because a load, trim or removal has to reach all of
 * them.
 */
#include "../support/ownsettings.h"
#include "mimgfixtures.h"

#include "base/systemsettings.h"
#include "base/temptooltypes.h"
#include "measurepanels/addanalysisobjbtn.h"
#include "measurepanels/list/analysislistwidget.h"
#include "measurepanels/list/analysisobjitem.h"
#include "multiimg/countinfotablewidget.h"
#include "multiimg/imginfotablewidget.h"
#include "multiimg/mimgdialogs.h"
#include "multiimg/mimgstatisticform.h"
#include "multiimg/multiimgstatisticwidget.h"
#include "widgets/labels.h"
#include "widgets/svgbuttons.h"

#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>

using MImgFixtures::Tool;

namespace {

// Answers the page's questions from queues filled by the test.
class ScriptedDialogs final : public MImgDialogs {
public:
    // An empty queue gives an empty list, as takeFirst() must not be called on an empty list. A
    // test that queues nothing therefore gets no paths instead of a crash.
    QStringList pickPhotoPaths(QWidget *) override { return paths.isEmpty() ? QStringList() : paths.takeFirst(); }
    QDateTime pickDateTime(QWidget *, double, const QDateTime &preset) override
    {
        // The preset is recorded before the answer is chosen, so a test can check both whether the
        // page asked at all and which time it offered. Without a queued answer the result is an
        // invalid QDateTime.
        presets.append(preset);
        return times.isEmpty() ? QDateTime() : times.takeFirst();
    }
    QString saveFileName(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    QString openFileName(QWidget *, const QString &, const QString &, const QString &) override { return {}; }

    QList<QStringList> paths;
    QList<QDateTime> times;
    QList<QDateTime> presets;
};

// Builds a time on the same base that the fixture photos use, so at(1000) is the time of a photo
// made with offset 1000.
QDateTime at(qint64 offsetMs)
{
    return QDateTime::fromMSecsSinceEpoch(MImgFixtures::kBaseMs + offsetMs);
}

// Reads one column top to bottom. value(c) gives an empty text for a row that is too short, so a
// missing cell shows up as a failed comparison, not as an assertion in the list.
QStringList column(const ImgInfoTableWidget &table, int c)
{
    QStringList texts;
    for (const QStringList &row : table.rows())
        texts.append(row.value(c));
    return texts;
}

// Goes through the model because the test wants the text as displayed, with unit or dashes. An
// empty table gives an empty list.
QStringList countColumn(const CountInfoTableWidget &table, int c)
{
    QStringList texts;
    for (int r = 0; r < table.count(); ++r)
        texts.append(table.model()->index(r, c).data().toString());
    return texts;
}

// Includes the unnamed last column, so expected header lists end with an empty text.
QStringList headers(const ImgInfoTableWidget &table)
{
    QStringList texts;
    for (int c = 0; c < table.model()->columnCount(); ++c)
        texts.append(table.model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
    return texts;
}

// Names in list order, which lets a test compare the thumbnail list directly with column 1 of the
// info table.
QStringList listNames(const AnalysisListWidget &list)
{
    QStringList names;
    for (const AnalysisObjItem *item : list.items())
        names.append(item->name);
    return names;
}

} // namespace

// QTest runs initTestCase() once, then init() and cleanup() around each test function and around
// each data row of startTrim().
class TestMultiImgStatisticWidget final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void emptyPageShowsTheBaseHeaders();
    void loadsInTimeOrderOnce();
    void commonToolsBecomeColumns();
    void missingValuesShowDashes();
    void startTrim_data();
    void startTrim();
    void endTrimKeepsEveryViewInStep();
    void invertedRangesOnlyTellTheUser();
    void unitSwitchChangesEveryText();
    void displayChoiceChangesOnlyTheTools();
    void removalTakesTheFirstSelected();
    void toolBarButtonsShowTheirToolTips();

private:
    QString photo(const QString &name, qint64 offsetMs, const QList<Tool> &tools = {});
    void loadThree();

    // Shared by all tests, so a file written by one test is still there for the next. Pages do not
    // carry over, which is why a file name can be used again.
    QTemporaryDir m_dir;
    // Declared before m_page, so it is destroyed after it; the page is built from settings that
    // live in here.
    OwnSettings m_own;
    std::unique_ptr<MultiImgStatisticWidget> m_page;
    // Not owned: the page holds the object through a unique_ptr. The pointer is valid from init()
    // until cleanup() destroys the page.
    ScriptedDialogs *m_dialogs = nullptr;
};

void TestMultiImgStatisticWidget::initTestCase()
{
    // Must come before anything asks for a standard path, so that such paths point to Qt's test
    // locations and not to the user's own data.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
}

void TestMultiImgStatisticWidget::init()
{
    // Set again for each test because m_own outlives the page and unitSwitchChangesEveryText()
    // leaves it at Fahrenheit. It comes before the page is built so that the page starts in
    // Celsius.
    m_own.settings.setTempUnit(QStringLiteral("℃"));
    m_page = std::make_unique<MultiImgStatisticWidget>(UnitSettings(m_own.settings), FolderSettings(m_own.settings),
                                                       ReportSettings(m_own.settings));
    auto dialogs = std::make_unique<ScriptedDialogs>();
    // The raw pointer has to be taken before the move, which leaves the local unique_ptr null.
    m_dialogs = dialogs.get();
    m_page->setDialogs(std::move(dialogs));
    m_page->resize(1400, 800);
}

void TestMultiImgStatisticWidget::cleanup()
{
    m_page.reset();
}

QString TestMultiImgStatisticWidget::photo(const QString &name, qint64 offsetMs, const QList<Tool> &tools)
{
    return MImgFixtures::savedPhotoAt(m_dir.filePath(name), offsetMs, tools);
}

// Loads three photos 10 s apart, handed over as 20, 0, 10 s so that the tests also depend on the
// page sorting them. A failed QCOMPARE here leaves only this helper; the calling test goes on.
void TestMultiImgStatisticWidget::loadThree()
{
    // The same rectangle in each photo makes it a common tool with its own column. Its readings
    // are 30 as maximum, 20 as minimum and 25 as average, and the later tests expect exactly
    // these.
    const QList<Tool> tools { Tool { ToolRect, 1, 30, 20, 25 } };
    m_page->loadFiles({ photo(QStringLiteral("t20.jpg"), 20000, tools), photo(QStringLiteral("t0.jpg"), 0, tools),
                        photo(QStringLiteral("t10.jpg"), 10000, tools) });
    QCOMPARE(m_page->imageRecords().size(), 3);
}

void TestMultiImgStatisticWidget::emptyPageShowsTheBaseHeaders()
{
    const MImgStatisticForm &form = m_page->form();
    // Seven base columns come first, and the unnamed one stays last. Tool columns go between them,
    // so the first tool is at index 7.
    QCOMPARE(headers(*form.imgTableWidget),
             (QStringList { QStringLiteral("编号"), QStringLiteral("名称"), QStringLiteral("日期"),
                            QStringLiteral("时间"), QStringLiteral("最高温"), QStringLiteral("最低温"),
                            QStringLiteral("中心温"), QStringLiteral("") }));
    QCOMPARE(form.countTableView->count(), 0);
    QVERIFY(form.startTimeBtn->text().isEmpty());
    // Without photos there is no range to edit. The clicks must not reach the dialogs, which the
    // empty preset list proves.
    form.startTimeBtn->click();
    form.endTimeBtn->click();
    QVERIFY(m_dialogs->presets.isEmpty());
    QCOMPARE(form.chartLabel->text(), QStringLiteral("℃"));
}

void TestMultiImgStatisticWidget::loadsInTimeOrderOnce()
{
    // The names work against the times: a_late.jpg is first by name but last by time. The other
    // two share one time and are handed over as c, b, so the expected b, c shows that equal times
    // are ordered by name.
    const QString late = photo(QStringLiteral("a_late.jpg"), 2000);
    const QString second = photo(QStringLiteral("c_same.jpg"), 1000);
    const QString first = photo(QStringLiteral("b_same.jpg"), 1000);
    // One queued answer that holds three paths, for the single dialog that the click opens.
    m_dialogs->paths = { { late, second, first } };
    m_page->form().addItemBtn->click();
    const MImgStatisticForm &form = m_page->form();
    QCOMPARE(
        column(*form.imgTableWidget, 1),
        (QStringList { QStringLiteral("b_same.jpg"), QStringLiteral("c_same.jpg"), QStringLiteral("a_late.jpg") }));
    // The numbers follow the sorted position, not the order in which the files were handed over.
    QCOMPARE(column(*form.imgTableWidget, 0),
             (QStringList { QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3") }));
    QCOMPARE(listNames(*form.thumbnailListView), column(*form.imgTableWidget, 1));
    QCOMPARE(form.imgNumValue->text(), QStringLiteral("3"));
    QCOMPARE(form.firstPTimeValue->text(), at(1000).toString(QStringLiteral("yyyy/MM/dd hh:mm:ss")));
    QCOMPARE(form.startTimeBtn->text(), form.firstPTimeValue->text());
    QCOMPARE(form.endTimeBtn->text(), at(2000).toString(QStringLiteral("yyyy/MM/dd hh:mm:ss")));
    QCOMPARE(column(*form.imgTableWidget, 2).first(), at(1000).toString(QStringLiteral("yyyy/MM/dd")));

    // The files that cannot be read are named, those loaded before are not.
    QSignalSpy tips(m_page.get(), &MultiImgStatisticWidget::showTip);
    const QString damaged = m_dir.filePath(QStringLiteral("damaged.jpg"));
    QFile junk(damaged);
    QVERIFY(junk.open(QIODevice::WriteOnly) && junk.write("not a photo") > 0);
    junk.close();
    // Four cases in one call: a photo already loaded, a new one, a file with junk content and a
    // path that does not exist. Only the new one adds a record, so 3 becomes 4, and both bad files
    // share a single tip.
    m_page->loadFiles(
        { late, photo(QStringLiteral("d_new.jpg"), 500), damaged, m_dir.filePath(QStringLiteral("gone.jpg")) });
    QCOMPARE(tips.count(), 1);
    QCOMPARE(tips.first().at(0).toString(), QStringLiteral("此文件不能分析: damaged.jpg, gone.jpg"));
    QCOMPARE(m_page->imageRecords().size(), 4);
    QCOMPARE(m_page->loadedPaths().size(), 4);
    // The new photo has offset 500, before the 1000 of the two that led until now, so it has to be
    // sorted in at the top and not appended.
    QCOMPARE(column(*form.imgTableWidget, 1).first(), QStringLiteral("d_new.jpg"));
    QCOMPARE(form.thumbnailListView->count(), 4);
    // The list is as tall as its rows, so its height has to grow with each load.
    QCOMPARE(form.thumbnailListView->height(), 4 * form.thumbnailListView->rowHeight());
}

void TestMultiImgStatisticWidget::commonToolsBecomeColumns()
{
    // Both photos have P10, P2 and L1, and the rectangle is in the first one only, so it must not
    // become a column.
    const QList<Tool> all { Tool { ToolPoint, 10 }, Tool { ToolPoint, 2 }, Tool { ToolLine, 1 } };
    m_page->loadFiles({ photo(QStringLiteral("tools1.jpg"), 0, all + QList<Tool> { Tool { ToolRect, 1 } }),
                        photo(QStringLiteral("tools2.jpg"), 1000, all) });
    // The number in the name counts as a number: P2 comes before P10, while a plain text sort
    // would put P10 first.
    QCOMPARE(m_page->commonToolNames(),
             (QStringList { QStringLiteral("L1"), QStringLiteral("P2"), QStringLiteral("P10") }));
    const QStringList h = headers(*m_page->form().imgTableWidget);
    QCOMPARE(h.mid(7),
             (QStringList { QStringLiteral("L1"), QStringLiteral("P2"), QStringLiteral("P10"), QStringLiteral("") }));
    // The count table has one row for each measured column: the three base values first, then the
    // tools in the order of the header.
    QCOMPARE(countColumn(*m_page->form().countTableView, 1),
             (QStringList { QStringLiteral("最高温"), QStringLiteral("最低温"), QStringLiteral("中心温"),
                            QStringLiteral("L1"), QStringLiteral("P2"), QStringLiteral("P10") }));
}

void TestMultiImgStatisticWidget::missingValuesShowDashes()
{
    const QString plain = photo(QStringLiteral("plain.jpg"), 0);
    MImgFixtures::PhotoOptions noFrame;
    noFrame.saveDateMs = MImgFixtures::kBaseMs + 1000;
    noFrame.tempData = QByteArray("");
    const QString withoutFrame = m_dir.filePath(QStringLiteral("noframe.jpg"));
    QVERIFY(MImgFixtures::writeSavedPhoto(withoutFrame, noFrame));
    MImgFixtures::PhotoOptions shielded;
    shielded.saveDateMs = MImgFixtures::kBaseMs + 2000;
    // Spans x 300 to 340 and y 236 to 276. Only the centre reading is lost; the maximum is still
    // expected from the rest of the picture.
    shielded.shields = { QRectF(300, 236, 40, 40) }; // over the centre spot
    const QString noCentre = m_dir.filePath(QStringLiteral("nocentre.jpg"));
    QVERIFY(MImgFixtures::writeSavedPhoto(noCentre, shielded));

    m_page->loadFiles({ plain, withoutFrame, noCentre });
    const ImgInfoTableWidget &table = *m_page->form().imgTableWidget;
    // Columns 4 to 6 are maximum, minimum and centre. The photo keeps its row even though none of
    // the three can be shown.
    QCOMPARE(table.rows().at(1).mid(4, 3),
             (QStringList { QStringLiteral("--"), QStringLiteral("--"), QStringLiteral("--") }));
    QCOMPARE(table.rows().at(2).at(6), QStringLiteral("--"));
    QVERIFY(!table.rows().at(2).at(4).startsWith(QStringLiteral("--")));
    const QVector<MImgChartSeries> &series = m_page->chartSeries();
    // Series 0 to 2 follow the same order as the columns. count is the number of real values,
    // while values keeps one entry for each photo with NaN as the gap, so that an index still
    // means the same photo: the centre has 1 real value out of 3.
    QCOMPARE(series[2].count, 1);
    QCOMPARE(series[0].count, 2);
    QVERIFY(std::isnan(series[2].values[1]) && std::isnan(series[2].values[2]));
    // The centre statistics are those of the one photo with a centre.
    const CountInfoTableWidget &count = *m_page->form().countTableView;
    // With a single value, each statistic of it is that value, so the cells must repeat the text
    // of the first photo. A NaN taken into the calculation would show up here.
    QCOMPARE(count.model()->index(2, 2).data().toString(), table.rows().at(0).at(6));
    QCOMPARE(count.model()->index(2, 4).data().toString(), table.rows().at(0).at(6));

    // With the plain photos gone only dashes are left.
    m_page->form().thumbnailListView->selectRow(0);
    m_page->delAnalysisObjItem();
    m_page->form().thumbnailListView->selectRow(1);
    m_page->delAnalysisObjItem();
    QCOMPARE(m_page->imageRecords().size(), 1);
    QCOMPARE(countColumn(count, 2), (QStringList { QStringLiteral("--"), QStringLiteral("--"), QStringLiteral("--") }));
    QCOMPARE(countColumn(count, 4), (QStringList { QStringLiteral("--"), QStringLiteral("--"), QStringLiteral("--") }));
}

void TestMultiImgStatisticWidget::startTrim_data()
{
    QTest::addColumn<qint64>("startMs");
    QTest::addColumn<QStringList>("left");
    const QStringList all { QStringLiteral("t0.jpg"), QStringLiteral("t10.jpg"), QStringLiteral("t20.jpg") };
    // The casts give each value exactly the type its column was declared with, which QTest checks
    // when the row is filled. Start 1000 is later than t0.jpg, so that photo goes.
    QTest::newRow("first + 1 s removes it") << qint64(1000) << QStringList(all.mid(1));
    // A photo taken exactly at the start time stays, so the limit is inclusive.
    QTest::newRow("the second's time keeps it") << qint64(10000) << QStringList(all.mid(1));
    // The start is 900 ms later than t10.jpg, and the photo still stays, whereas 1000 ms past
    // t0.jpg is enough to remove that one.
    QTest::newRow("0.9 s before the second keeps it") << qint64(10900) << QStringList(all.mid(1));
    QTest::newRow("first's time removes nothing") << qint64(0) << all;
}

void TestMultiImgStatisticWidget::startTrim()
{
    QFETCH(qint64, startMs);
    QFETCH(QStringList, left);
    loadThree();
    // Has to be queued before the click, because the page asks for the time during it.
    m_dialogs->times = { at(startMs) };
    m_page->form().startTimeBtn->click();
    // The dialog is offered the current start, which after loading is the time of the first photo.
    QCOMPARE(m_dialogs->presets, QList<QDateTime> { at(0) });
    const MImgStatisticForm &form = m_page->form();
    QCOMPARE(column(*form.imgTableWidget, 1), left);
    QCOMPARE(listNames(*form.thumbnailListView), left);
    QCOMPARE(m_page->loadedPaths().size(), left.size());
    // The button shows the time chosen, not that of the first photo left: for 1000 it reads one
    // second past the base, although the next photo is at 10 s.
    QCOMPARE(form.startTimeBtn->text(), at(startMs).toString(QStringLiteral("yyyy/MM/dd hh:mm:ss")));
    // Photos trimmed away load again.
    m_page->loadFiles({ m_dir.filePath(QStringLiteral("t0.jpg")) });
    // If t0.jpg was trimmed, it comes back and 2 becomes 3. In the row that removes nothing it is
    // still loaded, so the count stays at 3.
    QCOMPARE(m_page->imageRecords().size(), left.size() + (left.size() < 3 ? 1 : 0));
}

void TestMultiImgStatisticWidget::endTrimKeepsEveryViewInStep()
{
    loadThree();
    // 9 s lies between the first and second photo, so the two later ones go.
    m_dialogs->times = { at(9000) };
    m_page->form().endTimeBtn->click();
    const MImgStatisticForm &form = m_page->form();
    QCOMPARE(column(*form.imgTableWidget, 1), QStringList { QStringLiteral("t0.jpg") });
    QCOMPARE(listNames(*form.thumbnailListView), QStringList { QStringLiteral("t0.jpg") });
    QCOMPARE(m_page->chartSeries().first().values.size(), 1);
    QCOMPARE(m_page->loadedPaths(), QSet<QString> { m_dir.filePath(QStringLiteral("t0.jpg")) });
    // The two texts differ on purpose: the label gives the last photo that is left, at 0 s, and
    // the button gives the chosen limit, at 9 s.
    QCOMPARE(form.tailPTimeValue->text(), at(0).toString(QStringLiteral("yyyy/MM/dd hh:mm:ss")));
    QCOMPARE(form.endTimeBtn->text(), at(9000).toString(QStringLiteral("yyyy/MM/dd hh:mm:ss")));
}

void TestMultiImgStatisticWidget::invertedRangesOnlyTellTheUser()
{
    loadThree();
    QSignalSpy tips(m_page.get(), &MultiImgStatisticWidget::showTip);
    const QString start = m_page->form().startTimeBtn->text();
    const QString end = m_page->form().endTimeBtn->text();
    // The range is 0 to 20 s. A start of 21 s would pass the end and an end of -1 s would precede
    // the start. The queue follows the order of the clicks below.
    m_dialogs->times = { at(21000), at(-1000) };
    m_page->form().startTimeBtn->click();
    m_page->form().endTimeBtn->click();
    QCOMPARE(tips.count(), 2);
    QCOMPARE(tips.at(0).at(0).toString(), QStringLiteral("开始时间不能大于结束时间!"));
    // A refused time leaves no trace: the button texts and the photos are as before.
    QCOMPARE(m_page->form().startTimeBtn->text(), start);
    QCOMPARE(m_page->form().endTimeBtn->text(), end);
    QCOMPARE(m_page->imageRecords().size(), 3);
}

void TestMultiImgStatisticWidget::unitSwitchChangesEveryText()
{
    loadThree();
    m_own.settings.setTempUnit(QStringLiteral("℉"));
    m_page->updateTempUnit();
    const MImgStatisticForm &form = m_page->form();
    QCOMPARE(form.chartLabel->text(), QStringLiteral("℉"));
    for (const QStringList &row : form.imgTableWidget->rows()) {
        // Temperatures begin at column 4, after number, name, date and time. The loop runs to the
        // end of the row, so rows() must hold no text for the unnamed last column.
        for (int c = 4; c < row.size(); ++c)
            QVERIFY2(row.at(c).endsWith(QStringLiteral("℉")), qPrintable(row.at(c)));
    }
    // The rectangle's maximum: 30 * 9 / 5 + 32 = 86.0.
    QCOMPARE(form.imgTableWidget->rows().first().at(7), QStringLiteral("86.0℉"));
    for (int c = 2; c <= 4; ++c) {
        for (const QString &text : countColumn(*form.countTableView, c))
            QVERIFY2(text.endsWith(QStringLiteral("℉")), qPrintable(text));
    }
    // Row 3 is the first tool, after the three base rows. All photos read 30 there, so the
    // statistic over them is 86.0 as well.
    QCOMPARE(form.countTableView->model()->index(3, 2).data().toString(), QStringLiteral("86.0℉"));
}

void TestMultiImgStatisticWidget::displayChoiceChangesOnlyTheTools()
{
    loadThree();
    const MImgStatisticForm &form = m_page->form();
    const QList<QStringList> before = form.imgTableWidget->rows();
    const QStringList baseRows = countColumn(*form.countTableView, 2).mid(0, 3);
    // A copy, not a reference, since the click changes the page's own series.
    const QVector<MImgChartSeries> seriesBefore = m_page->chartSeries();
    form.minTRB->click();
    QCOMPARE(m_page->displayChoice(), 1);
    const QList<QStringList> after = form.imgTableWidget->rows();
    for (int r = 0; r < after.size(); ++r) {
        // Columns 0 to 6 do not depend on the choice; only the tool column turns from the maximum
        // of 30 to the minimum of 20.
        QCOMPARE(after.at(r).mid(0, 7), before.at(r).mid(0, 7));
        QCOMPARE(after.at(r).at(7), QStringLiteral("20.0℃"));
    }
    QCOMPARE(countColumn(*form.countTableView, 2).mid(0, 3), baseRows);
    QCOMPARE(m_page->chartSeries()[0].values, seriesBefore[0].values);
    // Series 3 is the first tool, after the three base series, with one value for each photo.
    QCOMPARE(m_page->chartSeries()[3].values, (QVector<double> { 20, 20, 20 }));
    form.avgTRB->click();
    QCOMPARE(m_page->chartSeries()[3].values, (QVector<double> { 25, 25, 25 }));
}

void TestMultiImgStatisticWidget::removalTakesTheFirstSelected()
{
    loadThree();
    const MImgStatisticForm &form = m_page->form();
    m_page->delAnalysisObjItem(); // nothing selected
    QCOMPARE(m_page->imageRecords().size(), 3);
    form.thumbnailListView->selectRow(1);
    form.removeObjBtn->click();
    QCOMPARE(column(*form.imgTableWidget, 1), (QStringList { QStringLiteral("t0.jpg"), QStringLiteral("t20.jpg") }));
    QCOMPARE(listNames(*form.thumbnailListView), (QStringList { QStringLiteral("t0.jpg"), QStringLiteral("t20.jpg") }));
    // The path has to be forgotten with the photo, or it would count as already loaded the next
    // time.
    QVERIFY(!m_page->loadedPaths().contains(m_dir.filePath(QStringLiteral("t10.jpg"))));
    form.thumbnailListView->selectRow(0);
    m_page->delAnalysisObjItem();
    // Selected anew, as the row chosen before went away with its photo.
    form.thumbnailListView->selectRow(0);
    m_page->delAnalysisObjItem();
    QCOMPARE(headers(*form.imgTableWidget),
             (QStringList { QStringLiteral("编号"), QStringLiteral("名称"), QStringLiteral("日期"),
                            QStringLiteral("时间"), QStringLiteral("最高温"), QStringLiteral("最低温"),
                            QStringLiteral("中心温"), QStringLiteral("") }));
    QCOMPARE(form.countTableView->count(), 0);
    // The empty page keeps its three base series, although the count table has no rows left.
    QCOMPARE(m_page->chartSeries().size(), 3);
    QVERIFY(form.startTimeBtn->text().isEmpty());
    QVERIFY(form.endTimeBtn->text().isEmpty());
}

void TestMultiImgStatisticWidget::toolBarButtonsShowTheirToolTips()
{
    // The tool-tip event goes to the widget under the pointer, as a hover would send it.
    m_page->show();
    // isVisible() and childAt() give useful answers only once the page is shown and laid out.
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    const MImgStatisticForm &form = m_page->form();
    // The casts give the list one element type, because the buttons are of different classes.
    for (QWidget *button : { static_cast<QWidget *>(form.readFileBtn), static_cast<QWidget *>(form.saveBtn),
                             static_cast<QWidget *>(form.toSaveBtn), static_cast<QWidget *>(form.pdfBtn),
                             static_cast<QWidget *>(form.excelBtn), static_cast<QWidget *>(form.addObjBtn),
                             static_cast<QWidget *>(form.removeObjBtn) }) {
        QVERIFY2(button->isVisible(), qPrintable(button->objectName()));
        // Asks the previous button's tip to go. The text comparison below then ties the visible
        // tip to this button.
        QToolTip::hideText();
        const QPoint inPage = button->mapTo(m_page.get(), button->rect().center());
        // This may be a child lying over the button. Qt passes a tool-tip event that is not
        // accepted on to the parent, so the button's tip can still appear.
        QWidget *target = m_page->childAt(inPage);
        QVERIFY2(target, qPrintable(button->objectName()));
        QHelpEvent help(QEvent::ToolTip, target->mapFrom(m_page.get(), inPage), m_page->mapToGlobal(inPage));
        QApplication::sendEvent(target, &help);
        QVERIFY2(QToolTip::isVisible(), qPrintable(button->objectName()));
        QCOMPARE(QToolTip::text(), button->toolTip());
        // Needed on its own, since two empty texts would pass the comparison above.
        QVERIFY(!QToolTip::text().isEmpty());
    }
    QToolTip::hideText();
}

QTEST_MAIN(TestMultiImgStatisticWidget)
#include "tst_multiimgstatisticwidget.moc"
