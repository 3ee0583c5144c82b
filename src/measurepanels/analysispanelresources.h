#pragma once

// Icons of the analysis panels and bars live in this static library, whose resource initialiser the
// linker may drop; every panel that loads one of them calls this first. Cheap after the first call.
void ensureAnalysisPanelResources();
