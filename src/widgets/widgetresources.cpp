#include "widgets/widgetresources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE declares the initialiser in the enclosing scope, so this must stay at global scope.
static void initWidgetResourcesOnce()
{
    Q_INIT_RESOURCE(widgets);
}

void ensureWidgetResources()
{
    static const bool done = (initWidgetResourcesOnce(), true);
    Q_UNUSED(done)
}
