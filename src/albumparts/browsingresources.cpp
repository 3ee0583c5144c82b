#include "albumparts/browsingresources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE declares the initialiser in the enclosing scope, so this must stay at global scope.
static void initBrowsingResourcesOnce()
{
    Q_INIT_RESOURCE(browsing);
}

void ensureBrowsingResources()
{
    static const bool done = (initBrowsingResourcesOnce(), true);
    Q_UNUSED(done)
}
