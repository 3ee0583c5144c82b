// The exports on a rig of their own widgets, without the page: the full-screen round trip of the view,
// and the exports that have no file to work on.

#include "../support/ownsettings.h"
#include "analysis/analysiswidget.h"
#include "analysis/measuringtoolchartwidget.h"
#include "analysis/mediaanalysisstate.h"
#include "analysis/mediaexports.h"
#include "colorpalette/ui/colorpaletteshowbtn.h"
#include "measurepanels/diffmeasuringinfo.h"
#include "media/ui/remarksetting.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

namespace {

// The panel's widgets in one window and the exports over them, with seams that count their calls.
struct ExportsRig {
    ExportsRig()
    {
        parts.page = &window;
        auto *layout = new QHBoxLayout(&window);
        parts.showWidget = new QWidget(&window);
        layout->addWidget(parts.showWidget);
        parts.showLayout = new QHBoxLayout(parts.showWidget);
        // One plain widget goes in before the view and one after it, so the view sits at index 1
        // of 0 to 2. A view put back at either end of the row would then fail the round-trip test.
        parts.showLayout->addWidget(new QWidget(parts.showWidget));
        parts.analysisWidget = new AnalysisWidget(own.settings.storePaths(), parts.showWidget);
        parts.showLayout->addWidget(parts.analysisWidget, 1);
        parts.showLayout->addWidget(new QWidget(parts.showWidget));
        parts.colorPaletteBtn = new ColorPaletteShowBtn(&window);
        parts.remarkWidget = new RemarkSetting(own.settings.storePaths(), &window);
        parts.diffToolInfo = new DiffMeasuringInfo(&window);
        parts.chartWidget = new MeasuringToolChartWidget(&window);
        // Both buttons start checked, so a later unchecked state shows that the exports changed
        // it. They must be checkable first, because setChecked does nothing on a plain push
        // button.
        for (QPushButton **button : { &photo, &fullscreen }) {
            *button = new QPushButton(&window);
            (*button)->setCheckable(true);
            (*button)->setChecked(true);
        }
        parts.photoBtn = photo;
        parts.fullscreenBtn = fullscreen;
        // Both seams count into the same counter and answer at once, so a test needs no dialog and
        // can tell from a single number that nothing was asked.
        seams.saveFileName = [this](QWidget *, const QString &, const QString &, const QString &) {
            ++asked;
            return QString();
        };
        seams.pdfTemplateChoice = [this](QWidget *) {
            ++asked;
            return 0;
        };
        exports = std::make_unique<MediaExports>(parts, FolderSettings(own.settings), records, seams);
        window.resize(640, 480);
    }

    OwnSettings own;
    QWidget window;
    QPushButton *photo = nullptr;
    QPushButton *fullscreen = nullptr;
    MediaExportsParts parts;
    MediaToolRecords records;
    MediaAnalysisSeams seams;
    int asked = 0;
    // Declared last and so destroyed first, while the window, its child widgets and the settings
    // are still there.
    std::unique_ptr<MediaExports> exports;
};

} // namespace

class TestMediaExports final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void fullScreenLeavesAndReturnsToItsPlace();
    void nothingOpenExportsNothing();
};

void TestMediaExports::fullScreenLeavesAndReturnsToItsPlace()
{
    ExportsRig rig;
    rig.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
    AnalysisWidget *view = rig.parts.analysisWidget;

    // Full screen takes the view out of its parent and its layout. Until it is put back, the rig's
    // window does not own it and would not delete it.
    rig.exports->setFullScreen(true);
    QVERIFY(view->isWindow());
    QVERIFY(!view->parentWidget());
    QVERIFY(!rig.window.isVisible());
    QCOMPARE(rig.parts.showLayout->indexOf(view), -1);

    rig.exports->setFullScreen(false);
    QVERIFY(!view->isWindow());
    QCOMPARE(view->parentWidget(), rig.parts.showWidget);
    // Index 1 is the place between the two plain widgets; appending the view instead would give 2.
    QCOMPARE(rig.parts.showLayout->indexOf(view), 1);
    QVERIFY(rig.window.isVisible());
    QVERIFY(!rig.fullscreen->isChecked());
}

void TestMediaExports::nothingOpenExportsNothing()
{
    ExportsRig rig;
    // The spies are connected before the first call, so a signal from any of the three exports is
    // counted.
    QSignalSpy tips(rig.exports.get(), &MediaExports::tipRequested);
    QSignalSpy pdfs(rig.exports.get(), &MediaExports::openPdf);
    rig.exports->delSave();
    rig.exports->delPdfExport();
    // Neither the file name nor the template was asked for: the missing file is noticed before the
    // user is troubled with a question.
    QCOMPARE(rig.asked, 0);
    QCOMPARE(pdfs.count(), 0);
    // The screenshot button only works on a recording; it is unchecked again without a word.
    rig.exports->delPhoto();
    QVERIFY(!rig.photo->isChecked());
    QCOMPARE(tips.count(), 0);
}

QTEST_MAIN(TestMediaExports)
#include "tst_mediaexports.moc"
