#pragma once

// Conversion of a finished live recording into its radiometric recording file "<base>.ktr". The
// live page fills a SaveKtrFileData from the recorder; the view gathers its own state on the GUI
// thread (RtRecordState) and runs the family's conversion on the global thread pool
// (RtAnalysisView::convertRecordToKtr). The conversion functions read only their arguments.
//
// The container is written by the file model's convertRecording: whole, beside the recording, and
// checked before the MP4 and the side files are removed; after a failure they all stay.

#include "base/colorpaletteunit.h"
#include "base/temptooltypes.h"
#include "realtime/rtdisplaycomposer.h"
#include "realtime/rtphotodocument.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

// The recording handed to its conversion, as the recorder kept it.
struct SaveKtrFileData {
    QByteArray firstFrameY8; // Y8 plane of the first recorded frame
    QByteArray firstTempData; // its temperature record (family C with the recorder's 24-byte header)
    QVector<int> frameJsonLengths; // byte length of every record in ".config" (empty for family C)
    QStringList diffNames; // comparison pairs of the live page
    QString remarks;
    int elapsedSeconds = 0; // recorded seconds as last shown
    QByteArray firstConfigData; // JSON record of the first frame
    QImage firstVisImage; // first frame of the visible stream, RGB888; null without one
};

// Result codes of the conversion.
enum RtRecordConvertResult : int {
    RecordConverted = 0,
    RecordUnreadable = 1, // ".config" or ".mp4" does not open for reading
    RecordUnwritable = 2, // the recording file cannot be written
    RecordShortCopy = 3, // a copy wrote fewer bytes than asked, or the written file did not check
    RecordBadJson = 4, // a frame record is not a JSON object
    RecordTooShort = 5, // fewer than 2 frame records (B, A) or 2 seconds (C)
    RecordNoFamily = 6, // the device type has no recording family; nothing touched
    RecordNoFirstFrame = 7, // the first temperature record is empty or short
};

// What the conversion takes of the live view when the recording stops: the view's parameters,
// render state, canvas tools, transform, palettes, comparisons and remarks (as for a photo), the
// canvas doodles and the composition settings of the image mode.
struct RtRecordState {
    RtPhotoState view;
    QList<DoodleSaveInfo> doodles;
    int tempUnit = 0;
    double realRangeMin = 0.0; // label limits of family C
    double realRangeMax = 0.0;
    RtComposeInput compose; // image mode, offsets, transparencies, picture-in-picture frame
    RtAlignFunctions align;
};

// The families' conversions of the recording under basePath ("<basePath>.mp4" and its side files).
// Any thread.
int convertTextFamilyRecording(const QString &basePath, const SaveKtrFileData &data, const RtRecordState &state);
int convertMqttFamilyRecording(const QString &basePath, const SaveKtrFileData &data, const RtRecordState &state);
int convertSystemFamilyRecording(const QString &basePath, const SaveKtrFileData &data, const RtRecordState &state);
// The conversion of the state's device family (tested in the order B, A, C); RecordNoFamily without.
int convertLiveRecording(const QString &basePath, const SaveKtrFileData &data, const RtRecordState &state);
