// The analysis page's layout on a rig of real column and bar widgets, without the page: the columns
// for the page width with the right column opened and closed by hand, the sizes of a scale factor and
// the compact head bar of a narrow page kept across a new scale, its wrap with the body following it
// and the trend chart giving the image row its room. The right column's width for long file names is
// tst_medialayout's, on the page.

#include "analysis/doodleoptwidget.h"
#include "analysis/mediaanalysisstate.h"
#include "analysis/medialayout.h"
#include "colorpalette/ui/colorpaletteshowbtn.h"
#include "measurepanels/addanalysisobjbtn.h"
#include "measurepanels/imageadjustsetting.h"
#include "measurepanels/imgmodelwidget.h"
#include "measurepanels/isothermmodelwidget.h"
#include "measurepanels/list/analysislistwidget.h"
#include "measurepanels/marktoolwidget.h"
#include "measurepanels/otheroptwidget.h"
#include "measurepanels/temperaturetooloptwidget.h"
#include "measurepanels/transformoptwidget.h"

#include <QFrame>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

// The rig's callback returns this fixed point to the layout. It lies away from the origin, so a
// popup frame that was never moved does not match it by default.
const QPoint kImageAdjustAt(321, 45);

// The page's widgets around the layout, parented as the form parents them.
struct LayoutRig {
    // The page owns every widget parented below it, and the raw pointers here own nothing.
    // Initialisers run in declaration order, so a parent has to be declared above its children.
    // Being the first member, the page is also destroyed last.
    QWidget page;
    QWidget *leftSideWidget = new QWidget(&page);
    QWidget *listviewOptWidget = new QWidget(leftSideWidget);
    QPushButton *addObjBtn = new QPushButton(listviewOptWidget);
    QPushButton *removeObjBtn = new QPushButton(listviewOptWidget);
    AnalysisListWidget *thumbnailListView = new AnalysisListWidget(leftSideWidget);
    QWidget *widget_5 = new QWidget(leftSideWidget);
    AddAnalysisObjBtn *addItemBtn = new AddAnalysisObjBtn(widget_5);
    QSplitter *splitter_main = new QSplitter(Qt::Horizontal, &page);
    // A QSplitter takes its child widgets in the order they are created, so the main column is
    // index 0 and the right column index 1. The tests read sizes().value(1) as the right column's
    // width, so swapping these two declarations would break them.
    QWidget *mainWidget = new QWidget(splitter_main);
    QWidget *rightSideWidget = new QWidget(splitter_main);
    QWidget *headWidget = new QWidget(mainWidget);
    QWidget *optWidget = new QWidget(headWidget);
    QPushButton *resultExpandBtn = new QPushButton(headWidget);
    QPushButton *rightExpandBtn = new QPushButton(headWidget);
    QWidget *bodyWidget = new QWidget(mainWidget);
    QFrame *line_2 = new QFrame(bodyWidget);
    QSplitter *splitter = new QSplitter(Qt::Horizontal, bodyWidget);
    // Index 0 of the inner splitter is the result column and index 1 the image column, again by
    // order of creation.
    QWidget *leftWidget = new QWidget(splitter);
    QWidget *showWidget = new QWidget(splitter);
    QWidget *rightTitle = new QWidget(rightSideWidget);
    QScrollArea *rightScrollArea = new QScrollArea(rightSideWidget);
    QWidget *imageRow = new QWidget(showWidget);
    QWidget *bottomOptBar = new QWidget(showWidget);
    QWidget *chartWidget = new QWidget(showWidget);
    QPushButton *superOnBtn = new QPushButton(bottomOptBar);
    QPushButton *photoBtn = new QPushButton(bottomOptBar);
    QPushButton *fitScreenBtn = new QPushButton(bottomOptBar);
    QPushButton *fullscreenBtn = new QPushButton(bottomOptBar);
    QPushButton *saveBtn = new QPushButton(optWidget);
    QPushButton *pdfBtn = new QPushButton(optWidget);
    QPushButton *mouseTrackBtn = new QPushButton(optWidget);
    // The tests address these by index: in a wide bar toolOptWidget follows separator 1 and
    // otherOptWidget separator 3, in a compact one otherOptWidget follows separator 2 and
    // separator 4 is hidden.
    QVector<QWidget *> separators { new QWidget(optWidget), new QWidget(optWidget), new QWidget(optWidget),
                                    new QWidget(optWidget), new QWidget(optWidget) };
    TemperatureToolOptWidget *toolOptWidget = new TemperatureToolOptWidget(optWidget);
    IsothermModelWidget *isothermModelWidget = new IsothermModelWidget(optWidget);
    OtherOptWidget *otherOptWidget = new OtherOptWidget(optWidget);
    TransformOptWidget *transformOptWidget = new TransformOptWidget(optWidget);
    IsoMenuBtn *isoMenuBtn = new IsoMenuBtn(optWidget);
    MoreTransformMenuBtn *moreTransformMenuBtn = new MoreTransformMenuBtn(optWidget);
    ColorPaletteShowBtn *colorPaletteBtn = new ColorPaletteShowBtn(optWidget);
    QWidget *leftOptBar = new QWidget(showWidget);
    MarkToolWidget *markToolWidget = new MarkToolWidget(leftOptBar);
    QWidget *leftBarSeparator1 = new QWidget(leftOptBar);
    ImgModelWidget *imgModelWidget = new ImgModelWidget(leftOptBar);
    QWidget *leftBarSeparator2 = new QWidget(leftOptBar);
    QPushButton *doodleBtn = new QPushButton(leftOptBar);
    // This and the image-adjust popup hang on the page itself and not on a bar, so their positions
    // are not relative to the head bar.
    DoodleOptWidget *doodleOptWidget = new DoodleOptWidget(&page);
    ImageAdjustSetting *imageAdjustSetting = new ImageAdjustSetting(&page);
    // applyScale changes this after the layout was built with it, so the scale reaches the layout
    // through this object. It is declared before the layout and therefore outlives it.
    MediaPageView view;
    // Built at the end of the constructor, when all the parts exist. As the last member it is
    // destroyed first, while the widgets and the view are still there.
    std::unique_ptr<MediaPageLayout> layout;

    // First brings the widgets into the state the form would give them, then collects them in the
    // parts, and only then builds the layout. Nothing is sized or placed by an explicit call until
    // a test calls applyScale or relayout.
    LayoutRig()
    {
        // Right-column panels narrower than its own 300 px.
        auto *panels = new QWidget;
        panels->setMinimumWidth(200);
        // The scroll area takes ownership of the panels, which is why they are created without a
        // parent.
        rightScrollArea->setWidget(panels);
        rightScrollArea->setWidgetResizable(true);
        // The list's width at scale 1. At scale 1.5 the tests expect 240, so the layout has to
        // raise this limit along with the scale.
        leftSideWidget->setMaximumWidth(160);
        // As the form makes them.
        resultExpandBtn->setCheckable(true);
        rightExpandBtn->setCheckable(true);
        // Without handles the sizes of a splitter add up to its full width: on a 1700 px page the
        // 1540 px beside the list split into 1240 and 300 with nothing lost between them.
        splitter_main->setHandleWidth(0);
        splitter->setHandleWidth(0);
        // A child made under a parent that is not shown yet does not count as hidden. Without
        // these calls isHidden() would be false from the start, and the menu buttons would look as
        // if the compact bar had already shown them.
        isoMenuBtn->hide();
        moreTransformMenuBtn->hide();
        imageAdjustSetting->hide();
        // The image column: the image row with the left bar, the bottom bar and the trend chart.
        auto *column = new QVBoxLayout(showWidget);
        // With no margins and no spacing the heights of the image row, the bottom bar and the
        // chart add up to the height of the column.
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        auto *row = new QHBoxLayout(imageRow);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(leftOptBar);
        // The image row and the chart share the spare height with equal stretch, while the bottom
        // bar takes none. Which of the two gives way on a low page is thus decided by their
        // minimum heights.
        column->addWidget(imageRow, 1);
        column->addWidget(bottomOptBar);
        // The chart's own minimum. On a low page the layout has to go below it, and on a high page
        // the chart must still get these 210 px.
        chartWidget->setMinimumHeight(210);
        column->addWidget(chartWidget, 1);
        doodleOptWidget->hide();

        MediaPageLayoutParts parts;
        parts.leftSideWidget = leftSideWidget;
        parts.listviewOptWidget = listviewOptWidget;
        parts.addObjBtn = addObjBtn;
        parts.removeObjBtn = removeObjBtn;
        parts.thumbnailListView = thumbnailListView;
        parts.widget_5 = widget_5;
        parts.addItemBtn = addItemBtn;
        parts.splitter_main = splitter_main;
        parts.headWidget = headWidget;
        parts.optWidget = optWidget;
        parts.resultExpandBtn = resultExpandBtn;
        parts.rightExpandBtn = rightExpandBtn;
        parts.bodyWidget = bodyWidget;
        parts.line_2 = line_2;
        parts.splitter = splitter;
        parts.rightTitle = rightTitle;
        parts.rightScrollArea = rightScrollArea;
        // The part named showWidget is the image row alone. The rig's own showWidget is the whole
        // column around it, with the bottom bar and the chart.
        parts.showWidget = imageRow;
        parts.bottomOptBar = bottomOptBar;
        parts.chartWidget = chartWidget;
        parts.superOnBtn = superOnBtn;
        parts.photoBtn = photoBtn;
        parts.fitScreenBtn = fitScreenBtn;
        parts.fullscreenBtn = fullscreenBtn;
        parts.saveBtn = saveBtn;
        parts.pdfBtn = pdfBtn;
        parts.mouseTrackBtn = mouseTrackBtn;
        parts.separators = separators;
        parts.toolOptWidget = toolOptWidget;
        parts.isothermModelWidget = isothermModelWidget;
        parts.otherOptWidget = otherOptWidget;
        parts.transformOptWidget = transformOptWidget;
        parts.isoMenuBtn = isoMenuBtn;
        parts.moreTransformMenuBtn = moreTransformMenuBtn;
        parts.colorPaletteBtn = colorPaletteBtn;
        parts.leftOptBar = leftOptBar;
        parts.markToolWidget = markToolWidget;
        parts.leftBarSeparator1 = leftBarSeparator1;
        parts.imgModelWidget = imgModelWidget;
        parts.leftBarSeparator2 = leftBarSeparator2;
        parts.doodleBtn = doodleBtn;
        parts.doodleOptWidget = doodleOptWidget;
        parts.imageAdjustSetting = imageAdjustSetting;
        // The callback gives the popup position on request, so the layout can ask for it again
        // after each change of the bar.
        layout = std::make_unique<MediaPageLayout>(parts, view, [] { return kImageAdjustAt; });
    }

    // The page's own steps for a scale factor.
    void applyScale(double scale)
    {
        // Both values are set before the calls below, which take no arguments and find the scale
        // in the view.
        view.scaleFactor = scale;
        // The fraction is cut off: scale 1 gives 9, scale 1.5 gives 13 from 13.5.
        view.spacing = int(scale * 9);
        layout->applyListScale();
        layout->applySizes();
        layout->replaceHeadBar();
        layout->placeLeftBar();
    }

    // Sets the width and then tells the layout, because nothing in the rig forwards the resize.
    // The bar gets the head's height from before the call. If the head grows because the bar
    // wraps, the caller has to resize the bar to the new height itself.
    void resizeHeadBar(int width)
    {
        optWidget->resize(width, headWidget->height());
        layout->optWidgetResized();
    }

    // Compact means that the two menu buttons have replaced the isotherm and transform bars and
    // the last separator is gone. A false result only says that at least one of these does not
    // hold. isHidden() reads the widget's own flag, so this also works while the page is not
    // shown.
    bool compact() const
    {
        return !isoMenuBtn->isHidden() && !moreTransformMenuBtn->isHidden() && isothermModelWidget->isHidden()
            && transformOptWidget->isHidden() && separators[4]->isHidden();
    }
};

// The first x beyond the widget, where a neighbour without a gap starts. QRect::right() would give
// one less.
int rightOf(const QWidget *widget)
{
    return widget->x() + widget->width();
}

} // namespace

// Every test builds its own rig, so no width, scale or open column carries over from one test or
// data row to the next.
class TestMediaPageLayout final : public QObject {
    Q_OBJECT

private slots:
    // Test mode moves the standard paths to separate test locations, so whatever the widgets store
    // there stays apart from the user's own files.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void columnsFollowThePageWidth_data();
    void columnsFollowThePageWidth();
    void rightColumnOpensAndClosesByHand();
    void sizesFollowTheScale_data();
    void sizesFollowTheScale();
    void narrowHeadBarIsCompactAcrossScales();
    void headBarTooNarrowForOneRowWraps_data();
    void headBarTooNarrowForOneRowWraps();
    void trendChartLeavesTheLeftBarWhole_data();
    void trendChartLeavesTheLeftBarWhole();
};

// The list takes 160 px first. At 1700 px that leaves 1540, and two side columns of 300 leave 940
// for the image. At 1500 px the result column is folded and the image gets 1040. At 1299 px both
// are folded and it gets 1139.
void TestMediaPageLayout::columnsFollowThePageWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("resultWidth");
    QTest::addColumn<int>("rightWidth");
    QTest::newRow("wide") << 1700 << 300 << 300;
    QTest::newRow("no result column") << 1500 << 0 << 300;
    QTest::newRow("no right column") << 1299 << 0 << 0;
    // Narrower than the file list: nothing is placed at a negative width.
    QTest::newRow("tiny") << 100 << 0 << 0;
}

void TestMediaPageLayout::columnsFollowThePageWidth()
{
    QFETCH(int, width);
    QFETCH(int, resultWidth);
    QFETCH(int, rightWidth);
    LayoutRig rig;
    // The scale comes before relayout because it sets the list's width and the head's height, from
    // which relayout places the columns.
    rig.applyScale(1.0);
    rig.page.resize(width, 800);
    rig.page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rig.page));
    // The rig passes no resize events on, so the layout is told the page size by hand once the
    // window is up.
    rig.layout->relayout(rig.page.size());

    QCOMPARE(rig.leftSideWidget->geometry(), QRect(0, 0, 160, 800));
    // For the 100 px page, 100 - 160 would be -60, and the splitter must get width 0 instead.
    QCOMPARE(rig.splitter_main->geometry(), QRect(160, 0, std::max(0, width - 160), 800));
    QCOMPARE(rig.splitter_main->sizes().value(1), rightWidth);
    // When the page width alone decides, an expand button shows exactly while its column is
    // folded. Opening a column by hand differs: there the button stays.
    QCOMPARE(rig.rightExpandBtn->isHidden(), rightWidth > 0);
    QCOMPARE(rig.resultExpandBtn->isHidden(), resultWidth > 0);
    QCOMPARE(rig.splitter->sizes().value(0), resultWidth);
    // The body sits under the head bar, as wide as the main column.
    const int headHeight = rig.headWidget->height();
    // The rectangle is relative to the main column, so it starts at x 0 and not at 160.
    QCOMPARE(rig.bodyWidget->geometry(), QRect(0, headHeight, rig.splitter_main->sizes().value(0), 800 - headHeight));
    QVERIFY(rig.splitter->width() >= 0);
}

// Goes through one session on a page too narrow for the side columns: open the right one, switch
// to the result column, switch back, then close. Each step relies on the state the step before it
// left.
void TestMediaPageLayout::rightColumnOpensAndClosesByHand()
{
    LayoutRig rig;
    rig.applyScale(1.0);
    rig.page.resize(1200, 800);
    rig.page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rig.page));
    rig.layout->relayout(rig.page.size());
    // The starting condition: 1200 px folds the right column, so the opening below is by hand
    // alone.
    QCOMPARE(rig.splitter_main->sizes().value(1), 0);

    rig.layout->showRightPanel(true, 800);
    QCOMPARE(rig.splitter_main->sizes().value(1), 300);
    // The toggle stays to close the column again.
    QVERIFY(!rig.rightExpandBtn->isHidden());
    QVERIFY(rig.rightExpandBtn->isChecked());
    // Of the 1040 px beside the list the open column takes 300, and the body has to shrink to the
    // remaining 740.
    QCOMPARE(rig.bodyWidget->width(), rig.splitter_main->sizes().value(0));

    // The folded result column opens in its place: the two do not squeeze the image together.
    rig.layout->showResultPanel(true, 800);
    QCOMPARE(rig.splitter->sizes().value(0), 300);
    QVERIFY(rig.resultExpandBtn->isChecked());
    QCOMPARE(rig.splitter_main->sizes().value(1), 0);
    QVERIFY(!rig.rightExpandBtn->isChecked());
    // The same exchange in the other direction. The result column folds, and its button stays on
    // view unchecked, ready to open it again.
    rig.layout->showRightPanel(true, 800);
    QCOMPARE(rig.splitter->sizes().value(0), 0);
    QVERIFY(!rig.resultExpandBtn->isHidden());
    QVERIFY(!rig.resultExpandBtn->isChecked());

    rig.layout->showRightPanel(false, 800);
    QCOMPARE(rig.splitter_main->sizes().value(1), 0);
    QVERIFY(!rig.rightExpandBtn->isHidden());
    // With both columns closed the body has the whole 1040 px beside the list again.
    QCOMPARE(rig.bodyWidget->width(), 1200 - 160);
}

// The sizes do not all grow by the same factor: at 1.5 the separator goes from 20 to 30 and the
// list from 160 to 240, but the button goes from 30 to 40 and not to 45.
void TestMediaPageLayout::sizesFollowTheScale_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("separator");
    QTest::addColumn<int>("listWidth");
    QTest::newRow("1") << 1.0 << 30 << 20 << 160;
    QTest::newRow("1.5") << 1.5 << 40 << 30 << 240;
}

void TestMediaPageLayout::sizesFollowTheScale()
{
    QFETCH(double, scale);
    QFETCH(int, button);
    QFETCH(int, separator);
    QFETCH(int, listWidth);
    LayoutRig rig;
    // The bar is widened before the scale is applied, because placing the head bar depends on its
    // width, and a fresh child widget is far too narrow for the full row.
    rig.optWidget->resize(1600, 40);
    rig.applyScale(scale);

    // A bar is the button plus 3 px above and below: 36 at scale 1 and 46 at scale 1.5.
    for (QWidget *bar : { rig.headWidget, rig.listviewOptWidget, rig.rightTitle, rig.bottomOptBar })
        QCOMPARE(bar->height(), button + 6);
    for (QWidget *each : std::initializer_list<QWidget *> { rig.addObjBtn, rig.photoBtn, rig.fullscreenBtn, rig.saveBtn,
                                                            rig.mouseTrackBtn, rig.doodleBtn })
        QCOMPARE(each->size(), QSize(button, button));
    QCOMPARE(rig.separators.at(0)->height(), separator);
    QCOMPARE(rig.leftSideWidget->width(), listWidth);
    QCOMPARE(rig.leftOptBar->width(), button + 10);
    // The add button has to match the list's thumbnails, so the expected size is read from the
    // list and not written out here.
    QCOMPARE(rig.addItemBtn->size(), rig.thumbnailListView->thumbnailSize());
    // The head bar in a row: each bar right after the separator before it.
    QCOMPARE(rig.toolOptWidget->x(), rightOf(rig.separators.at(1)));
    QCOMPARE(rig.otherOptWidget->x(), rightOf(rig.separators.at(3)));
    // The palette button is placed from the right edge with a 5 px margin, so here it ends at 1595
    // whatever the bars to its left take up.
    QCOMPARE(rightOf(rig.colorPaletteBtn), rig.optWidget->width() - 5);
}

void TestMediaPageLayout::narrowHeadBarIsCompactAcrossScales()
{
    LayoutRig rig;
    rig.optWidget->resize(1600, 40);
    rig.applyScale(1.0);
    QVERIFY(!rig.compact());
    // Kept for the end of the test, where the same wide arrangement at scale 1.5 has to put this
    // bar further right.
    const int wideOtherX = rig.otherOptWidget->x();

    rig.resizeHeadBar(1050);
    QVERIFY(rig.compact());
    // The isotherm bar is hidden, so otherOptWidget moves up to separator 2. In the wide row it
    // stands after separator 3.
    QCOMPARE(rig.otherOptWidget->x(), rightOf(rig.separators.at(2)));
    QCOMPARE(rightOf(rig.colorPaletteBtn), 1045);

    // A new scale places the bar again and keeps it compact while the width is short.
    rig.applyScale(1.5);
    QVERIFY(rig.compact());
    QCOMPARE(rig.otherOptWidget->x(), rightOf(rig.separators.at(2)));
    QCOMPARE(rig.saveBtn->size(), QSize(40, 40));

    // The open image-adjust popup follows the bar.
    rig.page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rig.page));
    rig.imageAdjustSetting->show();
    rig.resizeHeadBar(1600);
    QVERIFY(!rig.compact());
    QCOMPARE(rig.otherOptWidget->x(), rightOf(rig.separators.at(3)));
    // Both positions belong to the wide row, but this one is at scale 1.5, where the controls
    // before it are larger.
    QVERIFY(rig.otherOptWidget->x() > wideOtherX);
    QCOMPARE(rig.imageAdjustSetting->frame()->pos(), kImageAdjustAt);
}

// At scale 1.5 even 1100 px is too narrow, since the controls grow with the scale while the width
// stays the same.
void TestMediaPageLayout::headBarTooNarrowForOneRowWraps_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("width");
    QTest::newRow("1, 900 px") << 1.0 << 900;
    QTest::newRow("1, 500 px") << 1.0 << 500;
    QTest::newRow("1.5, 1100 px") << 1.5 << 1100;
}

// No control of the head bar lies over another or past the bar; the head grows by whole rows, and a
// wider bar goes back to one row.
void TestMediaPageLayout::headBarTooNarrowForOneRowWraps()
{
    QFETCH(double, scale);
    QFETCH(int, width);
    LayoutRig rig;
    // Starts wide enough for a single row at both scales, so that the height read below is the
    // height of exactly one row.
    rig.optWidget->resize(2400, 40);
    rig.applyScale(scale);
    const QSize page(2600, 900);
    rig.layout->relayout(page);
    const int rowHeight = rig.headWidget->height();
    rig.resizeHeadBar(width);
    // The head may have grown in the call above while the bar kept its old height. Without this
    // the check below would measure the wrapped rows against a bar one row high.
    rig.optWidget->resize(width, rig.headWidget->height());
    // The body below follows the head.
    QCOMPARE(rig.splitter->height(), page.height() - rig.headWidget->height());

    // The palette button is entered without asking whether it is hidden, so it has to fit in any
    // case. The loop skips it, because a second entry would overlap itself.
    QList<QWidget *> shown { rig.colorPaletteBtn };
    // Direct children only: a control inside a bar overlaps that bar by nature, and its
    // coordinates are relative to the bar.
    for (QWidget *item : rig.optWidget->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!item->isHidden() && item != rig.colorPaletteBtn)
            shown.append(item);
    }
    // Each pair is compared once, as j starts after i. A failure names the classes of the widgets
    // involved.
    for (int i = 0; i < shown.size(); ++i) {
        QVERIFY2(rig.optWidget->rect().contains(shown.at(i)->geometry()), shown.at(i)->metaObject()->className());
        for (int j = i + 1; j < shown.size(); ++j) {
            QVERIFY2(!shown.at(i)->geometry().intersects(shown.at(j)->geometry()),
                     qPrintable(QStringLiteral("%1 over %2")
                                    .arg(QLatin1String(shown.at(i)->metaObject()->className()),
                                         QLatin1String(shown.at(j)->metaObject()->className()))));
        }
    }
    QVERIFY(rig.headWidget->height() > rowHeight);
    // At scale 1 a row is 36 px, so two rows make 72 and three 108. A height such as 80 would
    // leave a remainder and fail.
    QCOMPARE(rig.headWidget->height() % rowHeight, 0);
    // The title of the right column grows with the head, so the contents below both start at the
    // same height.
    QCOMPARE(rig.rightTitle->height(), rig.headWidget->height());

    rig.resizeHeadBar(2400);
    QCOMPARE(rig.headWidget->height(), rowHeight);
    QCOMPARE(rig.splitter->height(), page.height() - rowHeight);
    // The first row's offsets hold at both scales: 3 px is half of 36 - 30 and also of 46 - 40.
    QCOMPARE(rig.saveBtn->y(), 3);
    QCOMPARE(rig.colorPaletteBtn->y(), 5);
    QVERIFY(!rig.compact());
}

// On the low page the chart may shrink but must keep at least one pixel of height, while the high
// page has to give it its full 210.
void TestMediaPageLayout::trendChartLeavesTheLeftBarWhole_data()
{
    QTest::addColumn<int>("pageHeight");
    QTest::addColumn<int>("chartAtLeast");
    QTest::newRow("laptop screen") << 640 << 1;
    QTest::newRow("room for the chart") << 1000 << 210;
}

// The trend chart gives way to the image row down to the left bar's last button, and keeps its own
// minimum where the page has room.
void TestMediaPageLayout::trendChartLeavesTheLeftBarWhole()
{
    QFETCH(int, pageHeight);
    QFETCH(int, chartAtLeast);
    LayoutRig rig;
    // Keeps the head to one row of 36 px. At 640 px the head and the bottom bar leave 568 for
    // image row and chart, so a chart with its full 210 would leave the row 358.
    rig.optWidget->resize(2400, 40);
    rig.applyScale(1.0);
    rig.page.resize(1280, pageHeight);
    rig.page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rig.page));
    rig.layout->relayout(rig.page.size());
    // Layout changes are otherwise applied by a later event. Activating the column makes the
    // heights read below current.
    rig.showWidget->layout()->activate();
    // The doodle button is the lowest in the left bar, and the row has no margins, so the row must
    // reach at least to the button's bottom edge.
    QVERIFY2(rig.imageRow->height() >= rig.doodleBtn->y() + rig.doodleBtn->height(),
             qPrintable(QString::number(rig.imageRow->height())));
    QVERIFY2(rig.chartWidget->height() >= chartAtLeast, qPrintable(QString::number(rig.chartWidget->height())));
}

QTEST_MAIN(TestMediaPageLayout)
#include "tst_mediapagelayout.moc"
