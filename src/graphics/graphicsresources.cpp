#include "graphics/graphicsresources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE declares the initialiser in the enclosing scope, so this must stay at global scope.
static void initGraphicsResourcesOnce()
{
    Q_INIT_RESOURCE(graphics);
}

void ensureGraphicsResources()
{
    static const bool done = (initGraphicsResourcesOnce(), true);
    Q_UNUSED(done)
}
