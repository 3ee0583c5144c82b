#pragma once

// Why a connected live view shows nothing, or shows a picture without temperatures: what the
// connection's frames and device data came to, and the cause the user is told. Pure; any thread.

#include <QString>

enum class NoPictureCause {
    None,
    SensorUnknown, // no known sensor has the frames' pixel count
    SizeChanged, // the frames changed their size during the connection
    FrameSize, // the frames do not fit the registry's sensor
    ParamFiles, // family A: the temperature parameter pair did not load
    Calibration, // families B and C: no calibration document came
    NoFrames, // neither preview nor temperature frames came
    NoPreview, // temperature frames but no preview picture
    NoTemperature, // a preview picture but no temperature frame
};

// What one connection received since the view was reset for its camera.
struct RtPictureTally {
    int previewsArrived = 0;
    int temperaturesArrived = 0;
    int previewsShown = 0;
    int temperaturesConverted = 0;
    // The cause of the latest dropped frame.
    NoPictureCause lastDrop = NoPictureCause::None;
    bool calibrationTaken = false;
    bool paramsLoaded = false;
};

// The cause to tell once the connection had time to show its picture; None while nothing is
// missing. A family B camera that sends no frame at all is left to its stream's own no-data tip
// unless forPhoto (a photo that cannot be taken says why); a family A camera whose parameter pair
// has not loaded yet is left to its worker, which tells when the pair fails.
NoPictureCause waitedCause(int devType, const RtPictureTally &tally, bool forPhoto = false);

// The user's text of a cause (translation context "RtPictureCheck"); detail fills the parameter
// file names of ParamFiles.
QString noPictureText(NoPictureCause cause, const QString &detail = QString());
