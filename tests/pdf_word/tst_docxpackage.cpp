/*
 * Tests the functions that edit the parts of an unpacked Word package: relationships, content
 * types, stored pictures and the document body. Each test works in its own temporary folder,
 * holding either small parts built by the helpers here or a copy of the template, so the tests
 * share no state and can run in any order. After the call under test the parts are read back and
 * parsed, and the checks compare elements, ids and files. Failing calls get equal attention: they
 * must report failure and leave no half-made entries or files behind. The expected ids depend on
 * the template having a single relationship, rId1.
 */
#include "pdf/word/docxpackage.h"
#include "pdf/word/docxwriters.h"

#include "xmltree.h"
#include "ziptestutil.h"

#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Kept as bytes because it is spliced into raw XML; the comparison with parsed text converts it.
const QByteArray kRelationshipsNamespace = "http://schemas.openxmlformats.org/package/2006/relationships";
const QString kImageType = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/image");
// The part paths start with a slash because they are appended to a folder path. rewriteDocxBody()
// takes the same kind of path without the leading slash.
const QString kRelationshipsPart = QStringLiteral("/word/_rels/document.xml.rels");
const QString kContentTypesPart = QStringLiteral("/[Content_Types].xml");
const QString kDocumentPart = QStringLiteral("/word/document.xml");

// A fresh copy of the template folder.
QString packageIn(const QTemporaryDir &root)
{
    // The copy lives inside root and disappears with it, so root must outlive every use of the
    // path. A failed copy gives an empty string.
    const QString package = root.filePath(QStringLiteral("template"));
    return copyFolder(QStringLiteral(THERMAL_WORD_TEMPLATE_DIR), package) ? package : QString();
}

// Builds a relationships part with one filler entry per id, in the given order. The ids are
// inserted without escaping, so they must hold no XML special characters. The declaration says
// standalone on purpose of the checks: the rewritten part is expected to come back without it.
QByteArray relationshipsWithIds(const QStringList &ids)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<Relationships xmlns=\""
        + kRelationshipsNamespace + "\">";
    for (const QString &id : ids)
        xml += "<Relationship Id=\"" + id.toUtf8() + "\" Type=\"t\" Target=\"x.xml\"/>";
    return xml + "</Relationships>";
}

// The Override entry comes last, so entries appended by the code under test follow it. With "rels"
// and "xml" the part has three children before the call and six after it.
QByteArray contentTypesWith(const QStringList &extensions)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                     "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">";
    for (const QString &extension : extensions)
        xml += "<Default Extension=\"" + extension.toUtf8() + "\" ContentType=\"image/x\"/>";
    return xml + "<Override PartName=\"/word/document.xml\" ContentType=\"main\"/></Types>";
}

// Counts exactly the three spellings that addDocxContentTypes() is expected to add. The comparison
// is case-sensitive: "PNG" and "jpg" don't count.
int pictureTypeCount(const XmlNode &types)
{
    int count = 0;
    for (const XmlNode &node : types.children) {
        const QString extension = node.attribute(QStringLiteral("Extension"));
        if (node.name == QLatin1String("Default")
            && (extension == QLatin1String("png") || extension == QLatin1String("jpeg")
                || extension == QLatin1String("JPG")))
            ++count;
    }
    return count;
}

// PNG stores pixels without loss, so a test can compare the colour of a stored picture exactly,
// with no tolerance.
QImage solidImage(const QColor &color)
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

} // namespace

// Qt Test pairs a slot with the one of the same name ending in _data and runs it once for each row
// that slot adds.
class TestDocxPackage final : public QObject {
    Q_OBJECT

private slots:
    void relationshipIds_data();
    void relationshipIds();
    void contentTypes_data();
    void contentTypes();
    void copyImageStoresPictures();
    void copyImageFailureRemovesRelationship();
    void copyImageWithoutRelationshipsPart();
    void copyImagesStoresBatch();
    void rewriteBodyPlacesReportFirst();
    void rewriteKeepsSignificantWhitespace();
    void rewriteMissingPart();
    void malformedPartsStayUnchanged_data();
    void malformedPartsStayUnchanged();
    void textsAreStrippedOfInvalidCharacters();
};

// The rows fix the rule for new ids: "rId" plus one more than the highest number found at the end
// of an existing id, counting from 1 when there is none. The second column is the id expected from
// a second call on the part the first call wrote.
void TestDocxPackage::relationshipIds_data()
{
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");

    QStringList oneToNine;
    for (int i = 1; i <= 9; ++i)
        oneToNine << QStringLiteral("rId%1").arg(i);
    // The numbers must be compared as numbers. As text "rId9" sorts after "rId10", and the second
    // call would then hand out rId10 again.
    QTest::newRow("rId1 to rId9") << oneToNine << "rId10"
                                  << "rId11";
    // Free numbers below the highest stay free: after 3 and 7 comes 8, not 4.
    QTest::newRow("gaps") << QStringList { QStringLiteral("rId3"), QStringLiteral("rId7") } << "rId8"
                          << "rId9";
    // The digits of R5a3f are followed by a letter, so they don't count as its number.
    QTest::newRow("not a number") << QStringList { QStringLiteral("R5a3f") } << "rId1"
                                  << "rId2";
    // The prefix plays no part: img12 outranks rId2, so the next id is rId13.
    QTest::newRow("any prefix") << QStringList { QStringLiteral("img12"), QStringLiteral("rId2") } << "rId13"
                                << "rId14";
    QTest::newRow("only zeros") << QStringList { QStringLiteral("rId0"), QStringLiteral("abc"), QStringLiteral("xyz0") }
                                << "rId1"
                                << "rId2";
    QTest::newRow("none") << QStringList() << "rId1"
                          << "rId2";
}

void TestDocxPackage::relationshipIds()
{
    QFETCH(QStringList, ids);
    QFETCH(QString, first);
    QFETCH(QString, second);

    QTemporaryDir root;
    // The folder holds nothing but this one part, so adding a relationship can't depend on the
    // rest of the package.
    QVERIFY(writeBytes(root.path() + kRelationshipsPart, relationshipsWithIds(ids)));
    QString id;
    QString fileName;
    QVERIFY(addDocxImageRelationships(root.path(), id, fileName));
    QCOMPARE(id, first);
    QCOMPARE(fileName, first + QStringLiteral(".png"));
    // The second call reads the part as saved by the first; getting the next number proves that
    // the first entry reached the file.
    QVERIFY(addDocxImageRelationships(root.path(), id, fileName));
    QCOMPARE(id, second);

    const QByteArray written = readBytes(root.path() + kRelationshipsPart);
    // The input declared standalone="yes"; the rewritten part must start with the plain
    // declaration.
    QVERIFY(written.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    QString error;
    const XmlNode rels = parseXml(written, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(rels.children.size(), ids.size() + 2);
    for (int i = 0; i < 2; ++i) {
        // New entries go behind the old ones. In the "gaps" row there are two old entries, so
        // index 2 holds rId8 and index 3 holds rId9.
        const XmlNode added = rels.children.at(ids.size() + i);
        const QString expectedId = i == 0 ? first : second;
        // An element written without its namespace would look right by name but not belong to the
        // relationships vocabulary, so the namespace is compared too.
        QCOMPARE(added.namespaceUri, QString::fromLatin1(kRelationshipsNamespace));
        // This fixes the attributes and their order; an extra attribute would fail as well.
        QCOMPARE(added.attributeNames,
                 (QStringList { QStringLiteral("Id"), QStringLiteral("Type"), QStringLiteral("Target") }));
        QCOMPARE(
            added.attributeValues,
            (QStringList { expectedId, kImageType, QStringLiteral("media/") + expectedId + QStringLiteral(".png") }));
    }
}

// The second column is how many entries the call must add, and it is all or nothing: one of the
// three spellings already present means none is added.
void TestDocxPackage::contentTypes_data()
{
    QTest::addColumn<QStringList>("extensions");
    QTest::addColumn<int>("added");
    QTest::newRow("none") << QStringList { QStringLiteral("rels"), QStringLiteral("xml") } << 3;
    QTest::newRow("png") << QStringList { QStringLiteral("png") } << 0;
    QTest::newRow("jpeg") << QStringList { QStringLiteral("jpeg") } << 0;
    QTest::newRow("JPG") << QStringList { QStringLiteral("JPG") } << 0;
    // PNG and jpg differ in case from the spellings looked for, so they don't count as present and
    // all three entries are added.
    QTest::newRow("other case") << QStringList { QStringLiteral("PNG"), QStringLiteral("jpg") } << 3;
}

void TestDocxPackage::contentTypes()
{
    QFETCH(QStringList, extensions);
    QFETCH(int, added);

    QTemporaryDir root;
    QVERIFY(writeBytes(root.path() + kContentTypesPart, contentTypesWith(extensions)));
    // Counted from the input, because the "png", "jpeg" and "JPG" rows already hold one matching
    // entry; only the difference is the number added.
    const int before = pictureTypeCount(parseXml(contentTypesWith(extensions)));
    QVERIFY(addDocxContentTypes(root.path()));
    // The repeated call must find the entries of the first and add nothing; otherwise the
    // difference would be 6 instead of 3.
    QVERIFY(addDocxContentTypes(root.path()));
    const XmlNode types = parseXml(readBytes(root.path() + kContentTypesPart));
    QCOMPARE(pictureTypeCount(types) - before, added);
    if (added) {
        // The added entries stand at the end in a fixed order: png, jpeg, JPG.
        const int n = types.children.size();
        QCOMPARE(types.children.at(n - 3).attributeValues,
                 (QStringList { QStringLiteral("png"), QStringLiteral("image/png") }));
        QCOMPARE(types.children.at(n - 2).attributeValues,
                 (QStringList { QStringLiteral("jpeg"), QStringLiteral("image/jpeg") }));
        QCOMPARE(types.children.at(n - 1).attributeValues,
                 (QStringList { QStringLiteral("JPG"), QStringLiteral("image/jpeg") }));
        QCOMPARE(types.children.at(n - 1).namespaceUri, types.namespaceUri);
    }
}

void TestDocxPackage::copyImageStoresPictures()
{
    QTemporaryDir root;
    const QString package = packageIn(root);
    // The template has no media folder, so storing the first picture has to create it.
    QVERIFY(!QFileInfo(package + QStringLiteral("/word/media")).exists());
    QString first;
    QString second;
    QVERIFY(copyImageToDocxMedia(solidImage(Qt::red), package, first));
    QVERIFY(copyImageToDocxMedia(solidImage(Qt::blue), package, second));
    // The template already uses rId1, so the pictures get the next two numbers, and each file is
    // named after its id.
    QCOMPARE(first, QStringLiteral("rId2"));
    QCOMPARE(second, QStringLiteral("rId3"));
    QCOMPARE(QImage(package + QStringLiteral("/word/media/rId2.png")).pixelColor(0, 0), QColor(Qt::red));
    QCOMPARE(QImage(package + QStringLiteral("/word/media/rId3.png")).pixelColor(0, 0), QColor(Qt::blue));
    // Two pictures were stored, but the three content types must be there only once.
    QCOMPARE(pictureTypeCount(parseXml(readBytes(package + kContentTypesPart))), 3);
    QCOMPARE(parseXml(readBytes(package + kRelationshipsPart)).children.size(), 3);
}

// A null image can't be saved as a file. The test demands that the relationship made for it is
// taken back, since an entry pointing to no file would be left in the package.
void TestDocxPackage::copyImageFailureRemovesRelationship()
{
    QTemporaryDir root;
    const QString package = packageIn(root);
    // Starting from a non-empty id shows that the failing call clears it; an empty start would
    // hide a call that leaves it alone.
    QString id = QStringLiteral("stale");
    QVERIFY(!copyImageToDocxMedia(QImage(), package, id));
    QVERIFY(id.isEmpty());
    const XmlNode rels = parseXml(readBytes(package + kRelationshipsPart));
    QCOMPARE(rels.children.size(), 1);
    QCOMPARE(rels.children.first().attribute(QStringLiteral("Id")), QStringLiteral("rId1"));
    // isEmpty() also holds for a folder that doesn't exist, so this accepts a media folder that
    // was created and left empty as well as none at all.
    QVERIFY(QDir(package + QStringLiteral("/word/media")).isEmpty());
}

// Without the relationships part no id can be registered, so the call must fail before it creates
// the media folder or stores anything.
void TestDocxPackage::copyImageWithoutRelationshipsPart()
{
    QTemporaryDir root;
    const QString package = packageIn(root);
    QVERIFY(QFile::remove(package + kRelationshipsPart));
    QString id;
    QVERIFY(!copyImageToDocxMedia(solidImage(Qt::red), package, id));
    QVERIFY(id.isEmpty());
    QVERIFY(!QFileInfo(package + QStringLiteral("/word/media")).exists());
}

// The batch result has one entry per input picture at the same position, with an empty string for
// each one that failed, so a caller can still match ids to pictures.
void TestDocxPackage::copyImagesStoresBatch()
{
    QTemporaryDir root;
    const QString package = packageIn(root);
    // A folder in the way of the second stored picture's file makes that one picture fail.
    QVERIFY(QDir().mkpath(package + QStringLiteral("/word/media/rId3.png")));
    const QStringList ids = copyImagesToDocxMedia(
        { solidImage(Qt::red), QImage(), solidImage(Qt::blue), solidImage(Qt::green) }, package);
    // Red gets rId2. The null image takes no number. Blue is given rId3, but the folder blocks its
    // file, so its result is empty. Green still gets rId4: the number of a failed picture isn't
    // handed on within the batch.
    QCOMPARE(ids, QStringList({ QStringLiteral("rId2"), QString(), QString(), QStringLiteral("rId4") }));
    QCOMPARE(QImage(package + QStringLiteral("/word/media/rId2.png")).pixelColor(0, 0), QColor(Qt::red));
    QCOMPARE(QImage(package + QStringLiteral("/word/media/rId4.png")).pixelColor(0, 0), QColor(Qt::green));
    QStringList kept;
    for (const XmlNode &node : parseXml(readBytes(package + kRelationshipsPart)).children)
        kept.append(node.attribute(QStringLiteral("Id")));
    // The blocked picture's relationship must be gone, which leaves a gap between rId2 and rId4.
    QCOMPARE(kept, QStringList({ QStringLiteral("rId1"), QStringLiteral("rId2"), QStringLiteral("rId4") }));
    QCOMPARE(pictureTypeCount(parseXml(readBytes(package + kContentTypesPart))), 3);

    // With the relationships part gone, the whole batch fails, and the result still has one empty
    // entry per picture.
    QVERIFY(QFile::remove(package + kRelationshipsPart));
    QCOMPARE(copyImagesToDocxMedia({ solidImage(Qt::red), solidImage(Qt::blue) }, package),
             QStringList({ QString(), QString() }));
}

void TestDocxPackage::rewriteBodyPlacesReportFirst()
{
    QTemporaryDir root;
    const QString package = packageIn(root);
    int calls = 0;
    QString pictureId;
    // The callback stores a picture while the document is being rewritten, as the report writer
    // does. The relationships and content types parts are therefore changed in the middle of
    // rewriteDocxBody(). A failing QCOMPARE in here records the failure but returns only from the
    // lambda.
    const auto bodyWriter = [&](QXmlStreamWriter &writer, const QString &basePath) {
        ++calls;
        QCOMPARE(basePath, package);
        writeDocxParagraph(writer, QStringLiteral("报告 report"), 12, 132);
        copyImageToDocxMedia(solidImage(Qt::green), basePath, pictureId);
    };
    QVERIFY(rewriteDocxBody(package, QStringLiteral("word/document.xml"), QStringLiteral("body"), bodyWriter));
    QCOMPARE(calls, 1);
    QCOMPARE(pictureId, QStringLiteral("rId2"));

    const QByteArray document = readBytes(package + kDocumentPart);
    QVERIFY(document.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    QVERIFY(!document.contains("standalone"));
    // The document is written with four spaces of indentation per level: w:body at one level, its
    // first paragraph at two.
    QVERIFY(document.contains("\n    <w:body>\n        <w:p>"));
    for (const QString &part : { kRelationshipsPart, kContentTypesPart }) {
        const QByteArray bytes = readBytes(package + part);
        // The two other parts are expected without indentation, so a line break followed by a
        // space must not occur in them.
        QVERIFY2(!bytes.contains("\n "), qPrintable(part));
        QVERIFY(!bytes.contains("standalone"));
    }

    QString error;
    const XmlNode root_ = parseXml(document, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    for (const char *declaration :
         { "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"",
           "xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\"",
           "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"" })
        QVERIFY2(document.contains(declaration), declaration);
    const XmlNode body = root_.child(QStringLiteral("w:body"));
    // The report's paragraph comes first, then the template's own empty paragraph. The section
    // properties stay last, where Word expects them in the body.
    QCOMPARE(body.childNames(),
             (QStringList { QStringLiteral("w:p"), QStringLiteral("w:p"), QStringLiteral("w:sectPr") }));
    // value(0) gives a default element when no text run exists, so a missing one fails the
    // comparison instead of reading past the end.
    QCOMPARE(body.children.first().descendants(QStringLiteral("w:t")).value(0).text, QStringLiteral("报告 report"));
    QVERIFY(body.children.at(1).children.isEmpty());
    // The template's page setup must survive the rewrite. The width is in twentieths of a point:
    // 11906 / 1440 is about 8.27 inches, the width of A4.
    QCOMPARE(body.child(QStringLiteral("w:sectPr")).child(QStringLiteral("w:pgSz")).attribute(QStringLiteral("w:w")),
             QStringLiteral("11906"));

    // Only the two template files may remain directly in the word folder, so a working file left
    // behind by the rewrite would show up here. Subfolders aren't listed.
    const QStringList leftovers = QDir(package + QStringLiteral("/word")).entryList(QDir::Files);
    QCOMPARE(leftovers, (QStringList { QStringLiteral("document.xml"), QStringLiteral("styles.xml") }));
}

// The input mixes both kinds of whitespace: line breaks between elements, which the rewrite may
// lay out anew, and the single space in w:t, which is text. Dropping the second kind would join
// words in the finished document. The comment must be carried over too.
void TestDocxPackage::rewriteKeepsSignificantWhitespace()
{
    QTemporaryDir root;
    const QByteArray document
        = "<?xml version=\"1.0\"?>\n<w:document "
          "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
          "<w:body>\n  <w:p><w:r><w:t xml:space=\"preserve\"> </w:t></w:r></w:p>\n<!-- note --><w:p/></w:body>"
          "</w:document>";
    QVERIFY(writeBytes(root.path() + kDocumentPart, document));
    // The empty braces pass no body writer, so only the copying of the existing content is tested.
    QVERIFY(rewriteDocxBody(root.path(), QStringLiteral("word/document.xml"), QStringLiteral("body"), {}));
    const QByteArray written = readBytes(root.path() + kDocumentPart);
    QVERIFY2(written.contains("<w:t xml:space=\"preserve\"> </w:t>"), written.constData());
    QVERIFY(written.contains("<!-- note -->"));
}

void TestDocxPackage::rewriteMissingPart()
{
    QTemporaryDir root;
    bool called = false;
    // The missing part has to be noticed before the callback runs, since a body writer may store
    // pictures as a side effect. The folder must stay empty as well, with no part or working file
    // created.
    QVERIFY(!rewriteDocxBody(root.path(), QStringLiteral("word/document.xml"), QStringLiteral("body"),
                             [&](QXmlStreamWriter &, const QString &) { called = true; }));
    QVERIFY(!called);
    QVERIFY(QDir(root.path()).isEmpty());
}

// Gives each of the three parts four kinds of damage, twelve rows in all. Apart from the empty
// case, the fault sits near the end, so a function that writes while it reads has already handled
// most of the part when it meets the error.
void TestDocxPackage::malformedPartsStayUnchanged_data()
{
    QTest::addColumn<QString>("part");
    QTest::addColumn<QByteArray>("content");

    const QByteArray rels = relationshipsWithIds({ QStringLiteral("rId1") });
    const QByteArray types = contentTypesWith({ QStringLiteral("xml") });
    const QByteArray document = readBytes(QStringLiteral(THERMAL_WORD_TEMPLATE_DIR) + kDocumentPart);
    const QVector<QPair<QString, QByteArray>> parts { { kDocumentPart, document },
                                                      { kRelationshipsPart, rels },
                                                      { kContentTypesPart, types } };
    for (const auto &part : parts) {
        const QByteArray name = part.first.toUtf8();
        // Twelve bytes reach into the closing markup: the content types part loses its end tag and
        // the last four characters of the Override entry.
        QTest::newRow(name + " truncated") << part.first << part.second.left(part.second.size() - 12);
        QByteArray mismatched = part.second;
        // Turns the last end tag into one that matches no start tag, for example </Types> into
        // </xTypes>.
        mismatched.replace(mismatched.lastIndexOf("</"), 2, "</x");
        QTest::newRow(name + " mismatched tag") << part.first << mismatched;
        QByteArray undeclared = part.second;
        // The element is well formed apart from its prefix q, which is bound to no namespace, so a
        // namespace-aware reader must reject it.
        undeclared.insert(undeclared.lastIndexOf("</"), "<q:x/>");
        QTest::newRow(name + " undeclared prefix") << part.first << undeclared;
        QTest::newRow(name + " empty") << part.first << QByteArray();
    }
}

void TestDocxPackage::malformedPartsStayUnchanged()
{
    QFETCH(QString, part);
    QFETCH(QByteArray, content);

    QTemporaryDir root;
    const QString package = packageIn(root);
    QVERIFY(writeBytes(package + part, content));
    // Taken after the damaged part is in place, so the comparison at the end covers that part, the
    // other files and any file the call might leave behind.
    const auto before = folderContents(package);
    bool ok = true;
    QString id;
    QString fileName;
    if (part == kDocumentPart)
        ok = rewriteDocxBody(package, QStringLiteral("word/document.xml"), QStringLiteral("body"), {});
    else if (part == kRelationshipsPart)
        ok = addDocxImageRelationships(package, id, fileName);
    else
        ok = addDocxContentTypes(package);
    QVERIFY(!ok);
    // Matters for the relationships rows, where a failed call must not hand out an id; in the
    // other rows id is never passed on.
    QVERIFY(id.isEmpty());
    QCOMPARE(folderContents(package), before);
}

// XML 1.0 can't hold most control characters, U+FFFE, U+FFFF or unpaired surrogates, even when
// escaped, and one of them would make the whole document unreadable. The test expects them to be
// dropped while the text around them stays.
void TestDocxPackage::textsAreStrippedOfInvalidCharacters()
{
    QTemporaryDir root;
    const QString package = packageIn(root);
    // 0xD800 is followed by "d" and 0xDC00 comes after it, so neither forms a pair. The emoji is a
    // proper surrogate pair standing right behind the lone 0xDC00 and must stay whole. The tab is
    // a control character that XML allows, so it stays too.
    const QString text = QStringLiteral("a") + QChar(0x01) + QStringLiteral("b") + QChar(0xFFFE) + QStringLiteral("c")
        + QChar(0xD800) + QStringLiteral("d") + QChar(0xDC00) + QString::fromUcs4(U"\U0001F600") + QChar(0xFFFF)
        + QStringLiteral("\te");
    QVERIFY(rewriteDocxBody(package, QStringLiteral("word/document.xml"), QStringLiteral("body"),
                            [&](QXmlStreamWriter &writer, const QString &) {
                                writeDocxParagraph(writer, text, 9, 1);
                                // The caption of a picture table is written by another function
                                // than the paragraph, so it gets the same text to show that both
                                // remove the characters.
                                writeDocxImageTable(writer, QString(), { DocxImageInfo { 0, QImage(), {}, {}, text } });
                            }));
    QString error;
    const XmlNode document = parseXml(readBytes(package + kDocumentPart), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QString clean = QStringLiteral("abcd") + QString::fromUcs4(U"\U0001F600") + QStringLiteral("\te");
    // The new content stands before the template's own, so the first text run is the paragraph and
    // the second is the caption.
    QCOMPARE(document.descendants(QStringLiteral("w:t")).value(0).text, clean);
    QCOMPARE(document.descendants(QStringLiteral("w:t")).value(1).text, clean);
}

QTEST_APPLESS_MAIN(TestDocxPackage)
#include "tst_docxpackage.moc"
