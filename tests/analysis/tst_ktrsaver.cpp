/*
 * Opens recordings through a LoaderRig, saves them with a changed analysis and checks the result
 * twice: as bytes, block by block, and by opening it again. inputOf turns a loaded rig into a save
 * input, the test alters a few fields, and saveKtrRecording returns a result code. The family B
 * source is written once in initTestCase and shared, so the tests save to other paths and leave it
 * untouched. The remaining tests provoke failures and run a save while the global thread pool is
 * full.
 */
#include "ktrfixtures.h"
#include "ktrloaderrig.h"

#include "../filemodel/filemodelfixtures.h"
#include "analysis/ktrsaver.h"
#include "analysis/ktrsavetask.h"
#include "filemodel/containerio.h"
#include "filemodel/containerwrite.h"
#include "filemodel/fileprobe.h"
#include "filemodel/recordingresave.h"
#include "filemodel/recordingtrailer.h"
#include "records/savektrjson.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSemaphore>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

#include <cmath>

using namespace KtrFixtures;

namespace {

// QByteArray counts in int here, so the 64-bit range is narrowed; that is enough for the small
// files of these tests.
QByteArray slice(const QByteArray &bytes, const FileRange &range)
{
    return bytes.mid(int(range.offset), int(range.length));
}

// Reads the file as family B only. A file that cannot be opened gives a default trailer, not an
// error.
RecordingTrailer walked(const QString &path)
{
    QFile file(path);
    RecordingTrailer trailer;
    if (file.open(QIODevice::ReadOnly))
        walkRecordingTrailer(file, RecordingKind::FamilyB, recordingLayout(file), trailer);
    return trailer;
}

// Two opposite corners, (2, 2) and (20, 12), describe the rectangle, not four points. The round
// trip must bring back exactly these two.
TempToolSaveInfo rectangleTool()
{
    TempToolSaveInfo tool;
    tool.toolType = ToolRect;
    tool.toolIndex = 1;
    tool.polygon = QPolygonF(QVector<QPointF> { { 2, 2 }, { 20, 12 } });
    tool.ems = 0.9f;
    return tool;
}

} // namespace

class TestKtrSaver final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
        m_mp4 = sensorMp4(m_dir.path());
        QVERIFY(!m_mp4.isEmpty());
        m_familyB
            = write(QStringLiteral("b.ktr"),
                    rawFirstRecording(m_mp4, rawFrames(3),
                                      compactRecords({ familyBRecord(10), familyBRecord(20), familyBRecord(30) }),
                                      familyBDocument(1700000000000LL, QStringLiteral("Q"), QStringLiteral("S"))));
    }

    // Saved with a new analysis and opened again: the analysis comes back, every other block and
    // record is the old one byte for byte, and the closing document carries three keys only.
    void familyBRoundTrip()
    {
        LoaderRig r;
        QVERIFY(r.load(m_familyB));
        // The target differs from the source, because the old bytes are read again below for
        // comparison.
        KtrSaveInput input = inputOf(r, m_familyB, m_dir.filePath(QStringLiteral("saved.ktr")));
        input.state.setEmissivity(0.8f);
        input.state.setColorPaletteId(2);
        input.remarks = QStringLiteral("checked");
        input.diffs = QStringList { QStringLiteral("R1") };
        QCOMPARE(saveKtrRecording(input), int(KtrSaved));

        const QByteArray old = Fixtures::readFile(m_familyB);
        const QByteArray saved = Fixtures::readFile(input.targetPath);
        const RecordingTrailer before = walked(m_familyB);
        const RecordingTrailer after = walked(input.targetPath);
        QCOMPARE(slice(saved, after.rawFrames), slice(old, before.rawFrames));
        QCOMPARE(slice(saved, after.video), slice(old, before.video));
        // The comparison stops where the last record begins, since that record takes the new
        // analysis. recordOffsets are file positions here, so the block's own offset is subtracted
        // to get a length.
        QCOMPARE(slice(saved, after.records).left(int(after.recordOffsets.last() - after.records.offset)),
                 slice(old, before.records).left(int(before.recordOffsets.last() - before.records.offset)));
        QVERIFY(!decodeJpeg(slice(saved, after.preview)).isNull());
        // The preview must have the size of the infrared frame.
        QCOMPARE(decodeJpeg(slice(saved, after.preview)).size(), QSize(kWidth, kHeight));

        // The expected document is built from its three values alone and compared as compact JSON,
        // so an extra key or a different order would fail.
        SaveKtrJson expected;
        expected.setQR_Code(QStringLiteral("Q"));
        expected.setSaveDate(1700000000000LL);
        expected.setSN(QStringLiteral("S"));
        QJsonObject expectedObject;
        expected.writeJson(expectedObject);
        QCOMPARE(slice(saved, after.document), ContainerWrite::compactJson(expectedObject));

        // A second rig is used, so the values can only have come from the saved file.
        LoaderRig reopened;
        QVERIFY(reopened.load(input.targetPath));
        const AnalysisImgInfo state = reopened.state();
        QCOMPARE(state.emissivity(), 0.8f);
        QCOMPARE(state.colorPaletteId(), 2);
        QCOMPARE(state.remarks(), QStringLiteral("checked"));
        QCOMPARE(state.diffs(), input.diffs);
        QCOMPARE(state.tempTools().size(), 1);
        QCOMPARE(state.tempTools().first().polygon, rectangleTool().polygon);
        // Only the first two lengths are compared; the third record may grow with the analysis.
        QCOMPARE(state.frameJsonLengths().mid(0, 2), r.state().frameJsonLengths().mid(0, 2));
        QCOMPARE(state.qrCode(), QStringLiteral("Q"));
    }

    // Family A: the first record takes the first frame's figures, the last one the analysis.
    void familyARoundTrip()
    {
        const QString path = write(QStringLiteral("a.ktr"), familyARecording(m_mp4));
        LoaderRig r;
        QSignalSpy results(&r.relay, &LoadSignals::loadKtrResult);
        // This family is opened with its engine and frame size given explicitly, and the saved
        // file has to be reopened the same way.
        r.rig.run([&] { r.loader->loadAs(path, 1.0f, kFamilyA, QSize(kWidth, kHeight)); });
        QVERIFY(results.wait(kLoadWait) && results.first().first().toBool());
        KtrSaveInput input = inputOf(r, path, m_dir.filePath(QStringLiteral("a-saved.ktr")));
        input.state.setEmissivity(0.7f);
        input.remarks = QStringLiteral("family A");
        QCOMPARE(saveKtrRecording(input), int(KtrSaved));

        QFile file(input.targetPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        RecordingTrailer trailer;
        QVERIFY(walkRecordingTrailer(file, RecordingKind::FamilyA, recordingLayout(file), trailer));
        QCOMPARE(slice(Fixtures::readFile(input.targetPath), trailer.rawFrames), rawFrames(2));
        const QJsonObject first = QJsonDocument::fromJson(readRecord(file, trailer, 0)).object();
        QVERIFY(std::isfinite(first.value(QStringLiteral("gMaxTemp")).toDouble()));
        // The first record is rewritten with new figures, but its own time stamp must survive.
        QCOMPARE(first.value(QStringLiteral("timeStamp")).toInt(), 111);

        LoaderRig reopened;
        QSignalSpy reopenedResults(&reopened.relay, &LoadSignals::loadKtrResult);
        reopened.rig.run([&] { reopened.loader->loadAs(input.targetPath, 1.0f, kFamilyA, QSize(kWidth, kHeight)); });
        QVERIFY(reopenedResults.wait(kLoadWait) && reopenedResults.first().first().toBool());
        QCOMPARE(reopened.state().emissivity(), 0.7f);
        QCOMPARE(reopened.state().remarks(), QStringLiteral("family A"));
        QCOMPARE(reopened.state().tempTools().size(), 1);
    }

    void failuresAreReported_data()
    {
        // The fault name picks a branch in the test below, and the code is the result the save
        // must return for it.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("code");
        QTest::newRow("source gone") << QStringLiteral("source") << int(KtrSourceUnreadable);
        QTest::newRow("write fails") << QStringLiteral("write") << int(KtrTargetUnwritable);
        QTest::newRow("target folder missing") << QStringLiteral("folder") << int(KtrTargetUnwritable);
        QTest::newRow("last record not JSON") << QStringLiteral("record") << int(KtrBadRecord);
        QTest::newRow("empty first raw frame") << QStringLiteral("raw") << int(KtrNothingToSave);
        QTest::newRow("single record") << QStringLiteral("single") << int(KtrNothingToSave);
    }

    void failuresAreReported()
    {
        QFETCH(QString, fault);
        QFETCH(int, code);
        LoaderRig r;
        QVERIFY(r.load(m_familyB));
        KtrSaveInput input = inputOf(r, m_familyB, m_dir.filePath(QStringLiteral("failed.ktr")));
        // The rows share one target name, so a leftover file would spoil the check that nothing
        // was written.
        QFile::remove(input.targetPath);
        if (fault == QLatin1String("source"))
            input.state.setFilePath(m_dir.filePath(QStringLiteral("gone.ktr")));
        // The writer is replaced by one that reports failure, which tests this path without
        // needing a full or locked disk.
        if (fault == QLatin1String("write"))
            input.writeContainer = [](const RecordingResaveInput &) { return false; };
        // The subfolder does not exist, and the save is expected to fail rather than create it.
        if (fault == QLatin1String("folder"))
            input.targetPath = m_dir.filePath(QStringLiteral("missing/failed.ktr"));
        if (fault == QLatin1String("raw"))
            input.rawFrameBytes.clear();
        // Both faults need a source file of their own. "single" has one record over two raw
        // frames; "record" adds a second that does not parse, and it is the last record that has
        // to take the analysis.
        if (fault == QLatin1String("record") || fault == QLatin1String("single")) {
            QVector<QByteArray> records = compactRecords({ familyBRecord(1) });
            if (fault == QLatin1String("record"))
                records.append("{broken");
            input.state.setFilePath(
                write(QStringLiteral("source.ktr"), rawFirstRecording(m_mp4, rawFrames(2), records, QByteArray())));
        }
        QCOMPARE(saveKtrRecording(input), code);
        QVERIFY(!QFile::exists(input.targetPath));
        // The pattern also catches partly written files that share the target's name.
        QCOMPARE(QDir(m_dir.path()).entryList({ QStringLiteral("failed*") }, QDir::Files), QStringList());
    }

    // The save gets a thread of the global pool even while every one of them is held (as the
    // player's decoders hold them while a recording is open).
    void saveCompletesWithThePoolHeld()
    {
        LoaderRig r;
        QVERIFY(r.load(m_familyB));
        const KtrSaveInput input = inputOf(r, m_familyB, m_dir.filePath(QStringLiteral("pool.ktr")));
        QThreadPool *pool = QThreadPool::globalInstance();
        // The limit belongs to the whole process, so the old value is kept and put back at the
        // end.
        const int previous = pool->maxThreadCount();
        pool->setMaxThreadCount(2);
        // The tasks hold both semaphores by reference, so they must have finished before this
        // function returns.
        QSemaphore release;
        QSemaphore started;
        for (int i = 0; i < 2; ++i)
            pool->start([&] {
                started.release();
                release.acquire();
            });
        // Waiting for two starts makes sure that both threads are really taken before the save
        // begins.
        QVERIFY(started.tryAcquire(2, kLoadWait));
        // The blocking tasks are released only after this call returns. A save that waited for a
        // free thread would therefore never finish.
        QCOMPARE(runKtrSave(nullptr, input), int(KtrSaved));
        release.release(2);
        // The tasks must end before the semaphores go out of scope and before the limit is
        // restored.
        pool->waitForDone();
        pool->setMaxThreadCount(previous);
        QVERIFY(QFile::exists(input.targetPath));
    }

    // Family C: the MP4 is copied byte for byte; the document takes the analysis and a new
    // merged picture and keeps its date in seconds.
    void familyCRoundTrip()
    {
        const QByteArray bytes = familyCRecording(m_mp4, 3000, 1700000000);
        const QString path = write(QStringLiteral("c.ktr"), bytes);
        LoaderRig r;
        QVERIFY(r.load(path));
        KtrSaveInput input = inputOf(r, path, m_dir.filePath(QStringLiteral("c-saved.ktr")));
        input.state.setEmissivity(0.7f);
        bool composed = false;
        // The composer is replaced by one that hands back the infrared picture unchanged; the flag
        // proves that the save called it.
        input.composeImage = [&](const QImage &infrared, const QImage &) {
            composed = true;
            return infrared;
        };
        QCOMPARE(saveKtrRecording(input), int(KtrSaved));
        QVERIFY(composed);
        const QByteArray saved = Fixtures::readFile(input.targetPath);
        QVERIFY(saved.startsWith(m_mp4));
        // The document follows the MP4 directly, and its length is a little-endian number 24 bytes
        // before the end of the file. Both are needed to cut it out.
        const quint32 length = readU32LE(saved.constData() + saved.size() - 24);
        const QJsonObject document = QJsonDocument::fromJson(saved.mid(m_mp4.size(), int(length))).object();
        QCOMPARE(qint64(document.value(QStringLiteral("saveDate")).toDouble()), qint64(1700000000));
        const QJsonObject image = document.value(QStringLiteral("saveImage")).toObject();
        QVERIFY(!image.value(QStringLiteral("mergeImage")).toString().isEmpty());
        // The merged picture is stored twice, inside saveImage and at the top level, and the two
        // must not drift apart.
        QCOMPARE(image.value(QStringLiteral("mergeImage")), document.value(QStringLiteral("mergeImage")));
        // The temperature data has to be the source's own, so the old document is cut out of the
        // original bytes in the same way.
        QCOMPARE(image.value(QStringLiteral("tempData")),
                 QJsonDocument::fromJson(bytes.mid(m_mp4.size(), int(readU32LE(bytes.constData() + bytes.size() - 24))))
                     .object()
                     .value(QStringLiteral("saveImage"))
                     .toObject()
                     .value(QStringLiteral("tempData")));

        LoaderRig reopened;
        QVERIFY(reopened.load(input.targetPath));
        QCOMPARE(reopened.state().emissivity(), 0.7f);
        QCOMPARE(reopened.state().tempTools().size(), 1);
    }

private:
    // The view's part of a save: the open file's state and path, one tool, the first frames.
    KtrSaveInput inputOf(LoaderRig &r, const QString &source, const QString &target)
    {
        KtrSaveInput input;
        input.state = r.state();
        input.state.setFilePath(source);
        input.targetPath = target;
        input.tools = { rectangleTool() };
        // Both buffers come from the loader, so the recording must have been opened successfully
        // first. With empty raw bytes the save returns KtrNothingToSave.
        input.rawFrameBytes = r.loader->firstRawFrame();
        input.auxBytes = r.loader->firstVideoY8();
        return input;
    }

    // Any older file of that name is removed first, and an empty path reports a failed write.
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile::remove(path);
        return Fixtures::writeFile(path, bytes) ? path : QString();
    }

    QTemporaryDir m_dir;
    QByteArray m_mp4;
    // Path of the shared family B source, which tests only read; a save aimed at it would change
    // the input of the tests that follow.
    QString m_familyB;
};

QTEST_MAIN(TestKtrSaver)
#include "tst_ktrsaver.moc"
