#include "media/ui/playerresources.h"

#include "widgets/widgetresources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE declares the initialiser in the enclosing scope, so this must stay at global scope.
static void initMediaPlayerResourcesOnce()
{
    Q_INIT_RESOURCE(mediaplayer);
}

void ensureMediaPlayerResources()
{
    ensureWidgetResources();
    static const bool done = (initMediaPlayerResourcesOnce(), true);
    Q_UNUSED(done)
}
