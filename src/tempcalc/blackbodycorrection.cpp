/*
 * Fits the correction's line segments to neighbouring calibration points; the inner measured
 * temperatures become the limits between segments.
 */
#include "tempcalc/blackbodycorrection.h"

BlackBodyCorrection BlackBodyCorrection::fromTable(const float *table, int points, int measuredOffset)
{
    BlackBodyCorrection c;
    if (points < 1 || points > 4)
        return c;
    const float *ref = table;
    const float *measured = table + measuredOffset;
    c.m_segments = points == 1 ? 1 : points - 1;
    if (points == 1) {
        // The slope keeps its default of 1: a reference of 37 measured as 36.5 adds 0.5 to the
        // input.
        c.m_offset[0] = ref[0] - measured[0];
        return c;
    }
    for (int a = 0; a < c.m_segments; ++a) {
        c.m_slope[a] = (ref[a] - ref[a + 1]) / (measured[a] - measured[a + 1]);
        c.m_offset[a] = ref[a] - c.m_slope[a] * measured[a];
    }
    if (points >= 3)
        c.m_lowSplit = measured[1];
    if (points == 4)
        c.m_highSplit = measured[2];
    return c;
}
