#pragma once

// Raw 16-bit sensor counts to temperatures in degrees Celsius through a fixed chain of
// calibrated stages. Plain numeric code: no toolkit types, no threads, no global state.
// One engine is used by one thread at a time; separate engines share nothing.
// Reached from outside through the KX functions (include/kxtempcalc.h); each operation
// here is named after the exported function that forwards to it.
//
// Degenerate calibration data (equal neighbouring temperatures, zero spans, equal
// black-body or lens points, emissivity 0) yields infinities or NaN, never an abort.

#include "base/simdlevel.h"
#include "tempcalc/blackbodycorrection.h"
#include "tempcalc/countrange.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class TempEngine final {
public:
    static constexpr int kMaxPairs = 30;
    static constexpr int kHeaderSize = 20;

    // How a full conversion computes the per-pixel chain. Both give bit-identical results;
    // Lookup evaluates the chain once per count of the frame's range.
    enum class ConversionPath { Direct, Lookup, Automatic };

    // Header slots of a full conversion's output.
    enum HeaderSlot {
        SlotRadiometricMean = 0,
        SlotBlackBodyMean = 1,
        SlotFpaOffsetMean = 2,
        SlotDistanceMean = 3,
        SlotCountMean = 4,
        SlotCurveMean = 5,
        SlotFinalMean = 10,
        SlotMaxColumn = 11,
        SlotMaxRow = 12,
        SlotMaxTemp = 13,
        SlotMinColumn = 14,
        SlotMinRow = 15,
        SlotMinTemp = 16,
    };

    TempEngine();

    // Slope and offset of the two lens segments of table values for lens mode count / 2: mode 2
    // one line (the second pair 1, 0), mode 3 two segments; none for any other mode (stage off).
    static std::optional<std::array<float, 4>> lensCoefficients(const float values[6], int count);

    void setBaseGrayCorr(float value) { m_baseGray = value; }
    void setDrifTemp(float value) { m_drift = value; }
    void setNorTemper(float value) { m_norTemper = value; }
    void setBaseTemp(float baseTemp, float fpaTemp);
    // count pairs of (temperature, span) from pairs. A count outside 0..30 is ignored.
    void setDritoTemp(const float *pairs, int count);
    void setOffsetAll(float below, float at, float above, bool high);
    void setSegFlag(int index);
    void setFpaCompensationParam(float lowSpan, float highSpan, float lowOffset, float highOffset);
    void setFpaCompensation(float fpaTemp, const float values[4], bool high);
    void setBlackTemp(const float values[8], int mode);
    void setDiffTable(const float values[8]);
    void setLensGray(const float values[6], int count);
    void setGlobalParameters(float ambient, float humidity, float distance, float emissivity, float reflected,
                             float atmosphere);
    void setGlobalParameters2(float ambient, float referenceDistance, float humidity, float distance,
                              float transmittanceDistance, float emissivity, float reflected, float atmosphere);
    void setGlobalParameters3(float ambient, float humidity, float emissivity, float reflected, float atmosphere);

    // Full conversion: out holds kHeaderSize + width x height floats. The lens stage rewrites
    // raw in place. Nothing is written for a non-positive width or height; the centre means
    // are NaN when the 4 x 4 centre block does not fit the frame.
    void getTemp(uint16_t *raw, int width, int height, float *out, ConversionPath path = ConversionPath::Automatic);
    // Curve conversion alone into out[0 .. width x height - 1]; raw is not modified.
    void getTarGrayToTemp(const uint16_t *raw, int width, int height, float *out) const;

    // The widest instructions the lookup path uses, for tests and benchmarks; the host's widest by
    // default. A level the processor lacks falls back to the baseline. Results are the same.
    void setSimdLevel(SimdLevel level);
    SimdLevel simdLevel() const { return m_simdLevel; }

    // Read access for the driver and the tests.
    float baseGray() const { return m_baseGray; }
    float drift() const { return m_drift; }
    float baseTemp() const { return m_baseTemp; }
    float fpaTemp() const { return m_fpaTemp; }
    int pairCount() const { return m_pairCount; }
    int segFlag() const { return m_segFlag; }
    float workSpan(int index) const { return m_workTable[2 * index + 1]; }
    float ambientTemp() const { return m_ambientTemp; }
    float humidity() const { return m_humidity; }
    float distance() const { return m_distance; }
    float emissivity() const { return m_emissivity; }
    float reflectedTemp() const { return m_reflectedTemp; }
    float atmosphereTemp() const { return m_atmosphereTemp; }
    float referenceDistance() const { return m_referenceDistance; }
    float transmittance() const { return m_transmittance; }
    int blackMode() const { return m_blackMode; }
    float referenceFpaTemp() const { return m_referenceFpaTemp; }
    float fpaLowTemp() const { return m_fpaLowTemp; }
    float fpaHighTemp() const { return m_fpaHighTemp; }
    std::array<float, 2> fpaLowCoefs() const { return m_fpaLowCoefs; }
    std::array<float, 2> fpaHighCoefs() const { return m_fpaHighCoefs; }
    float norTemper() const { return m_norTemper; }
    float fpaOffset() const { return m_fpaOffset; }
    int lensMode() const { return m_lensMode; }

private:
    class PixelChain;

    void rebuildWorkTable();
    void writeCentreMeans(const PixelChain &chain, const uint16_t *raw, int width, int height, float *out) const;
    void convertDirect(const PixelChain &chain, const uint16_t *raw, int width, int height, float *temps) const;
    // One raw count's entry of the lookup path: its final temperature and its lens-corrected
    // count, held less 32768 so that the row kernel packs it to 16 bits without saturating.
    struct LookupEntry {
        LookupEntry() = default;
        LookupEntry(float temperature, uint16_t corrected)
            : temp(temperature)
            , lensBiased(int32_t(corrected) - 32768)
        { }
        uint16_t lensCount() const { return static_cast<uint16_t>(lensBiased + 32768); }
        float temp = 0.0f;
        int32_t lensBiased = 0;
    };

    // The lookup entries of every count in range.
    void fillLookup(const PixelChain &chain, CountRange range);
    // Converts through the lookup entries into out's temperatures, rewrites raw with the
    // lens-corrected counts and writes the extremes it found on the way into out's header.
    void convertLookup(const PixelChain &chain, uint16_t *raw, int width, int height, CountRange range, float *out);

    float m_baseGray = 4096.0f;
    float m_drift = 0.0f;
    float m_baseTemp = 33.33f;
    std::array<float, 2 * kMaxPairs> m_pairTable {};
    std::array<float, 2 * kMaxPairs> m_workTable {};
    int m_pairCount = 22;
    std::array<float, 3> m_highGains { 1.1f, 1.0f, 1.1f };
    std::array<float, 3> m_lowGains { 1.1f, 1.0f, 1.1f };
    int m_segFlag = 8;
    float m_fpaTemp = 25.5f;
    float m_ambientTemp = 25.0f;
    float m_humidity = 45.0f;
    float m_distance = 1.0f;
    float m_emissivity = 0.95f;
    float m_reflectedTemp = 25.0f;
    float m_atmosphereTemp = 25.0f;
    float m_referenceDistance = 1.0f;
    float m_transmittance = 1.0f; // set by the constructor from the model
    std::array<float, 8> m_blackTable {};
    int m_blackMode = 0;
    BlackBodyCorrection m_blackBody;
    float m_referenceFpaTemp = 25.0f;
    float m_fpaLowTemp = 25.0f;
    float m_fpaHighTemp = 25.0f;
    std::array<float, 2> m_fpaLowCoefs {};
    std::array<float, 2> m_fpaHighCoefs {};
    float m_norTemper = 0.0001f;
    float m_fpaOffset = 0.0f;
    std::array<float, 8> m_diffTable {};
    std::array<float, 6> m_lensTable {};
    int m_lensMode = 0;
    std::array<float, 4> m_lensCoefs {};
    // The lookup path's entries, indexed by the raw count.
    std::vector<LookupEntry> m_lookup;
    // Per-row maxima, then minima, of the lookup path's frame.
    std::vector<float> m_rowExtremes;
    SimdLevel m_simdLevel = hostSimdLevel();
};
