/*
 * Prints a QR code widget to PDF files in a temporary directory and judges them from outside:
 * pdfinfo counts the pages, pdftoppm renders a page, darkBounds() measures the rendered pixels and
 * zbarimg reads the symbol back. initTestCase() looks for the three tools first. The remaining
 * tests cover replacing a file, refused targets and texts that yield no symbol.
 */
#include "widgets/qrcodepdf.h"
#include "widgets/qrcodewidget.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A program that cannot start, runs past 30 seconds or crashes gives an empty string. The exit
    // code is not looked at, so callers judge the output.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

int pageCount(const QString &pdf)
{
    const QString info = run(QStringLiteral("pdfinfo"), { pdf });
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The page rendered at the printer's own resolution.
QImage renderPage(const QString &pdf, const QString &base)
{
    // -singlefile makes pdftoppm write base.png without a page number in the name. The grey format
    // below holds one byte per pixel, which darkBounds() relies on when it indexes line[x].
    run(QStringLiteral("pdftoppm"),
        { QStringLiteral("-r"), QStringLiteral("110"), QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf,
          base });
    return QImage(base + QStringLiteral(".png")).convertToFormat(QImage::Format_Grayscale8);
}

// Bounding box of the dark pixels inside area.
QRect darkBounds(const QImage &page, const QRect &area)
{
    // Starts null and stays invalid if no pixel is below 128. The area must lie inside the page,
    // as the scan does not clip it. Dark pixels at (3, 4) and (7, 9) give a 5 x 6 box.
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const uchar *line = page.constScanLine(y);
        for (int x = area.left(); x <= area.right(); ++x) {
            if (line[x] < 128)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

} // namespace

class TestQrCodePdf final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void pageDecodesToText_data();
    void pageDecodesToText();
    void replacesExistingFile();
    void failureLeavesNothing();
    void textWithoutSymbolGivesEmptyPage();

private:
    QTemporaryDir m_dir;
};

// A failure here makes Qt Test skip the test functions, so a missing tool is reported once, by its
// name.
void TestQrCodePdf::initTestCase()
{
    for (const char *tool : { "pdfinfo", "pdftoppm", "zbarimg" }) {
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            QFAIL(tool);
    }
}

void TestQrCodePdf::pageDecodesToText_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("ascii") << "https://example.org/thermal?id=42 and a longer sentence that has to wrap across the "
                              "page below the code, word after word, well within the side margins of the page";
    QTest::newRow("cjk") << "热像仪二维码测试：温度 36.5℃";
}

void TestQrCodePdf::pageDecodesToText()
{
    QFETCH(QString, text);
    QrCodeWidget code;
    code.setText(text);
    const QString pdf = m_dir.filePath(QStringLiteral("code.pdf"));
    QVERIFY(printQrCodePdf(code, pdf, QTextOption::WrapAtWordBoundaryOrAnywhere));
    QCOMPARE(pageCount(pdf), 1);
    const QString base = m_dir.filePath(QStringLiteral("page"));
    const QImage page = renderPage(pdf, base);
    QVERIFY(!page.isNull());
    // A4 at 110 dpi.
    QVERIFY(qAbs(page.width() - 909) <= 1);
    // 210 x 297 mm at 110 / 25.4 pixels per mm is 909.4 x 1286.2; the tolerance takes up the
    // rounding.
    QVERIFY(qAbs(page.height() - 1286) <= 1);

    const QString decoded = run(QStringLiteral("zbarimg"),
                                { QStringLiteral("--raw"), QStringLiteral("-q"), base + QStringLiteral(".png") });
    QCOMPARE(decoded, text + QLatin1Char('\n'));

    const int middle = page.height() / 2;
    const QRect symbol = darkBounds(page, QRect(0, 0, page.width(), middle));
    QVERIFY(symbol.isValid());
    QVERIFY(symbol.bottom() < middle);
    QVERIFY(symbol.top() >= middle - 400 - 1);
    // Compares the free columns on both sides: on a page 909 pixels wide, a symbol from 254 to 654
    // leaves 254 on the left and on the right.
    QVERIFY(qAbs(symbol.left() - (page.width() - 1 - symbol.right())) <= 2);
    const QRect written = darkBounds(page, QRect(0, middle, page.width(), page.height() - middle));
    QVERIFY(written.isValid());
    QVERIFY(written.top() >= middle + 10);
    QVERIFY(written.left() >= 50);
    QVERIFY(written.right() < page.width() - 50);
}

void TestQrCodePdf::replacesExistingFile()
{
    const QString pdf = m_dir.filePath(QStringLiteral("existing.pdf"));
    QFile old(pdf);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old contents");
    old.close();
    QrCodeWidget code;
    code.setText(QStringLiteral("replace"));
    QVERIFY(printQrCodePdf(code, pdf, QTextOption::WordWrap));
    QFile replaced(pdf);
    QVERIFY(replaced.open(QIODevice::ReadOnly));
    QVERIFY(replaced.read(5) == "%PDF-");
    QCOMPARE(pageCount(pdf), 1);
}

void TestQrCodePdf::failureLeavesNothing()
{
    // A directory of its own lets the listing below show, hidden entries included, that a refused
    // print leaves no temporary file behind.
    QTemporaryDir parent;
    const QString target = parent.filePath(QStringLiteral("folder.pdf"));
    QVERIFY(QDir().mkdir(target));
    QrCodeWidget code;
    code.setText(QStringLiteral("not a file"));
    QVERIFY(!printQrCodePdf(code, target, QTextOption::WordWrap));
    QVERIFY(QFileInfo(target).isDir());
    const QStringList left = QDir(parent.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    QCOMPARE(left, QStringList { QStringLiteral("folder.pdf") });

    QVERIFY(!printQrCodePdf(code, parent.filePath(QStringLiteral("missing/x.pdf")), QTextOption::WordWrap));
    // Empty text is refused and creates no file, unlike text too long for a symbol, which prints
    // an empty page.
    code.setText(QString());
    QVERIFY(!printQrCodePdf(code, parent.filePath(QStringLiteral("empty.pdf")), QTextOption::WordWrap));
    QVERIFY(!QFileInfo::exists(parent.filePath(QStringLiteral("empty.pdf"))));
}

void TestQrCodePdf::textWithoutSymbolGivesEmptyPage()
{
    QrCodeWidget code;
    // 4000 lower-case letters exceed the 2953 bytes the largest QR symbol can hold, so the width
    // is 0. Printing still succeeds, with one page that carries neither symbol nor text.
    code.setText(QString(4000, QLatin1Char('x')));
    QCOMPARE(code.symbolWidth(), 0);
    const QString pdf = m_dir.filePath(QStringLiteral("blank.pdf"));
    QVERIFY(printQrCodePdf(code, pdf, QTextOption::WordWrap));
    QCOMPARE(pageCount(pdf), 1);
    const QImage page = renderPage(pdf, m_dir.filePath(QStringLiteral("blank")));
    QVERIFY(!darkBounds(page, page.rect()).isValid());
}

QTEST_MAIN(TestQrCodePdf)
#include "tst_qrcodepdf.moc"
