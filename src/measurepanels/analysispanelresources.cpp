#include "measurepanels/analysispanelresources.h"

#include "widgets/widgetresources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE declares the initialiser in the enclosing scope, so this must stay at global scope.
static void initAnalysisPanelResourcesOnce()
{
    Q_INIT_RESOURCE(analysispanels);
}

void ensureAnalysisPanelResources()
{
    static const bool done = (ensureWidgetResources(), initAnalysisPanelResourcesOnce(), true);
    Q_UNUSED(done)
}
