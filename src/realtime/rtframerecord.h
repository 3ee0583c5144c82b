#pragma once

// The two per-frame records of a radiometric recording: the temperature record (the raw frame, for
// family C behind the recorder's 24-byte header) and the compact JSON record of the frame's
// measurement state. Built from one capture snapshot, so a record never mixes two frames.

#include "records/imgtempparameterjson.h"
#include "records/savetempadjustparam.h"

#include <QByteArray>

struct RtCaptureSnapshot;

struct RtFrameRecordInput {
    int devType = -1;
    int pixelCount = 0; // sensor pixels; the snapshot holds at least 2 × pixelCount bytes
    int lensType = 0;
    int tempGear = 0;
    qint64 timeStamp = 0; // msecsSinceEpochLocal of the tick
    SaveTempAdjustParam tempAdjustParam; // families B and C
    ImgTempParameterJson imgTempParameterJson; // family A
};

struct RtFrameRecord {
    QByteArray tempRecord;
    QByteArray jsonRecord;
};

// Both records of the snapshot's frame; family C carries the snapshot's focal-plane temperature in
// the header. Empty records when the snapshot holds fewer than 2 × pixelCount bytes.
RtFrameRecord buildRtFrameRecord(const RtCaptureSnapshot &snapshot, const RtFrameRecordInput &input);
