#pragma once

// The report editor's icons and those of the libraries below it that the editor shows. The icons live in
// static libraries, whose resource initialisers the linker may drop; cheap after the first call.
void ensurePdfEditorResources();
