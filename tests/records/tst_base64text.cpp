// The Base64 decoder of photo documents beside QByteArray::fromBase64 on the same texts, at every
// SIMD level the host has: every length around the three-byte groups and the 32-character vector
// blocks, every digit at every place of a block, padding anywhere, line breaks, URL digits, the
// characters next to the digit ranges and bytes outside ASCII at every place of a block, and a long
// text with junk at random places.

#include "records/base64text.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

const QByteArray kAlphabet("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/");

QVector<SimdLevel> levels()
{
    QVector<SimdLevel> all { SimdLevel::Baseline };
    if (hostSimdLevel() == SimdLevel::Avx2)
        all.append(SimdLevel::Avx2);
    return all;
}

QByteArray randomDigits(QRandomGenerator &random, int length)
{
    QByteArray digits(length, Qt::Uninitialized);
    for (char &c : digits)
        c = kAlphabet.at(int(random.bounded(64)));
    return digits;
}

} // namespace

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
    for (int length = 1; length <= 12; ++length)
        QTest::addRow("prefix of %d", length) << whole.left(length);
    QTest::newRow("padding") << QByteArray("QQ==");
    QTest::newRow("padding inside") << QByteArray("QQ==QUI=QUJD");
    QTest::newRow("line breaks") << QByteArray("QUJD\nREVG\r\nR0g=\n");
    QTest::newRow("spaces in a group") << QByteArray("QU JD RE VG");
    QTest::newRow("URL digits") << QByteArray("-_-_QUJD");
    QTest::newRow("bytes outside ASCII") << QByteArray("\xff\xfeQUJD\x80REVG\xc3\xa9");
    QTest::newRow("junk only") << QByteArray("!!**==");
    QRandomGenerator random(7);
    for (int length = 0; length <= 200; ++length)
        QTest::addRow("%d digits", length) << randomDigits(random, length);
    QByteArray rotations;
    for (int k = 0; k < 32; ++k)
        rotations += kAlphabet.mid(k) + kAlphabet.left(k);
    QTest::newRow("every digit at every place") << rotations;
    const QByteArray digits = randomDigits(random, 96);
    // Line breaks, a space, padding, a URL digit, the neighbours of the digit ranges and bytes outside ASCII.
    const QByteArray junk("\n\r =@[`{.:*,-\x80\xff");
    for (int at = 0; at < digits.size(); ++at) {
        const char c = junk.at(at % junk.size());
        QTest::addRow("0x%02x at %d", int(uchar(c)), at) << QByteArray(digits).insert(at, c);
    }
    QTest::newRow("NUL inside") << QByteArray(digits).insert(40, '\0');
    // Each byte value in the second block of digits: one the vector scan took for a digit decodes wrongly.
    for (int b = 0; b < 256; ++b)
        QTest::addRow("byte 0x%02x in a block", b)
            << digits.left(32) + QByteArray(digits.mid(32, 31)).insert(b % 32, char(b));
    QTest::newRow("padding then digits") << QByteArray("QQ==") + digits;
    QTest::newRow("padding at a block end") << digits.left(30) + "==" + digits;
    QByteArray noisy;
    QByteArray bytes(100000, Qt::Uninitialized);
    for (char &b : bytes)
        b = char(random.bounded(256));
    const QByteArray encoded = bytes.toBase64();
    for (int i = 0; i < encoded.size(); ++i) {
        noisy += encoded.at(i);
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
    for (const SimdLevel level : levels()) {
        QCOMPARE(decodeBase64Text(text, level), expected);
        // A buffer of exactly the size the decoder asks for: the sanitizer sees any write past it.
        std::vector<unsigned char> buffer;
        const std::size_t length = decodeBase64Into(text, buffer, level);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(buffer.data()), int(length)), expected);
    }
}

void TestBase64Text::bufferKeptAcrossTexts()
{
    std::vector<unsigned char> buffer;
    decodeBase64Into(QByteArray(4000, 'A'), buffer);
    const unsigned char *kept = buffer.data();
    const QByteArray shorter = QByteArray("short text").toBase64();
    const std::size_t length = decodeBase64Into(shorter, buffer);
    QCOMPARE(buffer.data(), kept);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(buffer.data()), int(length)), QByteArray("short text"));
}

QTEST_APPLESS_MAIN(TestBase64Text)
#include "tst_base64text.moc"
