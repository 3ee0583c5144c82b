/*
 * Answers the editor's questions by running one modal dialog per call, built on the stack and gone
 * when the call returns. A cancelled photo choice comes back as an empty value, a cancelled export
 * type as -1.
 */
#include "pdf/pdfeditdialogs.h"

#include "albumparts/fileselectdialog.h"
#include "widgets/exportdialogs.h"
#include "widgets/pdftemplateselectdialog.h"
#include "widgets/savefiledialog.h"

namespace {

enum FileKind { Photos = 0 };
enum SelectMode { Several = 1, OneChecked = 2 };

} // namespace

QStringList PdfModalDialogs::pickPhotoPaths(QWidget *parent)
{
    FileSelectDialog dialog(m_folders, parent, Photos, Several);
    if (!dialog.exec())
        return {};
    return dialog.selectedFilePaths();
}

QString PdfModalDialogs::pickSourcePhoto(QWidget *parent)
{
    FileSelectDialog dialog(m_folders, parent, Photos, OneChecked);
    if (!dialog.exec())
        return {};
    // Covers an accepted dialog with no selection, since first() must not be called on an empty
    // list.
    const QStringList paths = dialog.selectedFilePaths();
    return paths.isEmpty() ? QString() : paths.first();
}

int PdfModalDialogs::pickTemplate(QWidget *parent)
{
    // The result of exec is itself the answer here, so it is passed on without an Accepted test.
    PdfTemplateSelectDialog dialog(parent);
    return dialog.exec();
}

int PdfModalDialogs::pickExportType(QWidget *parent)
{
    ExportTypeDialog dialog(parent);
    if (dialog.exec() != QDialog::Accepted)
        return -1;
    return dialog.exportType();
}

QString PdfModalDialogs::pickSavePath(QWidget *parent, const QString &title, const QString &startPath,
                                      const QString &filter)
{
    return SaveFileDialog::getSaveFileName(parent, title, startPath, filter);
}
