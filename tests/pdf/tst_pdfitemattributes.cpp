/*
 * Checks that attribute changes addressed to an item by name reach that item and have the right
 * effect. A change goes in through the view's apply functions with one or two codes, and the test
 * reads the result back from the item. What a code means depends on the kind of item. Each test
 * gets a fresh data source and page stack from init(), and cleanup() destroys the stack first
 * because it was built on that source.
 */
#include "pdfpagefixtures.h"

#include "pdf/pdfchartitems.h"
#include "pdf/pdffooterwidget.h"
#include "pdf/pdfheaderwidget.h"
#include "pdf/pdfinfotableitems.h"
#include "pdf/pdfnormaltablewidget.h"
#include "pdf/pdfstattableitems.h"
#include "reportitems/pdfimageitem.h"
#include "reportitems/pdftablewidget.h"

#include <QSignalSpy>
#include <QtTest>

using namespace PdfPageFixtures;
using namespace PdfComponentType;

namespace {

// Fetches the item just added, as addComponent() puts these new items at the end. The view must
// hold at least one item, and the result is null if the last one is of another type.
template<class Item> Item *lastOf(PdfGraphicsView *view)
{
    return dynamic_cast<Item *>(view->items().last());
}

} // namespace

class TestPdfItemAttributes : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        registerPdfComponentMetaTypes();
    }

    void init()
    {
        // The stack is given a plain pointer, so the source has to exist before it and outlive it.
        m_source = std::make_unique<PdfDataSource>();
        fillSource(*m_source, 3);
        m_stack = std::make_unique<PageStack>(m_source.get());
    }

    void cleanup()
    {
        // The stack goes before the next init() replaces the source it points to.
        m_stack.reset();
        flush();
    }

    void pictureFlagsRenderAgain()
    {
        PdfGraphicsView *view = m_stack->view(0);
        view->addComponent(2);
        auto *ir = lastOf<PdfIrImageWidget>(view);
        const QImage before = ir->image();
        // Code 1 is the colour bar. Switching it off must change the rendered image but leave the
        // tools shown, and switching it on again must give back exactly the same image.
        view->applyBoolAttr(ir->itemName(), 1, false);
        QCOMPARE(ir->showColorBar(), false);
        QCOMPARE(ir->showTools(), true);
        QVERIFY(ir->image() != before);
        view->applyBoolAttr(ir->itemName(), 1, true);
        QCOMPARE(ir->image(), before);
        // The mode code sets the display mode whatever the attribute code.
        view->applyIntAttr(ir->itemName(), 5, 1);
        QCOMPARE(ir->displayMode(), 1);
    }

    void flipsIgnoreTheValue()
    {
        PdfGraphicsView *view = m_stack->view(0);
        view->addComponent(2);
        auto *ir = lastOf<PdfIrImageWidget>(view);
        // Code 5 flips on each call, so passing false mirrors the picture and passing true mirrors
        // it back to the identity.
        view->applyBoolAttr(ir->itemName(), 5, false);
        QCOMPARE(ir->transform(), QTransform::fromScale(-1, 1));
        view->applyBoolAttr(ir->itemName(), 5, true);
        QVERIFY(ir->transform().isIdentity());
        // After a quarter turn the horizontal flip turns about the source's other axis.
        QTransform quarter;
        quarter.rotate(90);
        ir->setTransform(quarter);
        view->applyBoolAttr(ir->itemName(), 5, false);
        // QTransform applies the left factor first. The quarter turn sends (x, y) to (-y, x), so
        // flipping y beforehand gives (y, x), which is the turned picture mirrored left to right.
        QCOMPARE(ir->transform(), QTransform::fromScale(1, -1) * quarter);
        // Code 7 clears both the flip and the turn.
        view->applyBoolAttr(ir->itemName(), 7, false);
        QVERIFY(ir->transform().isIdentity());
    }

    void chartRows()
    {
        PdfGraphicsView *view = m_stack->view(0);
        view->addComponent(10);
        auto *chart = lastOf<PdfHistogramWidget>(view);
        // The code is the row in the tool list, counted from 0, and checking a row makes it the
        // current one.
        view->applyBoolAttr(chart->itemName(), 1, true);
        QCOMPARE(chart->currentIndex(), 1);
        QVERIFY(chart->summaryText().startsWith(QStringLiteral("R2")));
        // An unchecked row keeps the index but refills from the source.
        m_source->setToolNames({ QStringLiteral("R3"), QStringLiteral("R2") });
        view->applyBoolAttr(chart->itemName(), 0, false);
        QCOMPARE(chart->currentIndex(), 1);
        QVERIFY(chart->summaryText().startsWith(QStringLiteral("R2")));
        QCOMPARE(chart->toolNames().size(), 2);
        // Row 5 is past the end of the two tools, which gives an empty name.
        view->applyBoolAttr(chart->itemName(), 5, true);
        QVERIFY(chart->currentToolName().isEmpty());
    }

    void tableStyles()
    {
        PdfGraphicsView *view = m_stack->view(0);
        view->addComponent(4);
        auto *table = lastOf<PdfGParamTableWidget>(view);
        // The first number picks the group: 0 is alignment, 1 edits the free table, 2 is the
        // colour style and 3 chooses the fields or rows shown. In groups 0 to 2 the change is made
        // although the value passed is false.
        view->applyTableBoolAttr(table->itemName(), 0, 7, false);
        QCOMPARE(table->table()->textAlignment(), Qt::Alignment(Qt::AlignCenter));
        view->applyTableBoolAttr(table->itemName(), 2, 1, false);
        QCOMPARE(table->colorType(), 1);
        // Code 5 is not taken as a colour style, so the earlier choice stays.
        view->applyTableBoolAttr(table->itemName(), 2, 5, false);
        QCOMPARE(table->colorType(), 1);
        // The meter table takes no table code.
        view->addComponent(15);
        auto *meter = lastOf<PdfMeterTableWidget>(view);
        view->applyTableBoolAttr(meter->itemName(), 2, 1, false);
        QCOMPARE(meter->colorType(), 0);
    }

    void freeTableEdits()
    {
        PdfGraphicsView *view = m_stack->view(0);
        view->addComponent(9);
        auto *table = lastOf<PdfNormalTableWidget>(view);
        QSignalSpy heights(table, &PdfProxyWidget::widgetGeometryChange);
        const int rows = table->rowCount();
        const int columns = table->columnCount();
        view->applyTableBoolAttr(table->itemName(), 1, 1, false);
        view->applyTableBoolAttr(table->itemName(), 1, 9, false);
        QCOMPARE(table->columnCount(), columns);
        QCOMPARE(heights.count(), 0);
        // Code 0 adds a row, and the single signal carries the old rectangle at index 1 and the
        // new one at index 2. Codes 1 and 9 before it left the column count as it was and sent no
        // signal.
        view->applyTableBoolAttr(table->itemName(), 1, 0, false);
        QCOMPARE(table->rowCount(), rows + 1);
        QCOMPARE(heights.count(), 1);
        QVERIFY(heights.first().at(2).toRectF().height() > heights.first().at(1).toRectF().height());
    }

    void rowChoice()
    {
        PdfGraphicsView *view = m_stack->view(0);
        view->addComponent(5);
        auto *info = lastOf<PdfImageInfoTableWidget>(view);
        // Checking field 6 makes 7 fields, two to a row of four cells, so there are 4 rows. The
        // seventh starts row 4 at cell 12, and with no eighth field cells 14 and 15 remain blank.
        view->applyTableBoolAttr(info->itemName(), 3, 6, true);
        QCOMPARE(info->shownCount(), 7);
        QCOMPARE(info->rowCount(), 4);
        const PdfTableCells cells = info->tableTexts();
        QCOMPARE(cells.at(12).text, QStringLiteral("最高温"));
        QVERIFY(cells.at(14).text.isEmpty());
        QVERIFY(cells.at(15).text.isEmpty());

        view->addComponent(4);
        auto *params = lastOf<PdfGParamTableWidget>(view);
        const int columns = params->columnCount();
        // In this table a field is a column, so hiding one makes it narrower and the row count is
        // 2.
        view->applyTableBoolAttr(params->itemName(), 3, 0, false);
        QCOMPARE(params->columnCount(), columns - 1);
        QCOMPARE(params->rowCount(), 2);

        view->addComponent(6);
        auto *tools = lastOf<PdfToolTableWidget>(view);
        // Heading, G, R1, R2, R3, L1.
        QCOMPARE(tools->rowCount(), 6);
        // The code counts tool rows from 0 with G first, so 2 is R2. Its row goes and R3 moves up
        // to row 3, whose first cell is 3 * 4 = 12.
        view->applyTableBoolAttr(tools->itemName(), 3, 2, false);
        QCOMPARE(tools->rowCount(), 5);
        QCOMPARE(tools->tableTexts().at(2 * 4).text, QStringLiteral("R1"));
        QCOMPARE(tools->tableTexts().at(3 * 4).text, QStringLiteral("R3"));
    }

    void headerAndFooterTexts()
    {
        PdfGraphicsView *view = m_stack->view(0);
        view->addComponent(0);
        auto *header = lastOf<PdfHeaderWidget>(view);
        view->addComponent(14);
        auto *footer = lastOf<PdfFooterWidget>(view);
        // The same code differs by item: 1 is the company in a header but the date in a footer.
        view->applyStringAttr(header->itemName(), 1, QStringLiteral("ACME"));
        view->applyStringAttr(header->itemName(), 2, QStringLiteral("Li"));
        view->applyStringAttr(footer->itemName(), 1, QStringLiteral("2024/03/05"));
        view->applyStringAttr(footer->itemName(), 0, QStringLiteral("Wang"));
        QCOMPARE(header->company(), QStringLiteral("ACME"));
        QCOMPARE(header->reporter(), QStringLiteral("Li"));
        QCOMPARE(footer->date(), QStringLiteral("2024/03/05"));
        QCOMPARE(footer->reviewer(), QStringLiteral("Wang"));
        QImage logo(40, 20, QImage::Format_RGB32);
        logo.fill(Qt::green);
        view->applyImageAttr(header->itemName(), 0, logo);
        QCOMPARE(header->logo(), logo);
        // Image code 1 is not the logo, so the null image must not replace the one set before.
        view->applyImageAttr(header->itemName(), 1, QImage());
        QCOMPARE(header->logo(), logo);
    }

    // A name that the page does not hold changes nothing there, and no change renders the thumbnail.
    void otherNamesAndNoThumbnail()
    {
        PdfGraphicsView *first = m_stack->view(0);
        first->addComponent(0);
        auto *header = lastOf<PdfHeaderWidget>(first);
        PdfGraphicsView *second = m_stack->addPage()->view();
        second->addComponent(0);
        // Thumbnails caused by adding the headers have to be done first, or they would be counted
        // against the changes below.
        flush();
        const QMap<QString, int> counts = m_stack->thumbnailCounts;
        first->applyStringAttr(lastOf<PdfHeaderWidget>(second)->itemName(), 1, QStringLiteral("X"));
        first->applyStringAttr(QString(), 1, QStringLiteral("X"));
        QVERIFY(header->company() != QStringLiteral("X"));
        first->applyStringAttr(header->itemName(), 1, QStringLiteral("Y"));
        flush();
        QCOMPARE(m_stack->thumbnailCounts, counts);
    }

private:
    // Declared before the stack because members are destroyed in reverse order, so the source goes
    // last.
    std::unique_ptr<PdfDataSource> m_source;
    std::unique_ptr<PageStack> m_stack;
};

QTEST_MAIN(TestPdfItemAttributes)
#include "tst_pdfitemattributes.moc"
