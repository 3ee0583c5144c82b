/*
 * Drives the statistics page as a user would and checks that its chart, image table, thumbnail
 * strip and count table stay in step. init builds a new page for each test and cleanup destroys
 * it, while the temporary folder and the settings live through the whole run. loadThree fills the
 * page with three photos that share a rectangle R1, which gives four series, and moveOnChart
 * stands in for the mouse over the chart. The remaining tests change scale, width, unit or
 * language and compare the widgets that have to follow.
 */
#include "../support/ownsettings.h"
#include "mimgfixtures.h"

#include "base/systemsettings.h"
#include "base/temptooltypes.h"
#include "colorpalette/tooldrawing.h"
#include "measurepanels/addanalysisobjbtn.h"
#include "measurepanels/list/analysislistwidget.h"
#include "measurepanels/list/analysisobjitem.h"
#include "multiimg/countinfotablewidget.h"
#include "multiimg/imginfotablewidget.h"
#include "multiimg/mimghoverlistwidget.h"
#include "multiimg/mimgstatisticform.h"
#include "multiimg/mimgtrendchart.h"
#include "multiimg/multiimgstatisticwidget.h"
#include "multiimg/qcpunitgraph.h"
#include "widgets/labels.h"
#include "widgets/svgbuttons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

using MImgFixtures::Tool;

namespace {

// The three base names in another language; everything else untranslated.
class BaseNamesTranslator final : public QTranslator {
public:
    // A QTranslator without loaded data reports itself empty, and installing an empty one sends no
    // language change, so the page would not hear of it.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "MultiImgStatisticWidget") != 0)
            return {};
        const QString text = QString::fromUtf8(source);
        if (text == QStringLiteral("最高温"))
            return QStringLiteral("Max");
        if (text == QStringLiteral("最低温"))
            return QStringLiteral("Min");
        if (text == QStringLiteral("中心温"))
            return QStringLiteral("Centre");
        // A null string means no translation, and Qt then falls back to the source text.
        return {};
    }
};

QStringList countNames(const CountInfoTableWidget &table)
{
    QStringList names;
    // Reads what the table displays: the name is in column 1, behind the check box in column 0.
    for (int r = 0; r < table.count(); ++r)
        names.append(table.model()->index(r, 1).data().toString());
    return names;
}

QStringList stripPaths(const AnalysisListWidget &list)
{
    QStringList paths;
    for (const AnalysisObjItem *item : list.items())
        paths.append(item->path);
    return paths;
}

// Gives the row only if exactly one is selected; none and several both give -1, so a hover that
// adds to the selection instead of replacing it fails.
int selectedImageRow(const ImgInfoTableWidget &table)
{
    const QModelIndexList rows = table.selectionModel()->selectedRows();
    return rows.size() == 1 ? rows.first().row() : -1;
}

int selectedStripRow(const AnalysisListWidget &list)
{
    const QList<AnalysisObjItem *> selected = list.selectedItems();
    // The position within items(), which can be compared directly with a row of the image table.
    return selected.size() == 1 ? list.items().indexOf(selected.first()) : -1;
}

} // namespace

class TestMImgPageChart final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void hoverSelectsThePhotoInBothViews();
    void checkBoxesHideSeriesUntilTheNextRefresh();
    void headSizesFollowTheScale_data();
    void headSizesFollowTheScale();
    void sidePanelFollowsTheWidth();
    void sidePanelOpenFromTheStartLeavesTheChartItsRoom();
    void dpiChangeKeepsThePhotosAndClearsTheSelection();
    void languageChangeRenamesTheBaseSeries();

private:
    void loadThree();
    void moveOnChart(double key);

    QTemporaryDir m_dir;
    OwnSettings m_own;
    // Declared after m_own, so that it is destroyed first: the page is built on those settings and
    // must not outlive them.
    std::unique_ptr<MultiImgStatisticWidget> m_page;
};

void TestMImgPageChart::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
}

void TestMImgPageChart::init()
{
    // The settings are shared by all tests and one of them leaves ℉ behind, so the unit is set
    // anew each time.
    m_own.settings.setTempUnit(QStringLiteral("℃"));
    m_page = std::make_unique<MultiImgStatisticWidget>(UnitSettings(m_own.settings), FolderSettings(m_own.settings),
                                                       ReportSettings(m_own.settings));
    m_page->resize(1400, 800);
}

void TestMImgPageChart::cleanup()
{
    m_page.reset();
}

void TestMImgPageChart::loadThree()
{
    const QList<Tool> tools { Tool { ToolRect, 1, 30, 20, 25 } };
    QStringList paths;
    for (int i = 0; i < 3; ++i) {
        const QString file = m_dir.filePath(QStringLiteral("p%1.jpg").arg(i));
        MImgFixtures::PhotoOptions options;
        // One second apart and rising, so photo i is also row i in time order.
        options.saveDateMs = MImgFixtures::kBaseMs + i * 1000;
        options.tools = tools;
        QVERIFY(MImgFixtures::writeSavedPhoto(file, options));
        paths.append(file);
    }
    m_page->loadFiles(paths);
    QCOMPARE(m_page->imageRecords().size(), 3);
}

void TestMImgPageChart::moveOnChart(double key)
{
    QCustomPlot *plot = m_page->trendChart().plot();
    // Brings axis ranges and layout up to date first; coordToPixel would otherwise work with those
    // of the last drawing.
    plot->replot();
    const QPointF pos(plot->xAxis->coordToPixel(key), plot->axisRect()->rect().center().y());
    QMouseEvent event(QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // Sent straight to the plot and handled before the call returns, so the effects can be checked
    // at once and the real pointer plays no part.
    QCoreApplication::sendEvent(plot, &event);
}

void TestMImgPageChart::hoverSelectsThePhotoInBothViews()
{
    loadThree();
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    const MImgStatisticForm &form = m_page->form();
    // Maximum, minimum, centre and R1.
    QCOMPARE(m_page->trendChart().graphs().size(), 4);
    // The rows fit rounding to the nearest key with the first photo at key 1: 2.5 goes to 3 and
    // row 2, 2.49 to 2 and row 1, 0.8 to 1 and row 0.
    for (const auto &step : { std::pair<double, int> { 2.5, 2 }, { 2.49, 1 }, { 0.8, 0 } }) {
        moveOnChart(step.first);
        QCOMPARE(selectedImageRow(*form.imgTableWidget), step.second);
        QCOMPARE(selectedStripRow(*form.thumbnailListView), step.second);
    }
    // 0.7 would still round to 1 but counts as outside: the line and list hide, and both views
    // lose their selection rather than keep the last photo.
    moveOnChart(0.7);
    QVERIFY(m_page->trendChart().hoverLine()->isHidden());
    QVERIFY(m_page->trendChart().hoverList()->isHidden());
    QVERIFY(form.imgTableWidget->selectionModel()->selectedRows().isEmpty());
    QVERIFY(form.thumbnailListView->selectedItems().isEmpty());
}

void TestMImgPageChart::checkBoxesHideSeriesUntilTheNextRefresh()
{
    loadThree();
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    CountInfoTableWidget *table = m_page->form().countTableView;
    QCOMPARE(countNames(*table),
             (QStringList { QStringLiteral("最高温"), QStringLiteral("最低温"), QStringLiteral("中心温"),
                            QStringLiteral("R1") }));
    // Item views take mouse input on their viewport, and visualRect is in its coordinates. Row 3
    // is R1, and the press alone has to toggle the box, as no release follows.
    QTest::mousePress(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(3, 0)).center());
    const QVector<QCPUnitGraph *> &graphs = m_page->trendChart().graphs();
    QVERIFY(!graphs.at(3)->visible());
    QVERIFY(graphs.at(0)->visible());
    // An unchecked series keeps its row, or there would be no box to bring it back with.
    QCOMPARE(countNames(*table).size(), 4);

    moveOnChart(2);
    MimgHoverListWidget *list = m_page->trendChart().hoverList();
    // The hidden R1 is left out, so three of the four series are listed.
    QCOMPARE(list->count(), 3);

    m_own.settings.setTempUnit(QStringLiteral("℉"));
    m_page->updateTempUnit();
    // The refresh does not carry the unchecked state over: R1 is visible again in the new unit,
    // and the hover is reset to -1.
    QVERIFY(m_page->trendChart().graphs().at(3)->visible());
    QCOMPARE(m_page->trendChart().graphs().at(3)->unitSuffix(), QStringLiteral("℉"));
    QCOMPARE(m_page->trendChart().hoverIndex(), -1);
}

void TestMImgPageChart::headSizesFollowTheScale_data()
{
    QTest::addColumn<float>("scale");
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("head");
    QTest::newRow("1.0") << 1.0f << 30 << 36;
    // Button sides do not grow in proportion: 30 * 1.5 would be 45, but 40 is expected. The head
    // stays 6 higher than the buttons in both rows.
    QTest::newRow("1.5") << 1.5f << 40 << 46;
}

void TestMImgPageChart::headSizesFollowTheScale()
{
    QFETCH(float, scale);
    QFETCH(int, side);
    QFETCH(int, head);
    m_page->dpiToChangedUI(scale, int(scale * 14));
    const MImgStatisticForm &form = m_page->form();
    for (QWidget *button :
         std::initializer_list<QWidget *> { form.readFileBtn, form.saveBtn, form.toSaveBtn, form.pdfBtn, form.excelBtn,
                                            form.rightExpandBtn, form.addObjBtn, form.removeObjBtn, form.maxTRB })
        QCOMPARE(button->size(), QSize(side, side));
    QCOMPARE(form.headWidget->height(), head);
    QCOMPARE(form.widget_2->height(), head);
    // The width comes from the longest text the button has to show, measured in the current font,
    // plus 30.
    QCOMPARE(form.startTimeBtn->size(), QSize(labelTextSize(QStringLiteral("yyyy/MM/dd hh:mm:ss")).width() + 30, side));
    QCOMPARE(form.endTimeBtn->size(), form.startTimeBtn->size());
    QCOMPARE(form.titleLayout->spacing(), int(12 * scale));
    QCOMPARE(form.leftWidget->width(), int(scale * 166));
    // At 1.5 this is 210 x 168; the add button takes the same size, so it lines up with the
    // photos.
    QCOMPARE(form.thumbnailListView->thumbnailSize(), QSize(int(140 * scale), int(112 * scale)));
    QCOMPARE(form.addItemBtn->size(), form.thumbnailListView->thumbnailSize());
    QCOMPARE(form.widget_5->size(), QSize(int(scale * 166), form.thumbnailListView->rowHeight()));
    // Wide enough for a base name beside the fixed columns, with 10 to spare.
    QCOMPARE(form.rightWidget->maximumWidth(),
             labelTextSize(QStringLiteral("中心温")).width() + form.countTableView->fixedColumnsWidth() + 10);
    QCOMPARE(m_page->trendChart().hoverList()->itemHeight(), labelTextSize(QStringLiteral("中心温")).height());
    QCOMPARE(m_page->trendChart().plot()->xAxis->tickLabelFont().pixelSize(), int(scale * 14));
    for (const QWidget *widget :
         std::initializer_list<const QWidget *> { form.startTimeLabel, form.titleLabel, form.imgNumName,
                                                  form.messMedackV, m_page->trendChart().hoverList() })
        QCOMPARE(widget->font().pixelSize(), int(scale * 14));
}

void TestMImgPageChart::sidePanelFollowsTheWidth()
{
    const MImgStatisticForm &form = m_page->form();
    // isHidden tells the widget's own hide flag, so it gives an answer before the page is shown,
    // where isVisible would be false for everything.
    QVERIFY(form.rightExpandBtn->isHidden());
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    // 1400 wide: the open panel closes a moment later.
    QTRY_VERIFY(!form.rightExpandBtn->isHidden());
    QCOMPARE(form.rightWidget->width(), 0);

    m_page->resize(1920, 800);
    // Right after the resize the button is still there; the panel opens only once the event loop
    // has run, hence the QTRY below.
    QVERIFY(!form.rightExpandBtn->isHidden());
    QTRY_VERIFY(form.rightExpandBtn->isHidden());
    QCOMPARE(form.rightWidget->width(), form.rightWidget->maximumWidth());
    // The chart takes what the panel leaves: no empty band between them.
    QCOMPARE(form.splitter->widget(0)->width() + form.rightWidget->width(), form.splitter->width());

    // 1600 is narrow enough to close the panel again, but a click on the button opens it at once,
    // whatever the width.
    m_page->resize(1600, 800);
    QTRY_VERIFY(!form.rightExpandBtn->isHidden());
    form.rightExpandBtn->click();
    QVERIFY(form.rightExpandBtn->isHidden());
    QVERIFY(form.rightWidget->width() > 0);

    // Dragging the splitter closed shows the button, open again hides it.
    form.splitter->setSizes({ 1000, 0 });
    // QSplitter emits splitterMoved when a handle is moved, not from setSizes, so the test sends
    // the signal of a drag itself.
    emit form.splitter->splitterMoved(1000, 1);
    QVERIFY(!form.rightExpandBtn->isHidden());
    form.splitter->setSizes({ 1000, 120 });
    emit form.splitter->splitterMoved(880, 1);
    QVERIFY(form.rightExpandBtn->isHidden());
    emit form.splitter->splitterMoved(880, 0);
    QVERIFY(form.rightExpandBtn->isHidden());
}

// Here the page is wide before it is first shown, so the panel has to reach its full width and the
// chart the rest without any later resize to correct them.
void TestMImgPageChart::sidePanelOpenFromTheStartLeavesTheChartItsRoom()
{
    const MImgStatisticForm &form = m_page->form();
    m_page->resize(1920, 800);
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    QTRY_COMPARE(form.rightWidget->width(), form.rightWidget->maximumWidth());
    QTRY_COMPARE(form.splitter->widget(0)->width(), form.splitter->width() - form.rightWidget->width());
    QVERIFY(form.rightExpandBtn->isHidden());
}

void TestMImgPageChart::dpiChangeKeepsThePhotosAndClearsTheSelection()
{
    loadThree();
    AnalysisListWidget *list = m_page->form().thumbnailListView;
    const QStringList before = stripPaths(*list);
    list->selectRow(1);
    QCOMPARE(list->selectedItems().size(), 1);
    m_page->dpiToChangedUI(1.5f, 21);
    QCOMPARE(stripPaths(*list), before);
    // The strip's items are made again for the new scale, so the order of the paths survives but
    // the selected row does not.
    QVERIFY(list->selectedItems().isEmpty());
    // Made again for 210 x 168, keeping the photo's aspect.
    QCOMPARE(list->items().first()->thumbnail.width(), 210);
    QVERIFY(list->items().first()->thumbnail.height() <= 168);
    // The strip is exactly as high as its three rows, so it has to be resized along with the row
    // height.
    QCOMPARE(list->height(), 3 * list->rowHeight());
}

void TestMImgPageChart::languageChangeRenamesTheBaseSeries()
{
    loadThree();
    BaseNamesTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // Installing a translator only posts the language change to the top-level widgets. It must be
    // delivered while the translator is still installed, or the page would look up its names
    // without it.
    QCoreApplication::processEvents();
    // Removal posts another change, but no event loop runs before the checks, so the page still
    // shows the translated names.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(
        countNames(*m_page->form().countTableView),
        (QStringList { QStringLiteral("Max"), QStringLiteral("Min"), QStringLiteral("Centre"), QStringLiteral("R1") }));
    QStringList graphNames;
    for (const QCPUnitGraph *graph : m_page->trendChart().graphs())
        graphNames.append(graph->name());
    QCOMPARE(
        graphNames,
        (QStringList { QStringLiteral("Max"), QStringLiteral("Min"), QStringLiteral("Centre"), QStringLiteral("R1") }));
    QStringList seriesNames;
    for (const MImgChartSeries &one : m_page->chartSeries())
        seriesNames.append(one.name);
    // Table, graphs and series data must agree in names and order; R1 is a tool's name and stays
    // as it is.
    QCOMPARE(seriesNames, graphNames);
}

QTEST_MAIN(TestMImgPageChart)
#include "tst_mimgpagechart.moc"
