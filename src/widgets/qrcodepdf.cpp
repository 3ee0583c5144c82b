/*
 * Writes a QR code and its text to a PDF so that the target path changes only by a final rename.
 * printQrCodePdf() creates a temporary file and passes its name to paintPage(), where the printer
 * opens and fills it; permissions, rename and release of the temporary follow in that order. Until
 * the rename has succeeded, an early return leaves the temporary's destructor to delete the file.
 */
#include "widgets/qrcodepdf.h"

#include "base/writeguard.h"
#include "widgets/qrcodewidget.h"
#include "widgets/widgetslog.h"

#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kResolutionDpi = 110;
constexpr int kSymbolSide = 400;
constexpr int kTextPixelSize = 20;
constexpr int kTextSideMargin = 50;
constexpr int kTextGap = 10;

// Paints the page on a printer writing to path; false when the painter could not start or end.
bool paintPage(const QrCodeWidget &code, const QString &path, QTextOption::WrapMode wrapMode)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setResolution(kResolutionDpi);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);

    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    const int w = static_cast<int>(page.width());
    const int h = static_cast<int>(page.height());
    const QImage image = code.toImage(kSymbolSide);
    if (!image.isNull()) {
        // A4 at 110 dpi is about 909 by 1286 pixels: the symbol lands at x 254.5, y 243, and the
        // text box starts at y 653 and is 809 wide.
        painter.drawImage(QRectF((w - kSymbolSide) * 0.5, h * 0.5 - kSymbolSide, kSymbolSide, kSymbolSide), image);
        QFont font = painter.font();
        font.setPixelSize(kTextPixelSize);
        painter.setFont(font);
        const QRectF textRect(kTextSideMargin, static_cast<int>(h * 0.5 + kTextGap), w - 2 * kTextSideMargin,
                              static_cast<int>(h - h * 0.5 - kTextGap));
        QTextOption option(Qt::AlignLeft);
        option.setWrapMode(wrapMode);
        painter.drawText(textRect, code.text(), option);
    }
    return painter.end();
}

} // namespace

bool printQrCodePdf(const QrCodeWidget &code, const QString &filePath, QTextOption::WrapMode wrapMode)
{
    if (code.text().isEmpty())
        return false;
    const QFileInfo target(filePath);
    // Staying in the target's folder keeps the later rename within one file system; across two it
    // would fail.
    QTemporaryFile temporary(target.absolutePath() + QStringLiteral("/.") + target.fileName()
                             + QStringLiteral(".XXXXXX.pdf"));
    // A path the guard refuses ends the test before open(), so no file is created for it.
    if (WriteGuard::refuses(filePath) || !temporary.open()) {
        qCWarning(lcWidgets) << "QR-code PDF: cannot create a temporary file beside" << filePath
                             << temporary.errorString();
        return false;
    }
    temporary.close();
    if (!paintPage(code, temporary.fileName(), wrapMode)) {
        qCWarning(lcWidgets) << "QR-code PDF: printing failed for" << filePath;
        return false;
    }
    // Temporary files are created for the owner alone; widening the rights before the rename keeps
    // the target from appearing with the narrow ones.
    temporary.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                             | QFileDevice::ReadOther);
    // std::rename replaces an existing target on Linux, where QFile::rename would refuse.
    if (std::rename(QFile::encodeName(temporary.fileName()).constData(), QFile::encodeName(filePath).constData())
        != 0) {
        qCWarning(lcWidgets) << "QR-code PDF: cannot replace" << filePath << std::strerror(errno);
        return false;
    }
    temporary.setAutoRemove(false);
    return true;
}
