/*
 * Loads real photo files into the statistics page and looks at it from inside the load. loadFiles
 * keeps the event loop turning while pool threads read, so a zero-interval timer started before
 * the call fires in the middle of it. One test uses that to change unit, scale and language early
 * and compares the page during and after the load; the other counts the turns that pass once the
 * pool is idle.
 */
#include "../support/ownsettings.h"
#include "mimgfixtures.h"

#include "base/systemsettings.h"
#include "measurepanels/list/analysislistwidget.h"
#include "measurepanels/list/analysisobjitem.h"
#include "multiimg/imginfotablewidget.h"
#include "multiimg/mimgstatisticform.h"
#include "multiimg/multiimgstatisticwidget.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>
#include <QtTest>

// Unit, DPI and language changes that arrive while a load runs wait for the merge of its records;
// the load returns as soon as its reading ends.
class TestMImgLoadConcurrency final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void refreshesDuringALoadRunOnceAfterTheMerge();
    void loadReturnsWhenTheReadingEnds();
};

void TestMImgLoadConcurrency::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestMImgLoadConcurrency::refreshesDuringALoadRunOnceAfterTheMerge()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QStringList paths;
    for (int i = 0; i < 50; ++i) {
        MImgFixtures::PhotoOptions options;
        options.devType = 5;
        // Save dates run backwards: p00 gets the latest, 49 s after the base, and p49 the base
        // itself. Sorted by time, p49 must therefore be the first row.
        options.saveDateMs = MImgFixtures::kBaseMs + (49 - i) * 1000;
        options.tools = { MImgFixtures::Tool { 2, 1, 30, 20, 25 } }; // a rectangle R1
        paths.append(dir.filePath(QStringLiteral("p%1.jpg").arg(i, 2, 10, QLatin1Char('0'))));
        QVERIFY(MImgFixtures::writeSavedPhoto(paths.last(), options));
    }
    OwnSettings own;
    own.settings.setTempUnit(QStringLiteral("℃"));
    MultiImgStatisticWidget page(UnitSettings(own.settings), FolderSettings(own.settings),
                                 ReportSettings(own.settings));
    const MImgStatisticForm &form = page.form();
    const QSize oldThumbnail = form.thumbnailListView->thumbnailSize();

    int fired = 0;
    QString labelDuringLoad;
    int rowsDuringLoad = -1;
    QTimer timer;
    // An interval of 0 fires on each turn of the event loop, so the first shot comes while
    // loadFiles is still waiting for its records.
    timer.setInterval(0);
    connect(&timer, &QTimer::timeout, &page, [&] {
        // Only the first shot makes the changes; later ones just count.
        if (fired++ > 0)
            return;
        own.settings.setTempUnit(QStringLiteral("℉"));
        page.updateTempUnit();
        page.dpiToChangedUI(1.5f, 21);
        QEvent languageChange(QEvent::LanguageChange);
        // sendEvent delivers at once, so the label and row count read next show the page after all
        // three requests.
        QCoreApplication::sendEvent(&page, &languageChange);
        labelDuringLoad = form.chartLabel->text();
        rowsDuringLoad = form.imgTableWidget->rows().size();
    });
    timer.start();
    page.loadFiles(paths);
    timer.stop();

    QVERIFY(fired > 0);
    // Still the old unit and no rows: the requests were taken but not carried out before the
    // merge.
    QCOMPARE(labelDuringLoad, QStringLiteral("℃"));
    QCOMPARE(rowsDuringLoad, 0);
    QCOMPARE(page.imageRecords().size(), 50);
    QCOMPARE(form.chartLabel->text(), QStringLiteral("℉"));
    const QList<QStringList> rows = form.imgTableWidget->rows();
    QCOMPARE(rows.size(), 50);
    QCOMPARE(rows.first().at(1), QStringLiteral("p49.jpg"));
    // The rectangle's maximum of 30 ℃ is 30 * 1.8 + 32 = 86 ℉. R1 is series 3, behind the three
    // base series.
    QCOMPARE(rows.first().at(7), QStringLiteral("86.0℉"));
    QCOMPARE(page.chartSeries().at(3).maximum, 86.0);
    const QSize newThumbnail = form.thumbnailListView->thumbnailSize();
    QVERIFY(newThumbnail != oldThumbnail);
    QCOMPARE(form.thumbnailListView->count(), 50);
    // Each thumbnail must be made for the new scale, including those whose photos were read before
    // the change arrived.
    for (const AnalysisObjItem *item : form.thumbnailListView->items())
        QCOMPARE(item->thumbnail.width(), newThumbnail.width());
    QCOMPARE(form.countTableView ? page.chartSeries().first().name : QString(), QStringLiteral("最高温"));
}

void TestMImgLoadConcurrency::loadReturnsWhenTheReadingEnds()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("one.jpg"));
    MImgFixtures::PhotoOptions options;
    options.devType = 5;
    QVERIFY(MImgFixtures::writeSavedPhoto(path, options));
    OwnSettings own;
    MultiImgStatisticWidget page(UnitSettings(own.settings), FolderSettings(own.settings),
                                 ReportSettings(own.settings));
    QThreadPool *pool = QThreadPool::globalInstance();
    // Work left in the global pool would blur the count below, which takes zero active threads as
    // the end of the reading.
    QVERIFY(pool->waitForDone(10000));
    // Turns of the GUI thread's event loop after every reading thread is done, before the load returns.
    int turnsAfterReading = 0;
    QTimer turn;
    turn.setInterval(0);
    connect(&turn, &QTimer::timeout, &page, [&] {
        if (pool->activeThreadCount() == 0)
            ++turnsAfterReading;
    });
    turn.start();
    page.loadFiles({ path });
    turn.stop();

    QCOMPARE(page.imageRecords().size(), 1);
    // A load that kept waiting or polling after its reading would let the zero timer fire many
    // more times.
    QVERIFY2(turnsAfterReading <= 2, qPrintable(QString::number(turnsAfterReading)));
}

QTEST_MAIN(TestMImgLoadConcurrency)
#include "tst_mimgloadconcurrency.moc"
