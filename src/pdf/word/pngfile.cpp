#include "pdf/word/pngfile.h"

#include <QFile>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QVector>

#include <zlib.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace {

constexpr std::array<char, 8> kSignature = { '\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n' };
constexpr unsigned char kColourRgb = 2;
constexpr unsigned char kColourRgba = 6;
constexpr unsigned char kFilterUp = 2;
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
    // The filter byte, then each byte less the byte above it (the first row has zeros above).
    std::vector<unsigned char> filtered(rowBytes + 1);
    filtered[0] = kFilterUp;
    for (int y = band.firstRow; ok && y < band.endRow; ++y) {
        const unsigned char *row = rows.constScanLine(y);
        if (y == 0) {
            std::copy(row, row + rowBytes, filtered.begin() + 1);
        } else {
            const unsigned char *above = rows.constScanLine(y - 1);
            for (std::size_t i = 0; i < rowBytes; ++i)
                filtered[i + 1] = static_cast<unsigned char>(row[i] - above[i]);
        }
        const int flush = y + 1 < band.endRow ? Z_NO_FLUSH : band.last ? Z_FINISH : Z_SYNC_FLUSH;
        band.adler = adler32(band.adler, filtered.data(), uInt(filtered.size()));
        ok = deflateInto(stream, band.deflated, used, filtered.data(), filtered.size(), flush);
    }
    deflateEnd(&stream);
    band.deflated.resize(used);
    band.ok = ok;
}

// As many bands as the given cores at most, each of kMinBandBytes or more, none empty.
std::vector<Band> bandsOf(int height, std::size_t rowBytes, std::size_t cores)
{
    const std::size_t total = std::size_t(height) * (rowBytes + 1);
    const int count = int(std::min({ std::max<std::size_t>(1, total / kMinBandBytes), cores, std::size_t(height) }));
    std::vector<Band> bands(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        bands[std::size_t(i)].firstRow = int(qint64(height) * i / count);
        bands[std::size_t(i)].endRow = int(qint64(height) * (i + 1) / count);
    }
    bands.back().last = true;
    return bands;
}

// Calls work(0) ... work(count - 1), spread over at most threads threads (the calling one among them),
// all joined before it returns.
void parallelFor(std::size_t count, std::size_t threads, const std::function<void(std::size_t)> &work)
{
    std::atomic<std::size_t> next { 0 };
    const auto run = [&] {
        for (std::size_t i = next++; i < count; i = next++)
            work(i);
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

// One picture on its way into a file.
struct Picture {
    QImage rows;
    unsigned char colourType = kColourRgb;
    std::size_t rowBytes = 0;
    std::vector<Band> bands;
};

bool writePng(QFile &file, Picture &picture)
{
    const QImage &rows = picture.rows;
    std::vector<Band> &bands = picture.bands;
    if (!std::all_of(bands.begin(), bands.end(), [](const Band &band) { return band.ok; }))
        return false;
    // The zlib frame: the header before the first band, the Adler-32 of all bytes after the last.
    uLong adler = 1;
    for (const Band &band : bands) {
        const std::size_t raw = std::size_t(band.endRow - band.firstRow) * (picture.rowBytes + 1);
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
    header[9] = picture.colourType;
    header[10] = 0; // deflate
    header[11] = 0; // the five basic filters; every row here is of type Up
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

std::vector<bool> writePngFiles(const QVector<QImage> &images, const QStringList &paths)
{
    const std::size_t count = std::size_t(std::min(images.size(), paths.size()));
    const std::size_t cores = std::size_t(std::max(1, QThread::idealThreadCount()));
    std::vector<Picture> pictures(count);
    parallelFor(count, cores, [&](std::size_t i) {
        const QImage &image = images.at(int(i));
        if (image.isNull())
            return;
        Picture &picture = pictures[i];
        const bool alpha = image.hasAlphaChannel();
        picture.rows = image.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
        picture.colourType = alpha ? kColourRgba : kColourRgb;
        picture.rowBytes = std::size_t(picture.rows.width()) * (alpha ? 4 : 3);
        // About two bands per core over all pictures, so the cores end close together.
        picture.bands = bandsOf(picture.rows.height(), picture.rowBytes, (2 * cores + count - 1) / count);
    });

    std::vector<std::pair<Picture *, Band *>> bands;
    for (Picture &picture : pictures) {
        for (Band &band : picture.bands)
            bands.emplace_back(&picture, &band);
    }
    parallelFor(bands.size(), cores,
                [&](std::size_t i) { deflateBand(bands[i].first->rows, bands[i].first->rowBytes, *bands[i].second); });

    std::vector<char> written(count, 0);
    parallelFor(count, cores, [&](std::size_t i) {
        if (pictures[i].bands.empty())
            return;
        QFile file(paths.at(int(i)));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return;
        const bool ok = writePng(file, pictures[i]) && file.flush();
        file.close();
        if (!ok || file.error() != QFileDevice::NoError) {
            file.remove();
            return;
        }
        written[i] = 1;
    });
    return std::vector<bool>(written.begin(), written.end());
}

bool writePngFile(const QImage &image, const QString &path)
{
    return writePngFiles({ image }, { path }).front();
}
