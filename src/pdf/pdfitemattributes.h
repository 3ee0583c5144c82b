#pragma once

#include <QImage>
#include <QString>

class PdfDataSource;
class PdfItemCatalogue;
class PdfProxyWidget;

// What a property panel's (code, value) pair does to a page item, by the item's kind. One code means
// different things for different kinds; a code the kind does not take changes nothing. Pictures and charts
// are rendered again from the catalogue's data source; the page's thumbnail is left alone. GUI thread.
namespace PdfItemAttributes {

// Pictures: 0 to 4 the infrared show flags, 5 and 6 the flips (value ignored), 7 the reset, then a new
// picture. Charts: index code when value is true, then always a refill.
void applyBool(PdfProxyWidget &item, const PdfItemCatalogue &catalogue, int code, bool value);
// Tables: 0 alignment, 1 free-table row and column edits, 2 colour, 3 row choice with its refill.
void applyTableBool(PdfProxyWidget &item, const PdfDataSource &source, int code, int subCode, bool value);
// Header code 0: the logo (null for the default one).
void applyImage(PdfProxyWidget &item, int code, const QImage &image);
// Pictures: the display mode, whatever the code, then a new picture.
void applyInt(PdfProxyWidget &item, const PdfItemCatalogue &catalogue, int value);
// Header 1 company, 2 reporter; footer 0 reviewer, 1 date.
void applyString(PdfProxyWidget &item, int code, const QString &value);

} // namespace PdfItemAttributes
