/*
 * Drives the whole report document through its public calls: templates, page overflow, page
 * removal, PDF output and a change of source photo. Photos are written to a temporary folder and
 * dialog answers come from FakeDialogs, so no test waits for a user. The results are read back
 * from the pages' items, the thumbnail list and signal spies. Helpers flatten the pages into one
 * list or count, because where a page breaks is not what most of these checks are about.
 */
#include "pdfeditfakes.h"
#include "pdfpagefixtures.h"

#include "pdf/imagepdfoptwidget.h"
#include "pdf/pdfgraphicsview.h"
#include "pdf/pdfgraphicsviewwidget.h"
#include "pdf/pdfstattableitems.h"
#include "pdf/pdfthumbnaillistwidget.h"
#include "reportitems/pdfproxywidget.h"
#include "reportitems/pdftitleitem.h"

#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

using namespace PdfEditFakes;
using namespace PdfComponentType;

namespace {

// Walks the pages in order, so the first entry is the top item of the report and the last entry
// its closing item, whatever the page breaks.
QList<int> itemTypes(const ImagePdfOptWidget &document)
{
    QList<int> types;
    for (int i = 0; i < document.pageCount(); ++i) {
        for (PdfProxyWidget *item : document.page(i)->view()->items())
            types.append(item->itemType());
    }
    return types;
}

// Takes one row off each table part, so the sum does not grow by a heading row when a table is
// split: parts of 21 and 11 rows count as 20 + 10 = 30. The type has to belong to items derived
// from PdfTableItem, because the result of the cast is used unchecked.
int rowsOfType(const ImagePdfOptWidget &document, int type)
{
    int rows = 0;
    for (int i = 0; i < document.pageCount(); ++i) {
        for (PdfProxyWidget *item : document.page(i)->view()->items()) {
            if (item->itemType() == type)
                rows += dynamic_cast<PdfTableItem *>(item)->rowCount() - 1;
        }
    }
    return rows;
}

// Goes through the list's current index and not through the document, so the callers also depend
// on the list driving the shown page.
void selectPage(ImagePdfOptWidget &document, int row)
{
    PdfThumbnailListWidget *list = document.thumbnails();
    list->setCurrentIndex(list->model()->index(row, 0));
}

} // namespace

class TestImagePdfOptWidget : public QObject {
    Q_OBJECT

private slots:
    // Qt runs this once before the first test. Test mode turns the standard paths to separate
    // locations, which keeps a user's own settings out of reach.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        registerPdfComponentMetaTypes();
    }

    // Runs after each test and each data row, so pending deletes do not leak into the next one.
    void cleanup() { PdfPageFixtures::flush(); }

    void startsWithOneFirstPage()
    {
        ImagePdfOptWidget document(1.0);
        QCOMPARE(document.pageCount(), 1);
        QCOMPARE(document.thumbnails()->count(), 1);
        PdfGraphicsviewWidget *page = document.page(0);
        QCOMPARE(document.currentPage(), page);
        QVERIFY(page->view()->isFirstPage());
        // The pattern is anchored at both ends: the word page and exactly 13 digits, nothing more.
        QVERIFY(QRegularExpression(QStringLiteral("^page\\d{13}$")).match(page->objectName()).hasMatch());
        QCOMPARE(document.thumbnails()->currentIndex().row(), 0);
    }

    void templates_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("familyS");
        // Three templates with two photo families make six rows.
        for (int index : { 0, 1, 2 }) {
            QTest::addRow("template %d, type 4", index) << index << false;
            QTest::addRow("template %d, type 19", index) << index << true;
        }
    }

    void templates()
    {
        QFETCH(int, index);
        QFETCH(bool, familyS);
        PhotoFolder photos;
        // The 40 extra rectangles lengthen the tool table. Template 0 then takes more than one
        // page, as replacingTheSource() confirms, so the footer check below is not limited to a
        // single page.
        const QString path
            = familyS ? photos.familySPhoto(QStringLiteral("s.jpg")) : photos.savedPhoto(QStringLiteral("b.jpg"), 40);
        ImagePdfOptWidget document(1.0);
        // The source is set first, then its data loaded, and the template comes last;
        // replacingTheSource() prepares its document in the same order.
        QVERIFY(document.setSourceFile(path));
        document.loadImageData();
        document.applyTemplate(index);
        const QList<int> types = itemTypes(document);
        QCOMPARE(types.first(), index == 1 ? int(Header) : int(MainTitle));
        QCOMPARE(types.last(), int(Footer));
        // A visible picture needs both a photo that has one and a template that shows it. The type
        // 19 photo has none, and template 2 leaves out the picture and the tool table.
        QCOMPARE(types.contains(VImage), !familyS && index != 2);
        QCOMPARE(types.contains(ToolTable), index != 2);
        // The footer is on the last page.
        const QList<PdfProxyWidget *> last = document.page(document.pageCount() - 1)->view()->items();
        QCOMPARE(last.last()->itemType(), int(Footer));
        QCOMPARE(document.reportName(), document.page(0)->mainTitleText());
        QVERIFY(!document.reportName().isEmpty());
    }

    void overflowMovesOn()
    {
        PdfDataSource source;
        ImagePdfOptWidget document(1.0);
        // The last page overflowing makes and shows a new page.
        for (int i = 0; i < 20; ++i)
            document.addComponentOpt(12);
        QCOMPARE(document.pageCount(), 2);
        QCOMPARE(document.currentPage(), document.page(1));
        QCOMPARE(document.thumbnails()->currentIndex().row(), 1);
        // An inner page's overflow goes to the top of the existing next page.
        const int onSecond = document.page(1)->view()->items().size();
        selectPage(document, 0);
        QCOMPARE(document.currentPage(), document.page(0));
        document.addComponentOpt(12);
        QCOMPARE(document.pageCount(), 2);
        QCOMPARE(document.page(1)->view()->items().size(), onSecond + 1);
        // The shown page asks its predecessor to pull up; on the first page nothing happens.
        document.delNoticePreviousPageJust();
        QCOMPARE(document.pageCount(), 2);
    }

    void removingPages()
    {
        ImagePdfOptWidget document(1.0);
        // Removing the sole page is allowed and leaves no current page. Adding an item or removing
        // again must then do nothing, and the next blank page counts as a first page once more.
        document.removeCurrentPage();
        QCOMPARE(document.pageCount(), 0);
        QVERIFY(!document.currentPage());
        document.addComponentOpt(1);
        document.removeCurrentPage();
        document.addBlankPage();
        QCOMPARE(document.pageCount(), 1);
        QVERIFY(document.page(0)->view()->isFirstPage());
        QVERIFY(document.page(0)->view()->items().isEmpty());

        document.addBlankPage();
        document.addBlankPage();
        PdfGraphicsviewWidget *upper = document.page(0);
        PdfGraphicsviewWidget *lower = document.page(2);
        QVERIFY(!lower->view()->isFirstPage());
        // The item marks the lower page: it has to be still there, alone, after the middle page is
        // removed.
        lower->addComponent(1);
        selectPage(document, 1);
        // Created after the selection, so the spy counts the removal and not the change of page
        // before it.
        QSignalSpy changed(&document, &ImagePdfOptWidget::pageChanged);
        document.removeCurrentPage();
        QCOMPARE(document.pageCount(), 2);
        QCOMPARE(document.currentPage(), upper);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(lower->view()->items().size(), 1);
        QCOMPARE(document.thumbnails()->count(), 2);
    }

    void pdfHasEveryPage()
    {
        const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
        if (pdfinfo.isEmpty())
            QSKIP("pdfinfo is not installed");
        ImagePdfOptWidget document(1.0);
        document.addBlankPage();
        document.addBlankPage();
        document.addComponentOpt(1);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("r.pdf"));
        {
            // The inner scope ends the painter first and then the writer, which completes the file
            // before pdfinfo reads it.
            QPdfWriter writer(file);
            writer.setPageSize(QPageSize(QPageSize::A4));
            writer.setResolution(100);
            writer.setPageMargins(QMarginsF(0, 0, 0, 0));
            QPainter painter(&writer);
            document.renderPages(&writer, &painter);
        }
        QProcess info;
        info.start(pdfinfo, { file });
        QVERIFY(info.waitForFinished());
        QVERIFY(QString::fromUtf8(info.readAllStandardOutput())
                    .contains(QRegularExpression(QStringLiteral("Pages:\\s+3"))));
        // One entry per page: the starting page and the two blank ones.
        QCOMPARE(document.wordContents().size(), 3);
        QVERIFY(!document.reportName().isEmpty());
    }

    void replacingTheSource()
    {
        PhotoFolder photos;
        // The first photo has 40 extra rectangles and the second 2, so the tool rows must become
        // fewer once the source changes.
        const QString first = photos.savedPhoto(QStringLiteral("a.jpg"), 40);
        const QString second = photos.savedPhoto(QStringLiteral("b.jpg"), 2);
        FakeDialogs dialogs;
        ImagePdfOptWidget document(1.0);
        document.setDialogs(&dialogs);
        QVERIFY(document.setSourceFile(first));
        document.loadImageData();
        document.applyTemplate(0);
        QVERIFY(document.pageCount() > 1);
        const int toolRowsBefore = rowsOfType(document, ToolTable);
        QSignalSpy tips(&document, &ImagePdfOptWidget::showTip);
        QSignalSpy replaced(&document, &ImagePdfOptWidget::toModifyThumbnail);

        // Choosing the loaded photo again gives a tip and no replacement. takeFirst() empties the
        // spy, so the next tip is again the first in it.
        dialogs.sourcePhoto = first;
        document.delToChangeDataSouce();
        QCOMPARE(tips.count(), 1);
        QCOMPARE(tips.takeFirst().first().toString(), QStringLiteral("选择图片已经加载"));
        // The name ends in .jpg but the content is plain text, so the refusal has to come from the
        // content. The old source stays in place.
        dialogs.sourcePhoto = photos.textFile(QStringLiteral("c.jpg"));
        document.delToChangeDataSouce();
        QCOMPARE(tips.takeFirst().first().toString(), QStringLiteral("选择图片格式不支持"));
        QCOMPARE(document.sourceFile(), first);
        QCOMPARE(replaced.count(), 0);

        dialogs.sourcePhoto = second;
        document.delToChangeDataSouce();
        QCOMPARE(replaced.count(), 1);
        QCOMPARE(replaced.first().first().toString(), second);
        QCOMPARE(document.dataSource().fileName(), QStringLiteral("b.jpg"));
        // Every tool once: the whole image and the photo's tools, whatever the split before.
        const int toolRows = rowsOfType(document, ToolTable);
        QCOMPARE(toolRows, document.dataSource().toolNames().size() + 1);
        QVERIFY(toolRows < toolRowsBefore);
        // A table that runs over several pages has one head and otherwise continuations. One head
        // in the whole document shows that the parts of the old table did not survive as tables of
        // their own. Items of other types give a null cast and are passed over.
        int heads = 0;
        for (int i = 0; i < document.pageCount(); ++i) {
            for (PdfProxyWidget *item : document.page(i)->view()->items()) {
                if (auto *tools = dynamic_cast<PdfToolTableWidget *>(item))
                    heads += tools->isContinuation() ? 0 : 1;
            }
        }
        QCOMPARE(heads, 1);
    }
};

// Creates the QApplication that widgets need and runs the slots. The moc include has to follow
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestImagePdfOptWidget)
#include "tst_imagepdfoptwidget.moc"
