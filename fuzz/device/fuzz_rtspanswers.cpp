// libFuzzer target over the RTSP answer assembler and the answer and SDP parser of the infrared
// client: any byte stream from the control connection, cut into chunks of any size, must end in
// answers, "need more" or "bad" within the assembler's bounds, and every answer must parse into a
// session state whose ports are real ports, never a read outside the buffer or a hang. Built under
// THERMAL_FUZZ (fuzz/CMakeLists.txt), run by scripts/fuzz-device.

#include "device/rtspprotocol.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// parsedBytes: every answer byte the state was built from.
void checkSession(const RtspSessionState &state, int parsedBytes)
{
    const bool noPorts = state.serverRtpPort == -1 && state.serverRtcpPort == -1;
    const bool ports
        = state.serverRtpPort > 0 && state.serverRtpPort < 65535 && state.serverRtcpPort == state.serverRtpPort + 1;
    if (!noPorts && !ports)
        std::abort();
    // A track per media line, so never more tracks than lines.
    if (state.tracks.size() > parsedBytes / 2 + 1)
        std::abort();
}

void drain(RtspAnswerAssembler &assembler, RtspSessionState &state, int &parsedBytes)
{
    QByteArray answer;
    for (int rounds = 0;; ++rounds) {
        if (rounds > 1000000)
            std::abort(); // no progress
        const RtspAnswerAssembler::Take taken = assembler.take(answer);
        if (taken != RtspAnswerAssembler::Take::Answer)
            return;
        if (answer.size() > RtspAnswerAssembler::kMaxHeaderBytes + RtspAnswerAssembler::kMaxBodyBytes)
            std::abort();
        parseRtspAnswer(answer, state);
        parsedBytes += answer.size();
        checkSession(state, parsedBytes);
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
    RtspAnswerAssembler assembler;
    RtspSessionState state;
    int parsedBytes = 0;
    for (int offset = 0; offset < total; offset += chunk) {
        const int length = total - offset < chunk ? total - offset : chunk;
        assembler.append(QByteArray(bytes + offset, length));
        if (assembler.bufferedBytes() > RtspAnswerAssembler::kMaxBufferedBytes)
            std::abort();
        drain(assembler, state, parsedBytes);
    }
    // The whole input as one answer, as the parser sees a complete one.
    RtspSessionState whole;
    parseRtspAnswer(QByteArray(bytes, total), whole);
    checkSession(whole, total);
    return 0;
}
