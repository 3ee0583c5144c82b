// The right column of the media analysis page is never narrower than its panels: it opens as wide as
// they need, widens when a longer file name arrives, and closes when the page has no room for it.

#include "../support/ownsettings.h"
#include "analysis/measurementfileinfo.h"
#include "analysis/mediaanalyiswidget.h"
#include "analysis/mediaanalysisform.h"
#include "widgets/svgbuttons.h"

#include <QScrollArea>
#include <QSplitter>
#include <QStandardPaths>
#include <QtTest>

namespace {

const QString kLongName = QStringLiteral("IMG20240305101112_substation_north_transformer_bay_2_phase_b.jpg");

// The panels are shown whole: the scroll area's view is as wide as they need.
bool panelsFit(const MediaAnalysisForm &f)
{
    return f.rightContent->minimumSizeHint().width() <= f.rightScrollArea->viewport()->width();
}

// A file is opened: its details are set and the labels fitted to them.
void showFileName(MediaAnalysisForm &f)
{
    f.measurementFileInfo->setFileName(kLongName);
    f.measurementFileInfo->adjustLabelSizes();
    QCoreApplication::processEvents();
}

} // namespace

class TestMediaLayout final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void rightColumnFitsItsPanels_data();
    void rightColumnFitsItsPanels();
    void expandOpensToThePanelsWidth();
};

void TestMediaLayout::rightColumnFitsItsPanels_data()
{
    QTest::addColumn<int>("pageWidth");
    QTest::addColumn<bool>("rightShown");
    QTest::newRow("wide page") << 1900 << true;
    QTest::newRow("1280 page") << 1280 << false;
}

void TestMediaLayout::rightColumnFitsItsPanels()
{
    QFETCH(int, pageWidth);
    QFETCH(bool, rightShown);
    OwnSettings own;
    MediaAnalyisWidget page({ ImageSettings(own.settings), UnitSettings(own.settings), FolderSettings(own.settings) });
    page.dpiToChangedUI(0.85f, 12);
    page.resize(pageWidth, 800);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    MediaAnalysisForm &f = page.form();
    showFileName(f);
    // The name makes the panels wider than the column's own share of the page and than 280 px.
    QVERIFY(f.rightContent->minimumSizeHint().width() > 280);
    // The column follows once the new label sizes have reached it.
    QTRY_COMPARE(f.splitter_main->sizes().value(1) > 0, rightShown);
    QCOMPARE(f.rightExpandBtn->isHidden(), rightShown);
    if (rightShown)
        QTRY_VERIFY(panelsFit(f));
    // A resize lays the page out again with the same widths.
    page.resize(pageWidth - 10, 800);
    QCoreApplication::processEvents();
    QCOMPARE(f.splitter_main->sizes().value(1) > 0, rightShown);
    if (rightShown)
        QTRY_VERIFY(panelsFit(f));
}

void TestMediaLayout::expandOpensToThePanelsWidth()
{
    OwnSettings own;
    MediaAnalyisWidget page({ ImageSettings(own.settings), UnitSettings(own.settings), FolderSettings(own.settings) });
    page.dpiToChangedUI(0.85f, 12);
    page.resize(1280, 800);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    MediaAnalysisForm &f = page.form();
    showFileName(f);
    QTRY_VERIFY(!f.rightExpandBtn->isHidden());
    f.rightExpandBtn->click();
    QCoreApplication::processEvents();
    QVERIFY(f.rightExpandBtn->isChecked());
    QVERIFY(f.splitter_main->sizes().value(1) > 0);
    QTRY_VERIFY(panelsFit(f));
}

QTEST_MAIN(TestMediaLayout)
#include "tst_medialayout.moc"
