#include "pdf/word/pngfile.h"

#include <QFile>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QVector>

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <thread>
#include <vector>

namespace {

constexpr std::array<char, 8> kSignature = { '\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n' };
constexpr unsigned char kColourRgb = 2;
constexpr unsigned char kColourPalette = 3;
constexpr unsigned char kColourRgba = 6;
constexpr unsigned char kFilterUp = 2;
constexpr int kMostPaletteColours = 256;
// libdeflate's fastest level: smaller than zlib's fastest on report pictures, in well under half the time.
constexpr int kDeflateLevel = 1;

// A buffer that grows to the largest size asked for and is left uninitialised: every byte asked for
// is written before it is read.
class Buffer {
public:
    // Null when the memory cannot be had.
    unsigned char *reserve(std::size_t size)
    {
        if (size > m_size) {
            m_bytes.reset(new (std::nothrow) unsigned char[size]);
            m_size = m_bytes ? size : 0;
        }
        return m_bytes.get();
    }

private:
    std::unique_ptr<unsigned char[]> m_bytes;
    std::size_t m_size = 0;
};

void putBigEndian(unsigned char *out, quint32 value)
{
    out[0] = static_cast<unsigned char>(value >> 24);
    out[1] = static_cast<unsigned char>(value >> 16);
    out[2] = static_cast<unsigned char>(value >> 8);
    out[3] = static_cast<unsigned char>(value);
}

// Length, type, data and the CRC of type and data.
bool writeChunk(QFile &file, const char (&type)[5], const unsigned char *data, std::size_t size)
{
    unsigned char length[4];
    putBigEndian(length, quint32(size));
    uLong crc = crc32(0L, reinterpret_cast<const Bytef *>(type), 4);
    if (size > 0) // a null buffer would restart the CRC
        crc = crc32(crc, data, uInt(size));
    unsigned char crcBytes[4];
    putBigEndian(crcBytes, quint32(crc));
    return file.write(reinterpret_cast<const char *>(length), 4) == 4 && file.write(type, 4) == 4
        && (size == 0 || file.write(reinterpret_cast<const char *>(data), qint64(size)) == qint64(size))
        && file.write(reinterpret_cast<const char *>(crcBytes), 4) == 4;
}

// Calls work(0, state) ... work(count - 1, state), spread over at most threads threads (the calling one
// among them), each with a State of its own; all joined before it returns.
template<class State>
void parallelFor(std::size_t count, std::size_t threads, const std::function<void(std::size_t, State &)> &work)
{
    std::atomic<std::size_t> next { 0 };
    const auto run = [&] {
        State state;
        for (std::size_t i = next++; i < count; i = next++)
            work(i, state);
    };
    std::vector<std::thread> helpers;
    const std::size_t helperCount = std::min(count, threads) > 0 ? std::min(count, threads) - 1 : 0;
    helpers.reserve(helperCount);
    for (std::size_t i = 0; i < helperCount; ++i)
        helpers.emplace_back(run);
    run();
    for (std::thread &helper : helpers)
        helper.join();
}

// True when an 8-bit indexed picture can be a palette PNG: every colour opaque, every pixel's index
// inside the colour table.
bool fitsPalette(const QImage &image)
{
    const QVector<QRgb> colours = image.colorTable();
    if (colours.isEmpty() || colours.size() > kMostPaletteColours
        || std::any_of(colours.cbegin(), colours.cend(), [](QRgb c) { return qAlpha(c) != 255; }))
        return false;
    const int width = image.width();
    unsigned char largest = 0;
    for (int y = 0; y < image.height(); ++y) {
        const uchar *row = image.constScanLine(y);
        for (int x = 0; x < width; ++x)
            largest = std::max(largest, row[x]);
    }
    return largest < colours.size();
}

// How a picture's pixels become the PNG's channel bytes, row by row.
struct PngLayout {
    QImage source; // in one of the formats below
    unsigned char colourType = kColourRgb;
    std::size_t channels = 3;
};

// Indexed pictures of opaque colours stay indexed and 24-bit ones are read in place; others are read
// as 32-bit pixels, converted to RGB32 or ARGB32 first unless they are in one of these already.
PngLayout layoutOf(const QImage &image)
{
    if (image.format() == QImage::Format_Indexed8 && fitsPalette(image))
        return { image, kColourPalette, 1 };
    if (image.format() == QImage::Format_RGB888)
        return { image, kColourRgb, 3 };
    if (image.hasAlphaChannel()) {
        const QImage::Format read = QImage::Format_ARGB32;
        return { image.format() == read ? image : image.convertToFormat(read), kColourRgba, 4 };
    }
    const QImage::Format read = QImage::Format_RGB32;
    return { image.format() == read ? image : image.convertToFormat(read), kColourRgb, 3 };
}

// One row's channel bytes: the scan line itself when it holds them, else unpacked into buffer.
const unsigned char *rowBytes(const PngLayout &layout, int y, unsigned char *buffer)
{
    const uchar *line = layout.source.constScanLine(y);
    if (layout.colourType == kColourPalette || layout.source.format() == QImage::Format_RGB888)
        return line;
    const auto *pixels = reinterpret_cast<const QRgb *>(line);
    const int width = layout.source.width();
    if (layout.channels == 4) {
        // 0xAARRGGBB words to R, G, B, A bytes.
        for (int x = 0; x < width; ++x) {
            const quint32 p = pixels[x];
            const quint32 rgba = (p & 0xff00ff00u) | ((p >> 16) & 0xffu) | ((p & 0xffu) << 16);
            std::memcpy(buffer + 4 * x, &rgba, 4);
        }
    } else {
        for (int x = 0; x < width; ++x) {
            buffer[3 * x] = static_cast<unsigned char>(qRed(pixels[x]));
            buffer[3 * x + 1] = static_cast<unsigned char>(qGreen(pixels[x]));
            buffer[3 * x + 2] = static_cast<unsigned char>(qBlue(pixels[x]));
        }
    }
    return buffer;
}

// The rows as PNG filter input: a filter byte, then each byte less the byte above it (the first row
// has zeros above).
void filterRows(const PngLayout &layout, unsigned char *to)
{
    const std::size_t rowSize = std::size_t(layout.source.width()) * layout.channels;
    std::vector<unsigned char> buffers(2 * rowSize);
    const std::vector<unsigned char> zeros(rowSize, 0);
    const unsigned char *above = zeros.data();
    for (int y = 0; y < layout.source.height(); ++y) {
        const unsigned char *row = rowBytes(layout, y, buffers.data() + (y % 2) * rowSize);
        *to++ = kFilterUp;
        for (std::size_t i = 0; i < rowSize; ++i)
            to[i] = static_cast<unsigned char>(row[i] - above[i]);
        to += rowSize;
        above = row;
    }
}

// The palette of an indexed picture as PLTE data.
std::vector<unsigned char> paletteBytes(const QImage &image)
{
    std::vector<unsigned char> bytes;
    for (const QRgb colour : image.colorTable()) {
        bytes.push_back(static_cast<unsigned char>(qRed(colour)));
        bytes.push_back(static_cast<unsigned char>(qGreen(colour)));
        bytes.push_back(static_cast<unsigned char>(qBlue(colour)));
    }
    return bytes;
}

// What one encoding thread keeps from picture to picture, so that only a larger picture than the ones
// before allocates fresh memory.
class PngEncoder {
public:
    // The whole PNG of one picture into a file.
    bool write(const QImage &image, const QString &path);

private:
    Buffer m_filtered;
    Buffer m_deflated;
    std::unique_ptr<libdeflate_compressor, void (*)(libdeflate_compressor *)> m_compressor {
        libdeflate_alloc_compressor(kDeflateLevel), libdeflate_free_compressor
    };
};

bool PngEncoder::write(const QImage &image, const QString &path)
{
    const PngLayout layout = layoutOf(image);
    const QImage &source = layout.source;
    if (source.isNull() || !m_compressor)
        return false;
    const std::size_t raw = (std::size_t(source.width()) * layout.channels + 1) * std::size_t(source.height());
    unsigned char *filtered = m_filtered.reserve(raw);
    const std::size_t bound = libdeflate_zlib_compress_bound(m_compressor.get(), raw);
    unsigned char *deflated = m_deflated.reserve(bound);
    if (!filtered || !deflated)
        return false;
    filterRows(layout, filtered);
    const std::size_t size = libdeflate_zlib_compress(m_compressor.get(), filtered, raw, deflated, bound);
    if (size == 0)
        return false;

    unsigned char header[13];
    putBigEndian(header, quint32(source.width()));
    putBigEndian(header + 4, quint32(source.height()));
    header[8] = 8; // bits per channel or index
    header[9] = layout.colourType;
    header[10] = 0; // deflate
    header[11] = 0; // the five basic filters; every row here is of type Up
    header[12] = 0; // not interlaced
    const std::vector<unsigned char> palette
        = layout.colourType == kColourPalette ? paletteBytes(source) : std::vector<unsigned char>();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const bool ok = file.write(kSignature.data(), qint64(kSignature.size())) == qint64(kSignature.size())
        && writeChunk(file, "IHDR", header, sizeof header)
        && (palette.empty() || writeChunk(file, "PLTE", palette.data(), palette.size()))
        && writeChunk(file, "IDAT", deflated, size) && writeChunk(file, "IEND", nullptr, 0) && file.flush();
    file.close();
    if (!ok || file.error() != QFileDevice::NoError) {
        file.remove();
        return false;
    }
    return true;
}

} // namespace

std::vector<bool> writePngFiles(const QVector<QImage> &images, const QStringList &paths)
{
    const std::size_t count = std::size_t(std::min(images.size(), paths.size()));
    const std::size_t cores = std::size_t(std::max(1, QThread::idealThreadCount()));
    std::vector<char> written(count, 0);
    parallelFor<PngEncoder>(count, cores, [&](std::size_t i, PngEncoder &encoder) {
        const QImage &image = images.at(int(i));
        written[i] = !image.isNull() && encoder.write(image, paths.at(int(i))) ? 1 : 0;
    });
    return std::vector<bool>(written.begin(), written.end());
}

bool writePngFile(const QImage &image, const QString &path)
{
    return writePngFiles({ image }, { path }).front();
}
