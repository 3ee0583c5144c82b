#include "widgets/qrcodepdf.h"

#include "base/partfile.h"
#include "widgets/qrcodewidget.h"
#include "widgets/widgetslog.h"

#include <QPainter>
#include <QPrinter>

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
    PartFile part(filePath);
    if (!part.create()) {
        qCWarning(lcWidgets) << "QR-code PDF: cannot create a temporary file beside" << filePath << part.errorString();
        return false;
    }
    if (!paintPage(code, part.fileName(), wrapMode)) {
        qCWarning(lcWidgets) << "QR-code PDF: printing failed for" << filePath;
        return false;
    }
    if (!part.commit()) {
        qCWarning(lcWidgets) << "QR-code PDF: cannot replace" << filePath;
        return false;
    }
    return true;
}
