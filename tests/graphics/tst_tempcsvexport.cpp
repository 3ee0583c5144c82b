/*
 * Exercises the CSV export of temperatures at two levels. The first tests call tempcsvexport
 * directly: samples or a frame become a grid, which can be blanked under shields and turned, and
 * its rows are written as text in the chosen unit to a device or to a file that is kept only when
 * complete. The later ones drive a GraphicsView, which picks the selected tool's samples or the
 * whole frame, asks for a file name and reports the outcome through sendTip. ExportFixture answers
 * for the user there, except in the last test, which opens the real dialog.
 */
#include "../support/ownsettings.h"
#include "base/settingsviews.h"
#include "base/temperatureframe.h"
#include "base/temptooltypes.h"
#include "base/writeguard.h"
#include "graphics/graphicsview.h"
#include "graphics/tempcsvexport.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <climits>
#include <cmath>
#include <cstdio>
#include <random>

namespace {

// A clockwise quarter turn: (x, y) goes to (-y, x), so column x of the source becomes line x of
// the output, read from the bottom row up.
const QTransform kQuarterTurn(0, 1, -1, 0, 0, 0);

QByteArray rowText(const QVector<float> &values, int unit)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    tempcsvexport::writeRow(buffer, values.constData(), values.size(), unit);
    return buffer.data();
}

// Goes row by row with the value 10 * y + x, so a number names its own cell as long as there are
// at most 10 columns: 12 is column 2 of row 1.
QVector<STempDataStruct> samples(int columns, int rows)
{
    QVector<STempDataStruct> out;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x)
            out.append(STempDataStruct { x, y, float(10 * y + x) });
    }
    return out;
}

// Written text ends with a newline, so split yields an empty last item. Only that one is dropped,
// so a stray blank line would still change the count.
QList<QByteArray> lines(const QByteArray &text)
{
    QList<QByteArray> out = text.split('\n');
    if (!out.isEmpty() && out.last().isEmpty())
        out.removeLast();
    return out;
}

// A device that accepts nothing.
class FailingDevice final : public QIODevice {
protected:
    qint64 readData(char *, qint64) override { return -1; }
    // -1 is how a QIODevice reports a failed write, which writeGrid has to pass on as false.
    qint64 writeData(const char *, qint64) override { return -1; }
};

// A view with a frame, tools and a faked file-name answer.
struct ExportFixture {
    explicit ExportFixture(QSize sensor = QSize(4, 3), QSizeF scene = QSizeF(400, 300))
    {
        view.resize(500, 400);
        view.setSensorAndSceneSize(sensor, scene, 0.95f, INT_MAX);
        // The lambda holds this and reads answer at the time of the call, so a test can change
        // answer to steer the next dialog. An empty answer acts as a cancelled dialog, and asked
        // shows whether a name was requested at all.
        view.setSaveFileNameProvider([this](QWidget *) {
            ++asked;
            return answer;
        });
        answer = dir.filePath(QStringLiteral("out.csv"));
    }
    // Cell (x, y) holds y * w + x, so a written number can be traced back to its cell.
    void setFrame(int w, int h)
    {
        std::vector<float> values(std::size_t(w) * std::size_t(h));
        for (int i = 0; i < w * h; ++i)
            values[std::size_t(i)] = float(i);
        view.setTemperature(TemperatureFrame(std::move(values), w, h));
    }
    // Reads whatever answer names at the moment. A file that cannot be opened gives the same empty
    // bytes as an empty one.
    QByteArray written() const
    {
        QFile file(answer);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The order of the members matters: dir has to exist before answer gets a path inside it, and
    // view comes last so that it is destroyed first, while the members its lambda uses are still
    // alive.
    QTemporaryDir dir;
    QString answer;
    int asked = 0;
    GraphicsView view;
};

} // namespace

class TestTempCsvExport final : public QObject {
    Q_OBJECT
private slots:
    void rowInEveryUnit_data();
    void rowInEveryUnit();
    void fieldsMatchPrintf();
    void gridsAndOrientation();
    void shieldsBecomeNan();
    void saveWholeLeavesNoFileOnFailure();
    void viewExports();
    void dialogStartsInAlbumFolder();
};

void TestTempCsvExport::rowInEveryUnit_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("celsius") << int(TempUnitCelsius) << QByteArray("20.00,20.50,21.25,\n");
    // The input is in Celsius: 20.5 * 1.8 + 32 = 68.90, and for kelvin 20.5 + 273.15 = 293.65.
    QTest::newRow("fahrenheit") << int(TempUnitFahrenheit) << QByteArray("68.00,68.90,70.25,\n");
    QTest::newRow("kelvin") << int(TempUnitKelvin) << QByteArray("293.15,293.65,294.40,\n");
}

void TestTempCsvExport::rowInEveryUnit()
{
    QFETCH(int, unit);
    QFETCH(QByteArray, text);
    QCOMPARE(rowText({ 20.0f, 20.5f, 21.25f }, unit), text);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // printf may show the sign of a negative nan, depending on the C library. The writer must give
    // a plain nan whatever the sign and the unit.
    QCOMPARE(rowText({ -nan, -12.0f }, unit).left(4), QByteArray("nan,"));
    QCOMPARE(rowText({}, unit), QByteArray("\n"));
}

// The expected text comes from snprintf, so the writer must agree with it on ties, signs and size.
// 0.125 is an exact tie, 2.675f is stored slightly below 2.675 and gives 2.67, and -0.001 keeps
// its sign as -0.00.
void TestTempCsvExport::fieldsMatchPrintf()
{
    QVector<float> values { 0.125f,
                            -0.125f,
                            0.375f,
                            2.675f,
                            -0.001f,
                            -0.0f,
                            0.0f,
                            0.005f,
                            99.995f,
                            1e20f,
                            -3e38f,
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(),
                            123456.789f,
                            -273.15f };
    // The fixed seed makes the generator repeat its sequence, so a failing value turns up again on
    // the next run.
    std::mt19937 generator(11);
    std::uniform_real_distribution<float> any(-5000.0f, 5000.0f);
    for (int i = 0; i < 2000; ++i)
        values.append(any(generator));
    QByteArray expected;
    // The longest field is the one for -3e38: a sign, 39 digits, a point, two decimals and a comma
    // make 44 characters, well within 64.
    char field[64];
    for (const float v : values) {
        std::snprintf(field, sizeof field, "%.2f,", double(v));
        expected += field;
    }
    expected += '\n';
    QCOMPARE(rowText(values, TempUnitCelsius), expected);
}

void TestTempCsvExport::gridsAndOrientation()
{
    const tempcsvexport::AreaGrid rect = tempcsvexport::areaGrid(samples(4, 2));
    QCOMPARE(rect.columns, 4);
    QCOMPARE(rect.rows, 2);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(tempcsvexport::writeGrid(buffer, rect.values, 4, 2, QTransform(), TempUnitCelsius));
    QCOMPARE(buffer.data(), QByteArray("0.00,1.00,2.00,3.00,\n10.00,11.00,12.00,13.00,\n"));

    // A ragged list: 7 samples over 2 rows give 3 columns, the last sample dropped.
    QVector<STempDataStruct> ragged = samples(4, 2);
    ragged.removeLast();
    const tempcsvexport::AreaGrid cut = tempcsvexport::areaGrid(ragged);
    QCOMPARE(cut.columns, 3);
    // Values are taken in list order, so the row break moves with the new width: 3 ended the first
    // row before and now starts the second, in front of 10 and 11.
    QCOMPARE(cut.values, (QVector<float> { 0, 1, 2, 3, 10, 11 }));
    QCOMPARE(tempcsvexport::areaGrid({}).rows, 0);

    // 4 × 3 turned a quarter: 4 lines of 3.
    const QVector<float> frame { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 };
    QVector<float> turned;
    QCOMPARE(tempcsvexport::orientGrid(frame, 4, 3, kQuarterTurn, turned), QSize(3, 4));
    QBuffer turnedText;
    turnedText.open(QIODevice::WriteOnly);
    // The cells are already turned, but 4 and 3 are still the source size. The transform only
    // makes writeGrid swap them, which gives lines of 3.
    QVERIFY(tempcsvexport::writeGrid(turnedText, turned, 4, 3, kQuarterTurn, TempUnitCelsius));
    const QList<QByteArray> rows = lines(turnedText.data());
    QCOMPARE(rows.size(), 4);
    for (const QByteArray &row : rows)
        QCOMPARE(row.count(','), 3);
    QCOMPARE(rows.first(), QByteArray("8.00,4.00,0.00,"));

    // Too few cells for the written size is refused before anything is written.
    QBuffer shortText;
    shortText.open(QIODevice::WriteOnly);
    QVERIFY(!tempcsvexport::writeGrid(shortText, frame, 4, 4, QTransform(), TempUnitCelsius));
    QVERIFY(shortText.data().isEmpty());
    FailingDevice failing;
    failing.open(QIODevice::WriteOnly);
    // The 12 cells are enough for 4 by 3, so only the device can cause the refusal here.
    QVERIFY(!tempcsvexport::writeGrid(failing, frame, 4, 3, QTransform(), TempUnitCelsius));
}

void TestTempCsvExport::shieldsBecomeNan()
{
    QVector<float> frame(40 * 30, 1.0f);
    // The corners are given in reverse, so the rectangle has negative width and height and still
    // has to blank its area. Divided by the scale of 2 it covers cells 5 to 10, both ends
    // included.
    tempcsvexport::blankShields(frame, 40, 30, { QRectF(QPointF(20, 20), QPointF(10, 10)) }, SceneScale { 2, 2 });
    for (const int unit : { 0, 1, 2 }) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(tempcsvexport::writeGrid(buffer, frame, 40, 30, QTransform(), unit));
        const QList<QByteArray> rows = lines(buffer.data());
        QCOMPARE(rows.size(), 30);
        for (int y = 0; y < 30; ++y) {
            // The comma after the last field makes split return 41 items, of which the loop reads
            // the first 40.
            const QList<QByteArray> cells = rows.at(y).split(',');
            for (int x = 0; x < 40; ++x) {
                const bool shielded = x >= 5 && x <= 10 && y >= 5 && y <= 10;
                QVERIFY2((cells.at(x) == "nan") == shielded, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            }
        }
    }
}

void TestTempCsvExport::saveWholeLeavesNoFileOnFailure()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.csv"));
    // The writer has already sent bytes when it gives up, so saveWhole must discard them. Hidden
    // files are listed below as well, to catch a temporary file left behind.
    QVERIFY(!tempcsvexport::saveWhole(path, [](QIODevice &device) {
        device.write("partial");
        return false;
    }));
    QVERIFY(!QFile::exists(path));
    QVERIFY(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    // Here the writer succeeds, and the absent folder alone makes the save fail.
    QVERIFY(!tempcsvexport::saveWhole(dir.filePath(QStringLiteral("missing/a.csv")), [](QIODevice &) { return true; }));
}

void TestTempCsvExport::viewExports()
{
    {
        // A line without samples opens no dialog; with samples one row, read back as Latin-1 with LF only.
        ExportFixture f;
        QVERIFY(f.view.createTempTool(ToolLine, QPolygonF(QVector<QPointF> { QPointF(20, 20), QPointF(80, 20) }), 0.95f,
                                      -1));
        f.view.selectToolByName(QStringLiteral("L1"));
        QCOMPARE(f.view.selectedToolName(), QStringLiteral("L1"));
        f.view.exportTempToolCsv();
        QCOMPARE(f.asked, 0);
        // Hands the tool its samples directly, in place of a computation. Until now the tool was
        // selected but had nothing to write.
        f.view.delComputedResult(ToolLine, 1, QPoint(), QPoint(), 21.25f, 20.0f, 20.5f,
                                 { { 0, 0, 20.0f }, { 1, 0, 20.5f }, { 2, 0, 21.25f } }, 1);
        f.view.exportTempToolCsv();
        QCOMPARE(f.asked, 1);
        QCOMPARE(f.written(), QByteArray("20.00,20.50,21.25,\n"));
        // No new samples follow this call: the ones already held are converted while writing, 20 *
        // 1.8 + 32 = 68.
        f.view.setTempUnitType(TempUnitFahrenheit);
        f.view.exportTempToolCsv();
        QCOMPARE(f.written(), QByteArray("68.00,68.90,70.25,\n"));
        QVERIFY(!f.written().contains('\r'));

        // A cancelled dialog leaves the old file as it was.
        f.answer.clear();
        // With the unit back at Celsius, a file written by mistake would start with 20.00 and so
        // differ from the old Fahrenheit text.
        f.view.setTempUnitType(TempUnitCelsius);
        f.view.exportTempToolCsv();
        f.answer = f.dir.filePath(QStringLiteral("out.csv"));
        QCOMPARE(f.written(), QByteArray("68.00,68.90,70.25,\n"));

        // A folder that takes no file: the failure is said and the old file stays.
        QSignalSpy tips(&f.view, &GraphicsView::sendTip);
        WriteGuard::setFolderRefusal([](const QString &) { return true; });
        f.view.exportTempToolCsv();
        // The refusal is shared by the whole process. It is lifted before the checks because a
        // failing QCOMPARE returns at once and would leave it in force for later tests.
        WriteGuard::setFolderRefusal(nullptr);
        QCOMPARE(tips.size(), 1);
        QCOMPARE(tips.at(0).at(0).toString(), QStringLiteral("导出失败"));
        QCOMPARE(f.written(), QByteArray("68.00,68.90,70.25,\n"));
        // A written file is said too.
        f.view.exportTempToolCsv();
        QCOMPARE(tips.size(), 2);
        QCOMPARE(tips.at(1).at(0).toString(), QStringLiteral("导出成功"));
        QCOMPARE(f.written(), QByteArray("20.00,20.50,21.25,\n"));
    }
    {
        // A rectangle's samples as a grid, turned with the view.
        ExportFixture f;
        QVERIFY(f.view.createTempTool(ToolRect, QPolygonF(QVector<QPointF> { QPointF(20, 20), QPointF(80, 60) }), 0.95f,
                                      -1));
        f.view.selectToolByName(QStringLiteral("R1"));
        f.view.delComputedResult(ToolRect, 1, QPoint(), QPoint(), 13, 0, 5, samples(4, 2), 1);
        f.view.exportTempToolCsv();
        QCOMPARE(lines(f.written()).size(), 2);
        f.view.setImageTransform(kQuarterTurn);
        f.view.exportTempToolCsv();
        // Column 0 of the two rows holds 0 and 10. Read from the bottom up it becomes the first
        // line, 10 and then 0, and the four columns give four lines.
        QCOMPARE(f.written(), QByteArray("10.00,0.00,\n11.00,1.00,\n12.00,2.00,\n13.00,3.00,\n"));
    }
    {
        // Nothing selected: the frame in the orientation on screen, shields as nan.
        ExportFixture f(QSize(40, 30), QSizeF(80, 60));
        // The view has no frame yet and no tool is selected, so there is nothing to write and no
        // name may be asked for.
        f.view.exportTempToolCsv();
        QCOMPARE(f.asked, 0);
        f.setFrame(40, 30);
        // The scene has 80 / 40 = 2 units a cell, so this shield covers cells 5 to 10 in both
        // directions.
        f.view.createShieldRectTool(QPolygonF(QVector<QPointF> { QPointF(10, 10), QPointF(20, 20) }), -1);
        // An empty name clears the selection, without which the export would not take the whole
        // frame.
        f.view.selectToolByName(QString());
        QVERIFY(f.view.selectedToolName().isEmpty());
        f.view.setImageTransform(kQuarterTurn);
        f.view.exportTempToolCsv();
        const QList<QByteArray> rows = lines(f.written());
        QCOMPARE(rows.size(), 40);
        QCOMPARE(rows.at(0).count(','), 30);
        // Row x of the turned frame holds column x of the frame, bottom row first.
        QCOMPARE(rows.at(0).left(8), QByteArray("1160.00,"));
        QCOMPARE(rows.at(7).split(',').at(29 - 7), QByteArray("nan"));
        QCOMPARE(rows.at(11).split(',').at(29 - 7), QByteArray("291.00"));
    }
}

void TestTempCsvExport::dialogStartsInAlbumFolder()
{
    // The real save dialog, not the working folder the program was started from.
    OwnSettings own;
    QTemporaryDir album;
    own.settings.setAlbumDir(album.path());
    GraphicsView view;
    view.setFolderSettings(FolderSettings(own.settings));
    view.setSensorAndSceneSize(QSize(4, 3), QSizeF(400, 300), 0.95f, INT_MAX);
    // The frame is needed for the dialog to open at all, as an export with neither frame nor
    // samples asks for no name.
    view.setTemperature(TemperatureFrame(std::vector<float>(12, 20.0f), 4, 3));
    QString shownFolder;
    // The export blocks inside the modal dialog, so the timer is set first and fires in the
    // dialog's own event loop. It closes whatever modal widget is up, or the call would not
    // return. If that is not a QFileDialog, shownFolder stays empty and the comparison fails.
    QTimer::singleShot(0, [&shownFolder] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *dialog = qobject_cast<QFileDialog *>(modal))
            shownFolder = dialog->directory().absolutePath();
        if (modal)
            modal->close();
    });
    view.exportTempToolCsv();
    QCOMPARE(shownFolder, QDir(album.path()).absolutePath());
}

QTEST_MAIN(TestTempCsvExport)
#include "tst_tempcsvexport.moc"
