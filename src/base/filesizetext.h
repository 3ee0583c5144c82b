#pragma once

#include <QString>

// A file's size as the album and the details panels show it: whole KiB followed by "kb", rounded up,
// so that a file that is not empty never reads "0kb". A negative size counts as empty.
QString fileSizeText(qint64 bytes);
