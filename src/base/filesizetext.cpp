/*
 * Formats a byte count as rounded-up KiB.
 */
#include "base/filesizetext.h"

namespace {

constexpr qint64 kBytesPerKib = 1024;

} // namespace

QString fileSizeText(qint64 bytes)
{
    // Subtracting 1 first rounds up without the overflow that adding 1023 could cause: 1024 bytes
    // give 1, 1025 give 2.
    const qint64 kib = bytes > 0 ? (bytes - 1) / kBytesPerKib + 1 : 0;
    return QString::number(kib) + QStringLiteral("kb");
}
