/*
 * Builds zip records as little-endian bytes and sends them to the device through put, which also
 * keeps the failure state. openEntry writes a header with placeholder sizes, writeEntryData
 * updates the CRC and sizes while the data passes, and closeEntry goes back to fill the header in.
 * Closed entries gather in a list that finish turns into the central directory, so finish has to
 * come last. A failed write, a deflate error or an entry too large for its size fields sets
 * m_failed for good, and put then writes nothing more.
 */
#include "pdf/word/zipwriter.h"

#include <QIODevice>

#include <zlib.h>

#include <algorithm>

namespace {

constexpr quint32 kLocalSignature = 0x04034b50;
constexpr quint32 kCentralSignature = 0x02014b50;
constexpr quint32 kEndSignature = 0x06054b50;
constexpr quint32 kZip64EndSignature = 0x06064b50;
constexpr quint32 kZip64LocatorSignature = 0x07064b50;
constexpr quint16 kVersionStore = 10;
constexpr quint16 kVersionDeflate = 20;
constexpr quint16 kVersionZip64 = 45;
constexpr quint16 kMethodStore = 0;
constexpr quint16 kMethodDeflate = 8;
constexpr quint16 kZip64ExtraId = 1;
constexpr quint64 kMax16 = 0xFFFFu;
constexpr quint64 kMax32 = 0xFFFFFFFFu;
constexpr int kLocalHeaderBytes = 30;
// Signature 4, then version, flags, method, time and date at 2 each: 4 + 5 * 2 = 14. The two
// 32-bit sizes follow the CRC at 18.
constexpr int kCrcOffset = 14;
constexpr int kZip64EndRecordBytes = 44; // after its signature and its own size field
constexpr int kOutputBytes = 0x4000;
// 1 GiB fits both zlib's uInt and the int length of QByteArray::fromRawData, so longer data goes
// in pieces: 2.5 GiB as 1, 1 and 0.5.
constexpr qint64 kMaxInputChunk = 1 << 30;
constexpr int kMemoryLevel = 8;

// Low byte first, whatever the machine's byte order. Bits above the lowest 16 are dropped
// silently, so a value has to be in range before.
void putU16(QByteArray &bytes, quint64 value)
{
    bytes.append(char(value & 0xFF));
    bytes.append(char((value >> 8) & 0xFF));
}

void putU32(QByteArray &bytes, quint64 value)
{
    putU16(bytes, value & 0xFFFF);
    putU16(bytes, (value >> 16) & 0xFFFF);
}

void putU64(QByteArray &bytes, quint64 value)
{
    putU32(bytes, value & kMax32);
    putU32(bytes, value >> 32);
}

quint16 methodCode(ZipWriter::Method method)
{
    return method == ZipWriter::Method::Store ? kMethodStore : kMethodDeflate;
}

} // namespace

// Lives on the heap and cannot be copied, because zlib's internal state points back at the
// z_stream it was set up with. ready tells the destructor whether deflateInit2 succeeded and there
// is a stream to end.
struct ZipWriter::Deflater {
    z_stream stream {};
    bool ready = false;
    Entry entry;

    Deflater() = default;
    ~Deflater()
    {
        if (ready)
            deflateEnd(&stream);
    }
    Deflater(const Deflater &) = delete;
    Deflater &operator=(const Deflater &) = delete;
};

ZipWriter::ZipWriter(QIODevice &device)
    : m_device(device)
{ }

ZipWriter::~ZipWriter() = default;

bool ZipWriter::openEntry(const QByteArray &name, quint16 dosTime, quint16 dosDate, bool zip64, Method method)
{
    if (m_deflater && !closeEntry())
        return false;
    // A name over 65535 bytes does not fit its 16-bit length field. It is refused without setting
    // m_failed, so the archive can go on with other entries.
    if (m_failed || quint64(name.size()) > kMax16)
        return false;
    auto deflater = std::make_unique<Deflater>();
    if (method == Method::Deflate) {
        // The negative window size asks for a raw deflate stream, since zip keeps its own CRC and
        // sizes and has no place for zlib's header and trailer.
        deflater->ready = deflateInit2(&deflater->stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, kMemoryLevel,
                                       Z_DEFAULT_STRATEGY)
            == Z_OK;
        if (!deflater->ready)
            return false;
    }
    Entry &entry = deflater->entry;
    entry.name = name;
    entry.dosTime = dosTime;
    entry.dosDate = dosDate;
    entry.zip64 = zip64;
    entry.method = method;
    entry.crc = quint32(crc32(0, nullptr, 0));
    entry.headerOffset = quint64(m_device.pos());

    QByteArray header;
    putU32(header, kLocalSignature);
    putU16(header, versionNeeded(entry, zip64));
    putU16(header, 0); // no flags
    putU16(header, methodCode(method));
    putU16(header, dosTime);
    putU16(header, dosDate);
    // CRC and sizes are completed by closeEntry.
    putU32(header, 0);
    // In a zip64 entry 0xFFFFFFFF stays here and sends readers to the extra field; otherwise
    // closeEntry overwrites the zeros.
    putU32(header, zip64 ? kMax32 : 0);
    putU32(header, zip64 ? kMax32 : 0);
    putU16(header, quint64(name.size()));
    putU16(header, zip64 ? 20 : 0);
    header += name;
    if (zip64) {
        putU16(header, kZip64ExtraId);
        putU16(header, 16);
        putU64(header, 0);
        putU64(header, 0);
    }
    if (!put(header))
        return false;
    m_deflater = std::move(deflater);
    return true;
}

bool ZipWriter::writeEntryData(const char *data, qint64 bytes)
{
    if (!m_deflater || m_failed || bytes < 0)
        return false;
    Entry &entry = m_deflater->entry;
    for (qint64 done = 0; done < bytes;) {
        const qint64 chunk = std::min(bytes - done, kMaxInputChunk);
        entry.crc = quint32(crc32(entry.crc, reinterpret_cast<const Bytef *>(data + done), uInt(chunk)));
        entry.size += quint64(chunk);
        if (entry.method == Method::Store) {
            if (!put(QByteArray::fromRawData(data + done, int(chunk))))
                return false;
            entry.compressedSize += quint64(chunk);
        } else if (!deflateInto(data + done, chunk, false)) {
            return false;
        }
        done += chunk;
    }
    return true;
}

// Writes out what zlib produces, 16 KiB at a time. Without finish zlib may hold data back for
// later calls. compressedSize grows here, whereas stored entries count it in writeEntryData.
bool ZipWriter::deflateInto(const char *data, qint64 bytes, bool finish)
{
    z_stream &stream = m_deflater->stream;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data));
    stream.avail_in = uInt(bytes);
    char output[kOutputBytes];
    for (;;) {
        stream.next_out = reinterpret_cast<Bytef *>(output);
        stream.avail_out = kOutputBytes;
        const int status = deflate(&stream, finish ? Z_FINISH : Z_NO_FLUSH);
        const int produced = kOutputBytes - int(stream.avail_out);
        // While finishing, no output into a wholly free buffer means no progress, and the loop
        // would never end. Without finish the same status only says that no input is left.
        if (status == Z_STREAM_ERROR || (finish && status == Z_BUF_ERROR && produced == 0)) {
            m_failed = true;
            return false;
        }
        if (produced > 0 && !put(QByteArray::fromRawData(output, produced)))
            return false;
        m_deflater->entry.compressedSize += quint64(produced);
        // Space left in the output means zlib has taken all the input. When exactly 16384 bytes
        // came out, more may be waiting and another round is needed; if nothing was, that round
        // produces 0 bytes and ends the loop.
        if (finish ? status == Z_STREAM_END : stream.avail_out != 0)
            return true;
    }
}

bool ZipWriter::closeEntry()
{
    if (!m_deflater)
        return !m_failed;
    const bool finished = m_deflater->entry.method == Method::Store || deflateInto(nullptr, 0, true);
    const Entry entry = m_deflater->entry;
    m_deflater.reset();
    // 0xFFFFFFFF itself is refused too, because as a 32-bit size it means that the real one is in
    // a zip64 field.
    if (!finished || (!entry.zip64 && (entry.size >= kMax32 || entry.compressedSize >= kMax32))) {
        m_failed = true;
        return false;
    }
    // The CRC, then the sizes: in the header itself, or in its zip64 field after the name.
    const qint64 end = m_device.pos();
    const qint64 header = qint64(entry.headerOffset);
    QByteArray crc;
    putU32(crc, entry.crc);
    QByteArray sizes;
    qint64 sizesAt = header + kCrcOffset + 4;
    if (entry.zip64) {
        // The zip64 field puts the uncompressed size first, the plain header the compressed one.
        putU64(sizes, entry.size);
        putU64(sizes, entry.compressedSize);
        // Skips the field's id and length: with an 8-byte name the sizes start 30 + 8 + 4 = 42
        // bytes into the header.
        sizesAt = header + kLocalHeaderBytes + entry.name.size() + 4;
    } else {
        putU32(sizes, entry.compressedSize);
        putU32(sizes, entry.size);
    }
    const bool patched
        = m_device.seek(header + kCrcOffset) && put(crc) && m_device.seek(sizesAt) && put(sizes) && m_device.seek(end);
    if (!patched) {
        m_failed = true;
        return false;
    }
    m_entries.append(entry);
    return true;
}

bool ZipWriter::writeCentralEntry(const Entry &entry)
{
    const bool farOffset = entry.headerOffset >= kMax32;
    QByteArray extra;
    // The field holds just the values whose 32-bit places below carry 0xFFFFFFFF, in this fixed
    // order. A small entry that starts past 4 GiB gets the 8-byte offset alone.
    if (entry.zip64 || farOffset) {
        QByteArray fields;
        if (entry.zip64) {
            putU64(fields, entry.size);
            putU64(fields, entry.compressedSize);
        }
        if (farOffset)
            putU64(fields, entry.headerOffset);
        putU16(extra, kZip64ExtraId);
        putU16(extra, quint64(fields.size()));
        extra += fields;
    }
    const quint16 version = versionNeeded(entry, entry.zip64 || farOffset);
    QByteArray record;
    putU32(record, kCentralSignature);
    putU16(record, version); // made by: MS-DOS attributes
    putU16(record, version);
    putU16(record, 0);
    putU16(record, methodCode(entry.method));
    putU16(record, entry.dosTime);
    putU16(record, entry.dosDate);
    putU32(record, entry.crc);
    putU32(record, entry.zip64 ? kMax32 : entry.compressedSize);
    putU32(record, entry.zip64 ? kMax32 : entry.size);
    putU16(record, quint64(entry.name.size()));
    putU16(record, quint64(extra.size()));
    putU16(record, 0); // comment
    putU16(record, 0); // disk
    putU16(record, 0); // internal attributes
    putU32(record, 0); // external attributes
    putU32(record, farOffset ? kMax32 : entry.headerOffset);
    return put(record + entry.name + extra);
}

quint16 ZipWriter::versionNeeded(const Entry &entry, bool zip64)
{
    if (zip64)
        return kVersionZip64;
    return entry.method == Method::Store ? kVersionStore : kVersionDeflate;
}

bool ZipWriter::finish()
{
    if (m_deflater && !closeEntry())
        return false;
    if (m_failed)
        return false;
    const quint64 directoryOffset = quint64(m_device.pos());
    for (const Entry &entry : qAsConst(m_entries)) {
        if (!writeCentralEntry(entry))
            return false;
    }
    const quint64 endOffset = quint64(m_device.pos());
    const quint64 directorySize = endOffset - directoryOffset;
    const quint64 count = quint64(m_entries.size());
    QByteArray end;
    // All ones in the end record's 16-bit count or 32-bit size and offset point readers to the
    // zip64 record. So 65535 entries already need it, while 65534 do not.
    if (count >= kMax16 || directoryOffset >= kMax32 || directorySize >= kMax32) {
        putU32(end, kZip64EndSignature);
        putU64(end, kZip64EndRecordBytes);
        putU16(end, kVersionZip64);
        putU16(end, kVersionZip64);
        putU32(end, 0);
        putU32(end, 0);
        putU64(end, count);
        putU64(end, count);
        putU64(end, directorySize);
        putU64(end, directoryOffset);
        putU32(end, kZip64LocatorSignature);
        putU32(end, 0);
        putU64(end, endOffset);
        putU32(end, 1);
    }
    putU32(end, kEndSignature);
    putU16(end, 0);
    putU16(end, 0);
    putU16(end, std::min(count, kMax16));
    putU16(end, std::min(count, kMax16));
    putU32(end, std::min(directorySize, kMax32));
    putU32(end, std::min(directoryOffset, kMax32));
    putU16(end, 0); // no comment
    return put(end);
}

bool ZipWriter::put(const QByteArray &bytes)
{
    if (m_failed || m_device.write(bytes) != bytes.size()) {
        m_failed = true;
        return false;
    }
    return true;
}
