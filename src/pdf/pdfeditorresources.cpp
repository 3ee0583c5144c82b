#include "pdf/pdfeditorresources.h"

#include "albumparts/browsingresources.h"
#include "measurepanels/analysispanelresources.h"
#include "widgets/widgetresources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE declares the initialiser in the enclosing scope, so this must stay at global scope.
static void initPdfEditorResourcesOnce()
{
    Q_INIT_RESOURCE(pdfeditor);
}

void ensurePdfEditorResources()
{
    static const bool done = (ensureWidgetResources(), ensureBrowsingResources(), ensureAnalysisPanelResources(),
                              initPdfEditorResourcesOnce(), true);
    Q_UNUSED(done)
}
