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
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace {

constexpr std::array<char, 8> kSignature = { '\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n' };
constexpr unsigned char kColourRgb = 2;
constexpr unsigned char kColourRgba = 6;
constexpr unsigned char kFilterUp = 2;
// libdeflate's fastest level: smaller than zlib's fastest on report pictures, in well under half the time.
constexpr int kDeflateLevel = 1;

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

// The rows as PNG filter input: a filter byte, then each byte less the byte above it (the first row
// has zeros above), from 32-bit pixels (0xAARRGGBB words) to R, G, B and, with four channels, A.
template<std::size_t Channels> void filterRows(const QImage &source, unsigned char *to)
{
    const int width = source.width();
    const std::vector<QRgb> zeros(std::size_t(width), 0);
    for (int y = 0; y < source.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        const auto *above = y > 0 ? reinterpret_cast<const QRgb *>(source.constScanLine(y - 1)) : zeros.data();
        *to++ = kFilterUp;
        for (int x = 0; x < width; ++x) {
            const QRgb p = row[x];
            const QRgb q = above[x];
            to[0] = static_cast<unsigned char>(qRed(p) - qRed(q));
            to[1] = static_cast<unsigned char>(qGreen(p) - qGreen(q));
            to[2] = static_cast<unsigned char>(qBlue(p) - qBlue(q));
            if (Channels == 4)
                to[3] = static_cast<unsigned char>(qAlpha(p) - qAlpha(q));
            to += Channels;
        }
    }
}

// The whole PNG of one picture into a file. RGB32 and ARGB32 pictures are read in place, any other
// format converted first.
bool writePng(const QImage &image, const QString &path)
{
    const bool alpha = image.hasAlphaChannel();
    const QImage::Format read = alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    const QImage source = image.format() == read ? image : image.convertToFormat(read);
    const std::size_t channels = alpha ? 4 : 3;
    const std::size_t raw = (std::size_t(source.width()) * channels + 1) * std::size_t(source.height());
    std::vector<unsigned char> filtered(raw);
    if (alpha)
        filterRows<4>(source, filtered.data());
    else
        filterRows<3>(source, filtered.data());

    const std::unique_ptr<libdeflate_compressor, void (*)(libdeflate_compressor *)> compressor(
        libdeflate_alloc_compressor(kDeflateLevel), libdeflate_free_compressor);
    if (!compressor)
        return false;
    std::vector<unsigned char> deflated(libdeflate_zlib_compress_bound(compressor.get(), raw));
    const std::size_t size
        = libdeflate_zlib_compress(compressor.get(), filtered.data(), raw, deflated.data(), deflated.size());
    if (size == 0)
        return false;
    filtered = {};

    unsigned char header[13];
    putBigEndian(header, quint32(source.width()));
    putBigEndian(header + 4, quint32(source.height()));
    header[8] = 8; // bits per channel
    header[9] = alpha ? kColourRgba : kColourRgb;
    header[10] = 0; // deflate
    header[11] = 0; // the five basic filters; every row here is of type Up
    header[12] = 0; // not interlaced
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const bool ok = file.write(kSignature.data(), qint64(kSignature.size())) == qint64(kSignature.size())
        && writeChunk(file, "IHDR", header, sizeof header) && writeChunk(file, "IDAT", deflated.data(), size)
        && writeChunk(file, "IEND", nullptr, 0) && file.flush();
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
    parallelFor(count, cores, [&](std::size_t i) {
        const QImage &image = images.at(int(i));
        written[i] = !image.isNull() && writePng(image, paths.at(int(i))) ? 1 : 0;
    });
    return std::vector<bool>(written.begin(), written.end());
}

bool writePngFile(const QImage &image, const QString &path)
{
    return writePngFiles({ image }, { path }).front();
}
