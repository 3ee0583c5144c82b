#pragma once

// The 54,625-byte camera block that ends every family S photo. The camera makes it; this system
// reads a few fields and, when it re-saves the photo, writes the fields the analysis changes and
// carries every other byte over unchanged. Little-endian; floats are IEEE single precision.
// A plain value; any thread.

#include <QByteArray>
#include <QVector>
#include <QtGlobal>

class FamilySBlock final {
public:
    static constexpr int kSize = 54625;
    static constexpr int kPixelCount = 10800; // the 90 x 120 sensor
    static constexpr int kTempUnitOffset = 516;
    static constexpr int kImageModeOffset = 518;
    static constexpr int kPaletteCodeOffset = 519;
    static constexpr int kEmissivityOffset = 521;
    static constexpr int kMaxTempOffset = 525;
    static constexpr int kMinTempOffset = 529;
    static constexpr int kCenterTempOffset = 533;
    static constexpr int kMinPosOffset = 537; // column, row
    static constexpr int kMaxPosOffset = 541;
    static constexpr int kIrSizeOffset = 545; // width, height
    static constexpr int kTemperaturesOffset = 549;
    static constexpr int kIrPictureOffset = 43749;
    static constexpr int kCaptureTimeOffset = 54573;
    static constexpr int kDocumentLengthOffset = 54617;

    // The fields the re-save writes; everything else keeps the old bytes.
    struct Changes {
        quint16 tempUnit = 0;
        quint8 imageMode = 0;
        quint8 paletteCode = 0;
        float emissivity = 0.95f;
        float maxTemp = 0.0f;
        float minTemp = 0.0f;
        float centerTemp = 0.0f;
        quint16 minX = 0;
        quint16 minY = 0;
        quint16 maxX = 0;
        quint16 maxY = 0;
        quint16 irWidth = 0;
        quint16 irHeight = 0;
        // Up to kPixelCount temperatures in degrees Celsius, row order; missing ones keep the old values.
        QVector<float> temperatures;
    };

    FamilySBlock() = default;
    // A block of kSize bytes; any other size gives an invalid block.
    explicit FamilySBlock(const QByteArray &bytes);
    bool isValid() const { return m_bytes.size() == kSize; }
    QByteArray bytes() const { return m_bytes; }

    int paletteCode() const;
    float emissivity() const;
    float maxTemp() const;
    float minTemp() const;
    float centerTemp() const;
    // Milliseconds since the epoch, universal time.
    qint64 captureTimeMs() const;
    quint32 documentLength() const;
    // kPixelCount bytes of the 8-bit infrared picture.
    QByteArray irPicture() const;
    QVector<float> temperatures() const;

    void apply(const Changes &changes, quint32 documentLength);

private:
    float floatAt(int offset) const;
    void putU16(int offset, quint16 value);
    void putFloat(int offset, float value);

    QByteArray m_bytes;
};
