/*
 * Adds a short, bounded list of file names to a message.
 */
#include "base/filenamelist.h"

#include <QFileInfo>

namespace {

constexpr int kNamesShown = 3;

} // namespace

QString textWithFileNames(const QString &text, const QStringList &paths)
{
    QStringList names;
    // mid stops at the end of a shorter list, so fewer than three paths need no special case.
    for (const QString &path : paths.mid(0, kNamesShown))
        names.append(QFileInfo(path).fileName());
    QString message = text + QStringLiteral(": ") + names.join(QStringLiteral(", "));
    if (paths.size() > kNamesShown)
        message += QStringLiteral(" …");
    return message;
}
