#pragma once

#include <QString>
#include <QStringList>

// The message followed by the base names of the files, "text: a.jpg, b.jpg, c.jpg", the first three
// of them and "…" when there are more.
QString textWithFileNames(const QString &text, const QStringList &paths);
