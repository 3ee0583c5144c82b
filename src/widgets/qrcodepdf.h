#pragma once

#include <QTextOption>

class QrCodeWidget;
class QString;

// Prints the code's symbol and text as one A4 page at 110 dpi: a 400-pixel symbol centred across the page
// with its lower edge on the middle line, the whole text in 20-pixel type below it, 50 pixels in from each
// side. A code without a symbol gives an empty page; an empty text writes nothing.
//
// The page is printed to a temporary file beside filePath and renamed over it once the painter ended
// well; on any failure the old file stays as it was, nothing partial is left and a warning is logged.
// Returns whether filePath now holds the new page. GUI thread only.
bool printQrCodePdf(const QrCodeWidget &code, const QString &filePath, QTextOption::WrapMode wrapMode);
