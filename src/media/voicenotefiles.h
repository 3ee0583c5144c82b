#pragma once

// Where voice notes are recorded and which of them the widgets may delete: only files whose
// canonical path lies inside the application's private temporary folder.

#include <QString>

namespace VoiceNoteFiles {

// The private temporary folder + "/temp.aac".
QString recordingPath();
// Removes the file when its canonical path lies inside the private temporary folder; any other
// note is left alone. True when a file was removed.
bool removeIfPrivate(const QString &path);

// Seconds as "hh:mm:ss", the hours taken modulo 60.
QString timeText(qint64 seconds);

} // namespace VoiceNoteFiles
