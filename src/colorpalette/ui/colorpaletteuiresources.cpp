#include "colorpalette/ui/colorpaletteuiresources.h"

#include "widgets/widgetresources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE declares the initialiser in the enclosing scope, so this must stay at global scope.
static void initColorPaletteUiResourcesOnce()
{
    Q_INIT_RESOURCE(colorpaletteui);
}

void ensureColorPaletteUiResources()
{
    ensureWidgetResources();
    static const bool done = (initColorPaletteUiResourcesOnce(), true);
    Q_UNUSED(done)
}
