// The recording journey on the real main window under a private X server: a radiometric recording
// written by the system's own recording conversion is opened from the album, sought with the page's
// player bar, charted and exported as CSV, whose values must be those of the frames in the file.

#include "journeywindow.h"

#include "filemodelfixtures.h"
#include "journeyfixtures.h"

#include "analysis/measuringtoolchartwidget.h"
#include "base/devicefamily.h"
#include "base/temptooltypes.h"
#include "filemodel/containerwrite.h"
#include "filemodel/fileprobe.h"
#include "filemodel/recordingtrailer.h"
#include "graphics/graphicsview.h"
#include "measurecore/analysisimginfo.h"
#include "measurecore/chartvalues.h"
#include "measurepanels/trendchartseries.h"
#include "media/ui/vplayerwidget.h"
#include "records/qvokgxsavektrjson.h"
#include "tempcalc/atmosphere.h"
#include "tempcalc/grayframe.h"
#include "tempcalc/tempcalibparams.h"
#include "tempcalc/toolstats.h"
#include "widgets/exportdialogs.h"
#include "widgets/svgbuttons.h"
#include "widgets/switches.h"
#include "widgets/waitingbox.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>
#include <qcustomplot.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int kDevType = 4; // family B, 640 x 512
constexpr int kFrames = 10; // raw frames and records, one every half second
constexpr qint64 kFrameMs = 500;
// The MP4 as the recorder writes it: five seconds at 10 frames per second, a key frame every 10 frames.
constexpr int kVideoRate = 10;
constexpr int kVideoFrames = 50;
constexpr int kGopSize = 10;
const QRect kToolRect(QPoint(200, 150), QPoint(300, 230));

qint64 startMs()
{
    return QDateTime(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC).toMSecsSinceEpoch();
}

// Raw counts of frame d: a background rising with d, a hot and a cold pixel inside the tool, and a
// hotter and a colder pixel outside it, so that the whole image and the tool differ.
QByteArray rawFrame(int d, QSize size)
{
    QByteArray raw = Fixtures::rawFrame(size.width(), size.height(), quint16(3000 + 40 * d));
    const auto set = [&](int x, int y, int counts) {
        const int at = 2 * (y * size.width() + x);
        raw[at] = char(counts & 0xFF);
        raw[at + 1] = char(counts >> 8);
    };
    set(250, 190, 5000 + 60 * d);
    set(210, 160, 2600 + 15 * d);
    set(500, 400, 5600 + 30 * d);
    set(50, 50, 2200 + 10 * d);
    return raw;
}

TempToolSaveInfo toolRecord()
{
    TempToolSaveInfo tool;
    tool.toolType = ToolRect;
    tool.toolIndex = 1;
    tool.polygon = QPolygonF(QVector<QPointF> { kToolRect.topLeft(), kToolRect.bottomRight() });
    return tool;
}

// A recording as the live page leaves it, converted by the system's conversion; the last record
// carries the tool. Returns the .ktr path.
QString writeRecording(const QString &folder, const QString &name)
{
    JourneyFixtures::Recording recording;
    recording.devType = kDevType;
    recording.videoFrames = kVideoFrames;
    recording.videoRate = kVideoRate;
    recording.gopSize = kGopSize;
    for (int d = 0; d < kFrames; ++d) {
        recording.rawFrames.append(rawFrame(d, irSize(kDevType)));
        QvoKgXSaveKtrJson record;
        record.setLensType(1);
        record.setLensInfo(Fixtures::calibrationRecord());
        record.setSaveTimeStamp(startMs() + kFrameMs * d);
        if (d == kFrames - 1)
            record.setTempTools({ toolRecord() }, kDevType);
        QJsonObject object;
        record.writeJson(object);
        recording.records.append(object);
    }
    return JourneyFixtures::convertedRecording(folder, name, recording);
}

// The statistics of one frame in Celsius: time stamp, the whole image's maximum, minimum and mean and
// the tool's maximum, minimum and average.
struct FrameStatistics {
    qint64 stamp = 0;
    double values[6] = {};
};

// Every frame of the recording read back through the file model's trailer walk and computed by the
// conversion and statistics functions of the engine, with the parameters of the last record.
QVector<FrameStatistics> recordingStatistics(const QString &path)
{
    QFile file(path);
    RecordingTrailer trailer;
    if (!file.open(QIODevice::ReadOnly)
        || !walkRecordingTrailer(file, RecordingKind::FamilyB, recordingLayout(file), trailer))
        return {};
    const int count = trailer.recordLengths.size();
    QJsonObject lastObject;
    if (!ContainerWrite::parseJsonObject(readRecord(file, trailer, count - 1), lastObject))
        return {};
    QvoKgXSaveKtrJson last;
    last.readJson(lastObject, 1.0, true);
    const QSize size = irSize(kDevType);
    const int n = size.width() * size.height();
    SendTempToolInfo tool;
    tool.toolType = ToolRect;
    tool.toolIndex = 1;
    tool.polygon = QPolygonF(QRectF(kToolRect.topLeft(), kToolRect.bottomRight()));
    QVector<FrameStatistics> frames;
    for (int d = 0; d < count; ++d) {
        QJsonObject object;
        if (!ContainerWrite::parseJsonObject(readRecord(file, trailer, d), object))
            return {};
        QvoKgXSaveKtrJson record;
        record.readJson(object, 1.0, false);
        const QByteArray raw = readRawFrame(file, trailer, d, 2 * qint64(n));
        if (raw.size() != 2 * n)
            return {};
        std::vector<float> counts(static_cast<size_t>(n));
        std::vector<float> temps(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            counts[size_t(i)] = float(readU16LE(raw.constData() + 2 * i));
        TempCalibParams block;
        block.fillFromAdjustParam(kDevType, record.lensInfo());
        grayFrameToTemps(block, counts.data(), size.width(), size.height(), temps.data(), kDevType, last.reflexTemp(),
                         last.tempEnv(), last.tempAir(), last.hum(), last.distance(), last.airTrans());
        TempCorrectionBlock correction;
        correction.devType = kDevType;
        correction.transmittance = calibTransmittance(block, last.tempEnv(), last.hum(), kDevType);
        correction.emissivity = last.ems();
        correction.reflectedTemp = last.reflexTemp();
        correction.atmosphereTemp = last.tempAir();
        QVector<SendTempToolResult> results;
        const FrameStats stats = computeToolStatsCorrected(temps.data(), nullptr, size.width(), size.height(), { tool },
                                                           correction, centerSpotPixelCount(kDevType), results);
        if (results.size() != 1)
            return {};
        const SendTempToolResult &r1 = results.first();
        frames.append(
            FrameStatistics { record.saveTimeStamp(), { stats.max, stats.min, stats.mean, r1.max, r1.min, r1.avg } });
    }
    return frames;
}

// The CSV cells of a frame in Celsius: the whole image, then the tool.
QStringList csvCells(const FrameStatistics &frame)
{
    QStringList cells;
    const ChartStatValues global = chartPointValues(frame.values[0], frame.values[1], frame.values[2], 0);
    const ChartStatValues tool = chartPointValues(frame.values[3], frame.values[4], frame.values[5], 0);
    for (const ChartStatValues &values : { global, tool }) {
        for (double value : { values.max, values.min, values.avg })
            cells << QString::number(value, 'f', 1);
    }
    return cells;
}

bool near(double shown, double expected)
{
    return std::abs(shown - expected) < 0.05;
}

} // namespace

class TestJourneyRecording final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void seekChartAndCsv();
    void closeWaitsForSave();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<MainWindow> m_window;
};

void TestJourneyRecording::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // Qt's own file dialog, also where the platform would offer one of its own.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QVERIFY(m_dir.isValid());
    // Read once here, so that the main window's load keeps the folders the journey sets.
    SystemSettings::instance().loadSettings();
}

void TestJourneyRecording::cleanup()
{
    m_window.reset();
}

// A five-second recording with a rectangle tool, opened from the album: a click on the player bar's
// slider shows a frame in the middle, whose tool values the result list and the trend chart show;
// the chart's export writes one row per frame with the values of the frames the file holds.
void TestJourneyRecording::seekChartAndCsv()
{
    const QString album = m_dir.filePath(QStringLiteral("album"));
    const QString work = m_dir.filePath(QStringLiteral("work"));
    QVERIFY(QDir().mkpath(album) && QDir().mkpath(work));
    Journey::useAlbum(album, m_dir.path());
    const QString made = writeRecording(work, QStringLiteral("KTR20240501100000"));
    QVERIFY2(!made.isEmpty(), "the recording could not be written");
    const QString recording = QDir(album).filePath(QFileInfo(made).fileName());
    QVERIFY(QFile::rename(made, recording));
    const QVector<FrameStatistics> expected = recordingStatistics(recording);
    QCOMPARE(expected.size(), kFrames);

    m_window = Journey::openMainWindow();
    QVERIFY(m_window);
    Journey::openFromAlbum(*m_window, recording);
    if (QTest::currentTestFailed())
        return;
    MediaAnalyisWidget *page = Journey::mediaPage(*m_window);
    AnalysisWidget *engine = page->analysisWidget();
    QTRY_VERIFY(Journey::resultRow(*m_window, QStringLiteral("R1")));

    // The trend chart, with the recording's tool among its series.
    QTest::mouseClick(Journey::child<QWidget>(page, "chartBtn"), Qt::LeftButton);
    auto *chart = Journey::child<MeasuringToolChartWidget>(page, "chartWidget");
    QTRY_VERIFY(chart->isVisible());
    QTRY_VERIFY(chart->series().series(QStringLiteral("R1")));
    QVERIFY(chart->nameLabelTexts().contains(QStringLiteral("R1")));
    // The chart takes room from the image, which is fitted to what is left.
    QTest::mouseClick(Journey::child<QWidget>(page, "fitScreenBtn"), Qt::LeftButton);

    // Paused, then sought to the middle with a click on the slider.
    auto *player = Journey::child<VPlayerWidget>(page, "playerWidget");
    QTRY_COMPARE(player->totalTimeLabel()->text(), QStringLiteral("00:00:05"));
    // Playing from the start; at its end it pauses by itself.
    if (player->playState() == 1)
        QTest::mouseClick(player->playButton(), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(player->playState(), 2, 20000);
    Slider *slider = player->seekSlider();
    QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, QPoint(slider->width() / 2, slider->height() / 2));
    const int target = kFrames / 2;
    QTRY_VERIFY_WITH_TIMEOUT(std::abs(engine->analysisImgInfo().currentFrame() - target) <= 1, 20000);
    const int frame = engine->analysisImgInfo().currentFrame();
    const FrameStatistics &shown = expected.at(frame);
    const auto rowShows = [&](const FrameStatistics &stats) {
        const TempListItem *row = Journey::resultRow(*m_window, QStringLiteral("R1"));
        return row && near(row->max, stats.values[3]) && near(row->min, stats.values[4])
            && near(row->avg, stats.values[5]);
    };
    QTRY_VERIFY2_WITH_TIMEOUT(rowShows(shown), qPrintable(QStringLiteral("frame %1").arg(frame)), 20000);
    const double seconds = double(shown.stamp) / 1000.0;
    QTRY_VERIFY(near(chart->toolValuesAt(QStringLiteral("R1"), seconds, shown.stamp).max, shown.values[3]));
    QCOMPARE(player->currentTimeLabel()->text(), QStringLiteral("00:00:0%1").arg(int(frame * kFrameMs / 1000)));

    const QImage shot = Journey::screenshot(m_window.get(), QStringLiteral("journey-recording.png"));
    const QRect imageArea = Journey::placeOf(engine->imageView(), m_window.get());
    const QRect chartArea = Journey::placeOf(chart->plot(), m_window.get());
    QVERIFY2(Journey::colourCount(shot, imageArea) > 8, "the image area shows the frame");
    QVERIFY2(Journey::colourCount(shot, chartArea) > 4, "the chart shows its series");
    QVERIFY(!chartArea.intersects(imageArea));
    QVERIFY(chartArea.top() >= imageArea.bottom());

    // The CSV through the chart's export button, Enter on the proposed name: it lands in the album with
    // its extension, beside the recording, which stays as it was.
    const QString csv = QDir(album).filePath(
        QStringLiteral("测温统计_%1.csv").arg(QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))));
    const QMap<QString, QString> albumBefore = Journey::folderState(album);
    QString exportState;
    Journey::SaveDialogSeen seen;
    Journey::ModalAnswers answers;
    answers.then(Journey::saveDialogAnswer(QString(), &seen));
    // The progress dialog closes itself once it has shown the result.
    answers.then([&exportState](QWidget *modal) {
        auto *dialog = qobject_cast<ExportDialog *>(modal);
        if (!dialog || dialog->stateText().endsWith(QLatin1String("...")))
            return false;
        exportState = dialog->stateText();
        return true;
    });
    QTest::mouseClick(Journey::child<QWidget>(chart, "excelBtn"), Qt::LeftButton);
    QVERIFY(answers.waitDone(60000));
    QCOMPARE(exportState, QStringLiteral("导出成功"));
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), 60000);
    QCOMPARE(seen.caption, QStringLiteral("导出"));
    QCOMPARE(seen.folder, QDir(album).absolutePath());
    QCOMPARE(seen.proposedName, QFileInfo(csv).completeBaseName());
    QCOMPARE(seen.filters, QStringList { QStringLiteral("(*.csv)") });
    QCOMPARE(Journey::changedFiles(albumBefore, Journey::folderState(album)),
             QStringList { QFileInfo(csv).fileName() });
    QList<QByteArray> lines = Fixtures::readFile(csv).split('\n');
    QVERIFY(!lines.isEmpty() && lines.last().isEmpty());
    lines.removeLast();
    QCOMPARE(lines.size(), 2 + kFrames);
    QCOMPARE(QString::fromLocal8Bit(lines.at(0)), QStringLiteral("时间,全图,,,R1,,,"));
    for (int d = 0; d < kFrames; ++d) {
        QStringList cells = QString::fromLocal8Bit(lines.at(2 + d)).split(QLatin1Char(','));
        QCOMPARE(cells.takeFirst(),
                 QDateTime::fromMSecsSinceEpoch(expected.at(d).stamp, Qt::UTC)
                     .toString(QStringLiteral("yyyy/MM/dd hh:mm:ss:zzz")));
        QCOMPARE(cells.takeLast(), QString());
        QCOMPARE(cells, csvCells(expected.at(d)));
    }
}

// The window manager's close request while the recording is saved under a new name: the window stays
// until the save is done and closes then; the saved recording opens whole.
void TestJourneyRecording::closeWaitsForSave()
{
    const QString album = m_dir.filePath(QStringLiteral("closing"));
    QVERIFY(QDir().mkpath(album));
    Journey::useAlbum(album, m_dir.path());
    const QString recording = writeRecording(album, QStringLiteral("KTR20240501110000"));
    QVERIFY2(!recording.isEmpty(), "the recording could not be written");
    m_window = Journey::openMainWindow();
    QVERIFY(m_window);
    Journey::openFromAlbum(*m_window, recording);
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY(Journey::resultRow(*m_window, QStringLiteral("R1")));

    bool requested = false;
    bool closedAtOnce = false;
    QTimer closer;
    closer.setInterval(10);
    connect(&closer, &QTimer::timeout, this, [&] {
        if (requested || !EWaitingBox::anyRunning())
            return;
        requested = true;
        closedAtOnce = m_window->windowHandle()->close();
    });
    closer.start();
    const QString saved = QDir(album).filePath(QStringLiteral("KTR20240501110000_saved.ktr"));
    Journey::ModalAnswers answers;
    answers.then(Journey::saveDialogAnswer(QFileInfo(saved).completeBaseName()));
    QTest::mouseClick(Journey::child<QWidget>(Journey::mediaPage(*m_window), "saveBtn"), Qt::LeftButton);
    QVERIFY(answers.waitDone());
    QTRY_VERIFY_WITH_TIMEOUT(requested, 20000);
    QVERIFY(!closedAtOnce);
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->isVisible(), 20000);

    m_window = Journey::openMainWindow();
    QVERIFY(m_window);
    Journey::openFromAlbum(*m_window, saved);
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY(Journey::resultRow(*m_window, QStringLiteral("R1")));
}

QTEST_MAIN(TestJourneyRecording)
#include "tst_journeyrecording.moc"
