/*
 * Wraps row-major values in a shared handle once their count fits the size, and reads them back by
 * coordinates; rejected input leaves the handle null with size 0 × 0.
 */
#include "base/temperatureframe.h"

#include <limits>

TemperatureFrame::TemperatureFrame(std::vector<float> values, int width, int height)
{
    // Widened before multiplying, so the product is not computed in int.
    if (width <= 0 || height <= 0 || values.size() != std::size_t(width) * std::size_t(height))
        return;
    m_values = std::make_shared<const std::vector<float>>(std::move(values));
    m_width = width;
    m_height = height;
}

TemperatureFrame::TemperatureFrame(std::shared_ptr<const std::vector<float>> values, int width, int height)
{
    if (!values || width <= 0 || height <= 0 || values->size() < std::size_t(width) * std::size_t(height))
        return;
    m_values = std::move(values);
    m_width = width;
    m_height = height;
}

float TemperatureFrame::valueAt(int x, int y) const
{
    if (!m_values || x < 0 || y < 0 || x >= m_width || y >= m_height)
        return std::numeric_limits<float>::quiet_NaN();
    // With a width of 4, (1, 2) reads index 9.
    return (*m_values)[std::size_t(y) * std::size_t(m_width) + std::size_t(x)];
}
