/*
 * Turns apparent temperatures into object temperatures by undoing the effects of the air path and
 * of the object's surface. The transmittance comes first, for a given path or for the one stored
 * in a calibration block. EmissivityCorrection then folds it, the emissivity and the two
 * surrounding temperatures into four constants, which apply uses for a single value or a whole
 * frame.
 */
#include "tempcalc/atmosphere.h"

#include "base/devicefamily.h"
#include "tempcalc/tempcalibparams.h"
#include "tempcalc/transmittance.h"

#include <cmath>
#include <cstddef>

namespace {

struct Substitution {
    float key;
    float effective;
};

// Tested in this order; the first key within 0.001 wins. Key 1 also fixes the reflected temperature.
constexpr Substitution kSubstitutions[] = {
    { 1.0f, 0.9852f },  { 0.99f, 0.9784f }, { 0.98f, 0.9713f }, { 0.97f, 0.9643f }, { 0.96f, 0.9571f },
    { 0.94f, 0.9431f }, { 0.93f, 0.9363f }, { 0.92f, 0.9297f }, { 0.91f, 0.9228f }, { 0.9f, 0.9155f },
};
constexpr float kSubstitutionTolerance = 0.001f;
constexpr float kBlackBodyReflectedTemp = 25.0f;

} // namespace

float atmTransmittance(float airTemp, float humidity, float distanceMeters)
{
    return transmittanceAtAxis(airTemp, humidity, distanceMeters);
}

float calibTransmittance(const TempCalibParams &block, float airTemp, float humidity, int devType)
{
    const float distance = isFamilyC384(devType) ? block.calLongDistTrans : block.longDistTrans;
    return atmTransmittance(airTemp, humidity, distance);
}

EffectiveEmissivity effectiveEmissivity(float emissivity, float reflectedTemp)
{
    for (const Substitution &row : kSubstitutions) {
        // Keys lie at least 0.01 apart, so at most one row matches: 0.9805 becomes 0.9713, while
        // 0.985 and 0.95, which has no row, pass unchanged.
        if (std::fabs(emissivity - row.key) < kSubstitutionTolerance) {
            // The row is recognised by its address, so key 1 must stay first in the table.
            const bool blackBody = &row == &kSubstitutions[0];
            return { row.effective, blackBody ? kBlackBodyReflectedTemp : reflectedTemp };
        }
    }
    return { emissivity, reflectedTemp };
}

EmissivityCorrection::EmissivityCorrection(float emissivity, float reflectedTemp, float atmosphereTemp,
                                           float transmittance)
{
    // Solves apparent = t * (e * object + (1 - e) * reflected) + (1 - t) * atmosphere for the
    // object, in kelvin. With emissivity 1 and transmittance 1, the effective 0.9852 and 25
    // degrees turn an apparent 35 into about 35.15.
    const EffectiveEmissivity effective = effectiveEmissivity(emissivity, reflectedTemp);
    m_inverseTransmittance = 1.0f / transmittance;
    m_atmosphereTerm = (atmosphereTemp + kKelvin) * (m_inverseTransmittance - 1.0f);
    m_reflectedTerm = (effective.reflectedTemp + kKelvin) * (1.0f - effective.emissivity);
    m_inverseEmissivity = 1.0f / effective.emissivity;
}

float correctEmissivity(float apparentTemp, float emissivity, float reflectedTemp, float atmosphereTemp,
                        float transmittance)
{
    return EmissivityCorrection(emissivity, reflectedTemp, atmosphereTemp, transmittance).apply(apparentTemp);
}

void correctEmissivityFrame(float emissivity, float reflectedTemp, float atmosphereTemp, float transmittance, int width,
                            int height, const float *in, float *out)
{
    // A negative size would become a huge count in the casts below.
    if (width <= 0 || height <= 0)
        return;
    const EmissivityCorrection correction(emissivity, reflectedTemp, atmosphereTemp, transmittance);
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    for (std::size_t i = 0; i < count; ++i)
        out[i] = correction.apply(in[i]);
}

float correctedTemp(float apparentTemp, float transmittance, float emissivity, float reflectedTemp,
                    float atmosphereTemp, int /*devType*/)
{
    // The transmittance is second here but last in correctEmissivity; mixing up the floats would
    // still compile.
    return correctEmissivity(apparentTemp, emissivity, reflectedTemp, atmosphereTemp, transmittance);
}

void correctFrameTemps(const TempCalibParams &block, int width, int height, const float *in, float *out, int devType,
                       float emissivity, float reflectedTemp, float atmosphereTemp, float humidity, float ambientTemp)
{
    // The ambient temperature serves only the transmittance, atmosphereTemp only the path's own
    // radiation.
    const float transmittance = calibTransmittance(block, ambientTemp, humidity, devType);
    correctEmissivityFrame(emissivity, reflectedTemp, atmosphereTemp, transmittance, width, height, in, out);
}
