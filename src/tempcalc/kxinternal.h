#pragma once

// Entries of the KX interface for the program's own callers; not exported.

#include "tempcalc/include/kxtempcalc.h"

#include <cstddef>

class TempEngine;

// KXReadData over a block of known length: false, with the same message, also when the
// size bytes end before the block does. block is only read.
bool kxReadDataSized(KXHandle h, const unsigned char *block, std::size_t size);

// The engine behind a handle; null for a null handle.
TempEngine *kxEngine(KXHandle h);
