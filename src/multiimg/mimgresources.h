#pragma once

// The icons of this library live in a static library, whose resource initialiser the linker may drop;
// the page calls this before it loads one. Cheap after the first call.
void ensureMultiImgResources();
