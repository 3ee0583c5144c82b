#pragma once

// Builds engine configuration blocks for tests: fields at their byte offsets, little-endian.

#include <QByteArray>
#include <QVector>

#include <cstdint>
#include <cstring>

class ConfigBlockBuilder final {
public:
    // A block with pairCount pairs: temperatures -20, 0, 20, ... and spans 1000 (the first 0),
    // base temperature 30, emissivity 1, distance 1, everything else 0 or neutral.
    explicit ConfigBlockBuilder(int pairCount = 6)
        : m_pairs(pairCount)
        , m_bytes(int(192 + 8 * (pairCount < 0 ? 0 : pairCount)), '\0')
    {
        setFloat(0, 1.0f); // emissivity
        setFloat(4, 1.0f); // distance
        setFloat(8, 25.0f); // reflected
        setFloat(12, 45.0f); // humidity
        setFloat(16, 25.0f); // ambient
        setFloat(20, 25.0f); // atmosphere
        setFloat(60, 2.0f); // pivot
        setInt(64, pairCount);
        for (int i = 0; i < pairCount; ++i)
            setPair(i, -20.0f + 20.0f * i, i == 0 ? 0.0f : 1000.0f);
        setFloat(a() + 4, 30.0f); // base temperature
        setFloat(a() + 40, 20.0f); // low compensation point
        setFloat(a() + 44, 40.0f); // high compensation point
        for (int i = 0; i < 3; ++i) {
            setFloat(a() + 96 + 4 * i, 1.0f);
            setFloat(a() + 112 + 4 * i, 1.0f);
        }
    }

    int a() const { return 68 + 8 * m_pairs; }
    void setFloat(int offset, float value) { std::memcpy(m_bytes.data() + offset, &value, 4); }
    void setInt(int offset, int32_t value) { std::memcpy(m_bytes.data() + offset, &value, 4); }
    void setPair(int index, float temp, float span)
    {
        setFloat(68 + 8 * index, temp);
        setFloat(72 + 8 * index, span);
    }
    const QByteArray &bytes() const { return m_bytes; }
    const unsigned char *data() const { return reinterpret_cast<const unsigned char *>(m_bytes.constData()); }

private:
    int m_pairs;
    QByteArray m_bytes;
};
