/*
 * Tests the PDF export of the QR code panel by calling its export button slot directly. A callback
 * given to setSaveFileAsker() supplies the target path, and spies on exported and exportFailed
 * show how the export ended. For a successful export the PDF is rendered back to pictures with
 * pdftoppm, and dark pixels are counted to find where the code was drawn.
 */
#include "../support/ownsettings.h"
#include "albumparts/qrcodeimageshow.h"
#include "widgets/qrcodepdf.h"
#include "widgets/qrcodewidget.h"

#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {
// The PDF's pages rendered at 30 dpi through pdftoppm; empty when it cannot run.
QList<QImage> renderPages(const QString &pdf, const QString &prefix)
{
    QProcess process;
    process.start(QStringLiteral("pdftoppm"),
                  { QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-png"), pdf, prefix });
    // A program that could not be started also makes waitForFinished() return false, so a missing
    // pdftoppm ends here just as a timeout or a failed run does.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    QList<QImage> pages;
    const QFileInfo info(prefix);
    // pdftoppm adds a page number and ".png" to the prefix, hence the wildcard; sorting by name
    // keeps the pages in order.
    for (const QFileInfo &page :
         QDir(info.path()).entryInfoList({ info.fileName() + QStringLiteral("*.png") }, QDir::Files, QDir::Name))
        pages << QImage(page.filePath());
    return pages;
}

// Counts pixels with a gray value below 80 in the rows from top up to, but not including, bottom.
// Both must lie within the image.
int darkPixels(const QImage &image, int top, int bottom)
{
    int dark = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 80;
    }
    return dark;
}
} // namespace

class TestQrCodeImageShow : public QObject {
    Q_OBJECT
private slots:
    void pdfPageHoldsCodeAboveTheMiddle();
    void failedWriteIsReported();
    void emptyTextExportsNothing();

private:
    OwnSettings m_own;
};

void TestQrCodeImageShow::pdfPageHoldsCodeAboveTheMiddle()
{
    QTemporaryDir dir;
    QrCodeImageShow panel(FolderSettings(m_own.settings));
    panel.setQrText(QStringLiteral("album/site A/2024"));
    const QString pdf = dir.filePath(QStringLiteral("code.pdf"));
    panel.setSaveFileAsker([pdf] { return pdf; });
    // The spies must exist before the click: the results are compared right after the slot
    // returns, without waiting for events.
    QSignalSpy failed(&panel, &QrCodeImageShow::exportFailed);
    QSignalSpy exported(&panel, &QrCodeImageShow::exported);
    panel.on_exportBtn_clicked();
    QVERIFY(failed.isEmpty());
    QCOMPARE(exported.size(), 1);
    QCOMPARE(exported.first().at(0).toString(), pdf);
    // Hidden files are listed too, so a temporary file left behind by the export fails the test.
    // This has to come before renderPages(), which writes its PNG files into the same folder.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { QStringLiteral("code.pdf") });
    const QList<QImage> pages = renderPages(pdf, dir.filePath(QStringLiteral("page")));
    QCOMPARE(pages.size(), 1);
    const QImage page = pages.first();
    // The band counted above this line scales with the page width: a page 248 pixels wide gives
    // 248 * 400 / 909 = 109 rows. Multiplying first matters, as 400 / 909 alone is 0 in integers.
    const int middle = page.height() / 2;
    // The code's modules fill the band above the middle line; the text below has few dark pixels.
    const int above = darkPixels(page, middle - page.width() * 400 / 909, middle);
    const int below = darkPixels(page, middle + 2, page.height());
    QVERIFY2(above > 1000, qPrintable(QString::number(above)));
    QVERIFY2(below < above / 4, qPrintable(QStringLiteral("%1 %2").arg(above).arg(below)));
}

void TestQrCodeImageShow::failedWriteIsReported()
{
    QTemporaryDir dir;
    QrCodeImageShow panel(FolderSettings(m_own.settings));
    panel.setQrText(QStringLiteral("text"));
    // The temporary folder exists but the folders below it do not, so the file cannot be opened
    // for writing.
    const QString missingFolder = dir.filePath(QStringLiteral("no/such/folder/code.pdf"));
    panel.setSaveFileAsker([missingFolder] { return missingFolder; });
    QSignalSpy failed(&panel, &QrCodeImageShow::exportFailed);
    QSignalSpy exported(&panel, &QrCodeImageShow::exported);
    panel.on_exportBtn_clicked();
    QCOMPARE(failed.size(), 1);
    QVERIFY(exported.isEmpty());
    QVERIFY(!QFile::exists(missingFolder));
}

void TestQrCodeImageShow::emptyTextExportsNothing()
{
    QrCodeImageShow panel(FolderSettings(m_own.settings));
    // Counts how often the panel asks for a file name. No text is set on this panel, so the click
    // has to end before that question.
    int asked = 0;
    panel.setSaveFileAsker([&asked] {
        ++asked;
        return QString();
    });
    panel.on_exportBtn_clicked();
    QCOMPARE(asked, 0);
}

QTEST_MAIN(TestQrCodeImageShow)
#include "tst_qrcodeimageshow.moc"
