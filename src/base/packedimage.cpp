#include "base/packedimage.h"

#include <QVector>

#include <array>

namespace {

constexpr int kMostColours = 256;

// The colours of an opaque picture with an index per pixel, or an empty table when it has more
// than 256. Open addressing over four times the colours, remembering the last pixel's colour.
class ColourIndex {
public:
    bool add(QRgb colour, uchar &index)
    {
        if (colour == m_lastColour && !m_table.isEmpty()) {
            index = m_lastIndex;
            return true;
        }
        quint32 slot = (colour * 2654435761u) >> (32 - kBits);
        while (m_used[slot]) {
            if (m_colours[slot] == colour) {
                index = m_indices[slot];
                remember(colour, index);
                return true;
            }
            slot = (slot + 1) & (kSlots - 1);
        }
        if (m_table.size() == kMostColours)
            return false;
        m_used[slot] = true;
        m_colours[slot] = colour;
        m_indices[slot] = uchar(m_table.size());
        index = m_indices[slot];
        m_table.append(colour);
        remember(colour, index);
        return true;
    }
    const QVector<QRgb> &table() const { return m_table; }

private:
    static constexpr int kBits = 10;
    static constexpr int kSlots = 1 << kBits;

    void remember(QRgb colour, uchar index)
    {
        m_lastColour = colour;
        m_lastIndex = index;
    }

    std::array<bool, kSlots> m_used {};
    std::array<QRgb, kSlots> m_colours {};
    std::array<uchar, kSlots> m_indices {};
    QVector<QRgb> m_table;
    QRgb m_lastColour = 0;
    uchar m_lastIndex = 0;
};

// The picture as indexed colours, or a null one when it has more than 256.
QImage indexed(const QImage &image)
{
    QImage result(image.size(), QImage::Format_Indexed8);
    if (result.isNull())
        return QImage();
    ColourIndex colours;
    const bool packed = image.format() == QImage::Format_RGB888;
    for (int y = 0; y < image.height(); ++y) {
        const uchar *source = image.constScanLine(y);
        uchar *target = result.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            const QRgb colour = packed ? qRgb(source[3 * x], source[3 * x + 1], source[3 * x + 2])
                                       : reinterpret_cast<const QRgb *>(source)[x] | 0xff000000u;
            if (!colours.add(colour, target[x]))
                return QImage();
        }
    }
    result.setColorTable(colours.table());
    result.setDotsPerMeterX(image.dotsPerMeterX());
    result.setDotsPerMeterY(image.dotsPerMeterY());
    result.setDevicePixelRatio(image.devicePixelRatio());
    result.setOffset(image.offset());
    for (const QString &key : image.textKeys())
        result.setText(key, image.text(key));
    return result;
}

} // namespace

PackedImage::PackedImage(const QImage &image)
    : m_held(image)
    , m_format(image.format())
{
    if (m_format != QImage::Format_RGB888 && m_format != QImage::Format_RGB32)
        return;
    const QImage fewColours = indexed(image);
    if (!fewColours.isNull())
        m_held = fewColours;
    else if (m_format == QImage::Format_RGB32)
        m_held = image.convertToFormat(QImage::Format_RGB888);
}

QImage PackedImage::image() const
{
    return m_held.format() == m_format ? m_held : m_held.convertToFormat(m_format);
}
