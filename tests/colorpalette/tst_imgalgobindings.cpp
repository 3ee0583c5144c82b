/*
 * Exercises the image algorithm bindings from the image descriptions up through ImgAlgoInstance to
 * the singleton objects built for the application. Images are patterned so that a
 * picture-in-picture result can be compared with a plain crop of the visible image, and the
 * alignment files are compared as text. QtTest runs the slots in declaration order, and that order
 * matters: the live super resolution test starts without model files and then puts them in place
 * for later slots. Singletons also keep their state from one slot to the next.
 */
#include "base/systemsettings.h"
#include "colorpalette/alignconfigfile.h"
#include "colorpalette/editalignalgorithmobj.h"
#include "colorpalette/imgalgoimage.h"
#include "colorpalette/imgalgoinstance.h"
#include "colorpalette/imgalgorithmobj.h"
#include "colorpalette/rtalignalgorithmobj.h"
#include "colorpalette/superresmodelfiles.h"
#include "colorpalette/superresolutionobj.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

namespace {

// A file that can't be opened reads as an empty array, so comparing it with nonempty expected text
// fails as it should.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QString sourceModelDir()
{
    // The models are found relative to the test data folder, so THERMAL_TEST_DATA must be set for
    // the tests that load or copy them.
    return QDir::cleanPath(qEnvironmentVariable("THERMAL_TEST_DATA") + QStringLiteral("/../../resources/models"));
}

// Every pixel different: a crop tells where it came from.
QImage patterned(int width, int height)
{
    // Red holds x and green holds y, which keeps pixels distinct up to 256 by 256. Beyond that the
    // colours repeat every 256 pixels, blue included.
    QImage image(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x * 7 + y * 13) % 256));
    return image;
}

std::vector<uchar> grayRamp(int width, int height)
{
    std::vector<uchar> frame(size_t(width) * height);
    // Columns rise from 20 and stay below 220, since (x * 200) / width is less than 200: at width
    // 8 the last column is 175 + 20 = 195.
    for (int i = 0; i < width * height; ++i)
        frame[size_t(i)] = uchar((i % width) * 200 / width + 20);
    return frame;
}

} // namespace

class TestImgAlgoBindings final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void describingRefusesOversizeImages_data();
    void describingRefusesOversizeImages();
    void grayOutputCopiedOnlyAtItsSize();
    void releasedInstanceDoesNothing();
    void creationReplacesEarlierConfig();
    void savedAlignmentMovesThePip();
    void failedConfigWriteGivesNullImage();
    void grayOperationsWorkInPlace();
    void sketchEdgesThroughBinding();
    void sharedInstanceSerialisesCalls();
    void modelFilesCopiedOnlyWhenMissing();
    void liveSuperResLoadsModelOnFirstUse();
    void superResolutionObjLoadsAtCreation();
    void singletonsWriteTheirConfigs();

private:
    // Removed together with the test object. Each test uses its own file name in it, so their
    // configurations do not mix.
    QTemporaryDir m_dir;
};

void TestImgAlgoBindings::initTestCase()
{
    // Test mode has to come first: it redirects writableLocation to a separate test folder, and
    // without it the next line would delete the user's real application data. Clearing both
    // folders also removes models left by an earlier run.
    QStandardPaths::setTestModeEnabled(true);
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/models")).removeRecursively();
    QVERIFY(m_dir.isValid());
}

void TestImgAlgoBindings::describingRefusesOversizeImages_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("describable");
    QTest::newRow("normal") << QSize(640, 512) << true;
    // The limits follow from 16-bit sizes, at most 65535. 21844 pixels need 65532 bytes, already a
    // multiple of four; 21846 need 65538, which QImage pads to 65540.
    QTest::newRow("widest row") << QSize(21844, 1) << true; // 65532 bytes per line
    QTest::newRow("row too long") << QSize(21846, 1) << false; // 65540 bytes per line
    QTest::newRow("too high") << QSize(1, 65536) << false;
}

void TestImgAlgoBindings::describingRefusesOversizeImages()
{
    QFETCH(QSize, size);
    QFETCH(bool, describable);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::gray);
    const QImage rgb = describableRgbImage(image);
    QCOMPARE(!rgb.isNull(), describable);
    if (describable) {
        QCOMPARE(rgb.format(), QImage::Format_RGB888);
        const AlignImageDesc desc = describeRgbImage(rgb);
        QCOMPARE(int(desc.stride), rgb.bytesPerLine());
        QCOMPARE(int(desc.bytesPerPixel), 3);
    }
    // A gray row has one byte per pixel, so the 21846 wide image refused as RGB is still
    // describable as gray. Only the height of 65536 is too much for both.
    QCOMPARE(describeGrayFrame(image.constBits(), size.width(), size.height()).has_value(),
             size.width() <= 65535 && size.height() <= 65535);
}

void TestImgAlgoBindings::grayOutputCopiedOnlyAtItsSize()
{
    // A 3 x 2 output inside rows of 5 bytes.
    uchar library[] = { 1, 2, 3, 99, 99, 4, 5, 6, 99, 99 };
    // The 99s are row padding and must not reach the target, which is packed without gaps.
    const AlignImageDesc output { 3, 2, 1, 5, library };
    QByteArray target(6, '\0');
    // 2 x 3 has the same six pixels but the wrong shape; 3 x 3 would write nine bytes into a
    // target of six. A refusal must leave the target untouched.
    QVERIFY(!copyGrayOutput(output, QSize(2, 3), reinterpret_cast<uchar *>(target.data())));
    QVERIFY(!copyGrayOutput(output, QSize(3, 3), reinterpret_cast<uchar *>(target.data())));
    QCOMPARE(target, QByteArray(6, '\0'));
    QVERIFY(copyGrayOutput(output, QSize(3, 2), reinterpret_cast<uchar *>(target.data())));
    QCOMPARE(target, QByteArray("\x01\x02\x03\x04\x05\x06"));
    // Three bytes per pixel must be refused before any copying: two rows of 9 bytes are more than
    // the array holds.
    const AlignImageDesc colour { 3, 2, 3, 9, library };
    QVERIFY(!copyGrayOutput(colour, QSize(3, 2), reinterpret_cast<uchar *>(target.data())));
    QVERIFY(copyRgbOutput(output).isNull());
}

void TestImgAlgoBindings::releasedInstanceDoesNothing()
{
    ImgAlgoInstance instance;
    QVERIFY(instance.isValid());
    instance.release();
    QVERIFY(!instance.isValid());
    const QImage image = patterned(16, 16);
    QVERIFY(instance.imagePip(image, image, 0, 0).isNull());
    QVERIFY(instance.imageAlign(image, image, ImgAlgoInstance::AlignMode::Manual, ImgAlgoInstance::MoveUp).isNull());
    QVERIFY(!instance.saveAlignConfig({ QRect(0, 0, 16, 16), 0, 0 }));
    // The failure results differ: alignResult leaves its outputs as they were, while imageSuperRes
    // below sets the size to 0 x 0 and leaves the pixels alone.
    int x = 5, y = 6;
    QVERIFY(!instance.alignResult(&x, &y));
    QCOMPARE(QPoint(x, y), QPoint(5, 6));
    std::vector<uchar> frame = grayRamp(8, 8);
    std::vector<uchar> target(frame.size() * 4, 42);
    QVERIFY(!instance.imageTWB(frame.data(), 8, 8, target.data()));
    int w = -1, h = -1;
    QVERIFY(!instance.imageSuperRes(frame.data(), 8, 8, target.data(), &w, &h));
    QCOMPARE(QSize(w, h), QSize(0, 0));
    QCOMPARE(std::count(target.begin(), target.end(), 42), qsizetype(target.size()));
}

void TestImgAlgoBindings::creationReplacesEarlierConfig()
{
    // An alignment already on disk is not loaded: constructing the instance overwrites the file
    // with the defaults, and alignResult reports offsets 0, 0 instead of 5, 6.
    const QString path = m_dir.filePath(QStringLiteral("create.yaml"));
    QVERIFY(writeFile(path, alignConfigText(QRect(1, 2, 3, 4), 5, 6)));
    ImgAlgoInstance instance(path);
    QVERIFY(instance.isValid());
    QCOMPARE(readAll(path), QByteArray("%YAML:1.0\nImgAlignRect:[ 0, 0, 640, 512]\nImgLeftOffset:0\nImgTopOffset:0\n"));
    int x = 1, y = 1;
    QVERIFY(instance.alignResult(&x, &y));
    QCOMPARE(QPoint(x, y), QPoint(0, 0));
}

void TestImgAlgoBindings::savedAlignmentMovesThePip()
{
    ImgAlgoInstance instance(m_dir.filePath(QStringLiteral("pip.yaml")));
    QVERIFY(instance.saveAlignConfig({ QRect(30, 20, 64, 48), -4, 7 }));
    QCOMPARE(readAll(instance.configPath()),
             QByteArray("%YAML:1.0\nImgAlignRect:[ 30, 20, 64, 48]\nImgLeftOffset:-4\nImgTopOffset:7\n"));
    const QImage visible = patterned(200, 150);
    const QImage infrared = patterned(64, 48);
    const QImage pip = instance.imagePip(infrared, visible, 3, 0);
    QCOMPARE(pip.size(), QSize(64, 48));
    QCOMPARE(pip.format(), QImage::Format_RGB888);
    // The crop origin adds the rectangle's corner, the saved offset and the shift passed to the
    // call: x = 30 - 4 + 3 = 29 and y = 20 + 7 + 0 = 27.
    QCOMPARE(pip, visible.copy(30 - 4 + 3, 20 + 7, 64, 48));
    const QImage fused = instance.imageFusion(infrared, visible, 0, 0);
    QCOMPARE(fused.size(), infrared.size());
}

void TestImgAlgoBindings::failedConfigWriteGivesNullImage()
{
    const QString folder = m_dir.filePath(QStringLiteral("gone"));
    QVERIFY(QDir().mkpath(folder));
    ImgAlgoInstance instance(folder + QStringLiteral("/cfg.yaml"));
    const ImgAlgoInstance::Alignment first { QRect(0, 0, 64, 48), 2, 3 };
    const QImage visible = patterned(100, 80);
    const QImage infrared = patterned(64, 48);
    // A passed alignment is written to the config file before use, so this call needs the folder
    // to exist. It also sets the offset 2, 3 that the last check expects to survive.
    QVERIFY(!instance.imagePip(infrared, visible, 0, 0, &first).isNull());
    QVERIFY(QDir(folder).removeRecursively()); // every later write fails
    const ImgAlgoInstance::Alignment second { QRect(10, 10, 64, 48), 0, 0 };
    QVERIFY(instance.imagePip(infrared, visible, 0, 0, &second).isNull());
    QVERIFY(instance.imageFusion(infrared, visible, 0, 0, &second).isNull());
    QVERIFY(!instance.saveAlignConfig(second));
    // The library kept the alignment it had.
    QCOMPARE(instance.imagePip(infrared, visible, 0, 0), visible.copy(2, 3, 64, 48));
}

void TestImgAlgoBindings::grayOperationsWorkInPlace()
{
    ImgAlgoInstance instance;
    QVERIFY(instance.initSuperRes(sourceModelDir() + QStringLiteral("/sr_x2_ec24_640x.bin"),
                                  sourceModelDir() + QStringLiteral("/sr_x2_ec24_640x.param.bin")));
    const int w = 33, h = 17;
    std::vector<uchar> buffer = grayRamp(w, h);
    // Enlarging doubles both sides, so the result needs four times the input. The frame stays at
    // the front of the buffer and each step overwrites it there.
    buffer.resize(size_t(w) * h * 4, 0);
    int outW = 0, outH = 0;
    QVERIFY(instance.imageTWB(buffer.data(), w, h, buffer.data()));
    QVERIFY(instance.imageIREdge(buffer.data(), w, h, buffer.data(), 6));
    QVERIFY(!instance.imageIREdge(buffer.data(), w, h, buffer.data(), 99));
    QVERIFY(instance.removeStripe(buffer.data(), buffer.data(), w, h));
    QVERIFY(instance.imageSuperRes(buffer.data(), w, h, buffer.data(), &outW, &outH));
    QCOMPARE(QSize(outW, outH), QSize(2 * w, 2 * h));
    // The enlarged ramp still rises left to right.
    QVERIFY(buffer[size_t(10 * outW + 4)] < buffer[size_t(10 * outW + outW - 5)]);
}

void TestImgAlgoBindings::sketchEdgesThroughBinding()
{
    const int w = 120, h = 100;
    QImage frame(w, h, QImage::Format_Grayscale8);
    frame.fill(40);
    {
        // The painter lives in its own block so that it has finished with the frame before the
        // pixels are read.
        QPainter painter(&frame);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(220, 220, 220));
        painter.drawRect(40, 30, 30, 20);
    }
    std::vector<uchar> gray(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        std::copy_n(frame.constScanLine(y), w, gray.begin() + y * w);
    // A rough outline, one corner outside the frame.
    const QPolygonF seeds({ QPointF(-5.7, 10.2), QPointF(100.9, 12), QPointF(95, 80), QPointF(20, 85) });
    ImgAlgoInstance instance;
    QList<QPolygonF> outlines;
    QRectF bounds(1, 1, 1, 1);
    qint64 total = -1;
    QVERIFY(instance.imageAutoSketchEdge(gray.data(), w, h, seeds, &outlines, &bounds, &total));
    QCOMPARE(outlines.size(), 1);
    QCOMPARE(total, qint64(outlines.first().size() - 1));
    // The block covers columns 40 to 69 and rows 30 to 49. The bounds run between the first and
    // last pixel positions, so they measure 29 x 19, not 30 x 20.
    QCOMPARE(bounds, QRectF(QPointF(40, 30), QPointF(69, 49)));

    // Nothing warm inside a cold outline: no outline, empty rectangle.
    outlines.clear();
    const QPolygonF cold({ QPointF(80, 60), QPointF(110, 60), QPointF(110, 90) });
    std::fill(gray.begin(), gray.end(), uchar(40));
    // bounds still holds the earlier rectangle, so finding it empty shows that this call rewrote
    // it.
    instance.imageAutoSketchEdge(gray.data(), w, h, cold, &outlines, &bounds, &total);
    QVERIFY(bounds.isEmpty());
}

void TestImgAlgoBindings::sharedInstanceSerialisesCalls()
{
    ImgAlgoInstance instance(m_dir.filePath(QStringLiteral("shared.yaml")));
    QVERIFY(instance.saveAlignConfig({ QRect(0, 0, 64, 48), 0, 0 }));
    const QImage visible = patterned(240, 200);
    const QImage infrared = patterned(64, 48);
    std::vector<QImage> expected;
    for (int t = 0; t < 4; ++t)
        expected.push_back(visible.copy(t * 10, 0, 64, 48));
    std::atomic<int> mismatches { 0 };
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // t is captured by value because the loop changes it; the rest is shared by reference and
        // outlives the threads, which are joined below. Workers only count mismatches, and the
        // check runs on the main thread. Each thread uses its own shift, so a mixed-up call would
        // return another thread's crop.
        threads.emplace_back([&, t] {
            for (int i = 0; i < 25; ++i) {
                if (instance.imagePip(infrared, visible, t * 10, 0) != expected[size_t(t)])
                    ++mismatches;
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    QCOMPARE(mismatches.load(), 0);
}

void TestImgAlgoBindings::modelFilesCopiedOnlyWhenMissing()
{
    const QString target = m_dir.filePath(QStringLiteral("ravo"));
    QVERIFY(QDir().mkpath(target));
    QVERIFY(writeFile(target + QStringLiteral("/sr_x2_ec24_640x.bin"), "kept"));
    // The existing file keeps its content even though it differs from the source; only the missing
    // parameter file is copied, and no .part file may remain beside it.
    const SuperResModelFiles files = installSuperResModel(sourceModelDir(), target);
    QCOMPARE(readAll(files.modelPath), QByteArray("kept"));
    QCOMPARE(readAll(files.paramPath), readAll(sourceModelDir() + QStringLiteral("/sr_x2_ec24_640x.param.bin")));
    QVERIFY(!QFile::exists(files.paramPath + QStringLiteral(".part")));
    // A kept corrupt model fails the load.
    ImgAlgoInstance instance;
    QVERIFY(!instance.initSuperRes(files.modelPath, files.paramPath));
}

void TestImgAlgoBindings::liveSuperResLoadsModelOnFirstUse()
{
    std::vector<uchar> buffer = grayRamp(20, 10);
    buffer.resize(buffer.size() * 4, 0);
    int w = -1, h = -1;
    // No model files shipped yet: nothing happens, the outputs stay.
    RtAlignAlgorithmObj::instance().initSuperRes(buffer.data(), 20, 10, buffer.data(), &w, &h);
    QCOMPARE(QSize(w, h), QSize(-1, -1));

    const QString shipped = shippedModelDir();
    QVERIFY(QDir().mkpath(shipped));
    for (const char *name : { "/sr_x2_ec24_640x.bin", "/sr_x2_ec24_640x.param.bin" })
        QVERIFY(QFile::copy(sourceModelDir() + QLatin1String(name), shipped + QLatin1String(name)));
    QVERIFY(QDir(installedModelDir()).removeRecursively());
    // The same singleton must succeed after its earlier failure, so a failed load is not final.
    // The installed folder was just removed, so the files have to be copied there again from the
    // shipped ones.
    RtAlignAlgorithmObj::instance().initSuperRes(buffer.data(), 20, 10, buffer.data(), &w, &h);
    QCOMPARE(QSize(w, h), QSize(40, 20));
    QVERIFY(QFile::exists(installedModelDir() + QStringLiteral("/sr_x2_ec24_640x.param.bin")));
}

void TestImgAlgoBindings::superResolutionObjLoadsAtCreation()
{
    // Runs after the live test, which put the model files in place.
    std::vector<uchar> buffer = grayRamp(16, 12);
    buffer.resize(buffer.size() * 4, 0);
    int w = 0, h = 0;
    SuperResolutionObj::instance().imageSuperRes(buffer.data(), 16, 12, buffer.data(), &w, &h);
    QCOMPARE(QSize(w, h), QSize(32, 24));
}

void TestImgAlgoBindings::singletonsWriteTheirConfigs()
{
    const QString vexo = SystemSettings::instance().vexoDir();
    // Written before the first use of EditAlignAlgorithmObj here, because the file is replaced
    // with the defaults when the object is created.
    QVERIFY(writeFile(vexo + QStringLiteral("/EditAlignConfig.yaml"), "saved by an earlier run"));
    QVERIFY(EditAlignAlgorithmObj::instance().handle() != nullptr);
    QCOMPARE(readAll(vexo + QStringLiteral("/EditAlignConfig.yaml")), defaultAlignConfigText());

    QVERIFY(RtAlignAlgorithmObj::instance().saveAlignConfig(QRect(164, 144, 637, 482)));
    QCOMPARE(readAll(vexo + QStringLiteral("/RtAlignConfig.yaml")),
             QByteArray("%YAML:1.0\nImgAlignRect:[ 164, 144, 637, 482]\nImgLeftOffset:0\nImgTopOffset:0\n"));

    const QImage visible = patterned(300, 200);
    const QImage infrared = patterned(64, 48);
    // The rectangle and offsets go in with the call: 50 + 5 = 55 and 40 - 5 = 35 give the crop's
    // corner, and the same values end up in the config file.
    const QImage pip = ImgAlgorithmObj::instance().imagePip(QRect(50, 40, 64, 48), 5, -5, infrared, visible);
    QCOMPARE(pip, visible.copy(55, 35, 64, 48));
    QCOMPARE(readAll(vexo + QStringLiteral("/PdfAlignConfig.yaml")), alignConfigText(QRect(50, 40, 64, 48), 5, -5));
}

// Provides a QCoreApplication, which applicationDirPath needs, without requiring a display.
QTEST_GUILESS_MAIN(TestImgAlgoBindings)
#include "tst_imgalgobindings.moc"
