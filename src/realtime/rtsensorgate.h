#pragma once

// Which frames of a connection reach the live worker, judged by their size (GUI thread).
//
// A camera with a registry row has its sensor size from the start: a preview frame (Y8) must be
// exactly width × height bytes, a temperature frame (Y16) at least twice that. A camera that
// states no size (family A) starts without one: the first complete frame decides it, a preview
// frame by its byte count and a temperature frame by half of it, among the sizes
// sensorSizeOfPixelCount knows; a count that fits none or several is refused and the next frame
// tries again. Once adopted, the size holds for the connection: a frame of another size ends the
// picture, and every later frame is dropped until the next reset.

#include <QSize>
#include <QtGlobal>

class RtSensorGate final {
public:
    enum class FrameKind { Preview, Temperature };
    enum class Reason {
        None,
        NoSensor, // the device type has no size and cannot take one from its frames
        Unrecognised, // no single known sensor has the frame's pixel count
        WrongSize, // not the registry's sensor size
        SizeChanged, // another size than the one adopted: the picture ends with this frame
        PictureEnded, // a frame after the picture ended
    };
    struct Verdict {
        enum class Action { Pass, Adopt, Drop };
        Action action = Action::Drop;
        Reason reason = Reason::None;
        QSize sensor; // Pass and Adopt: the sensor size of the frame
    };

    // A new connection: with the registry's size, or with an invalid one when fromFrames (the
    // first frame decides it); otherwise every frame is dropped.
    void reset(const QSize &known, bool fromFrames);
    Verdict take(FrameKind kind, qint64 bytes);

    // The sensor size in force; invalid while none is.
    QSize sensor() const { return m_sensor; }
    bool pictureEnded() const { return m_ended; }

private:
    QSize m_sensor;
    bool m_fromFrames = false;
    bool m_adopted = false;
    bool m_ended = false;
};

// A short English phrase of the reason for the debug log.
const char *dropReasonText(RtSensorGate::Reason reason);
