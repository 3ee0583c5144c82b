/*
 * Checks the widget that wraps one page view: the signals it passes on and the shortcuts that act
 * on an item the page already holds. Calls go to the wrapper, and results are read from the view's
 * items or from a QSignalSpy. The order of the template steps matters, since a shortcut needs its
 * item on the page first.
 */
#include "pdfpagefixtures.h"

#include "pdf/pdfinfotableitems.h"
#include "pdf/pdftextwidget.h"
#include "reportitems/pdfimageitem.h"

#include <QLayout>
#include <QSignalSpy>
#include <QtTest>

using namespace PdfPageFixtures;
using namespace PdfComponentType;

class TestPdfGraphicsviewWidget : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        registerPdfComponentMetaTypes();
    }

    void relaysWithItsName()
    {
        PdfGraphicsviewWidget page(100, 1.27, 1.27, 1.27, 1.27);
        QVERIFY(page.findChild<QLayout *>(QStringLiteral("mainVLayout")));
        QSignalSpy thumbnails(&page, &PdfGraphicsviewWidget::updatePageThumbnail);
        QSignalSpy up(&page, &PdfGraphicsviewWidget::readjustForup);
        page.requestPullUp();
        QCOMPARE(up.count(), 1);
        page.view()->updateThumbnail();
        // The name is set after the thumbnail was requested, yet the signal carries it, so the
        // name must be read when the signal is sent.
        page.setObjectName(QStringLiteral("page1700000000000"));
        flush();
        QCOMPARE(thumbnails.count(), 1);
        QCOMPARE(thumbnails.first().first().toString(), QStringLiteral("page1700000000000"));
    }

    // The steps of the third template: title, information table with its statistics, a full-width
    // infrared picture below it, and the remark.
    void templateSteps()
    {
        PdfDataSource source;
        fillSource(source, 2);
        source.setRemark(QStringLiteral("pipe joint"));
        PageStack stack(&source);
        PdfGraphicsviewWidget *page = stack.page(0);
        page->addComponent(1);
        // The page holds just a title so far, so this call and the next have no infrared picture
        // or remark to work on.
        page->fitIrImage();
        page->setRemarkText(QStringLiteral("nothing"));
        page->addComponent(5);
        page->showInfoStatistics();
        auto *info = dynamic_cast<PdfImageInfoTableWidget *>(page->view()->items().last());
        // Two fields share a row of four cells, so 10 fields make 5 rows. Field 7 starts row 4 at
        // cell 3 * 4 = 12, and field 10 sits at 4 * 4 + 2 = 18.
        QCOMPARE(info->rowCount(), 5);
        QCOMPARE(info->shownCount(), 10);
        QCOMPARE(info->tableTexts().at(12).text, QStringLiteral("最高温"));
        QCOMPARE(info->tableTexts().at(18).text, QStringLiteral("发射率"));
        page->addComponent(2);
        page->showInfoStatistics();
        page->fitIrImage();
        auto *picture = dynamic_cast<PdfIrImageWidget *>(page->view()->items().last());
        // The title ends at 124 and the table takes 158 px, so the picture starts at 282.
        QCOMPARE(picture->geometry(), QRectF(41, 124 + 24 * 6 + 14, 745, 620));
        QCOMPARE(info->geometry().height(), 24.0 * 6 + 14);
        page->addComponent(12);
        page->setRemarkText(source.remarkText());
        auto *text = dynamic_cast<PdfTextWidget *>(page->view()->items().last());
        QCOMPARE(text->title(), QStringLiteral("备注"));
        QCOMPARE(text->text(), QStringLiteral("pipe joint"));
        QCOMPARE(page->mainTitleText(), QStringLiteral("电气设备红外检查分析报告"));
    }
};

QTEST_MAIN(TestPdfGraphicsviewWidget)
#include "tst_pdfgraphicsviewwidget.moc"
