#pragma once

// One row of the device-model registry: everything the program knows about one camera model.
// Plain copyable values; texts and lists share their data by reference counting.

#include <QPair>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QVector>

#include <cstdint>

// A USB identity packs the vendor id into the low 16 bits and the product id into the high 16 bits;
// 0 means no identity.
constexpr quint32 makeUsbId(quint16 vendorId, quint16 productId)
{
    return quint32(vendorId) | (quint32(productId) << 16);
}
constexpr quint16 usbVendorId(quint32 usbId)
{
    return quint16(usbId & 0xFFFFu);
}
constexpr quint16 usbProductId(quint32 usbId)
{
    return quint16(usbId >> 16);
}

// The part of the visible-light picture (in visible-picture pixels) that the infrared image covers
// with one lens.
struct DeviceCropRect {
    int lensType = 0;
    QRectF rect;
};

// Media kinds of the camera's stored files.
enum DeviceMediaKind : int {
    MediaVideo = 0,
    MediaPicture = 1,
    MediaPdfReport = 2,
};

// How the album reaches the camera's stored files.
enum DeviceFtpKind : int {
    FtpAccessFtp = 0,
    FtpAccessMtp = 1,
    FtpAccessNone = 3,
};

// Camera folder per media kind.
using DeviceFolderList = QVector<QPair<int, QString>>;

struct DeviceFtpProfile {
    int kind = FtpAccessNone;
    QString reserved; // empty in every row, read by nothing
    DeviceFolderList sourceDirs;
    DeviceFolderList thumbnailDirs;
    // The camera's factory login, kept with the row as data only: the album takes its FTP login
    // from the FTP account store.
    QString password;
    QString userName;
    int port = 21;
    bool option = false; // the camera listing also collects sub-folders
};

struct DeviceModel {
    DeviceModel() = default;
    DeviceModel(int type, const QString &name)
        : devType(type)
        , modelName(name)
    { }

    int devType = 0;
    QString modelName;
    QSize irSize; // infrared sensor size in pixels; invalid until set
    QSize visibleSize; // visible-light picture size; 0 x 0 without a visible camera
    QSize displaySize; // size in which the infrared image is shown
    QString firstIp; // address when linked by USB; empty when none
    QString secondIp; // address on the camera's own Wi-Fi access point; empty when none
    quint32 firstUsbId = 0;
    quint32 secondUsbId = 0;
    QVector<DeviceCropRect> cropRects;
    DeviceFtpProfile ftpProf;
    int centerSpotPixels = 4; // pixels of the square centre spot (4 is a 2 x 2 square)
};
