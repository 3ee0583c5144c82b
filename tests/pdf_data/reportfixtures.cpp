/*
 * Builds synthetic photos, JSON documents and one ready data source for the report tests. The
 * family B/C and family A builders fill record objects, turn raw frames and pictures into Base64
 * and let writeJson produce the document. The type 19 builder instead joins a JPEG, an optional
 * document and a binary camera block. These pixel payloads follow from a few shared geometry
 * helpers, so that a tool, the hot pixel and the shield corner agree on coordinates. Nothing is
 * kept between calls: equal arguments describe the same photo.
 */
#include "reportfixtures.h"

#include "configblockbuilder.h"
#include "filemodelfixtures.h"

#include "base/devicefamily.h"
#include "base/temptooltypes.h"
#include "base/units.h"
#include "filemodel/familysblock.h"
#include "filemodel/photocontainer.h"
#include "pdf/data/pdfdatasource.h"
#include "records/imganalysisjson.h"
#include "records/recordjson.h"
#include "records/saveimgjson.h"

#include <QtEndian>

namespace ReportFixtures {

namespace {

// The order of the three counts matters: background below hot below corner. A reader that ignores
// the shield finds 26000 at its corner instead of 20000 at the hot pixel, so a test can tell the
// two apart.
constexpr quint16 kBackgroundCount = 3000;
constexpr quint16 kHotCount = 20000;
constexpr quint16 kCornerCount = 26000;

QPolygonF polygonOf(std::initializer_list<QPointF> points)
{
    return QPolygonF(QVector<QPointF>(points));
}

// Tests for null, not for empty. An empty but non-null array is kept and becomes an empty Base64
// text, which lets a test store a photo without that payload.
QByteArray orDefault(const QByteArray &given, const QByteArray &fallback)
{
    return given.isNull() ? fallback : given;
}

QString base64(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

// Flat frame of 16-bit counts with one hot pixel and, on request, the shield corner. The sensor
// must be wider than 30 and taller than 20 pixels, since the corner position is fixed and is not
// checked here.
QByteArray rawFrame(const QSize &sensor, quint16 background, quint16 hot, quint16 corner, bool withCorner)
{
    QByteArray frame = Fixtures::rawFrame(sensor.width(), sensor.height(), background, hotPixel(sensor).x(),
                                          hotPixel(sensor).y(), hot);
    if (withCorner) {
        // Pixel index in row order, doubled below because a count takes two bytes. On a 640 wide
        // sensor the corner (30, 20) is pixel 20 * 640 + 30 = 12830, at byte 25660.
        const int i = shieldCornerPixel().y() * sensor.width() + shieldCornerPixel().x();
        qToLittleEndian<quint16>(corner, frame.data() + 2 * i);
    }
    return frame;
}

// One byte per pixel, rising from 0 in the first column to 255 in the last, the same in every row.
// With width 64, column 32 gives 32 * 255 / 63 = 129. The std::max keeps a one-pixel width from
// dividing by zero.
QByteArray grayPicture(const QSize &sensor)
{
    QByteArray gray(sensor.width() * sensor.height(), '\0');
    for (int i = 0; i < gray.size(); ++i)
        gray[i] = char(i % sensor.width() * 255 / std::max(sensor.width() - 1, 1));
    return gray;
}

// A 4:2:0 frame: Y 180, chroma neutral.
QByteArray yuvFrame(const QSize &size)
{
    const int luma = size.width() * size.height();
    // The two chroma planes together take half as many bytes as the luma, so a frame holds 3/2
    // bytes per pixel.
    return QByteArray(luma, char(180)) + QByteArray(luma / 2, char(128));
}

TempToolSaveInfo tool(int kind, int index, const QPolygonF &polygon)
{
    TempToolSaveInfo info;
    info.toolType = kind;
    info.toolIndex = index;
    info.polygon = polygon;
    // NaN stands for no number here, so a tool built this way never carries a concrete ems.
    info.ems = std::numeric_limits<float>::quiet_NaN();
    return info;
}

// The fixed tools come first and the optional rectangles follow. Apart from the two points and the
// tools around the hot pixel, the positions don't scale with the sensor.
QList<TempToolSaveInfo> savedTools(const QSize &sensor, int extraRectangles)
{
    const QPoint hot = hotPixel(sensor);
    const QPoint stored = storedPointPixel(sensor);
    QList<TempToolSaveInfo> tools;
    tools << tool(ToolPoint, -1, polygonOf({ QPointF(hot) }));
    tools << tool(ToolPoint, 1, polygonOf({ QPointF(stored) }));
    tools << tool(ToolLine, 1, polygonOf({ QPointF(5, 40), QPointF(60, 40) }));
    tools << tool(ToolRect, 1, polygonOf({ QPointF(hot - QPoint(5, 5)), QPointF(hot + QPoint(5, 5)) }));
    tools << tool(ToolCircle, 1, polygonOf({ QPointF(40, 50), QPointF(60, 70) }));
    // An outline is stored twice: polygon holds just two opposite corners, znmbList the full
    // contour. The 100 flags match the 10 by 10 pixels from 70 to 79 and from 50 to 59, both ends
    // included.
    TempToolSaveInfo outline = tool(ToolOutline, 1, polygonOf({ QPointF(70, 50), QPointF(79, 59) }));
    outline.znmbList = { polygonOf({ QPointF(70, 50), QPointF(79, 50), QPointF(79, 59), QPointF(70, 59) }) };
    outline.znmbBools = QVector<bool>(100, true);
    tools << outline;
    const QRectF shield = shieldRect();
    // QRectF::bottomRight() is the true corner, (10 + 20, 10 + 10) = (30, 20), without the
    // one-pixel offset of QRect. That is what makes it meet shieldCornerPixel().
    tools << tool(ToolShield, 1, polygonOf({ shield.topLeft(), shield.bottomRight() }));
    // Cells are 12 pixels wide, with at least one column so that the modulo and division below
    // never see zero. A 640 wide sensor gets 53 columns; the last rectangle spans x 626 to 635 and
    // stays inside.
    const int columns = std::max(sensor.width() / 12, 1);
    for (int i = 0; i < extraRectangles; ++i) {
        // Fills row by row from (2, 82): with 53 columns, rectangle 53 starts the second row at
        // (2, 94). The height is not checked, so many rectangles need a tall sensor.
        const QPointF corner(2 + i % columns * 12, 82 + i / columns * 12);
        // Numbering starts at 2 because index 1 is the rectangle around the hot pixel.
        tools << tool(ToolRect, i + 2, polygonOf({ corner, corner + QPointF(9, 9) }));
    }
    return tools;
}

// Overwrites eight bytes in place; the array must already reach offset + 8.
void putU64LE(QByteArray &bytes, int offset, quint64 value)
{
    qToLittleEndian<quint64>(value, bytes.data() + offset);
}

} // namespace

// Three quarters across and one quarter down: (48, 12) for 64 x 48. It lies right of the shield
// only when the sensor is wider than about 40 pixels.
QPoint hotPixel(const QSize &sensor)
{
    return QPoint(sensor.width() * 3 / 4, sensor.height() / 4);
}

QRectF shieldRect()
{
    return QRectF(10, 10, 20, 10);
}

QPoint shieldCornerPixel()
{
    return QPoint(30, 20);
}

QPoint storedPointPixel(const QSize &sensor)
{
    return QPoint(sensor.width() / 2, sensor.height() / 2);
}

QByteArray savedRawFrame(const QSize &sensor)
{
    return rawFrame(sensor, kBackgroundCount, kHotCount, kCornerCount, true);
}

// The id is used only as the colour index; the stops are the same for every id.
ColorPaletteUnit customPalette(int paletteId)
{
    GradientUnit cold;
    cold.setPos(0.0);
    cold.setRgb(QColor(0, 0, 255));
    GradientUnit hot;
    hot.setPos(1.0);
    hot.setRgb(QColor(255, 0, 0));
    ColorPaletteUnit palette;
    palette.setStops({ cold, hot });
    palette.setColorIndex(paletteId);
    return palette;
}

// Fills the parameters first, then the image data, then the outer record, and lets writeJson turn
// the whole into the returned object.
QJsonObject savedPhotoDocument(const SavedPhotoOptions &options)
{
    const int type = options.devType;
    const QSize sensor = irSize(type);
    SaveParamSetting p;
    p.setAnalyzeWidth(sensor.width());
    p.setAnalyzeHeight(sensor.height());
    p.setLensInfo(Fixtures::calibrationRecord());
    p.setMeasureParams(0.95f, options.humidity, options.distance, 26.0f, 24.0f, 25.0f, 0.98f);
    p.setTempDew(12.5f);
    // The reader exchanges the alarm and custom numbers of the file; store the file's form.
    const int held = isFamilyB(type) ? toFamilyBPaletteIndex(options.paletteId) : options.paletteId;
    p.setChooseColor(RecordJson::exchangePaletteNumber(held));
    p.setIsothermalType(options.isothermMode);
    p.setImageMode(options.imageMode);
    p.setSupresOn(options.superResolution);
    p.storeMixTrans(40);
    p.setPipTrans(70);

    SaveImgData image;
    image.setParameterSetting(p);
    // Only the extra shields go in this list. The standard one is stored as a ToolShield tool by
    // savedTools.
    QList<QPolygonF> shields;
    for (const QRectF &rect : options.extraShields)
        shields.append(QPolygonF(rect));
    image.setShields(shields);
    image.setTempTools(savedTools(sensor, options.extraRectangles), type);
    DoodleSaveInfo doodle;
    doodle.polygon = polygonOf({ QPointF(5, 60), QPointF(20, 70), QPointF(30, 60) });
    doodle.penColor = QColor(0, 255, 0);
    doodle.penWidth = 3;
    image.setGraffitis({ doodle });
    // The pair names rectangle 1 and circle 1, so both must stay in savedTools for it to resolve.
    image.setDiffData({ kDiffPair });
    SmartMeterJson meter;
    meter.setName(QStringLiteral("clamp meter"));
    meter.setValues({ QStringLiteral("12.5A"), QStringLiteral("230V") });
    image.setSmartMeterData({ meter });
    image.setRemarks(kRemark);
    // Keyed by each palette's own colour index, so of two palettes with the same index the later
    // one wins.
    QMap<int, ColorPaletteUnit> palettes;
    for (const ColorPaletteUnit &palette : options.customPalettes)
        palettes.insert(palette.colorIndex(), palette);
    image.setCustomColorPaletteData(palettes);
    // A 2-byte header in front of the frame: readers take the last 2 x n bytes.
    image.setTempData(base64(orDefault(options.tempData, QByteArray(2, '\x7f') + savedRawFrame(sensor))));
    image.setThermalImageData(base64(orDefault(options.grayData, grayPicture(sensor))));
    // The default visible frame uses the size that belongs to the device type, not the sensor
    // size.
    image.setCameraImageData(base64(orDefault(options.visibleData, yuvFrame(visibleSize(type)))));

    SaveImgJson json;
    json.setSN(QStringLiteral("SN-%1").arg(type));
    json.setSaveDate(kSaveDateMs);
    json.setSaveImage(image);
    QJsonObject object;
    json.writeJson(object);
    return object;
}

// The embedded picture has the sensor's size. The path comes back only after a successful write,
// so callers can check the result for emptiness.
QString writeSavedPhoto(const QString &path, const SavedPhotoOptions &options)
{
    const QSize sensor = irSize(options.devType);
    const bool written = writeRadiometricPhoto(path, Fixtures::testPicture(sensor.width(), sensor.height()),
                                               savedPhotoDocument(options), options.devType);
    return written ? path : QString();
}

// Same geometry as the saved photos, but written through the analysis record. The shield is fixed,
// so the sensor must be larger than 30 x 20.
QJsonObject familyADocument(const QSize &sensor, int paletteId)
{
    ImgTempParameterJson params;
    params.init(0.93f, 55.0f, 1.0f, 25.0f, 25.0f, 25.0f);
    params.setQvoKeAFristCalData(base64(ConfigBlockBuilder(6).bytes()));
    params.setLensGray({ 3500, 4500, 10000, 3500, 4500, 10000 });
    params.setDevType(16);
    params.setFCalDistance(1.0);
    params.setFRealFPA(30.0);
    params.setFCalFPA(30.0);
    params.setFBoardTemp(16.0);
    params.setFenvValue({ 1, 2, 3, 4 });
    params.setFEnvCompensations(QVector<float>(20, 0.0f));
    params.setFBlackTemps(QVector<float>(8, 0.0f));
    params.setFDistanceTables(QVector<float>(8, 0.0f));
    params.setNblackTemp(0);

    ImgAnalysisJson json;
    json.setTempParam(params);
    IsoInfoJson iso;
    iso.setValues(0, paletteId, false, 30.0, 20.0, 0, 0, 0, 0, 0, 255);
    // The custom palette is always present under 11, whatever paletteId selects; passing 11 makes
    // it the chosen one.
    iso.setCustomColorPaletteData({ { 11, customPalette(11) } });
    json.setIsoInfo(iso);
    const QPoint hot = hotPixel(sensor);
    QList<TempMeasuringToolJson> tools;
    const auto add = [&tools](int kind, int index, const QPolygonF &polygon) {
        TempMeasuringToolJson tool;
        tool.setToolType(kind);
        tool.setToolIndex(index);
        tool.setToolRect(polygon);
        tools.append(tool);
    };
    add(ToolPoint, -1, polygonOf({ QPointF(hot) }));
    add(ToolPoint, 1, polygonOf({ QPointF(storedPointPixel(sensor)) }));
    // QPolygonF built from a rectangle has five points, the last closing the contour, unlike the
    // two-corner polygons of savedTools.
    add(ToolRect, 1, QPolygonF(QRectF(hot - QPoint(3, 3), hot + QPoint(3, 3))));
    json.setTempInfos(tools);
    json.setShields({ QPolygonF(shieldRect()) });
    json.setDiffs({ QStringLiteral("P1\u25b3R1") });
    json.setPhotoTime(QStringLiteral("20240305101112"));
    json.setRemarks(kRemark);
    // No header precedes this frame, unlike in savedPhotoDocument. The counts differ too, but keep
    // the order background, hot pixel, shield corner.
    json.setIrTempData(base64(rawFrame(sensor, 3500, 9000, 9500, true)));
    json.setIrImgData(base64(grayPicture(sensor)));
    json.setVImgData(base64(Fixtures::jpeg(Fixtures::testPicture(64, 48))));
    QJsonObject object;
    json.writeJson(object);
    return object;
}

// The file is the JPEG, then the document, then the block. The tool and shield options have an
// effect only with withDocument set; otherwise the document stays empty and its length is 0.
QString writeFamilySPhoto(const QString &path, const CameraBlockOptions &options, qint64 truncateTo)
{
    const int n = FamilySBlock::kPixelCount;
    QByteArray document;
    if (options.withDocument) {
        ImgAnalysisJson json;
        ImgTempParameterJson params;
        params.init(0.91f, 55.0f, 1.0f, 25.0f, 25.0f, 25.0f);
        json.setTempParam(params);
        json.setColorPaletteId(4);
        json.setPhotoTime(QStringLiteral("20240305101112"));
        QList<TempMeasuringToolJson> tools;
        if (!options.pointDisplay.isEmpty()) {
            TempMeasuringToolJson point;
            point.setToolType(ToolPoint);
            point.setToolIndex(1);
            point.setToolRect(options.pointDisplay);
            tools.append(point);
        }
        if (options.nanPoints) {
            TempMeasuringToolJson bad;
            bad.setToolType(ToolRect);
            bad.setToolIndex(2);
            const double nan = std::numeric_limits<double>::quiet_NaN();
            // Each corner has one NaN coordinate, and the finite 1e300 is far beyond the range of
            // int.
            bad.setToolRect(polygonOf({ QPointF(nan, 3), QPointF(1e300, nan) }));
            tools.append(bad);
        }
        json.setTempInfos(tools);
        // A default QRectF has no extent and is not valid, so by default no shield is written.
        if (options.shieldDisplay.isValid())
            json.setShields({ QPolygonF(options.shieldDisplay) });
        QJsonObject object;
        json.writeJson(object);
        document = Fixtures::compact(object);
    }

    FamilySBlock block(QByteArray(FamilySBlock::kSize, '\0'));
    FamilySBlock::Changes changes;
    changes.paletteCode = quint8(options.paletteCode);
    changes.emissivity = options.emissivity;
    changes.irWidth = 90;
    changes.irHeight = 120;
    changes.temperatures = QVector<float>(n, 20.0f);
    // Row-major index on the 90 wide sensor: the default (60, 30) is 30 * 90 + 60 = 2760.
    // options.hot must lie inside the sensor.
    changes.temperatures[options.hot.y() * 90 + options.hot.x()] = 45.0f;
    // apply takes the document's length, so the document has to be complete before this point.
    block.apply(changes, quint32(document.size()));
    // From here on the edits go to this array, not to block. Each replacement is as long as what
    // it replaces, so the block keeps its size and later offsets stay right.
    QByteArray bytes = block.bytes();
    QByteArray gray(n, '\0');
    for (int i = 0; i < n; ++i)
        gray[i] = char(i % 90 * 2);
    bytes.replace(FamilySBlock::kIrPictureOffset, n, gray);
    putU64LE(bytes, FamilySBlock::kCaptureTimeOffset, quint64(options.captureMs));
    // Padded with zeros to exactly 12 bytes; a shorter text would shrink the block and shift its
    // tail.
    bytes.replace(FamilySBlock::kSize - 32, 12, QByteArray("QvoKhS+").leftJustified(12, '\0'));

    QByteArray file = Fixtures::jpeg(Fixtures::testPicture(90, 120)) + document + bytes;
    // Zero leaves an empty file, and a length beyond the end changes nothing.
    if (truncateTo >= 0)
        file.truncate(int(truncateTo));
    return Fixtures::writeFile(path, file) ? path : QString();
}

PdfDataSource handFilledSource(int tempUnit, int distanceUnit)
{
    PdfDataSource source;
    source.setDeviceType(4);
    source.setUnits(tempUnit, distanceUnit);
    source.setDeviceModel(QStringLiteral("QvoKkX"));
    source.setSerialNumber(QStringLiteral("SN-4"));
    source.setIrResolution(QStringLiteral("640x512"));
    source.setImageSize(QStringLiteral("812kb"));
    source.setShootingTime(QStringLiteral("2024/03/05 10:11:12"));
    source.setReportTime(QStringLiteral("2024/03/06 08:00:00"));
    source.setMaxTemp(150.0f);
    source.setMinTemp(-30.0f);
    // Taken as Celsius, 36.85 is exactly 310 K; 26.85 and 16.85 below give 300 K and 290 K.
    source.setAvgTemp(36.85f);
    source.setRangeLow(-20.0);
    source.setRangeHigh(125.0);
    source.setEmissivity(0.956);
    source.setReflectedTemp(26.85);
    source.setAmbientTemp(kNoMaxTemperature);
    source.setHumidity(55.0);
    source.setDistance(2.0);
    source.setDewPointTemp(16.85);
    source.setTransmittance(0.984);

    QMap<QString, SendTempToolResult> results;
    SendTempToolResult rect;
    rect.toolType = ToolRect;
    rect.toolIndex = 1;
    rect.max = 40.0f;
    rect.min = 20.0f;
    rect.avg = 30.04f;
    // Ten samples from 20 to 38 in steps of 2. The maximum, minimum and average above are set by
    // hand and not computed from them.
    for (int i = 0; i < 10; ++i)
        rect.tempDatas.append({ i, 0, 20.0f + 2.0f * i });
    results.insert(QStringLiteral("R1"), rect);
    SendTempToolResult line;
    line.toolType = ToolLine;
    line.toolIndex = 1;
    line.max = 35.5f;
    line.min = 21.2f;
    line.avg = 25.0f;
    line.tempDatas = { { 0, 0, 21.2f }, { 1, 0, 35.5f }, { 2, 0, 25.0f } };
    results.insert(QStringLiteral("L1"), line);
    source.setToolResults(results);
    // P3 and L2 have no entry in the results, so the names also cover tools without a measurement.
    source.setToolNames({ QStringLiteral("L1"), QStringLiteral("R1"), QStringLiteral("P3"), QStringLiteral("L2") });
    // Only the first name joins two tools that have results. The others are a single tool, three
    // tools, a missing left side and a pair whose second tool has no result.
    source.setDiffNames({ QStringLiteral("R1\u25b3L1"), QStringLiteral("R1"), QStringLiteral("R1\u25b3L1\u25b3P3"),
                          QStringLiteral("\u25b3L1"), QStringLiteral("R1\u25b3P3") });
    return source;
}

} // namespace ReportFixtures
