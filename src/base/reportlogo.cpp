#include "base/reportlogo.h"

#include "base/devicemodeltable.h"

#include <QString>

// Q_INIT_RESOURCE declares the initialiser in the enclosing scope, so this must stay at global scope.
static void initReportLogoResources()
{
    Q_INIT_RESOURCE(pdfitems);
}

QString defaultReportLogoPath()
{
    static const bool registered = (initReportLogoResources(), true);
    Q_UNUSED(registered)
    return DeviceModelTable::instance().isNeutralEdition() ? QStringLiteral(":/pdf/ic_logo.bmp")
                                                           : QStringLiteral(":/pdf/ic_qvo_logo.png");
}
