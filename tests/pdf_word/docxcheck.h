#pragma once

// Reading back the Word documents we write, for the tests: Python's zipfile checks the archive,
// LibreOffice headless converts it to PDF (its own profile folder, 120 s limit), poppler reads the
// PDF as text and pictures. Each function returns an empty result and fills error on failure.

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>

namespace docxcheck {

// True when the tools the checks call (python3, soffice, pdftotext, pdftoppm) are on PATH;
// otherwise missing names them.
bool toolsAvailable(QString &missing);

// Python zipfile's testzip() and a listing; true when every entry reads back with a good CRC.
bool zipIntact(const QString &archivePath, QString &error);

// Converts the document into outputFolder; returns the PDF's path.
QString convertToPdf(const QString &documentPath, const QString &outputFolder, QString &error);

// The PDF's text in its physical layout (a table row on one line), pages separated by form feeds.
QString pdfText(const QString &pdfPath, QString &error);

// One page (from 1) rendered at the resolution.
QImage pdfPage(const QString &pdfPath, int page, int dpi, QString &error);

// True when some pixel lies within tolerance of the colour in each of red, green and blue.
bool hasColorNear(const QImage &image, const QColor &color, int tolerance);

// What is wrong with the pictures of an unpacked document: an r:embed without a relationship or
// media file, a picture without an id, or a drawing id used twice. Empty when all is well.
QStringList pictureProblems(const QString &unpackedFolder);

} // namespace docxcheck
