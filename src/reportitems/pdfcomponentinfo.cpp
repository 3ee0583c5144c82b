/*
 * Maps component codes to item types and back, registers the record types with Qt and makes item
 * names from the clock.
 */
#include "pdfcomponentinfo.h"

#include <QDateTime>

#include <algorithm>
#include <atomic>

namespace PdfComponentType {

int itemTypeOfCode(int code)
{
    // Codes 14 and 15 are one off the 1000 + code rule: they give 1013 and 1014.
    if (code == 14)
        return Footer;
    if (code == 15)
        return MeterTable;
    if (code < 0 || code > 12 || code == 8)
        return -1;
    return 1000 + code;
}

int codeOfItemType(int itemType)
{
    if (itemType == Footer)
        return 14;
    if (itemType == MeterTable)
        return 15;
    if (itemType < Header || itemType > Text || itemType == 1008)
        return -1;
    return itemType - 1000;
}

} // namespace PdfComponentType

void registerPdfComponentMetaTypes()
{
    qRegisterMetaType<PdfComponentInfo>("PdfComponentInfo");
    qRegisterMetaType<PdfMoveComponetsInfo>("PdfMoveComponetsInfo");
}

QString newPdfItemName()
{
    static std::atomic<qint64> last { 0 };
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    qint64 previous = last.load();
    qint64 next = 0;
    do {
        // With 5000 stored and the clock still at 5000, next is 5001. A failed exchange reloads
        // previous, so the loop recomputes.
        next = std::max(now, previous + 1);
    } while (!last.compare_exchange_weak(previous, next));
    return QString::number(next);
}
