#pragma once

// Piecewise-linear black-body correction of temperatures: up to four calibration points,
// each a reference temperature and the temperature measured for it, joined by up to three
// line segments. Single precision; degenerate points give infinite or NaN results.

#include <array>

class BlackBodyCorrection final {
public:
    BlackBodyCorrection() = default;

    // points (1..4) reference temperatures at table[0 ..], their measured temperatures at
    // table[measuredOffset ..]. One point is a pure offset; any other count turns the
    // correction off.
    static BlackBodyCorrection fromTable(const float *table, int points, int measuredOffset);

    bool isOn() const { return m_segments > 0; }
    float apply(float t) const
    {
        switch (m_segments) {
        case 1:
            return t * m_slope[0] + m_offset[0];
        case 2:
            return t < m_lowSplit ? t * m_slope[0] + m_offset[0] : t * m_slope[1] + m_offset[1];
        case 3:
            if (t <= m_lowSplit)
                return t * m_slope[0] + m_offset[0];
            if (t < m_highSplit)
                return t * m_slope[1] + m_offset[1];
            return t * m_slope[2] + m_offset[2];
        default:
            return t;
        }
    }

private:
    int m_segments = 0;
    std::array<float, 3> m_slope { 1.0f, 1.0f, 1.0f };
    std::array<float, 3> m_offset {};
    float m_lowSplit = 0.0f;  // measured temperature of point 1
    float m_highSplit = 0.0f; // measured temperature of point 2
};
