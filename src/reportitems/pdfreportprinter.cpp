/*
 * Sets up a printer for PDF output and opens a painter on it, leaving the painter active on
 * success.
 */
#include "reportitems/pdfreportprinter.h"

#include <QPainter>
#include <QPrinter>

namespace {

constexpr int kPageDpi = 100;
constexpr int kPainterFontPixels = 14;

} // namespace

bool beginReportPdf(QPrinter &printer, QPainter &painter, const QString &path)
{
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setResolution(kPageDpi);
    printer.setFullPage(true);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0));
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    // Page size, resolution and file name must be set before this, as begin() starts the document.
    if (!painter.begin(&printer))
        return false;
    QFont font = painter.font();
    font.setPixelSize(kPainterFontPixels);
    painter.setFont(font);
    painter.setRenderHint(QPainter::Antialiasing, true);
    return true;
}
