// libFuzzer target over the recording trailer walker and the MP4 box walk: any bytes must end in
// a result, never in a crash, a hang or an allocation beyond the input. Built under
// THERMAL_FUZZ (fuzz/CMakeLists.txt), run by scripts/fuzz-filemodel.

#include "filemodel/mp4boxes.h"
#include "filemodel/recordingtrailer.h"

#include <QBuffer>
#include <QByteArray>

#include <cstddef>
#include <cstdint>

namespace {

void walkPieces(QIODevice &device, const RecordingTrailer &trailer)
{
    for (int i = 0; i < trailer.recordLengths.size() && i < 4; ++i)
        readRecord(device, trailer, i);
    readRecord(device, trailer, trailer.recordLengths.size() - 1);
    readRawFrame(device, trailer, 0, 8);
    readRawFrame(device, trailer, 1, 3);
    if (trailer.video.isValid() && device.seek(trailer.video.offset))
        mp4Duration(device, trailer.video.length);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size));
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return 0;
    for (RecordingKind kind : { RecordingKind::FamilyB, RecordingKind::FamilyA }) {
        for (RecordingLayout layout : { RecordingLayout::RawFirst, RecordingLayout::VideoFirst }) {
            RecordingTrailer trailer;
            walkRecordingTrailer(buffer, kind, layout, trailer);
            walkPieces(buffer, trailer);
        }
    }
    FamilyCTrailer familyC;
    walkFamilyCTrailer(buffer, familyC);
    buffer.seek(0);
    mp4Duration(buffer);
    if (size > 3 && buffer.seek(data[0] % size))
        mp4Duration(buffer, data[1]);
    return 0;
}
