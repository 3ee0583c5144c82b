// The live radiometric photo of frames fed through the worker, read back with the file model's
// readers: trailer, raw frame with or without the FPA prefix, visible planes, dates, palettes, and
// nothing written before the first frame.

#include "realtime/rtanalysisview.h"

#include "rtpresetstore.h"
#include "rtsanitizerbuild.h"

#include "base/devicefamily.h"
#include "base/systemsettings.h"
#include "filemodel/photocontainer.h"
#include "records/imganalysisjson.h"
#include "records/saveimgjson.h"

#include <QFile>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int kFamilyA = 16;

QSize sensorOf(int devType)
{
    // Family A takes a fixed size here and the other types ask irSize(). The views and the tests
    // use this same function, so the frames fed in have the size the view expects.
    return testSensorSize(devType == kFamilyA ? QSize(640, 512) : irSize(devType));
}

QByteArray rawFrame(int pixels)
{
    // Two bytes per pixel, low byte first: the first value, 4000, is stored as A0 0F.
    QByteArray bytes(2 * pixels, '\0');
    for (int i = 0; i < pixels; ++i) {
        // Values run from 4000 to 5499 and start over, so shifted or swapped bytes would show in
        // the comparison.
        const quint16 value = quint16(4000 + i % 1500);
        bytes[2 * i] = char(value & 0xFF);
        bytes[2 * i + 1] = char(value >> 8);
    }
    return bytes;
}

ColorPaletteUnit palette(int id)
{
    ColorPaletteUnit unit;
    unit.setColorIndex(id);
    GradientUnit low;
    low.setPos(0.0);
    low.setRgb(Qt::blue);
    GradientUnit high;
    high.setPos(1.0);
    high.setRgb(Qt::red);
    // The smallest gradient with two ends, blue at 0 and red at 1. Only the id tells the test
    // palettes apart.
    unit.setStops({ low, high });
    return unit;
}

// The 123 ms matter: one device type stores the date in milliseconds and the others in seconds.
// UTC keeps the result independent of the local zone.
const QDateTime kNow(QDate(2026, 5, 6), QTime(7, 8, 9, 123), Qt::UTC);

QByteArray fromBase64(const QString &text)
{
    return QByteArray::fromBase64(text.toLatin1());
}

} // namespace

class TstRtPhoto final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void photoPerFamily_data()
    {
        QTest::addColumn<int>("devType");
        QTest::addColumn<bool>("withVisible");
        QTest::addColumn<int>("paletteId");
        QTest::addColumn<int>("prefix");
        QTest::newRow("B type 4, custom palette") << 4 << true << 10 << 0;
        QTest::newRow("C type 13 with the FPA prefix") << 13 << true << 3 << 8;
        // Palette 10 is chosen here but is not among the palettes passed for this type, so no
        // custom palette may be stored.
        QTest::newRow("C 384 type 15 without it, no visible image") << 15 << false << 10 << 0;
        QTest::newRow("A through the size lookup") << kFamilyA << true << 3 << 0;
    }

    void photoPerFamily()
    {
        QFETCH(int, devType);
        QFETCH(bool, withVisible);
        QFETCH(int, paletteId);
        QFETCH(int, prefix);
        RtAnalysisView view(nullptr, m_presets.get());
        // Set before setDevice(), so the lookup is in place when the type is given.
        view.setSensorSizeLookup(&sensorOf);
        view.setClock([] { return kNow; });
        view.setDevice(devType, QString());
        view.resize(1000, 800);
        const QSize sensor = sensorOf(devType);
        const int pixels = sensor.width() * sensor.height();
        const QString path = m_dir.filePath(QStringLiteral("IMG%1.jpg").arg(devType));
        // Palette 11 is passed every time without being chosen; palette 10 is added for type 4
        // alone.
        QMap<int, ColorPaletteUnit> palettes { { 11, palette(11) } };
        if (devType == 4)
            palettes.insert(10, palette(10));

        QVERIFY(!view.savePhoto(path, {}, palettes, QString())); // no frame yet
        QVERIFY(!QFile::exists(path));

        if (withVisible)
            view.getVImg(QImage(64, 48, QImage::Format_RGB32));
        const QByteArray raw = rawFrame(pixels);
        // The photo needs both the 8-bit and the 16-bit frame, so both are sent.
        view.delSendIrY8Data(QByteArray(pixels, '\x50'));
        view.delSendIrY16Data(raw, 30.0f, 31.5f);
        // The frames go through a worker and arrive later, so the test waits until both are there.
        QTRY_VERIFY_WITH_TIMEOUT(!view.captureSnapshot().y16.isEmpty() && !view.saveY8Data().isEmpty(), 30000);
        view.delSendDevSn(devType, QStringLiteral("KX123"));
        view.imgInfo()->colorPaletteId = paletteId; // the preview was coloured with a built-in palette
        QVERIFY(view.savePhoto(path, { QStringLiteral("R1△R2") }, palettes, QString()));

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("\xFF\xD8"));
        // The file ends with the model name, filled up with zero bytes to 20.
        const QByteArray tag = bytes.right(20);
        const QByteArray model = deviceModelName(devType).toUtf8();
        QCOMPARE(tag, model + QByteArray(20 - model.size(), '\0'));
        // readAll() left the position at the end, and photoDocument() gets the same file object.
        file.seek(0);
        const QJsonObject object = photoDocument(file).object();
        QVERIFY(!object.isEmpty());
        // The four bytes before the name hold a length, lowest byte first. It has to equal the
        // size of the compact JSON.
        const quint32 length = quint32(uchar(bytes.at(bytes.size() - 24)))
            | quint32(uchar(bytes.at(bytes.size() - 23))) << 8 | quint32(uchar(bytes.at(bytes.size() - 22))) << 16
            | quint32(uchar(bytes.at(bytes.size() - 21))) << 24;
        QCOMPARE(int(length), QJsonDocument(object).toJson(QJsonDocument::Compact).size());

        // This family has a reader of its own. Its raw frame has no prefix and its time is text,
        // here 20260506070809, so the checks further down do not apply.
        if (isFamilyA(devType)) {
            ImgAnalysisJson json;
            json.readJson(object, true);
            QCOMPARE(fromBase64(json.irTempData()), raw);
            QCOMPARE(json.photoTime(), kNow.toString(QStringLiteral("yyyyMMddhhmmss")));
            QVERIFY(!json.vImgData().isEmpty());
            return;
        }
        SaveImgJson json;
        json.readJson(object, devType);
        const SaveImgData image = json.saveImage();
        const QByteArray temp = fromBase64(image.tempData());
        QCOMPARE(temp.size(), prefix + raw.size());
        QCOMPARE(temp.mid(prefix), raw);
        // The size 8 is given because the bytes contain zeros, at which a plain string constructor
        // would stop.
        if (prefix)
            QCOMPARE(temp.left(8), QByteArray("\x4E\x0C\0\0\0\0\0\0", 8));
        // One and a half bytes per pixel, as in 4:2:0 planes: 3072 + 2 * 768 = 4608. Without a
        // visible image the field is empty.
        QCOMPARE(fromBase64(image.cameraImageData()).size(), withVisible ? 64 * 48 * 3 / 2 : 0);
        QCOMPARE(qint64(object.value(QStringLiteral("saveDate")).toDouble()),
                 devType == 4 ? kNow.toMSecsSinceEpoch() : kNow.toSecsSinceEpoch());
        QCOMPARE(json.SN(), devType == 4 ? QStringLiteral("KX123") : QString());
        // All the palettes passed are stored, whether chosen or not: two for type 4 and one for
        // the others.
        QCOMPARE(image.customColorPaletteData().size(), palettes.size());
        // True for the first row alone: 3 is not above 9, and type 15 has no palette 10 in the
        // map.
        const bool custom = paletteId > 9 && palettes.contains(paletteId);
        const QJsonObject params
            = object.value(QStringLiteral("saveImage")).toObject().value(QStringLiteral("parameterSetting")).toObject();
        QVERIFY(params.contains(QStringLiteral("customColorData")));
        QJsonObject none;
        // The JSON of untouched settings gives the value that means no custom palette. The key is
        // present either way, so only its content can tell.
        SaveParamSetting().writeJson(none);
        const bool stored
            = params.value(QStringLiteral("customColorData")) != none.value(QStringLiteral("customColorData"));
        QCOMPARE(stored, custom);
    }

    void failedWriteKeepsTheOldFile()
    {
        RtAnalysisView view(nullptr, m_presets.get());
        view.setSensorSizeLookup(&sensorOf);
        view.setDevice(13, QString());
        const int pixels = sensorOf(13).width() * sensorOf(13).height();
        view.delSendIrY8Data(QByteArray(pixels, '\x50'));
        view.delSendIrY16Data(rawFrame(pixels), 30.0f, 31.5f);
        // Without a complete frame savePhoto() would refuse for that reason, and the folder in the
        // way would not be tested.
        QTRY_VERIFY_WITH_TIMEOUT(!view.captureSnapshot().y16.isEmpty() && !view.saveY8Data().isEmpty(), 30000);
        // A folder where the file would go: nothing can replace it.
        const QString path = m_dir.filePath(QStringLiteral("taken.jpg"));
        QVERIFY(QDir().mkpath(path));
        QVERIFY(!view.savePhoto(path, {}, {}, QString()));
        QVERIFY(QFileInfo(path).isDir());
    }

private:
    TestPresetStore m_presets;
    QTemporaryDir m_dir;
};

QTEST_MAIN(TstRtPhoto)
#include "tst_rtphoto.moc"
