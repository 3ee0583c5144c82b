/*
 * Decodes a byte block into plain fields and replays those fields as setter calls on an engine.
 * Parsing checks the pair count and the total length before it reads the rest, so it yields a
 * complete block or nothing. The calibration pairs sit in the middle, so whatever follows them is
 * addressed relative to their end. Applying changes only the engine, and its call order is part of
 * the behaviour.
 */
#include "tempcalc/engineconfigblock.h"

#include "tempcalc/littleendian.h"
#include "tempcalc/tempengine.h"
#include "tempcalc/truncation.h"

#include <cstdint>

std::optional<EngineConfigBlock> EngineConfigBlock::parse(const unsigned char *data, std::size_t size)
{
    if (!data || size < kPairCountOffset + 4)
        return std::nullopt;
    const LittleEndianReader in(data);
    const int32_t n = in.integer(kPairCountOffset);
    // The range test runs first, so a negative count never reaches the unsigned arithmetic of
    // sizeFor.
    if (n < kMinPairs || n > kMaxPairs || size < sizeFor(n))
        return std::nullopt;

    EngineConfigBlock b;
    b.emissivity = in.real(0);
    b.distance = in.real(4);
    b.reflectedTemp = in.real(8);
    b.humidity = in.real(12);
    b.ambientTemp = in.real(16);
    b.atmosphereTemp = in.real(20);
    in.reals(24, b.diffTable.data(), b.diffTable.size());
    // Stored as a float, unlike the pair count and blackMode, which are read as integers.
    b.segFlag = truncateToInt(in.real(60));
    b.pairCount = n;
    in.reals(68, b.pairs.data(), 2 * std::size_t(n));
    // First byte after the pairs: with n = 2 it is 84, and the last read ends at 84 + 112 + 12 =
    // 208, which is sizeFor(2).
    const std::size_t a = 68 + 8 * std::size_t(n);
    b.blackMode = in.integer(a);
    b.baseTemp = in.real(a + 4);
    in.reals(a + 8, b.blackTable.data(), b.blackTable.size());
    b.fpaLowTemp = in.real(a + 40);
    b.fpaHighTemp = in.real(a + 44);
    in.reals(a + 48, b.fpaLowLine.data(), b.fpaLowLine.size());
    in.reals(a + 64, b.fpaHighLine.data(), b.fpaHighLine.size());
    b.norTemper = in.real(a + 80);
    b.lowOffset = in.real(a + 84);
    b.highOffset = in.real(a + 88);
    b.lowSpan = in.real(a + 92);
    in.reals(a + 96, b.lowGains.data(), b.lowGains.size());
    b.highSpan = in.real(a + 108);
    in.reals(a + 112, b.highGains.data(), b.highGains.size());
    return b;
}

void EngineConfigBlock::applyTo(TempEngine &engine) const
{
    engine.setNorTemper(norTemper);
    engine.setFpaCompensationParam(lowSpan, highSpan, lowOffset, highOffset);
    engine.setDritoTemp(pairs.data(), pairCount);
    engine.setSegFlag(segFlag);
    engine.setBaseTemp(baseTemp, baseTemp);
    engine.setOffsetAll(lowGains[0], lowGains[1], lowGains[2], false);
    engine.setOffsetAll(highGains[0], highGains[1], highGains[2], true);
    engine.setBlackTemp(blackTable.data(), blackMode);
    engine.setFpaCompensation(fpaLowTemp, fpaLowLine.data(), false);
    engine.setFpaCompensation(fpaHighTemp, fpaHighLine.data(), true);
    // The compensation points above leave only their temperatures behind.
    engine.setFpaCompensationParam(lowSpan, highSpan, lowOffset, highOffset);
    engine.setGlobalParameters(ambientTemp, humidity, distance, emissivity, reflectedTemp, atmosphereTemp);
    engine.setGlobalParameters2(ambientTemp, 1.0f, humidity, distance, 1.0f, emissivity, reflectedTemp, atmosphereTemp);
    engine.setDiffTable(diffTable.data());
    // Repeats the call made before setDiffTable with the same arguments; keep both, on either side
    // of the table.
    engine.setGlobalParameters2(ambientTemp, 1.0f, humidity, distance, 1.0f, emissivity, reflectedTemp, atmosphereTemp);
}
