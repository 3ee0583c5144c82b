/*
 * Puts a C interface in front of TempEngine: a handle is the engine's own address, which kxEngine
 * casts back, and a call with a null handle or null array ends before the engine is reached.
 * Setters and conversions pass their arguments on unchanged, so all lasting state lives in the
 * engine. Configuration blocks take one path whether or not their length is known: parse into a
 * temporary, then apply it only if parsing succeeded. A refused block therefore leaves the engine
 * as it was.
 */
#include "tempcalc/include/kxtempcalc.h"

#include "tempcalc/engineconfigblock.h"
#include "tempcalc/kxinternal.h"
#include "tempcalc/littleendian.h"
#include "tempcalc/tempengine.h"

#include <cstdint>
#include <cstdio>
#include <new>

namespace {

void reportConfigError()
{
    std::fputs("GET TEMP CONFIG ERROR !\r\n", stdout);
    // Flushed at once because stdout is normally fully buffered when it is a pipe or a file, where
    // the message could otherwise sit unseen.
    std::fflush(stdout);
}

// Shared tail of both configuration readers. False covers two cases that only the output tells
// apart: a null handle or block is silent, a block that fails to parse prints the message.
bool applyConfigBlock(KXHandle h, const unsigned char *block, std::size_t size)
{
    TempEngine *engine = kxEngine(h);
    if (!engine || !block)
        return false;
    const std::optional<EngineConfigBlock> parsed = EngineConfigBlock::parse(block, size);
    if (!parsed) {
        reportConfigError();
        return false;
    }
    parsed->applyTo(*engine);
    return true;
}

} // namespace

TempEngine *kxEngine(KXHandle h)
{
    // Works because KXCreateInstance makes the handle by the opposite cast. Null stays null, which
    // the callers' tests rely on.
    return reinterpret_cast<TempEngine *>(h);
}

bool kxReadDataSized(KXHandle h, const unsigned char *block, std::size_t size)
{
    return applyConfigBlock(h, block, size);
}

extern "C" {

bool KXCreateInstance(KXHandle *out)
{
    if (!out)
        return false;
    try {
        *out = reinterpret_cast<KXHandle>(new TempEngine);
        return true;
    } catch (const std::bad_alloc &) {
        return false;
    }
}

void KX_DeleteInstance(KXHandle *h)
{
    // delete on a null *h does nothing, so only the outer pointer needs a test.
    if (h)
        delete kxEngine(*h);
}

bool KXReadData(KXHandle h, const unsigned char *block)
{
    // Tested here as well as in applyConfigBlock, because the pair count is read from the block
    // before that call.
    if (!kxEngine(h) || !block)
        return false;
    // No length travels with the block: the caller vouches for the length its pair count
    // gives, once that count is in range.
    const int32_t pairCount = LittleEndianReader(block).integer(EngineConfigBlock::kPairCountOffset);
    const bool inRange = pairCount >= EngineConfigBlock::kMinPairs && pairCount <= EngineConfigBlock::kMaxPairs;
    // A count out of range passes on just the 68 bytes needed to read it, and the parse is left to
    // refuse the block. Two pairs give 192 + 8 x 2 = 208 bytes.
    const std::size_t size = inRange ? EngineConfigBlock::sizeFor(pairCount) : EngineConfigBlock::kPairCountOffset + 4;
    return applyConfigBlock(h, block, size);
}

void KXGetTemp(KXHandle h, uint16_t *raw, int width, int height, float *out)
{
    // raw is not const because the lens stage can rewrite it; a caller that needs its counts
    // afterwards passes a copy.
    if (TempEngine *engine = kxEngine(h); engine && raw && out)
        engine->getTemp(raw, width, height, out);
}

void KXGetTarGrayToTemp(KXHandle h, const uint16_t *raw, int width, int height, float *out)
{
    if (TempEngine *engine = kxEngine(h); engine && raw && out)
        engine->getTarGrayToTemp(raw, width, height, out);
}

void KXSetBaseGrayCorr(KXHandle h, float baseGray)
{
    if (TempEngine *engine = kxEngine(h))
        engine->setBaseGrayCorr(baseGray);
}

void KXSetBaseTemp(KXHandle h, float baseTemp, float fpaTemp)
{
    if (TempEngine *engine = kxEngine(h))
        engine->setBaseTemp(baseTemp, fpaTemp);
}

void KXSetBlackTemp(KXHandle h, const float values[8], int mode)
{
    if (TempEngine *engine = kxEngine(h); engine && values)
        engine->setBlackTemp(values, mode);
}

void KXSetDiffTable(KXHandle h, const float values[8])
{
    if (TempEngine *engine = kxEngine(h); engine && values)
        engine->setDiffTable(values);
}

void KXSetDrifTemp(KXHandle h, float drift)
{
    if (TempEngine *engine = kxEngine(h))
        engine->setDrifTemp(drift);
}

void KXSetDritoTemp(KXHandle h, const float *pairs, int count)
{
    if (TempEngine *engine = kxEngine(h); engine && pairs)
        engine->setDritoTemp(pairs, count);
}

void KXSetFPACompensation(KXHandle h, float fpaTemp, const float values[4], bool high)
{
    if (TempEngine *engine = kxEngine(h); engine && values)
        engine->setFpaCompensation(fpaTemp, values, high);
}

void KXSetGlobalParameters(KXHandle h, float ambient, float humidity, float distance, float emissivity, float reflected,
                           float atmosphere)
{
    if (TempEngine *engine = kxEngine(h))
        engine->setGlobalParameters(ambient, humidity, distance, emissivity, reflected, atmosphere);
}

void KXSetGlobalParameters2(KXHandle h, float ambient, float referenceDistance, float humidity, float distance,
                            float transmittanceDistance, float emissivity, float reflected, float atmosphere)
{
    if (TempEngine *engine = kxEngine(h)) {
        // Nearly all arguments are plain floats, so two swapped ones would still compile; keep
        // this order in step with TempEngine's.
        engine->setGlobalParameters2(ambient, referenceDistance, humidity, distance, transmittanceDistance, emissivity,
                                     reflected, atmosphere);
    }
}

void KXSetGlobalParameters3(KXHandle h, float ambient, float humidity, float emissivity, float reflected,
                            float atmosphere)
{
    if (TempEngine *engine = kxEngine(h))
        engine->setGlobalParameters3(ambient, humidity, emissivity, reflected, atmosphere);
}

void KXSetLensGray(KXHandle h, const float values[6], int count)
{
    if (TempEngine *engine = kxEngine(h); engine && values)
        engine->setLensGray(values, count);
}

void KXSetNorTemper(KXHandle h, float value)
{
    if (TempEngine *engine = kxEngine(h))
        engine->setNorTemper(value);
}

void KXSetOffsetAll(KXHandle h, float below, float at, float above, bool high)
{
    if (TempEngine *engine = kxEngine(h))
        engine->setOffsetAll(below, at, above, high);
}

void KXSetSegFlag(KXHandle h, int index)
{
    if (TempEngine *engine = kxEngine(h))
        engine->setSegFlag(index);
}

void KXSetfpaCompensationParam(KXHandle h, float lowSpan, float highSpan, float lowOffset, float highOffset)
{
    if (TempEngine *engine = kxEngine(h))
        engine->setFpaCompensationParam(lowSpan, highSpan, lowOffset, highOffset);
}

} // extern "C"
