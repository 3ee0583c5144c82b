// The live page's layout on a rig of real header and bar widgets, without the page: the sizes of a
// font height or DPI factor and the header placed by them, the folding of a narrow header kept across
// a DPI change, its wrap onto further rows, and the floating buttons lined up from the right. Full
// screen and the side panes are tst_rtanalysiswidget's, on the page.

#include "realtime/rtpagelayout.h"

#include "colorpalette/ui/colorpaletteshowbtn.h"
#include "measurepanels/imageadjustsetting.h"
#include "measurepanels/imgmodelwidget.h"
#include "measurepanels/isothermmodelwidget.h"
#include "measurepanels/marktoolwidget.h"
#include "measurepanels/otheroptwidget.h"
#include "measurepanels/temperaturetooloptwidget.h"
#include "measurepanels/transformoptwidget.h"

#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

namespace {

// The page's widgets around the layout; the live view is left out (full screen is not used here).
struct Rig {
    // Owns all the widgets below through Qt's parent chain, so none of them is deleted by hand.
    // Members are initialised in the order they are declared, so each parent has to stand above
    // its children.
    QWidget page;
    QWidget *mainWidget = new QWidget(&page);
    QSplitter *splitter = new QSplitter(mainWidget);
    // A widget created with a splitter as parent becomes a pane of it, so the order of creation
    // gives left, body, right.
    QWidget *leftWidget = new QWidget(splitter);
    QWidget *bodyWidget = new QWidget(splitter);
    QWidget *rightWidget = new QWidget(splitter);
    QWidget *leftTitle = new QWidget(leftWidget);
    QWidget *rightTitle = new QWidget(rightWidget);
    QPushButton *connectDevBtn = new QPushButton(leftTitle);
    QPushButton *projectModeBtn = new QPushButton(leftTitle);
    QWidget *headerWidget = new QWidget(bodyWidget);
    QPushButton *leftExpandBtn = new QPushButton(headerWidget);
    QPushButton *rightExpandBtn = new QPushButton(headerWidget);
    QWidget *optWidget = new QWidget(headerWidget);
    QWidget *showWidget = new QWidget(bodyWidget);
    QWidget *leftOptBar = new QWidget(showWidget);
    QStackedWidget *stackedWidget = new QStackedWidget(showWidget);
    QWidget *bottomOptBar = new QWidget(bodyWidget);
    QPushButton *frozenBtn = new QPushButton(bottomOptBar);
    QPushButton *photoBtn = new QPushButton(bottomOptBar);
    QPushButton *videoBtn = new QPushButton(bottomOptBar);
    QWidget *superOnBtn = new QWidget(bottomOptBar);
    QPushButton *fitScreenBtn = new QPushButton(bottomOptBar);
    QPushButton *fullscreenBtn = new QPushButton(bottomOptBar);
    QPushButton *mouseTrackBtn = new QPushButton(optWidget);
    // The tests address these by index. Separator 2 is the one that disappears when the header
    // folds.
    QVector<QWidget *> separators { new QWidget(optWidget), new QWidget(optWidget), new QWidget(optWidget),
                                    new QWidget(optWidget) };
    TemperatureToolOptWidget *toolOptWidget = new TemperatureToolOptWidget(optWidget);
    IsothermModelWidget *isothermModelWidget = new IsothermModelWidget(optWidget);
    OtherOptWidget *otherOptWidget = new OtherOptWidget(optWidget);
    TransformOptWidget *transformOptWidget = new TransformOptWidget(optWidget);
    IsoMenuBtn *isoMenuBtn = new IsoMenuBtn(optWidget);
    MoreTransformMenuBtn *moreTransformMenuBtn = new MoreTransformMenuBtn(optWidget);
    ColorPaletteShowBtn *colorPaletteBtn = new ColorPaletteShowBtn(optWidget);
    QPushButton *vexoAutoAdjustBtn = new QPushButton(optWidget);
    QPushButton *focusAdjustBtn = new QPushButton(optWidget);
    MarkToolWidget *markToolWidget = new MarkToolWidget(leftOptBar);
    QWidget *leftBarSeparator = new QWidget(leftOptBar);
    ImgModelWidget *imgModelWidget = new ImgModelWidget(leftOptBar);
    ImageAdjustSetting *imageAdjustSetting = new ImageAdjustSetting(&page);
    // Declared last so that it is destroyed first, while the widgets it was given still exist.
    std::unique_ptr<RtPageLayout> layout;

    Rig()
    {
        fullscreenBtn->setCheckable(true);
        RtPageLayoutParts parts;
        parts.mainWidget = mainWidget;
        parts.splitter = splitter;
        parts.leftWidget = leftWidget;
        parts.leftTitle = leftTitle;
        parts.rightTitle = rightTitle;
        parts.connectDevBtn = connectDevBtn;
        parts.projectModeBtn = projectModeBtn;
        parts.headerWidget = headerWidget;
        parts.leftExpandBtn = leftExpandBtn;
        parts.rightExpandBtn = rightExpandBtn;
        parts.optWidget = optWidget;
        parts.showWidget = showWidget;
        parts.leftOptBar = leftOptBar;
        parts.stackedWidget = stackedWidget;
        parts.bottomOptBar = bottomOptBar;
        parts.frozenBtn = frozenBtn;
        parts.photoBtn = photoBtn;
        parts.videoBtn = videoBtn;
        parts.superOnBtn = superOnBtn;
        parts.fitScreenBtn = fitScreenBtn;
        parts.fullscreenBtn = fullscreenBtn;
        parts.mouseTrackBtn = mouseTrackBtn;
        parts.separators = separators;
        parts.toolOptWidget = toolOptWidget;
        parts.isothermModelWidget = isothermModelWidget;
        parts.otherOptWidget = otherOptWidget;
        parts.transformOptWidget = transformOptWidget;
        parts.isoMenuBtn = isoMenuBtn;
        parts.moreTransformMenuBtn = moreTransformMenuBtn;
        parts.colorPaletteBtn = colorPaletteBtn;
        parts.vexoAutoAdjustBtn = vexoAutoAdjustBtn;
        parts.focusAdjustBtn = focusAdjustBtn;
        parts.markToolWidget = markToolWidget;
        parts.leftBarSeparator = leftBarSeparator;
        parts.imgModelWidget = imgModelWidget;
        parts.imageAdjustSetting = imageAdjustSetting;
        // The parts have to be complete here, since the layout is built from them.
        layout = std::make_unique<RtPageLayout>(parts);
        // As the form makes them.
        isoMenuBtn->hide();
        // folded() reads these hidden flags. A menu button left unhidden would begin in the state
        // that belongs to a folded header.
        moreTransformMenuBtn->hide();
        imageAdjustSetting->hide();
        // Wide enough that the header stays in one unfolded row for all the metrics tested below.
        optWidget->resize(1600, 40);
    }

    void resizeHeader(int width)
    {
        // The width is set before the layout is told, so it works from the new one. Qt holds back
        // the resize event of a widget that is not shown, and the page is never shown here, hence
        // the direct call.
        optWidget->resize(width, optWidget->height());
        layout->optWidgetResized();
    }

    bool folded() const
    {
        // Judged by the widgets themselves and not by the layout's own isFolded(). Both menu
        // buttons have to replace both groups, and the separator between them has to go.
        // isHidden() gives the widget's own flag even though the page is not shown.
        return !isoMenuBtn->isHidden() && !moreTransformMenuBtn->isHidden() && isothermModelWidget->isHidden()
            && transformOptWidget->isHidden() && separators[2]->isHidden();
    }
};

int rightOf(const QWidget *widget)
{
    // The first pixel past the widget, one more than QRect::right(). It is in the parent's
    // coordinates, so only siblings may be compared by it.
    return widget->x() + widget->width();
}

} // namespace

// Lets a test column carry the metrics through QVariant. It has to stand outside any namespace and
// before the first use of the type as a column.
Q_DECLARE_METATYPE(RtPageMetrics)

class TstRtPageLayout final : public QObject {
    Q_OBJECT

private slots:
    void metricsPlaceTheHeaderAndBars_data()
    {
        QTest::addColumn<RtPageMetrics>("metrics");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("spacing");
        // `d` is the side of the square controls and `e` the height of a separator.
        QTest::addColumn<int>("d");
        QTest::addColumn<int>("e");
        QTest::addColumn<int>("fontHeight");
        // The base size: scale 1.0, with spacing 9, controls 20 + 10 = 30 and separators as high
        // as the font.
        QTest::newRow("font height 20") << RtPageMetrics::ofFontHeight(20) << 1.0 << 9 << 30 << 20 << 20;
        // 27 / 20 gives 1.35; the spacing 9 * 1.35 = 12.15 is cut to 12, and the controls are 27 +
        // 10 = 37.
        QTest::newRow("font height 27") << RtPageMetrics::ofFontHeight(27) << 1.35 << 12 << 37 << 27 << 27;
        QTest::newRow("DPI 1.25") << RtPageMetrics::ofDpiScale(1.25f) << 1.25 << 11 << 35 << 25 << 25;
        // 9 * 1.5 = 13.5 becomes 13, which shows that the spacing is cut and not rounded. The font
        // height is 20 * 1.5 = 30.
        QTest::newRow("DPI 1.5") << RtPageMetrics::ofDpiScale(1.5f) << 1.5 << 13 << 40 << 30 << 30;
    }

    void metricsPlaceTheHeaderAndBars()
    {
        QFETCH(RtPageMetrics, metrics);
        QFETCH(double, scale);
        QFETCH(int, spacing);
        QFETCH(int, d);
        QFETCH(int, e);
        QFETCH(int, fontHeight);
        QCOMPARE(metrics.scaleFactor, scale);
        QCOMPARE(metrics.spacing, spacing);
        QCOMPARE(metrics.controlSize, d);
        QCOMPARE(metrics.separatorHeight, e);
        QCOMPARE(metrics.fontHeight, fontHeight);

        Rig rig;
        rig.layout->applyMetrics(metrics);
        QCOMPARE(rig.layout->metrics().spacing, spacing);
        // The header and the bottom bar share one height, 36 for font height 20 and 43 for 27.
        QCOMPARE(rig.headerWidget->height(), fontHeight + 16);
        QCOMPARE(rig.bottomOptBar->height(), fontHeight + 16);
        QCOMPARE(rig.frozenBtn->size(), QSize(d, d));
        QCOMPARE(rig.projectModeBtn->size(), QSize(d, d));
        // Cut to a whole number as well: 1.35 * 22 = 29.7 gives 29.
        const int icon = int(scale * 22);
        // The width never goes below 50. The largest icon tested is 33, so in all four rows the
        // button is 50 wide.
        QCOMPARE(rig.connectDevBtn->size(), QSize(std::max(50, icon), icon));
        // For font height 27 the height is 37 and the width 37 * 1.7 = 62.9, cut to 62.
        QCOMPARE(rig.superOnBtn->size(), QSize(int((fontHeight + 10) * 1.7), fontHeight + 10));
        // The 3 centres the button: the bar is font height + 16 and the button font height + 10,
        // which leaves 6 to share.
        QCOMPARE(rig.mouseTrackBtn->geometry(), QRect(spacing, 3, d, d));
        // For font height 20 this is x = 9 + 30 + 9 = 48 and y = 16 / 2 = 8. The separator is one
        // pixel wide.
        QCOMPARE(rig.separators[0]->geometry(), QRect(spacing + d + spacing, (fontHeight - e + 16) / 2, 1, e));
        // Option groups sit flush against their separators; spacing is added only around single
        // buttons.
        QCOMPARE(rig.toolOptWidget->x(), rightOf(rig.separators[0]));
        QCOMPARE(rig.separators[1]->x(), rightOf(rig.toolOptWidget));
        // Five pixels on each side of the controls, which is why everything in the bar starts at x
        // = 5.
        QCOMPARE(rig.leftOptBar->width(), d + 10);
        QCOMPARE(rig.markToolWidget->pos(), QPoint(5, 0));
        QCOMPARE(rig.leftBarSeparator->geometry(), QRect(5, rig.markToolWidget->height(), d, 1));
        // The extra 1 is the height of the separator line between the two tool groups.
        QCOMPARE(rig.imgModelWidget->pos(), QPoint(5, rig.markToolWidget->height() + 1));
        QVERIFY(!rig.folded());
    }

    void narrowHeaderFoldsAndStaysFoldedAcrossADpiChange()
    {
        Rig rig;
        rig.layout->applyMetrics(RtPageMetrics::ofFontHeight(20));
        // Starts from a wide header, so that the fold below is a change and not the starting
        // state.
        rig.resizeHeader(1600);
        QVERIFY(!rig.layout->isFolded());
        rig.resizeHeader(1000);
        QVERIFY(rig.folded());
        const int spacing = rig.layout->metrics().spacing;
        // With the isotherm group and separator 2 hidden, this group moves up to separator 1.
        QCOMPARE(rig.otherOptWidget->x(), rightOf(rig.separators[1]));
        QCOMPARE(rig.isoMenuBtn->x(), rightOf(rig.separators[3]) + spacing);
        QCOMPARE(rig.moreTransformMenuBtn->x(), rightOf(rig.isoMenuBtn) + spacing);

        // The header is not resized here: the new metrics alone must place the folded widgets
        // again and must not bring the wide groups back.
        rig.layout->applyMetrics(RtPageMetrics::ofDpiScale(1.5f));
        QVERIFY(rig.folded());
        // 13 is the spacing at 1.5, where it was 9 before, so a position kept from the old metrics
        // would fail.
        QCOMPARE(rig.isoMenuBtn->x(), rightOf(rig.separators[3]) + 13);

        // Controls are now 40 wide and not 30, so the row needs more room than before; 1900 is
        // enough to unfold it.
        rig.resizeHeader(1900);
        QVERIFY(!rig.layout->isFolded());
        QVERIFY(!rig.isothermModelWidget->isHidden());
        QVERIFY(!rig.transformOptWidget->isHidden());
        // The full group takes back the place after separator 3, where the menu buttons stood.
        QCOMPARE(rig.transformOptWidget->x(), rightOf(rig.separators[3]));
    }

    // Where even the folded header does not fit beside the floating buttons, its groups take further
    // rows, nothing covered or outside; a wide header is one row again.
    void tooNarrowHeaderWrapsOntoRows()
    {
        Rig rig;
        rig.layout->applyMetrics(RtPageMetrics::ofFontHeight(20));
        rig.resizeHeader(1600);
        rig.resizeHeader(500);
        QVERIFY(rig.folded());
        // The height of one row at font height 20, which is 36.
        const int barHeight = 20 + 16;
        QVERIFY2(rig.headerWidget->height() > barHeight, qPrintable(QString::number(rig.headerWidget->height())));
        // The header grows by whole rows, so its height is 72, 108 and so on.
        QCOMPARE(rig.headerWidget->height() % barHeight, 0);
        // The titles of the side panes follow the height of the header, so that the three stay
        // level.
        QCOMPARE(rig.leftTitle->height(), rig.headerWidget->height());
        QCOMPARE(rig.rightTitle->height(), rig.headerWidget->height());
        // Gives the option area the full height of the wrapped header, so that the containment
        // check measures against all the rows.
        rig.optWidget->resize(500, rig.headerWidget->height());
        QVector<QWidget *> shown;
        // Only direct children, because a deeper widget has its geometry in the coordinates of its
        // own parent and could not be compared here.
        for (QWidget *child : rig.optWidget->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            // A hidden widget may keep an old position that overlaps others, which does no harm.
            if (child->isHidden())
                continue;
            QVERIFY2(rig.optWidget->rect().contains(child->geometry()), child->metaObject()->className());
            // Each widget is compared with those already accepted, so every pair is checked once.
            // Widgets that merely touch do not intersect.
            for (const QWidget *other : shown)
                QVERIFY2(!other->geometry().intersects(child->geometry()), child->metaObject()->className());
            shown.append(child);
        }

        rig.resizeHeader(1600);
        QVERIFY(!rig.layout->isFolded());
        QCOMPARE(rig.headerWidget->height(), barHeight);
        // In the wide row this group follows separator 2 again, not separator 1 as when folded.
        QCOMPARE(rig.otherOptWidget->pos(), QPoint(rightOf(rig.separators[2]), 3));
        QCOMPARE(rig.colorPaletteBtn->x(), 1600 - rig.colorPaletteBtn->width() - 5);
        // The 30 is the control size and the 6 its margins, so the button is centred in the 36
        // pixels of the row. It is placed by its own height, which may differ from the control
        // size.
        QCOMPARE(rig.colorPaletteBtn->y(), (30 - rig.colorPaletteBtn->height() + 6) / 2);
    }

    void floatingButtonsLineUpFromTheRightSkippingHiddenOnes()
    {
        Rig rig;
        rig.layout->applyMetrics(RtPageMetrics::ofFontHeight(20));
        rig.focusAdjustBtn->hide();
        // Kept to show that a hidden button is left where it was and not moved along with the
        // others.
        const int focusX = rig.focusAdjustBtn->x();
        // Resized without optWidgetResized(), so that only the call below can move the buttons.
        rig.optWidget->resize(1200, 40);
        rig.layout->updateFloatingWidgetsPos();
        const QWidget *palette = rig.colorPaletteBtn;
        QCOMPARE(palette->x(), 1200 - palette->width() - 5);
        // Each further button stands to the left of the one before, with the spacing of 9 between
        // them.
        QCOMPARE(rig.vexoAutoAdjustBtn->x(), palette->x() - rig.vexoAutoAdjustBtn->width() - 9);
        QCOMPARE(rig.focusAdjustBtn->x(), focusX);

        rig.vexoAutoAdjustBtn->hide();
        rig.focusAdjustBtn->show();
        rig.layout->updateFloatingWidgetsPos();
        // The hidden button leaves no gap: the focus button moves right up to the palette button.
        QCOMPARE(rig.focusAdjustBtn->x(), palette->x() - rig.focusAdjustBtn->width() - 9);
    }
};

QTEST_MAIN(TstRtPageLayout)
#include "tst_rtpagelayout.moc"
