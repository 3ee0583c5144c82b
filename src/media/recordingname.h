#pragma once

// Naming and time texts of the recording overlay.

#include <QDateTime>
#include <QString>

// dir + "/VIDEO" + now as "yyyyMMddhhmmss" + ".mp4"; while that file or one of its companions
// (".temp", ".config", ".ktr") exists, the stamp moves on by one second, so no recording
// replaces another.
QString countdownRecordingPath(const QString &dir, const QDateTime &now);
// The same rule for any name prefix ("/VIDEO", "/KTR"): dir + prefix + stamp + ".mp4".
QString uniqueRecordingPath(const QString &dir, const QString &prefix, const QDateTime &now);

// "hh:mm:ss" of whole seconds, the hours taken modulo 60.
QString recordingTimeText(qint64 seconds);
