// The lean reading of JSON documents beside QJsonDocument reading the same bytes whole, at every
// SIMD level the host has: the same failures, the same object apart from the values set aside, and
// those values as the Latin-1 bytes of the whole document's strings.

#include "records/leanjsondocument.h"

#include <QJsonDocument>
#include <QTest>

namespace {

using Path = LeanJsonDocument::Path;

// One path goes through a parent object and one sits at the top level. The tests pick them by
// position, first for tempData and last for mergeImage, so the order matters.
const QVector<Path> kPaths
    = { { QLatin1String("saveImage"), QLatin1String("tempData") }, { QLatin1String("mergeImage") } };

// Walks the parents and then looks up the last key. A parent that is missing or not an object
// turns into an empty object, so the result is an undefined value and isString() is false. The
// path must have at least one key.
QJsonValue valueAt(const QJsonObject &root, const Path &path)
{
    QJsonObject object = root;
    for (int i = 0; i + 1 < path.size(); ++i)
        object = object.value(path.at(i)).toObject();
    return object.value(path.constLast());
}

// The object without the values at the paths, so that both readings compare whole.
QJsonObject withoutPaths(QJsonObject root)
{
    for (const Path &path : kPaths) {
        if (path.size() == 1) {
            root.remove(path.constFirst());
            continue;
        }
        QJsonObject inner = root.value(path.constFirst()).toObject();
        // A parent that is missing, empty or not an object stays as it is. Without this the insert
        // below would add an empty saveImage, or put an object in place of an array, and hide a
        // difference between the two readings.
        if (inner.isEmpty())
            continue;
        inner.remove(path.constLast());
        // toObject() returned a copy, so the shortened parent has to be put back into the root.
        root.insert(path.constFirst(), inner);
    }
    return root;
}

} // namespace

class TestLeanJsonDocument : public QObject {
    Q_OBJECT
private slots:
    void matchesWholeReading_data();
    void matchesWholeReading();
    void cutsTheBulkFromWhatIsParsed();
};

// The rows carry input bytes only. What is expected comes from QJsonDocument when the test runs,
// so a new row needs no result worked out by hand, and broken documents fit in beside good ones.
void TestLeanJsonDocument::matchesWholeReading_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray big(100000, 'A');
    QTest::newRow("picture texts") << QByteArray("{\"saveImage\":{\"tempData\":\"" + big
                                                 + "\",\"n\":1.5e3},\"mergeImage\":\"QUJD\",\"x\":[1,true,null]}");
    QTest::newRow("white space") << QByteArray(" \r\n{ \"saveImage\" :\t{ \"tempData\" : \"QUJD\" } ,"
                                               " \"mergeImage\" : \"\" }\n ");
    QTest::newRow("escaped slash") << QByteArray("{\"saveImage\":{\"tempData\":\"QU\\/JD\\u0041\"}}");
    QTest::newRow("escaped quote and key") << QByteArray("{\"a\\\"b\":\"x\\\"y\",\"mergeImage\":\"QQ==\"}");
    QTest::newRow("non-ASCII text") << QByteArray("{\"mergeImage\":\"Q\xc3\xa9Q\",\"r\":\"\xe7\x83\xad\"}");
    QTest::newRow("control character") << QByteArray("{\"mergeImage\":\"Q\tQ\"}");
    QTest::newRow("later duplicate wins") << QByteArray("{\"mergeImage\":\"QUFB\",\"mergeImage\":\"QkJC\"}");
    QTest::newRow("later escaped duplicate wins") << QByteArray("{\"mergeImage\":\"QUFB\",\"mergeImage\":\"Qk\\/C\"}");
    // The second saveImage replaces the first as a whole, so the tempData met earlier must not be
    // reported as the text at the path.
    QTest::newRow("later parent without the key")
        << QByteArray("{\"saveImage\":{\"tempData\":\"QUFB\"},\"saveImage\":{\"n\":2}}");
    // A path leads through objects only; an array on the way ends it, even when an element holds
    // the wanted key.
    QTest::newRow("path through an array") << QByteArray("{\"saveImage\":[{\"tempData\":\"QUFB\"}]}");
    // Paths start at the root, so the same keys one level down do not count. The mergeImage here
    // is a number and therefore gives no text.
    QTest::newRow("key deeper down") << QByteArray("{\"o\":{\"saveImage\":{\"tempData\":\"QUFB\"}},\"mergeImage\":1}");
    QTest::newRow("array document") << QByteArray("[{\"mergeImage\":\"QUFB\"}]");
    // QJsonDocument refuses nesting beyond 1024 levels, so the lean reading has to refuse these
    // 2000 as well.
    QTest::newRow("deep nesting") << QByteArray(2000, '[') + QByteArray(2000, ']');
    QTest::newRow("unterminated text") << QByteArray("{\"mergeImage\":\"QUFB}");
    QTest::newRow("bad number") << QByteArray("{\"mergeImage\":\"QUFB\",\"n\":1.2.3}");
    QTest::newRow("garbage after") << QByteArray("{\"mergeImage\":\"QUFB\"}x");
    QTest::newRow("missing colon") << QByteArray("{\"mergeImage\" \"QUFB\"}");
    QTest::newRow("invalid UTF-8 elsewhere") << QByteArray("{\"mergeImage\":\"QUFB\",\"r\":\"\xff\"}");
    QTest::newRow("empty") << QByteArray();
    // Values ending at every place of the 32-byte steps, the document's end among them.
    for (int length = 0; length <= 70; ++length)
        QTest::addRow("%d-byte value", length) << "{\"mergeImage\":\"" + QByteArray(length, 'Q') + "\"}";
    // Bytes that end a plain value's run, at places around the steps.
    const QByteArray value(70, 'Q');
    // The positions lie at the start, next to the 16, 32 and 64 byte marks, and before the last
    // byte of the 70-byte value.
    for (const int at : { 0, 1, 15, 31, 32, 33, 63, 64, 69 }) {
        for (const char *inside : { "\\\"", "\\\\", "\x7f", "\x1f", "\xc3\xa9" }) {
            // For an escape the second character names the row, so an escaped quote becomes 0x22
            // and an escaped backslash 0x5c instead of both being called 0x5c. The member r after
            // the value shows whether reading goes on at the right place.
            QTest::addRow("0x%02x at %d", int(uchar(inside[0] == '\\' ? inside[1] : inside[0])), at)
                << "{\"mergeImage\":\"" + QByteArray(value).insert(at, inside) + "\",\"r\":\"QUJD\"}";
        }
    }
}

void TestLeanJsonDocument::matchesWholeReading()
{
    QFETCH(QByteArray, bytes);
    const QJsonDocument whole = QJsonDocument::fromJson(bytes);
    // The baseline level is run on every host, the AVX2 level only where the host reports it, so a
    // machine without it leaves that path untested.
    QVector<SimdLevel> levels { SimdLevel::Baseline };
    if (hostSimdLevel() == SimdLevel::Avx2)
        levels.append(SimdLevel::Avx2);
    for (const SimdLevel level : levels) {
        LeanJsonDocument lean;
        QCOMPARE(lean.parse(bytes, kPaths, level), !whole.isNull());
        QCOMPARE(lean.isNull(), whole.isNull());
        QCOMPARE(lean.isObject(), whole.isObject());
        // The values at the paths are the one permitted difference between the two objects, so
        // they are taken out of both before comparing.
        QCOMPARE(withoutPaths(lean.object()), withoutPaths(whole.object()));
        for (const Path &path : kPaths) {
            const QJsonValue value = valueAt(whole.object(), path);
            const QByteArray expected = value.isString() ? value.toString().toLatin1() : QByteArray();
            QCOMPARE(lean.text(path), expected);
            // An empty and a null QByteArray compare equal, so the comparison above cannot tell
            // them apart. Null stands for no string at the path; a mergeImage of "" must give an
            // empty text that is not null.
            QCOMPARE(lean.text(path).isNull(), !value.isString());
            QCOMPARE(lean.textView(path), expected);
            QCOMPARE(lean.textView(path).isNull(), !value.isString());
        }
    }
}

void TestLeanJsonDocument::cutsTheBulkFromWhatIsParsed()
{
    const QByteArray frame(200000, 'Q');
    // Kept apart from the rest because its length is the offset at which the value starts in
    // bytes.
    const QByteArray prefix("{\"saveImage\":{\"tempData\":\"");
    // Both members hold the same large text, but only tempData is on a path, which separates
    // setting a value aside from treating every long text that way.
    const QByteArray bytes = prefix + frame + "\",\"thermalImageData\":\"" + frame + "\"}}";
    LeanJsonDocument lean;
    QVERIFY(lean.parse(bytes, kPaths));
    // The value set aside reads as an empty text; one not asked for stays.
    const QJsonObject image = lean.object().value(QLatin1String("saveImage")).toObject();
    QCOMPARE(image.value(QLatin1String("tempData")).toString(), QStringLiteral(""));
    QCOMPARE(image.value(QLatin1String("thermalImageData")).toString().size(), frame.size());
    QCOMPARE(lean.text(kPaths.constFirst()), frame);
    // The view is the value's bytes where they were parsed; the text is a copy of its own.
    QCOMPARE(lean.textView(kPaths.constFirst()).constData(), bytes.constData() + prefix.size());
    QCOMPARE(lean.textView(kPaths.constFirst()), frame);
    QVERIFY(lean.text(kPaths.constFirst()).constData() != bytes.constData() + prefix.size());

    // whole() offers the same calls over an object that was parsed the ordinary way, so callers
    // need not know which reading was used. A path it does not hold gives a null text here too.
    const LeanJsonDocument whole
        = LeanJsonDocument::whole(QJsonDocument::fromJson("{\"mergeImage\":\"QUJD\"}").object());
    QCOMPARE(whole.text(kPaths.constLast()), QByteArray("QUJD"));
    QCOMPARE(whole.textView(kPaths.constLast()), QByteArray("QUJD"));
    QVERIFY(whole.text(kPaths.constFirst()).isNull());
}

QTEST_APPLESS_MAIN(TestLeanJsonDocument)
#include "tst_leanjsondocument.moc"
