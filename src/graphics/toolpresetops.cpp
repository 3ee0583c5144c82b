/*
 * Moves one preset between the view and the store. Saving lets the view store its tools first and
 * then hands the view's records to the store; loading gives the stored records to the view before
 * applying them.
 */
#include "graphics/toolpresetops.h"

#include "base/toolpresetdb.h"
#include "graphics/graphicsview.h"

PresetOutcome runToolPreset(GraphicsView &view, ToolPresetDb &store, int devType, int n, bool save)
{
    if (save) {
        // Checked before the view is touched, so an empty canvas cannot replace a preset.
        if (view.tempToolCount() <= 0)
            return PresetOutcome::NothingToSave;
        if (n == 1)
            view.storePreset1();
        else
            view.storePreset2();
        return store.replacePresets(devType, n, view.presetToolInfos(n)) ? PresetOutcome::Saved
                                                                         : PresetOutcome::SaveFailed;
    }
    QList<ToolPresetRecord> records;
    store.presets(devType, n, records);
    view.setPresetToolInfos(records, n);
    if (n == 1)
        view.applyPreset1();
    else
        view.applyPreset2();
    return PresetOutcome::Loaded;
}
