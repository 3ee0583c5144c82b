#pragma once

// Distance correction of temperatures: with d the target distance and D eight coefficients,
// t becomes D[0] + D[1] d + D[3] d^2 + D[6] d^3 + t (D[2] + D[4] t + D[5] d + D[7] d^2),
// evaluated left to right in single precision. Neutral (off) for a distance below or equal
// to 0 or equal to the calibration's reference distance.

#include <array>

class DistancePolynomial final {
public:
    DistancePolynomial(const std::array<float, 8> &coefs, float distance, float referenceDistance)
        : m_on(!(distance < 0.0f || distance == 0.0f || distance == referenceDistance))
        , m_d2(coefs[2])
        , m_d4(coefs[4])
    {
        const float d = distance;
        const float d2 = d * d;
        const float d3 = d * d * d;
        m_constant = coefs[0] + coefs[1] * d + coefs[3] * d2 + coefs[6] * d3;
        m_d5TimesDistance = coefs[5] * d;
        m_d7TimesDistance2 = coefs[7] * d2;
    }

    bool isOn() const { return m_on; }
    // For a float or for FloatLanes (floatlanes.h); both give the same bits per value.
    template<class T> T apply(T t) const
    {
        return m_constant + t * (m_d2 + m_d4 * t + m_d5TimesDistance + m_d7TimesDistance2);
    }

private:
    bool m_on = false;
    float m_d2 = 0.0f;
    float m_d4 = 0.0f;
    float m_constant = 0.0f;
    float m_d5TimesDistance = 0.0f;
    float m_d7TimesDistance2 = 0.0f;
};
