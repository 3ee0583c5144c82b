/*
 * Cuts the vendor and product ids out of a device id string and turns them into numbers.
 * mtpDeviceInfo stores them as lower-case text, and mtpUsbDeviceIds later converts that text
 * through hexId, which relies on the lower case.
 */
#include "device/mtpdeviceinfo.h"

#include <algorithm>

namespace {

// The text after the marker up to the terminator, or to the end when none follows.
QString cutAfter(const QString &text, QLatin1String marker, QChar terminator)
{
    const int markerAt = text.indexOf(marker);
    if (markerAt < 0)
        return {};
    const int start = markerAt + marker.size();
    const int end = text.indexOf(terminator, start);
    return text.mid(start, end < 0 ? -1 : end - start);
}

std::optional<quint16> hexId(const QString &text)
{
    // toUInt alone would also take a sign, surrounding spaces or a "0x" prefix, so the characters
    // are checked first. Empty text passes this check but fails in toUInt.
    const bool allHex = std::all_of(text.cbegin(), text.cend(), [](QChar ch) {
        return (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) || (ch >= QLatin1Char('a') && ch <= QLatin1Char('f'));
    });
    bool ok = false;
    const uint value = allHex ? text.toUInt(&ok, 16) : 0;
    if (!ok || value > 0xFFFFu)
        return std::nullopt;
    return quint16(value);
}

} // namespace

MtpDeviceInfo mtpDeviceInfo(const QString &id, const QString &friendlyName)
{
    // For "USB#VID_1A2B&PID_3C4D#x" this gives vid "1a2b" and pid "3c4d"; info.id keeps the
    // original spelling.
    const QString lowerId = id.toLower();
    MtpDeviceInfo info;
    info.name = friendlyName.isEmpty() ? QStringLiteral("MTP") : friendlyName;
    info.vid = cutAfter(lowerId, QLatin1String("vid_"), QLatin1Char('&'));
    info.pid = cutAfter(lowerId, QLatin1String("pid_"), QLatin1Char('#'));
    info.id = id;
    return info;
}

std::optional<UsbDeviceIds> mtpUsbDeviceIds(const MtpDeviceInfo &device)
{
    const std::optional<quint16> vendorId = hexId(device.vid);
    const std::optional<quint16> productId = hexId(device.pid);
    if (!vendorId || !productId)
        return std::nullopt;
    return UsbDeviceIds { *vendorId, *productId };
}
