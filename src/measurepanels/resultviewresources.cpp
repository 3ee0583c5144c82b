#include "measurepanels/resultviewresources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE declares the initialiser in the enclosing scope, so this must stay at global scope.
static void initResultViewResourcesOnce()
{
    Q_INIT_RESOURCE(resultviews);
}

void ensureResultViewResources()
{
    static const bool done = (initResultViewResourcesOnce(), true);
    Q_UNUSED(done)
}
