/*
 * Sorts incoming frames into pass, adopt or drop by byte count alone. reset starts a connection
 * and take judges its frames one by one, keeping the sensor size, whether it was adopted from a
 * frame, and whether the picture has ended. The end flag is tested first, so it overrides every
 * other rule until the next reset.
 */
#include "realtime/rtsensorgate.h"

#include "base/devicefamily.h"

namespace {

using Verdict = RtSensorGate::Verdict;
using Reason = RtSensorGate::Reason;

// A fresh Verdict already means Drop with an invalid sensor, so only the reason is filled in.
Verdict drop(Reason reason)
{
    Verdict verdict;
    verdict.reason = reason;
    return verdict;
}

Verdict pass(Verdict::Action action, const QSize &sensor)
{
    Verdict verdict;
    verdict.action = action;
    verdict.sensor = sensor;
    return verdict;
}

// The width is widened before multiplying, so the product is formed in 64 bits.
qint64 pixelsOf(const QSize &size)
{
    return qint64(size.width()) * size.height();
}

} // namespace

// A usable known size wins over fromFrames. QSize counts 0 × 0 as valid though empty, so empty
// sizes are replaced by an invalid one, which take tests for.
void RtSensorGate::reset(const QSize &known, bool fromFrames)
{
    m_sensor = known.isEmpty() ? QSize() : known;
    m_fromFrames = !m_sensor.isValid() && fromFrames;
    m_adopted = false;
    m_ended = false;
}

RtSensorGate::Verdict RtSensorGate::take(FrameKind kind, qint64 bytes)
{
    if (m_ended)
        return drop(Reason::PictureEnded);
    const bool preview = kind == FrameKind::Preview;
    if (!m_sensor.isValid()) {
        if (!m_fromFrames)
            return drop(Reason::NoSensor);
        if (bytes <= 0 || (!preview && bytes % 2 != 0))
            return drop(Reason::Unrecognised);
        // A temperature value takes two bytes: for a 256 × 192 sensor, 49152 preview bytes or
        // 98304 temperature bytes both give 49152 pixels.
        const QSize found = sensorSizeOfPixelCount(preview ? bytes : bytes / 2);
        if (!found.isValid())
            return drop(Reason::Unrecognised);
        m_sensor = found;
        m_adopted = true;
        return pass(Verdict::Action::Adopt, found);
    }
    const qint64 pixels = pixelsOf(m_sensor);
    const qint64 expected = preview ? pixels : 2 * pixels;
    // The registry's cameras may send more than the temperature values; an adopted size is exact.
    const bool fits = preview || m_adopted ? bytes == expected : bytes >= expected;
    if (fits)
        return pass(Verdict::Action::Pass, m_sensor);
    if (!m_adopted)
        return drop(Reason::WrongSize);
    // Only an adopted size ends the picture; with a registry size a misfit frame is dropped and
    // the next one is judged afresh.
    m_ended = true;
    return drop(Reason::SizeChanged);
}

const char *dropReasonText(RtSensorGate::Reason reason)
{
    switch (reason) {
    case Reason::None:
        return "none";
    case Reason::NoSensor:
        return "no sensor size for the device type";
    case Reason::Unrecognised:
        return "no single known sensor has its pixel count";
    case Reason::WrongSize:
        return "not the sensor's size";
    case Reason::SizeChanged:
        return "another size than the connection's sensor; the picture ends";
    case Reason::PictureEnded:
        return "the picture ended after a size change";
    }
    return "";
}
