/*
 * Checks the WordprocessingML that the docx block writers emit for paragraphs, headings, page
 * breaks and tables. A test passes a lambda to write(), which runs it against an XML writer and
 * hands back a parsed tree whose top-level children are the emitted blocks; the comparisons then
 * walk that tree by element name and position. Tests that store pictures first copy the Word
 * template into a temporary folder, because the writers put image files there as well as XML into
 * the stream. Many checks compare child names as ordered lists, since the schema fixes the order
 * of property elements, so reordering a writer's output fails here even when the content stays the
 * same.
 */
#include "pdf/word/docxwriters.h"

#include "xmltree.h"
#include "ziptestutil.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// These must match the URIs the writers bind to the prefixes, character for character. The picture
// URI serves twice: as the namespace of pic:pic and as the uri attribute of a:graphicData.
const QString kDrawingMain = QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/main");
const QString kDrawingPicture = QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/picture");

// Copies the template to a subfolder of the given temporary directory and returns its path, or an
// empty string when the copy fails. The copy disappears with the QTemporaryDir, so the caller has
// to keep that object alive for as long as it reads files from the package.
// THERMAL_WORD_TEMPLATE_DIR has to expand to a string literal, because QStringLiteral accepts
// nothing else.
QString packageIn(const QTemporaryDir &root)
{
    const QString package = root.filePath(QStringLiteral("template"));
    return copyFolder(QStringLiteral(THERMAL_WORD_TEMPLATE_DIR), package) ? package : QString();
}

// One flat colour means that any pixel identifies the picture after it has been stored as PNG and
// read back, as PNG is lossless. The RGB32 format keeps the pixels opaque, so they compare equal
// to a plain QColor.
QImage solidImage(const QColor &color)
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// Column widths as the table grid states them, in twips and left to right. Fixed-width tables
// state their widths a second time in the cells, so tests compare this list with cellWidths() to
// catch the two drifting apart.
QStringList gridWidths(const XmlNode &table)
{
    QStringList widths;
    for (const XmlNode &column : table.child(QStringLiteral("w:tblGrid")).children)
        widths << column.attribute(QStringLiteral("w:w"));
    return widths;
}

QStringList cellWidths(const XmlNode &row)
{
    QStringList widths;
    for (const XmlNode &cell : row.children) {
        // A row may open with w:trPr, which is not a cell and would otherwise add an empty entry
        // to the list.
        if (cell.name == QLatin1String("w:tc"))
            widths
                << cell.child(QStringLiteral("w:tcPr")).child(QStringLiteral("w:tcW")).attribute(QStringLiteral("w:w"));
    }
    return widths;
}

// Reads the w:val attribute of a direct child. An absent child has to read as an empty string: the
// heading rows without an outline level expect exactly that.
QString value(const XmlNode &node, const QString &childName)
{
    return node.child(childName).attribute(QStringLiteral("w:val"));
}

// The table is followed by the spacer paragraph: empty text, size 9, left.
void verifySpacerAfter(const XmlNode &root, int tableIndex)
{
    // Keeps at() below within range when a writer leaves the spacer out. The checks return from
    // this function only, so the calling test runs on after a failure here, though it is still
    // recorded as failed; the void return type is what lets the macros return at all.
    QVERIFY(tableIndex + 1 < root.children.size());
    const XmlNode spacer = root.children.at(tableIndex + 1);
    QCOMPARE(spacer.name, QStringLiteral("w:p"));
    QCOMPARE(value(spacer.child(QStringLiteral("w:pPr")), QStringLiteral("w:jc")), QStringLiteral("left"));
    // Word stores font sizes in half-points, so size 9 is written as 18.
    QCOMPARE(value(spacer.child(QStringLiteral("w:r")).child(QStringLiteral("w:rPr")), QStringLiteral("w:sz")),
             QStringLiteral("18"));
    const QVector<XmlNode> texts = spacer.descendants(QStringLiteral("w:t"));
    QCOMPARE(texts.size(), 1);
    QVERIFY(texts.first().text.isEmpty());
}

// Takes the attribute values that each side must carry, in the order they are written. One list is
// enough because outer and inner lines are expected to look alike.
void verifyBorders(const XmlNode &table, const QStringList &expected)
{
    const XmlNode borders = table.child(QStringLiteral("w:tblPr")).child(QStringLiteral("w:tblBorders"));
    // Comparing the names first also keeps the loop below from passing without a single comparison
    // when the borders are missing. The extra parentheses around lists of several items are needed
    // throughout, since the preprocessor would otherwise split the braces at their commas.
    QCOMPARE(borders.childNames(),
             (QStringList { QStringLiteral("w:top"), QStringLiteral("w:left"), QStringLiteral("w:bottom"),
                            QStringLiteral("w:right"), QStringLiteral("w:insideH"), QStringLiteral("w:insideV") }));
    for (const XmlNode &side : borders.children)
        QCOMPARE(side.attributeValues, expected);
}

// Runs the block writer and returns the parsed root. Because it returns a value it cannot use
// QVERIFY, which expands to a bare return; it records the failure through qFail instead. The test
// therefore continues with whatever tree came back, and its later comparisons may fail as a
// consequence of the first message.
XmlNode write(const std::function<void(QXmlStreamWriter &)> &writeBlock)
{
    QString error;
    const XmlNode root = writeFragment(writeBlock, &error);
    if (!error.isEmpty())
        QTest::qFail(qPrintable(QStringLiteral("not well-formed: ") + error), __FILE__, __LINE__);
    return root;
}

} // namespace

// Qt Test runs the private slots as test functions and calls a slot ending in _data first to fill
// the table for the slot of the same name. Each test builds its own tree and, where needed, its
// own temporary folder, so none depends on another having run.
class TestDocxWriters final : public QObject {
    Q_OBJECT

private slots:
    void paragraphAlignment_data();
    void paragraphAlignment();
    void heading_data();
    void heading();
    void pageBreakIsAParagraphOfItsOwn();
    void keyValueTable();
    void logoTableWidths_data();
    void logoTableWidths();
    void logoTablePicture();
    void dataTableWidths_data();
    void dataTableWidths();
    void dataTableCells();
    void dataTableGuards();
    void imageTable();
    void imageTableWithoutStoredPictures();
};

// Maps integer alignment values to the words of w:jc. Besides 1, the values 4 and 0 also give
// left, so left is the fallback for values without a word of their own: 4 must not come out as
// center although 132 does.
void TestDocxWriters::paragraphAlignment_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QString>("word");
    QTest::newRow("132") << 132 << "center";
    QTest::newRow("2") << 2 << "right";
    QTest::newRow("1") << 1 << "left";
    QTest::newRow("4") << 4 << "left";
    QTest::newRow("0") << 0 << "left";
}

void TestDocxWriters::paragraphAlignment()
{
    QFETCH(int, alignment);
    QFETCH(QString, word);
    // The text holds characters that are special in XML. The parsed w:t at the end of this test
    // must give them back unchanged, which works only if the writer escapes them; raw, the angle
    // bracket would open an element.
    const XmlNode root
        = write([&](QXmlStreamWriter &w) { writeDocxParagraph(w, QStringLiteral("a <b> & c"), 9, alignment); });
    QCOMPARE(root.childNames(), QStringList { QStringLiteral("w:p") });
    const XmlNode paragraph = root.children.first();
    const XmlNode properties = paragraph.child(QStringLiteral("w:pPr"));
    QCOMPARE(properties.childNames(), (QStringList { QStringLiteral("w:jc"), QStringLiteral("w:rPr") }));
    QCOMPARE(value(properties, QStringLiteral("w:jc")), word);
    // The run properties appear twice: inside w:pPr they format the paragraph mark, inside w:r the
    // text itself. Both must agree, because the size of the mark also affects the height of the
    // line.
    for (const XmlNode &runProperties : { properties.child(QStringLiteral("w:rPr")),
                                          paragraph.child(QStringLiteral("w:r")).child(QStringLiteral("w:rPr")) }) {
        QCOMPARE(runProperties.childNames(), (QStringList { QStringLiteral("w:rFonts"), QStringLiteral("w:sz") }));
        // The East Asian slot takes a different font from the two Latin slots. Values are checked
        // here and names just below, both in written order, so together they tie each font to its
        // attribute.
        QCOMPARE(runProperties.child(QStringLiteral("w:rFonts")).attributeValues,
                 (QStringList { QStringLiteral("Microsoft YaHei"), QStringLiteral("宋体"),
                                QStringLiteral("Microsoft YaHei") }));
        QCOMPARE(runProperties.child(QStringLiteral("w:rFonts")).attributeNames,
                 (QStringList { QStringLiteral("w:ascii"), QStringLiteral("w:eastAsia"), QStringLiteral("w:hAnsi") }));
        QCOMPARE(value(runProperties, QStringLiteral("w:sz")), QStringLiteral("18"));
    }
    QCOMPARE(paragraph.child(QStringLiteral("w:r")).child(QStringLiteral("w:t")).text, QStringLiteral("a <b> & c"));
}

// Covers two rules. The size is doubled into half-points without rounding to a whole number, so
// 10.5 gives 21 and 10.3 gives 20.6. The outline level is written as passed when it is positive;
// for 0 and -1 the element is left out altogether, which is why the expected names differ and the
// expected outline is empty.
void TestDocxWriters::heading_data()
{
    QTest::addColumn<float>("size");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("halfPoints");
    QTest::addColumn<QStringList>("propertyNames");
    QTest::addColumn<QString>("outline");

    const QStringList withOutline { QStringLiteral("w:jc"), QStringLiteral("w:outlineLvl"), QStringLiteral("w:rPr") };
    const QStringList withoutOutline { QStringLiteral("w:jc"), QStringLiteral("w:rPr") };
    QTest::newRow("18 pt, level 1") << 18.0f << 1 << "36" << withOutline << "1";
    QTest::newRow("10.5 pt, level 0") << 10.5f << 0 << "21" << withoutOutline << "";
    QTest::newRow("9 pt, level 2") << 9.0f << 2 << "18" << withOutline << "2";
    QTest::newRow("10.3 pt, level -1") << 10.3f << -1 << "20.6" << withoutOutline << "";
}

void TestDocxWriters::heading()
{
    QFETCH(float, size);
    QFETCH(int, level);
    QFETCH(QString, halfPoints);
    QFETCH(QStringList, propertyNames);
    QFETCH(QString, outline);

    const XmlNode root
        = write([&](QXmlStreamWriter &w) { writeDocxHeading(w, QStringLiteral("标题"), size, level, 132); });
    const XmlNode paragraph = root.child(QStringLiteral("w:p"));
    const XmlNode properties = paragraph.child(QStringLiteral("w:pPr"));
    QCOMPARE(properties.childNames(), propertyNames);
    QCOMPARE(value(properties, QStringLiteral("w:outlineLvl")), outline);
    QCOMPARE(value(properties, QStringLiteral("w:jc")), QStringLiteral("center"));
    for (const XmlNode &runProperties : { properties.child(QStringLiteral("w:rPr")),
                                          paragraph.child(QStringLiteral("w:r")).child(QStringLiteral("w:rPr")) }) {
        // Headings differ from plain paragraphs by w:b, which must stand between the fonts and the
        // size, in the mark's properties as well as in the run's.
        QCOMPARE(runProperties.childNames(),
                 (QStringList { QStringLiteral("w:rFonts"), QStringLiteral("w:b"), QStringLiteral("w:sz") }));
        QCOMPARE(value(runProperties, QStringLiteral("w:sz")), halfPoints);
    }
    QCOMPARE(paragraph.descendants(QStringLiteral("w:t")).value(0).text, QStringLiteral("标题"));
}

// Puts the break between two paragraphs to show that it neither joins the one before nor opens the
// one after. It is a w:p with a single run that holds nothing but the w:br of type page, without
// paragraph properties.
void TestDocxWriters::pageBreakIsAParagraphOfItsOwn()
{
    const XmlNode root = write([](QXmlStreamWriter &w) {
        writeDocxParagraph(w, QStringLiteral("one"), 9, 1);
        writeDocxPageBreak(w);
        writeDocxParagraph(w, QStringLiteral("two"), 9, 1);
    });
    QCOMPARE(root.childNames(), (QStringList { QStringLiteral("w:p"), QStringLiteral("w:p"), QStringLiteral("w:p") }));
    const XmlNode pageBreak = root.children.at(1);
    QCOMPARE(pageBreak.childNames(), QStringList { QStringLiteral("w:r") });
    QCOMPARE(pageBreak.child(QStringLiteral("w:r")).childNames(), QStringList { QStringLiteral("w:br") });
    QCOMPARE(pageBreak.child(QStringLiteral("w:r")).child(QStringLiteral("w:br")).attributeValues,
             QStringList { QStringLiteral("page") });
}

void TestDocxWriters::keyValueTable()
{
    const XmlNode root = write([](QXmlStreamWriter &w) {
        writeDocxKeyValueTable(w, QStringLiteral("审核人:张三"), QStringLiteral("日期:2024"), 9);
    });
    // The table writer emits the spacer paragraph itself, so a fragment with one table has two
    // top-level nodes.
    QCOMPARE(root.childNames(), (QStringList { QStringLiteral("w:tbl"), QStringLiteral("w:p") }));
    const XmlNode table = root.children.first();
    QCOMPARE(
        table.child(QStringLiteral("w:tblPr")).childNames(),
        (QStringList { QStringLiteral("w:tblW"), QStringLiteral("w:tblBorders"), QStringLiteral("w:tblCellMar") }));
    QCOMPARE(table.child(QStringLiteral("w:tblPr")).child(QStringLiteral("w:tblW")).attributeValues,
             (QStringList { QStringLiteral("0"), QStringLiteral("auto") }));
    verifyBorders(table, { QStringLiteral("none"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("auto") });
    // The usable text width is 10456 twips in these tables, and two equal columns take 5228 each.
    QCOMPARE(gridWidths(table), (QStringList { QStringLiteral("5228"), QStringLiteral("5228") }));
    const XmlNode row = table.child(QStringLiteral("w:tr"));
    QCOMPARE(row.childNames(), (QStringList { QStringLiteral("w:tc"), QStringLiteral("w:tc") }));
    QCOMPARE(cellWidths(row), (QStringList { QStringLiteral("5228"), QStringLiteral("5228") }));
    const QStringList alignments { QStringLiteral("left"), QStringLiteral("right") };
    const QStringList texts { QStringLiteral("审核人:张三"), QStringLiteral("日期:2024") };
    for (int i = 0; i < 2; ++i) {
        // This row has no w:trPr, so the cell index is the child index. In the logo and image
        // tables the row properties come first and shift the cells by one.
        const XmlNode cell = row.children.at(i);
        QCOMPARE(cell.child(QStringLiteral("w:tcPr")).childNames(),
                 (QStringList { QStringLiteral("w:tcW"), QStringLiteral("w:vAlign") }));
        const XmlNode paragraph = cell.child(QStringLiteral("w:p"));
        QCOMPARE(paragraph.child(QStringLiteral("w:pPr")).childNames(),
                 (QStringList { QStringLiteral("w:widowControl"), QStringLiteral("w:snapToGrid"),
                                QStringLiteral("w:jc"), QStringLiteral("w:rPr") }));
        QCOMPARE(value(paragraph.child(QStringLiteral("w:pPr")), QStringLiteral("w:jc")), alignments.at(i));
        QCOMPARE(paragraph.descendants(QStringLiteral("w:t")).value(0).text, texts.at(i));
    }
    verifySpacerAfter(root, 0);
}

// The logo column takes the width it asks for and the two text columns share the rest of 10456
// twips, the last one receiving the odd twip. For 2001 the rest is 8455, which splits into 4227
// and 4228. A logo column of 20000 is cut to 10456, leaving 0 for both text columns rather than
// negative widths.
void TestDocxWriters::logoTableWidths_data()
{
    QTest::addColumn<int>("logoWidth");
    QTest::addColumn<QStringList>("widths");
    QTest::newRow("2000") << 2000
                          << QStringList { QStringLiteral("2000"), QStringLiteral("4228"), QStringLiteral("4228") };
    QTest::newRow("2001") << 2001
                          << QStringList { QStringLiteral("2001"), QStringLiteral("4227"), QStringLiteral("4228") };
    QTest::newRow("wider than the text") << 20000
                                         << QStringList { QStringLiteral("10456"), QStringLiteral("0"),
                                                          QStringLiteral("0") };
}

void TestDocxWriters::logoTableWidths()
{
    QFETCH(int, logoWidth);
    QFETCH(QStringList, widths);
    QTemporaryDir folder;
    const QString package = packageIn(folder);
    const XmlNode root = write([&](QXmlStreamWriter &w) {
        // The first QSize is the logo cell, whose width sets the column; the second is the size of
        // the picture inside it. This test varies only the cell width.
        writeDocxLogoTable(w, package, solidImage(Qt::red), QSize(logoWidth, 800), QSize(1000, 500),
                           QStringLiteral("Company"), QStringLiteral("报告人:李四"), 9);
    });
    const XmlNode table = root.child(QStringLiteral("w:tbl"));
    QCOMPARE(gridWidths(table), widths);
    QCOMPARE(cellWidths(table.child(QStringLiteral("w:tr"))), widths);
}

void TestDocxWriters::logoTablePicture()
{
    QTemporaryDir folder;
    const QString package = packageIn(folder);
    const XmlNode root = write([&](QXmlStreamWriter &w) {
        writeDocxLogoTable(w, package, solidImage(Qt::red), QSize(2000, 800), QSize(1440, 720),
                           QStringLiteral("Company"), QStringLiteral("报告人:李四"), 9);
    });
    QCOMPARE(root.childNames(), (QStringList { QStringLiteral("w:tbl"), QStringLiteral("w:p") }));
    const XmlNode table = root.children.first();
    QCOMPARE(
        table.child(QStringLiteral("w:tblPr")).childNames(),
        (QStringList { QStringLiteral("w:tblW"), QStringLiteral("w:tblBorders"), QStringLiteral("w:tblCellMar") }));
    verifyBorders(table, { QStringLiteral("none"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("auto") });
    const XmlNode row = table.child(QStringLiteral("w:tr"));
    QCOMPARE(row.childNames(),
             (QStringList { QStringLiteral("w:trPr"), QStringLiteral("w:tc"), QStringLiteral("w:tc"),
                            QStringLiteral("w:tc") }));
    // The height carries w:val alone. Without a rule attribute next to it, the row is not declared
    // to have an exact height.
    QCOMPARE(row.child(QStringLiteral("w:trPr")).child(QStringLiteral("w:trHeight")).attributeNames,
             QStringList { QStringLiteral("w:val") });
    QCOMPARE(value(row.child(QStringLiteral("w:trPr")), QStringLiteral("w:trHeight")), QStringLiteral("800"));

    // Child 0 is w:trPr, so the logo cell is child 1 and the two text cells are children 2 and 3.
    const XmlNode logoParagraph = row.children.at(1).child(QStringLiteral("w:p"));
    QCOMPARE(logoParagraph.child(QStringLiteral("w:pPr")).childNames(), QStringList { QStringLiteral("w:jc") });
    const XmlNode inlinePicture = logoParagraph.descendants(QStringLiteral("wp:inline")).value(0);
    QCOMPARE(
        inlinePicture.attributeValues,
        (QStringList { QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("114300"), QStringLiteral("114300") }));
    QCOMPARE(inlinePicture.childNames(),
             (QStringList { QStringLiteral("wp:extent"), QStringLiteral("wp:docPr"),
                            QStringLiteral("wp:cNvGraphicFramePr"), QStringLiteral("a:graphic") }));
    // Picture sizes are passed in twips and written in EMU, at 635 EMU per twip: 1440 x 720 twips
    // become 914400 x 457200. The size is stated both in wp:extent and in a:ext within the
    // graphic, and the two have to match.
    QCOMPARE(inlinePicture.child(QStringLiteral("wp:extent")).attributeValues,
             (QStringList { QStringLiteral("914400"), QStringLiteral("457200") }));
    QCOMPARE(inlinePicture.descendants(QStringLiteral("a:ext")).value(0).attributeValues,
             (QStringList { QStringLiteral("914400"), QStringLiteral("457200") }));
    QCOMPARE(inlinePicture.child(QStringLiteral("wp:docPr")).attributeValues,
             (QStringList { QStringLiteral("2"), QStringLiteral("img"), QStringLiteral("logo") }));
    QCOMPARE(inlinePicture.descendants(QStringLiteral("pic:cNvPr")).value(0).attributeValues,
             (QStringList { QStringLiteral("2"), QStringLiteral("img"), QStringLiteral("logo") }));
    // The relationship id also names the stored file, as the read-back of rId2.png below shows.
    // The first picture added to a fresh copy of the template gets number 2, and wp:docPr and
    // pic:cNvPr carry the same number.
    QCOMPARE(inlinePicture.descendants(QStringLiteral("a:blip")).value(0).attribute(QStringLiteral("r:embed")),
             QStringLiteral("rId2"));
    QCOMPARE(inlinePicture.child(QStringLiteral("a:graphic")).namespaceUri, kDrawingMain);
    // a:graphicFrameLocks lies under wp:cNvGraphicFramePr, a sibling of a:graphic, so a namespace
    // declared on a:graphic does not reach it. The prefix needs a binding in both places.
    QCOMPARE(inlinePicture.descendants(QStringLiteral("a:graphicFrameLocks")).value(0).namespaceUri, kDrawingMain);
    QCOMPARE(inlinePicture.descendants(QStringLiteral("pic:pic")).value(0).namespaceUri, kDrawingPicture);
    QCOMPARE(inlinePicture.descendants(QStringLiteral("a:graphicData")).value(0).attribute(QStringLiteral("uri")),
             kDrawingPicture);
    QCOMPARE(QImage(package + QStringLiteral("/word/media/rId2.png")).pixelColor(1, 1), QColor(Qt::red));

    QCOMPARE(value(row.children.at(2).descendants(QStringLiteral("w:pPr")).value(0), QStringLiteral("w:jc")),
             QStringLiteral("left"));
    QCOMPARE(row.children.at(2).descendants(QStringLiteral("w:t")).value(0).text, QStringLiteral("Company"));
    QCOMPARE(value(row.children.at(3).descendants(QStringLiteral("w:pPr")).value(0), QStringLiteral("w:jc")),
             QStringLiteral("right"));
    QCOMPARE(row.children.at(3).descendants(QStringLiteral("w:t")).value(0).text, QStringLiteral("报告人:李四"));
    verifySpacerAfter(root, 0);
}

// Columns get the integer quotient of 10456 and the last one takes the remainder, so the sum stays
// exact. With 3 columns that is 3485, 3485 and 3486; with 7 it is six times 1493, or 8958, and
// then 1498.
void TestDocxWriters::dataTableWidths_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<QStringList>("widths");
    QTest::newRow("1") << 1 << QStringList { QStringLiteral("10456") };
    QTest::newRow("3") << 3 << QStringList { QStringLiteral("3485"), QStringLiteral("3485"), QStringLiteral("3486") };
    QTest::newRow("7") << 7 << QStringList { QStringLiteral("1493"), QStringLiteral("1493"), QStringLiteral("1493"),
                                             QStringLiteral("1493"), QStringLiteral("1493"), QStringLiteral("1493"),
                                             QStringLiteral("1498") };
}

void TestDocxWriters::dataTableWidths()
{
    QFETCH(int, columns);
    QFETCH(QStringList, widths);
    // Default-constructed cells are enough here, since the widths depend on the column count and
    // not on the content.
    const QVector<QVector<DocxCellInfo>> rows(1, QVector<DocxCellInfo>(columns));
    const XmlNode root = write([&](QXmlStreamWriter &w) { writeDocxDataTable(w, 9, rows, 1, columns, 1); });
    const XmlNode table = root.child(QStringLiteral("w:tbl"));
    QCOMPARE(gridWidths(table), widths);
    QCOMPARE(cellWidths(table.child(QStringLiteral("w:tr"))), widths);
}

void TestDocxWriters::dataTableCells()
{
    // Each cell gives its text, a flag that selects the grey header fill, and a text colour. An
    // invalid QColor means no colour was chosen and must be written as black, not left out.
    const QVector<QVector<DocxCellInfo>> rows {
        { { QStringLiteral("名称"), true, QColor() }, { QStringLiteral("值"), true, QColor() } },
        { { QStringLiteral("R1"), false, QColor(Qt::red) }, { QStringLiteral("36.5"), false, QColor() } },
    };
    const XmlNode root = write([&](QXmlStreamWriter &w) { writeDocxDataTable(w, 10.5f, rows, 2, 2, 2); });
    QCOMPARE(root.childNames(), (QStringList { QStringLiteral("w:tbl"), QStringLiteral("w:p") }));
    const XmlNode table = root.children.first();
    QCOMPARE(table.child(QStringLiteral("w:tblPr")).childNames(),
             (QStringList { QStringLiteral("w:tblW"), QStringLiteral("w:tblBorders") }));
    verifyBorders(table,
                  { QStringLiteral("single"), QStringLiteral("4"), QStringLiteral("0"), QStringLiteral("auto") });
    QCOMPARE(table.childNames(),
             (QStringList { QStringLiteral("w:tblPr"), QStringLiteral("w:tblGrid"), QStringLiteral("w:tr"),
                            QStringLiteral("w:tr") }));

    // The expected values are listed row by row, matching the order in which index advances
    // through the nested loops below.
    const QStringList fills { QStringLiteral("E7E6E6"), QStringLiteral("E7E6E6"), QStringLiteral("FFFFFF"),
                              QStringLiteral("FFFFFF") };
    const QStringList colors { QStringLiteral("000000"), QStringLiteral("000000"), QStringLiteral("FF0000"),
                               QStringLiteral("000000") };
    const QStringList texts { QStringLiteral("名称"), QStringLiteral("值"), QStringLiteral("R1"),
                              QStringLiteral("36.5") };
    int index = 0;
    for (const XmlNode &row : table.descendants(QStringLiteral("w:tr"))) {
        QCOMPARE(row.childNames(), (QStringList { QStringLiteral("w:tc"), QStringLiteral("w:tc") }));
        for (const XmlNode &cell : row.children) {
            const XmlNode cellProperties = cell.child(QStringLiteral("w:tcPr"));
            QCOMPARE(cellProperties.childNames(),
                     (QStringList { QStringLiteral("w:tcW"), QStringLiteral("w:shd"), QStringLiteral("w:vAlign") }));
            QCOMPARE(cellProperties.child(QStringLiteral("w:tcW")).attributeValues,
                     (QStringList { QStringLiteral("5228"), QStringLiteral("dxa") }));
            QCOMPARE(cellProperties.child(QStringLiteral("w:shd")).attributeValues,
                     (QStringList { QStringLiteral("clear"), QStringLiteral("auto"), fills.at(index) }));
            QCOMPARE(value(cellProperties, QStringLiteral("w:vAlign")), QStringLiteral("center"));
            const XmlNode paragraph = cell.child(QStringLiteral("w:p"));
            const XmlNode markProperties = paragraph.child(QStringLiteral("w:pPr")).child(QStringLiteral("w:rPr"));
            // The text colour belongs to the run only. The paragraph mark's properties keep just
            // font and size, so the two lists differ in this table, unlike in plain paragraphs.
            QCOMPARE(markProperties.childNames(), (QStringList { QStringLiteral("w:rFonts"), QStringLiteral("w:sz") }));
            QCOMPARE(value(markProperties, QStringLiteral("w:sz")), QStringLiteral("21"));
            QCOMPARE(value(paragraph.child(QStringLiteral("w:pPr")), QStringLiteral("w:jc")), QStringLiteral("right"));
            const XmlNode runProperties = paragraph.child(QStringLiteral("w:r")).child(QStringLiteral("w:rPr"));
            QCOMPARE(runProperties.childNames(),
                     (QStringList { QStringLiteral("w:rFonts"), QStringLiteral("w:color"), QStringLiteral("w:sz") }));
            QCOMPARE(value(runProperties, QStringLiteral("w:color")), colors.at(index));
            QCOMPARE(value(runProperties, QStringLiteral("w:sz")), QStringLiteral("21"));
            QCOMPARE(paragraph.descendants(QStringLiteral("w:t")).value(0).text, texts.at(index));
            ++index;
        }
    }
    // Shows that the loops really visited two rows of two cells. With no rows found, the checks
    // inside them would never have run and the test would pass unnoticed.
    QCOMPARE(index, 4);
    verifySpacerAfter(root, 0);
}

void TestDocxWriters::dataTableGuards()
{
    const QVector<QVector<DocxCellInfo>> rows { { { QStringLiteral("a"), false, QColor() } } };
    // Asks for 3 rows and 2 columns while the data holds one row with one cell. The row count is
    // limited to the rows that exist, whereas a short row is filled up with empty cells, so that
    // every row has as many cells as the grid has columns.
    const XmlNode tooMany = write([&](QXmlStreamWriter &w) { writeDocxDataTable(w, 9, rows, 3, 2, 1); });
    const QVector<XmlNode> written = tooMany.descendants(QStringLiteral("w:tr"));
    QCOMPARE(written.size(), 1);
    QCOMPARE(written.first().childNames(), (QStringList { QStringLiteral("w:tc"), QStringLiteral("w:tc") }));
    QCOMPARE(written.first().descendants(QStringLiteral("w:t")).value(1).text, QString());

    // With no columns or no pictures, nothing at all is written, not even the spacer paragraph
    // that otherwise follows a table.
    const XmlNode noColumns = write([&](QXmlStreamWriter &w) { writeDocxDataTable(w, 9, rows, 1, 0, 1); });
    QVERIFY(noColumns.children.isEmpty());
    const XmlNode noPictures = write([&](QXmlStreamWriter &w) { writeDocxImageTable(w, QString(), {}); });
    QVERIFY(noPictures.children.isEmpty());
}

void TestDocxWriters::imageTable()
{
    QTemporaryDir folder;
    const QString package = packageIn(folder);
    // The first QSize of an item is its cell and the second its picture. The last flag places the
    // caption: false puts it above the picture, true below.
    const QVector<DocxImageInfo> items {
        { 10, solidImage(Qt::green), QSize(3000, 1000), QSize(2700, 900), QStringLiteral("上方"), false },
        { 10, solidImage(Qt::blue), QSize(4000, 2500), QSize(3900, 2400), QStringLiteral("below"), true },
    };
    // The cells keep the template's margins of 108 twips left and right: the second picture is made
    // narrower to fit what they leave, its proportions kept.
    const QSize extents[] = { QSize(2700, 900) * 635, QSize(3784, 2328) * 635 };
    // Filled inside the callback, right after the table writer returns, so it proves that the
    // picture files are already on disk by then and do not wait for a later packaging step. The
    // exact list also shows that the ids run on from 2 without a gap.
    QStringList mediaWhenTableStarts;
    const XmlNode root = write([&](QXmlStreamWriter &w) {
        writeDocxImageTable(w, package, items);
        mediaWhenTableStarts = QDir(package + QStringLiteral("/word/media")).entryList(QDir::Files);
    });
    QCOMPARE(mediaWhenTableStarts, (QStringList { QStringLiteral("rId2.png"), QStringLiteral("rId3.png") }));
    QCOMPARE(QImage(package + QStringLiteral("/word/media/rId3.png")).pixelColor(0, 0), QColor(Qt::blue));

    QCOMPARE(root.childNames(), (QStringList { QStringLiteral("w:tbl"), QStringLiteral("w:p") }));
    const XmlNode table = root.children.first();
    const XmlNode properties = table.child(QStringLiteral("w:tblPr"));
    QCOMPARE(properties.childNames(),
             (QStringList { QStringLiteral("w:tblW"), QStringLiteral("w:tblBorders"), QStringLiteral("w:tblLook") }));
    QCOMPARE(properties.child(QStringLiteral("w:tblLook")).attributeValues,
             (QStringList { QStringLiteral("04A0"), QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1"),
                            QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1") }));
    verifyBorders(table, { QStringLiteral("none"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("auto") });
    // The widths come straight from the items and appear in the grid only; the cells here have no
    // w:tcW, unlike those of the other tables.
    QCOMPARE(gridWidths(table), (QStringList { QStringLiteral("3000"), QStringLiteral("4000") }));
    const XmlNode row = table.child(QStringLiteral("w:tr"));
    // The row takes the height of its tallest cell: the larger of 1000 and 2500.
    QCOMPARE(value(row.child(QStringLiteral("w:trPr")), QStringLiteral("w:trHeight")), QStringLiteral("2500"));
    QCOMPARE(row.childNames(),
             (QStringList { QStringLiteral("w:trPr"), QStringLiteral("w:tc"), QStringLiteral("w:tc") }));

    const QStringList captions { QStringLiteral("上方"), QStringLiteral("below") };
    for (int i = 0; i < 2; ++i) {
        const XmlNode cell = row.children.at(i + 1);
        QCOMPARE(cell.child(QStringLiteral("w:tcPr")).childNames(), QStringList { QStringLiteral("w:vAlign") });
        QCOMPARE(cell.childNames(),
                 (QStringList { QStringLiteral("w:tcPr"), QStringLiteral("w:p"), QStringLiteral("w:p") }));
        // Child 0 is w:tcPr, so the paragraphs are children 1 and 2. The first item has its
        // caption above, the second below, hence the swapped indices.
        const XmlNode caption = cell.children.at(i == 0 ? 1 : 2);
        const XmlNode picture = cell.children.at(i == 0 ? 2 : 1);
        QCOMPARE(caption.child(QStringLiteral("w:r")).childNames(), QStringList { QStringLiteral("w:t") });
        QCOMPARE(caption.child(QStringLiteral("w:r")).child(QStringLiteral("w:t")).text, captions.at(i));
        QCOMPARE(value(caption.child(QStringLiteral("w:pPr")), QStringLiteral("w:jc")), QStringLiteral("center"));
        const XmlNode docPr = picture.descendants(QStringLiteral("wp:docPr")).value(0);
        // The drawing number follows the relationship number, 2 and then 3, so drawings in one
        // table do not share an id. The caption is repeated among these attributes.
        QCOMPARE(docPr.attributeValues, (QStringList { QString::number(i + 2), QStringLiteral("ir"), captions.at(i) }));
        QCOMPARE(picture.descendants(QStringLiteral("a:blip")).value(0).attribute(QStringLiteral("r:embed")),
                 QStringLiteral("rId%1").arg(i + 2));
        // The first cell leaves 3000 - 216 = 2784 twips, so a width of 2700 fits and stays. The
        // second leaves 4000 - 216 = 3784, less than 3900; the height becomes 2400 * 3784 / 3900 =
        // 2328.6, cut to 2328. Multiplying by 635 then gives EMU, for the second picture 2402840 x
        // 1478280.
        const QSize extent = extents[i];
        QCOMPARE(picture.descendants(QStringLiteral("wp:extent")).value(0).attributeValues,
                 (QStringList { QString::number(extent.width()), QString::number(extent.height()) }));
    }
    verifySpacerAfter(root, 0);
}

// Passes an empty folder in place of a copied template, so the pictures cannot be stored. Both
// table writers must still produce their table and spacer, keeping the layout and the captions of
// the report.
void TestDocxWriters::imageTableWithoutStoredPictures()
{
    QTemporaryDir folder;
    const QVector<DocxImageInfo> items { { 0, solidImage(Qt::red), QSize(3000, 1000), QSize(2800, 900),
                                           QStringLiteral("caption"), true } };
    const XmlNode root = write([&](QXmlStreamWriter &w) {
        writeDocxImageTable(w, folder.path(), items);
        writeDocxLogoTable(w, folder.path(), solidImage(Qt::red), QSize(2000, 800), QSize(1000, 500), QString(),
                           QString(), 9);
    });
    QCOMPARE(root.childNames(),
             (QStringList { QStringLiteral("w:tbl"), QStringLiteral("w:p"), QStringLiteral("w:tbl"),
                            QStringLiteral("w:p") }));
    // No drawing may be written for a picture that was not stored, because its r:embed would name
    // a relationship that does not exist.
    QVERIFY(root.descendants(QStringLiteral("w:drawing")).isEmpty());
    const XmlNode cell = root.children.first().descendants(QStringLiteral("w:tc")).value(0);
    QCOMPARE(cell.childNames(),
             (QStringList { QStringLiteral("w:tcPr"), QStringLiteral("w:p"), QStringLiteral("w:p") }));
    // The picture's paragraph stays in place with its properties alone, so the caption is still
    // the second paragraph of the cell.
    QCOMPARE(cell.children.at(1).childNames(), QStringList { QStringLiteral("w:pPr") });
    QCOMPARE(cell.children.at(2).descendants(QStringLiteral("w:t")).value(0).text, QStringLiteral("caption"));
    // The failed attempt must leave nothing behind, not even a newly created media directory.
    QVERIFY(QDir(folder.path()).isEmpty());
}

// Runs without an application object, which is enough for QImage and XML; a test that needs
// pixmaps, fonts or an event loop would need another main macro. The .moc include has to stay
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_APPLESS_MAIN(TestDocxWriters)
#include "tst_docxwriters.moc"
