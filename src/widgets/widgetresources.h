#pragma once

// The icons of this library live in a static library, whose resource initialiser the linker may drop;
// every widget that loads one of them calls this first. Cheap after the first call.
void ensureWidgetResources();
