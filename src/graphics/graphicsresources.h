#pragma once

// The icons and cursor images of this library live in a static library, whose resource initialiser the
// linker may drop; every item or widget that loads one of them calls this first. Cheap after the first call.
void ensureGraphicsResources();
