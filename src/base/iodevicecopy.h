#pragma once

#include <QtGlobal>

class QIODevice;

// Copies byteCount bytes from the source's current position to the destination's current
// position in blocks of 4096 bytes, stopping early at the end of the source. Returns true only
// when all byteCount bytes were read and written; a short read, a failed or short write, or a
// negative count gives false. Meant for files and buffers (a read of 0 bytes counts as the end).
bool copyIoDevice(QIODevice &source, QIODevice &destination, qint64 byteCount);
