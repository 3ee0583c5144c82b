/*
 * Pumps an exact byte count through one stack block, so 10000 bytes go as 4096, 4096 and 1808 when
 * reads are full; bytes written before a failure stay written.
 */
#include "base/iodevicecopy.h"

#include <QIODevice>

namespace {
constexpr qint64 kBlockSize = 4096;
} // namespace

bool copyIoDevice(QIODevice &source, QIODevice &destination, qint64 byteCount)
{
    if (byteCount < 0)
        return false;
    char block[kBlockSize];
    qint64 remaining = byteCount;
    while (remaining > 0) {
        const qint64 got = source.read(block, qMin(kBlockSize, remaining));
        if (got <= 0)
            return false;
        if (destination.write(block, got) != got)
            return false;
        remaining -= got;
    }
    return true;
}
