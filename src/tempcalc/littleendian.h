/*
 * Reads and writes 32-bit integers and floats in a byte buffer. Everything goes through word,
 * which moves single bytes by shifts, and the writer mirrors the reader, so both agree on the
 * layout. Both hold just a pointer: they neither own the buffer nor check an offset.
 */
#pragma once

// Little-endian 32-bit fields at byte offsets of a buffer the caller has checked to be long
// enough. Independent of the host's byte order.

#include <cstddef>
#include <cstdint>
#include <cstring>

class LittleEndianReader final {
public:
    explicit LittleEndianReader(const unsigned char *data)
        : m_data(data)
    { }

    uint32_t word(std::size_t offset) const
    {
        const unsigned char *p = m_data + offset;
        // Each byte is widened to unsigned first, since p[3] << 24 in int could reach the sign
        // bit. Bytes 01 02 00 00 give 1 + 2 x 256 = 513.
        return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    }
    int32_t integer(std::size_t offset) const { return static_cast<int32_t>(word(offset)); }
    float real(std::size_t offset) const
    {
        const uint32_t bits = word(offset);
        float value = 0.0f;
        // Copying the bits avoids reading a uint32_t through a float pointer, which is undefined
        // behaviour.
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    // count floats starting at offset into values.
    void reals(std::size_t offset, float *values, std::size_t count) const
    {
        for (std::size_t i = 0; i < count; ++i)
            values[i] = real(offset + 4 * i);
    }

private:
    const unsigned char *m_data;
};

class LittleEndianWriter final {
public:
    explicit LittleEndianWriter(unsigned char *data)
        : m_data(data)
    { }

    void word(std::size_t offset, uint32_t value) const
    {
        unsigned char *p = m_data + offset;
        for (int i = 0; i < 4; ++i)
            p[i] = static_cast<unsigned char>(value >> (8 * i));
    }
    void integer(std::size_t offset, int32_t value) const { word(offset, static_cast<uint32_t>(value)); }
    void real(std::size_t offset, float value) const
    {
        uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        word(offset, bits);
    }
    void reals(std::size_t offset, const float *values, std::size_t count) const
    {
        for (std::size_t i = 0; i < count; ++i)
            real(offset + 4 * i, values[i]);
    }

private:
    unsigned char *m_data;
};
