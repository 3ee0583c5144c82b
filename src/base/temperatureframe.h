#pragma once

// A read-only temperature frame shared between a worker and the views that show it.

#include <QMetaType>

#include <memory>
#include <vector>

// Row-major temperatures in degrees Celsius, one float per sensor pixel (index y × width + x). The
// values are reference counted and never written once the handle exists, so a worker publishes a
// frame by handing a copy of the handle through a queued signal and keeps writing into a fresh
// buffer; the receiver may hold its copy for as long as it likes. Copying a handle copies no pixel.
// Safe to copy and read on any thread.
class TemperatureFrame final {
public:
    TemperatureFrame() = default;
    // Takes the values; a count other than width × height (or a size of 0) gives a null frame.
    TemperatureFrame(std::vector<float> values, int width, int height);
    // Shares values that nobody writes any more, such as a pooled buffer whose deleter returns it to
    // its pool; the first width × height of them are the frame. Fewer values, a null pointer or a
    // size of 0 give a null frame.
    TemperatureFrame(std::shared_ptr<const std::vector<float>> values, int width, int height);

    bool isNull() const { return !m_values; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    // width × height values; null for a null frame.
    const float *data() const { return m_values ? m_values->data() : nullptr; }
    // The value at (x, y); NaN outside the frame and for a null frame.
    float valueAt(int x, int y) const;

private:
    std::shared_ptr<const std::vector<float>> m_values;
    int m_width = 0;
    int m_height = 0;
};

Q_DECLARE_METATYPE(TemperatureFrame)
