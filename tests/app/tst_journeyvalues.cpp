// One photo's values wherever the program shows them: the album's details, the analysis page, the
// report and the multi-image page read the same maximum, dew point and rectangle values, in Celsius
// and again after the user switched to Fahrenheit; the readout under the cursor reads the same
// temperatures, also on a flipped image; and the saved photo holds the dew point the pages show.

#include "journeywindow.h"

#include "../analysis/photofixtures.h"

#include "albumparts/fileselectdialog.h"
#include "analysis/analysiswidget.h"
#include "analysis/mediaanalyiswidget.h"
#include "app/mainwindow.h"
#include "base/dewpoint.h"
#include "base/systemsettings.h"
#include "base/temptooltypes.h"
#include "base/units.h"
#include "browsing/albumdetailpanel.h"
#include "filemodel/photocontainer.h"
#include "graphics/graphicstextitem.h"
#include "measurepanels/gtemperaturemarkinfo.h"
#include "measurepanels/templistdelegate.h"
#include "multiimg/imginfotablewidget.h"
#include "multiimg/mimgstatisticform.h"
#include "multiimg/multiimgstatisticwidget.h"
#include "pdf/imagepdfoptwidget.h"
#include "pdf/pdfeditwidget.h"
#include "pdf/pdfpageoutput.h"
#include "records/savetemptooldata.h"
#include "widgets/autowidthbtn.h"

#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

namespace {

constexpr int kPhotoType = 4;
const QRect kHotArea(100, 100, 40, 40);
// Hot enough to stand out, cool enough to stay inside the photo's range.
constexpr quint16 kHotCounts = 8800;
const QPointF kHotPixel(120, 120);
const QPointF kColdPixel(300, 260);
// The photo's ambient temperature and humidity, and a stored dew point that is not theirs.
constexpr float kAmbient = 23.25f;
constexpr float kHumidity = 60.0f;
constexpr float kStoredDew = 11.8f;

// The number a page's text shows: "35.2℃" and ">35.2℃" give 35.2; NaN without one.
double shownNumber(const QString &text)
{
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("-?\\d+(\\.\\d+)?")).match(text);
    return match.hasMatch() ? match.captured(0).toDouble() : std::numeric_limits<double>::quiet_NaN();
}

// One photo's values as one page shows them, as texts with their unit.
struct ShownValues {
    QString maximum;
    QString dewPoint;
    QString toolMax;
    QString toolMin;
    QString toolAvg;
};

// Texts of the same value agree when they show the same number to a tenth (a page with two decimals
// rounds differently) and the unit's symbol.
void compareShown(const QString &what, const QString &shown, const QString &expected, int unit)
{
    if (shown.isEmpty() && expected.isEmpty())
        return;
    const QString symbol = tempUnitSymbol(unit);
    QVERIFY2(shown.contains(symbol) && expected.contains(symbol),
             qPrintable(QStringLiteral("%1: %2 / %3").arg(what, shown, expected)));
    QVERIFY2(std::abs(shownNumber(shown) - shownNumber(expected)) < 0.051,
             qPrintable(QStringLiteral("%1: %2 / %3").arg(what, shown, expected)));
}

SaveImgJson valuesPhoto()
{
    SaveImgJson json = PhotoFixtures::hotAreaDocument(kPhotoType, kHotArea, kHotCounts);
    SaveParamSetting params = json.saveImage().parameterSetting();
    params.setMeasureParams(0.9f, kHumidity, 2.0f, kAmbient, 23.0f, 24.0f, 0.95f);
    params.setTempDew(kStoredDew);
    json.saveImageRef().setParameterSetting(params);
    TempToolSaveInfo rect;
    rect.toolType = ToolRect;
    rect.toolIndex = 1;
    rect.ems = 0.9f; // the photo's own, so that the rectangle reads what the whole image reads
    rect.polygon = QPolygonF(QVector<QPointF> { { 90, 90 }, { 200, 200 } });
    PhotoFixtures::setTools(json, { rect }, kPhotoType);
    return json;
}

QJsonObject documentOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return photoDocument(file).object();
}

} // namespace

class TestJourneyValues final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void onePhotoEverywhere();

private:
    ShownValues album(const QString &photo);
    ShownValues analysis(int unit);
    ShownValues report();
    ShownValues multiImage();
    // The readout under the cursor over a sensor pixel of the analysis page's image.
    QString hoverOver(const QPointF &pixel, const QString &expected);
    void saveInPlace(const QString &photo);
    void switchToFahrenheit();
    MediaAnalyisWidget *mediaPage() const { return Journey::mediaPage(*m_window); }

    QTemporaryDir m_dir;
    QString m_album;
    std::unique_ptr<MainWindow> m_window;
};

void TestJourneyValues::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    SystemSettings::instance().loadSettings();
    m_album = m_dir.filePath(QStringLiteral("album"));
    QVERIFY(QDir().mkpath(m_album));
    Journey::useAlbum(m_album, m_dir.path());
    SystemSettings::instance().setPdfDir(m_dir.filePath(QStringLiteral("reports")));
}

void TestJourneyValues::cleanup()
{
    m_window.reset();
}

ShownValues TestJourneyValues::album(const QString &photo)
{
    Journey::clickNav(*m_window, "browsingBtn", MainWindow::AlbumPage);
    QPoint cell;
    [&] { QTRY_VERIFY_WITH_TIMEOUT((cell = Journey::albumCell(*m_window, photo)).x() >= 0, 10000); }();
    auto *grid = Journey::child<LazyFileBrowseListWidget>(m_window.get(), "lazyWidget");
    // Another file's details first, so that the click shows this one's anew.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(1, 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell);
    auto *details = m_window->findChild<AlbumDetailPanel *>();
    [&] { QTRY_VERIFY(!details->valueText(AlbumDetailPanel::MaxTemp).isEmpty()); }();
    return {
        details->valueText(AlbumDetailPanel::MaxTemp), details->valueText(AlbumDetailPanel::DewPoint), {}, {}, {}
    };
}

ShownValues TestJourneyValues::analysis(int unit)
{
    Journey::clickNav(*m_window, "mediaAnalysisBtn", MainWindow::MediaAnalysisPage);
    const TempListItem *row = nullptr;
    [&] { QTRY_VERIFY((row = Journey::resultRow(*m_window, QStringLiteral("R1"))) && std::isfinite(row->avg)); }();
    if (!row)
        return {};
    const auto text
        = [unit](float celsius) { return tempListValueText(celsius, unit, -1e9, 1e9, TempListTextMode::Ranged); };
    auto *marks = Journey::child<GTemperatureMarkInfo>(mediaPage(), "gTemperatureMarkInfo");
    return { marks->maxText(), Journey::child<QDoubleSpinBox>(mediaPage(), "dewPointValue")->text(), text(row->max),
             text(row->min), text(row->avg) };
}

ShownValues TestJourneyValues::report()
{
    Journey::clickNav(*m_window, "reportBtn", MainWindow::ReportPage);
    auto *editor = Journey::child<PdfEditWidget>(m_window.get(), "pdfEditPage");
    [&] { QTRY_VERIFY(editor->currentDocument() && !editor->isWaiting()); }();
    QStringList texts;
    for (const PdfWordContent &content : editor->currentDocument()->wordContents()) {
        for (const PdfWordBlock &block : content) {
            texts << block.text << block.rightText;
            for (const QVector<DocxCellInfo> &row : block.rows) {
                for (const DocxCellInfo &cell : row)
                    texts << cell.text;
            }
        }
    }
    // The texts that follow a label in the report's tables.
    const auto after = [&](const QString &label, int skip = 0) {
        const int at = texts.indexOf(label);
        return at < 0 || at + 1 + skip >= texts.size() ? QString() : texts.at(at + 1 + skip);
    };
    // The parameter table has a row of seven labels above the row of their values.
    return { after(QStringLiteral("全图")), after(QStringLiteral("露点温度"), 6), after(QStringLiteral("R1")),
             after(QStringLiteral("R1"), 1), after(QStringLiteral("R1"), 2) };
}

ShownValues TestJourneyValues::multiImage()
{
    Journey::clickNav(*m_window, "mimgsAnalysisBtn", MainWindow::MultiImagePage);
    auto *page = Journey::child<MultiImgStatisticWidget>(m_window.get(), "mimgcountPage");
    [&] { QTRY_COMPARE(page->imageRecords().size(), 1); }();
    const QList<QStringList> rows = page->form().imgTableWidget->rows();
    if (rows.size() != 1)
        return {};
    // Number, name, date, time, maximum, minimum, centre, then the tool's column.
    return { rows.first().at(4), {}, rows.first().last(), {}, {} };
}

// The readout under the pointer resting on the pixel. The view may still be redrawing after a flip
// or a unit change, so the pointer moves within the pixel until the readout shows the number
// expected, for at most 5 s; the last readout is returned either way.
QString TestJourneyValues::hoverOver(const QPointF &pixel, const QString &expected)
{
    GraphicsView *view = mediaPage()->analysisWidget()->imageView();
    QString shown;
    QElapsedTimer clock;
    clock.start();
    for (int step = 0; clock.elapsed() < 5000; ++step) {
        const double within = step % 2 == 0 ? 0.2 : 0.4;
        QTest::mouseMove(view->viewport(), view->mapFromScene(pixel + QPointF(within, within)));
        QTest::qWait(20);
        if (!view->hoverText() || !view->hoverText()->isVisible())
            continue;
        shown = view->hoverText()->text();
        if (std::abs(shownNumber(shown) - shownNumber(expected)) < 0.051)
            break;
    }
    return shown;
}

void TestJourneyValues::saveInPlace(const QString &photo)
{
    Journey::clickNav(*m_window, "mediaAnalysisBtn", MainWindow::MediaAnalysisPage);
    Journey::ModalAnswers answers;
    answers.then(Journey::saveDialogAnswer(QFileInfo(photo).completeBaseName()));
    answers.then(Journey::replaceAnswer(Qt::Key_Y));
    QTest::mouseClick(Journey::child<QWidget>(mediaPage(), "saveBtn"), Qt::LeftButton);
    QVERIFY(answers.waitDone());
}

void TestJourneyValues::switchToFahrenheit()
{
    Journey::clickNav(*m_window, "settingBtn", MainWindow::SettingsPage);
    auto *settings = Journey::child<QWidget>(m_window.get(), "settingPage");
    QTest::mouseClick(Journey::child<QWidget>(settings, "devSettingBtn"), Qt::LeftButton);
    QTest::mouseClick(Journey::child<QWidget>(settings, "tUnitSwitch"), Qt::LeftButton);
    QTRY_VERIFY(Journey::child<QWidget>(settings, "fUnitBtn")->isVisible());
    QTest::mouseClick(Journey::child<QWidget>(settings, "fUnitBtn"), Qt::LeftButton);
    QCOMPARE(SystemSettings::instance().tempUnit(), QStringLiteral("℉"));
}

void TestJourneyValues::onePhotoEverywhere()
{
    const QString photo = QDir(m_album).filePath(QStringLiteral("IMG20240305101112.jpg"));
    QVERIFY(PhotoFixtures::writeFamilyBC(photo, valuesPhoto(), kPhotoType));
    m_window = Journey::openMainWindow();
    QVERIFY(m_window);

    // The album's details, then the photo opened on the analysis page.
    const ShownValues albumBefore = album(photo);
    Journey::openFromAlbum(*m_window, photo);
    if (QTest::currentTestFailed())
        return;
    const ShownValues analysed = analysis(TempUnitCelsius);
    compareShown(QStringLiteral("album maximum"), albumBefore.maximum, analysed.maximum, TempUnitCelsius);
    compareShown(QStringLiteral("album dew point"), albumBefore.dewPoint, analysed.dewPoint, TempUnitCelsius);
    compareShown(QStringLiteral("dew point of the ambient temperature and humidity"), analysed.dewPoint,
                 temperatureText(dewPoint(kAmbient, kHumidity), TempUnitCelsius), TempUnitCelsius);
    compareShown(QStringLiteral("rectangle over the hot area"), analysed.toolMax, analysed.maximum, TempUnitCelsius);

    // The readout under the cursor, on the image as taken and flipped.
    QTest::mouseClick(Journey::child<QWidget>(mediaPage(), "mouseTrackBtn"), Qt::LeftButton);
    compareShown(QStringLiteral("readout over the hot area"), hoverOver(kHotPixel, analysed.maximum), analysed.maximum,
                 TempUnitCelsius);
    compareShown(QStringLiteral("readout beside it"), hoverOver(kColdPixel, analysed.toolMin), analysed.toolMin,
                 TempUnitCelsius);
    QTest::mouseClick(Journey::child<QWidget>(mediaPage(), "levelBtn"), Qt::LeftButton);
    compareShown(QStringLiteral("readout over the flipped hot area"), hoverOver(kHotPixel, analysed.maximum),
                 analysed.maximum, TempUnitCelsius);
    compareShown(QStringLiteral("readout beside it, flipped"), hoverOver(kColdPixel, analysed.toolMin),
                 analysed.toolMin, TempUnitCelsius);
    Journey::screenshot(m_window.get(), QStringLiteral("journey-values-analysis.png"));
    QTest::mouseClick(Journey::child<QWidget>(mediaPage(), "restoreBtn"), Qt::LeftButton);

    // Saved over itself: the file holds the dew point the pages show and the rectangle's values.
    saveInPlace(photo);
    SaveImgJson saved;
    saved.readJson(documentOf(photo), kPhotoType);
    QCOMPARE(saved.saveImage().parameterSetting().tempDew(), dewPoint(kAmbient, kHumidity));
    const QList<SaveTempToolData> tools
        = SaveTempToolData::readList(QJsonDocument::fromJson(saved.saveImage().analyzeData().toLatin1()).array(), 1.0);
    QCOMPARE(tools.size(), 1);
    compareShown(QStringLiteral("saved rectangle maximum"), temperatureText(tools.first().maxTemp(), TempUnitCelsius),
                 analysed.toolMax, TempUnitCelsius);

    // The report of the photo and the multi-image page with it.
    Journey::sendToReport(*m_window);
    if (QTest::currentTestFailed())
        return;
    Journey::ModalAnswers answers;
    Journey::clickNav(*m_window, "mimgsAnalysisBtn", MainWindow::MultiImagePage);
    auto *multi = Journey::child<MultiImgStatisticWidget>(m_window.get(), "mimgcountPage");
    answers.then([](QWidget *modal) {
        auto *dialog = qobject_cast<FileSelectDialog *>(modal);
        if (!dialog || dialog->grid()->count() < 1)
            return false;
        QTest::mouseClick(dialog->selectAllButton(), Qt::LeftButton);
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        return true;
    });
    QTest::mouseClick(Journey::child<QWidget>(multi, "addItemBtn"), Qt::LeftButton);
    QVERIFY(answers.waitDone());

    // Every page in Celsius, then every page in Fahrenheit.
    for (const int unit : { int(TempUnitCelsius), int(TempUnitFahrenheit) }) {
        if (unit == TempUnitFahrenheit)
            switchToFahrenheit();
        const ShownValues expected = analysis(unit);
        if (unit == TempUnitFahrenheit) {
            compareShown(QStringLiteral("maximum in Fahrenheit"), expected.maximum, expected.toolMax, unit);
            QVERIFY2(std::abs(shownNumber(expected.maximum) - (shownNumber(analysed.maximum) * 1.8 + 32)) < 0.15,
                     qPrintable(expected.maximum));
            compareShown(QStringLiteral("dew point in Fahrenheit"), expected.dewPoint,
                         temperatureText(dewPoint(kAmbient, kHumidity), unit), unit);
            QTest::mouseMove(mediaPage()->analysisWidget()->imageView()->viewport(), QPoint(1, 1));
            compareShown(QStringLiteral("readout in Fahrenheit"), hoverOver(kHotPixel, expected.maximum),
                         expected.maximum, unit);
        }
        const ShownValues albumShown = album(photo);
        compareShown(QStringLiteral("album maximum"), albumShown.maximum, expected.maximum, unit);
        compareShown(QStringLiteral("album dew point"), albumShown.dewPoint, expected.dewPoint, unit);
        const ShownValues reportShown = report();
        compareShown(QStringLiteral("report maximum"), reportShown.maximum, expected.maximum, unit);
        compareShown(QStringLiteral("report dew point"), reportShown.dewPoint, expected.dewPoint, unit);
        compareShown(QStringLiteral("report rectangle maximum"), reportShown.toolMax, expected.toolMax, unit);
        compareShown(QStringLiteral("report rectangle minimum"), reportShown.toolMin, expected.toolMin, unit);
        compareShown(QStringLiteral("report rectangle average"), reportShown.toolAvg, expected.toolAvg, unit);
        const ShownValues multiShown = multiImage();
        compareShown(QStringLiteral("multi-image maximum"), multiShown.maximum, expected.maximum, unit);
        compareShown(QStringLiteral("multi-image rectangle"), multiShown.toolMax, expected.toolMax, unit);
        if (QTest::currentTestFailed())
            return;
        Journey::screenshot(m_window.get(), QStringLiteral("journey-values-multi-%1.png").arg(unit));
    }
}

QTEST_MAIN(TestJourneyValues)
#include "tst_journeyvalues.moc"
