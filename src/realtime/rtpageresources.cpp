#include "realtime/rtpageresources.h"

#include "albumparts/browsingresources.h"
#include "measurepanels/analysispanelresources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE declares the initialiser in the enclosing scope, so this must stay at global scope.
static void initRtPageResourcesOnce()
{
    Q_INIT_RESOURCE(rtpage);
}

void ensureRtPageResources()
{
    static const bool done
        = (ensureAnalysisPanelResources(), ensureBrowsingResources(), initRtPageResourcesOnce(), true);
    Q_UNUSED(done)
}
