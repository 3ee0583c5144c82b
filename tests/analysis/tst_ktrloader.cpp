/*
 * Writes synthetic recordings of three families to a temporary folder, loads them through a
 * LoaderRig and compares the resulting state, signals and frames with what went in. The tests
 * share only the folder and one sensor MP4, both made in initTestCase, and each builds its own
 * rig. Opening comes first, then a frame interval is set, and only then do seeks have a meaning,
 * since a position is divided by that interval. Frame changes are reported through toUpdateUi, so
 * the tests wait on that signal or, where nothing may happen, wait a short while and count.
 */
#include "ktrfixtures.h"
#include "ktrloaderrig.h"

#include "../filemodel/filemodelfixtures.h"
#include "analysis/ktrloader.h"
#include "base/systemsettings.h"
#include "base/units.h"
#include "filemodel/containerio.h"
#include "filemodel/fileprobe.h"
#include "filemodel/recordingtrailer.h"
#include "records/qvokgxsavektrjson.h"
#include "tempcalc/atmosphere.h"
#include "tempcalc/grayframe.h"
#include "tempcalc/tempcalibparams.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

using namespace KtrFixtures;

class TestKtrLoader final : public QObject {
    Q_OBJECT

private slots:
    // Test mode moves the standard paths away from the user's own folders, so it is set before a
    // loader can resolve one. A failed check here makes QtTest skip the remaining tests, which all
    // need the MP4.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
        m_mp4 = sensorMp4(m_dir.path());
        QVERIFY(!m_mp4.isEmpty());
    }

    void familyBOpens_data()
    {
        QTest::addColumn<bool>("videoFirst");
        QTest::newRow("raw-first") << false;
        QTest::newRow("video-first") << true;
    }

    // Frame tables, first-frame temperatures, seek bounds and the playable copy of both layouts.
    void familyBOpens()
    {
        QFETCH(bool, videoFirst);
        // The time stamps 1000, 2000 and 3000 differ from the document's date, which shows later
        // where the loader took its time from.
        const QVector<QByteArray> records
            = compactRecords({ familyBRecord(1000), familyBRecord(2000), familyBRecord(3000) });
        const QByteArray raw = rawFrames(3);
        const QByteArray document = familyBDocument(1700000000000LL, QStringLiteral("QR"), QStringLiteral("SN1"));
        const QByteArray bytes = videoFirst
            ? Fixtures::videoFirstRecording(m_mp4, Fixtures::jpeg(Fixtures::testPicture(40, 30)), raw, records,
                                            document, kFamilyB)
            : rawFirstRecording(m_mp4, raw, records, document);
        const QString path = write(QStringLiteral("b.ktr"), bytes);

        LoaderRig r;
        QSignalSpy calibrations(&r.relay, &LoadSignals::calibration);
        QVERIFY(r.load(path));
        QCOMPARE(calibrations.count(), 1);
        const AnalysisImgInfo state = r.state();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        RecordingTrailer trailer;
        // The same file is walked here independently of the loader, so the expected offsets need
        // no hard-coded numbers and hold for both layouts.
        QVERIFY(walkRecordingTrailer(file, RecordingKind::FamilyB, recordingLayout(file), trailer));
        QCOMPARE(state.frameCount(), 3);
        QCOMPARE(state.frameJsonBase(), trailer.records.offset);
        // Offsets count from frameJsonBase, not from the start of the file, and the records lie
        // end to end: 0, then the first length, then the first two lengths added up.
        QCOMPARE(state.frameJsonOffsets(),
                 (QVector<qint64> { 0, records[0].size(), records[0].size() + records[1].size() }));
        QCOMPARE(state.frameJsonLengths(), (QVector<int> { records[0].size(), records[1].size(), records[2].size() }));
        QCOMPARE(state.rawDataOffset(), trailer.rawFrames.offset);
        QCOMPARE(state.rawDataSize(), qint64(raw.size()));
        QCOMPARE(state.currentFrame(), 0);
        QCOMPARE(state.serialNumber(), QStringLiteral("SN1"));
        QCOMPARE(state.qrCode(), QStringLiteral("QR"));
        // The first record's own time stamp wins over the document's 1700000000000.
        QCOMPARE(state.frameTimeStamp(), qint64(1000));
        QCOMPARE(state.transform(), QTransform());

        // The first frame converted as the engine converts it.
        QvoKgXSaveKtrJson first;
        first.readJson(familyBRecord(1000), 1.0, false);
        TempCalibParams calib;
        // The calibration depends on the lens, so the record has to be read before the parameters
        // are filled.
        calib.fillFromAdjustParam(kFamilyB, first.lensInfo());
        // The first raw frame as plain numbers: 8000 throughout and one hot pixel of 9000 at
        // column 7, row 5, stored at 5 * kWidth + 7. That pixel is also the expected maximum
        // point.
        std::vector<float> values(std::size_t(kWidth * kHeight), 8000.0f);
        values[5 * kWidth + 7] = 9000.0f;
        std::vector<float> firstStage(values.size());
        std::vector<float> expected(values.size());
        // Conversion takes two passes. The first turns raw values into temperatures without
        // emissivity, and the second corrects them with it. The surroundings are read from the
        // loaded state, so a wrong value there does not show up in this comparison.
        grayFrameToTemps(calib, values.data(), kWidth, kHeight, firstStage.data(), kFamilyB, state.reflexTemp(),
                         state.tempEnv(), state.tempAir(), state.humidity(), state.distance(), state.airTrans());
        correctFrameTemps(calib, kWidth, kHeight, firstStage.data(), expected.data(), kFamilyB, state.emissivity(),
                          state.reflexTemp(), state.tempAir(), state.humidity(), state.tempEnv());
        const TemperatureFrame frame = r.rig.worker->temperatureFrame();
        QVERIFY(frame.data());
        QCOMPARE(frame.data()[0], expected[0]);
        QCOMPARE(frame.data()[5 * kWidth + 7], expected[5 * kWidth + 7]);
        QCOMPARE(QPoint(state.maxX(), state.maxY()), QPoint(7, 5));

        // Isotherm mode 0: the bounds are the last frame's range, which is warmer than the first.
        QVERIFY(state.seekDown() > state.seekUp());
        // seekDown is the upper bound and seekUp the lower one, whatever the names suggest. Lying
        // above the first frame's hottest pixel, it cannot have been taken from that frame.
        QVERIFY(state.seekDown() > expected[5 * kWidth + 7]);

        // Kept in a local because the file is looked for again after close. The raw-first layout
        // gets its MP4 copied out to the temporary folder; the video-first layout leaves the path
        // empty.
        const QString copy = state.videoPath();
        if (videoFirst) {
            QVERIFY(copy.isEmpty());
        } else {
            QVERIFY(copy.startsWith(SystemSettings::instance().appTempDir()));
            QCOMPARE(Fixtures::readFile(copy), m_mp4);
        }
        // A raw frame has two bytes per pixel, while the Y8 picture has one.
        QCOMPARE(r.loader->firstRawFrame(), raw.left(2 * kWidth * kHeight));
        QCOMPARE(r.loader->firstVideoY8().size(), kWidth * kHeight);
        QCOMPARE(r.loader->recordingPath(), path);
        // close goes through the rig like the other loader work. It has to delete the playable
        // copy and forget the recording's path.
        r.rig.run([&] { r.loader->close(); });
        QVERIFY(copy.isEmpty() || !QFile::exists(copy));
        QVERIFY(r.loader->recordingPath().isEmpty());
    }

    // Lens and gear come from the last record when the first has lens type 0; a recording
    // without a closing document takes its own modification time, not the previous file's.
    void lensFromLastRecordAndOwnShotTime()
    {
        // A time stamp of -1 yields a record without one, so the frame time falls back to the
        // document's date. This file is loaded first to leave that date behind in the loader.
        const QString withDocument
            = write(QStringLiteral("doc.ktr"),
                    rawFirstRecording(m_mp4, rawFrames(2), compactRecords({ familyBRecord(-1), familyBRecord(-1) }),
                                      familyBDocument(1500000000000LL, QString(), QString())));
        // The first record has lens 0 and gear 0, the last has lens 3 and gear 2. The expected
        // state mixes both: lens and gear from the last record, time stamp 5 from the first.
        const QString without = write(
            QStringLiteral("nodoc.ktr"),
            rawFirstRecording(m_mp4, rawFrames(2), compactRecords({ familyBRecord(5, 0, 0), familyBRecord(6, 3, 2) }),
                              QByteArray()));
        LoaderRig r;
        QVERIFY(r.load(withDocument));
        QCOMPARE(r.state().frameTimeStamp(), qint64(1500000000000LL));
        // The same rig is used again on purpose, since a date left over from the first file could
        // only show up here.
        QVERIFY(r.load(without));
        const AnalysisImgInfo state = r.state();
        QCOMPARE(state.shotTime(), QFileInfo(without).lastModified());
        QCOMPARE(state.lensType(), 3);
        QCOMPARE(state.tempMode(), 2);
        QCOMPARE(state.frameTimeStamp(), qint64(5));
    }

    // Frame = trunc(position / interval); the same frame twice and frames outside do nothing.
    void seeksFrames()
    {
        // Stamps run from 100 to 111, so a stamp names its frame. Frame 10 alone has none.
        QVector<QJsonObject> objects;
        for (int i = 0; i < 12; ++i)
            objects.append(familyBRecord(i == 10 ? -1 : 100 + i));
        const QString path = write(QStringLiteral("seek.ktr"),
                                   rawFirstRecording(m_mp4, rawFrames(12), compactRecords(objects),
                                                     familyBDocument(1600000000000LL, QString(), QString())));
        LoaderRig r;
        QVERIFY(r.load(path));
        QSignalSpy updates(&r.relay, &LoadSignals::toUpdateUi);
        r.setFrameInterval(0.5);
        // 2.99 / 0.5 = 5.98 gives frame 5 and stamp 105; rounding to nearest would have given 6.
        r.seek(2.99);
        QTRY_COMPARE_WITH_TIMEOUT(updates.count(), 1, kLoadWait);
        QCOMPARE(updates.at(0).at(0).toInt(), 5);
        QCOMPARE(updates.at(0).at(1).toLongLong(), qint64(105));
        QCOMPARE(r.state().currentFrame(), 5);
        const float hot = r.rig.worker->temperatureFrame().data()[5 * kWidth + 7];
        // 2.6 / 0.5 = 5.2 is frame 5 again. -1.0 lies before the start, 6.0 gives 12, one past the
        // last frame 11, and 1000.0 is far outside.
        r.seek(2.6);
        r.seek(-1.0);
        r.seek(6.0);
        r.seek(1000.0);
        // No signal is expected, so there is nothing to wait for but time.
        QTest::qWait(50);
        QCOMPARE(updates.count(), 1);
        QCOMPARE(r.state().currentFrame(), 5);
        QCOMPARE(r.rig.worker->temperatureFrame().data()[5 * kWidth + 7], hot);

        // A record without its time stamp: the shot time plus the frame's offset.
        r.setFrameInterval(0.04);
        // 0.4 / 0.04 is frame 10, the one without a stamp. Its time is the document's date plus 10
        // * 40 ms = 400 ms.
        r.seek(0.4);
        QTRY_COMPARE_WITH_TIMEOUT(updates.count(), 2, kLoadWait);
        QCOMPARE(updates.at(1).at(0).toInt(), 10);
        QCOMPARE(updates.at(1).at(1).toLongLong(), qint64(1600000000000LL + 400));
        // Later raw frames are warmer, so a hotter pixel proves that the temperatures changed
        // along with the frame number.
        QVERIFY(r.rig.worker->temperatureFrame().data()[5 * kWidth + 7] > hot);
    }

    // A record that is not JSON and a raw frame beyond the raw block leave the frame on screen.
    void badFramesChangeNothing()
    {
        QVector<QByteArray> records = compactRecords({ familyBRecord(1), familyBRecord(2), familyBRecord(3) });
        // The insertion makes four records over three raw frames. Frame 1 has the broken record,
        // frame 2 is sound, and frame 3 has a good record but no raw data.
        records.insert(1, QByteArray("not json"));
        const QString path
            = write(QStringLiteral("bad.ktr"), rawFirstRecording(m_mp4, rawFrames(3), records, QByteArray()));
        LoaderRig r;
        QVERIFY(r.load(path));
        QSignalSpy updates(&r.relay, &LoadSignals::toUpdateUi);
        r.setFrameInterval(1.0);
        // The expected warning is announced before the seek that causes it, and QtTest fails the
        // test if it never comes. 1.5 leads to frame 1 and its broken record, 3.5 to frame 3 and
        // the missing raw data.
        QTest::ignoreMessage(QtWarningMsg, "json err");
        r.seek(1.5);
        QTest::ignoreMessage(QtWarningMsg, "seek范围越界");
        r.seek(3.5);
        QTest::qWait(50);
        QCOMPARE(updates.count(), 0);
        QCOMPARE(r.state().currentFrame(), 0);
        // A sound frame must still load after both failures, so neither may leave the loader
        // stuck.
        r.seek(2.0);
        QTRY_COMPARE_WITH_TIMEOUT(updates.count(), 1, kLoadWait);
    }

    // A burst of positions loads the last position's frame and only a few between.
    void positionsCoalesce()
    {
        QVector<QJsonObject> objects;
        for (int i = 0; i < 100; ++i)
            objects.append(familyBRecord(i));
        const QString path = write(QStringLiteral("burst.ktr"),
                                   rawFirstRecording(m_mp4, rawFrames(100), compactRecords(objects), QByteArray()));
        LoaderRig r;
        QVERIFY(r.load(path));
        r.setFrameInterval(1.0);
        QSignalSpy updates(&r.relay, &LoadSignals::toUpdateUi);
        // Queued calls wait for the worker's event loop, so the positions arrive as a burst. i -
        // 0.5 aims at the middle of a frame: 0.5 is frame 0 and 99.5 is frame 99.
        r.rig.run([&] {
            for (int i = 1; i <= 100; ++i)
                QMetaObject::invokeMethod(
                    r.rig.worker, [&r, i] { r.loader->queuePosition(i - 0.5); }, Qt::QueuedConnection);
        });
        QTRY_COMPARE_WITH_TIMEOUT(r.state().currentFrame(), 99, kLoadWait);
        // The extra wait lets late updates arrive, so that they are counted too.
        QTest::qWait(50);
        QVERIFY(updates.count() <= 3);
        QCOMPARE(updates.last().at(0).toInt(), 99);
    }

    // Family C: the document's first block, its focal-plane temperature, no file kept open, and
    // nothing of the previous file's visible data or voice note.
    void familyCOpens()
    {
        // The temperature is given in hundredths of a degree, 3125 for 31.25, and the date in
        // seconds, which the state must match in milliseconds.
        const QString path = write(QStringLiteral("c.ktr"), familyCRecording(m_mp4, 3125, 1700000000));
        LoaderRig r;
        // Values of an earlier file are planted before loading, so that a field the loader fails
        // to reset would be seen.
        r.rig.info.update([](AnalysisImgInfo &info) {
            info.setVoiceRemarkPath(QStringLiteral("/tmp/previous.aac"));
            info.setVisibleImageData(QStringLiteral("previous"));
        });
        QSignalSpy fpa(&r.relay, &LoadSignals::toSaveRealFPA);
        QVERIFY(r.load(path));
        QCOMPARE(fpa.count(), 1);
        QCOMPARE(fpa.first().first().toFloat(), 31.25f);
        const AnalysisImgInfo state = r.state();
        QVERIFY(state.voiceRemarkPath().isEmpty());
        QVERIFY(state.visibleImageData().isEmpty());
        QVERIFY(state.videoPath().isEmpty());
        QCOMPARE(state.serialNumber(), QStringLiteral("C-SN"));
        QCOMPARE(state.emissivity(), 0.9f);
        QCOMPARE(msecsSinceEpochLocal(state.shotTime()), qint64(1700000000) * 1000);
        QCOMPARE(QPoint(state.maxX(), state.maxY()), QPoint(3, 4));
        QCOMPARE(state.seekDown(), state.absMaxTemp());
        // The frame is 7000 throughout with 7600 at column 3, row 4, which is why the maximum
        // point above is (3, 4).
        QCOMPARE(r.loader->firstRawFrame(), Fixtures::rawFrame(kWidth, kHeight, 7000, 3, 4, 7600));
        QVERIFY(r.loader->recordingPath().isEmpty());
    }

    // Family A (no registry row) through the internal entry: the engine of the records, image
    // mode 0, transmittance 1 and the identity transform whatever the records say.
    void familyAOpens()
    {
        const QString path = write(QStringLiteral("a.ktr"), familyARecording(m_mp4));

        LoaderRig r;
        QSignalSpy results(&r.relay, &LoadSignals::loadKtrResult);
        r.rig.run([&] { r.loader->loadAs(path, 1.0f, kFamilyA, QSize(kWidth, kHeight)); });
        QVERIFY(results.wait(kLoadWait));
        QVERIFY(results.first().first().toBool());
        const AnalysisImgInfo state = r.state();
        QCOMPARE(state.frameCount(), 2);
        QCOMPARE(state.frameTimeStamp(), qint64(111));
        QCOMPARE(state.imageMode(), 0);
        QCOMPARE(state.airTrans(), 1.0f);
        QCOMPARE(state.emissivity(), 0.8f);
        QCOMPARE(state.colorPaletteId(), 2);
        QCOMPARE(state.isothermMode(), 4);
        // With isotherm mode 4 the bounds are the set figures 40 and 20, not a measured range as
        // in mode 0.
        QCOMPARE(state.seekDown(), 40.0);
        QCOMPARE(state.seekUp(), 20.0);
        QVERIFY(state.isFlipColorPalette());
        QCOMPARE(state.transform(), QTransform());
        QVERIFY(r.rig.worker->temperatureFrame().data());
        QVERIFY(!state.videoPath().isEmpty());

        QSignalSpy updates(&r.relay, &LoadSignals::toUpdateUi);
        r.setFrameInterval(1.0);
        // 1.2 / 1.0 gives frame 1, whose record is stamped 222.
        r.seek(1.2);
        QTRY_COMPARE_WITH_TIMEOUT(updates.count(), 1, kLoadWait);
        QCOMPARE(updates.first().at(1).toLongLong(), qint64(222));
        QCOMPARE(r.state().currentFrame(), 1);
    }

    void malformedContainersFail_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // A sound recording is the starting point. The rows that patch it change a single field,
        // so a row fails for one reason.
        const QByteArray good = rawFirstRecording(m_mp4, rawFrames(2),
                                                  compactRecords({ familyBRecord(1), familyBRecord(2) }), QByteArray());
        // Fields are found by their distance from the end: the record count 48 bytes before it,
        // the last record's length just ahead of the count, and the document length 24 bytes
        // before the end. The first two are big-endian, the last little-endian.
        const int countAt = good.size() - 48;
        auto withCount = [&](qint32 count) {
            QByteArray bytes = good;
            bytes.replace(countAt, 4, ContainerIo::i32BE(count));
            return bytes;
        };
        QTest::newRow("count 0") << withCount(0);
        // 2^30 is a valid positive int, but at four bytes a length the table alone would need 4
        // GiB, so the count has to be checked against the file size.
        QTest::newRow("count 2^30") << withCount(1 << 30);
        QByteArray longRecord = good;
        longRecord.replace(countAt - 4, 4, ContainerIo::i32BE(0x7fffffff));
        QTest::newRow("record beyond the file") << longRecord;
        QByteArray longDocument = good;
        // As an unsigned number this is 4294967280; read as signed it would be -16, so both
        // readings must be refused.
        longDocument.replace(good.size() - 24, 4, ContainerIo::u32LE(0xfffffff0u));
        QTest::newRow("document beyond the file") << longDocument;
        QByteArray longVideo = good;
        // The video length is an eight-byte big-endian number right behind the MP4, so it is found
        // by searching for the MP4's bytes.
        const int videoLengthAt = int(good.indexOf(m_mp4) + m_mp4.size());
        longVideo.replace(videoLengthAt, 8, ContainerIo::i64BE(qint64(1) << 62));
        QTest::newRow("video beyond the file") << longVideo;
        QTest::newRow("negative video length")
            << QByteArray(longVideo).replace(videoLengthAt, 8, ContainerIo::i64BE(-5));
        QTest::newRow("truncated tail") << good.left(good.size() - 30);
        QTest::newRow("tag only") << good.right(20);
        QTest::newRow("empty") << QByteArray();
    }

    void malformedContainersFail()
    {
        QFETCH(QByteArray, bytes);
        const QString path = write(QStringLiteral("malformed.ktr"), bytes);
        LoaderRig r;
        // A refused file must leave no path and no first frame behind, or a later save could pick
        // them up.
        QVERIFY(!r.load(path));
        QVERIFY(r.loader->recordingPath().isEmpty());
        QVERIFY(r.loader->firstRawFrame().isEmpty());
    }

private:
    // Data rows use the same file name again, so the file of the previous row is removed first. An
    // empty result means that the write failed.
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile::remove(path);
        if (!Fixtures::writeFile(path, bytes))
            return QString();
        return path;
    }

    QTemporaryDir m_dir;
    QByteArray m_mp4;
};

// Only a QCoreApplication exists here, so nothing in these tests may create a widget or a pixmap.
QTEST_GUILESS_MAIN(TestKtrLoader)
#include "tst_ktrloader.moc"
