#pragma once

// Where voice notes are recorded and which of them the widgets may delete: only files whose
// canonical path lies inside the notes' folder (StorePaths::voiceNotes, a private folder).

#include <QString>

namespace VoiceNoteFiles {

// folder + "/temp.aac"; empty when the folder cannot be made private (checked at each recording).
QString recordingPath(const QString &folder);
// Removes the file when its canonical path lies inside folder; any other note is left alone.
// True when a file was removed.
bool removeIfPrivate(const QString &path, const QString &folder);

// Seconds as "hh:mm:ss", the hours taken modulo 60.
QString timeText(qint64 seconds);

} // namespace VoiceNoteFiles
