/*
 * Passes a local path to QDesktopServices as a file URL and returns whether that succeeded; on
 * failure it logs the path and shows it with native separators.
 */
#include "widgets/desktopopen.h"

#include "widgets/widgetslog.h"
#include "widgets/windowtoast.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QString>
#include <QUrl>

bool openOnDesktop(QWidget *over, const QString &path)
{
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        return true;
    qCWarning(lcWidgets) << "openOnDesktop: no program took" << path;
    showWindowToast(
        over,
        QCoreApplication::translate("DesktopOpen", "没有可以打开此文件的程序：%1").arg(QDir::toNativeSeparators(path)));
    return false;
}
