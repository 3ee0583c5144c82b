#include "pdf/word/pngfile.h"

#include <QFile>
#include <QImage>
#include <QString>

#include <zlib.h>

#include <array>
#include <vector>

namespace {

constexpr std::array<char, 8> kSignature = { '\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n' };
constexpr unsigned char kColourRgb = 2;
constexpr unsigned char kColourRgba = 6;
constexpr unsigned char kFilterNone = 0;
constexpr std::size_t kIdatBytes = 1 << 16;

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

// Deflates the filtered rows into IDAT chunks of at most kIdatBytes.
class IdatStream {
public:
    explicit IdatStream(QFile &file)
        : m_file(file)
        , m_out(kIdatBytes)
    {
        m_ready = deflateInit(&m_stream, Z_BEST_SPEED) == Z_OK;
        resetOutput();
    }
    ~IdatStream()
    {
        if (m_ready)
            deflateEnd(&m_stream);
    }
    IdatStream(const IdatStream &) = delete;
    IdatStream &operator=(const IdatStream &) = delete;

    bool add(const unsigned char *data, std::size_t size) { return run(data, size, Z_NO_FLUSH); }
    bool finish() { return run(nullptr, 0, Z_FINISH); }

private:
    bool run(const unsigned char *data, std::size_t size, int flush)
    {
        if (!m_ready)
            return false;
        m_stream.next_in = const_cast<Bytef *>(data);
        m_stream.avail_in = uInt(size);
        for (;;) {
            const int result = deflate(&m_stream, flush);
            if (result == Z_STREAM_ERROR)
                return false;
            const bool full = m_stream.avail_out == 0;
            if (full || result == Z_STREAM_END) {
                if (!writeChunk(m_file, "IDAT", m_out.data(), m_out.size() - m_stream.avail_out))
                    return false;
                resetOutput();
            }
            if (result == Z_STREAM_END || (flush == Z_NO_FLUSH && m_stream.avail_in == 0 && !full))
                return true;
        }
    }
    void resetOutput()
    {
        m_stream.next_out = m_out.data();
        m_stream.avail_out = uInt(m_out.size());
    }

    QFile &m_file;
    std::vector<unsigned char> m_out;
    z_stream m_stream {};
    bool m_ready = false;
};

bool writePng(QFile &file, const QImage &rows, unsigned char colourType)
{
    unsigned char header[13];
    putBigEndian(header, quint32(rows.width()));
    putBigEndian(header + 4, quint32(rows.height()));
    header[8] = 8; // bits per channel
    header[9] = colourType;
    header[10] = 0; // deflate
    header[11] = 0; // adaptive filtering, every row of type None here
    header[12] = 0; // not interlaced
    if (file.write(kSignature.data(), qint64(kSignature.size())) != qint64(kSignature.size())
        || !writeChunk(file, "IHDR", header, sizeof header))
        return false;
    const std::size_t rowBytes = std::size_t(rows.width()) * (colourType == kColourRgba ? 4 : 3);
    IdatStream idat(file);
    for (int y = 0; y < rows.height(); ++y) {
        if (!idat.add(&kFilterNone, 1) || !idat.add(rows.constScanLine(y), rowBytes))
            return false;
    }
    return idat.finish() && writeChunk(file, "IEND", nullptr, 0);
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
