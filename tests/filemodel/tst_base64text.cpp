// The Base64 decoder of photo documents beside QByteArray::fromBase64 on the same texts: every
// length around the three-byte groups, padding anywhere, line breaks, URL digits and bytes outside
// ASCII, and a long text with junk at random places.

#include "filemodel/records/base64text.h"

#include <QRandomGenerator>
#include <QTest>

class TestBase64Text final : public QObject {
    Q_OBJECT
private slots:
    void decodesAsQt_data();
    void decodesAsQt();
    void bufferKeptAcrossTexts();
};

void TestBase64Text::decodesAsQt_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("empty") << QByteArray();
    const QByteArray whole = QByteArray("thermal camera photo").toBase64();
    // The 20 input bytes encode to 28 characters. Cutting after 1 to 12 of them ends the text at
    // each position within a group of four, three times over.
    for (int length = 1; length <= 12; ++length)
        QTest::addRow("prefix of %d", length) << whole.left(length);
    QTest::newRow("padding") << QByteArray("QQ==");
    QTest::newRow("padding inside") << QByteArray("QQ==QUI=QUJD");
    QTest::newRow("line breaks") << QByteArray("QUJD\nREVG\r\nR0g=\n");
    QTest::newRow("spaces in a group") << QByteArray("QU JD RE VG");
    QTest::newRow("URL digits") << QByteArray("-_-_QUJD");
    QTest::newRow("bytes outside ASCII") << QByteArray("\xff\xfeQUJD\x80REVG\xc3\xa9");
    QTest::newRow("junk only") << QByteArray("!!**==");
    QByteArray noisy;
    QByteArray bytes(100000, Qt::Uninitialized);
    // The fixed seed gives the same bytes and the same junk on every run, so a failure can be
    // repeated.
    QRandomGenerator random(7);
    for (char &b : bytes)
        b = char(random.bounded(256));
    const QByteArray encoded = bytes.toBase64();
    for (int i = 0; i < encoded.size(); ++i) {
        noisy += encoded.at(i);
        // About one character in 50 is followed by a junk byte. The index stays within 0 to 4, so
        // the literal's terminating zero is never picked.
        if (random.bounded(50) == 0)
            noisy += "=\n \x01\xa0"[random.bounded(5)];
    }
    QTest::newRow("long") << encoded;
    QTest::newRow("long with junk") << noisy;
}

void TestBase64Text::decodesAsQt()
{
    QFETCH(QByteArray, text);
    const QByteArray expected = QByteArray::fromBase64(text);
    QCOMPARE(decodeBase64Text(text), expected);
    std::vector<unsigned char> buffer;
    const std::size_t length = decodeBase64Into(text, buffer);
    // The returned length, not the buffer's size, says how many bytes are valid, so only that many
    // are compared.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(buffer.data()), int(length)), expected);
}

void TestBase64Text::bufferKeptAcrossTexts()
{
    std::vector<unsigned char> buffer;
    // 4000 characters decode to 3000 bytes, ample room for the ten that follow. An unchanged data
    // pointer then shows that the second call did not reallocate.
    decodeBase64Into(QByteArray(4000, 'A'), buffer);
    const unsigned char *kept = buffer.data();
    const QByteArray shorter = QByteArray("short text").toBase64();
    const std::size_t length = decodeBase64Into(shorter, buffer);
    QCOMPARE(buffer.data(), kept);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(buffer.data()), int(length)), QByteArray("short text"));
}

QTEST_APPLESS_MAIN(TestBase64Text)
#include "tst_base64text.moc"
