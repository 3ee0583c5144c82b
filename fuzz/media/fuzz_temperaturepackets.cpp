// libFuzzer target: the temperature-packet classifier and re-joiner over arbitrary packets. The
// expected payload length is taken from the packet itself, so that the fuzzer reaches the joining
// of split units; every read must stay inside the input.

#include "media/temperaturepacketscan.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    int64_t expected = 24;
    if (size >= 10)
        expected = int64_t(data[6]) | int64_t(data[7]) << 8 | int64_t(data[8]) << 16 | int64_t(data[9]) << 24;
    const TemperaturePacketScan::Result result = TemperaturePacketScan::scan(data, size, expected);
    if (result.kind == TemperaturePacketScan::Kind::Temperature)
        TemperaturePacketScan::blockOf(result.packet);
    return 0;
}
