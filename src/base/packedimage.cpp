/*
 * Repacks a 24-bit or 32-bit picture on construction and rebuilds it on request. The constructor
 * starts with the original as the held picture and replaces it only once a smaller form is
 * complete, so an early return still leaves a usable picture. Opaque pictures are tried as indexed
 * colours first; otherwise the colour channels are split from the alpha of a bounding rectangle.
 * image() reverses this by converting to the remembered format and laying the alpha back in place.
 */
#include "base/packedimage.h"

#include <QVector>

#include <algorithm>
#include <array>

namespace {

constexpr int kMostColours = 256;

// The colours of an opaque picture with an index per pixel, or an empty table when it has more
// than 256. Open addressing over four times the colours, remembering the last pixel's colour.
class ColourIndex {
public:
    bool add(QRgb colour, uchar &index)
    {
        // The remembered colour starts as 0, so the empty-table test keeps a first colour of 0
        // from matching an entry that was never made.
        if (colour == m_lastColour && !m_table.isEmpty()) {
            index = m_lastIndex;
            return true;
        }
        // The product wraps modulo 2^32 and its top 10 bits pick a slot from 0 to 1023.
        quint32 slot = (colour * 2654435761u) >> (32 - kBits);
        while (m_used[slot]) {
            if (m_colours[slot] == colour) {
                index = m_indices[slot];
                remember(colour, index);
                return true;
            }
            // Probing wraps from slot 1023 to 0 and must end, because at most 256 of the 1024
            // slots are ever used.
            slot = (slot + 1) & (kSlots - 1);
        }
        // Tested only after the lookup failed, so exactly 256 colours still pass and the 257th
        // distinct one is refused.
        if (m_table.size() == kMostColours)
            return false;
        m_used[slot] = true;
        m_colours[slot] = colour;
        // The size before the append is the new entry's position: the first colour gets 0 and the
        // 256th gets 255, which still fits a uchar.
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

// Copies what a picture carries besides its pixels.
void copyMetadata(const QImage &from, QImage &to)
{
    to.setDotsPerMeterX(from.dotsPerMeterX());
    to.setDotsPerMeterY(from.dotsPerMeterY());
    to.setDevicePixelRatio(from.devicePixelRatio());
    to.setOffset(from.offset());
    for (const QString &key : from.textKeys())
        to.setText(key, from.text(key));
}

// The picture as indexed colours, or a null one when it has more than 256; opaque pictures only.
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
            // Both branches give an alpha of 255, so the unused top byte of an RGB32 pixel cannot
            // split one colour into two entries.
            const QRgb colour = packed ? qRgb(source[3 * x], source[3 * x + 1], source[3 * x + 2])
                                       : reinterpret_cast<const QRgb *>(source)[x] | 0xff000000u;
            if (!colours.add(colour, target[x]))
                return QImage();
        }
    }
    result.setColorTable(colours.table());
    copyMetadata(image, result);
    return result;
}

bool hasAlpha(QImage::Format format)
{
    return format == QImage::Format_ARGB32 || format == QImage::Format_ARGB32_Premultiplied;
}

// The smallest rectangle holding every pixel of a 32-bit picture whose alpha is not 255; empty
// when the picture is opaque.
QRect translucentPart(const QImage &image)
{
    // These start values lose to the first row with a translucent pixel; right still being -1 at
    // the end means there was none.
    int left = image.width();
    int right = -1;
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        int x = 0;
        while (x < image.width() && qAlpha(line[x]) == 255)
            ++x;
        if (x == image.width())
            continue;
        left = std::min(left, x);
        int last = image.width() - 1;
        // Needs no bounds check, since the scan from the left has already found a pixel in this
        // row that stops it.
        while (qAlpha(line[last]) == 255)
            --last;
        right = std::max(right, last);
        top = top < 0 ? y : top;
        bottom = y;
    }
    // The corners are inclusive: translucent pixels at (3,2) and (7,5) alone give a rectangle 5
    // wide and 4 high.
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// The colour channels of a 32-bit picture as they are stored: premultiplied ones stay so.
QImage colourChannels(const QImage &image)
{
    QImage result(image.size(), QImage::Format_RGB888);
    if (result.isNull())
        return QImage();
    for (int y = 0; y < image.height(); ++y) {
        const auto *source = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        uchar *target = result.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            target[3 * x] = uchar(qRed(source[x]));
            target[3 * x + 1] = uchar(qGreen(source[x]));
            target[3 * x + 2] = uchar(qBlue(source[x]));
        }
    }
    copyMetadata(image, result);
    return result;
}

// The alpha of part of a 32-bit picture.
QImage alphaOf(const QImage &image, const QRect &part)
{
    QImage result(part.size(), QImage::Format_Alpha8);
    if (result.isNull())
        return QImage();
    for (int y = 0; y < part.height(); ++y) {
        // Rows and columns count from the corner of the part, the same corner the constructor
        // keeps in m_alphaAt.
        const auto *source = reinterpret_cast<const QRgb *>(image.constScanLine(part.y() + y)) + part.x();
        uchar *target = result.scanLine(y);
        for (int x = 0; x < part.width(); ++x)
            target[x] = uchar(qAlpha(source[x]));
    }
    return result;
}

} // namespace

PackedImage::PackedImage(const QImage &image)
    : m_held(image)
    , m_format(image.format())
{
    const bool withAlpha = hasAlpha(m_format);
    if (m_format != QImage::Format_RGB888 && m_format != QImage::Format_RGB32 && !withAlpha)
        return;
    const QRect translucent = withAlpha ? translucentPart(image) : QRect();
    // Colours with the alpha of the whole picture would be no smaller.
    if (translucent == image.rect())
        return;
    // Empty also covers a format with alpha whose pixels all turned out opaque, so such a picture
    // can be indexed too.
    if (translucent.isEmpty()) {
        const QImage fewColours = indexed(image);
        if (!fewColours.isNull()) {
            m_held = fewColours;
            return;
        }
        // With too many colours for a table, a 24-bit picture is already in the form the code
        // below would produce.
        if (m_format == QImage::Format_RGB888)
            return;
    }
    const QImage colours = colourChannels(image);
    const QImage alpha = translucent.isEmpty() ? QImage() : alphaOf(image, translucent);
    // Both pieces must exist before m_held is replaced; if either could not be allocated, the
    // original stays held.
    if (colours.isNull() || (!translucent.isEmpty() && alpha.isNull()))
        return;
    m_held = colours;
    m_alpha = alpha;
    m_alphaAt = translucent.topLeft();
}

QImage PackedImage::image() const
{
    // Packing always changes the format, so equal formats mean the picture was kept as given.
    if (m_held.format() == m_format)
        return m_held;
    // Going from 24-bit to 32-bit sets alpha to 255 and leaves the channel values alone, so
    // premultiplied colours come back as they were stored.
    QImage result = m_held.convertToFormat(m_format);
    if (m_alpha.isNull() || result.isNull())
        return result;
    for (int y = 0; y < m_alpha.height(); ++y) {
        const uchar *alpha = m_alpha.constScanLine(y);
        auto *line = reinterpret_cast<QRgb *>(result.scanLine(m_alphaAt.y() + y)) + m_alphaAt.x();
        // Swaps only the top byte: alpha 0x80 over 0xff102030 gives 0x80102030.
        for (int x = 0; x < m_alpha.width(); ++x)
            line[x] = (line[x] & 0x00ffffffu) | (QRgb(alpha[x]) << 24);
    }
    return result;
}
