#include "pdf/word/pngfile.h"

#include <QFile>
#include <QImage>
#include <QString>
#include <QThread>

#include <zlib.h>

#include <algorithm>
#include <array>
#include <thread>
#include <vector>

namespace {

constexpr std::array<char, 8> kSignature = { '\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n' };
constexpr unsigned char kColourRgb = 2;
constexpr unsigned char kColourRgba = 6;
constexpr unsigned char kFilterNone = 0;
// The zlib stream's header: deflate, 32 KiB window, fastest level, no dictionary.
constexpr std::array<unsigned char, 2> kZlibHeader = { 0x78, 0x01 };
// A band of fewer row bytes is not worth a thread of its own.
constexpr std::size_t kMinBandBytes = 256 * 1024;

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

// Rows [firstRow, endRow) with their filter bytes, deflated without a zlib header. Every band but the
// last ends on a byte boundary (a sync flush) instead of the stream's end, so the bands one after
// another form one deflate stream.
struct Band {
    int firstRow = 0;
    int endRow = 0;
    bool last = false;
    std::vector<unsigned char> deflated;
    uLong adler = 1; // Adler-32 of the band's bytes alone
    bool ok = false;
};

// Runs deflate until it has taken all input (and, for a flush, given all output), growing out.
bool deflateInto(z_stream &stream, std::vector<unsigned char> &out, std::size_t &used, const unsigned char *data,
                 std::size_t size, int flush)
{
    stream.next_in = const_cast<Bytef *>(data);
    stream.avail_in = uInt(size);
    for (;;) {
        if (out.size() - used < 64)
            out.resize(out.size() * 2 + 64);
        stream.next_out = out.data() + used;
        stream.avail_out = uInt(out.size() - used);
        const int result = deflate(&stream, flush);
        used = out.size() - stream.avail_out;
        if (result == Z_STREAM_ERROR)
            return false;
        if (result == Z_STREAM_END || (stream.avail_in == 0 && stream.avail_out > 0))
            return true;
    }
}

void deflateBand(const QImage &rows, std::size_t rowBytes, Band &band)
{
    z_stream stream {};
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return;
    const std::size_t raw = std::size_t(band.endRow - band.firstRow) * (rowBytes + 1);
    band.deflated.resize(deflateBound(&stream, uLong(raw)) + 64);
    std::size_t used = 0;
    bool ok = true;
    for (int y = band.firstRow; ok && y < band.endRow; ++y) {
        const unsigned char *row = rows.constScanLine(y);
        const int flush = y + 1 < band.endRow ? Z_NO_FLUSH : band.last ? Z_FINISH : Z_SYNC_FLUSH;
        band.adler = adler32(adler32(band.adler, &kFilterNone, 1), row, uInt(rowBytes));
        ok = deflateInto(stream, band.deflated, used, &kFilterNone, 1, Z_NO_FLUSH)
            && deflateInto(stream, band.deflated, used, row, rowBytes, flush);
    }
    deflateEnd(&stream);
    band.deflated.resize(used);
    band.ok = ok;
}

// As many bands as there are cores at most, each of kMinBandBytes or more, none empty.
std::vector<Band> bandsOf(int height, std::size_t rowBytes)
{
    const std::size_t total = std::size_t(height) * (rowBytes + 1);
    const std::size_t cores = std::size_t(std::max(1, QThread::idealThreadCount()));
    const int count = int(std::min({ std::max<std::size_t>(1, total / kMinBandBytes), cores, std::size_t(height) }));
    std::vector<Band> bands(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        bands[std::size_t(i)].firstRow = int(qint64(height) * i / count);
        bands[std::size_t(i)].endRow = int(qint64(height) * (i + 1) / count);
    }
    bands.back().last = true;
    return bands;
}

// The bands of a large picture on threads of their own (joined before anything is read), the first on
// the calling thread.
bool deflateRows(const QImage &rows, std::size_t rowBytes, std::vector<Band> &bands)
{
    std::vector<std::thread> helpers;
    helpers.reserve(bands.size() - 1);
    for (std::size_t i = 1; i < bands.size(); ++i)
        helpers.emplace_back(deflateBand, std::cref(rows), rowBytes, std::ref(bands[i]));
    deflateBand(rows, rowBytes, bands.front());
    for (std::thread &helper : helpers)
        helper.join();
    return std::all_of(bands.begin(), bands.end(), [](const Band &band) { return band.ok; });
}

bool writePng(QFile &file, const QImage &rows, unsigned char colourType)
{
    const std::size_t rowBytes = std::size_t(rows.width()) * (colourType == kColourRgba ? 4 : 3);
    std::vector<Band> bands = bandsOf(rows.height(), rowBytes);
    if (!deflateRows(rows, rowBytes, bands))
        return false;
    // The zlib frame: the header before the first band, the Adler-32 of all bytes after the last.
    uLong adler = 1;
    for (const Band &band : bands) {
        const std::size_t raw = std::size_t(band.endRow - band.firstRow) * (rowBytes + 1);
        adler = adler32_combine(adler, band.adler, z_off_t(raw));
    }
    bands.front().deflated.insert(bands.front().deflated.begin(), kZlibHeader.begin(), kZlibHeader.end());
    unsigned char trailer[4];
    putBigEndian(trailer, quint32(adler));
    bands.back().deflated.insert(bands.back().deflated.end(), trailer, trailer + 4);

    unsigned char header[13];
    putBigEndian(header, quint32(rows.width()));
    putBigEndian(header + 4, quint32(rows.height()));
    header[8] = 8; // bits per channel
    header[9] = colourType;
    header[10] = 0; // deflate
    header[11] = 0; // the five basic filters; every row here is of type None
    header[12] = 0; // not interlaced
    if (file.write(kSignature.data(), qint64(kSignature.size())) != qint64(kSignature.size())
        || !writeChunk(file, "IHDR", header, sizeof header))
        return false;
    for (const Band &band : bands) {
        if (!writeChunk(file, "IDAT", band.deflated.data(), band.deflated.size()))
            return false;
    }
    return writeChunk(file, "IEND", nullptr, 0);
}

} // namespace

bool writePngFile(const QImage &image, const QString &path)
{
    if (image.isNull())
        return false;
    const bool alpha = image.hasAlphaChannel();
    const QImage rows = image.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const bool written = writePng(file, rows, alpha ? kColourRgba : kColourRgb) && file.flush();
    file.close();
    if (!written || file.error() != QFileDevice::NoError) {
        file.remove();
        return false;
    }
    return true;
}
