#pragma once

#include "base/settingsviews.h"

#include <QTextOption>

class QrCodeWidget;
class QString;
class QWidget;

// The file name proposed for the PDF of a QR text: for "https://…" the 13 characters from index 7, for
// "http://…" the 13 from index 6, else the first 6 (schemes matched case-sensitively); then every "/" and
// "\" removed and ".pdf" appended. Half of a UTF-16 surrogate pair cut at the end is dropped.
QString proposedQrPdfName(const QString &text);

// Asks where to save the code's PDF, proposing the name above in the album folder of folders, and prints it there;
// a PDF that cannot be written is said in a toast over the parent's window. Does nothing for an empty
// text or a cancelled question. GUI thread only.
void exportQrCodePdf(QWidget *parent, const FolderSettings &folders, const QrCodeWidget &code, const QString &caption,
                     const QString &filter, QTextOption::WrapMode wrapMode);
