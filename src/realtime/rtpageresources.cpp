#include "realtime/rtpageresources.h"

#include "analysis/analysispanelresources.h"
#include "browsing/browsingresources.h"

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
