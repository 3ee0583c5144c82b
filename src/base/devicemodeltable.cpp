/*
 * Turns a compact table of literals into the registry of camera models and its lookup maps. The
 * constructor passes each RowSpec to makeRow, which adds the visible-light crops by type number
 * and the storage profile by its enumerator, and files the result under its type. buildMaps then
 * derives the name, address and USB maps from the finished rows, so it has to run last. A new
 * camera needs a table row, and an entry in cropRectsOf if it has crops.
 */
#include "base/devicemodeltable.h"

namespace {

// Vendor id of the camera maker; product ids are per model.
constexpr quint16 kCameraVendorId = 0x3A1C;

// Factory logins carried with the profiles; no operation reads them.
const char kFamilyBFactoryLogin[] = "qvokcam";
const char kFamilyCFactoryUser[] = "root";
const char kFamilyCFactoryPassword[] = "qvokc2018";

DeviceFolderList sameFolderForEveryKind(const QString &folder)
{
    // Each kind needs its own entry, because deviceFtpDir looks for an exact kind and answers "/"
    // when it finds none.
    return { { MediaVideo, folder }, { MediaPicture, folder }, { MediaPdfReport, folder } };
}

DeviceFtpProfile familyBFolders()
{
    DeviceFtpProfile profile;
    profile.kind = FtpAccessFtp;
    // Family B separates its source folders by media kind, while its thumbnails share one folder.
    // It also uses port 2121 instead of the usual 21.
    profile.sourceDirs = { { MediaVideo, QStringLiteral("/video") },
                           { MediaPicture, QStringLiteral("/pic") },
                           { MediaPdfReport, QStringLiteral("/pdf") } };
    profile.thumbnailDirs = sameFolderForEveryKind(QStringLiteral("/pic_thumbnail"));
    profile.port = 2121;
    profile.userName = QString::fromLatin1(kFamilyBFactoryLogin);
    profile.password = QString::fromLatin1(kFamilyBFactoryLogin);
    return profile;
}

// Family C's internal and card profiles differ just in the folders passed here.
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
    // Access is by MTP, so the login fields stay empty and every media kind starts at the root.
    profile.kind = FtpAccessMtp;
    profile.sourceDirs = sameFolderForEveryKind(QStringLiteral("/"));
    profile.thumbnailDirs = profile.sourceDirs;
    profile.port = 21;
    return profile;
}

// Names a profile so that the row table can stay plain literals; profileOf builds the strings and
// folder lists.
enum class Profile { FamilyBFolders, FamilyCInternal, FamilyCCard, FamilySRoot };

// The table fills these fields by position, so their order must match the columns there. Texts are
// read as Latin-1, and an empty address means none.
struct RowSpec {
    int type;
    const char *name;
    QSize irSize;
    QSize visibleSize;
    QSize displaySize;
    const char *firstIp;
    const char *secondIp;
    quint16 firstProductId;
    quint16 secondProductId;
    Profile profile;
    int centerSpotPixels;
};

// Visible-light crops per lens, in list order.
QVector<DeviceCropRect> cropRectsOf(int type)
{
    switch (type) {
    case 4:
    case 6:
        // Lens numbers start at 2 here, as lensOf numbers the wide-angle lens for types 4 and 6.
        // Lenses 3 and 6 share one rectangle.
        return { { 2, { 193, 155, 606, 486 } },
                 { 3, { 344, 260, 313, 258 } },
                 { 4, { 436, 318, 157, 125 } },
                 { 5, { 465, 343, 89, 70 } },
                 { 6, { 344, 260, 313, 258 } } };
    case 5:
    case 7:
        return { { 0, { 0, 0, 400, 300 } },     { 1, { 179, 168, 640, 479 } }, { 2, { 316, 255, 375, 284 } },
                 { 3, { 402, 302, 202, 160 } }, { 4, { 460, 339, 98, 73 } },   { 6, { 402, 302, 202, 160 } } };
    case 13:
        return { { 0, { 164, 144, 637, 482 } } };
    case 14:
        return { { 0, { 49, 49, 772, 579 } } };
    case 15:
        return { { 0, { 78, 39, 499, 375 } } };
    default:
        return {};
    }
}

DeviceFtpProfile profileOf(Profile profile)
{
    switch (profile) {
    case Profile::FamilyBFolders:
        return familyBFolders();
    case Profile::FamilyCInternal:
        return familyCStorage(QStringLiteral("/UDISK/SourceImage"), QStringLiteral("/UDISK/ThumbnailImage"));
    case Profile::FamilyCCard:
        return familyCStorage(QStringLiteral("/SDCARD/SourceImage"), QStringLiteral("/SDCARD/ThumbnailImage"));
    case Profile::FamilySRoot:
        // Leaves the switch for the return below, so every path returns a value without a default
        // label that could hide a missing enumerator from compiler warnings.
        break;
    }
    return familySRoot();
}

// Rows in the order they are built. Family B answers under one address on both links, family C
// has one address per link, family S none; each address is the row's own private address.
// clang-format off
const RowSpec kRows[] = {
    {4,  "QvoKkX",  {640, 512}, {1024, 738}, {640, 512}, "192.168.104.1", "192.168.104.1", 0x0104, 0x1104, Profile::FamilyBFolders,  4},
    {6,  "QvoKkXH", {640, 512}, {1024, 738}, {640, 512}, "192.168.106.1", "192.168.106.1", 0x0106, 0x1106, Profile::FamilyBFolders,  4},
    {5,  "QvoKjX",  {400, 300}, {1024, 738}, {400, 300}, "192.168.105.1", "192.168.105.1", 0x0105, 0x1105, Profile::FamilyBFolders,  4},
    {7,  "QvoKjXH", {400, 300}, {1024, 738}, {400, 300}, "192.168.107.1", "192.168.107.1", 0x0107, 0x1107, Profile::FamilyBFolders,  4},
    {13, "QvoKkH",  {640, 480}, {960, 720},  {640, 480}, "172.16.113.1",  "192.168.113.1", 0x0113, 0x1113, Profile::FamilyCInternal, 4},
    {14, "QvoKjH+", {400, 300}, {960, 720},  {400, 300}, "172.16.114.1",  "192.168.114.1", 0x0114, 0x1114, Profile::FamilyCInternal, 4},
    {15, "QvoKjE",  {384, 288}, {640, 480},  {384, 288}, "172.16.115.1",  "192.168.115.1", 0x0115, 0x0115, Profile::FamilyCCard,     4},
    {19, "QvoKhS+", {90, 120},  {0, 0},      {240, 320}, "",              "",              0x0119, 0x0119, Profile::FamilySRoot,     1},
};
// clang-format on

DeviceModel makeRow(const RowSpec &spec)
{
    DeviceModel row(spec.type, QString::fromLatin1(spec.name));
    row.irSize = spec.irSize;
    row.visibleSize = spec.visibleSize;
    row.displaySize = spec.displaySize;
    row.firstIp = QString::fromLatin1(spec.firstIp);
    row.secondIp = QString::fromLatin1(spec.secondIp);
    // The vendor id fills the low half and the product id the high half: product 0x0104 gives
    // 0x01043A1C.
    row.firstUsbId = makeUsbId(kCameraVendorId, spec.firstProductId);
    row.secondUsbId = makeUsbId(kCameraVendorId, spec.secondProductId);
    row.cropRects = cropRectsOf(spec.type);
    row.ftpProf = profileOf(spec.profile);
    row.centerSpotPixels = spec.centerSpotPixels;
    return row;
}

} // namespace

const DeviceModelTable &DeviceModelTable::instance()
{
    // C++ initialises a local static once even when threads race to the first call; the others
    // wait until the table is complete.
    static const DeviceModelTable table;
    return table;
}

DeviceModelTable::DeviceModelTable()
{
    // Inserting replaces an existing key, so type numbers in the table must be unique or the later
    // row wins. The map iterates by ascending type, not in table order.
    for (const RowSpec &spec : kRows)
        m_models.insert(spec.type, makeRow(spec));
    buildMaps();
}

void DeviceModelTable::buildMaps()
{
    // Iterating through a const view keeps the shared container from detaching and copying its
    // rows.
    for (const DeviceModel &row : qAsConst(m_models)) {
        m_nameMap.insert(row.modelName.toLower(), row.devType);
        if (!row.firstIp.isEmpty())
            m_firstIpMap.insert(row.devType, row.firstIp);
        if (!row.secondIp.isEmpty())
            m_secondIpMap.insert(row.devType, row.secondIp);
        // The product id is tested rather than the whole identity, because makeRow always sets the
        // vendor id and the packed value would never be 0.
        if (usbProductId(row.firstUsbId) != 0)
            m_firstUsbIdMap.insert(row.devType, row.firstUsbId);
        // Types 15 and 19 have one product id for both links, so the same identity appears in both
        // maps.
        if (usbProductId(row.secondUsbId) != 0)
            m_secondUsbIdMap.insert(row.devType, row.secondUsbId);
    }
}
