#pragma once

// The player widgets' icons live in this static library, whose resource initialiser the linker may
// drop; every widget that loads one of them calls this first. Cheap after the first call.
void ensureMediaPlayerResources();
