#pragma once

// Atmospheric and emissivity corrections. Pure functions; all temperatures in degrees Celsius,
// humidity in percent, distances in metres. Any thread.

#include "base/dewpoint.h"

struct TempCalibParams;

// Transmittance of a path of distanceMeters at the air temperature and relative humidity.
float atmTransmittance(float airTemp, float humidity, float distanceMeters);

// Measurement transmittance of a block: the path is calLongDistTrans for the 384-pixel
// family C types and longDistTrans for all others. Callers pass the ambient temperature.
float calibTransmittance(const TempCalibParams &block, float airTemp, float humidity, int devType);

// The emissivity and reflected temperature that the correction really uses: emissivities
// within 0.001 of 1, 0.99 .. 0.9 are replaced by their effective values (1 also sets the
// reflected temperature to 25 degrees); any other value is kept.
struct EffectiveEmissivity {
    float emissivity = 1.0f;
    float reflectedTemp = 25.0f;
};
EffectiveEmissivity effectiveEmissivity(float emissivity, float reflectedTemp);

// Object temperature from an apparent one, single precision, with the per-frame terms computed
// once. An emissivity or transmittance of 0 gives non-finite results.
class EmissivityCorrection final {
public:
    EmissivityCorrection(float emissivity, float reflectedTemp, float atmosphereTemp, float transmittance);

    float apply(float apparentTemp) const
    {
        return ((apparentTemp + kKelvin) * m_inverseTransmittance - m_reflectedTerm - m_atmosphereTerm)
            * m_inverseEmissivity
            - kKelvin;
    }

private:
    static constexpr float kKelvin = 273.15f;
    float m_inverseTransmittance = 1.0f;
    float m_reflectedTerm = 0.0f;
    float m_atmosphereTerm = 0.0f;
    float m_inverseEmissivity = 1.0f;
};

float correctEmissivity(float apparentTemp, float emissivity, float reflectedTemp, float atmosphereTemp,
                        float transmittance);
// correctEmissivity of every value of a width x height frame; out may be in.
void correctEmissivityFrame(float emissivity, float reflectedTemp, float atmosphereTemp, float transmittance, int width,
                            int height, const float *in, float *out);
// correctEmissivity of one pixel; the device type does not change the result.
float correctedTemp(float apparentTemp, float transmittance, float emissivity, float reflectedTemp,
                    float atmosphereTemp, int devType);
// Measurement correction of a converted frame: transmittance calibTransmittance(block,
// ambientTemp, humidity, devType), then correctEmissivityFrame from in into out (out may be in).
// Callers pass tempAir as the atmosphere temperature and tempEnv as the ambient temperature.
void correctFrameTemps(const TempCalibParams &block, int width, int height, const float *in, float *out, int devType,
                       float emissivity, float reflectedTemp, float atmosphereTemp, float humidity, float ambientTemp);
