// libFuzzer target over the HTTP camera client's reply path: any body, as the reply of any
// command, must give the command's result type or an invalid result, never a read outside the
// body or a hang. The first byte picks the command (some outside the table). Built under
// THERMAL_FUZZ (fuzz/CMakeLists.txt), run by scripts/fuzz-device.

#include "device/httpcommands.h"

#include <QByteArray>
#include <QVariant>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    const int cmdType = int(data[0] % 20) - 2;
    const QByteArray body(reinterpret_cast<const char *>(data + 1), int(size - 1));
    const QVariant result = httpReplyResult(cmdType, body);
    const auto expectType = [&result](QVariant::Type type) {
        if (result.isValid() && result.type() != type)
            std::abort();
    };
    switch (static_cast<HttpCommandId>(cmdType)) {
    case HttpCommandId::UserLogin:
        if (result.toString() != QLatin1String("ok") && !result.toString().isEmpty())
            std::abort();
        break;
    case HttpCommandId::GetServerIp:
        expectType(QVariant::String);
        break;
    case HttpCommandId::GetServerPort:
    case HttpCommandId::GetHumidity:
    case HttpCommandId::GetDevLens:
    case HttpCommandId::GetTempMode:
        expectType(QVariant::Int);
        break;
    case HttpCommandId::GetEmissivity:
    case HttpCommandId::GetReflectionTemp:
    case HttpCommandId::GetDistance:
        expectType(QVariant::Double);
        break;
    case HttpCommandId::GetJxShot:
        // One byte per array element, and each element takes at least two characters but the last.
        expectType(QVariant::ByteArray);
        if (result.toByteArray().size() > body.size())
            std::abort();
        break;
    default:
        // The setters, the picture and the ids outside the table read nothing.
        if (result.isValid())
            std::abort();
        break;
    }
    return 0;
}
