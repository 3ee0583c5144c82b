/*
 * Asks each question in a modal dialog that blocks the caller until it closes; a cancelled dialog
 * gives an empty or invalid result, so callers need to test only what is returned.
 */
#include "multiimg/mimgdialogs.h"

#include "albumparts/fileselectdialog.h"
#include "widgets/datetimepicker.h"
#include "widgets/savefiledialog.h"

#include <QFileDialog>

QStringList MImgModalDialogs::pickPhotoPaths(QWidget *parent)
{
    FileSelectDialog dialog(m_folders, parent, 0, 1);
    if (!dialog.exec())
        return {};
    return dialog.selectedFilePaths();
}

QDateTime MImgModalDialogs::pickDateTime(QWidget *parent, double scale, const QDateTime &preset)
{
    DateTimeDialog dialog(scale, parent);
    dialog.setDateTime(preset);
    // Any result other than 1 gives a default-constructed, invalid QDateTime, not the preset.
    if (dialog.exec() != 1)
        return {};
    return dialog.dateTime();
}

QString MImgModalDialogs::saveFileName(QWidget *parent, const QString &caption, const QString &start,
                                       const QString &filter)
{
    return SaveFileDialog::getSaveFileName(parent, caption, start, filter);
}

QString MImgModalDialogs::openFileName(QWidget *parent, const QString &caption, const QString &start,
                                       const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, caption, start, filter);
}
