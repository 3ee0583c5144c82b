/*
 * Checks the report export action, first its choice of photos and then its wiring. Small photo
 * sets built from a path and a minute offset go through mimgReportPicturePaths, which must return
 * the earliest and the latest capture. The action is then run with real settings and caught
 * through its dialogOpened signal, where the open dialog's pages are inspected and its closing is
 * scheduled. The last slot checks that the statistics page passes the action's result signals on
 * as its own.
 */
#include "../support/ownsettings.h"
#include "mimgreportfixtures.h"

#include "multiimg/exportmimgpdfdialog.h"
#include "multiimg/mimgpdfexport.h"
#include "multiimg/mimgpdfgraphicsview.h"
#include "multiimg/mimgstatisticform.h"
#include "multiimg/multiimgstatisticwidget.h"
#include "reportitems/mimgpdfproxywidget.h"
#include "reportitems/pdfproxywidget.h"

#include "widgets/svgbuttons.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

using Photos = QList<QPair<QString, int>>; // path, minutes after 08:00

// Each record is keyed by path and time together, so two photos with the same minute stay separate
// entries. An offset of 5 gives a capture time of 08:05 UTC.
MImgImageRecords recordsOf(const Photos &pathsAndMinutes)
{
    MImgImageRecords records;
    for (const auto &p : pathsAndMinutes) {
        MImgImageRecord r;
        r.path = p.first;
        r.time = QDateTime(QDate(2026, 1, 1), QTime(8, 0), Qt::UTC).addSecs(60 * p.second);
        records.insert(MImgImageKey(r.path, r.time), r);
    }
    return records;
}

} // namespace

class TestMImgPdfExport : public QObject {
    Q_OBJECT
private slots:
    // Test mode redirects the standard paths to test locations, so a run leaves the user's own
    // settings and data alone.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void picturePaths_data()
    {
        QTest::addColumn<Photos>("photos");
        QTest::addColumn<QStringList>("paths");
        QTest::newRow("none") << Photos {} << QStringList {};
        // A single photo is both earliest and latest, yet its path is listed once.
        QTest::newRow("one") << Photos { { QStringLiteral("/a.jpg"), 5 } } << QStringList { QStringLiteral("/a.jpg") };
        // Earliest and latest capture, whatever the path order.
        QTest::newRow("three") << Photos {
            { QStringLiteral("/a.jpg"), 9 }, { QStringLiteral("/b.jpg"), 1 }, { QStringLiteral("/c.jpg"), 4 }
        } << QStringList { QStringLiteral("/b.jpg"), QStringLiteral("/a.jpg") };
        // With equal times the path decides the order, so /y.jpg comes out first although /z.jpg
        // was inserted first.
        QTest::newRow("same time") << Photos { { QStringLiteral("/z.jpg"), 3 }, { QStringLiteral("/y.jpg"), 3 } }
                                   << QStringList { QStringLiteral("/y.jpg"), QStringLiteral("/z.jpg") };
    }
    void picturePaths()
    {
        QFETCH(Photos, photos);
        QFETCH(QStringList, paths);
        QCOMPARE(mimgReportPicturePaths(recordsOf(photos)), paths);
    }

    // The dialog gets the series, the note and exactly the two outer photos; closing it exports nothing.
    void runOpensTheReport()
    {
        QTemporaryDir dir;
        const QStringList pictures = MImgReportFixtures::pictures(dir.path());
        // The x.png entry lies at minute 2, between the two fixture pictures at minutes 1 and 3,
        // so a correct selection drops it.
        const MImgImageRecords records
            = recordsOf({ { pictures.at(0), 1 }, { dir.filePath(QStringLiteral("x.png")), 2 }, { pictures.at(1), 3 } });
        const QVector<MImgChartSeries> series = MImgReportFixtures::series(3);
        OwnSettings own;
        QWidget page;
        MImgPdfExport action({ ReportSettings(own.settings), UnitSettings(own.settings), FolderSettings(own.settings) },
                             &page);
        QSignalSpy done(&action, &MImgPdfExport::showTipAndView);
        int opened = 0;
        int pictureItems = 0;
        // The slot runs while run() is still busy with the dialog, which is the moment to look at
        // its pages. Both counters are captured by reference and are read after run() returns.
        connect(&action, &MImgPdfExport::dialogOpened, this, [&](ExportMimgPdfDialog *dialog) {
            ++opened;
            for (const MImgPdfGraphicsView *view : dialog->pages())
                for (const auto &entry : view->items())
                    pictureItems += entry.second->itemType() == MImgPdfImageKind ? 1 : 0;
            QTimer::singleShot(0, dialog, &ExportMimgPdfDialog::on_closeBtn_clicked);
        });
        // Without photos no dialog may open, even though series and a note are supplied.
        action.run(1.0, series, QStringLiteral("note"), MImgImageRecords());
        QCOMPARE(opened, 0);
        action.run(1.0, series, QStringLiteral("note"), records);
        QCOMPARE(opened, 1);
        QCOMPARE(pictureItems, 2);
        // The dialog was closed without exporting, so no result tip may have been sent.
        QCOMPARE(done.size(), 0);
    }

    void pageRelaysTheCommand()
    {
        OwnSettings own;
        MultiImgStatisticWidget page(UnitSettings(own.settings), FolderSettings(own.settings),
                                     ReportSettings(own.settings));
        int opened = 0;
        connect(&page.pdfExport(), &MImgPdfExport::dialogOpened, this, [&] { ++opened; });
        QSignalSpy tips(&page, &MultiImgStatisticWidget::showTip);
        QSignalSpy views(&page, &MultiImgStatisticWidget::showTipAndView);
        // The page has no photos loaded here, so the click must end without a dialog.
        page.form().pdfBtn->click();
        QCOMPARE(opened, 0);
        // The signals are emitted by hand, which tests the forwarding without writing a PDF.
        emit page.pdfExport().showTip(QStringLiteral("Pdf文件被占用导出失败"));
        emit page.pdfExport().showTipAndView(QStringLiteral("导出成功"), QStringLiteral("/x.pdf"), true);
        QCOMPARE(tips.size(), 1);
        QCOMPARE(views.size(), 1);
        QCOMPARE(views.at(0).at(1).toString(), QStringLiteral("/x.pdf"));
    }
};

QTEST_MAIN(TestMImgPdfExport)
#include "tst_mimgpdfexport.moc"
