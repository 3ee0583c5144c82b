// The report data source on a 640 x 512 family B photo (raw frame, gray picture, 1024 x 738 NV12
// visible picture): loadImageData with ten tools beside the same decoding, conversion, statistics
// and render called directly, and irImageWithTools in the thermal mode with twenty tools, marks
// and the colour bar beside renderGrayToRgb of the frame alone.

#include "reportfixtures.h"

#include "base/devicefamily.h"
#include "colorpalette/graytorgb.h"
#include "colorpalette/imgalgorithmobj.h"
#include "colorpalette/paletterenderparam.h"
#include "colorpalette/palettestrips.h"
#include "colorpalette/yuvconvert.h"
#include "filemodel/fileprobe.h"
#include "pdf/data/pdfdatasource.h"
#include "pdf/data/pdfimageloader.h"
#include "records/saveimgjson.h"
#include "tempcalc/atmosphere.h"
#include "tempcalc/grayframe.h"
#include "tempcalc/tempcalibparams.h"
#include "tempcalc/toolstats.h"

#include "common/benchsupport.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstdio>
#include <vector>

namespace {

// Each benchmark works on a photo written once into a shared temporary directory, with its JSON
// document already parsed. A photo becomes a PdfDataSource through loadImageData, and directLoad
// repeats the load by hand with tools taken from such a loaded source, so both sides measure the
// same set. The benchmarks come in pairs whose halves hand timeFrames the same byte count. Each
// stores its result in a local that the first lambda resets and the second fills. main runs them
// and looks the pairs up by their registered names.
constexpr int kType = 4; // 640 x 512, NV12 1024 x 738

// A written photo and the document readFileJson gives back for it.
struct Photo {
    QJsonObject document;
    QString path;
};

// Ten tools ask the fixture for 4 extra rectangles and twenty ask for 14. A toolCount below 6
// would make the number negative.
Photo writePhoto(const QTemporaryDir &dir, int toolCount)
{
    ReportFixtures::SavedPhotoOptions options;
    options.devType = kType;
    options.extraRectangles = toolCount - 6; // the fixture's own six measuring tools
    Photo photo;
    // The tool count is part of the file name, so the ten-tool and twenty-tool photos lie side by
    // side in the one directory.
    photo.path = ReportFixtures::writeSavedPhoto(dir.filePath(QStringLiteral("photo%1.jpg").arg(toolCount)), options);
    readFileJson(photo.path, photo.document, kType);
    return photo;
}

PdfDataSource emptySource()
{
    PdfDataSource source;
    source.setDeviceType(kType);
    return source;
}

PdfDataSource loadedSource(const Photo &photo)
{
    PdfDataSource source = emptySource();
    loadImageData(source, photo.path, photo.document);
    return source;
}

// Made on the first call and removed at program exit, so the path kept in a Photo stays valid for
// every benchmark.
const QTemporaryDir &photoDir()
{
    static const QTemporaryDir dir;
    return dir;
}

// The photo is written on the first call only. Benchmarks call this before timeFrames, which keeps
// the writing and the file parse out of the measured work.
const Photo &tenToolPhoto()
{
    static const Photo photo = writePhoto(photoDir(), 10);
    return photo;
}

const Photo &twentyToolPhoto()
{
    static const Photo photo = writePhoto(photoDir(), 20);
    return photo;
}

// Two bytes per sensor pixel: 640 x 512 gives 655,360 bytes.
std::size_t frameBytes()
{
    const QSize sensor = irSize(kType);
    return std::size_t(sensor.width()) * std::size_t(sensor.height()) * 2;
}

// What one load produces when its steps are called one after the other.
struct DirectResult {
    FrameStats stats;
    FrameMaxMin frame;
    QVector<SendTempToolResult> results;
    QImage infrared;
    QImage visible;
};

// Steps depend on each other in this order: the raw frame becomes temperatures, these give the
// statistics and the frame's extremes, and the extremes go into the render parameters of the
// infrared picture. The visible picture needs none of this and comes last.
DirectResult directLoad(const QJsonObject &document, const QVector<SendTempToolInfo> &tools)
{
    const QSize sensor = irSize(kType);
    const int w = sensor.width();
    const int h = sensor.height();
    const int n = w * h;
    SaveImgJson json;
    json.readJson(document, kType);
    const SaveImgData image = json.saveImage();
    const SaveParamSetting p = image.parameterSetting();
    TempCalibParams block;
    block.fillFromAdjustParam(kType, p.lensInfo());
    DirectResult out;

    const QByteArray raw = QByteArray::fromBase64(image.tempData().toLatin1());
    // The frame is the last 2 * n bytes of the decoded data, and whatever stands before it is
    // skipped. The data must therefore hold at least 2 * n bytes, or the pointer would fall before
    // the buffer.
    const uchar *counts = reinterpret_cast<const uchar *>(raw.constData()) + (raw.size() - 2 * n);
    std::vector<float> values(static_cast<std::size_t>(n));
    // Low byte first whatever the host: the bytes 0x10 0x27 give 0x2710, that is 10000.
    for (int i = 0; i < n; ++i)
        values[std::size_t(i)] = float(qFromLittleEndian<quint16>(counts + 2 * i));
    std::vector<float> uncorrected(static_cast<std::size_t>(n));
    std::vector<float> corrected(static_cast<std::size_t>(n));
    // Conversion goes through two buffers because both stages are needed later: the tool
    // statistics read the uncorrected frame and take the correction as a block, while the frame's
    // extremes come from the corrected one.
    grayFrameToTemps(block, values.data(), w, h, uncorrected.data(), kType, p.reflexTemp(), p.tempEnv(), p.tempAir(),
                     p.hum(), p.distance(), float(p.airTrans()));
    correctFrameTemps(block, w, h, uncorrected.data(), corrected.data(), kType, p.ems(), p.reflexTemp(), p.tempAir(),
                      p.hum(), p.tempEnv());
    TempCorrectionBlock correction;
    correction.devType = kType;
    correction.transmittance = calibTransmittance(block, p.tempEnv(), p.hum(), kType);
    correction.emissivity = p.ems();
    correction.reflectedTemp = p.reflexTemp();
    correction.atmosphereTemp = p.tempAir();
    std::vector<uchar> mask(static_cast<std::size_t>(n), 0);
    out.stats = computeToolStatsCorrected(uncorrected.data(), mask.data(), w, h, tools, correction,
                                          centerSpotPixelCount(kType), out.results);
    // The corrected frame is read only here. Its maximum and minimum become the temperature range
    // of the render below.
    out.frame = frameMaxMin(corrected.data(), w, h);

    const QByteArray gray = QByteArray::fromBase64(image.thermalImageData().toLatin1());
    std::vector<uchar> stripped(static_cast<std::size_t>(n));
    ImgAlgorithmObj::instance().removeStripe(reinterpret_cast<const uchar *>(gray.constData()), stripped.data(), w, h);
    PaletteRenderParam param;
    param.paletteId = 3;
    param.maxTemp = out.frame.max;
    param.minTemp = out.frame.min;
    // The same buffer is passed as source and destination, so the render that follows reads the
    // adjusted gray values. This has to come after removeStripe, which fills the buffer.
    adjustBrightnessContrast(stripped.data(), stripped.data(), stripped.size(), p.brightNess(), p.contrast(),
                             param.maxGray, param.minGray);
    out.infrared = renderGrayToRgb(stripped.data(), stripped.size(), w, h, param,
                                   colorPaletteImage(colorPaletteImageCache(), param.paletteId),
                                   whiteHotPaletteImage(colorPaletteImageCache()));

    const QByteArray yuv = QByteArray::fromBase64(image.cameraImageData().toLatin1());
    const QSize visible = visibleSize(kType);
    // NV12 takes one and a half bytes per pixel, so 1024 x 738 needs 1,133,568 bytes.
    out.visible = nv12ToImage(reinterpret_cast<const uchar *>(yuv.constData()), std::size_t(yuv.size()),
                              visible.width(), visible.height());
    return out;
}

void BM_LoadImageData(benchmark::State &state)
{
    const Photo &photo = tenToolPhoto();
    PdfDataSource source = emptySource();
    // The source is put back to one that knows only its device type, so that a load does not start
    // from the results of the load before.
    benchsupport::timeFrames(
        state, frameBytes(), &source, [&] { source = emptySource(); },
        [&] { loadImageData(source, photo.path, photo.document); });
    // Checked once after the timing, on what the last load left behind. The 10 is the count asked
    // for in tenToolPhoto and has to change with it.
    if (source.toolNames().size() != 10 || source.irImage().isNull() || source.visibleImage().isNull())
        state.SkipWithError("the photo did not load whole");
}
BENCHMARK(BM_LoadImageData)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_DirectLoadSteps(benchmark::State &state)
{
    const Photo &photo = tenToolPhoto();
    // This full load only supplies the tool list and happens before the timing starts.
    const QVector<SendTempToolInfo> tools = loadedSource(photo).toolInfos();
    DirectResult result;
    benchsupport::timeFrames(
        state, frameBytes(), &result, [&] { result = DirectResult(); },
        [&] { result = directLoad(photo.document, tools); });
    if (result.results.size() != 10 || result.infrared.isNull() || result.visible.isNull())
        state.SkipWithError("the direct steps did not run whole");
}
BENCHMARK(BM_DirectLoadSteps)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_IrImageWithTools(benchmark::State &state)
{
    PdfDataSource source = loadedSource(twentyToolPhoto());
    const PdfOverlayFlags everything;
    QImage picture;
    // Twice the raw frame is 1,310,720 bytes, or four for each of the 640 x 512 pixels.
    // BM_RenderGrayAlone passes the same figure.
    benchsupport::timeFrames(
        state, frameBytes() * 2, &picture, [&] { picture = QImage(); },
        [&] { picture = source.irImageWithTools(QTransform(), everything, PdfModeThermal); });
    // The bar adds to the width, so a picture no wider than the plain infrared image means that it
    // was left out.
    if (source.toolInfos().size() != 20 || picture.width() <= source.irImage().width())
        state.SkipWithError("the picture lacks its tools or bar");
}
BENCHMARK(BM_IrImageWithTools)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_RenderGrayAlone(benchmark::State &state)
{
    // Render parameters come from the same twenty-tool photo that BM_IrImageWithTools draws, so
    // both use one palette and one range.
    const PdfDataSource source = loadedSource(twentyToolPhoto());
    const QSize sensor = source.irSize();
    const SaveImgData image = [&] {
        SaveImgJson json;
        json.readJson(twentyToolPhoto().document, kType);
        return json.saveImage();
    }();
    const QByteArray gray = QByteArray::fromBase64(image.thermalImageData().toLatin1());
    // Palette strips are fetched and the gray picture is decoded ahead of the timing, so the
    // measured work is the render call alone. Unlike in directLoad, the gray picture goes in
    // without stripe removal or brightness adjustment.
    const QImage strip = colorPaletteImage(colorPaletteImageCache(), source.renderParam().paletteId);
    const QImage outside = whiteHotPaletteImage(colorPaletteImageCache());
    QImage picture;
    benchsupport::timeFrames(
        state, frameBytes() * 2, &picture, [&] { picture = QImage(); },
        [&] {
            picture = renderGrayToRgb(reinterpret_cast<const uchar *>(gray.constData()), std::size_t(gray.size()),
                                      sensor.width(), sensor.height(), source.renderParam(), strip, outside);
        });
}
BENCHMARK(BM_RenderGrayAlone)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace

int main(int argc, char **argv)
{
    // Qt reads this variable when the application object is constructed, so it must be set before
    // that. A platform chosen by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // labels and the colour bar draw text
    benchsupport::SummaryReporter reporter;
    benchsupport::runBenchmarks(argc, argv, reporter);
    std::printf("\nms per photo (targets: load <= 1.3x the direct steps and <= 100 ms; picture <= 15 ms)\n");
    // Google Benchmark appends "/manual_time" to the name of a benchmark registered with
    // UseManualTime. Renaming a function or changing its registration means changing these strings
    // too.
    benchsupport::printComparison(reporter, "BM_LoadImageData/manual_time", "BM_DirectLoadSteps/manual_time");
    benchsupport::printComparison(reporter, "BM_IrImageWithTools/manual_time", "BM_RenderGrayAlone/manual_time");
    benchmark::Shutdown();
    return 0;
}
