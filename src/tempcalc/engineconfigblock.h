#pragma once

// The binary configuration block of a TempEngine: atmospheric parameters, distance
// coefficients, pivot, 1 to 30 calibration pairs, black-body table, focal-plane
// compensation and gains. All fields little-endian, 4 bytes each; 192 + 8 x N bytes long.

#include <array>
#include <cstddef>
#include <optional>

class TempEngine;

struct EngineConfigBlock {
    static constexpr int kPairCountOffset = 64;
    static constexpr int kMinPairs = 1;
    static constexpr int kMaxPairs = 30;

    // Bytes of a block with pairCount pairs.
    static constexpr std::size_t sizeFor(int pairCount) { return 192 + 8 * std::size_t(pairCount); }

    float emissivity = 0.0f;
    float distance = 0.0f;
    float reflectedTemp = 0.0f;
    float humidity = 0.0f;
    float ambientTemp = 0.0f;
    float atmosphereTemp = 0.0f;
    std::array<float, 8> diffTable {};
    int segFlag = 0;
    int pairCount = 0;
    std::array<float, 2 * kMaxPairs> pairs {};
    int blackMode = 0;
    float baseTemp = 0.0f;
    std::array<float, 8> blackTable {};
    float fpaLowTemp = 0.0f;
    float fpaHighTemp = 0.0f;
    std::array<float, 4> fpaLowLine {};
    std::array<float, 4> fpaHighLine {};
    float norTemper = 0.0f;
    float lowOffset = 0.0f;
    float highOffset = 0.0f;
    float lowSpan = 0.0f;
    std::array<float, 3> lowGains {};
    float highSpan = 0.0f;
    std::array<float, 3> highGains {};

    // The block in the first size bytes of data; nothing when the pair count lies outside
    // 1..30 or the bytes end before the block does. data is only read.
    static std::optional<EngineConfigBlock> parse(const unsigned char *data, std::size_t size);

    // Configures engine with the setter calls in the block's fixed order.
    void applyTo(TempEngine &engine) const;
};
