/*
 * Tests the C interface of the image library, and the parser of its alignment file, on synthetic
 * images with known answers. Each test creates an instance, describes OpenCV matrices as raw image
 * descriptors, calls an operation and wraps the returned descriptor to compare pixels. Descriptors
 * only point at pixels, so the matrices must outlive the calls. Order matters in two places: a
 * super-resolution model has to be loaded before use, and alignment steps show up in the result
 * only after they are saved. Random inputs use fixed seeds, so runs are repeatable.
 */
#include "imgalgo/alignconfig.h"
#include "imgalgo/imagealgorithms.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// ia_deleteInstance takes the address of a pointer. The address of the parameter is passed, so the
// pointer held by the unique_ptr itself is not touched.
struct InstanceDeleter {
    void operator()(IaInstance *instance) const { ia_deleteInstance(&instance); }
};
using Instance = std::unique_ptr<IaInstance, InstanceDeleter>;

// Returns an empty Instance when creation fails, so a caller that passes a config path checks the
// result before using it. A null path creates an instance without a file.
Instance createInstance(const char *configPath = nullptr)
{
    IaInstance *raw = nullptr;
    if (!ia_createInstance(&raw, configPath))
        return nullptr;
    return Instance(raw);
}

// Points at the pixels of the matrix without copying them, so the matrix must stay alive and keep
// its buffer while the descriptor is used. Size and row length are stored in 16 bits and must not
// exceed 65535; an RGB image 800 pixels wide has rows of 2400 bytes. The stride is taken from the
// matrix, so a cut-out of a wider matrix works too.
AlignImageDesc describe(cv::Mat &mat)
{
    return AlignImageDesc { static_cast<uint16_t>(mat.cols), static_cast<uint16_t>(mat.rows),
                            static_cast<uint16_t>(mat.elemSize()), static_cast<uint16_t>(mat.step[0]), mat.data };
}

// The reverse of describe(), for 8-bit images with one channel per byte of a pixel. The matrix
// borrows the memory and does not free it, so it is valid only as long as desc.data is.
cv::Mat wrapOutput(const AlignImageDesc &desc)
{
    return cv::Mat(desc.height, desc.width, CV_8UC(desc.bytesPerPixel), desc.data, desc.stride);
}

// Writes the exact layout the parser accepts, including the space after the bracket and the final
// line feed. The malformed rows below are made by altering this text. QString::arg replaces only a
// percent sign followed by a number, so the %YAML header stays as it is.
QByteArray configText(int x, int y, int w, int h, int left, int top)
{
    return QStringLiteral("%YAML:1.0\nImgAlignRect:[ %1, %2, %3, %4]\nImgLeftOffset:%5\nImgTopOffset:%6\n")
        .arg(x)
        .arg(y)
        .arg(w)
        .arg(h)
        .arg(left)
        .arg(top)
        .toUtf8();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A short write counts as a failure. Truncating lets the same path be written again for
    // another row without leftovers from a longer file.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Smooth random texture, full 8-bit range, RGB.
cv::Mat texture(cv::Size size, int seed)
{
    // The seed alone decides the picture, so the same seed and size give the same texture each
    // time.
    cv::RNG rng(seed);
    cv::Mat noise(size, CV_32F);
    rng.fill(noise, cv::RNG::UNIFORM, 0.0, 1.0);
    // An empty kernel size lets OpenCV derive it from the sigma of 4.
    cv::GaussianBlur(noise, noise, cv::Size(), 4.0);
    // Blurring averages the noise towards its mean and leaves little contrast, so the range is
    // stretched to 0 to 255 afterwards, not before.
    cv::normalize(noise, noise, 0, 255, cv::NORM_MINMAX);
    cv::Mat gray, rgb;
    noise.convertTo(gray, CV_8U);
    cv::cvtColor(gray, rgb, cv::COLOR_GRAY2RGB);
    return rgb;
}

// The result ends with a slash because callers append a bare file name, and cleanPath() removes a
// trailing one. The path depends on THERMAL_TEST_DATA being set.
QString modelDir()
{
    // The shipped files, found from the test data folder (tests/data) of the source tree.
    return QDir::cleanPath(qEnvironmentVariable("THERMAL_TEST_DATA") + QStringLiteral("/../../resources/models"))
        + QLatin1Char('/');
}

// Column means of out minus the clean ramp: the stripe noise left.
double columnResidualVariance(const cv::Mat &image, const cv::Mat &clean)
{
    // Averaging down each column nearly cancels the noise of single pixels and keeps what a whole
    // column has in common.
    cv::Mat means, cleanMeans;
    cv::reduce(image, means, 0, cv::REDUCE_AVG, CV_64F);
    cv::reduce(clean, cleanMeans, 0, cv::REDUCE_AVG, CV_64F);
    cv::Scalar mean, stddev;
    cv::meanStdDev(means - cleanMeans, mean, stddev);
    // Variance plus squared mean is the mean square of the differences, so a uniform brightness
    // shift counts as an error as well. Differences of 3 and -1 have mean 1 and deviation 2, which
    // gives 4 + 1 = 5, the same as (9 + 1) / 2.
    return stddev[0] * stddev[0] + mean[0] * mean[0];
}

} // namespace

class TestImageAlgorithms final : public QObject {
    Q_OBJECT
private slots:
    void configParsing_data();
    void configParsing();
    void malformedConfigKeepsOldValues();
    void createFailsOnBadConfig();
    void nullHandlesAndBadDescriptorsFail();
    void pipCutsTheShiftedRegion();
    void fusionKeepsInfraredSize();
    void manualStepsAndSavedResult();
    void autoAlignRecoversShift_data();
    void autoAlignRecoversShift();
    void destripingCutsColumnNoise();
    void grayOperationsKeepSize_data();
    void grayOperationsKeepSize();
    void edgeEnhancementSaturates();
    void superResNeedsValidModel_data();
    void superResNeedsValidModel();
    void sketchEdgesAroundWarmDisc();
    void sketchEdgesNeedAnOutline();

private:
    // One folder shared by all the test functions and deleted with this object. Tests use
    // different file names in it; missing.yaml must never be written, since two tests need it to
    // be absent.
    QTemporaryDir m_dir;
};

void TestImageAlgorithms::configParsing_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("default") << configText(0, 0, 640, 512, 0, 0) << true;
    QTest::newRow("negative offsets") << configText(164, 144, 637, 482, -12, -65535) << true;
    // 65535 is the largest accepted value in every field; offsets may also go down to -65535.
    QTest::newRow("largest") << configText(65535, 65535, 65535, 65535, 65535, 65535) << true;
    // Leading zeros and a minus zero are refused, so each number has just one accepted spelling.
    QTest::newRow("leading zero") << QByteArray(
        "%YAML:1.0\nImgAlignRect:[ 01, 0, 640, 512]\nImgLeftOffset:0\nImgTopOffset:0\n")
                                  << false;
    QTest::newRow("minus zero") << QByteArray(
        "%YAML:1.0\nImgAlignRect:[ 0, 0, 640, 512]\nImgLeftOffset:-0\nImgTopOffset:0\n")
                                << false;
    QTest::newRow("zero width") << configText(0, 0, 0, 512, 0, 0) << false;
    QTest::newRow("negative x") << configText(-1, 0, 640, 512, 0, 0) << false;
    QTest::newRow("offset too big") << configText(0, 0, 640, 512, 65536, 0) << false;
    // Too large even for a 32-bit integer, so the parser has to detect the overflow and not wrap
    // around to some value within range.
    QTest::newRow("huge number") << QByteArray(
        "%YAML:1.0\nImgAlignRect:[ 0, 0, 99999999999, 512]\nImgLeftOffset:0\nImgTopOffset:0\n")
                                 << false;
    QTest::newRow("no final line feed") << configText(0, 0, 640, 512, 0, 0).chopped(1) << false;
    QTest::newRow("extra line") << configText(0, 0, 640, 512, 0, 0) + "x:1\n" << false;
    QTest::newRow("crlf") << configText(0, 0, 640, 512, 0, 0).replace("\n", "\r\n") << false;
    QTest::newRow("misspelt key") << configText(0, 0, 640, 512, 0, 0).replace("ImgTopOffset", "ImgTopOfset") << false;
    QTest::newRow("missing space") << configText(0, 0, 640, 512, 0, 0).replace("[ ", "[") << false;
    // The longer search text matches only the left offset, because the top offset is not followed
    // by another key.
    QTest::newRow("fraction") << configText(0, 0, 640, 512, 0, 0).replace("Offset:0\nImgTop", "Offset:0.5\nImgTop")
                              << false;
    QTest::newRow("three values") << QByteArray(
        "%YAML:1.0\nImgAlignRect:[ 0, 0, 640]\nImgLeftOffset:0\nImgTopOffset:0\n")
                                  << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void TestImageAlgorithms::configParsing()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, valid);
    const auto config = imgalgo::parseAlignConfig(std::string_view(text.constData(), size_t(text.size())));
    QCOMPARE(config.has_value(), valid);
    if (!valid)
        return;
    // Writing the parsed values out again must give the same bytes. This checks all six fields at
    // once and works because an accepted text has a single spelling.
    const QByteArray again = configText(config->rectX, config->rectY, config->rectWidth, config->rectHeight,
                                        config->leftOffset, config->topOffset);
    QCOMPARE(again, text);
}

void TestImageAlgorithms::malformedConfigKeepsOldValues()
{
    const QString good = m_dir.filePath(QStringLiteral("good.yaml"));
    const QString bad = m_dir.filePath(QStringLiteral("bad.yaml"));
    QVERIFY(writeFile(good, configText(10, 20, 640, 512, 3, -4)));
    // Only the left offset is broken; the lines around it are still valid, so a parser that stored
    // values as it went would leave a mixture behind.
    QVERIFY(writeFile(bad, configText(10, 20, 640, 512, 3, -4).replace("ImgLeftOffset:3", "ImgLeftOffset:x")));
    Instance instance = createInstance();
    QVERIFY(ia_replaceConfigFile(instance.get(), QFile::encodeName(good).constData()));
    QVERIFY(!ia_replaceConfigFile(instance.get(), QFile::encodeName(bad).constData()));
    QVERIFY(!ia_replaceConfigFile(instance.get(),
                                  QFile::encodeName(m_dir.filePath(QStringLiteral("missing.yaml"))).constData()));
    // Both failed replacements, the malformed file and the missing one, must leave the offsets of
    // the good file in place.
    int x = 0, y = 0;
    QVERIFY(ia_getAlignResult(instance.get(), &x, &y));
    QCOMPARE(x, 3);
    QCOMPARE(y, -4);
}

void TestImageAlgorithms::createFailsOnBadConfig()
{
    // Starts as a non-null pointer that is never followed, so the check below proves that a failed
    // creation sets it to null.
    IaInstance *raw = reinterpret_cast<IaInstance *>(this);
    QVERIFY(!ia_createInstance(&raw, QFile::encodeName(m_dir.filePath(QStringLiteral("missing.yaml"))).constData()));
    QVERIFY(raw == nullptr);
    QVERIFY(!ia_createInstance(nullptr, nullptr));
    ia_deleteInstance(&raw); // null is allowed
    ia_deleteInstance(nullptr);
}

void TestImageAlgorithms::nullHandlesAndBadDescriptorsFail()
{
    cv::Mat gray(8, 8, CV_8UC1, cv::Scalar(1));
    cv::Mat rgb(8, 8, CV_8UC3, cv::Scalar::all(1));
    AlignImageDesc in = describe(gray);
    AlignImageDesc colour = describe(rgb);
    // Starts zeroed and is passed to the failing calls below; the last check of this test shows
    // that none of them stored an output pointer.
    AlignImageDesc out {};
    int x = 0;
    QVERIFY(!ia_imageTWB(nullptr, &in, &out));
    QVERIFY(!ia_imagePip(nullptr, &colour, &colour, &out, 0, 0, true));
    QVERIFY(!ia_getAlignResult(nullptr, &x, &x));
    QVERIFY(!ia_saveAlignResult(nullptr));
    QVERIFY(!ia_replaceConfigFile(nullptr, "x"));

    Instance instance = createInstance();
    IaInstance *h = instance.get();
    QVERIFY(!ia_imageTWB(h, nullptr, &out));
    QVERIFY(!ia_imageTWB(h, &in, nullptr));
    QVERIFY(!ia_imageTWB(h, &colour, &out)); // colour where gray is expected
    QVERIFY(!ia_imagePip(h, &in, &colour, &out, 0, 0, true)); // gray where colour is expected
    // A row of 8 one-byte pixels needs at least 8 bytes, so a stride of 7 cannot hold it.
    AlignImageDesc shortStride = in;
    shortStride.stride = 7;
    QVERIFY(!ia_imageIREdge(h, &shortStride, &out, 1));
    AlignImageDesc noData = in;
    noData.data = nullptr;
    QVERIFY(!ia_imageIREdge(h, &noData, &out, 1));
    // Strength 11 is just above 10, which edgeEnhancementSaturates uses successfully.
    QVERIFY(!ia_imageIREdge(h, &in, &out, 11));
    QVERIFY(!ia_imageRemovalStripe8b(h, &in, &out, 9, 8)); // size differs from the descriptor
    // Fusion knows the modes 0 and 1, both used in fusionKeepsInfraredSize; 2 must be refused.
    QVERIFY(!ia_imageFusion(h, &colour, &colour, &out, 2, 0, 0, true));
    // Manual steps take the directions 0 to 3, so 4 is the first invalid one.
    QVERIFY(!ia_imageAlign(h, &colour, &colour, &out, 1, 4));
    QVERIFY(!ia_getAlignResult(h, nullptr, &x));
    // One more than the largest offset that the config format allows.
    QVERIFY(!ia_setAlignResult(h, 65536, 0));
    QCOMPARE(out.data, nullptr);
}

void TestImageAlgorithms::pipCutsTheShiftedRegion()
{
    const QString path = m_dir.filePath(QStringLiteral("pip.yaml"));
    // The rectangle has the size of the infrared image, 64x48, so the region is cut out without
    // scaling and can be compared pixel by pixel.
    QVERIFY(writeFile(path, configText(20, 10, 64, 48, 5, -3)));
    Instance instance = createInstance(QFile::encodeName(path).constData());
    QVERIFY(instance);
    cv::Mat visible = texture(cv::Size(120, 80), 1);
    cv::Mat infrared(48, 64, CV_8UC3, cv::Scalar::all(9));
    AlignImageDesc ir = describe(infrared), vis = describe(visible), out {};

    QVERIFY(ia_imagePip(instance.get(), &ir, &vis, &out, 2, 1, true));
    QCOMPARE(int(out.width), 64);
    QCOMPARE(int(out.height), 48);
    QCOMPARE(int(out.bytesPerPixel), 3);
    // Region origin: rectangle + offsets + call offsets = (27, 8).
    const cv::Mat expected = visible(cv::Rect(27, 8, 64, 48));
    QCOMPARE(cv::norm(wrapOutput(out), expected, cv::NORM_INF), 0.0);

    // Moved past the visible image's right edge: the overhang is black.
    QVERIFY(ia_imagePip(instance.get(), &ir, &vis, &out, 70, 0, false));
    const cv::Mat shifted = wrapOutput(out);
    QCOMPARE(cv::norm(shifted(cv::Rect(0, 0, 25, 48)), visible(cv::Rect(95, 7, 25, 48)), cv::NORM_INF), 0.0);
    // countNonZero() accepts a single channel only, so the three channels are first laid out side
    // by side as one.
    QCOMPARE(cv::countNonZero(shifted(cv::Rect(25, 0, 39, 48)).reshape(1)), 0);
}

void TestImageAlgorithms::fusionKeepsInfraredSize()
{
    Instance instance = createInstance();
    cv::Mat visible(600, 800, CV_8UC3, cv::Scalar::all(120)); // flat: no detail to add
    cv::Mat infrared = texture(cv::Size(320, 256), 2);
    AlignImageDesc ir = describe(infrared), vis = describe(visible), out {};
    // Mode 1 adds the detail of the visible image to the infrared one. A flat visible image has
    // none, so the infrared image comes back, give or take one level of rounding.
    QVERIFY(ia_imageFusion(instance.get(), &ir, &vis, &out, 1, 0, 0, true));
    QCOMPARE(int(out.width), 320);
    QCOMPARE(int(out.height), 256);
    QVERIFY(cv::norm(wrapOutput(out), infrared, cv::NORM_INF) <= 1.0);

    // Mode 0 blends both images half and half: an infrared value of 200 with the visible 120 gives
    // 160.
    QVERIFY(ia_imageFusion(instance.get(), &ir, &vis, &out, 0, 0, 0, true));
    cv::Mat expected;
    cv::addWeighted(infrared, 0.5, visible(cv::Rect(0, 0, 320, 256)), 0.5, 0.0, expected);
    QVERIFY(cv::norm(wrapOutput(out), expected, cv::NORM_INF) <= 1.0);
}

void TestImageAlgorithms::manualStepsAndSavedResult()
{
    Instance instance = createInstance();
    IaInstance *h = instance.get();
    cv::Mat image = texture(cv::Size(64, 48), 3);
    AlignImageDesc desc = describe(image), out {};
    QVERIFY(ia_setAlignResult(h, 10, 20));
    // Down, down, right, left, left, up, up, up.
    for (int direction : { 0, 0, 2, 3, 3, 1, 1, 1 })
        QVERIFY(ia_imageAlign(h, &desc, &desc, &out, 1, direction));
    QCOMPARE(int(out.width), 64);
    int x = 0, y = 0;
    QVERIFY(ia_getAlignResult(h, &x, &y));
    QCOMPARE(QPoint(x, y), QPoint(10, 20)); // not saved yet
    // The steps so far are pending: reading the result returned the values set at the start, and
    // only saving makes the moved position visible.
    QVERIFY(ia_saveAlignResult(h));
    QVERIFY(ia_getAlignResult(h, &x, &y));
    // In x, one step right and two left make 10 - 1 = 9; in y, two down and three up make 20 - 1 =
    // 19.
    QCOMPARE(QPoint(x, y), QPoint(9, 19));
}

void TestImageAlgorithms::autoAlignRecoversShift_data()
{
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    QTest::addColumn<int>("scale");
    QTest::newRow("right up") << 7 << -5 << 1;
    QTest::newRow("left down") << -12 << 9 << 1;
    QTest::newRow("none") << 0 << 0 << 1;
    // The region is 640x512 for an infrared image of 320x256, so one infrared pixel covers two
    // visible ones.
    QTest::newRow("scaled region") << 10 << -6 << 2;
}

void TestImageAlgorithms::autoAlignRecoversShift()
{
    QFETCH(int, dx);
    QFETCH(int, dy);
    QFETCH(int, scale);
    const cv::Size irSize(320, 256);
    const cv::Rect rect(60, 50, irSize.width * scale, irSize.height * scale);
    const QString path = m_dir.filePath(QStringLiteral("auto.yaml"));
    // The offsets in the file are zero, so the result read at the end is the recovered shift
    // itself.
    QVERIFY(writeFile(path, configText(rect.x, rect.y, rect.width, rect.height, 0, 0)));
    Instance instance = createInstance(QFile::encodeName(path).constData());
    QVERIFY(instance);

    // The margins keep the shifted rectangle inside the image: 60 pixels on the left and 100 on
    // the right, against a shift of at most 12. Outside the image, the cut-out below would raise
    // an OpenCV error.
    cv::Mat visible = texture(cv::Size(rect.width + 160, rect.height + 140), 4);
    // The infrared view: the truly covered region, inverted (other brightness, same edges).
    cv::Mat covered;
    // Adding a point to a rectangle moves it without changing its size. INTER_AREA averages the
    // pixels that fall together when the region is reduced.
    cv::resize(visible(rect + cv::Point(dx, dy)), covered, irSize, 0, 0, cv::INTER_AREA);
    cv::Mat infrared = cv::Scalar::all(255) - covered;
    AlignImageDesc ir = describe(infrared), vis = describe(visible), out {};
    for (int step = 0; step < 3; ++step)
        QVERIFY(ia_imageAlign(instance.get(), &ir, &vis, &out, 0, -1));
    QVERIFY(ia_saveAlignResult(instance.get()));
    int x = 0, y = 0;
    QVERIFY(ia_getAlignResult(instance.get(), &x, &y));
    // Offsets count visible pixels, so the tolerance is one infrared pixel: 1 at equal size and 2
    // for the scaled region.
    QVERIFY2(std::abs(x - dx) <= scale && std::abs(y - dy) <= scale,
             qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
}

void TestImageAlgorithms::destripingCutsColumnNoise()
{
    const cv::Size size(256, 200);
    // The ramp runs from 40 to 40 + 0.6 * 255 = 193. With at most 10 levels of noise added or
    // taken away it stays between 30 and 203, so no value is clipped and the stripes keep their
    // full strength.
    cv::Mat clean(size, CV_8UC1);
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            clean.at<uchar>(y, x) = cv::saturate_cast<uchar>(40 + 0.6 * x);
    cv::RNG rng(5);
    cv::Mat striped = clean.clone();
    for (int x = 0; x < size.width; ++x) {
        // One offset for the whole column forms the stripe. The upper bound of uniform() is
        // excluded, so it lies between -8 and 8, and the extra noise of each pixel between -2 and
        // 2.
        const int offset = rng.uniform(-8, 9);
        for (int y = 0; y < size.height; ++y)
            striped.at<uchar>(y, x) = cv::saturate_cast<uchar>(clean.at<uchar>(y, x) + offset + rng.uniform(-2, 3));
    }
    Instance instance = createInstance();
    AlignImageDesc in = describe(striped), out {};
    QVERIFY(ia_imageRemovalStripe8b(instance.get(), &in, &out, size.width, size.height));
    QCOMPARE(QSize(out.width, out.height), QSize(size.width, size.height));
    const double before = columnResidualVariance(striped, clean);
    const double after = columnResidualVariance(wrapOutput(out), clean);
    // At least four fifths of the mean square error of the columns has to go.
    QVERIFY2(after < 0.2 * before, qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(after)));

    // A clean ramp stays as it is, ends included.
    AlignImageDesc rampIn = describe(clean);
    QVERIFY(ia_imageRemovalStripe8b(instance.get(), &rampIn, &out, size.width, size.height));
    QVERIFY(cv::norm(wrapOutput(out), clean, cv::NORM_INF) <= 1.0);
}

void TestImageAlgorithms::grayOperationsKeepSize_data()
{
    QTest::addColumn<int>("operation");
    // Factor by which the operation enlarges each side; only super-resolution changes the size.
    QTest::addColumn<int>("scale");
    QTest::newRow("edge") << 0 << 1;
    QTest::newRow("balance") << 1 << 1;
    QTest::newRow("super-resolution") << 2 << 2;
}

void TestImageAlgorithms::grayOperationsKeepSize()
{
    QFETCH(int, operation);
    QFETCH(int, scale);
    Instance instance = createInstance();
    IaInstance *h = instance.get();
    // Loaded for every row, though only the super-resolution row uses the model. It must come
    // before the first run, as that call fails without a model.
    QVERIFY(ia_initSuperRes(h, QFile::encodeName(modelDir() + QLatin1String("sr_x2_ec24_640x.bin")).constData(),
                            QFile::encodeName(modelDir() + QLatin1String("sr_x2_ec24_640x.param.bin")).constData(), 11,
                            true, false, false, "cpu"));
    // Odd size inside a wider buffer: the stride is not the width.
    cv::Mat buffer = texture(cv::Size(48, 23), 6);
    cv::Mat gray;
    cv::cvtColor(buffer, gray, cv::COLOR_RGB2GRAY);
    // Shares the buffer of gray, so its rows are 37 pixels wide but 48 bytes apart. Code that took
    // the width as the stride would read slanted rows.
    cv::Mat view = gray(cv::Rect(0, 0, 37, 23));
    AlignImageDesc in = describe(view), out {};
    QVERIFY(in.stride > in.width);
    // Writes to the same out on each call and returns whether the operation succeeded.
    const auto run = [&](const AlignImageDesc *input) {
        switch (operation) {
        case 0:
            return ia_imageIREdge(h, input, &out, 6);
        case 1:
            return ia_imageTWB(h, input, &out);
        default:
            return ia_imageSuperRes(h, input, &out);
        }
    };
    QVERIFY(run(&in));
    QCOMPARE(QSize(out.width, out.height), QSize(37 * scale, 23 * scale));
    QCOMPARE(int(out.bytesPerPixel), 1);
    QVERIFY(out.stride >= out.width);
    // The previous output may be the next input.
    const AlignImageDesc previous = out;
    // The descriptor was copied because run() overwrites out, but the pixels were not: the
    // operation reads from the memory it returned before.
    QVERIFY(run(&previous));
    // The second pass enlarges the enlarged image, so the factor applies twice: with a scale of 2,
    // 37x23 becomes 148x92.
    QCOMPARE(QSize(out.width, out.height), QSize(37 * scale * scale, 23 * scale * scale));
}

void TestImageAlgorithms::edgeEnhancementSaturates()
{
    cv::Mat step(32, 32, CV_8UC1, cv::Scalar(10));
    // Columns 0 to 15 hold 10 and columns 16 to 31 hold 245, so the edge lies between 15 and 16.
    // Both values are near the ends of the range, where sharpening has to clip.
    step(cv::Rect(16, 0, 16, 32)).setTo(245);
    Instance instance = createInstance();
    AlignImageDesc in = describe(step), out {};
    QVERIFY(ia_imageIREdge(instance.get(), &in, &out, 10));
    const cv::Mat result = wrapOutput(out);
    double darkMax = 0, brightMin = 0;
    cv::minMaxLoc(result(cv::Rect(0, 0, 16, 32)), nullptr, &darkMax);
    cv::minMaxLoc(result(cv::Rect(16, 0, 16, 32)), &brightMin);
    QCOMPARE(int(result.at<uchar>(5, 15)), 0); // undershoot clipped, not wrapped
    QCOMPARE(int(result.at<uchar>(5, 16)), 255); // overshoot clipped
    // Sharpening may only push the sides apart: no dark pixel gets brighter than 10 and no bright
    // one darker than 245.
    QVERIFY(darkMax <= 10 && brightMin >= 245);
    // Strength 0 must return the input unchanged.
    QVERIFY(ia_imageIREdge(instance.get(), &in, &out, 0));
    QCOMPARE(cv::norm(wrapOutput(out), step, cv::NORM_INF), 0.0);
}

void TestImageAlgorithms::superResNeedsValidModel_data()
{
    QTest::addColumn<QByteArray>("model");
    QTest::addColumn<QByteArray>("params");
    QTest::addColumn<QByteArray>("device");
    QTest::addColumn<bool>("loads");
    QFile modelFile(modelDir() + QLatin1String("sr_x2_ec24_640x.bin"));
    QFile paramFile(modelDir() + QLatin1String("sr_x2_ec24_640x.param.bin"));
    // If either file cannot be opened, this returns before any row is added.
    QVERIFY(modelFile.open(QIODevice::ReadOnly) && paramFile.open(QIODevice::ReadOnly));
    const QByteArray model = modelFile.readAll();
    const QByteArray params = paramFile.readAll();
    // QByteArray copies on write, so changing a byte here leaves model intact for the other rows.
    // The same holds for badChecksum.
    QByteArray badMagic = model;
    badMagic[0] = 'X';
    QByteArray badChecksum = params;
    // Flipping one bit gives a different value whatever the byte holds, so the damage does not
    // depend on the contents of the file.
    badChecksum[9] = char(badChecksum[9] ^ 1);
    QTest::newRow("shipped") << model << params << QByteArray("cpu") << true;
    QTest::newRow("gpu") << model << params << QByteArray("gpu") << false;
    QTest::newRow("missing model") << QByteArray() << params << QByteArray("cpu") << false;
    QTest::newRow("truncated") << model.left(12) << params << QByteArray("cpu") << false;
    QTest::newRow("longer") << model + "x" << params << QByteArray("cpu") << false;
    QTest::newRow("bad magic") << badMagic << params << QByteArray("cpu") << false;
    QTest::newRow("bad checksum") << model << badChecksum << QByteArray("cpu") << false;
    QTest::newRow("swapped") << params << model << QByteArray("cpu") << false;
}

void TestImageAlgorithms::superResNeedsValidModel()
{
    QFETCH(QByteArray, model);
    QFETCH(QByteArray, params);
    QFETCH(QByteArray, device);
    QFETCH(bool, loads);
    const QString modelPath = m_dir.filePath(QStringLiteral("m.bin"));
    const QString paramPath = m_dir.filePath(QStringLiteral("p.bin"));
    // The file of the previous row may still be there. It has to go, because an empty model stands
    // for a missing file and is not written again.
    QFile::remove(modelPath);
    if (!model.isEmpty())
        QVERIFY(writeFile(modelPath, model));
    QVERIFY(writeFile(paramPath, params));
    Instance instance = createInstance();
    cv::Mat gray(4, 4, CV_8UC1, cv::Scalar(7));
    AlignImageDesc in = describe(gray), out {};
    QVERIFY(!ia_imageSuperRes(instance.get(), &in, &out)); // nothing loaded yet
    QCOMPARE(ia_initSuperRes(instance.get(), QFile::encodeName(modelPath).constData(),
                             QFile::encodeName(paramPath).constData(), 11, true, false, false, device.constData()),
             loads);
    // Enlarging works exactly when loading did, so a failed load must not leave a model behind
    // that could be used.
    QCOMPARE(ia_imageSuperRes(instance.get(), &in, &out), loads);
}

void TestImageAlgorithms::sketchEdgesAroundWarmDisc()
{
    cv::Mat frame(200, 200, CV_8UC1);
    cv::RNG rng(7);
    // The upper bound is excluded, so the background lies between 55 and 65, well below the disc
    // at 200.
    rng.fill(frame, cv::RNG::UNIFORM, 55, 66);
    cv::circle(frame, cv::Point(100, 90), 30, cv::Scalar(200), cv::FILLED);
    // A rough octagon around the disc, as a user would mark it.
    std::vector<IaPoint> outline;
    for (int i = 0; i < 8; ++i) {
        // Corners are 45 degrees apart: i = 0 gives (155, 90) and i = 4 gives (45, 90). The
        // outline keeps clear of the disc, whose radius is 30.
        const double angle = i * CV_PI / 4;
        outline.push_back({ uint16_t(100 + 55 * std::cos(angle)), uint16_t(90 + 52 * std::sin(angle)) });
    }
    Instance instance = createInstance();
    AlignImageDesc in = describe(frame);
    const IaContour *contours = nullptr;
    int count = 0;
    QVERIFY(ia_imageAutoSketchEdge(instance.get(), &in, outline.data(), int(outline.size()), &contours, &count));
    QCOMPARE(count, 1);
    std::vector<cv::Point> points;
    for (uint32_t i = 0; i < contours[0].pointCount; ++i)
        points.emplace_back(contours[0].points[i].x, contours[0].points[i].y);
    // The disc spans x from 70 to 130 and y from 60 to 120. br() lies one past the last pixel,
    // hence 131 and 121; each side may be off by two pixels.
    const cv::Rect box = cv::boundingRect(points);
    QVERIFY2(std::abs(box.x - 70) <= 2 && std::abs(box.y - 60) <= 2 && std::abs(box.br().x - 131) <= 2
                 && std::abs(box.br().y - 121) <= 2,
             qPrintable(QStringLiteral("%1 %2 %3 %4").arg(box.x).arg(box.y).arg(box.width).arg(box.height)));
}

void TestImageAlgorithms::sketchEdgesNeedAnOutline()
{
    cv::Mat frame(50, 50, CV_8UC1, cv::Scalar(30));
    Instance instance = createInstance();
    AlignImageDesc in = describe(frame);
    const IaPoint line[] = { { 5, 5 }, { 40, 40 } };
    // Three points, but all on one line, so they enclose no area.
    const IaPoint flat[] = { { 5, 5 }, { 40, 5 }, { 20, 5 } };
    const IaContour *contours = nullptr;
    // Starts at -1, a value no count can have, so the last check shows that the failing calls left
    // it alone.
    int count = -1;
    QVERIFY(!ia_imageAutoSketchEdge(instance.get(), &in, line, 2, &contours, &count));
    QVERIFY(!ia_imageAutoSketchEdge(instance.get(), &in, flat, 3, &contours, &count));
    QVERIFY(!ia_imageAutoSketchEdge(instance.get(), &in, nullptr, 3, &contours, &count));
    const IaPoint triangle[] = { { 5, 5 }, { 40, 5 }, { 20, 40 } };
    QVERIFY(!ia_imageAutoSketchEdge(instance.get(), &in, triangle, 3, &contours, &count)); // nothing warm
    QCOMPARE(count, -1);
}

// No application object is created; the tests use only files, byte arrays and OpenCV matrices, no
// widgets.
QTEST_APPLESS_MAIN(TestImageAlgorithms)
#include "tst_imagealgorithms.moc"
