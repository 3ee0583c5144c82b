/*
 * Checks how one report page places its items and how content passes between pages. Items fill
 * rows from left to right starting at (41, 51); what no longer fits above y 1119 leaves in order
 * for the next page, and freed space lets items move back up. Tests on a lone view read its
 * signals through QSignalSpy, while tests on a PageStack look at the pages that result. The _data
 * functions supply the rows that QtTest feeds to the function of the same name. Some reflows are
 * deferred, so those tests wait before they compare.
 */
#include "pdfpagefixtures.h"

#include "pdf/pdfnormaltablewidget.h"
#include "pdf/pdfstattableitems.h"
#include "pdf/pdftextwidget.h"
#include "reportitems/pdfdimensionitem.h"

#include <QSignalSpy>
#include <QtTest>

using namespace PdfPageFixtures;
using namespace PdfComponentType;

namespace {

// The rectangle sets the size under test, while the image stays 8 by 8 whatever w and h are. The
// origin is left at 0, 0 because the page chooses the position itself: as the first item it ends
// up at (41, 51).
PdfComponentInfo picture(double w, double h)
{
    PdfComponentInfo record;
    record.type = VImage;
    record.rect = QRectF(0, 0, w, h);
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::gray);
    record.picture = PackedImage(image);
    return record;
}

QList<QRectF> geometries(const PdfGraphicsView *view)
{
    QList<QRectF> list;
    for (const PdfProxyWidget *item : view->items())
        list.append(item->geometry());
    return list;
}

// Names identify an item after a move, when its position no longer does.
QStringList names(const PdfGraphicsView *view)
{
    QStringList list;
    for (const PageItemEntry &entry : view->entries())
        list.append(entry.name);
    return list;
}

// Each piece of a split table repeats the heading row, so one row per piece is taken off. Pieces
// of 42 and 10 rows count as 41 + 9 = 50. The type passed must belong to items derived from
// PdfTableItem, because static_cast does no check.
int dataRows(const QList<PdfProxyWidget *> &items, int type)
{
    int rows = 0;
    for (const PdfProxyWidget *item : items) {
        if (item->itemType() == type)
            rows += static_cast<const PdfTableItem *>(item)->rowCount() - 1;
    }
    return rows;
}

} // namespace

class TestPdfGraphicsView : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Test mode makes QStandardPaths return separate test locations, which keeps files
        // resolved through it apart from the user's own. The meta types are registered before the
        // first test because the spies hand component records back through QVariant.
        QStandardPaths::setTestModeEnabled(true);
        registerPdfComponentMetaTypes();
    }

    void geometry()
    {
        PdfGraphicsView view(100, 1.27, 1.27, 1.27, 1.27);
        const PdfPageGeometry &g = view.pageGeometry();
        QCOMPARE(g.pageRect, QRectF(0, 0, 827, 1170));
        QCOMPARE(view.sceneRect(), QRectF(0, 0, 827, 1170));
        // The content rectangle is the page less 51 px on each side: 827 - 2 * 51 = 725 and 1170 -
        // 2 * 51 = 1068. The flow area reaches 10 px further to the left and right, so it starts
        // at 41 and is 745 wide, but has the same height. Its far edges are 51 + 1068 = 1119 and
        // 41 + 745 = 786, the limits that the placement tests below rely on.
        QCOMPARE(g.contentRect, QRectF(51, 51, 725, 1068));
        QCOMPARE(g.flowArea, QRectF(41, 51, 745, 1068));
        QCOMPARE(g.flowBottom, 1119);
        QCOMPARE(g.flowRight, 786);
        // The marks are 24 px squares that touch the content rectangle from outside. Mark 0 sits
        // at 51 - 24 = 27 on both axes, and mark 3 starts at the opposite corner, 51 + 725 = 776
        // and 1119.
        QCOMPARE(view.cornerMark(0)->rect(), QRectF(27, 27, 24, 24));
        QCOMPARE(view.cornerMark(3)->rect(), QRectF(776, 1119, 24, 24));
        // An empty page has its cursor at the top left of the flow area, where the first item
        // goes.
        QCOMPARE(QPoint(view.cursorX(), view.cursorY()), QPoint(41, 51));
    }

    // The column leaving holds how many items must end up on the second page; 0 means that no
    // second page may appear.
    void flowRule_data()
    {
        QTest::addColumn<QList<QSizeF>>("sizes");
        QTest::addColumn<QList<QPointF>>("placed");
        QTest::addColumn<int>("leaving");
        // Two items of 372 take 744 of the 745 px, so the second goes to 41 + 372 = 413. The third
        // starts below the tallest item of the first row, at 51 + 120 = 171.
        QTest::newRow("two halves, third starts a row") << QList<QSizeF> { { 372, 100 }, { 372, 120 }, { 372, 50 } }
                                                        << QList<QPointF> { { 41, 51 }, { 413, 51 }, { 41, 171 } } << 0;
        QTest::newRow("full width at a row start")
            << QList<QSizeF> { { 745, 100 }, { 745, 100 } } << QList<QPointF> { { 41, 51 }, { 41, 151 } } << 0;
        // 51 + 1000 + 68 is exactly 1119, so touching the bottom edge still counts as fitting.
        QTest::newRow("exact bottom fits")
            << QList<QSizeF> { { 745, 1000 }, { 745, 68 } } << QList<QPointF> { { 41, 51 }, { 41, 1051 } } << 0;
        // The small last one would fit on its own, but order is kept.
        QTest::newRow("one pixel more sends it and all after")
            << QList<QSizeF> { { 745, 1000 }, { 745, 69 }, { 100, 10 } } << QList<QPointF> { { 41, 51 } } << 2;
        // An item of 1500 px fits on no page, so it stays where it is at the top instead of being
        // sent on. The item behind it has no room left and leaves.
        QTest::newRow("taller than a page stays on top")
            << QList<QSizeF> { { 745, 1500 }, { 100, 10 } } << QList<QPointF> { { 41, 51 } } << 1;
    }

    void flowRule()
    {
        QFETCH(QList<QSizeF>, sizes);
        QFETCH(QList<QPointF>, placed);
        QFETCH(int, leaving);
        PdfDataSource source;
        PageStack stack(&source);
        PdfMoveComponetsInfo records;
        for (const QSizeF &size : sizes)
            records.append(picture(size.width(), size.height()));
        stack.page(0)->insertComponentsAtTop(records);
        QList<QPointF> positions;
        for (const QRectF &g : geometries(stack.view(0)))
            positions.append(g.topLeft());
        QCOMPARE(positions, placed);
        QCOMPARE(stack.count(), leaving > 0 ? 2 : 1);
        if (leaving > 0)
            QCOMPARE(stack.view(1)->items().size(), leaving);
    }

    // Both insert and drag are indexes into the starting order ABC: drag is the item that moves
    // and insert the one it is dropped on. Side 0 puts it before that item and side 1 behind it.
    // The last case drops B behind A, where it already is, so the order must not change.
    void reorder_data()
    {
        QTest::addColumn<int>("insert");
        QTest::addColumn<int>("drag");
        QTest::addColumn<int>("side");
        QTest::addColumn<QString>("order");
        QTest::newRow("C onto A right") << 0 << 2 << 1 << "ACB";
        QTest::newRow("A onto C left") << 2 << 0 << 0 << "BAC";
        QTest::newRow("A onto B right") << 1 << 0 << 1 << "BAC";
        QTest::newRow("B onto A right") << 0 << 1 << 1 << "ABC";
    }

    void reorder()
    {
        QFETCH(int, insert);
        QFETCH(int, drag);
        QFETCH(int, side);
        QFETCH(QString, order);
        PdfDataSource source;
        PageStack stack(&source);
        PdfGraphicsView *view = stack.view(0);
        view->appendComponents({ picture(200, 100), picture(200, 100), picture(200, 100) });
        const QStringList abc = names(view);
        view->delItemOrderChange(abc.at(insert), abc.at(drag), side);
        // Translates names back to letters by their place in the starting order, so a page holding
        // the first, third and second item reads ACB.
        const auto orderNow = [&] {
            QString result;
            for (const QString &name : names(view))
                result += QChar('A' + abc.indexOf(name));
            return result;
        };
        // The reflow runs on a 10 ms timer, which a loaded machine may fire late.
        QTRY_COMPARE(orderNow(), order);
        QTRY_COMPARE(geometries(view).first().topLeft(), QPointF(41, 51));
    }

    // The table takes 62 px plus 24 px for each row below the heading. With 300 px of room 9 rows
    // take 62 + 9 * 24 = 278 and a tenth would need 302, so 21 rows go on at 62 + 21 * 24 = 566.
    // With 80 px not even one row fits, as that takes 86, and the full 782 px leave.
    void topSplit_data()
    {
        QTest::addColumn<int>("room");
        QTest::addColumn<int>("keptHeight");
        QTest::addColumn<int>("sentHeight");
        QTest::addColumn<int>("sentNames");
        QTest::newRow("300 px keeps 9 rows") << 300 << 278 << 566 << 21;
        QTest::newRow("80 px sends the whole table") << 80 << 0 << 782 << 30;
    }

    void topSplit()
    {
        QFETCH(int, room);
        QFETCH(int, keptHeight);
        QFETCH(int, sentHeight);
        QFETCH(int, sentNames);
        PdfDataSource source;
        fillSource(source, 29);
        PdfGraphicsView view(100, 1.27, 1.27, 1.27, 1.27);
        view.setDataSource(&source);
        QSignalSpy down(&view, &PdfGraphicsView::readjustFordown);
        // Taking 29 names and putting G in front gives 30 tool rows, which with the heading make
        // the row count of 31.
        QStringList tools = QStringList { QStringLiteral("G") } + source.toolNames().mid(0, 29);
        PdfComponentInfo table;
        table.type = ToolTable;
        table.rect = QRectF(0, 0, 745, 62 + 30 * 24);
        table.rowNames = tools;
        table.rowFlags = QVector<bool>(30, true);
        table.rowCount = 31;
        table.columnCount = 4;
        // The picture fills the page down to the given room, so the table starts exactly 300 or 80
        // px above the bottom. The view stands alone here, so what leaves is read from the signal
        // instead of from a next page.
        view.insertComponentsAtTop({ picture(745, 1068 - room), table });
        QCOMPARE(down.count(), 1);
        const PdfMoveComponetsInfo sent = down.at(0).at(0).value<PdfMoveComponetsInfo>();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(int(sent.first().rect.height()), sentHeight);
        QCOMPARE(sent.first().rowNames.size(), sentNames);
        QCOMPARE(sent.first().rowNames.last(), tools.last());
        // A table that left a part behind is marked as a continuation; one that moves whole is
        // not.
        QCOMPARE(sent.first().continuation, keptHeight > 0);
        QCOMPARE(view.items().size(), keptHeight > 0 ? 2 : 1);
        if (keptHeight > 0) {
            // The part sent on brings its own heading row, hence 21 tool rows but 22 rows of
            // cells, four to a row.
            QCOMPARE(sent.first().cells.first().text, QStringLiteral("区域"));
            QCOMPARE(sent.first().cells.size(), 4 * 22);
            const auto *kept = static_cast<PdfToolTableWidget *>(view.items().last());
            QCOMPARE(int(kept->geometry().height()), keptHeight);
            QCOMPARE(kept->rowCount(), 10);
            // Cell 4 is the first cell of the second row, where the row named G shows its label.
            QCOMPARE(kept->tableTexts().at(4).text, QStringLiteral("全图"));
            // Joined, the two parts give back the full list, so no row is lost or repeated at the
            // cut.
            QCOMPARE(kept->rowNames() + sent.first().rowNames, tools);
        }
    }

    // Widths decide the rows: 500 + 300 is over 745 and breaks the row, while 400 + 300 = 700 lets
    // two items share one, which puts the second at 41 + 400 = 441 or 41 + 300 = 341. In the last
    // case 1100 is more than the 1068 px of the flow area, so the first item stays on top and the
    // second leaves.
    void relayout_data()
    {
        QTest::addColumn<QList<QSizeF>>("sizes");
        QTest::addColumn<int>("resized");
        QTest::addColumn<QSizeF>("newSize");
        QTest::addColumn<QList<QPointF>>("placed");
        QTest::newRow("wider pushes the next item to a new row")
            << QList<QSizeF> { { 300, 100 }, { 300, 100 } } << 0 << QSizeF(500, 100)
            << QList<QPointF> { { 41, 51 }, { 41, 151 } };
        QTest::newRow("narrower joins the row above") << QList<QSizeF> { { 400, 100 }, { 400, 100 } } << 1
                                                      << QSizeF(300, 100) << QList<QPointF> { { 41, 51 }, { 441, 51 } };
        QTest::newRow("narrower in the first row pulls the next one up")
            << QList<QSizeF> { { 400, 100 }, { 400, 100 } } << 0 << QSizeF(300, 100)
            << QList<QPointF> { { 41, 51 }, { 341, 51 } };
        QTest::newRow("taller first item stays and the rest goes")
            << QList<QSizeF> { { 745, 100 }, { 745, 100 } } << 0 << QSizeF(745, 1100) << QList<QPointF> { { 41, 51 } };
    }

    void relayout()
    {
        QFETCH(QList<QSizeF>, sizes);
        QFETCH(int, resized);
        QFETCH(QSizeF, newSize);
        QFETCH(QList<QPointF>, placed);
        PdfDataSource source;
        PageStack stack(&source);
        PdfGraphicsView *view = stack.view(0);
        PdfMoveComponetsInfo records;
        for (const QSizeF &size : sizes)
            records.append(picture(size.width(), size.height()));
        view->appendComponents(records);
        const PageItemEntry entry = view->entries().at(resized);
        const QRectF old = entry.item->geometry();
        // The change is reported straight to the view with the old and the new rectangle.
        // Positions are read right after it, so this relayout has to be complete when the call
        // returns, unlike the timed one after a reorder.
        view->delWidgetGeometryChange(entry.name, old, QRectF(old.topLeft(), newSize));
        QList<QPointF> positions;
        for (const QRectF &g : geometries(view))
            positions.append(g.topLeft());
        QCOMPARE(positions, placed);
        QCOMPARE(stack.count(), placed.size() < sizes.size() ? 2 : 1);
    }

    // A narrower first row may now fit at the end of the page before, so the page sends a notice.
    // The first page has nothing before it and must stay silent, which makes the expected count
    // equal to the page index: 0, then 1.
    void narrowerFirstRowNoticesOnlyLaterPages()
    {
        PdfDataSource source;
        PageStack stack(&source);
        stack.addPage();
        for (int i = 0; i < 2; ++i) {
            PdfGraphicsView *view = stack.view(i);
            view->appendComponents({ picture(400, 100) });
            // Created after the append, so that signals from placing the picture are not counted.
            QSignalSpy notice(view, &PdfGraphicsView::noticePreviousPageJust);
            const PageItemEntry entry = view->entries().first();
            view->delWidgetGeometryChange(entry.name, entry.item->geometry(), QRectF(41, 51, 300, 100));
            QCOMPARE(notice.count(), i);
        }
    }

    // The gap runs from gapY down to 1119 and each picture is 300 px high. From 1100 there are 19
    // px, too little for one; from 51 there are 1068 px, enough for the 900 of three; from 700
    // there are 419 px, so one goes and a second would not fit. The signal is expected when some
    // items go and others stay.
    void takeForGap_data()
    {
        QTest::addColumn<int>("gapY");
        QTest::addColumn<int>("taken");
        QTest::addColumn<int>("upSignals");
        QTest::newRow("none fits") << 1100 << 0 << 0;
        QTest::newRow("all fit") << 51 << 3 << 0;
        QTest::newRow("some fit") << 700 << 1 << 1;
    }

    void takeForGap()
    {
        QFETCH(int, gapY);
        QFETCH(int, taken);
        QFETCH(int, upSignals);
        PdfGraphicsView view(100, 1.27, 1.27, 1.27, 1.27);
        view.appendComponents({ picture(745, 300), picture(745, 300), picture(745, 300) });
        const QStringList before = names(&view);
        QSignalSpy up(&view, &PdfGraphicsView::readjustForup);
        const PdfMoveComponetsInfo records = view.takeComponentsForGap(41, gapY, 0);
        QCOMPARE(records.size(), taken);
        // When sent, the signal carries 786, 351 and 300: the right edge of a full row, 41 + 745,
        // then the top of the second row, 51 + 300, and the height of that row.
        QCOMPARE(up.count(), upSignals);
        // Records are taken from the front, so what remains is the tail of the old order.
        QCOMPARE(names(&view), before.mid(taken));
        if (!view.items().isEmpty())
            QCOMPARE(geometries(&view).first().topLeft(), QPointF(41, 51));
        // The two left close up: the page now ends after its second row.
        if (upSignals)
            QCOMPARE(up.first(), (QList<QVariant> { 786, 351, 300 }));
        // With nothing left, the cursor goes back to where it is on a new page.
        if (taken == 3)
            QCOMPARE(QPoint(view.cursorX(), view.cursorY()), QPoint(41, 51));
    }

    // Records pulled back that no longer fit go down again, in order.
    void appendKeepsWhatDoesNotFit()
    {
        PdfDataSource source;
        PageStack stack(&source);
        // The first two take 1000 px and leave 68, so the 200 px picture must go. The last one, 40
        // px high, would still fit there but follows it to keep the order, and lands below it at
        // 51 + 200 = 251.
        stack.page(0)->appendComponents({ picture(745, 900), picture(745, 100), picture(745, 200), picture(100, 40) });
        QCOMPARE(stack.view(0)->items().size(), 2);
        QCOMPARE(stack.count(), 2);
        QCOMPARE(geometries(stack.view(1)), (QList<QRectF> { { 41, 51, 745, 200 }, { 41, 251, 100, 40 } }));
    }

    void cascadeDownAndUp()
    {
        PdfDataSource source;
        PageStack stack(&source);
        PdfMoveComponetsInfo records;
        for (int i = 0; i < 6; ++i)
            records.append(picture(745, 400));
        // Two pictures of 400 px fit on a page and a third would need 1200 px, so six fill three
        // pages, with each page passing its surplus to the next.
        stack.page(0)->insertComponentsAtTop(records);
        QCOMPARE(stack.count(), 3);
        const QList<PdfProxyWidget *> all = stack.allItems();
        for (int i = 0; i < 3; ++i)
            QCOMPARE(stack.view(i)->items().size(), 2);

        // Deleting the first item pulls one item up from every later page; the last one is left empty.
        for (int round = 0; round < 2; ++round) {
            PdfGraphicsView *first = stack.view(0);
            first->items().first()->setSelected(true);
            first->addComponent(DeleteCode);
            // The wait is longer than the 10 ms reflow timer, so the page can close up before the
            // next round or the counts.
            QTest::qWait(30);
            flush();
        }
        // Six items less two leave 2, 2 and 0: the emptied page stays in the stack.
        QCOMPARE(stack.count(), 3);
        QCOMPARE(stack.view(0)->items().size(), 2);
        QCOMPARE(stack.view(1)->items().size(), 2);
        QCOMPARE(stack.view(2)->items().size(), 0);
        QCOMPARE(geometries(stack.view(1)).last().topLeft(), QPointF(41, 451));
    }

    // Content that fits on no page must come to rest at the top of one. If it were passed on from
    // there, the stack would keep growing past the two pages expected.
    void tallContentAddsOnlyItsPages_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("pages");
        QTest::newRow("free table of 60 rows") << "free" << 2;
        QTest::newRow("50 meter readings") << "meter" << 2;
        QTest::newRow("text taller than a page") << "text" << 2;
    }

    void tallContentAddsOnlyItsPages()
    {
        QFETCH(QString, kind);
        QFETCH(int, pages);
        PdfDataSource source;
        fillSource(source, 3, 2, kind == QLatin1String("meter") ? 50 : 1);
        PageStack stack(&source);
        if (kind == QLatin1String("free")) {
            PdfComponentInfo table;
            table.type = NormalTable;
            table.rowCount = 60;
            table.columnCount = 2;
            // The height is 60 * 24 + 4 = 1444 px, more than the 1068 of a page, and the table
            // must still start on the first one.
            table.rect = QRectF(0, 0, 745, 60 * 24 + 4);
            stack.page(0)->insertComponentsAtTop({ table, picture(372, 324) });
            QCOMPARE(stack.view(0)->items().first()->itemType(), int(NormalTable));
        } else if (kind == QLatin1String("meter")) {
            stack.add(15);
            QCOMPARE(dataRows(stack.allItems(), MeterTable), 50);
            // The second page holds a heading and 9 readings, which leaves 41 for the first.
            QCOMPARE(stack.view(1)->items().size(), 1);
            QCOMPARE(static_cast<PdfTableItem *>(stack.view(1)->items().first())->rowCount(), 10);
        } else {
            stack.add(1);
            stack.add(12);
            auto *text = static_cast<PdfTextWidget *>(stack.view(0)->items().last());
            QStringList lines;
            for (int i = 0; i < 120; ++i)
                lines.append(QStringLiteral("line %1").arg(i));
            // The title above keeps the text from starting on top, so growing moves it to the
            // second page. There it is the first item and stays, although it is taller than the
            // page.
            text->setText(lines.join(QLatin1Char('\n')));
            flush();
            QCOMPARE(stack.view(0)->items().size(), 1);
            QCOMPARE(stack.view(1)->items().first()->itemType(), int(Text));
        }
        flush();
        QCOMPARE(stack.count(), pages);
    }

    // A tool table that starts a page and grows past it is split there; its rows go on once.
    void tableGrowingAtTheTopSplits()
    {
        PdfDataSource source;
        fillSource(source, 3);
        PageStack stack(&source);
        stack.add(6);
        stack.add(14);
        fillSource(source, 70); // 72 rows: 41 stay, 31 and the footer go on
        // The flow area of 1068 px takes 62 + 41 * 24 = 1046 px, while a 42nd row would make 1070.
        // That is where the cut falls.
        stack.view(0)->refreshComponents();
        flush();
        QCOMPARE(stack.count(), 2);
        QStringList rows;
        for (PdfProxyWidget *item : stack.allItems()) {
            if (auto *tools = dynamic_cast<PdfToolTableWidget *>(item))
                rows += tools->rowNames();
        }
        QCOMPARE(rows, QStringList { QStringLiteral("G") } + source.toolNames());
        QCOMPARE(stack.view(1)->items().last()->itemType(), int(Footer));
        QVERIFY(dynamic_cast<PdfToolTableWidget *>(stack.view(1)->items().first())->isContinuation());
    }

    // A template's codes keep their order across pages; each tool appears once.
    void templateOrder()
    {
        PdfDataSource source;
        fillSource(source, 60, 3, 2);
        PageStack stack(&source);
        // Here code n gives type 1000 + n, except that 14 gives 1013 and 15 gives 1014.
        for (int code : { 0, 1, 2, 3, 5, 4, 15, 6, 7, 12, 14 })
            stack.add(code);
        flush();
        QList<int> types;
        QStringList toolRows;
        for (PdfProxyWidget *item : stack.allItems()) {
            // Neighbouring pieces of the split tool table count once, but a repeated item of
            // another type is still added and would make the comparison fail.
            if (types.isEmpty() || types.last() != item->itemType() || item->itemType() != ToolTable)
                types.append(item->itemType());
            if (auto *tools = dynamic_cast<PdfToolTableWidget *>(item))
                toolRows += tools->rowNames();
        }
        QCOMPARE(types, (QList<int> { 1000, 1001, 1002, 1003, 1005, 1004, 1014, 1006, 1007, 1012, 1013 }));
        QCOMPARE(toolRows, QStringList { QStringLiteral("G") } + source.toolNames());
        QVERIFY(stack.count() >= 3);
        for (int i = 0; i < stack.count(); ++i)
            QVERIFY(!stack.view(i)->items().isEmpty());
    }

    void selection()
    {
        PdfDataSource source;
        fillSource(source, 2);
        PageStack stack(&source);
        PdfGraphicsView *view = stack.view(0);
        stack.add(1);
        stack.add(15);
        stack.add(2);
        QSignalSpy selected(view, &PdfGraphicsView::sendSelectItemInfo);
        // Index 2 is the infrared picture, as items keep the order in which they were added.
        view->items().at(2)->setSelected(true);
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.last().at(1).value<PdfComponentInfo>().type, int(IrImage));
        // Selection raises the item to z value 1.0, and bringToFront() lifts it 0.1 higher.
        QCOMPARE(view->items().at(2)->zValue(), 1.0);
        view->bringToFront();
        QCOMPARE(view->items().at(2)->zValue(), 1.1);
        view->clearSelection();
        // Clearing sends the signal too, with an empty name and a record of type 0, so a listener
        // learns that nothing is selected.
        QCOMPARE(selected.last().at(0).toString(), QString());
        QCOMPARE(selected.last().at(1).value<PdfComponentInfo>().type, 0);

        // A selected meter table keeps its name but sends no record; deleting removes it.
        const int before = selected.count();
        PdfProxyWidget *meter = view->items().at(1);
        meter->setSelected(true);
        QCOMPARE(selected.count(), before);
        QCOMPARE(view->selectedItemName(), meter->itemName());
        view->addComponent(DeleteCode);
        QCOMPARE(view->items().size(), 2);
        // With the table gone the picture moves up to directly below the title, which takes the 73
        // px from 51 to 124.
        QTRY_COMPARE(geometries(view).last().topLeft(), QPointF(41, 124));
        QCOMPARE(view->selectedItemName(), QString());
        QCOMPARE(view->mainTitleText(), QStringLiteral("电气设备红外检查分析报告"));
    }
};

QTEST_MAIN(TestPdfGraphicsView)
#include "tst_pdfgraphicsview.moc"
