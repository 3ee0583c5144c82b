#pragma once

// The icons of the result views live in this static library, whose resource initialiser the linker may
// drop; every view that loads one calls this first. Cheap after the first call.
void ensureResultViewResources();
