#pragma once

// The two measurement presets of a canvas: saving its tools as preset 1 or 2 of a device type in the
// preset store, or loading and applying them. GUI thread.

class GraphicsView;
class ToolPresetDb;

enum class PresetOutcome { Saved, NothingToSave, SaveFailed, Loaded };

// n is 1 or 2. Saving with no tool on the canvas changes nothing; SaveFailed when the store kept nothing.
PresetOutcome runToolPreset(GraphicsView &view, ToolPresetDb &store, int devType, int n, bool save);
