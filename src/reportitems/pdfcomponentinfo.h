#pragma once

#include "base/packedimage.h"
#include "reportitems/pdftablecell.h"

#include <QImage>
#include <QList>
#include <QMetaType>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTransform>
#include <QVector>

// Report page item kinds. A component code (0 to 15) is what the toolbar and the templates ask for; the item
// type is what an item's type() answers.
namespace PdfComponentType {

enum ItemType {
    Header = 1000,
    MainTitle = 1001,
    IrImage = 1002,
    VImage = 1003,
    GParamTable = 1004,
    ImageInfoTable = 1005,
    ToolTable = 1006,
    DiffTable = 1007,
    NormalTable = 1009,
    Histogram = 1010,
    LineChart = 1011,
    Text = 1012,
    Footer = 1013,
    MeterTable = 1014,
};

// Code 8 builds nothing; code 13 asks to delete the selected item.
constexpr int DeleteCode = 13;

// -1 for a code or type without a kind.
int itemTypeOfCode(int code);
int codeOfItemType(int itemType);

} // namespace PdfComponentType

// The content of one report page item apart from the item: what a page hands on when an item moves to
// another page, and what it sends to the property panels. A member a kind does not use keeps its default.
struct PdfComponentInfo {
    int type = 0; // item type, never the component code
    QRectF rect; // x 0, y 0 and the item's size in records handed between pages
    QString reporter;
    QString company;
    QImage logo;
    QString title;
    QString reviewer;
    QString date;
    QVector<bool> showFlags; // infrared picture: tools, colour bar, maximum, minimum, centre
    QTransform transform;
    QString caption;
    PackedImage picture; // shared with the picture item it was taken from
    int displayMode = 0;
    QVector<bool> rowFlags;
    QStringList rowNames;
    QList<PdfTableCell> cells; // row-major, heading row first
    int colorType = 0;
    int alignType = 0;
    int rowCount = 0;
    int columnCount = 0;
    QString textTitle;
    QString text;
    QStringList chartNames;
    int chartIndex = 0;
    bool continuation = false; // tool, comparison and meter tables: a part after the first of a split table
};

// Records in page order, first record first.
using PdfMoveComponetsInfo = QList<PdfComponentInfo>;

Q_DECLARE_METATYPE(PdfComponentInfo)

// Registers both record types (also under the name PdfMoveComponetsInfo) for queued use and signal spies.
void registerPdfComponentMetaTypes();

// The name of a new page item: decimal milliseconds since the epoch, never the same twice in one process
// (max(now, last + 1)). Any thread.
QString newPdfItemName();
