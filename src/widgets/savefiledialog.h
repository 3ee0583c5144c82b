#pragma once

// The save-file question of the whole program: the toolkit's save dialog with the caller's caption, start
// name and filter, as a Linux user expects it. A name answered without an extension gets the filter's
// extension, and the question whether to replace an existing file is asked for that final name, once.
// GUI thread only.

#include <QString>

class QWidget;

namespace SaveFileDialog {

// The extension of the filter's first pattern: "jpg" of "(*.jpg)", "CSV" of "(*.CSV)"; empty when the
// filter names none.
QString filterSuffix(const QString &filter);
// The answer with "." and the filter's extension appended when its file name has no extension.
QString withFilterSuffix(const QString &answer, const QString &filter);

// The chosen path with its extension, or an empty text when the user cancelled (or declined to replace).
QString getSaveFileName(QWidget *parent, const QString &caption, const QString &startName, const QString &filter);

} // namespace SaveFileDialog
