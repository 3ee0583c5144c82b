// Renders every panel and bar at scale 1 and 1.5 on a real X server and checks that nothing is left
// empty or cut off. Set THERMAL_SCREENSHOT_DIR to keep the pictures.
#include "analysis/doodleoptwidget.h"
#include "analysis/measurementfileinfo.h"
#include "measurepanels/addanalysisobjbtn.h"
#include "measurepanels/cleartemptooltipdialog.h"
#include "measurepanels/gtemperaturemarkinfo.h"
#include "measurepanels/imageadjustsetting.h"
#include "measurepanels/imgmodelwidget.h"
#include "measurepanels/irparamsetting.h"
#include "measurepanels/isothermmodelwidget.h"
#include "measurepanels/marktoolwidget.h"
#include "measurepanels/measurementrangesetting.h"
#include "measurepanels/otheroptwidget.h"
#include "measurepanels/temperaturealarmsetting.h"
#include "measurepanels/temperaturetooloptwidget.h"
#include "measurepanels/temptoolirparamsetting.h"
#include "measurepanels/transformoptwidget.h"
#include "measurepanels/transparencywidget.h"
#include "panelfont.h"
#include "widgets/svgbuttons.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QSet>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Font line height and button side, in pixels, that belong together. panels_data() uses 20 with 30
// and 30 with 45, so both values grow by the same factor of 1.5.
struct Scale {
    int lineHeight;
    int side;
};

// A picture that shows something has more than a handful of colours.
int colourCount(const QImage &image)
{
    // Only every second pixel of every second row is read, about a quarter of the picture. The
    // result is therefore a lower bound of the real number of colours, which is enough for the
    // threshold in panels().
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    }
    return colours.size();
}

// Visible labels whose text does not fit into them.
QStringList cutLabels(const QWidget &panel)
{
    QStringList cut;
    // The search is recursive, so labels inside nested widgets are measured too.
    for (const QLabel *label : panel.findChildren<QLabel *>()) {
        // isVisible() is false as long as a parent is hidden. The host must be on screen before
        // this runs, or each label is skipped and the list comes back empty.
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        // The whole text is measured as a single line. A label that wraps its text would be listed
        // here even if the wrapped lines fit.
        const int needed = label->fontMetrics().boundingRect(label->text()).width();
        // The height test uses the full line height of the font and not the ink of this text, so a
        // label without descenders still has to leave room for them.
        if (needed > label->width() || label->fontMetrics().height() > label->height())
            cut << QStringLiteral("%1 (%2x%3 in %4x%5)")
                       .arg(label->objectName())
                       .arg(needed)
                       .arg(label->fontMetrics().height())
                       .arg(label->width())
                       .arg(label->height());
    }
    return cut;
}

// Visible children that stick out of the panel.
QStringList escapedChildren(const QWidget &panel)
{
    QStringList escaped;
    for (const QWidget *child : panel.findChildren<QWidget *>()) {
        // A child that is a window of its own, such as a dialog, has its own place on the screen
        // and is not bound to the panel's rectangle.
        if (!child->isVisible() || child->isWindow())
            continue;
        // mapTo() adds up the offsets of the parents in between, so a deeply nested child is
        // compared with the panel itself and not with its direct parent.
        const QRect inPanel(child->mapTo(&panel, QPoint()), child->size());
        // contains() is false for a null rectangle, so a visible child of size 0x0 is listed as
        // well.
        if (!panel.rect().contains(inPanel))
            escaped << child->objectName();
    }
    return escaped;
}

// QVERIFY2 returns from this helper only, not from the test that called it. A caller has to ask
// QTest::currentTestFailed() afterwards, or it runs on with a failed panel.
void checkPanel(const QWidget &panel)
{
    const QStringList escaped = escapedChildren(panel);
    QVERIFY2(escaped.isEmpty(), qPrintable(escaped.join(QLatin1Char(' '))));
    const QStringList cut = cutLabels(panel);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char(' '))));
}

using Builder = std::function<QWidget *(QWidget *host, const QFont &font, int side)>;

// Name and construction of every panel, sized the way the pages size it.
const std::vector<std::pair<const char *, Builder>> &panelBuilders()
{
    // Built once and kept for the whole run, so the returned reference stays valid and an index
    // stored by panels_data() means the same entry in panels(). Each builder makes its widget a
    // child of host, which therefore owns it. The forms use the font and ignore side; most bars do
    // the opposite.
    static const std::vector<std::pair<const char *, Builder>> builders = {
        { "irparam",
          [](QWidget *host, const QFont &font, int) {
              // The order matters in the form builders: contents and font go in first and the
              // adjusting call follows, so that it runs with the new font already set.
              auto *panel = new IRParamSetting(host);
              panel->setNewFont(font);
              panel->adjustLabelSizes();
              panel->updateIrParams(0.95, 25, 25, 50, 1, 25, 1);
              return panel;
          } },
        { "range",
          [](QWidget *host, const QFont &font, int) {
              auto *panel = new MeasurementRangeSetting(host);
              panel->setNewFont(font);
              panel->adjustSizes();
              return panel;
          } },
        { "alarm",
          [](QWidget *host, const QFont &font, int) {
              auto *panel = new TemperatureAlarmSetting(host);
              panel->setNewFont(font);
              panel->updateSize();
              return panel;
          } },
        { "toolalarm",
          [](QWidget *host, const QFont &font, int) {
              auto *panel = new ToolTemperatureAlarmSetting(host);
              panel->setToolName(QStringLiteral("R1"));
              panel->setNewFont(font);
              panel->updateSize();
              return panel;
          } },
        { "toolemissivity",
          [](QWidget *host, const QFont &font, int) {
              auto *panel = new TempToolIRParamSetting(host);
              panel->setToolName(QStringLiteral("P1"));
              panel->setNewFont(font);
              panel->adjustLabelSize();
              return panel;
          } },
        { "fileinfo",
          [](QWidget *host, const QFont &font, int) {
              auto *panel = new MeasurementFileInfo(host);
              // cutLabels() skips empty labels, so a value label takes part in the check only once
              // it has a text. The samples have the length of real file data.
              panel->setFileName(QStringLiteral("IR_20240101_120000.jpg"));
              panel->setFileSize(QStringLiteral("1.2MB"));
              panel->setIrResolution(QStringLiteral("640x512"));
              panel->setPhotoTime(QStringLiteral("2024/01/01 12:00:00"));
              panel->setNewFont(font);
              panel->adjustLabelSizes();
              return panel;
          } },
        { "markinfo",
          [](QWidget *host, const QFont &font, int) {
              auto *panel = new GTemperatureMarkInfo(host);
              panel->setTemperatureTexts(QStringLiteral("25.3\u2103"), QStringLiteral("41.0\u2103"),
                                         QStringLiteral("18.2\u2103"));
              panel->setNewFont(font);
              panel->adjustLabelSizes();
              return panel;
          } },
        { "imageadjust",
          [](QWidget *host, const QFont &font, int) {
              auto *page = new QWidget(host);
              // This size is the same at both scales, while the popup's font grows from a line
              // height of 20 to 30. The page is returned in place of the popup, so the checks and
              // the picture use the page's rectangle.
              page->setFixedSize(300, 240);
              // A lighter page, so that the frame stands out.
              QPalette light = page->palette();
              light.setColor(QPalette::Window, QColor(90, 90, 90));
              page->setPalette(light);
              // A plain child widget does not paint its Window colour by itself; without this flag
              // the lighter palette would not be seen.
              page->setAutoFillBackground(true);
              auto *popup = new ImageAdjustSetting(page);
              popup->setNewFont(font);
              popup->showDialog(20, 10);
              return page;
          } },
        { "transparency",
          [](QWidget *host, const QFont &font, int) {
              auto *panel = new TransparencyWidget(host);
              panel->setNewFont(font);
              return panel;
          } },
        { "toolbar",
          [](QWidget *host, const QFont &, int side) {
              auto *bar = new TemperatureToolOptWidget(host);
              bar->setButtonSize(side);
              // The width is asked for after setButtonSize(), because it depends on the size of
              // the buttons.
              bar->setFixedSize(bar->buttonsWidth(), side);
              // One checked button puts the checked look into the picture next to the unchecked
              // one. The index needs a bar of at least three buttons.
              bar->buttons().at(2)->setChecked(true);
              return bar;
          } },
        { "imgmodes",
          [](QWidget *host, const QFont &, int side) {
              auto *bar = new ImgModelWidget(host);
              bar->setButtonSize(side);
              bar->setFixedSize(bar->sizeForButtons());
              bar->setModeChecked(0);
              return bar;
          } },
        { "isotherms",
          [](QWidget *host, const QFont &, int side) {
              auto *bar = new IsothermModelWidget(host);
              bar->setButtonSize(side);
              bar->setFixedSize(bar->buttonsWidth(), side);
              return bar;
          } },
        { "marks",
          [](QWidget *host, const QFont &, int side) {
              auto *bar = new MarkToolWidget(host);
              bar->setButtonSize(side);
              bar->setFixedSize(bar->sizeForButtons());
              // Two states on and two off, so that both looks appear in one picture.
              bar->setMarkStates(true, true, false, false);
              return bar;
          } },
        { "options",
          [](QWidget *host, const QFont &, int side) {
              auto *bar = new OtherOptWidget(host);
              bar->setButtonSize(side);
              bar->setFixedSize(bar->buttonsWidth(), side);
              return bar;
          } },
        { "flips",
          [](QWidget *host, const QFont &, int side) {
              auto *bar = new TransformOptWidget(host);
              bar->setButtonSize(side);
              bar->setFixedSize(bar->buttonsWidth(), side);
              return bar;
          } },
        { "doodle",
          [](QWidget *host, const QFont &, int side) {
              auto *bar = new DoodleOptWidget(host);
              bar->setButtonSize(side);
              // No fixed size is set for this bar, so the layout in panels() is free to resize it.
              return bar;
          } },
        { "isocolumn",
          [](QWidget *host, const QFont &, int side) {
              auto *column = new IsoLineModelWidget(host);
              column->setButtonSize(side);
              column->setFixedSize(column->sizeForButtons());
              return column;
          } },
        { "morecolumn",
          [](QWidget *host, const QFont &, int side) {
              auto *column = new MoreTransformWidget(host);
              column->setButtonSize(side);
              column->setFixedSize(column->sizeForButtons());
              return column;
          } },
        { "selectbuttons",
          [](QWidget *host, const QFont &font, int side) {
              auto *row = new QWidget(host);
              auto *rowLayout = new QHBoxLayout(row);
              rowLayout->setContentsMargins(0, 0, 0, 0);
              rowLayout->setSpacing(0);
              const std::pair<const char *, QColor> tools[]
                  = { { "P1", Qt::red }, { "L1", Qt::green }, { "R1", Qt::yellow }, { "C1", Qt::cyan } };
              // Five line heights: 100 pixels at line height 20 and 150 at 30.
              const int width = 5 * QFontMetrics(font).height();
              for (const auto &tool : tools) {
                  auto *button = new TempMeasureToolSelectBtn(row);
                  button->setText(QLatin1String(tool.first));
                  button->setColor(tool.second);
                  button->setCheckable(true);
                  button->setFixedSize(width, side);
                  rowLayout->addWidget(button);
              }
              // Children are listed in the order of their creation, so first() is P1, shown
              // checked, and last() is C1, which has no neighbour on its right and needs no
              // separator.
              const auto buttons = row->findChildren<TempMeasureToolSelectBtn *>();
              buttons.first()->setChecked(true);
              buttons.last()->setSeparatorVisible(false);
              return row;
          } },
        { "menubuttons",
          [](QWidget *host, const QFont &, int side) {
              auto *row = new QWidget(host);
              auto *rowLayout = new QHBoxLayout(row);
              rowLayout->setContentsMargins(0, 0, 0, 0);
              auto *iso = new IsoMenuBtn(row);
              iso->setButtonSize(side);
              iso->setFixedSize(side, side);
              auto *more = new MoreTransformMenuBtn(row);
              more->setButtonSize(side);
              more->setFixedSize(side, side);
              auto *disabled = new IsoMenuBtn(row);
              disabled->setFixedSize(side, side);
              disabled->setEnabled(false);
              // The list type is spelled out because the three pointers have different classes,
              // from which a braced list could not deduce a common type.
              for (QWidget *button : std::initializer_list<QWidget *> { iso, more, disabled })
                  rowLayout->addWidget(button);
              return row;
          } },
        { "cleartip",
          [](QWidget *host, const QFont &font, int) {
              auto *window = new QWidget(host);
              // The window for the dialog grows with the font: 400x160 at line height 20 and
              // 600x240 at 30.
              window->setFixedSize(QFontMetrics(font).height() * 20, QFontMetrics(font).height() * 8);
              (new ClearTempToolTipDialog(window))->show();
              return window;
          } },
        { "presettip",
          [](QWidget *host, const QFont &font, int) {
              auto *window = new QWidget(host);
              window->setFixedSize(QFontMetrics(font).height() * 20, QFontMetrics(font).height() * 8);
              (new PresetTipDialog(2, window))->show();
              return window;
          } },
        {
            "addtile",
            [](QWidget *host, const QFont &font, int) {
                auto *tile = new AddAnalysisObjBtn(host);
                // The float divisor gives 1.0 and 1.5; an integer division would give 1 for both
                // scales.
                tile->setScaleFactor(QFontMetrics(font).height() / 20.0f);
                // Multiplying before dividing keeps the integer result exact: 140 * 30 / 20 is 210
                // and 112 * 30 / 20 is 168. With 30 / 20 taken first the tile would stay at
                // 140x112.
                tile->setFixedSize(140 * QFontMetrics(font).height() / 20, 112 * QFontMetrics(font).height() / 20);
                return tile;
            },
        },
    };
    return builders;
}

} // namespace

// Runs panels() once for each pair of panel and scale. initTestCase() picks the output folder
// before the first row, and the rows share nothing else that changes.
class TestPanelScreenshots final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void panels_data();
    void panels();

private:
    QDir m_outDir;
    // Set only when no folder was asked for. QTemporaryDir deletes its folder when destroyed, so
    // it must live as long as m_outDir points into it.
    std::unique_ptr<QTemporaryDir> m_tempDir;
};

void TestPanelScreenshots::initTestCase()
{
    // An unset variable and an empty one both lead to the temporary folder.
    const QString wanted = qEnvironmentVariable("THERMAL_SCREENSHOT_DIR");
    if (wanted.isEmpty()) {
        m_tempDir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_tempDir->isValid());
        m_outDir.setPath(m_tempDir->path());
    } else {
        // mkpath() creates missing parent folders and also succeeds if the folder already exists.
        QVERIFY(QDir().mkpath(wanted));
        m_outDir.setPath(wanted);
    }
}

void TestPanelScreenshots::panels_data()
{
    // The names and types of these columns must match the values streamed into each row and the
    // QFETCH calls in panels().
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("lineHeight");
    QTest::addColumn<int>("side");
    const Scale scales[] = { { 20, 30 }, { 30, 45 } };
    for (const Scale &scale : scales) {
        // The row holds the position in panelBuilders() and not the function, since an int needs
        // no metatype registration. The row name, such as irparam@20, later becomes the file name,
        // so the builder names have to differ.
        for (int i = 0; i < int(panelBuilders().size()); ++i)
            QTest::addRow("%s@%d", panelBuilders()[i].first, scale.lineHeight) << i << scale.lineHeight << scale.side;
    }
}

void TestPanelScreenshots::panels()
{
    QFETCH(int, index);
    QFETCH(int, lineHeight);
    QFETCH(int, side);
    const QFont font = fontWithLineHeight(lineHeight);
    // The builders derive sizes from this height, so a font that misses it would make the failures
    // below misleading.
    QCOMPARE(QFontMetrics(font).height(), lineHeight);
    QWidget host;
    // Set before the panel is built, so that widgets without a font of their own inherit it.
    host.setFont(font);
    // The pages' dark background, which the panels draw on.
    QPalette dark = host.palette();
    dark.setColor(QPalette::Window, QColor(37, 40, 43));
    host.setPalette(dark);
    auto *layout = new QVBoxLayout(&host);
    QWidget *panel = panelBuilders()[index].second(&host, font, side);
    // Taken before the layout gets the panel, because the layout and the showing of the window
    // change its size.
    const QSize formSize = panel->size();
    layout->addWidget(panel);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    host.adjustSize();
    // Pending layout and resize events are delivered here; without that the children could still
    // have their old geometry when they are measured.
    QCoreApplication::processEvents();
    // At the smallest size its layout allows ...
    checkPanel(*panel);
    if (QTest::currentTestFailed())
        return;
    // ... and at the size of its form, which the pages start from; pictured over the page background.
    const QSize wanted = host.size() + formSize.expandedTo(panel->size()) - panel->size();
    host.resize(wanted);
    // The window system may apply a resize later, so the size is polled and not read once.
    QTRY_COMPARE(host.size(), wanted);
    QCoreApplication::processEvents();
    checkPanel(*panel);
    if (QTest::currentTestFailed())
        return;
    // The host is grabbed, cut to the panel's rectangle, so that the background shows through
    // where the panel itself paints nothing.
    const QImage image = host.grab(QRect(panel->mapTo(&host, QPoint()), panel->size())).toImage();
    QVERIFY(!image.isNull());
    // Saved before the colours are counted, so the picture of a panel that fails that check is
    // also written.
    QVERIFY2(image.save(m_outDir.filePath(QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".png"))),
             "screenshot not written");
    QVERIFY2(colourCount(image) > 8, "panel painted empty");
}

QTEST_MAIN(TestPanelScreenshots)
#include "tst_panelscreenshots.moc"
