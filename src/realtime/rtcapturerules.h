#pragma once

// Pure rules of the live page's capture controls: free-space limits, the plain screen recording's
// size and frame rate, the time limit, the radiometric recording of each device family and the
// low-space test while recording. Any thread.

#include <QSize>

#include <climits>

// Bytes a volume must have free to start (and keep) a recording.
inline constexpr qint64 kPlainRecordMinFreeBytes = 62914560; // 60 MiB
inline constexpr qint64 kRadiometricRecordMinFreeBytes = 629145600; // 600 MiB
// Elapsed seconds between two free-space checks while recording, and the length of one file of an
// unlimited recording.
inline constexpr int kRadiometricSpaceCheckSeconds = 30;
inline constexpr int kPlainSpaceCheckSeconds = 60;
inline constexpr int kRecordingSplitSeconds = 3600;

// The shown size with each odd side made even by subtracting 1.
QSize plainRecordSize(QSize shown);
// trunc(327,680 / (w × h) × 30) in floating point, clamped to 15..30; an empty size gives 30.
int plainRecordFps(QSize size);
// vDuration minutes when vModel is not 0, else INT_MAX; at most INT_MAX.
int recordTimeLimitSeconds(int vModel, int vDuration);
// True when the volume has too little room to start a recording of that kind.
bool lacksRoomToStart(bool radiometric, qint64 bytesAvailable);
// The check every 30 s (radiometric: room for what is recorded plus 600 MiB) or 60 s (plain: 60 MiB).
// False on seconds that are no check point.
bool lowSpaceWhileRecording(bool radiometric, qlonglong seconds, qint64 bytesAvailable, qint64 recordedBytes);

// How a family's radiometric recording is made.
struct RadiometricRecordPlan {
    enum class Call { None, SideFile, Sei };
    Call call = Call::None;
    QSize secondStream; // empty: no second stream
    int recordEvery = 1; // every Nth frame carries a temperature record
    int fps = 30;
};
RadiometricRecordPlan radiometricRecordPlan(int devType);
