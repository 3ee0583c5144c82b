#pragma once

// Registers the live page's icons and the resources of the panels it shows. GUI thread.
void ensureRtPageResources();
