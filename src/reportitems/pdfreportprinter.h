#pragma once

// The PDF printer every report prints through.

class QPainter;
class QPrinter;
class QString;

// Starts A4 pages at 100 dpi, full page without margins, as a PDF file at path, with the report's
// painter font (14 px) and antialiasing. False when the painter cannot begin.
bool beginReportPdf(QPrinter &printer, QPainter &painter, const QString &path);
