/*
 * Gives typed access to a block of fixed layout held as one byte array. The constructor takes the
 * bytes only at the exact size, and the readers rest on that: on an invalid block they give zero
 * or an empty value. apply overwrites single fields in place, and because QByteArray copies on
 * write, an array handed out earlier by bytes() keeps the old content.
 */
#include "filemodel/familysblock.h"

#include "base/units.h"

#include <cstring>

FamilySBlock::FamilySBlock(const QByteArray &bytes)
{
    if (bytes.size() == kSize)
        m_bytes = bytes;
}

int FamilySBlock::paletteCode() const
{
    // The step through uchar matters where char is signed: a stored 200 would otherwise come out
    // as -56.
    return isValid() ? static_cast<uchar>(m_bytes.at(kPaletteCodeOffset)) : 0;
}

float FamilySBlock::emissivity() const
{
    return floatAt(kEmissivityOffset);
}

float FamilySBlock::maxTemp() const
{
    return floatAt(kMaxTempOffset);
}

float FamilySBlock::minTemp() const
{
    return floatAt(kMinTempOffset);
}

float FamilySBlock::centerTemp() const
{
    return floatAt(kCenterTempOffset);
}

qint64 FamilySBlock::captureTimeMs() const
{
    if (!isValid())
        return 0;
    const char *p = m_bytes.constData() + kCaptureTimeOffset;
    // The low word comes first. The high word is widened before the shift, since shifting a 32-bit
    // value by 32 is undefined.
    const quint64 bits = quint64(readU32LE(p)) | (quint64(readU32LE(p + 4)) << 32);
    return static_cast<qint64>(bits);
}

quint32 FamilySBlock::documentLength() const
{
    return isValid() ? readU32LE(m_bytes.constData() + kDocumentLengthOffset) : 0;
}

QByteArray FamilySBlock::irPicture() const
{
    return isValid() ? m_bytes.mid(kIrPictureOffset, kPixelCount) : QByteArray();
}

QVector<float> FamilySBlock::temperatures() const
{
    QVector<float> values;
    if (!isValid())
        return values;
    values.resize(kPixelCount);
    // The last element, 10799, starts at 549 + 43196 = 43745, so the run ends exactly at
    // kIrPictureOffset.
    for (int i = 0; i < kPixelCount; ++i)
        values[i] = floatAt(kTemperaturesOffset + 4 * i);
    return values;
}

void FamilySBlock::apply(const Changes &changes, quint32 documentLength)
{
    // putU16 and putFloat do not check the block themselves and depend on this test.
    if (!isValid())
        return;
    putU16(kTempUnitOffset, changes.tempUnit);
    m_bytes[kImageModeOffset] = static_cast<char>(changes.imageMode);
    m_bytes[kPaletteCodeOffset] = static_cast<char>(changes.paletteCode);
    putFloat(kEmissivityOffset, changes.emissivity);
    putFloat(kMaxTempOffset, changes.maxTemp);
    putFloat(kMinTempOffset, changes.minTemp);
    putFloat(kCenterTempOffset, changes.centerTemp);
    putU16(kMinPosOffset, changes.minX);
    putU16(kMinPosOffset + 2, changes.minY);
    putU16(kMaxPosOffset, changes.maxX);
    putU16(kMaxPosOffset + 2, changes.maxY);
    putU16(kIrSizeOffset, changes.irWidth);
    putU16(kIrSizeOffset + 2, changes.irHeight);
    // Surplus values are dropped, as they would run into the infrared picture.
    const int count = qMin(changes.temperatures.size(), kPixelCount);
    for (int i = 0; i < count; ++i)
        putFloat(kTemperaturesOffset + 4 * i, changes.temperatures.at(i));
    for (int i = 0; i < 4; ++i)
        m_bytes[kDocumentLengthOffset + i] = static_cast<char>((documentLength >> (8 * i)) & 0xFF);
}

float FamilySBlock::floatAt(int offset) const
{
    if (!isValid())
        return 0.0f;
    const quint32 bits = readU32LE(m_bytes.constData() + offset);
    float value = 0.0f;
    // Copying the bits avoids a pointer cast, which would break the aliasing rules and, at odd
    // offsets such as 521, alignment too.
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void FamilySBlock::putU16(int offset, quint16 value)
{
    m_bytes[offset] = static_cast<char>(value & 0xFF);
    m_bytes[offset + 1] = static_cast<char>(value >> 8);
}

void FamilySBlock::putFloat(int offset, float value)
{
    quint32 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 4; ++i)
        m_bytes[offset + i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
}
