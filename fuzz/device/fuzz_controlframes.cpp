// libFuzzer target over the control-link frame parser of the three framings: any byte stream, cut
// into chunks of any size, must end in frames, "need more" or "bad", never in a read outside the
// buffer, a hang or a buffer that grows beyond one frame and one chunk. Built under
// THERMAL_FUZZ (fuzz/CMakeLists.txt), run by scripts/fuzz-device.

#include "device/controlframeparser.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// Checks each frame's payload lies within the bytes buffered before the frame was cut.
void drain(ControlFrameParser &parser)
{
    ControlFrame frame;
    for (int rounds = 0;; ++rounds) {
        if (rounds > 1000000)
            std::abort(); // no progress
        const int before = parser.bufferedBytes();
        const ControlFrameParser::Result result = parser.next(frame);
        if (result == ControlFrameParser::Result::NeedMore)
            return;
        if (result == ControlFrameParser::Result::Frame) {
            if (frame.payloadSize < 0 || frame.payloadSize > before)
                std::abort();
            volatile char sum = 0;
            for (int i = 0; i < frame.payloadSize; ++i)
                sum = char(sum + frame.payload[i]);
        }
        if (parser.bufferedBytes() >= before && result != ControlFrameParser::Result::Frame && before > 3)
            std::abort(); // a bad header must drop bytes
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    const int chunk = 1 + data[0] % 64;
    const char *bytes = reinterpret_cast<const char *>(data + 1);
    const int total = int(size - 1);
    for (ControlFraming framing :
         { ControlFraming::BinaryFrame, ControlFraming::TypedReply, ControlFraming::SystemFrame }) {
        ControlFrameParser parser(framing);
        for (int offset = 0; offset < total; offset += chunk) {
            const int length = total - offset < chunk ? total - offset : chunk;
            parser.append(QByteArray(bytes + offset, length));
            drain(parser);
            if (parser.bufferedBytes() > ControlFrameParser::kMaxLength + 12 + chunk)
                std::abort();
        }
        // The same stream in one piece.
        ControlFrameParser whole(framing);
        whole.append(QByteArray(bytes, total));
        drain(whole);
    }
    return 0;
}
