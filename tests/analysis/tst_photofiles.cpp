// Radiometric photos of every family opened in the analysis view and saved back, and malformed
// photos that must fail or degrade without reading past their bytes.

#include "../filemodel/filemodelfixtures.h"
#include "analysisworkerrig.h"
#include "photofixtures.h"

#include "analysis/analysiswidget.h"
#include "analysis/photoloader.h"
#include "analysis/photosavedocument.h"
#include "analysis/photosaver.h"
#include "base/colorpalettedb.h"
#include "base/devicefamily.h"
#include "base/systemsettings.h"
#include "base/units.h"
#include "filemodel/containerio.h"
#include "filemodel/containerwrite.h"
#include "filemodel/familysblock.h"
#include "filemodel/fileprobe.h"
#include "filemodel/modeltag.h"
#include "filemodel/photocontainer.h"
#include "graphics/graphicsview.h"
#include "measurecore/photoloadrules.h"
#include "records/imganalysisjson.h"
#include "records/savetemptooldata.h"

#include <QBuffer>
#include <QJsonDocument>
#include <QSaveFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace PhotoFixtures;

namespace {

// Fills only the four fields the tests need; the others keep their defaults. In these tests type 0
// is a point, 2 a rectangle given by two corners, 4 a shield and 5 an outline.
TempToolSaveInfo tool(int type, int index, const QPolygonF &polygon, float ems)
{
    TempToolSaveInfo info;
    info.toolType = type;
    info.toolIndex = index;
    info.polygon = polygon;
    info.ems = ems;
    return info;
}

// Lets the tests write the points as nested braces; the list goes through a QVector, from which
// QPolygonF can be built.
QPolygonF poly(std::initializer_list<QPointF> points)
{
    return QPolygonF(QVector<QPointF>(points));
}

// The result of readFileJson() is not passed on, so a failed read shows up in the values the
// caller compares.
QJsonObject documentOf(const QString &path, int devType)
{
    QJsonObject object;
    readFileJson(path, object, devType);
    return object;
}

// A missing key on the way yields an empty object and no error, and toInt() on a value missing
// from it then gives 0.
QJsonObject parameterSettingOf(const QString &path, int devType)
{
    return documentOf(path, devType)
        .value(QStringLiteral("saveImage"))
        .toObject()
        .value(QStringLiteral("parameterSetting"))
        .toObject();
}

} // namespace

// Each test function and data row gets a fresh view from init(), while the files of all of them
// share one folder until the end of the run. Tests therefore choose their own file names or
// overwrite a file on purpose.
class TestPhotoFiles final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void opensEveryRegistryFamily_data();
    void opensEveryRegistryFamily();
    void restoresToolsShieldsAndOutlines();
    void outlineFollowsGlobalEmissivity();
    void palettesAndSeekBounds();
    void palettesTopUpFromStore();
    void familySWithoutDocument();
    void familyAThroughInternalEntry();
    void malformedPhotos_data();
    void malformedPhotos();
    void savesAndReopens_data();
    void savesAndReopens();
    void saveSignals();
    void savingKeepsCalibrationRecord_data();
    void savingKeepsCalibrationRecord();
    void savedRawHeaderAndPalettes_data();
    void savedRawHeaderAndPalettes();
    void visibleModeSavesHdPicture();
    void familySKeepsCameraBytes();
    void failedWriteKeepsOldFile();
    void samePathIsRefused();
    void voiceNotesAreCreatedExclusively();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // Returns as soon as the file is loaded. The rendered pictures can arrive later, so tests that
    // need them use openShown() or poll.
    bool open(const QString &file) { return m_view->openImageFile(file, {}, {}, QString()); }
    // Opened and rendered, as the user sees it before saving.
    bool openShown(const QString &file)
    {
        if (!open(file))
            return false;
        // qWaitFor() keeps the event loop running while it waits, so the rendered picture can be
        // delivered; after five seconds it gives up and returns false.
        return QTest::qWaitFor([this] { return !m_view->displayImage().isNull(); }, 5000);
    }
    QString writeBC(const QString &name, int devType, int chooseColor = 3, int iso = 0, bool visible = true);

    QTemporaryDir m_dir;
    // Owned by hand: created in init() and deleted in cleanup(), which Qt Test also runs after a
    // failed test.
    AnalysisWidget *m_view = nullptr;
};

void TestPhotoFiles::initTestCase()
{
    // Moves the standard writable locations to test folders. It has to come before the first use
    // of SystemSettings in init(), so that the run stays out of the user's own data.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
}

void TestPhotoFiles::init()
{
    m_view = new AnalysisWidget(SystemSettings::instance().storePaths());
    // The view is not shown in these tests, so no window system gives it a size.
    m_view->resize(900, 600);
    // Answers every question with 0, so that no test waits for a user. samePathIsRefused()
    // replaces it to count the questions.
    m_view->setChoiceProvider([](const QString &, QWidget *) { return 0; });
}

void TestPhotoFiles::cleanup()
{
    delete m_view;
    // Cleared so that the pointer does not dangle between two tests.
    m_view = nullptr;
}

QString TestPhotoFiles::writeBC(const QString &name, int devType, int chooseColor, int iso, bool visible)
{
    const QString file = path(name);
    // An empty path reports a failed write to the caller, which passes it straight to open() or
    // openShown().
    return writeFamilyBC(file, familyBCDocument(devType, chooseColor, iso, visible), devType) ? file : QString();
}

void TestPhotoFiles::opensEveryRegistryFamily_data()
{
    QTest::addColumn<int>("devType");
    for (int type : { 4, 5, 6, 7, 13, 14, 15 })
        QTest::addRow("type %d", type) << type;
}

void TestPhotoFiles::opensEveryRegistryFamily()
{
    QFETCH(int, devType);
    const QString file = writeBC(QStringLiteral("open%1.jpg").arg(devType), devType);
    QVERIFY(open(file));
    const AnalysisImgInfo info = m_view->analysisImgInfo();
    QCOMPARE(info.filePath(), file);
    QCOMPARE(info.devType(), devType);
    // These numbers are the ones the fixture document carries. QCOMPARE compares floats with a
    // small relative tolerance, so a trip through decimal text does not matter.
    QCOMPARE(info.emissivity(), 0.9f);
    QCOMPARE(info.humidity(), 40.0f);
    QCOMPARE(info.distance(), 2.0f);
    QCOMPARE(info.tempEnv(), 22.0f);
    QCOMPARE(info.reflexTemp(), 23.0f);
    QCOMPARE(info.tempAir(), 24.0f);
    QCOMPARE(info.airTrans(), 0.95f);
    QCOMPARE(info.gps(), QStringLiteral("N 1"));
    QCOMPARE(info.serialNumber(), QStringLiteral("SN-7"));
    QCOMPARE(info.shotTime().toMSecsSinceEpoch(), kSaveDateMs);
    const TemperatureFrame frame = m_view->temperatureFrame();
    QCOMPARE(QSize(frame.width(), frame.height()), irSize(devType));
    // The fixture's hottest pixel lies at (10, 10) for each of these types, whatever the frame
    // size.
    QCOMPARE(QPoint(info.maxX(), info.maxY()), QPoint(10, 10));
    QVERIFY(info.gMaxTemp() > info.gMinTemp());
    QCOMPARE(m_view->visibleImage().size(), visibleSize(devType));
    QVERIFY(!info.noVisibleImage());
    // One grey byte for each pixel of the frame.
    QCOMPARE(m_view->y8Bytes().size(), irSize(devType).width() * irSize(devType).height());
    // Polled, because the infrared picture may be rendered after open() has returned.
    QTRY_VERIFY(!m_view->irImage().isNull());

    // Without a visible picture the panel stays hidden.
    m_view->closeAnalysisFile();
    QVERIFY(open(writeBC(QStringLiteral("novis%1.jpg").arg(devType), devType, 3, 0, false)));
    QVERIFY(m_view->analysisImgInfo().noVisibleImage());
    QVERIFY(!m_view->isVisiblePanelShown());
}

void TestPhotoFiles::restoresToolsShieldsAndOutlines()
{
    SaveImgJson json = familyBCDocument(4, 3, 0, true);
    // NaN stands for a tool without an emissivity of its own; loading replaces it with the file's
    // 0.9.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Index -1 leaves the number open. Two such outlines are saved, and loading numbers them 1 and
    // 2 in their order.
    TempToolSaveInfo outline = tool(5, -1, poly({ { 100, 100 }, { 140, 130 } }), 0.7f);
    outline.znmbList = { poly({ { 100, 100 }, { 140, 100 }, { 140, 130 } }) };
    // One flag for each pixel of the bounding box, with both corners counted: 100 to 140 is 41
    // columns and 100 to 130 is 31 rows, 1271 flags in all.
    outline.znmbBools = QVector<bool>(41 * 31, true);
    // The copy keeps the contour and the flags. The new box from (200, 200) to (240, 230) has the
    // same 41 by 31 pixels, so the number of flags still fits.
    TempToolSaveInfo second = outline;
    second.polygon = poly({ { 200, 200 }, { 240, 230 } });
    setTools(json,
             { tool(0, 1, poly({ { 50, 60 } }), nan), tool(2, 1, poly({ { 300, 200 }, { 400, 300 } }), 0.8f), outline,
               second, tool(4, 1, poly({ { 10, 20 }, { 15, 23 } }), 0.95f) },
             4);
    const QString file = path(QStringLiteral("tools.jpg"));
    QVERIFY(writeFamilyBC(file, json, 4));
    QVERIFY(open(file));
    const AnalysisImgInfo info = m_view->analysisImgInfo();
    const QList<SendTempToolInfo> tools = info.tempTools();
    // Five records were saved, but the one of type 4 is a shield and is counted separately.
    QCOMPARE(tools.size(), 4);
    QCOMPARE(tools.at(0).ems, 0.9f); // no emissivity of its own: the file's
    QCOMPARE(tools.at(1).ems, 0.8f);
    QCOMPARE(tools.at(2).toolIndex, 1);
    QCOMPARE(tools.at(3).toolIndex, 2);
    QCOMPARE(info.outlinePolygonsOf(1).size(), 1);

    // The shield marks both far edges.
    QCOMPARE(info.shieldRects().size(), 1);
    const QVector<uchar> mask = m_view->shieldMatrix();
    // The mask is stored row by row with the frame's 640 columns, so (10, 20) is entry 20 * 640 +
    // 10 = 12810. The shield from (10, 20) to (15, 23) covers 6 by 4 pixels, and the points
    // checked lie on its corners and one step outside.
    const auto at = [&](int x, int y) { return mask.at(y * 640 + x); };
    QCOMPARE(at(10, 20), uchar(1));
    QCOMPARE(at(15, 23), uchar(1));
    QCOMPARE(at(16, 23), uchar(0));
    QCOMPARE(at(15, 24), uchar(0));
    QCOMPARE(at(9, 20), uchar(0));

    // Opening has filled only the info; this call puts the tools and shields onto the image view,
    // where they can be found by name.
    m_view->restoreToolsAndMarks();
    const QStringList names
        = { QStringLiteral("P1"), QStringLiteral("R1"), QStringLiteral("O1"), QStringLiteral("O2") };
    QCOMPARE(m_view->tempToolInfosByNames(names).size(), 4);
    QCOMPARE(m_view->imageView()->shieldCount(), 1);
}

// A global emissivity change reaches every tool, the outline too: the saved document stores the
// emissivity its results were computed with, so the reopened photo computes the same values.
void TestPhotoFiles::outlineFollowsGlobalEmissivity()
{
    SaveImgJson json = familyBCDocument(4, 3, 0, true);
    // 0.87 differs both from the file's 0.9 and from the 0.70 set later, so a tool that did not
    // follow the change cannot match by chance.
    TempToolSaveInfo outline = tool(5, 1, poly({ { 100, 100 }, { 140, 130 } }), 0.87f);
    outline.znmbList = { poly({ { 100, 100 }, { 140, 100 }, { 140, 130 } }) };
    outline.znmbBools = QVector<bool>(41 * 31, true);
    setTools(json, { tool(2, 1, poly({ { 300, 200 }, { 400, 300 } }), 0.87f), outline }, 4);
    const QString file = path(QStringLiteral("outlineems.jpg"));
    QVERIFY(writeFamilyBC(file, json, 4));
    QVERIFY(openShown(file));
    m_view->restoreToolsAndMarks();
    // Collects a new list at each call, because the conditions below are polled while results
    // still come in.
    const auto collected = [this] {
        QList<TempToolSaveInfo> tools;
        m_view->imageView()->collectTempToolInfos(tools);
        return tools;
    };
    const auto computed = [&] {
        const QList<TempToolSaveInfo> tools = collected();
        // The size is checked first, since all_of is true for an empty list. A finite average
        // shows that the results of a tool have arrived.
        return tools.size() == 2 && std::all_of(tools.cbegin(), tools.cend(), [](const TempToolSaveInfo &t) {
                   return std::isfinite(t.avg);
               });
    };
    // The first results are awaited before the emissivity changes, so the change meets tools that
    // are fully set up.
    QTRY_VERIFY(computed());
    // Parameter 0 is the emissivity; savesAndReopens() uses 1 for the reflected temperature.
    m_view->delIrSettingParamValueChanged(0, 0.70);
    const auto followed = [&] {
        const QList<TempToolSaveInfo> tools = collected();
        // Exact comparison is meant here: each tool must hold the very float 0.70 and not a value
        // near it.
        return std::all_of(tools.cbegin(), tools.cend(), [](const TempToolSaveInfo &t) { return t.ems == 0.70f; });
    };
    QTRY_VERIFY(followed());
    QVERIFY(m_view->saveImageFile(file, {}, {}, QString()));

    SaveImgJson saved;
    saved.readJson(documentOf(file, 4), 4);
    // The tool results are a JSON array kept as text inside the document, so they have to be
    // parsed a second time.
    const QList<SaveTempToolData> stored
        = SaveTempToolData::readList(QJsonDocument::fromJson(saved.saveImage().analyzeData().toLatin1()).array(), 1.0);
    QCOMPARE(stored.size(), 2);
    double storedOutlineMax = 0.0;
    for (const SaveTempToolData &t : stored) {
        QCOMPARE(float(t.ems()), 0.70f);
        // The stored maximum of the outline is kept to be compared with the one computed after
        // reopening.
        if (t.nType() == 5)
            storedOutlineMax = t.maxTemp();
    }

    // Closed first, so that the same path is loaded again from the disk.
    m_view->closeAnalysisFile();
    QVERIFY(openShown(file));
    m_view->restoreToolsAndMarks();
    QTRY_VERIFY(computed());
    const auto outlineMax = [&] {
        for (const TempToolSaveInfo &t : collected()) {
            if (t.toolType == 5)
                return double(t.max);
        }
        // NaN for a missing outline makes the comparison below false, so the test fails and does
        // not pass on a made-up value.
        return std::numeric_limits<double>::quiet_NaN();
    };
    QVERIFY2(std::abs(outlineMax() - storedOutlineMax) < 1e-3,
             qPrintable(QStringLiteral("%1 %2").arg(outlineMax()).arg(storedOutlineMax)));
}

void TestPhotoFiles::palettesAndSeekBounds()
{
    // An alarm palette sets its isotherm whatever the file says.
    QVERIFY(open(writeBC(QStringLiteral("alarm.jpg"), 15, 8, 1)));
    QCOMPARE(m_view->analysisImgInfo().colorPaletteId(), 8);
    // The file was written with isotherm 1, and palette 8 turns it into mode 4.
    QCOMPARE(m_view->analysisImgInfo().isothermMode(), 4);

    // Family C, mode 1, no stored bound: from the handle position over -20 .. 650.
    SaveImgJson json = familyBCDocument(15, 3, 1, false);
    // A copy is changed, so it must be written back with setParameterSetting() before the file is
    // saved.
    SaveParamSetting params = json.saveImage().parameterSetting();
    params.setDownTempYPer(0.25);
    params.setUpTempYPer(0.75);
    json.saveImageRef().setParameterSetting(params);
    const QString file = path(QStringLiteral("manual.jpg"));
    QVERIFY(writeFamilyBC(file, json, 15));
    QVERIFY(open(file));
    // The handle position counts from the top of the scale, so 0.25 for the lower handle means
    // 0.75 of the range: -20 + 502.5 = 482.5. The other handle gives 147.5. seekDown is thus the
    // hotter bound.
    QCOMPARE(m_view->analysisImgInfo().seekDown(), -20.0 + 0.75 * 670.0);
    QCOMPARE(m_view->analysisImgInfo().seekUp(), -20.0 + 0.25 * 670.0);

    // Mode 0: the frame's extremes.
    QVERIFY(open(writeBC(QStringLiteral("auto.jpg"), 4)));
    const AnalysisImgInfo info = m_view->analysisImgInfo();
    // Here too seekDown holds the maximum and seekUp the minimum.
    QCOMPARE(info.seekDown(), info.absMaxTemp());
    QCOMPARE(info.seekUp(), info.absMinTemp());
}

void TestPhotoFiles::palettesTopUpFromStore()
{
    // A palette with a single red stop, saved in the store under the ids 11 and 12. The file below
    // brings its own 12, so only 11 is left to be added.
    ColorPaletteUnit stored;
    GradientUnit stop;
    stop.setRgb(Qt::red);
    stored.setStops({ stop });
    QJsonObject text;
    stored.writeJson(text);
    ColorPaletteDb::instance().save(11, QString::fromUtf8(QJsonDocument(text).toJson()));
    ColorPaletteDb::instance().save(12, QString::fromUtf8(QJsonDocument(text).toJson()));

    SaveImgJson json = familyBCDocument(4, 3, 0, false);
    ColorPaletteUnit own = stored;
    // The id is given twice, inside the palette and as the key of the map, and both have to agree.
    own.setColorIndex(12);
    json.saveImageRef().setCustomColorPaletteData({ { 12, own } });
    const QString file = path(QStringLiteral("palettes.jpg"));
    QVERIFY(writeFamilyBC(file, json, 4));
    QVERIFY(open(file));
    QList<int> ids;
    for (const ColorPaletteUnit &palette : m_view->analysisImgInfo().customColorPalettes())
        ids.append(palette.colorIndex());
    // The file's palette comes first and the store only adds the missing id; 12 is not listed a
    // second time.
    QCOMPARE(ids, QList<int>({ 12, 11 }));

    // Three of its own: nothing from the store.
    ColorPaletteUnit a = own, b = own, c = own;
    a.setColorIndex(10);
    b.setColorIndex(11);
    c.setColorIndex(12);
    json.saveImageRef().setCustomColorPaletteData({ { 10, a }, { 11, b }, { 12, c } });
    // The file is rewritten while the photo is still open, so the photo is closed before the new
    // contents are opened.
    QVERIFY(writeFamilyBC(file, json, 4));
    m_view->closeAnalysisFile();
    QVERIFY(open(file));
    QCOMPARE(m_view->analysisImgInfo().customColorPalettes().size(), 3);
}

void TestPhotoFiles::familySWithoutDocument()
{
    const QString file = path(QStringLiteral("s.jpg"));
    // The empty byte array means that there is no document; palette code 2 and emissivity 0.85 can
    // come only from the camera's own block.
    QVERIFY(Fixtures::writeFile(file, familySBytes(2, 0.85f, QByteArray())));
    QVERIFY(open(file));
    const AnalysisImgInfo info = m_view->analysisImgInfo();
    QCOMPARE(info.devType(), 19);
    QCOMPARE(info.colorPaletteId(), fromFamilySPaletteCode(2));
    QCOMPARE(info.imageMode(), 0);
    QCOMPARE(info.emissivity(), 0.85f);
    QVERIFY(info.noVisibleImage());
    QCOMPARE(QPoint(info.maxX(), info.maxY()), QPoint(5, 7));
    QCOMPARE(info.gMaxTemp(), 40.0);
    // Compared as text down to the second.
    QCOMPARE(info.shotTime().toString(QStringLiteral("yyyyMMddhhmmss")), QStringLiteral("20240305101112"));
}

void TestPhotoFiles::familyAThroughInternalEntry()
{
    AnalysisWorkerRig rig;
    // A photo is a JPEG followed by the tail with the document. The type 16 and the frame size are
    // also handed to loadAs() by the caller.
    QByteArray bytes = Fixtures::jpeg(Fixtures::testPicture(64, 48))
        + ContainerWrite::documentTail(Fixtures::compact(familyADocument(64, 48)), 16);
    // The buffer works on bytes directly, so bytes has to outlive it.
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    PhotoLoadResult result;
    // The lambda writes into a local variable by reference, and the result is read right after, so
    // run() must not return before the lambda has finished.
    rig.run([&] { result = PhotoLoader(*rig.worker, rig.info, rig.paths).loadAs(buffer, 16, QSize(64, 48)); });
    QVERIFY(result.ok);
    QVERIFY(result.visible.isNull());
    // Taken before the second load, so the checks further down describe the first one.
    const AnalysisImgInfo info = rig.info.snapshot();
    // A frame beyond the worker's buffers fails before anything is read.
    PhotoLoadResult tooLarge;
    rig.run([&] { tooLarge = PhotoLoader(*rig.worker, rig.info, rig.paths).loadAs(buffer, 16, QSize(2000, 1000)); });
    QVERIFY(!tooLarge.ok);
    QCOMPARE(QSize(info.tempWidth(), info.tempHeight()), QSize(64, 48));
    QCOMPARE(info.emissivity(), 0.91f);
    QCOMPARE(info.reflexTemp(), 21.0f);
    QCOMPARE(info.distance(), 3.0f);
    QCOMPARE(info.mixTrans(), 30);
    QCOMPARE(info.shotTime(), QDateTime(QDate(2024, 3, 5), QTime(10, 11, 12)));
    QVERIFY(info.noVisibleImage());
    // The frame of the first load is still in the worker after the refused second one.
    QVERIFY(!rig.worker->temperatureFrame().isNull());

    // The saver's family A document carries the frame and the engine record.
    PhotoSaveInput input;
    // The input of the saver is put together by hand, without a view: the info from the snapshot,
    // the frame copied through run(), and one grey byte for each of the 64 * 48 pixels.
    input.info = info;
    rig.run([&] { input.frame = rig.worker->frameCopy(); });
    input.y8Bytes = QByteArray(64 * 48, char(50));
    ImgAnalysisJson saved;
    saved.readJson(analysisDocument(input, false), true);
    // Full round trip: the raw frame in the saved document must equal the fixture's frame byte for
    // byte.
    QCOMPARE(QByteArray::fromBase64(saved.irTempData().toLatin1()), Fixtures::rawFrame(64, 48, 7000));
    QCOMPARE(saved.tempParam().ems(), input.frame.familyAParams.ems());
    QCOMPARE(saved.photoTime(), QStringLiteral("20240305101112"));
    QVERIFY(saved.vImgData().isEmpty());
}

void TestPhotoFiles::malformedPhotos_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<bool>("hasTemperatures");
    QTest::addColumn<bool>("hasVisible");

    // Builds a complete photo of type 4 and lets change() damage one field before the document is
    // written. The container around it stays intact, so a row tests that one field only.
    const auto bc = [](const std::function<void(SaveImgData &)> &change) {
        SaveImgJson json = familyBCDocument(4, 3, 0, true);
        change(json.saveImageRef());
        QJsonObject object;
        json.writeJson(object);
        return Fixtures::jpeg(Fixtures::testPicture(16, 16))
            + ContainerWrite::documentTail(Fixtures::compact(object), 4);
    };
    const QByteArray good = bc([](SaveImgData &) {});
    QTest::newRow("short") << QByteArray(10, 'x') << false << false << false;
    // The last 20 bytes are overwritten and not cut off, so the file keeps its length and only the
    // tag is wrong.
    QTest::newRow("bad tag") << good.left(good.size() - 20) + QByteArray(20, 'z') << false << false << false;
    QTest::newRow("bad json") << Fixtures::jpeg(Fixtures::testPicture(16, 16))
            + ContainerWrite::documentTail(QByteArray("{\"saveImage\": [1,"), 4)
                              << false << false << false;
    // A damaged length field: the document is found after the picture's end marker.
    QByteArray badLength = good;
    // The four length bytes end where the last 20 bytes begin, which are the ones the "bad tag"
    // row overwrites.
    qToLittleEndian<quint32>(0xffffu, badLength.data() + badLength.size() - 24);
    QTest::newRow("damaged length") << badLength << true << true << true;
    // Valid JSON, but an array where the loader needs an object.
    QTest::newRow("array document") << Fixtures::jpeg(Fixtures::testPicture(16, 16))
            + ContainerWrite::documentTail(QByteArray("[1, 2]"), 4)
                                    << false << false << false;
    // Raw data of the wrong length costs the photo its temperatures only; it still opens with its
    // visible picture.
    QTest::newRow("short tempData") << bc([](SaveImgData &d) { d.setTempData(base64(QByteArray(100, '\1'))); }) << true
                                    << false << true;
    QTest::newRow("empty tempData") << bc([](SaveImgData &d) { d.setTempData(QString()); }) << true << false << true;
    // The reverse case: the visible picture is lost and the temperatures stay.
    QTest::newRow("short NV12") << bc([](SaveImgData &d) { d.setCameraImageData(base64(QByteArray(100, '\1'))); })
                                << true << true << false;
    // Ten bytes in place of the thermal picture stop the photo from opening, while an empty field,
    // as in the next row, does not.
    QTest::newRow("wrong-size picture") << bc([](SaveImgData &d) {
        d.setThermalImageData(base64(QByteArray(10, '\1')));
    }) << false << false << false;
    QTest::newRow("empty picture") << bc([](SaveImgData &d) { d.setThermalImageData(QString()); }) << true << true
                                   << true;
    // A family S file shorter than its block, with its tag where a block would hold it.
    QByteArray shortS = Fixtures::jpeg(Fixtures::testPicture(16, 16)) + QByteArray(2000, '\0');
    // Replaces as many bytes as it inserts, so the file keeps its size and the tag lands at the
    // place counted from the end.
    shortS.replace(shortS.size() - ModelTag::kFamilySTagFromEnd, ModelTag::kFamilySTagSize,
                   ModelTag::bytes(19).left(ModelTag::kFamilySTagSize));
    QTest::newRow("truncated S block") << shortS << true << false << false;
    QByteArray longLength = familySBytes(2, 0.9f, QByteArray());
    // The largest signed 32-bit value as the document length. The size of the file less the size
    // of the block gives the start of the block, and the offset of the field is added to it.
    qToLittleEndian<quint32>(
        0x7fffffffu, longLength.data() + longLength.size() - FamilySBlock::kSize + FamilySBlock::kDocumentLengthOffset);
    QTest::newRow("S document longer than the file") << longLength << true << true << false;
}

void TestPhotoFiles::malformedPhotos()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, opens);
    QFETCH(bool, hasTemperatures);
    QFETCH(bool, hasVisible);
    // A good photo first, so that nothing of it may survive into the malformed one.
    QVERIFY(open(writeBC(QStringLiteral("before.jpg"), 4)));
    const QString file = path(QStringLiteral("bad.jpg"));
    QVERIFY(Fixtures::writeFile(file, bytes));
    QCOMPARE(open(file), opens);
    // A photo that must not open has no contents to compare.
    if (!opens)
        return;
    const AnalysisImgInfo info = m_view->analysisImgInfo();
    const TemperatureFrame frame = m_view->temperatureFrame();
    // Even without temperatures there is a frame; its values are then not finite, which the next
    // checks tell apart.
    QVERIFY(!frame.isNull());
    QCOMPARE(std::isfinite(frame.valueAt(1, 1)), hasTemperatures);
    QCOMPARE(std::isfinite(info.gMaxTemp()), hasTemperatures);
    QCOMPARE(!info.noVisibleImage(), hasVisible);
    // The grey bytes must match the frame's size for damaged input as well, since they are
    // addressed by pixel.
    QCOMPARE(m_view->y8Bytes().size(), frame.width() * frame.height());
}

void TestPhotoFiles::savesAndReopens_data()
{
    QTest::addColumn<int>("devType");
    for (int type : { 4, 5, 13, 15 })
        QTest::addRow("type %d", type) << type;
    // Type 19 has a row of its own because its file comes from another fixture.
    QTest::newRow("type 19") << 19;
}

void TestPhotoFiles::savesAndReopens()
{
    QFETCH(int, devType);
    const QString file = path(QStringLiteral("save%1.jpg").arg(devType));
    if (devType == 19)
        QVERIFY(Fixtures::writeFile(file, familySBytes(2, 0.85f, QByteArray())));
    else
        QVERIFY(writeFamilyBC(file, familyBCDocument(devType, 3, 0, true), devType));
    QVERIFY(openShown(file));
    QVERIFY(m_view->imageView()->createTempTool(2, poly({ { 20, 20 }, { 60, 50 } }), 0.9f, 1));
    // Set up before the value changes, so that the signal cannot be missed.
    QSignalSpy recomputed(m_view, &AnalysisWidget::sendGlobalTemps);
    m_view->delIrSettingParamValueChanged(1, 30.0);
    // For type 19 the test does not wait for a new result, and it leaves out the reflected
    // temperature after reopening as well.
    if (devType != 19)
        QTRY_COMPARE(recomputed.count(), 1);
    // Taken after the recomputation, so the maximum compared later belongs to the changed
    // reflected temperature.
    const AnalysisImgInfo before = m_view->analysisImgInfo();

    const QString copy = path(QStringLiteral("copy%1.jpg").arg(devType));
    // The copy goes to a new path and the second save over the opened photo; both must reopen with
    // the same contents.
    QVERIFY(m_view->saveImageFile(copy, {}, {}, QStringLiteral("note")));
    QVERIFY(m_view->saveImageFile(file, {}, {}, QStringLiteral("note")));
    for (const QString &saved : { file, copy }) {
        m_view->closeAnalysisFile();
        QVERIFY(openShown(saved));
        const AnalysisImgInfo after = m_view->analysisImgInfo();
        QCOMPARE(after.devType(), devType);
        QCOMPARE(after.emissivity(), before.emissivity());
        QCOMPARE(after.colorPaletteId(), before.colorPaletteId());
        QCOMPARE(after.remarks(), QStringLiteral("note"));
        QCOMPARE(QPoint(after.maxX(), after.maxY()), QPoint(before.maxX(), before.maxY()));
        // The maximum is computed again on opening, so a small difference is allowed.
        QVERIFY(std::abs(after.gMaxTemp() - before.gMaxTemp()) < 1e-3);
        QCOMPARE(after.tempTools().size(), 1);
        if (devType != 19) {
            QCOMPARE(after.reflexTemp(), 30.0f);
            // Saving keeps the time of the shot and does not put the time of saving in its place.
            QCOMPARE(after.shotTime().toMSecsSinceEpoch(), kSaveDateMs);
            QCOMPARE(m_view->visibleImage().size(), visibleSize(devType));
        }
    }
}

void TestPhotoFiles::saveSignals()
{
    const QString file = writeBC(QStringLiteral("signals.jpg"), 4);
    QVERIFY(openShown(file));
    // Both spies start after the photo is open, so only signals of the saving are counted.
    QSignalSpy thumbnail(m_view, &AnalysisWidget::toUpdateImgThumbnail);
    QSignalSpy added(m_view, &AnalysisWidget::toAddModifyDir);
    // Saving over the opened photo asks for a new thumbnail and reports no added file.
    QVERIFY(m_view->saveImageFile(file, {}, {}, QString()));
    QCOMPARE(thumbnail.count(), 1);
    QCOMPARE(thumbnail.at(0).at(0).toString(), file);
    QCOMPARE(added.count(), 0);
    const QString fresh = path(QStringLiteral("fresh.jpg"));
    // A path that did not exist yet is reported once, with its folder and 0 as the second
    // argument.
    QVERIFY(m_view->saveImageFile(fresh, {}, {}, QString()));
    QCOMPARE(added.count(), 1);
    QCOMPARE(added.at(0).at(0).toString(), m_dir.path());
    QCOMPARE(added.at(0).at(1).toInt(), 0);
    // fresh.jpg exists by now and is not the opened photo, so neither count goes up.
    QVERIFY(m_view->saveImageFile(fresh, {}, {}, QString()));
    QCOMPARE(added.count(), 1);
    QCOMPARE(thumbnail.count(), 1);
}

void TestPhotoFiles::savingKeepsCalibrationRecord_data()
{
    QTest::addColumn<int>("devType");
    for (int type : { 4, 13, 15 })
        QTest::addRow("type %d", type) << type;
}

// The calibration record of a photo saved over itself stays as the camera wrote it, also the
// fields the conversions of its type do not read.
void TestPhotoFiles::savingKeepsCalibrationRecord()
{
    QFETCH(int, devType);
    SaveImgJson json = familyBCDocument(devType, 3, 0, true);
    SaveParamSetting params = json.saveImage().parameterSetting();
    SaveTempAdjustParam lens = params.lensInfo();
    // Lens and parameters are copies, so the changes are put back from the inside out: lens into
    // parameters, parameters into the image.
    lens.setCalCount(5);
    lens.setBaseGrayCorr(9000.5f);
    lens.setEnvTemps({ 10.0f, 20.0f, 30.0f, 40.0f });
    params.setLensInfo(lens);
    json.saveImageRef().setParameterSetting(params);
    const QString file = path(QStringLiteral("calib%1.jpg").arg(devType));
    QVERIFY(writeFamilyBC(file, json, devType));
    // Read from the file and not taken from json, so that both sides of the final comparison have
    // gone through the same writing and reading.
    const QJsonObject before = parameterSettingOf(file, devType).value(QStringLiteral("lensInfo")).toObject();
    // Makes sure the changed value reached the file; otherwise two empty objects would compare as
    // equal.
    QCOMPARE(before.value(QStringLiteral("calCount")).toInt(), 5);

    QVERIFY(openShown(file));
    QVERIFY(m_view->saveImageFile(file, {}, {}, QString()));
    QCOMPARE(parameterSettingOf(file, devType).value(QStringLiteral("lensInfo")).toObject(), before);
}

void TestPhotoFiles::savedRawHeaderAndPalettes_data()
{
    QTest::addColumn<int>("devType");
    QTest::addColumn<int>("paletteId");
    QTest::addColumn<int>("headerBytes");
    QTest::addColumn<int>("chooseColor");
    QTest::addColumn<int>("isothermalType");
    // Types 13 and 14 save an 8-byte header before the raw frame, 15 and 4 none. In family C the
    // numbers are swapped on saving: 7 becomes 10, 9 becomes 12 and 10 becomes 7. For the alarm
    // palettes isothermalType is 0, although the test sets mode 2.
    QTest::newRow("C 13 alarm 7") << 13 << 7 << 8 << 10 << 0;
    QTest::newRow("C 14 alarm 9") << 14 << 9 << 8 << 12 << 0;
    QTest::newRow("C 15 custom 10") << 15 << 10 << 0 << 7 << 2;
    QTest::newRow("B 4") << 4 << 3 << 0 << toFamilyBPaletteIndex(3) << 2;
}

void TestPhotoFiles::savedRawHeaderAndPalettes()
{
    QFETCH(int, devType);
    QFETCH(int, paletteId);
    QFETCH(int, headerBytes);
    QFETCH(int, chooseColor);
    QFETCH(int, isothermalType);
    QVERIFY(openShown(writeBC(QStringLiteral("pal%1.jpg").arg(devType), devType)));
    // The info is changed directly and not through the controls, so the test covers only what
    // saving makes of these two values.
    m_view->sharedImgInfo().update([&](AnalysisImgInfo &info) {
        info.setColorPaletteId(paletteId);
        info.setIsothermMode(2);
    });
    const QString file = path(QStringLiteral("palsaved%1.jpg").arg(devType));
    QVERIFY(m_view->saveImageFile(file, {}, {}, QString()));
    const QJsonObject image = documentOf(file, devType).value(QStringLiteral("saveImage")).toObject();
    const QByteArray raw = QByteArray::fromBase64(image.value(QStringLiteral("tempData")).toString().toLatin1());
    const QSize size = irSize(devType);
    // Two bytes for each pixel follow the header.
    QCOMPARE(raw.size(), headerBytes + 2 * size.width() * size.height());
    const QJsonObject params = parameterSettingOf(file, devType);
    QCOMPARE(params.value(QStringLiteral("chooseColor")).toInt(), chooseColor);
    QCOMPARE(params.value(QStringLiteral("isothermalType")).toInt(), isothermalType);
}

void TestPhotoFiles::visibleModeSavesHdPicture()
{
    QVERIFY(openShown(writeBC(QStringLiteral("hd.jpg"), 4)));
    // The size of 200x150 shows later which picture was saved.
    const QByteArray hd = Fixtures::jpeg(Fixtures::testPicture(200, 150));
    m_view->sharedImgInfo().update([&](AnalysisImgInfo &info) {
        info.setImageMode(1);
        info.setHdVisibleImageData(base64(hd));
    });
    const QString file = path(QStringLiteral("hdsaved.jpg"));
    QVERIFY(m_view->saveImageFile(file, {}, {}, QString()));
    // QImage reads the JPEG at the start of the file and ignores the document behind it.
    QCOMPARE(QImage(file).size(), QSize(200, 150));
    QCOMPARE(parameterSettingOf(file, 4).value(QStringLiteral("imageMode")).toInt(), 1);
}

void TestPhotoFiles::familySKeepsCameraBytes()
{
    const QString file = path(QStringLiteral("skeep.jpg"));
    QByteArray source = familySBytes(2, 0.85f, QByteArray());
    // Camera bytes the analysis never writes.
    const int blockStart = source.size() - FamilySBlock::kSize;
    // The values wrap at 256, and since 7 is odd they run through all byte values before they
    // repeat. A block shifted by a few bytes would therefore not match.
    for (int i = 0; i < 500; ++i)
        source[blockStart + i] = char(i * 7 + 3);
    QVERIFY(Fixtures::writeFile(file, source));
    QVERIFY(openShown(file));
    QVERIFY(m_view->saveImageFile(file, {}, {}, QString()));
    const QByteArray saved = Fixtures::readFile(file);
    // The block is taken from the end of both files, because what precedes it can change its
    // length on saving.
    const QByteArray oldBlock = source.right(FamilySBlock::kSize);
    const QByteArray newBlock = saved.right(FamilySBlock::kSize);
    // The bytes from 516 to 519 are left out of the comparison, and so are those between 520 and
    // the infrared picture. The first 516 include the whole pattern written above.
    QCOMPARE(newBlock.left(516), oldBlock.left(516));
    QCOMPARE(newBlock.at(520), oldBlock.at(520));
    QCOMPARE(newBlock.mid(FamilySBlock::kIrPictureOffset,
                          FamilySBlock::kDocumentLengthOffset - FamilySBlock::kIrPictureOffset),
             oldBlock.mid(FamilySBlock::kIrPictureOffset,
                          FamilySBlock::kDocumentLengthOffset - FamilySBlock::kIrPictureOffset));
    QCOMPARE(newBlock.right(4), oldBlock.right(4));
    const auto u16 = [&](int offset) { return qFromLittleEndian<quint16>(newBlock.constData() + offset); };
    // The smaller side, 90, is stored first and 120 follows two bytes later.
    QCOMPARE(u16(FamilySBlock::kIrSizeOffset), quint16(90));
    QCOMPARE(u16(FamilySBlock::kIrSizeOffset + 2), quint16(120));
    // The source had no document, so a length above zero shows that saving has added one.
    QVERIFY(FamilySBlock(newBlock).documentLength() > 0);
    QCOMPARE(FamilySBlock(newBlock).maxTemp(), 40.0f);
}

void TestPhotoFiles::failedWriteKeepsOldFile()
{
    const QString file = writeBC(QStringLiteral("keep.jpg"), 4);
    QVERIFY(openShown(file));
    const QByteArray old = Fixtures::readFile(file);
    // The picture is written, then the document fails: nothing is committed.
    PhotoSaver::Writers writers = PhotoSaver::containerWriters();
    // Only the photo writer is replaced; the others stay as containerWriters() returns them.
    writers.photo = [](const QString &target, const QImage &picture, const QJsonObject &, int) {
        QSaveFile out(target);
        if (!out.open(QIODevice::WriteOnly))
            return false;
        out.write(ContainerWrite::jpegBytes(picture));
        // QSaveFile writes to a temporary file and moves it over the target in commit(). After
        // cancelWriting() commit() drops that file and returns false, so the target is not
        // touched.
        out.cancelWriting();
        return out.commit();
    };
    PhotoSaveInput input;
    input.info = m_view->analysisImgInfo();
    input.frame = m_view->workerFrameCopy();
    // A saver built here takes the changed writers, which a save through the view would not use.
    PhotoSaver saver(*m_view->imageView(), writers);
    QVERIFY(!saver.save(file, input));
    QCOMPARE(Fixtures::readFile(file), old);
}

void TestPhotoFiles::samePathIsRefused()
{
    const QString file = writeBC(QStringLiteral("same.jpg"), 4);
    QVERIFY(open(file));
    int asked = 0;
    // Counts the questions and answers 0 only to the one that asks whether to save, 1 to any
    // other.
    m_view->setChoiceProvider([&](const QString &question, QWidget *) {
        ++asked;
        return question == QStringLiteral("是否保存") ? 0 : 1;
    });
    QVERIFY(!open(file));
    QCOMPARE(asked, 1);
    // The refused attempt leaves the first photo open.
    QCOMPARE(m_view->filePath(), file);
}

void TestPhotoFiles::voiceNotesAreCreatedExclusively()
{
    const QDateTime time(QDate(2024, 3, 5), QTime(10, 11, 12, 345));
    const QString first = writeVoiceNoteFile(m_dir.path(), time, QByteArray("one"));
    // The name is made of date, time and milliseconds, here 12.345 seconds.
    QCOMPARE(QFileInfo(first).fileName(), QStringLiteral("20240305101112345.aac"));
    // A name already taken, by a file or a link, is never written through.
    const QString target = m_dir.filePath(QStringLiteral("elsewhere"));
    QVERIFY(Fixtures::writeFile(target, QByteArray("keep")));
    // The link occupies the name with -1, and the first note holds the plain one, so the second
    // note has to move on to -2.
    QVERIFY(QFile::link(target, m_dir.filePath(QStringLiteral("20240305101112345-1.aac"))));
    const QString second = writeVoiceNoteFile(m_dir.path(), time, QByteArray("two"));
    QCOMPARE(QFileInfo(second).fileName(), QStringLiteral("20240305101112345-2.aac"));
    QCOMPARE(Fixtures::readFile(first), QByteArray("one"));
    QCOMPARE(Fixtures::readFile(second), QByteArray("two"));
    // Had the note been written through the link, this file would now hold "two".
    QCOMPARE(Fixtures::readFile(target), QByteArray("keep"));

    // The folder is checked at each note: removed since the start it is made again, private; a link
    // in its place is not written through.
    const QString gone = m_dir.filePath(QStringLiteral("gone"));
    QVERIFY(!writeVoiceNoteFile(gone, time, QByteArray("three")).isEmpty());
    // The mask keeps only the read bits of group and others, and both have to be off.
    QCOMPARE(QFileInfo(gone).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
             QFileDevice::Permissions());
    QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("shared")));
    const QString linked = m_dir.filePath(QStringLiteral("linked"));
    QVERIFY(QFile::link(m_dir.filePath(QStringLiteral("shared")), linked));
    // An empty path reports that no note was written, and the folder behind the link must still be
    // empty.
    QVERIFY(writeVoiceNoteFile(linked, time, QByteArray("four")).isEmpty());
    QVERIFY(QDir(m_dir.filePath(QStringLiteral("shared"))).isEmpty());

    // A photo's note lands in the private temporary folder.
    SaveImgJson json = familyBCDocument(4, 3, 0, false);
    json.saveImageRef().setRecordBase64(base64(QByteArray("voice")));
    const QString file = path(QStringLiteral("voice.jpg"));
    QVERIFY(writeFamilyBC(file, json, 4));
    QVERIFY(open(file));
    const QString note = m_view->analysisImgInfo().voiceRemarkPath();
    // absolutePath() gives the folder that holds the note, absoluteFilePath() the temporary folder
    // itself, so both sides name a folder in absolute form.
    QCOMPARE(QFileInfo(note).absolutePath(), QFileInfo(SystemSettings::instance().appTempDir()).absoluteFilePath());
    QCOMPARE(Fixtures::readFile(note), QByteArray("voice"));
}

QTEST_MAIN(TestPhotoFiles)
#include "tst_photofiles.moc"
