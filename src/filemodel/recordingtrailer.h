#pragma once

// The one reader of recording trailers, shared by the probing functions, the album summary,
// the thumbnails, the conversion check and the re-save. It walks a recording from its end and
// reports where every piece lies; it reads only length fields, never a payload. Stateless;
// any thread.
//
// Families B and A (from the end): [document D, u32 LE D, tag: family B only] tag, count n
// (i32 BE), n record lengths (i32 BE), the n records, then 64-bit big-endian lengths each
// following its block: raw-first video | preview | raw frames, video-first raw frames |
// preview | head. Family C: the MP4, the document, its u32 LE length and the tag.

#include <QByteArray>
#include <QVector>
#include <QtGlobal>

class QIODevice;

enum class RecordingLayout { RawFirst, VideoFirst };
enum class RecordingKind { FamilyB, FamilyA };

struct FileRange {
    qint64 offset = -1;
    qint64 length = -1;
    bool isValid() const { return offset >= 0 && length >= 0; }
};

struct RecordingTrailer {
    RecordingLayout layout = RecordingLayout::RawFirst;
    FileRange document; // family B only; a length of 0 means no document
    qint64 countPos = -1;
    QVector<qint32> recordLengths;
    QVector<qint64> recordOffsets;
    FileRange records;
    FileRange video; // raw-first: the MP4; video-first: the head, which starts with the MP4
    FileRange preview;
    FileRange rawFrames;
};

// Walks as far as the file allows. Returns true when every piece was found; on false the ranges
// found before the failing step are set and the rest stay invalid (records need count > 0 and
// every length >= 0).
bool walkRecordingTrailer(QIODevice &device, RecordingKind kind, RecordingLayout layout, RecordingTrailer &trailer);

// Record index of the trailer; empty when the index is out of range or the bytes are missing.
QByteArray readRecord(QIODevice &device, const RecordingTrailer &trailer, int index);
// Raw frame index of frameBytes bytes; empty unless the raw block holds all of it.
QByteArray readRawFrame(QIODevice &device, const RecordingTrailer &trailer, int index, qint64 frameBytes);

struct FamilyCTrailer {
    FileRange video;
    FileRange document;
};

// Family C: the u32 LE length at size - 24 and the document before it; false when either is
// missing or does not fit.
bool walkFamilyCTrailer(QIODevice &device, FamilyCTrailer &trailer);
