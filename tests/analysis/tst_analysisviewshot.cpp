// The media analysis page hosting the analysis view on a real X server: a family B photo with its
// tools opened through the page's delAnalysis, as the main window routes album files, and the
// screen grabbed (into THERMAL_SCREENSHOT_DIR when set).

#include "../support/ownsettings.h"
#include "photofixtures.h"

#include "analysis/analysiswidget.h"
#include "analysis/mediaanalyiswidget.h"
#include "base/temptooltypes.h"
#include "graphics/graphicsview.h"

#include <QDir>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class TestAnalysisViewShot final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void photoWithToolsIsShown();

private:
    std::unique_ptr<QTemporaryDir> m_tempDir;
    QDir m_outDir;
};

void TestAnalysisViewShot::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    m_tempDir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_tempDir->isValid());
    const QString wanted = qEnvironmentVariable("THERMAL_SCREENSHOT_DIR");
    m_outDir.setPath(wanted.isEmpty() ? m_tempDir->path() : wanted);
    QVERIFY(QDir().mkpath(m_outDir.path()));
}

void TestAnalysisViewShot::photoWithToolsIsShown()
{
    SaveImgJson json = PhotoFixtures::familyBCDocument(4, 3, 0, true);
    TempToolSaveInfo point;
    point.toolType = ToolPoint;
    point.toolIndex = 1;
    point.polygon = QPolygonF(QVector<QPointF> { { 200, 150 } });
    TempToolSaveInfo rect;
    rect.toolType = ToolRect;
    rect.toolIndex = 1;
    rect.polygon = QPolygonF(QVector<QPointF> { { 300, 200 }, { 500, 350 } });
    PhotoFixtures::setTools(json, { point, rect }, 4);
    const QString file = m_tempDir->filePath(QStringLiteral("IMG20240305101112.jpg"));
    QVERIFY(PhotoFixtures::writeFamilyBC(file, json, 4));

    OwnSettings own;
    MediaAnalyisWidget page({ ImageSettings(own.settings), UnitSettings(own.settings), FolderSettings(own.settings) });
    page.resize(1200, 800);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.delAnalysis(file);
    AnalysisWidget *view = page.analysisWidget();
    QCOMPARE(view->filePath(), file);
    QTRY_VERIFY(!view->displayImage().isNull());
    QCOMPARE(view->tempToolInfosByNames({ QStringLiteral("P1"), QStringLiteral("R1") }).size(), 2);
    QTest::qWait(300);

    const QImage shot = page.screen()->grabWindow(page.winId()).toImage();
    QVERIFY(shot.save(m_outDir.filePath(QStringLiteral("analysisview.png"))));
    // The thermal picture covers the middle of the image view, not the empty panel colour.
    GraphicsView *imageView = view->imageView();
    const QPoint middle = imageView->mapTo(&page, imageView->rect().center());
    QVERIFY(shot.pixelColor(middle * shot.devicePixelRatio()) != QColor(51, 52, 56));
}

QTEST_MAIN(TestAnalysisViewShot)
#include "tst_analysisviewshot.moc"
