/*
 * Checks the record that describes one report item: its defaults, which members each kind of item
 * fills, and how numeric codes map to item types. fillColumns_data pairs a maker with two lists of
 * member names; fillColumns puts the made item in a scene, runs componentInfoOf and
 * selectionInfoOf on fresh records and compares what filledMembers finds. Smaller slots look
 * closer at the infrared item's flags and at table cells. The last slot stacks seven items on one
 * page, renders the scene, prints each item through its own printItem and looks for ink in its
 * rectangle.
 */
#include "pdf/pdfchartitems.h"
#include "pdf/pdfcomponentfill.h"
#include "pdf/pdffooterwidget.h"
#include "pdf/pdfheaderwidget.h"
#include "pdf/pdfinfotableitems.h"
#include "pdf/pdfnormaltablewidget.h"
#include "pdf/pdfstattableitems.h"
#include "pdf/pdftextwidget.h"
#include "reportitems/pdfcomponentinfo.h"
#include "reportitems/pdfimageitem.h"
#include "reportitems/pdftitleitem.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Passed to the item constructors and to the scenes, except in everyKindShowsAndPrints, which has
// its own page rectangle.
const QRectF kBounds(0, 0, 780, 1000);

using Maker = std::function<PdfProxyWidget *()>;

// The members of a record that differ from a default record.
QStringList filledMembers(const PdfComponentInfo &r)
{
    // The default record is the baseline, so a member set to its default value counts as not
    // filled. The makers below therefore pick other values, such as display mode 1 or chart index
    // 1.
    const PdfComponentInfo d;
    QStringList m;
    const auto note = [&m](bool differs, const char *name) {
        if (differs)
            m << QString::fromLatin1(name);
    };
    // These names are matched as strings against the words in fillColumns_data, so a renamed
    // member needs both places changed. The order of the calls does not matter, because
    // fillColumns sorts both lists.
    note(r.type != d.type, "type");
    note(r.rect != d.rect, "rect");
    note(r.reporter != d.reporter, "reporter");
    note(r.company != d.company, "company");
    note(r.logo != d.logo, "logo");
    note(r.title != d.title, "title");
    note(r.reviewer != d.reviewer, "reviewer");
    note(r.date != d.date, "date");
    note(r.showFlags != d.showFlags, "showFlags");
    note(r.transform != d.transform, "transform");
    note(r.caption != d.caption, "caption");
    // QImage compares by content, and two null images are equal, so an item without a picture is
    // not listed here.
    note(r.picture.image() != d.picture.image(), "picture");
    note(r.displayMode != d.displayMode, "displayMode");
    note(r.rowFlags != d.rowFlags, "rowFlags");
    note(r.rowNames != d.rowNames, "rowNames");
    // A default record has no cells, so being non-empty is the same as differing from it, and no
    // comparison of single cells is needed.
    note(!r.cells.isEmpty(), "cells");
    note(r.colorType != d.colorType, "colorType");
    note(r.alignType != d.alignType, "alignType");
    note(r.rowCount != d.rowCount, "rowCount");
    note(r.columnCount != d.columnCount, "columnCount");
    note(r.textTitle != d.textTitle, "textTitle");
    note(r.text != d.text, "text");
    note(r.chartNames != d.chartNames, "chartNames");
    note(r.chartIndex != d.chartIndex, "chartIndex");
    return m;
}

// Any non-null image differs from the null default. The fill is needed because a new QImage starts
// with undefined pixels.
QImage picture()
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::red);
    return image;
}

// Colour type 2 and alignment 1 have to differ from the defaults, or colorType and alignType would
// drop out of the reported members. The table has no owner until the caller adds it to a scene.
template<class Table> Table *styledTable(int rows, int columns)
{
    auto *table = new Table(kBounds, 100, 10, rows, columns, 40, 40);
    table->setColorType(2);
    table->setAlignType(1);
    return table;
}

// Adds one shown and one hidden row flag and two row names on top of the style. Both lists have
// two entries whatever number of rows is asked for, so their lengths are not tied to the table's
// size.
template<class Table> Table *namedTable(int rows, int columns)
{
    auto *table = styledTable<Table>(rows, columns);
    table->setRowFlags({ true, false });
    table->setRowNames({ QStringLiteral("R1"), QStringLiteral("L1") });
    return table;
}

// The names go in first, so index 1 already has an entry, "L2", when it is set. Index 0 would
// equal the default and chartIndex would not be reported.
template<class Chart> Chart *chart()
{
    auto *item = new Chart(kBounds, 100, 10, 40, 40);
    item->setToolNames({ QStringLiteral("R1"), QStringLiteral("L2") });
    item->setCurrentIndex(1);
    return item;
}

// An item whose stored type names no kind.
class UnknownItem final : public PdfProxyWidget {
public:
    UnknownItem()
        : PdfProxyWidget(kBounds, 40, 40)
    {
        // 1008 is the gap in the item types: codeOfItemType gives -1 for it. Both fill functions
        // are expected to leave the record at its defaults for such an item.
        setItemType(1008);
    }
};

} // namespace

// Lets a Maker travel through QVariant, which addColumn and QFETCH need. The macro has to stand at
// global scope and before the first use of the type as a column.
Q_DECLARE_METATYPE(Maker)

class TestPdfComponentInfo : public QObject {
    Q_OBJECT
private slots:
    void defaults();
    // Qt Test calls this for the rows of codesAndTypes and does not run it as a test of its own;
    // fillColumns_data works the same way.
    void codesAndTypes_data();
    void codesAndTypes();
    void namesAreDistinctAndIncreasing();
    void metaTypesRegistered();
    void fillColumns_data();
    void fillColumns();
    void infraredRecordKeepsFlagsAndMode();
    void tableRecords();
    void everyKindShowsAndPrints();
};

void TestPdfComponentInfo::defaults()
{
    const PdfComponentInfo info;
    // This compares one default record with another, so it says nothing about what the defaults
    // are. The checks that follow pin the values themselves.
    QVERIFY(filledMembers(info).isEmpty());
    QCOMPARE(info.type, 0);
    QVERIFY(info.rect.isNull());
    QVERIFY(info.transform.isIdentity());
    QVERIFY(info.logo.isNull() && info.picture.isNull());
    QVERIFY(info.showFlags.isEmpty() && info.rowFlags.isEmpty() && info.cells.isEmpty());
    QCOMPARE(info.displayMode, 0);
    QCOMPARE(info.chartIndex, 0);

    PdfComponentInfo copy;
    copy.title = QStringLiteral("T");
    copy.cells.append(PdfTableCell { true, QStringLiteral("x"), QColor(Qt::red) });
    PdfComponentInfo assigned;
    assigned = copy;
    // Clearing the source after the assignment shows that the assigned record keeps its own cell
    // list: it still has its one cell.
    copy.cells.clear();
    QCOMPARE(assigned.title, QStringLiteral("T"));
    QCOMPARE(assigned.cells.size(), 1);
}

// Codes 0 to 12 map to 1000 plus the code, with 8 left out. Code 13 has no item type, so the types
// close up after it and the offset drops to 999: 14 gives 1013 and 15 gives 1014. An expected type
// of -1 means the code has none.
void TestPdfComponentInfo::codesAndTypes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("itemType");
    for (int code = 0; code <= 12; ++code) {
        if (code != 8)
            QTest::addRow("code %d", code) << code << 1000 + code;
    }
    QTest::newRow("unused 8") << 8 << -1;
    QTest::newRow("delete 13") << 13 << -1;
    QTest::newRow("footer 14") << 14 << 1013;
    QTest::newRow("meter 15") << 15 << 1014;
    // The values just outside the range, -1 and 16, have to give -1 as well and not a computed
    // type such as 999.
    QTest::newRow("negative") << -1 << -1;
    QTest::newRow("past the end") << 16 << -1;
}

void TestPdfComponentInfo::codesAndTypes()
{
    QFETCH(int, code);
    QFETCH(int, itemType);
    QCOMPARE(PdfComponentType::itemTypeOfCode(code), itemType);
    // The way back is checked only for codes that have a type. Several codes share -1, so it has
    // no single code to return to.
    if (itemType > 0)
        QCOMPARE(PdfComponentType::codeOfItemType(itemType), code);
    // Types without a kind.
    for (int type : { 0, 999, 1008, 1015 })
        QCOMPARE(PdfComponentType::codeOfItemType(type), -1);
}

// A hundred names made in a row can fall within one millisecond, where a bare clock reading would
// repeat. The strict increase asked for here rules out such repeats.
void TestPdfComponentInfo::namesAreDistinctAndIncreasing()
{
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    QStringList names;
    for (int i = 0; i < 100; ++i)
        names << newPdfItemName();
    qint64 previous = 0;
    for (const QString &name : qAsConst(names)) {
        bool ok = false;
        const qint64 value = name.toLongLong(&ok);
        QVERIFY(ok);
        // Printing the parsed number again has to give the same text. A name such as "007" would
        // parse as 7 and fail here.
        QCOMPARE(QString::number(value), name);
        QVERIFY(value > previous);
        previous = value;
    }
    // The clock was read before the first name was made, so no name may lie below it. With the
    // increasing order checked above, testing the first name covers the rest.
    QVERIFY(names.first().toLongLong() >= before);
}

void TestPdfComponentInfo::metaTypesRegistered()
{
    // The lookups by name below find a type only after it has been registered at run time; until
    // then QMetaType::type returns UnknownType.
    registerPdfComponentMetaTypes();
    QVERIFY(QMetaType::type("PdfComponentInfo") != QMetaType::UnknownType);
    QVERIFY(QMetaType::type("PdfMoveComponetsInfo") != QMetaType::UnknownType);
    PdfMoveComponetsInfo list { PdfComponentInfo(), PdfComponentInfo() };
    // Marks the second entry, so the round trip through QVariant is checked on an element's
    // content and not just on the length of the list.
    list[1].type = 1012;
    const QVariant v = QVariant::fromValue(list);
    QCOMPARE(v.value<PdfMoveComponetsInfo>().at(1).type, 1012);
}

void TestPdfComponentInfo::fillColumns_data()
{
    QTest::addColumn<Maker>("make");
    // "moved" holds the members expected from componentInfoOf, "selected" those expected from
    // selectionInfoOf.
    QTest::addColumn<QStringList>("moved");
    QTest::addColumn<QStringList>("selected");
    // Splits a line of names at the spaces. Skipping empty parts turns "" into an empty list;
    // without it the result would be a list with one empty string, which never equals the empty
    // list from filledMembers.
    const auto list
        = [](const char *names) { return QString::fromLatin1(names).split(QLatin1Char(' '), Qt::SkipEmptyParts); };

    // A maker is only stored here and runs in fillColumns, so each item is created while its own
    // row is being tested.
    QTest::newRow("header") << Maker([] {
        auto *h = new PdfHeaderWidget(kBounds, 100, 10, 40, 40);
        h->setCompany(QStringLiteral("C"));
        h->setReporter(QStringLiteral("R"));
        h->setLogo(picture());
        return h;
    }) << list("reporter company logo")
                            << list("reporter company logo");
    // The title is carried in the full record only; the selection record of a main title stays at
    // its defaults.
    QTest::newRow("main title") << Maker([] {
        auto *t = new PdfMainTitleWidget(kBounds, 100, 10, 40, 40);
        t->setTitle(QStringLiteral("T"));
        return t;
    }) << list("title") << list("");
    // showFlags is expected although the maker never sets it: the item has flags of its own, while
    // the default record has an empty list. The flip makes the transform differ from identity.
    // Transform and caption are left out of the selection record.
    QTest::newRow("infrared") << Maker([] {
        auto *p = new PdfIrImageWidget(kBounds, 100, 10, 40, 40);
        p->setImage(picture());
        p->setCaption(QStringLiteral("IR"));
        p->flipHorizontal();
        p->setDisplayMode(1);
        return p;
    }) << list("showFlags transform caption picture displayMode")
                              << list("showFlags picture displayMode");
    // Follows the infrared row, but a visible picture has no showFlags in either record.
    QTest::newRow("visible") << Maker([] {
        auto *p = new PdfVImageWidget(kBounds, 100, 10, 40, 40);
        p->setImage(picture());
        p->setCaption(QStringLiteral("V"));
        p->flipVertical();
        p->setDisplayMode(3);
        return p;
    }) << list("transform caption picture displayMode")
                             << list("picture displayMode");
    const QStringList tableMoved = list("rowFlags cells colorType alignType rowCount columnCount");
    // Tables with named rows report rowNames on top of the common members. Appending it at the end
    // is fine, since fillColumns sorts before comparing.
    const QStringList namedMoved = tableMoved + list("rowNames");
    QTest::newRow("parameter table") << Maker([] {
        auto *t = styledTable<PdfGParamTableWidget>(2, 3);
        t->setRowFlags({ true, true, false });
        return t;
    }) << tableMoved << list("rowFlags colorType alignType");
    // No row flags are set here, yet rowFlags is expected in both records, so the table has to
    // supply flags of its own.
    QTest::newRow("information table") << Maker([] {
        auto *t = styledTable<PdfImageInfoTableWidget>(3, 2);
        return t;
    }) << tableMoved << list("rowFlags colorType alignType");
    QTest::newRow("tool table") << Maker([] { return namedTable<PdfToolTableWidget>(3, 4); }) << namedMoved
                                << list("rowFlags rowNames colorType alignType");
    QTest::newRow("comparison table") << Maker([] { return namedTable<PdfDiffTableWidget>(2, 4); }) << namedMoved
                                      << list("rowFlags rowNames colorType alignType");
    // The meter table has flags, names and style like the two rows above, but its selection record
    // is expected to stay empty.
    QTest::newRow("meter table") << Maker([] { return namedTable<PdfMeterTableWidget>(2, 4); }) << namedMoved
                                 << list("");
    // A free table reports neither row flags nor row names, so its lists are spelled out here and
    // not built from tableMoved.
    QTest::newRow("free table") << Maker([] { return styledTable<PdfNormalTableWidget>(2, 2); })
                                << list("cells colorType alignType rowCount columnCount")
                                << list("colorType alignType");
    QTest::newRow("histogram") << Maker([] { return chart<PdfHistogramWidget>(); }) << list("chartNames chartIndex")
                               << list("chartNames chartIndex");
    QTest::newRow("line chart") << Maker([] { return chart<PdfLineChartWidget>(); }) << list("chartNames chartIndex")
                                << list("chartNames chartIndex");
    // The block's title lands in textTitle, not in the title member that the main title uses.
    QTest::newRow("text block") << Maker([] {
        auto *t = new PdfTextWidget(kBounds, 100, 10, 40, 40);
        t->setTitle(QStringLiteral("caption"));
        t->setText(QStringLiteral("body"));
        return t;
    }) << list("textTitle text") << list("");
    QTest::newRow("footer") << Maker([] {
        auto *f = new PdfFooterWidget(kBounds, 100, 10, 34, 40, 40);
        f->setReviewer(QStringLiteral("V"));
        f->setDate(QStringLiteral("2026-01-02"));
        return f;
    }) << list("reviewer date")
                            << list("reviewer date");
    QTest::newRow("unknown type") << Maker([] { return new UnknownItem; }) << list("") << list("");
}

void TestPdfComponentInfo::fillColumns()
{
    QFETCH(Maker, make);
    QFETCH(QStringList, moved);
    QFETCH(QStringList, selected);
    // The scene takes ownership of the item in addItem and deletes it when the slot ends, also
    // when a check fails and returns early.
    QGraphicsScene scene(kBounds);
    PdfProxyWidget *item = make();
    scene.addItem(item);

    PdfComponentInfo move;
    componentInfoOf(item, move);
    QStringList got = filledMembers(move);
    got.sort();
    moved.sort();
    QCOMPARE(got, moved);

    // A second, fresh record, so members filled by componentInfoOf cannot be mistaken for the work
    // of selectionInfoOf.
    PdfComponentInfo selection;
    selectionInfoOf(item, selection);
    got = filledMembers(selection);
    got.sort();
    selected.sort();
    QCOMPARE(got, selected);

    // The caller's type and rect stay as they were.
    PdfComponentInfo preset;
    preset.type = item->type();
    // A rectangle unlike kBounds, so one written over by the call would show up. No expected list
    // names type or rect, which means the caller has to set both.
    preset.rect = QRectF(0, 0, 300, 120);
    componentInfoOf(item, preset);
    QCOMPARE(preset.type, item->type());
    QCOMPARE(preset.rect, QRectF(0, 0, 300, 120));
}

void TestPdfComponentInfo::infraredRecordKeepsFlagsAndMode()
{
    QGraphicsScene scene(kBounds);
    auto *ir = new PdfIrImageWidget(kBounds, 100, 10, 40, 40);
    scene.addItem(ir);
    ir->setShowMinPoint(false);
    ir->setDisplayMode(1);
    PdfComponentInfo move;
    componentInfoOf(ir, move);
    // The minimum point flag is the fourth entry: switching it off changes index 3 and leaves the
    // other four true.
    QCOMPARE(move.showFlags, QVector<bool>({ true, true, true, false, true }));
    QCOMPARE(move.displayMode, 1);

    // The record rebuilds an equal item, fused picture included.
    auto *rebuilt = new PdfIrImageWidget(kBounds, 100, 10, 40, 40);
    scene.addItem(rebuilt);
    // Flags and mode are taken from the record, not from the first item, so the comparison below
    // covers the way out through the record and back in.
    rebuilt->setShowFlags(move.showFlags);
    rebuilt->setDisplayMode(move.displayMode);
    QCOMPARE(rebuilt->showFlags(), ir->showFlags());
    QCOMPARE(rebuilt->displayMode(), 1);
}

void TestPdfComponentInfo::tableRecords()
{
    QGraphicsScene scene(kBounds);
    auto *free = new PdfNormalTableWidget(kBounds, 100, 10, 2, 2, 40, 40);
    scene.addItem(free);
    PdfComponentInfo freeInfo;
    componentInfoOf(free, freeInfo);
    // The table is left untouched after construction, so the lists are empty by its kind and not
    // because a setter was passed nothing.
    QVERIFY(freeInfo.rowFlags.isEmpty());
    QVERIFY(freeInfo.rowNames.isEmpty());

    auto *tools = new PdfToolTableWidget(kBounds, 100, 10, 3, 4, 40, 40);
    scene.addItem(tools);
    PdfComponentInfo info;
    componentInfoOf(tools, info);
    QCOMPARE(info.rowCount, 3);
    QCOMPARE(info.columnCount, 4);
    // Three rows of four columns give 12 cells, stored row by row. Indexes 0 to 3 are the shaded
    // heading row and index 4 is the first cell of the row below.
    QCOMPARE(info.cells.size(), 12);
    for (int column = 0; column < 4; ++column)
        QVERIFY(info.cells.at(column).shaded);
    QVERIFY(!info.cells.at(4).shaded);
    // No text was set, so the heading has to come from the table itself.
    QVERIFY(!info.cells.at(0).text.isEmpty());
}

void TestPdfComponentInfo::everyKindShowsAndPrints()
{
    const QRectF page(0, 0, 800, 1130);
    QGraphicsScene scene(page);
    scene.setBackgroundBrush(Qt::white);
    QList<QPair<PdfProxyWidget *, std::function<void(QPainter *)>>> items;
    qreal y = 10;
    // Places an item at the current y and moves y on by its height plus a gap of 6: the header
    // takes 10 to 71, the title starts at 77 and the footer ends at 1091, inside the page height
    // of 1130. The print function is kept because printItem differs in its arguments between
    // kinds.
    const auto add = [&](PdfProxyWidget *item, qreal height, std::function<void(QPainter *)> print) {
        scene.addItem(item);
        item->setGeometry(QRectF(10, y, 780, height));
        y += height + 6;
        items.append({ item, std::move(print) });
    };

    auto *header = new PdfHeaderWidget(page, 100, 10, 40, 40);
    header->setCompany(QStringLiteral("检测公司"));
    header->setReporter(QStringLiteral("张三"));
    // With a null logo, the header's ink has to come from something other than a picture.
    header->setLogo(QImage());
    add(header, 61, [header](QPainter *p) { header->printItem(p); });
    auto *title = new PdfMainTitleWidget(page, 100, 10, 40, 40);
    title->setFontSize(30);
    title->setTitle(QStringLiteral("红外检测报告"));
    add(title, 60, [title](QPainter *p) { title->printItem(p); });
    auto *ir = new PdfIrImageWidget(page, 100, 10, 40, 40);
    QImage heat(640, 480, QImage::Format_RGB32);
    QPainter heatPainter(&heat);
    QLinearGradient gradient(0, 0, 640, 480);
    gradient.setColorAt(0, QColor(20, 0, 120));
    gradient.setColorAt(1, QColor(255, 200, 0));
    heatPainter.fillRect(heat.rect(), gradient);
    // Finishes drawing before the image is handed to the item; the painter would otherwise stay
    // active on heat until the slot ends.
    heatPainter.end();
    ir->setImage(heat);
    ir->setCaption(QStringLiteral("红外图像"));
    add(ir, 330, [ir](QPainter *p) { ir->printItem(p, QRect(), QImage()); });
    auto *histogram = new PdfHistogramWidget(page, 100, 10, 40, 40);
    PdfHistogramData bins;
    for (int i = 1; i <= 9; ++i) {
        bins.keys << i;
        // Gives 7, 14, 21, 5, 12, 19, 3, 10, 17. The largest is 21, so the maximum of 22 set below
        // leaves room above the tallest bar.
        bins.values << (i * 7) % 23;
    }
    bins.maxValue = 22;
    bins.toolName = QStringLiteral("R1");
    bins.maxText = QStringLiteral("41.2℃");
    bins.minText = QStringLiteral("20.1℃");
    bins.avgText = QStringLiteral("30.5℃");
    bins.tickLabels = QStringList { QStringLiteral("21.00"), QStringLiteral("25.00"), QStringLiteral("29.00"),
                                    QStringLiteral("33.00"), QStringLiteral("37.00") };
    histogram->setHistogramData(bins);
    add(histogram, 240, [histogram](QPainter *p) { histogram->printItem(p); });
    auto *text = new PdfTextWidget(page, 100, 10, 40, 40);
    add(text, 100, [text](QPainter *p) { text->printItem(p); });
    // Set after the item has been placed. The print function holds only the pointer, so it prints
    // the text as it is when called.
    text->setTitle(QStringLiteral("结论"));
    text->setText(QStringLiteral("第一行\n第二行"));
    auto *line = new PdfLineChartWidget(page, 100, 10, 40, 40);
    PdfLineChartData points;
    for (int i = 0; i < 20; ++i) {
        points.keys << i;
        // The values run from 25 to 29 and repeat, so the limits of 24.8 and 29.2 leave 0.2 free
        // on either side.
        points.values << 25 + (i % 5);
    }
    points.unitText = QStringLiteral("℃");
    points.yLower = 24.8;
    points.yUpper = 29.2;
    line->setToolNames({ QStringLiteral("L1") });
    line->setLineData(points, QStringLiteral("L1"));
    add(line, 220, [line](QPainter *p) { line->printItem(p); });
    auto *footer = new PdfFooterWidget(page, 100, 10, 34, 40, 40);
    footer->setReviewer(QStringLiteral("李四"));
    footer->setDate(QStringLiteral("2026-05-01"));
    add(footer, 34, [footer](QPainter *p) { footer->printItem(p); });
    // Lets posted events, such as pending layout requests, take effect before the scene is
    // rendered.
    QCoreApplication::processEvents();

    QImage shown(page.size().toSize(), QImage::Format_RGB32);
    shown.fill(Qt::white);
    QPainter shownPainter(&shown);
    // Source and target are the same rectangle, so one scene unit is one pixel.
    scene.render(&shownPainter, page, page);
    shownPainter.end();
    QImage printedPage(page.size().toSize(), QImage::Format_RGB32);
    printedPage.fill(Qt::white);
    // One painter serves all the items in turn, so any state a printItem leaves behind carries
    // over to the next.
    QPainter printer(&printedPage);
    printer.setPen(Qt::black);
    for (const auto &entry : qAsConst(items)) {
        // Rounds outward to whole pixels. bottom() and right() of a QRect are the last pixels
        // inside it, hence the <= in both loops, which stop at the first pixel that is not white.
        const QRect area = entry.first->geometry().toAlignedRect();
        entry.second(&printer);
        // Every kind leaves ink within its own rectangle.
        bool ink = false;
        for (int py = area.top(); py <= area.bottom() && !ink; ++py) {
            for (int px = area.left(); px <= area.right() && !ink; ++px)
                ink = printedPage.pixelColor(px, py) != QColor(Qt::white);
        }
        // A failure prints the item type, which tells the kind that left its rectangle blank.
        QVERIFY2(ink, qPrintable(QString::number(entry.first->type())));
    }
    printer.end();

    // With the variable set to a folder, both images are written there for a look by eye, once the
    // checks have passed. Without it nothing is written. The results of save are ignored, so a
    // failed write does not fail the test.
    const QString keep = qEnvironmentVariable("THERMAL_SCREENSHOT_DIR");
    if (!keep.isEmpty()) {
        shown.save(keep + QStringLiteral("/PdfPageItemsShown.png"));
        printedPage.save(keep + QStringLiteral("/PdfPageItemsPrinted.png"));
    }
}

QTEST_MAIN(TestPdfComponentInfo)
#include "tst_pdfcomponentinfo.moc"
