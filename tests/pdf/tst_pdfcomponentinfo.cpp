#include "pdf/pdfchartitems.h"
#include "pdf/pdfcomponentfill.h"
#include "pdf/pdfcomponentinfo.h"
#include "pdf/pdffooterwidget.h"
#include "pdf/pdfheaderwidget.h"
#include "pdf/pdfimageitem.h"
#include "pdf/pdfinfotableitems.h"
#include "pdf/pdfnormaltablewidget.h"
#include "pdf/pdfstattableitems.h"
#include "pdf/pdftextwidget.h"
#include "pdf/pdftitleitem.h"

#include <QGraphicsScene>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

const QRectF kBounds(0, 0, 780, 1000);

using Maker = std::function<PdfProxyWidget *()>;

// The members of a record that differ from a default record.
QStringList filledMembers(const PdfComponentInfo &r)
{
    const PdfComponentInfo d;
    QStringList m;
    const auto note = [&m](bool differs, const char *name) {
        if (differs)
            m << QString::fromLatin1(name);
    };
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
    note(r.picture != d.picture, "picture");
    note(r.displayMode != d.displayMode, "displayMode");
    note(r.rowFlags != d.rowFlags, "rowFlags");
    note(r.rowNames != d.rowNames, "rowNames");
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

QImage picture()
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::red);
    return image;
}

template<class Table> Table *styledTable(int rows, int columns)
{
    auto *table = new Table(kBounds, 100, 10, rows, columns, 40, 40);
    table->setColorType(2);
    table->setAlignType(1);
    return table;
}

template<class Table> Table *namedTable(int rows, int columns)
{
    auto *table = styledTable<Table>(rows, columns);
    table->setRowFlags({ true, false });
    table->setRowNames({ QStringLiteral("R1"), QStringLiteral("L1") });
    return table;
}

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
        setItemType(1008);
    }
};

} // namespace

Q_DECLARE_METATYPE(Maker)

class TestPdfComponentInfo : public QObject {
    Q_OBJECT
private slots:
    void defaults();
    void codesAndTypes_data();
    void codesAndTypes();
    void namesAreDistinctAndIncreasing();
    void metaTypesRegistered();
    void fillColumns_data();
    void fillColumns();
    void infraredRecordKeepsFlagsAndMode();
    void tableRecords();
};

void TestPdfComponentInfo::defaults()
{
    const PdfComponentInfo info;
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
    copy.cells.clear();
    QCOMPARE(assigned.title, QStringLiteral("T"));
    QCOMPARE(assigned.cells.size(), 1);
}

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
    QTest::newRow("negative") << -1 << -1;
    QTest::newRow("past the end") << 16 << -1;
}

void TestPdfComponentInfo::codesAndTypes()
{
    QFETCH(int, code);
    QFETCH(int, itemType);
    QCOMPARE(PdfComponentType::itemTypeOfCode(code), itemType);
    if (itemType > 0)
        QCOMPARE(PdfComponentType::codeOfItemType(itemType), code);
}

void TestPdfComponentInfo::namesAreDistinctAndIncreasing()
{
    QCOMPARE(PdfComponentType::codeOfItemType(1008), -1);
    QCOMPARE(PdfComponentType::codeOfItemType(0), -1);
    QCOMPARE(PdfComponentType::codeOfItemType(1015), -1);

    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    QStringList names;
    for (int i = 0; i < 100; ++i)
        names << newPdfItemName();
    qint64 previous = 0;
    for (const QString &name : qAsConst(names)) {
        bool ok = false;
        const qint64 value = name.toLongLong(&ok);
        QVERIFY(ok);
        QCOMPARE(QString::number(value), name);
        QVERIFY(value > previous);
        previous = value;
    }
    QVERIFY(names.first().toLongLong() >= before);
}

void TestPdfComponentInfo::metaTypesRegistered()
{
    registerPdfComponentMetaTypes();
    QVERIFY(QMetaType::type("PdfComponentInfo") != QMetaType::UnknownType);
    QVERIFY(QMetaType::type("PdfMoveComponetsInfo") != QMetaType::UnknownType);
    PdfMoveComponetsInfo list { PdfComponentInfo(), PdfComponentInfo() };
    list[1].type = 1012;
    const QVariant v = QVariant::fromValue(list);
    QCOMPARE(v.value<PdfMoveComponetsInfo>().at(1).type, 1012);
}

void TestPdfComponentInfo::fillColumns_data()
{
    QTest::addColumn<Maker>("make");
    QTest::addColumn<QStringList>("moved");
    QTest::addColumn<QStringList>("selected");
    const auto list = [](const char *names) {
        return QString::fromLatin1(names).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    };

    QTest::newRow("header") << Maker([] {
        auto *h = new PdfHeaderWidget(kBounds, 100, 10, 40, 40);
        h->setCompany(QStringLiteral("C"));
        h->setReporter(QStringLiteral("R"));
        h->setLogo(picture());
        return h;
    }) << list("reporter company logo")
                            << list("reporter company logo");
    QTest::newRow("main title") << Maker([] {
        auto *t = new PdfMainTitleWidget(kBounds, 100, 10, 40, 40);
        t->setTitle(QStringLiteral("T"));
        return t;
    }) << list("title") << list("");
    QTest::newRow("infrared") << Maker([] {
        auto *p = new PdfIrImageWidget(kBounds, 100, 10, 40, 40);
        p->setImage(picture());
        p->setCaption(QStringLiteral("IR"));
        p->flipHorizontal();
        p->setDisplayMode(1);
        return p;
    }) << list("showFlags transform caption picture displayMode")
                              << list("showFlags picture displayMode");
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
    const QStringList namedMoved = tableMoved + list("rowNames");
    QTest::newRow("parameter table") << Maker([] {
        auto *t = styledTable<PdfGParamTableWidget>(2, 3);
        t->setRowFlags({ true, true, false });
        return t;
    }) << tableMoved << list("rowFlags colorType alignType");
    QTest::newRow("information table") << Maker([] {
        auto *t = styledTable<PdfImageInfoTableWidget>(3, 2);
        return t;
    }) << tableMoved << list("rowFlags colorType alignType");
    QTest::newRow("tool table") << Maker([] { return namedTable<PdfToolTableWidget>(3, 4); }) << namedMoved
                                << list("rowFlags rowNames colorType alignType");
    QTest::newRow("comparison table") << Maker([] { return namedTable<PdfDiffTableWidget>(2, 4); }) << namedMoved
                                      << list("rowFlags rowNames colorType alignType");
    QTest::newRow("meter table") << Maker([] { return namedTable<PdfMeterTableWidget>(2, 4); }) << namedMoved
                                 << list("");
    QTest::newRow("free table") << Maker([] { return styledTable<PdfNormalTableWidget>(2, 2); })
                                << list("cells colorType alignType rowCount columnCount")
                                << list("colorType alignType");
    QTest::newRow("histogram") << Maker([] { return chart<PdfHistogramWidget>(); }) << list("chartNames chartIndex")
                               << list("chartNames chartIndex");
    QTest::newRow("line chart") << Maker([] { return chart<PdfLineChartWidget>(); }) << list("chartNames chartIndex")
                                << list("chartNames chartIndex");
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
    }) << list("reviewer date") << list("reviewer date");
    QTest::newRow("unknown type") << Maker([] { return new UnknownItem; }) << list("") << list("");
}

void TestPdfComponentInfo::fillColumns()
{
    QFETCH(Maker, make);
    QFETCH(QStringList, moved);
    QFETCH(QStringList, selected);
    QGraphicsScene scene(kBounds);
    PdfProxyWidget *item = make();
    scene.addItem(item);

    PdfComponentInfo move;
    componentInfoOf(item, move);
    QStringList got = filledMembers(move);
    got.sort();
    moved.sort();
    QCOMPARE(got, moved);

    PdfComponentInfo selection;
    selectionInfoOf(item, selection);
    got = filledMembers(selection);
    got.sort();
    selected.sort();
    QCOMPARE(got, selected);

    // The caller's type and rect stay as they were.
    PdfComponentInfo preset;
    preset.type = item->type();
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
    QCOMPARE(move.showFlags, QVector<bool>({ true, true, true, false, true }));
    QCOMPARE(move.displayMode, 1);

    // The record rebuilds an equal item, fused picture included.
    auto *rebuilt = new PdfIrImageWidget(kBounds, 100, 10, 40, 40);
    scene.addItem(rebuilt);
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
    QVERIFY(freeInfo.rowFlags.isEmpty());
    QVERIFY(freeInfo.rowNames.isEmpty());

    auto *tools = new PdfToolTableWidget(kBounds, 100, 10, 3, 4, 40, 40);
    scene.addItem(tools);
    PdfComponentInfo info;
    componentInfoOf(tools, info);
    QCOMPARE(info.rowCount, 3);
    QCOMPARE(info.columnCount, 4);
    QCOMPARE(info.cells.size(), 12);
    for (int column = 0; column < 4; ++column)
        QVERIFY(info.cells.at(column).shaded);
    QVERIFY(!info.cells.at(4).shaded);
    QVERIFY(!info.cells.at(0).text.isEmpty());
}

QTEST_MAIN(TestPdfComponentInfo)
#include "tst_pdfcomponentinfo.moc"
