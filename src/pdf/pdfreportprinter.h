#pragma once

// The PDF printer every report prints through, and the final step of writing a report file.

class QPainter;
class QPrinter;
class QString;

// Starts A4 pages at 100 dpi, full page without margins, as a PDF file at path, with the report's
// painter font (14 px) and antialiasing. False when the painter cannot begin.
bool beginReportPdf(QPrinter &printer, QPainter &painter, const QString &path);

// Renames a complete file over the target in one step; false leaves both as they were.
bool renameOverFile(const QString &from, const QString &to);
