#pragma once

// A zip archive written entry by entry into a seekable device. An entry is deflated (raw stream,
// 15-bit window, memory level 8, zlib's default level and strategy) or stored as it is (data that
// is compressed already); it carries the name's bytes as given, no UTF-8 flag, no comment,
// internal and external attributes 0, and no extra field but the zip64 one that sizes or offsets
// of 4 GiB and more need. Each local header is completed in place once its data is written, so no
// data descriptor follows it. Used on one thread at a time.

#include <QByteArray>
#include <QVector>

#include <memory>

class QIODevice;

class ZipWriter final {
public:
    enum class Method { Deflate, Store };

    explicit ZipWriter(QIODevice &device);
    ~ZipWriter();
    ZipWriter(const ZipWriter &) = delete;
    ZipWriter &operator=(const ZipWriter &) = delete;

    // Starts an entry, ending an open one first. dosTime and dosDate are the MS-DOS fields (0 for
    // none); zip64 marks an entry of 0xFFFFFFFF bytes or more.
    bool openEntry(const QByteArray &name, quint16 dosTime, quint16 dosDate, bool zip64,
                   Method method = Method::Deflate);
    bool writeEntryData(const char *data, qint64 bytes);
    // Finishes the open entry's data and completes its local header. False when the data did not
    // fit the entry's size fields (more than 4 GiB without zip64) or the device failed.
    bool closeEntry();
    // Ends an open entry, then writes the central directory and the end records (zip64 ones when
    // counts or offsets need them). An archive without entries is the 22-byte end record alone.
    bool finish();

private:
    struct Entry {
        QByteArray name;
        quint16 dosTime = 0;
        quint16 dosDate = 0;
        bool zip64 = false;
        Method method = Method::Deflate;
        quint32 crc = 0;
        quint64 compressedSize = 0;
        quint64 size = 0;
        quint64 headerOffset = 0;
    };
    struct Deflater;

    bool deflateInto(const char *data, qint64 bytes, bool finish);
    bool writeCentralEntry(const Entry &entry);
    static quint16 versionNeeded(const Entry &entry, bool zip64);
    bool put(const QByteArray &bytes);

    QIODevice &m_device;
    QVector<Entry> m_entries;
    std::unique_ptr<Deflater> m_deflater; // set while an entry is open; its stream only for Deflate
    bool m_failed = false;
};
