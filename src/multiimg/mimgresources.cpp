#include "multiimg/mimgresources.h"

#include "widgets/widgetresources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE declares the initialiser in the enclosing scope, so this must stay at global scope.
static void initMultiImgResourcesOnce()
{
    Q_INIT_RESOURCE(multiimg);
}

void ensureMultiImgResources()
{
    static const bool done = (ensureWidgetResources(), initMultiImgResourcesOnce(), true);
    Q_UNUSED(done)
}
