/*
 * Provides the one shared SettingDialogs object, with Qt's open and folder dialogs and
 * SaveFileDialog as its defaults, and registers the setting resources on request.
 */
#include "setting/settingdialogs.h"
#include "widgets/savefiledialog.h"

#include <QFileDialog>

// Q_INIT_RESOURCE declares the initialiser in the enclosing scope, so this must stay at global scope.
static void initSettingResourcesOnce()
{
    Q_INIT_RESOURCE(setting);
}

void ensureSettingResources()
{
    // The initialiser of a local static runs once, so later calls skip the registration.
    static const bool done = (initSettingResourcesOnce(), true);
    Q_UNUSED(done)
}

SettingDialogs &SettingDialogs::instance()
{
    // Returned by reference, so a function replaced in this object is the one later callers get.
    static SettingDialogs dialogs {
        [](QWidget *parent, const QString &caption, const QString &start, const QString &filter) {
            return QFileDialog::getOpenFileName(parent, caption, start, filter);
        },
        [](QWidget *parent, const QString &caption, const QString &start, const QString &filter) {
            return SaveFileDialog::getSaveFileName(parent, caption, start, filter);
        },
        [](QWidget *parent, const QString &caption, const QString &start) {
            return QFileDialog::getExistingDirectory(parent, caption, start,
                                                     QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
        },
    };
    return dialogs;
}
