#pragma once

// The parameter record of a family-A camera. Its byte form is the camera's parameter file
// ("temp_alg_param_*.txt"): 214 bytes, little-endian, no padding, two floats at odd offsets.

#include <array>
#include <cstdint>

struct QvoKeAParamRecord {
    static constexpr int kSize = 214;
    using Bytes = std::array<unsigned char, kSize>;

    uint32_t reserved0 = 0; // bytes 0..3, never interpreted
    int32_t blackCount = 0; // number of black-body values: 2, 4, 6 or 8
    uint32_t reserved8 = 0; // bytes 8..11, never interpreted
    float emissivity = 0.95f;
    float distance = 1.0f; // metres
    float calDistance = 0.0f; // metres; the distance correction is neutral here
    float reflectedTemp = 25.0f;
    int32_t humidity = 45; // whole percent
    float ambientTemp = 25.0f; // air temperature of the engine's transmittance
    float airTemp = 25.0f; // the engine's atmosphere temperature
    float calFpaTemp = 0.0f; // reference focal-plane temperature of the environment compensation
    std::array<float, 20> envCompensations {}; // ten (gain, offset) pairs
    std::array<float, 4> envBands {}; // limits of the focal-plane difference bands
    std::array<float, 8> blackTemps {}; // references, then the temperatures measured for them
    std::array<float, 8> distanceTable {}; // distance polynomial coefficients
    bool fixedBase = false; // fixedBaseTemp is the base temperature
    float fixedBaseTemp = 0.0f;
    bool fastenFpa = false; // fastenFpaTemp is the reference focal-plane temperature
    float fastenFpaTemp = 0.0f;

    // A flag byte other than 0 reads as true.
    static QvoKeAParamRecord fromBytes(const Bytes &bytes);
    // Flags are written as 0 or 1.
    Bytes toBytes() const;
};
