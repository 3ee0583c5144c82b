#include "base/devicemodeltable.h"

namespace {

// Vendor id of the camera maker; product ids are per model.
constexpr quint16 kCameraVendorId = 0x3A1C;

constexpr quint32 cameraUsbId(quint16 productId)
{
    return makeUsbId(kCameraVendorId, productId);
}

// Factory logins carried with the profiles; no operation reads them.
const char kFamilyBFactoryLogin[] = "qvokcam";
const char kFamilyCFactoryUser[] = "root";
const char kFamilyCFactoryPassword[] = "qvokc2018";

DeviceFolderList sameFolderForEveryKind(const QString &folder)
{
    return { { MediaVideo, folder }, { MediaPicture, folder }, { MediaPdfReport, folder } };
}

DeviceFtpProfile familyBFolders()
{
    DeviceFtpProfile profile;
    profile.kind = FtpAccessFtp;
    profile.sourceDirs = { { MediaVideo, QStringLiteral("/video") },
                           { MediaPicture, QStringLiteral("/pic") },
                           { MediaPdfReport, QStringLiteral("/pdf") } };
    profile.thumbnailDirs = sameFolderForEveryKind(QStringLiteral("/pic_thumbnail"));
    profile.port = 2121;
    profile.userName = QString::fromLatin1(kFamilyBFactoryLogin);
    profile.password = QString::fromLatin1(kFamilyBFactoryLogin);
    return profile;
}

DeviceFtpProfile familyCStorage(const QString &sourceDir, const QString &thumbnailDir)
{
    DeviceFtpProfile profile;
    profile.kind = FtpAccessFtp;
    profile.sourceDirs = sameFolderForEveryKind(sourceDir);
    profile.thumbnailDirs = sameFolderForEveryKind(thumbnailDir);
    profile.port = 21;
    profile.userName = QString::fromLatin1(kFamilyCFactoryUser);
    profile.password = QString::fromLatin1(kFamilyCFactoryPassword);
    return profile;
}

DeviceFtpProfile familySRoot()
{
    DeviceFtpProfile profile;
    profile.kind = FtpAccessMtp;
    profile.sourceDirs = sameFolderForEveryKind(QStringLiteral("/"));
    profile.thumbnailDirs = profile.sourceDirs;
    profile.port = 21;
    return profile;
}

struct RowSpec {
    int type;
    const char *name;
    QSize irSize;
    QSize visibleSize;
    QSize displaySize;
    const char *firstIp;
    const char *secondIp;
    quint32 firstUsbId;
    quint32 secondUsbId;
    QVector<DeviceCropRect> cropRects;
};

DeviceModel makeRow(const RowSpec &spec, const DeviceFtpProfile &profile)
{
    DeviceModel row(spec.type, QString::fromLatin1(spec.name));
    row.irSize = spec.irSize;
    row.visibleSize = spec.visibleSize;
    row.displaySize = spec.displaySize;
    row.firstIp = QString::fromLatin1(spec.firstIp);
    row.secondIp = QString::fromLatin1(spec.secondIp);
    row.firstUsbId = spec.firstUsbId;
    row.secondUsbId = spec.secondUsbId;
    row.cropRects = spec.cropRects;
    row.ftpProf = profile;
    return row;
}

const QVector<DeviceCropRect> kFamilyB640Crops = { { 2, { 193, 155, 606, 486 } },
                                                   { 3, { 344, 260, 313, 258 } },
                                                   { 4, { 436, 318, 157, 125 } },
                                                   { 5, { 465, 343, 89, 70 } },
                                                   { 6, { 344, 260, 313, 258 } } };
const QVector<DeviceCropRect> kFamilyB400Crops
    = { { 0, { 0, 0, 400, 300 } },     { 1, { 179, 168, 640, 479 } }, { 2, { 316, 255, 375, 284 } },
        { 3, { 402, 302, 202, 160 } }, { 4, { 460, 339, 98, 73 } },   { 6, { 402, 302, 202, 160 } } };

} // namespace

const DeviceModelTable &DeviceModelTable::instance()
{
    static const DeviceModelTable table;
    return table;
}

DeviceModelTable::DeviceModelTable()
{
    const DeviceFtpProfile bFolders = familyBFolders();
    const DeviceFtpProfile cInternal
        = familyCStorage(QStringLiteral("/UDISK/SourceImage"), QStringLiteral("/UDISK/ThumbnailImage"));
    const DeviceFtpProfile cCard
        = familyCStorage(QStringLiteral("/SDCARD/SourceImage"), QStringLiteral("/SDCARD/ThumbnailImage"));
    const DeviceFtpProfile sRoot = familySRoot();

    const QSize bVisible(1024, 738);
    const QSize cVisible(960, 720);
    // Family B links by USB and by Wi-Fi under one address; family C has one address per link.
    addRow(makeRow({ 4,
                     "QvoKkX",
                     { 640, 512 },
                     bVisible,
                     { 640, 512 },
                     "192.168.104.1",
                     "192.168.104.1",
                     cameraUsbId(0x0104),
                     cameraUsbId(0x1104),
                     kFamilyB640Crops },
                   bFolders));
    addRow(makeRow({ 6,
                     "QvoKkXH",
                     { 640, 512 },
                     bVisible,
                     { 640, 512 },
                     "192.168.106.1",
                     "192.168.106.1",
                     cameraUsbId(0x0106),
                     cameraUsbId(0x1106),
                     kFamilyB640Crops },
                   bFolders));
    addRow(makeRow({ 5,
                     "QvoKjX",
                     { 400, 300 },
                     bVisible,
                     { 400, 300 },
                     "192.168.105.1",
                     "192.168.105.1",
                     cameraUsbId(0x0105),
                     cameraUsbId(0x1105),
                     kFamilyB400Crops },
                   bFolders));
    addRow(makeRow({ 7,
                     "QvoKjXH",
                     { 400, 300 },
                     bVisible,
                     { 400, 300 },
                     "192.168.107.1",
                     "192.168.107.1",
                     cameraUsbId(0x0107),
                     cameraUsbId(0x1107),
                     kFamilyB400Crops },
                   bFolders));
    addRow(makeRow({ 13,
                     "QvoKkH",
                     { 640, 480 },
                     cVisible,
                     { 640, 480 },
                     "172.16.113.1",
                     "192.168.113.1",
                     cameraUsbId(0x0113),
                     cameraUsbId(0x1113),
                     { { 0, { 164, 144, 637, 482 } } } },
                   cInternal));
    addRow(makeRow({ 14,
                     "QvoKjH+",
                     { 400, 300 },
                     cVisible,
                     { 400, 300 },
                     "172.16.114.1",
                     "192.168.114.1",
                     cameraUsbId(0x0114),
                     cameraUsbId(0x1114),
                     { { 0, { 49, 49, 772, 579 } } } },
                   cInternal));
    addRow(makeRow({ 15,
                     "QvoKjE",
                     { 384, 288 },
                     { 640, 480 },
                     { 384, 288 },
                     "172.16.115.1",
                     "192.168.115.1",
                     cameraUsbId(0x0115),
                     cameraUsbId(0x0115),
                     { { 0, { 78, 39, 499, 375 } } } },
                   cCard));
    DeviceModel familyS = makeRow(
        { 19, "QvoKhS+", { 90, 120 }, { 0, 0 }, { 240, 320 }, "", "", cameraUsbId(0x0119), cameraUsbId(0x0119), {} },
        sRoot);
    familyS.centerSpotPixels = 1;
    addRow(familyS);

    buildMaps();
}

void DeviceModelTable::addRow(const DeviceModel &row)
{
    m_models.insert(row.devType, row);
}

void DeviceModelTable::buildMaps()
{
    for (const DeviceModel &row : qAsConst(m_models)) {
        m_nameMap.insert(row.modelName.toLower(), row.devType);
        if (!row.firstIp.isEmpty())
            m_firstIpMap.insert(row.devType, row.firstIp);
        if (!row.secondIp.isEmpty())
            m_secondIpMap.insert(row.devType, row.secondIp);
        if (usbProductId(row.firstUsbId) != 0)
            m_firstUsbIdMap.insert(row.devType, row.firstUsbId);
        if (usbProductId(row.secondUsbId) != 0)
            m_secondUsbIdMap.insert(row.devType, row.secondUsbId);
    }
}
