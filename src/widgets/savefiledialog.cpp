#include "widgets/savefiledialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace SaveFileDialog {

QString filterSuffix(const QString &filter)
{
    const int star = filter.indexOf(QLatin1String("*."));
    if (star < 0)
        return {};
    int end = star + 2;
    while (end < filter.size() && filter.at(end).isLetterOrNumber())
        ++end;
    return filter.mid(star + 2, end - star - 2);
}

QString withFilterSuffix(const QString &answer, const QString &filter)
{
    const QString suffix = filterSuffix(filter);
    const QString name = answer.mid(answer.lastIndexOf(QLatin1Char('/')) + 1);
    if (suffix.isEmpty() || name.isEmpty() || name.contains(QLatin1Char('.')))
        return answer;
    return answer + QLatin1Char('.') + suffix;
}

QString getSaveFileName(QWidget *parent, const QString &caption, const QString &startName, const QString &filter)
{
    QFileDialog dialog(parent, caption, startName, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Qt's own dialog completes the name and asks about the completed one.
    dialog.setDefaultSuffix(filterSuffix(filter));
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const QString answer = dialog.selectedFiles().value(0);
    if (answer.isEmpty())
        return {};
    // A platform dialog, or a typed path whose folder holds a dot, leaves the name to complete here; the
    // dialog asked about the name it was given, so the completed one is asked about now.
    const QString target = withFilterSuffix(answer, filter);
    if (target != answer && QFileInfo::exists(target)) {
        const QString question
            = QFileDialog::tr("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(target).fileName());
        if (QMessageBox::warning(parent, caption, question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            != QMessageBox::Yes)
            return {};
    }
    return target;
}

} // namespace SaveFileDialog
