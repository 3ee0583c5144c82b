#pragma once

// Piecewise-linear black-body correction of temperatures: up to four calibration points,
// each a reference temperature and the temperature measured for it, joined by up to three
// line segments. Single precision; degenerate points give infinite or NaN results.

#include "tempcalc/floatlanes.h"

#include <array>

class BlackBodyCorrection final {
public:
    BlackBodyCorrection() = default;

    // points (1..4) reference temperatures at table[0 ..], their measured temperatures at
    // table[measuredOffset ..]. One point is a pure offset; any other count turns the
    // correction off.
    static BlackBodyCorrection fromTable(const float *table, int points, int measuredOffset);

    bool isOn() const { return m_segments > 0; }
    // For a float or for FloatLanes (floatlanes.h); both give the same bits per value.
    template<class T> T apply(T t) const
    {
        switch (m_segments) {
        case 1:
            return segment(t, 0);
        case 2:
            return pick(t < m_lowSplit, segment(t, 0), segment(t, 1));
        case 3:
            return pick(t <= m_lowSplit, segment(t, 0), pick(t < m_highSplit, segment(t, 1), segment(t, 2)));
        default:
            return t;
        }
    }

private:
    template<class T> T segment(T t, int index) const { return t * m_slope[index] + m_offset[index]; }

    int m_segments = 0;
    std::array<float, 3> m_slope { 1.0f, 1.0f, 1.0f };
    std::array<float, 3> m_offset {};
    float m_lowSplit = 0.0f; // measured temperature of point 1
    float m_highSplit = 0.0f; // measured temperature of point 2
};
