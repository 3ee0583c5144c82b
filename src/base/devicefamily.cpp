/*
 * Answers questions about a camera from its device-type number, drawing on two independent
 * sources. Family tests, lens names and measurement ranges come from number ranges fixed here;
 * sizes, addresses, crops and storage settings come from the registry row that findRow looks up,
 * with a default where there is none. A type can therefore have a family but no row: type 8 is
 * family C and gets a measurement range, yet its sensor size is 0 x 0. A few helpers for
 * directories, streams and DPI scaling stand apart from this.
 */
#include "base/devicefamily.h"

#include "base/devicemodeltable.h"
#include "base/units.h"

#include <QCoreApplication>
#include <QDir>
#include <QIODevice>
#include <QVector>

#include <climits>
#include <cmath>

namespace {

bool typeIn(int devType, unsigned first, unsigned last)
{
    // The cast turns a negative type into a huge number, -1 into 4294967295, so it fails even the
    // ranges that start at 0.
    const auto type = static_cast<unsigned>(devType);
    return type >= first && type <= last;
}

// The registry row of the type, or null when it has none.
const DeviceModel *findRow(int devType)
{
    const QMap<int, DeviceModel> &models = DeviceModelTable::instance().models();
    // The pointer refers into the shared registry, which does not change once built, so callers
    // may use it without copying the row.
    const auto it = models.constFind(devType);
    return it == models.constEnd() ? nullptr : &it.value();
}

// Family A has no registry rows: its designations come from the model table.
QString familyAModelName(int devType)
{
    if (devType == 16)
        return QStringLiteral("QvoKeA");
    if (devType == 17)
        return QStringLiteral("QvoKfA");
    return QString();
}

QRect roundedRect(const QRectF &rect)
{
    // The edges are rounded, not the width, so rectangles that share an edge still share it
    // afterwards. With x 0.4 and width 1.3 the edges become 0 and 2, giving width 2, where
    // rounding the width alone would give 1.
    const int left = qRound(rect.x());
    const int top = qRound(rect.y());
    return QRect(left, top, qRound(rect.x() + rect.width()) - left, qRound(rect.y() + rect.height()) - top);
}

// Lens names in the order in which the first lens table numbers them.
enum class Lens { Wide, Standard, MediumTele, Tele, HighTemp, Macro, None };

// Returns the untranslated source text; QT_TRANSLATE_NOOP merely marks it for the translation
// tools, and lensName translates it at each call.
const char *lensSourceText(Lens lens)
{
    switch (lens) {
    case Lens::Wide:
        return QT_TRANSLATE_NOOP("QObject", "广角镜头");
    case Lens::Standard:
        return QT_TRANSLATE_NOOP("QObject", "标准镜头");
    case Lens::MediumTele:
        return QT_TRANSLATE_NOOP("QObject", "中长焦镜头");
    case Lens::Tele:
        return QT_TRANSLATE_NOOP("QObject", "长焦镜头");
    case Lens::HighTemp:
        return QT_TRANSLATE_NOOP("QObject", "高温镜头");
    case Lens::Macro:
        return QT_TRANSLATE_NOOP("QObject", "微距镜头");
    case Lens::None:
        break;
    }
    return QT_TRANSLATE_NOOP("QObject", "无镜头");
}

// Lens numbering from the wide-angle lens up, with `wideLens` the number of the wide-angle lens.
// Models with `withSpecialLenses` also know the high-temperature (6) and macro (7) lenses.
Lens numberedLens(int lensType, int wideLens, bool withSpecialLenses)
{
    // The cast below relies on Wide to Tele being the first four enumerators, 0 to 3. With
    // wideLens 2, lens 4 gives step 2, MediumTele; with wideLens 1, lens 5 gives step 4 and ends
    // as None.
    const int step = lensType - wideLens;
    if (step >= 0 && step <= 3)
        return static_cast<Lens>(step);
    if (withSpecialLenses && lensType == 6)
        return Lens::HighTemp;
    if (withSpecialLenses && lensType == 7)
        return Lens::Macro;
    return Lens::None;
}

Lens lensOf(int devType, int lensType)
{
    // Must come before the test for 1 to 7, because types 2, 4 and 6 satisfy both and number their
    // wide-angle lens 2, not 1.
    if (isFamilyB640(devType))
        return numberedLens(lensType, 2, true);
    if (typeIn(devType, 1, 7))
        return numberedLens(lensType, 1, true);
    // These families get the standard lens whatever lens number is passed.
    if (isFamilyC(devType) || isAnyFamilyS(devType))
        return Lens::Standard;
    if (devType == 16)
        return numberedLens(lensType, 1, false);
    if (devType == 17)
        return numberedLens(lensType, 2, false);
    return Lens::None;
}

} // namespace

bool isFamilyB(int devType)
{
    // Type 22 lies outside the run 0 to 7. It shares family B's measurement ranges, but lensOf has
    // no numbering for it and answers None.
    return typeIn(devType, 0, 7) || devType == 22;
}
bool isFamilyB640(int devType)
{
    return typeIn(devType, 0, 6) && devType % 2 == 0;
}
bool isFamilyC(int devType)
{
    return typeIn(devType, 8, 15);
}
bool isFamilyC640(int devType)
{
    // This test and the next two divide family C's types 8 to 15 among them without overlap.
    return devType == 8 || devType == 11 || devType == 13;
}
bool isFamilyC400(int devType)
{
    return devType == 10 || devType == 12 || devType == 14;
}
bool isFamilyC384(int devType)
{
    return devType == 9 || devType == 15;
}
bool isFamilyA(int devType)
{
    return typeIn(devType, 16, 17);
}
bool isNotFamilyA(int devType)
{
    // Also true for negative and unknown types, so it does not prove that the type belongs to
    // another family.
    return !isFamilyA(devType);
}
bool isFamilyS(int devType)
{
    return typeIn(devType, 18, 19);
}
bool isFamilyS2(int devType)
{
    return typeIn(devType, 20, 21);
}
bool isAnyFamilyS(int devType)
{
    return typeIn(devType, 18, 21);
}

QSize irSize(int devType)
{
    const DeviceModel *row = findRow(devType);
    return row ? row->irSize : QSize(0, 0);
}

QSize visibleSize(int devType)
{
    const DeviceModel *row = findRow(devType);
    return row ? row->visibleSize : QSize(0, 0);
}

QSize displaySize(int devType)
{
    const DeviceModel *row = findRow(devType);
    return row ? row->displaySize : QSize(0, 0);
}

QRectF displayRect(int devType)
{
    return QRectF(QPointF(0, 0), QSizeF(displaySize(devType)));
}

QSize sensorSizeOfPixelCount(qint64 pixelCount)
{
    if (pixelCount <= 0)
        return QSize();
    QVector<QSize> candidates { QSize(160, 120), QSize(256, 192), QSize(384, 288), QSize(640, 480), QSize(640, 512) };
    for (const DeviceModel &row : DeviceModelTable::instance().models()) {
        // The contains test keeps a size that several rows share, or that is listed above, from
        // counting twice; the loop below would take the repeat for an ambiguity.
        if (!row.irSize.isEmpty() && !candidates.contains(row.irSize))
            candidates.append(row.irSize);
    }
    QSize found;
    for (const QSize &size : qAsConst(candidates)) {
        if (qint64(size.width()) * size.height() != pixelCount)
            continue;
        // A default QSize is invalid, so a valid one means an earlier candidate already matched.
        // 10800 pixels match only 90 x 120 and give that size.
        if (found.isValid())
            return QSize(); // two sizes of that count: none can be told apart
        found = size;
    }
    return found;
}

QSize sceneSizeOfSensor(int devType, const QSize &sensor)
{
    const QSize display = displaySize(devType);
    if (!display.isEmpty())
        return display;
    if (sensor.isEmpty())
        return QSize();
    constexpr int kSceneWidth = 640;
    // Multiplying before dividing keeps the ratio in integer arithmetic: a 256 x 192 sensor gives
    // 192 * 640 / 256 = 480, a 640 x 480 scene.
    return QSize(kSceneWidth, int(qint64(sensor.height()) * kSceneWidth / sensor.width()));
}

QString irSizeText(int devType, const QSize &fileSensor)
{
    const QSize registered = irSize(devType);
    const QSize size = registered.isEmpty() ? fileSensor : registered;
    if (size.width() <= 0 || size.height() <= 0)
        return QString();
    // Ordering the sides makes the portrait 90 x 120 sensor of type 19 read "120x90".
    return QStringLiteral("%1x%2").arg(qMax(size.width(), size.height())).arg(qMin(size.width(), size.height()));
}

int irImageWidth(int devType)
{
    // These are the types of isFamilyC384 and isFamilyC400. They answer 640 instead of their
    // sensor width, so type 14 gives 640 although its row says 400. Other types without a row give
    // 0.
    if (devType == 9 || devType == 10 || devType == 12 || devType == 14 || devType == 15)
        return 640;
    return irSize(devType).width();
}

QString deviceModelName(int devType)
{
    if (const DeviceModel *row = findRow(devType))
        return row->modelName;
    return familyAModelName(devType);
}

QString deviceDisplayName(int devType)
{
    return deviceModelName(devType);
}

int deviceTypeFromName(const QString &name)
{
    const QString lower = name.toLower();
    // The map's keys are lower case, hence the folded name. A miss is -1 because 0 is itself a
    // family B type.
    const int type = DeviceModelTable::instance().nameMap().value(lower, -1);
    if (type != -1 || lower.isEmpty())
        return type;
    for (const int familyA : { 16, 17 }) {
        if (familyAModelName(familyA).toLower() == lower)
            return familyA;
    }
    return -1;
}

QString deviceIp(int devType, bool first)
{
    return deviceIpMap(first).value(devType);
}

const QMap<int, QString> &deviceIpMap(bool first)
{
    const DeviceModelTable &table = DeviceModelTable::instance();
    return first ? table.firstIpMap() : table.secondIpMap();
}

const QMap<int, quint32> &deviceUsbIdMap(bool first)
{
    const DeviceModelTable &table = DeviceModelTable::instance();
    return first ? table.firstUsbIdMap() : table.secondUsbIdMap();
}

int centerSpotPixelCount(int devType)
{
    const DeviceModel *row = findRow(devType);
    // A type without a row gets a single pixel, not the 4 that a DeviceModel starts with.
    return row ? row->centerSpotPixels : 1;
}

int deviceFtpKind(int devType)
{
    const DeviceModel *row = findRow(devType);
    // The default has to be named, since kind 0 means FTP access.
    return row ? row->ftpProf.kind : int(FtpAccessNone);
}

QString deviceFtpPortText(int devType)
{
    const DeviceModel *row = findRow(devType);
    return QString::number(row ? row->ftpProf.port : 21);
}

QString deviceFtpDir(int devType, int mediaKind, bool thumbnail)
{
    const DeviceModel *row = findRow(devType);
    if (row) {
        const DeviceFolderList &folders = thumbnail ? row->ftpProf.thumbnailDirs : row->ftpProf.sourceDirs;
        for (const auto &folder : folders) {
            if (folder.first == mediaKind)
                return folder.second;
        }
    }
    return QStringLiteral("/");
}

bool deviceFtpOption(int devType)
{
    const DeviceModel *row = findRow(devType);
    return row && row->ftpProf.option;
}

QRect deviceCropRect(int devType, int lensType)
{
    const DeviceModel *row = findRow(devType);
    if (!row || row->cropRects.isEmpty())
        return QRect();
    // A lone rectangle applies to whatever lens is asked for: type 13 lists its crop under lens 0,
    // and lens 3 gets it too.
    if (row->cropRects.size() == 1)
        return roundedRect(row->cropRects.first().rect);
    for (const DeviceCropRect &crop : row->cropRects) {
        if (crop.lensType == lensType)
            return roundedRect(crop.rect);
    }
    // With several crops the lens must match exactly; type 5 lists no lens 5 and gives a null
    // rectangle for it.
    return QRect();
}

int maxToolCount(int /*devType*/)
{
    return INT_MAX;
}

QString lensName(int devType, int lensType)
{
    // The context must equal the one in lensSourceText's markers, otherwise no translation is
    // found and the source text is shown.
    return QCoreApplication::translate("QObject", lensSourceText(lensOf(devType, lensType)));
}

void measureRange(int devType, int tempGear, double &min, double &max)
{
    // Neighbouring gears overlap, so 550 degrees lies in both gear 1 and gear 2. Gear 0 and
    // unknown gears share the default range.
    if (isFamilyB(devType)) {
        switch (tempGear) {
        case 1:
            min = 0;
            max = 600;
            return;
        case 2:
            min = 500;
            max = 1200;
            return;
        case 3:
            min = 1000;
            max = 2200;
            return;
        default:
            min = -20;
            max = 120;
            return;
        }
    }
    // Families C and A treat an unknown gear differently: gear 2 gives 0 to 650 here, but -20 to
    // 120 in family A, where gear 1 alone selects the high range.
    if (isFamilyC(devType)) {
        min = tempGear == 0 ? -20 : 0;
        max = tempGear == 0 ? 120 : 650;
        return;
    }
    if (isFamilyA(devType)) {
        min = tempGear == 1 ? 0 : -20;
        max = tempGear == 1 ? 650 : 120;
        return;
    }
    // The minimum exceeds the maximum, so no temperature lies inside. Family S types end here as
    // well.
    min = 10000;
    max = -1000;
}

void measureRangeLimits(int devType, int tempGear, double &min, double &max)
{
    // Families other than B get bounds far beyond their measurement ranges. Family B's gears widen
    // theirs slightly: gear 2 goes from 500 to 1200 out to 490 to 1250.
    if (!isFamilyB(devType)) {
        min = -20000;
        max = 20000;
        return;
    }
    switch (tempGear) {
    case 1:
        min = 0;
        max = 615;
        return;
    case 2:
        min = 490;
        max = 1250;
        return;
    case 3:
        min = 980;
        max = 2250;
        return;
    default:
        min = -20;
        max = 125;
        return;
    }
}

QString rangeText(double min, double max, int unit)
{
    return temperatureText(min, unit) + QLatin1Char('~') + temperatureText(max, unit);
}

int countFilesWithSuffix(QDir &dir, const QString &suffix)
{
    // The suffix needs its own dot: ".jpg" becomes "*.jpg", while "jpg" would also match a name
    // that merely ends in those letters.
    dir.setNameFilters({ QLatin1Char('*') + suffix });
    dir.setFilter(QDir::Files);
    return int(dir.count());
}

bool hasMp4FtypHeader(QIODevice &stream)
{
    const QByteArray head = stream.read(8);
    // An MP4 box starts with a big-endian 32-bit length and a four-letter type. Three zero bytes
    // limit the length to under 256, so 00 00 00 18 followed by "ftyp" passes. The size test comes
    // first to keep at() within bounds on a short read.
    return head.size() == 8 && head.at(0) == 0 && head.at(1) == 0 && head.at(2) == 0 && head.mid(4) == "ftyp";
}

float clampDpiScale(float scale)
{
    // There is no lower bound; 0.5 is returned as it is.
    return scale > 2.0f ? 2.0f : scale;
}
