// The program as a user goes through it: the real main window on a private X server, driven with
// clicks, drags and keys on its widgets found by name, with the modal dialogs answered as they come
// up. Each journey checks what the user would check: files on disk, the values the pages show and
// the layout of a screenshot (into THERMAL_SCREENSHOT_DIR when set).

#include "journeywindow.h"

#include "../analysis/ktrfixtures.h"
#include "../analysis/photofixtures.h"
#include "filemodelfixtures.h"

#include "albumparts/albumrules.h"
#include "albumparts/fileselectdialog.h"
#include "albumparts/folderbutton.h"
#include "albumparts/lazyfilebrowselistwidget.h"
#include "albumparts/lazyfileobjitem.h"
#include "albumparts/lazyfileobjmodel.h"
#include "analysis/analysiswidget.h"
#include "analysis/measurementfileinfo.h"
#include "analysis/mediaanalyiswidget.h"
#include "analysis/mediaanalysisform.h"
#include "app/mainwindow.h"
#include "base/devicefamily.h"
#include "base/favoritejson.h"
#include "base/markjson.h"
#include "base/systemsettings.h"
#include "base/temptooltypes.h"
#include "browsing/browsingpage.h"
#include "colorpalette/ui/funscale.h"
#include "docxcheck.h"
#include "filemodel/photocontainer.h"
#include "graphics/drawwidget.h"
#include "graphics/graphicsview.h"
#include "measurecore/templistitem.h"
#include "measurepanels/gtemperaturemarkinfo.h"
#include "measurepanels/irparamsetting.h"
#include "measurepanels/list/analysislistwidget.h"
#include "measurepanels/temperaturemeasuringinfo.h"
#include "measurepanels/templistdelegate.h"
#include "measurepanels/templistwidget.h"
#include "media/ui/vplayerwidget.h"
#include "mimgfixtures.h"
#include "multiimg/imginfotablewidget.h"
#include "multiimg/mimgstatisticform.h"
#include "multiimg/multiimgstatisticwidget.h"
#include "pdf/imagepdfoptwidget.h"
#include "pdf/pdfeditwidget.h"
#include "pdf/pdfpageoutput.h"
#include "widgets/autowidthbtn.h"
#include "widgets/exportdialogs.h"

#include <QButtonGroup>
#include <QDesktopServices>
#include <QDoubleSpinBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// Leaf values of a JSON document by their path ("a/b/0"); string values that hold JSON are walked too.
void flatten(const QJsonValue &value, const QString &path, QMap<QString, QJsonValue> &out)
{
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            flatten(it.value(), path + QLatin1Char('/') + it.key(), out);
        return;
    }
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (int i = 0; i < array.size(); ++i)
            flatten(array.at(i), path + QLatin1Char('/') + QString::number(i), out);
        return;
    }
    out.insert(path, value);
}

QJsonObject documentOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return photoDocument(file).object();
}

// The document paths whose values differ between the two files, or exist in only one.
QStringList changedPaths(const QJsonObject &before, const QJsonObject &after)
{
    QMap<QString, QJsonValue> a;
    QMap<QString, QJsonValue> b;
    flatten(before, QString(), a);
    flatten(after, QString(), b);
    QStringList changed;
    for (auto it = a.begin(); it != a.end(); ++it) {
        if (b.value(it.key(), QJsonValue(QJsonValue::Undefined)) != it.value())
            changed << it.key();
    }
    for (auto it = b.begin(); it != b.end(); ++it) {
        if (!a.contains(it.key()))
            changed << it.key();
    }
    return changed;
}

// A family B photo document whose raw frame holds counts 12000 in kHotArea and 8000 elsewhere.
const QRect kHotArea(100, 100, 40, 40);
constexpr int kPhotoType = 4;

SaveImgJson hotAreaDocument()
{
    return PhotoFixtures::hotAreaDocument(kPhotoType, kHotArea);
}

// The PDF's text in its physical layout.
QString pdfText(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), path, QStringLiteral("-") });
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

// What the pages ask the desktop to open, kept instead of opened.
class DesktopOpens final : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void openUrl(const QUrl &url) { urls.append(url); }
};

class TestJourneys final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void albumToAnalysis();
    void analysisShowsOnlyTheNamedFile();
    void reportPdfAndWord();
    void multiImageStatistics();
    void qrCodePdf();
    void unitsAndLanguage();

private:
    void openWindow();
    // A family B photo in the album with a rectangle over its hot area and a point beside it.
    QString analysedPhoto(const QString &name);
    // Opens the photo in the report editor through the analysis page's report button, template 0.
    void sendToReport(const QString &photo);
    // Adds every photo of the album to the multi-image page through its file-selection dialog.
    void addAllPhotosToMultiImage(int count);
    void clickNav(const char *button, MainWindow::Page page);
    void openFromAlbum(const QString &path);
    MediaAnalyisWidget *mediaPage() const;
    // The point of the drawing overlay over sensor pixel (x, y).
    QPoint overlayPoint(const QPointF &pixel) const;
    const TempListItem *resultRow(const QString &name) const;
    // What the analysis page shows of a file: the image view's pixels and the side panel's texts.
    struct Shown {
        QImage view;
        QStringList marks;
        QMap<QString, QString> fields;
        int toolRows = 0;
        bool playerShown = false;
    };
    Shown shownOnAnalysisPage() const;
    // The analysis page shows what it showed before any file was open.
    void expectNoFileShown(const Shown &none) const;

    QTemporaryDir m_dir;
    QString m_album;
    DesktopOpens m_desktop;
    const QList<QUrl> &m_opened = m_desktop.urls;
    std::unique_ptr<MainWindow> m_window;
};

void TestJourneys::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // Qt's own file dialog, also where the platform would offer one of its own.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QVERIFY(m_dir.isValid());
    // Read once here, so that the main window's load keeps the folders the journeys set.
    SystemSettings::instance().loadSettings();
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_desktop, "openUrl");
}

void TestJourneys::init()
{
    m_album = m_dir.filePath(QString::fromLatin1(QTest::currentTestFunction()));
    QVERIFY(QDir().mkpath(m_album));
    Journey::useAlbum(m_album, m_dir.path());
}

void TestJourneys::cleanup()
{
    m_window.reset();
    m_desktop.urls.clear();
}

void TestJourneys::openWindow()
{
    m_window = Journey::openMainWindow();
    QVERIFY(m_window);
}

QString TestJourneys::analysedPhoto(const QString &name)
{
    SaveImgJson json = hotAreaDocument();
    TempToolSaveInfo point;
    point.toolType = ToolPoint;
    point.toolIndex = 1;
    point.polygon = QPolygonF(QVector<QPointF> { { 300, 300 } });
    TempToolSaveInfo rect;
    rect.toolType = ToolRect;
    rect.toolIndex = 1;
    rect.polygon = QPolygonF(QVector<QPointF> { { 90, 90 }, { 150, 150 } });
    PhotoFixtures::setTools(json, { point, rect }, kPhotoType);
    const QString path = QDir(m_album).filePath(name);
    return PhotoFixtures::writeFamilyBC(path, json, kPhotoType) ? path : QString();
}

void TestJourneys::sendToReport(const QString &photo)
{
    openFromAlbum(photo);
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY(resultRow(QStringLiteral("R1")) && std::isfinite(resultRow(QStringLiteral("R1"))->avg));
    // The photo was not changed since it was saved: no question whether to save it comes first.
    Journey::sendToReport(*m_window);
    if (QTest::currentTestFailed())
        return;
    auto *report = Journey::child<PdfEditWidget>(m_window.get(), "pdfEditPage");
    QTRY_VERIFY(report->currentDocument() && !report->isWaiting());
}

void TestJourneys::addAllPhotosToMultiImage(int count)
{
    clickNav("mimgsAnalysisBtn", MainWindow::MultiImagePage);
    auto *page = Journey::child<MultiImgStatisticWidget>(m_window.get(), "mimgcountPage");
    Journey::ModalAnswers answers;
    answers.then([count](QWidget *modal) {
        auto *dialog = qobject_cast<FileSelectDialog *>(modal);
        if (!dialog || dialog->grid()->count() < count)
            return false;
        QTest::mouseClick(dialog->selectAllButton(), Qt::LeftButton);
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        return true;
    });
    QTest::mouseClick(Journey::child<QWidget>(page, "addItemBtn"), Qt::LeftButton);
    QVERIFY(answers.waitDone());
    QTRY_COMPARE(page->imageRecords().size(), count);
}

void TestJourneys::clickNav(const char *button, MainWindow::Page page)
{
    Journey::clickNav(*m_window, button, page);
}

void TestJourneys::openFromAlbum(const QString &path)
{
    Journey::openFromAlbum(*m_window, path);
}

MediaAnalyisWidget *TestJourneys::mediaPage() const
{
    return Journey::mediaPage(*m_window);
}

QPoint TestJourneys::overlayPoint(const QPointF &pixel) const
{
    return Journey::overlayPoint(mediaPage()->analysisWidget()->imageView(), pixel);
}

const TempListItem *TestJourneys::resultRow(const QString &name) const
{
    return Journey::resultRow(*m_window, name);
}

// A photo opened from the album gets a line over the hot pixel and an ellipse beside it and a new
// emissivity, is saved over itself and opened again: the tools, their values and the emissivity
// come back, and the document keeps every other record as it was.
void TestJourneys::albumToAnalysis()
{
    const QString photo = QDir(m_album).filePath(QStringLiteral("IMG20240305101112.jpg"));
    QVERIFY(PhotoFixtures::writeFamilyBC(photo, hotAreaDocument(), kPhotoType));
    const QJsonObject original = documentOf(photo);
    const QByteArray originalTag = Fixtures::readFile(photo).right(20);

    openWindow();
    openFromAlbum(photo);
    if (QTest::currentTestFailed())
        return;
    AnalysisWidget *view = mediaPage()->analysisWidget();
    DrawWidget *overlay = view->imageView()->drawWidget();

    QTest::mouseClick(Journey::child<QWidget>(mediaPage(), "lineTool"), Qt::LeftButton);
    QTRY_VERIFY(overlay->isVisible());
    Journey::drag(overlay, { overlayPoint({ 80, 120 }), overlayPoint({ 120, 120 }), overlayPoint({ 200, 120 }) });
    QTest::mouseClick(Journey::child<QWidget>(mediaPage(), "circleTool"), Qt::LeftButton);
    QTRY_VERIFY(overlay->isVisible());
    Journey::drag(overlay, { overlayPoint({ 300, 300 }), overlayPoint({ 330, 320 }), overlayPoint({ 360, 350 }) });
    QTRY_VERIFY(resultRow(QStringLiteral("L1")) && resultRow(QStringLiteral("C1")));
    QTRY_VERIFY(std::isfinite(resultRow(QStringLiteral("C1"))->avg));
    // The line crosses the hot pixel, the ellipse does not.
    const auto maxOf = [this](const char *name) { return resultRow(QLatin1String(name))->max; };
    QTRY_VERIFY2(maxOf("L1") > maxOf("C1") + 1, qPrintable(QStringLiteral("%1 %2").arg(maxOf("L1")).arg(maxOf("C1"))));

    auto *emissivity = Journey::child<QDoubleSpinBox>(mediaPage(), "emissivityValue");
    const float lineMaxBefore = resultRow(QStringLiteral("L1"))->max;
    emissivity->setFocus();
    emissivity->selectAll();
    QTest::keyClicks(emissivity, QStringLiteral("0.80"));
    QTest::keyClick(emissivity, Qt::Key_Return);
    QCOMPARE(emissivity->value(), 0.8);
    // A lower emissivity reads a warmer surface from the same radiance.
    QTRY_VERIFY(resultRow(QStringLiteral("L1"))->max > lineMaxBefore + 0.1f);
    const float lineMax = resultRow(QStringLiteral("L1"))->max;
    const float circleAvg = resultRow(QStringLiteral("C1"))->avg;

    const QImage shot = Journey::screenshot(m_window.get(), QStringLiteral("journey-analysis.png"));
    const QRect imageArea = Journey::placeOf(view->imageView(), m_window.get());
    const QRect colourBar = Journey::placeOf(Journey::child<FunScale>(mediaPage(), "colorBar"), m_window.get());
    const QRect results
        = Journey::placeOf(Journey::child<TemperatureMeasuringInfo>(mediaPage(), "tempToolInfo"), m_window.get());
    QVERIFY2(Journey::colourCount(shot, imageArea) > 8, "the image area shows a picture");
    QVERIFY2(Journey::colourCount(shot, colourBar) > 8, "the colour bar shows its gradient");
    QVERIFY(colourBar.left() >= imageArea.center().x());
    QVERIFY(!results.intersects(imageArea));
    QVERIFY(results.right() < imageArea.left());

    // Saved in place: Enter on the proposed name, which has no extension, and Yes to replacing the photo.
    const QMap<QString, QString> albumBefore = Journey::folderState(m_album);
    Journey::SaveDialogSeen seen;
    QString question;
    Journey::ModalAnswers answers;
    answers.then(Journey::saveDialogAnswer(QString(), &seen));
    answers.then(Journey::replaceAnswer(Qt::Key_Y, &question));
    QTest::mouseClick(Journey::child<QWidget>(mediaPage(), "saveBtn"), Qt::LeftButton);
    QVERIFY(answers.waitDone());
    QCOMPARE(seen.caption, QStringLiteral("保存"));
    QCOMPARE(seen.folder, QDir(m_album).absolutePath());
    QCOMPARE(seen.proposedName, QStringLiteral("IMG20240305101112"));
    QCOMPARE(seen.filters, QStringList { QStringLiteral("(*.jpg)") });
    QVERIFY2(question.contains(QStringLiteral("IMG20240305101112.jpg")), qPrintable(question));
    QTRY_COMPARE(Journey::changedFiles(albumBefore, Journey::folderState(m_album)),
                 QStringList { QStringLiteral("IMG20240305101112.jpg") });

    const QJsonObject saved = documentOf(photo);
    QVERIFY(!saved.isEmpty());
    QCOMPARE(Fixtures::readFile(photo).right(20), originalTag);
    // The raw frame, the pictures behind it, the date and the camera's identity stay as they were.
    for (const QString &path : changedPaths(original, saved)) {
        for (const char *kept : { "/saveImage/tempData", "/saveImage/thermalImageData", "/saveImage/cameraImageData",
                                  "/saveDate", "/SN", "/gps" })
            QVERIFY2(!path.startsWith(QLatin1String(kept)), qPrintable(path));
    }

    // Closed in the list of opened files, then opened again from the album.
    AnalysisListWidget *opened = Journey::child<AnalysisListWidget>(mediaPage(), "thumbnailListView");
    opened->selectRow(0);
    QTest::mouseClick(Journey::child<QWidget>(mediaPage(), "removeObjBtn"), Qt::LeftButton);
    QTRY_COMPARE(opened->count(), 0);
    QVERIFY(view->filePath().isEmpty());
    openFromAlbum(photo);
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY(resultRow(QStringLiteral("L1")) && resultRow(QStringLiteral("C1")));
    QCOMPARE(emissivity->value(), 0.8);
    QTRY_COMPARE(resultRow(QStringLiteral("L1"))->max, lineMax);
    QTRY_COMPARE(resultRow(QStringLiteral("C1"))->avg, circleAvg);

    // Saved as a new photo under a name typed without extension: the album lists it, nothing else changed.
    const QMap<QString, QString> beforeCopy = Journey::folderState(m_album);
    answers.then(Journey::saveDialogAnswer(QStringLiteral("IMG20240305101112_copy")));
    QTest::mouseClick(Journey::child<QWidget>(mediaPage(), "saveBtn"), Qt::LeftButton);
    QVERIFY(answers.waitDone());
    const QString copy = QDir(m_album).filePath(QStringLiteral("IMG20240305101112_copy.jpg"));
    QTRY_COMPARE(Journey::changedFiles(beforeCopy, Journey::folderState(m_album)),
                 QStringList { QFileInfo(copy).fileName() });
    QVERIFY(!documentOf(copy).isEmpty());

    // The temperatures of the image (or of its selected tool) through the image's menu, into a path typed
    // without extension.
    const QMap<QString, QString> beforeCsv = Journey::folderState(m_album);
    const QString csv = QDir(m_album).filePath(QStringLiteral("frame.CSV"));
    answers.then(Journey::menuAnswer(QStringLiteral("导出")));
    answers.then(Journey::saveDialogAnswer(QDir(m_album).filePath(QStringLiteral("frame"))));
    const QPoint inImage
        = view->imageView()->viewport()->mapTo(m_window.get(), view->imageView()->viewport()->rect().center());
    QTest::mouseClick(m_window->windowHandle(), Qt::RightButton, Qt::NoModifier, inImage);
    QVERIFY(answers.waitDone());
    QTRY_COMPARE(Journey::changedFiles(beforeCsv, Journey::folderState(m_album)),
                 QStringList { QStringLiteral("frame.CSV") });
    const QList<QByteArray> rows = Fixtures::readFile(csv).trimmed().split('\n');
    QVERIFY(!rows.isEmpty());
    for (const QByteArray &row : rows)
        QVERIFY2(row.endsWith(','), row.constData());

    // The album lists the copy; leaving the photo for it asks nothing, as it was not changed since it was
    // opened.
    openFromAlbum(copy);
}

TestJourneys::Shown TestJourneys::shownOnAnalysisPage() const
{
    const MediaAnalysisForm &form = mediaPage()->form();
    Shown shown;
    shown.view = mediaPage()->analysisWidget()->imageView()->grab().toImage();
    const GTemperatureMarkInfo *marks = form.gTemperatureMarkInfo;
    shown.marks = QStringList { marks->centerText(), marks->maxText(), marks->minText() };
    for (const QWidget *panel : std::initializer_list<const QWidget *> { form.irSetting, form.measurementFileInfo }) {
        for (const QDoubleSpinBox *box : panel->findChildren<QDoubleSpinBox *>())
            shown.fields.insert(box->objectName(), box->text());
        for (const QLabel *label : panel->findChildren<QLabel *>())
            shown.fields.insert(label->objectName(), label->text());
    }
    shown.toolRows = form.tempToolInfo->listWidget()->count();
    shown.playerShown = form.playerWidget->isVisible();
    shown.fields.insert(QStringLiteral("length"), form.playerWidget->totalTimeLabel()->text());
    return shown;
}

void TestJourneys::expectNoFileShown(const Shown &none) const
{
    const Shown shown = shownOnAnalysisPage();
    // The view may have another width beside the panels; it holds only the empty view's colour.
    QCOMPARE(Journey::colourCount(shown.view, shown.view.rect()), 1);
    QCOMPARE(shown.view.pixel(0, 0), none.view.pixel(0, 0));
    QCOMPARE(shown.marks, none.marks);
    QCOMPARE(shown.fields, none.fields);
    QCOMPARE(shown.toolRows, none.toolRows);
    QCOMPARE(shown.playerShown, none.playerShown);
}

// After a photo, a recording that gives no picture leaves the page as it is with no file, with the
// failure text; a photo opened then shows its own picture and values, not the first one's; removing
// the last file returns the page to no file at once, and no late frame brings anything back.
void TestJourneys::analysisShowsOnlyTheNamedFile()
{
    const QString first = QDir(m_album).filePath(QStringLiteral("IMG20240305101112.jpg"));
    const QString second = QDir(m_album).filePath(QStringLiteral("IMG20240305101113.jpg"));
    const QString small = QDir(m_album).filePath(QStringLiteral("VID20240305101114.ktr"));
    QVERIFY(PhotoFixtures::writeFamilyBC(first, hotAreaDocument(), kPhotoType));
    QVERIFY(PhotoFixtures::writeFamilyBC(
        second, PhotoFixtures::hotAreaDocument(kPhotoType, QRect(300, 236, 40, 40), 8500), kPhotoType));
    QVERIFY(Fixtures::writeFile(small, KtrFixtures::unfittingPictureRecording(m_dir.path())));

    openWindow();
    clickNav("mediaAnalysisBtn", MainWindow::MediaAnalysisPage);
    const Shown none = shownOnAnalysisPage();
    QCOMPARE(none.marks, (QStringList { QStringLiteral("--"), QStringLiteral("--"), QStringLiteral("--") }));
    QCOMPARE(Journey::colourCount(none.view, none.view.rect()), 1);

    openFromAlbum(first);
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY(shownOnAnalysisPage().view != none.view);
    const Shown firstShown = shownOnAnalysisPage();
    QVERIFY(firstShown.marks != none.marks);
    QCOMPARE(firstShown.fields.value(QStringLiteral("fileNameVLabel")), QFileInfo(first).fileName());

    QSignalSpy tips(mediaPage(), &MediaAnalyisWidget::showTip);
    clickNav("browsingBtn", MainWindow::AlbumPage);
    QPoint cell;
    QTRY_VERIFY((cell = Journey::albumCell(*m_window, small)).x() >= 0);
    Journey::doubleClick(Journey::child<LazyFileBrowseListWidget>(m_window.get(), "lazyWidget")->viewport(), cell);
    QTRY_COMPARE(Journey::pages(*m_window)->currentIndex(), int(MainWindow::MediaAnalysisPage));
    QTRY_COMPARE(tips.count(), 1);
    QCOMPARE(tips.at(0).at(0).toString(), QStringLiteral("此文件不能分析"));
    QTest::qWait(300);
    Journey::screenshot(m_window.get(), QStringLiteral("journey-no-picture.png"));
    expectNoFileShown(none);
    if (QTest::currentTestFailed())
        return;

    openFromAlbum(second);
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY(shownOnAnalysisPage().view != none.view);
    Journey::screenshot(m_window.get(), QStringLiteral("journey-after-no-picture.png"));
    const Shown secondShown = shownOnAnalysisPage();
    QVERIFY(secondShown.view != firstShown.view);
    QVERIFY(!secondShown.marks.contains(QStringLiteral("--")));
    // Its own warm centre and maximum, below the first photo's hot area.
    QVERIFY(secondShown.marks.at(0) != firstShown.marks.at(0));
    QVERIFY(secondShown.marks.at(1) != firstShown.marks.at(1));
    QCOMPARE(secondShown.fields.value(QStringLiteral("fileNameVLabel")), QFileInfo(second).fileName());

    // Removed one by one from the top of the list; the open photo goes last.
    AnalysisListWidget *opened = Journey::child<AnalysisListWidget>(mediaPage(), "thumbnailListView");
    QCOMPARE(opened->count(), 3);
    for (int left = 3; left > 0; --left) {
        opened->selectRow(0);
        QTest::mouseClick(Journey::child<QWidget>(mediaPage(), "removeObjBtn"), Qt::LeftButton);
        QCOMPARE(opened->count(), left - 1);
    }
    // At once, and still after a while: no late frame of the photo.
    expectNoFileShown(none);
    if (QTest::currentTestFailed())
        return;
    QTest::qWait(300);
    Journey::screenshot(m_window.get(), QStringLiteral("journey-removed.png"));
    expectNoFileShown(none);
}

// An analysed photo goes from the analysis page to the report editor on a template and is exported as
// PDF and as Word: both documents name the tools with the temperatures the result list showed.
void TestJourneys::reportPdfAndWord()
{
    QString missing;
    if (!docxcheck::toolsAvailable(missing))
        QSKIP(qPrintable(missing));
    const QString reports = m_dir.filePath(QStringLiteral("reports"));
    QVERIFY(QDir().mkpath(reports));
    SystemSettings::instance().setPdfDir(reports);
    const QString photo = analysedPhoto(QStringLiteral("IMG20240305101112.jpg"));
    QVERIFY(!photo.isEmpty());
    openWindow();
    sendToReport(photo);
    if (QTest::currentTestFailed())
        return;
    // Values inside the measuring range print as numbers (those above it as its limit).
    const QString rectMin = QString::number(resultRow(QStringLiteral("R1"))->min, 'f', 1);
    const QString pointMax = QString::number(resultRow(QStringLiteral("P1"))->max, 'f', 1);
    auto *report = Journey::child<PdfEditWidget>(m_window.get(), "pdfEditPage");
    const QImage shot = Journey::screenshot(m_window.get(), QStringLiteral("journey-report.png"));
    QVERIFY2(Journey::colourCount(shot, Journey::placeOf(report, m_window.get())) > 16, "the report page shows pages");

    QTest::mouseClick(Journey::child<QWidget>(report, "saveBtn"), Qt::LeftButton);
    QStringList written;
    QTRY_VERIFY(!(written = QDir(reports).entryList({ QStringLiteral("*.pdf") }, QDir::Files)).isEmpty());
    const QString pdf = QDir(reports).filePath(written.first());
    QString text = pdfText(pdf);
    for (const QString &expected : { QStringLiteral("R1"), QStringLiteral("P1"), rectMin, pointMax })
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" not in:\n") + text));

    Journey::ModalAnswers answers;
    answers.then([](QWidget *modal) {
        auto *dialog = qobject_cast<ExportTypeDialog *>(modal);
        if (!dialog)
            return false;
        QTest::mouseClick(dialog->typeGroup()->button(1), Qt::LeftButton);
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        return true;
    });
    QTest::mouseClick(Journey::child<QWidget>(report, "exportBtn"), Qt::LeftButton);
    QVERIFY(answers.waitDone());
    QTRY_VERIFY_WITH_TIMEOUT(!(written = QDir(reports).entryList({ QStringLiteral("*.docx") }, QDir::Files)).isEmpty(),
                             30000);
    QString error;
    const QString converted = docxcheck::convertToPdf(QDir(reports).filePath(written.first()),
                                                      m_dir.filePath(QStringLiteral("word")), error);
    QVERIFY2(!converted.isEmpty(), qPrintable(error));
    text = docxcheck::pdfText(converted, error);
    for (const QString &expected : { QStringLiteral("R1"), QStringLiteral("P1"), rectMin, pointMax })
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" not in:\n") + text));

    // The same day's second PDF: the dialog proposes the first one's name; Enter asks whether to replace
    // it, No keeps it, and a name typed without extension becomes a new PDF beside it.
    const QByteArray firstPdf = Fixtures::readFile(pdf);
    QMap<QString, QString> before = Journey::folderState(reports);
    Journey::SaveDialogSeen seen;
    QString question;
    answers.then(Journey::saveDialogAnswer(QString(), &seen));
    answers.then(Journey::replaceAnswer(Qt::Key_N, &question));
    answers.then(Journey::saveDialogAnswer(QStringLiteral("second")));
    QTest::mouseClick(Journey::child<QWidget>(report, "saveBtn"), Qt::LeftButton);
    QVERIFY(answers.waitDone());
    QCOMPARE(seen.proposedName, QFileInfo(pdf).completeBaseName());
    QCOMPARE(seen.filters, QStringList { QStringLiteral("(*.pdf)") });
    QVERIFY2(question.contains(QFileInfo(pdf).fileName()), qPrintable(question));
    QTRY_COMPARE(Journey::changedFiles(before, Journey::folderState(reports)),
                 QStringList { QStringLiteral("second.pdf") });
    QCOMPARE(Fixtures::readFile(pdf), firstPdf);
    QVERIFY(pdfText(QDir(reports).filePath(QStringLiteral("second.pdf"))).contains(QStringLiteral("R1")));

    // The multi-image report of the same day proposes the report's name too: it is never replaced
    // without the question; answered No, the multi-image PDF goes under a typed name.
    addAllPhotosToMultiImage(1);
    if (QTest::currentTestFailed())
        return;
    auto *multi = Journey::child<MultiImgStatisticWidget>(m_window.get(), "mimgcountPage");
    before = Journey::folderState(reports);
    answers.then([](QWidget *modal) {
        if (modal->objectName() != QLatin1String("ExportMimgPdfDialog"))
            return false;
        Journey::clickLater(Journey::child<QAbstractButton>(modal, "exportPdf"));
        return true;
    });
    answers.then(Journey::saveDialogAnswer(QString(), &seen));
    answers.then(Journey::replaceAnswer(Qt::Key_N, &question));
    answers.then(Journey::saveDialogAnswer(QStringLiteral("multi")));
    answers.then([](QWidget *modal) {
        if (modal->objectName() != QLatin1String("ExportMimgPdfDialog"))
            return false;
        Journey::clickLater(Journey::child<QAbstractButton>(modal, "closeBtn"));
        return true;
    });
    QTest::mouseClick(Journey::child<QWidget>(multi, "pdfBtn"), Qt::LeftButton);
    QVERIFY(answers.waitDone());
    QCOMPARE(seen.proposedName, QFileInfo(pdf).completeBaseName());
    QVERIFY2(question.contains(QFileInfo(pdf).fileName()), qPrintable(question));
    QTRY_COMPARE(Journey::changedFiles(before, Journey::folderState(reports)),
                 QStringList { QStringLiteral("multi.pdf") });
    QCOMPARE(Fixtures::readFile(pdf), firstPdf);
}

// Twenty photos picked in the file-selection dialog fill the image table in time order with the
// value of their shared tool; the CSV holds the same rows, and the multi-image PDF names the tool.
void TestJourneys::multiImageStatistics()
{
    const int count = 20;
    for (int i = 0; i < count; ++i) {
        MImgFixtures::Tool tool;
        tool.kind = ToolRect;
        tool.index = 1;
        tool.maximum = 30.0 + i;
        tool.minimum = 20.0;
        tool.average = 25.0;
        // Written newest first: the table orders them by capture time.
        const QString name = QStringLiteral("IMG%1.jpg").arg(count - i, 2, 10, QLatin1Char('0'));
        QVERIFY(!MImgFixtures::savedPhotoAt(QDir(m_album).filePath(name), i * 60000LL, { tool }).isEmpty());
    }
    openWindow();
    QTest::mouseClick(Journey::child<QWidget>(m_window.get(), "mimgsAnalysisBtn"), Qt::LeftButton);
    auto *page = Journey::child<MultiImgStatisticWidget>(m_window.get(), "mimgcountPage");
    QTRY_VERIFY(page->isVisible());

    Journey::ModalAnswers answers;
    answers.then([](QWidget *modal) {
        auto *dialog = qobject_cast<FileSelectDialog *>(modal);
        if (!dialog || dialog->grid()->count() < count)
            return false;
        QTest::mouseClick(dialog->selectAllButton(), Qt::LeftButton);
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        return true;
    });
    QTest::mouseClick(Journey::child<QWidget>(page, "addItemBtn"), Qt::LeftButton);
    QVERIFY(answers.waitDone());
    QTRY_COMPARE(page->imageRecords().size(), count);

    const ImgInfoTableWidget &table = *page->form().imgTableWidget;
    const QList<QStringList> rows = table.rows();
    QCOMPARE(rows.size(), count);
    QCOMPARE(page->commonToolNames(), QStringList { QStringLiteral("R1") });
    const int toolColumn = rows.first().size() - 1;
    for (int i = 0; i < count; ++i)
        QCOMPARE(rows.at(i).at(toolColumn), QStringLiteral("%1.0℃").arg(30 + i));
    const QImage shot = Journey::screenshot(m_window.get(), QStringLiteral("journey-multiimage.png"));
    const QRect tableArea = Journey::placeOf(Journey::child<QWidget>(page, "imgTableWidget"), m_window.get());
    QVERIFY2(Journey::colourCount(shot, tableArea) > 4, "the image table shows its rows");

    // The CSV under the proposed name, Enter pressed on it: it gets the filter's extension.
    const QString csv = QDir(m_album).filePath(
        QStringLiteral("多图统计_%1.CSV").arg(QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))));
    const QMap<QString, QString> albumBefore = Journey::folderState(m_album);
    Journey::SaveDialogSeen seen;
    answers.then(Journey::saveDialogAnswer(QString(), &seen));
    QTest::mouseClick(Journey::child<QWidget>(page, "excelBtn"), Qt::LeftButton);
    QVERIFY(answers.waitDone());
    QCOMPARE(seen.proposedName, QFileInfo(csv).completeBaseName());
    QCOMPARE(seen.filters, QStringList { QStringLiteral("(*.CSV)") });
    QTRY_COMPARE(Journey::changedFiles(albumBefore, Journey::folderState(m_album)),
                 QStringList { QFileInfo(csv).fileName() });
    const QList<QByteArray> lines = Fixtures::readFile(csv).trimmed().split('\n');
    QCOMPARE(lines.size(), 1 + count);
    for (int i = 0; i < count; ++i)
        QCOMPARE(QString::fromUtf8(lines.at(1 + i)), rows.at(i).join(QLatin1Char(',')) + QLatin1Char(','));
    QTRY_COMPARE(m_opened.value(0), QUrl::fromLocalFile(csv));

    const QString pdf = m_dir.filePath(QStringLiteral("multi.pdf"));
    answers.then([](QWidget *modal) {
        if (modal->objectName() != QLatin1String("ExportMimgPdfDialog"))
            return false;
        Journey::clickLater(Journey::child<QAbstractButton>(modal, "exportPdf"));
        return true;
    });
    answers.then(Journey::saveDialogAnswer(m_dir.filePath(QStringLiteral("multi"))));
    answers.then([](QWidget *modal) {
        if (modal->objectName() != QLatin1String("ExportMimgPdfDialog"))
            return false;
        Journey::clickLater(Journey::child<QAbstractButton>(modal, "closeBtn"));
        return true;
    });
    QTest::mouseClick(Journey::child<QWidget>(page, "pdfBtn"), Qt::LeftButton);
    QVERIFY(answers.waitDone());
    QTRY_VERIFY(QFileInfo::exists(pdf));
    const QString text = pdfText(pdf);
    QVERIFY2(text.contains(QStringLiteral("R1")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("49.0")), qPrintable(text));
}

// A QR code typed on the settings page exported as PDF with Enter on the proposed name: the PDF is in
// the album with its extension, the album lists it, and nothing else there changed.
void TestJourneys::qrCodePdf()
{
    openWindow();
    clickNav("settingBtn", MainWindow::SettingsPage);
    auto *settings = Journey::child<QWidget>(m_window.get(), "settingPage");
    QTest::mouseClick(Journey::child<QWidget>(settings, "qrcodeSettingBtn"), Qt::LeftButton);
    auto *text = Journey::child<QWidget>(settings, "qrcodeTextEdit");
    QTRY_VERIFY(text->isVisible());
    text->setFocus();
    QTest::keyClicks(text, QStringLiteral("https://example.test/boiler-7"));
    auto *generate = Journey::child<QWidget>(settings, "generatePdf");
    QTRY_VERIFY(generate->isEnabled());
    Journey::screenshot(m_window.get(), QStringLiteral("journey-qrcode.png"));

    const QMap<QString, QString> before = Journey::folderState(m_album);
    Journey::SaveDialogSeen seen;
    Journey::ModalAnswers answers;
    answers.then(Journey::saveDialogAnswer(QString(), &seen));
    QTest::mouseClick(generate, Qt::LeftButton);
    QVERIFY(answers.waitDone());
    QCOMPARE(seen.caption, QStringLiteral("导出二维码"));
    QCOMPARE(seen.proposedName, QStringLiteral("example.test.pdf"));
    const QString pdf = QDir(m_album).filePath(seen.proposedName);
    QTRY_COMPARE(Journey::changedFiles(before, Journey::folderState(m_album)), QStringList { seen.proposedName });
    QVERIFY2(pdfText(pdf).contains(QStringLiteral("boiler-7")), qPrintable(pdfText(pdf)));

    // The album's PDF category lists it.
    clickNav("browsingBtn", MainWindow::AlbumPage);
    auto *album = Journey::child<BrowsingPage>(m_window.get(), "browsingPage");
    QTest::mouseClick(album->sideBar()->button(kCategoryPdf), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(Journey::albumRow(*m_window, pdf) >= 0, 10000);
    Journey::screenshot(m_window.get(), QStringLiteral("journey-qrcode-album.png"));
}

// With a photo open in the analysis page, photos in the multi-image page and a report open, the
// temperature unit becomes Fahrenheit and the distance unit feet: each page shows them when the user
// comes to it. The language switches to English.
void TestJourneys::unitsAndLanguage()
{
    const QString photo = analysedPhoto(QStringLiteral("IMG20240305101112.jpg"));
    QVERIFY(!photo.isEmpty());
    openWindow();
    sendToReport(photo);
    if (QTest::currentTestFailed())
        return;
    clickNav("mimgsAnalysisBtn", MainWindow::MultiImagePage);
    auto *multi = Journey::child<MultiImgStatisticWidget>(m_window.get(), "mimgcountPage");
    multi->loadFiles({ photo });
    QTRY_COMPARE(multi->imageRecords().size(), 1);
    clickNav("mediaAnalysisBtn", MainWindow::MediaAnalysisPage);
    const float celsius = resultRow(QStringLiteral("R1"))->max;
    const QImage colourBarCelsius = Journey::child<FunScale>(mediaPage(), "colorBar")->grab().toImage();

    clickNav("settingBtn", MainWindow::SettingsPage);
    auto *settings = Journey::child<QWidget>(m_window.get(), "settingPage");
    QTest::mouseClick(Journey::child<QWidget>(settings, "devSettingBtn"), Qt::LeftButton);
    QTest::mouseClick(Journey::child<QWidget>(settings, "tUnitSwitch"), Qt::LeftButton);
    QTRY_VERIFY(Journey::child<QWidget>(settings, "fUnitBtn")->isVisible());
    QTest::mouseClick(Journey::child<QWidget>(settings, "fUnitBtn"), Qt::LeftButton);
    QTest::mouseClick(Journey::child<QWidget>(settings, "dUnitSwitch"), Qt::LeftButton);
    QTRY_VERIFY(Journey::child<QWidget>(settings, "ftUnitBtn")->isVisible());
    QTest::mouseClick(Journey::child<QWidget>(settings, "ftUnitBtn"), Qt::LeftButton);
    QCOMPARE(SystemSettings::instance().tempUnit(), QStringLiteral("℉"));
    QCOMPARE(SystemSettings::instance().distanceUnit(), QStringLiteral("ft"));
    Journey::screenshot(m_window.get(), QStringLiteral("journey-settings.png"));

    // The analysis page: the result list, the whole-image marks, the colour bar and the parameters.
    clickNav("mediaAnalysisBtn", MainWindow::MediaAnalysisPage);
    const QString rowText = tempListValueText(resultRow(QStringLiteral("R1"))->max, TempUnitFahrenheit, -1e9, 1e9,
                                              TempListTextMode::Ranged);
    QCOMPARE(rowText,
             tempListValueText(celsius * 1.8f + 32, TempUnitCelsius, -1e9, 1e9, TempListTextMode::Ranged)
                 .replace(QStringLiteral("℃"), QStringLiteral("℉")));
    auto *marks = Journey::child<GTemperatureMarkInfo>(mediaPage(), "gTemperatureMarkInfo");
    QVERIFY2(marks->maxText().contains(QStringLiteral("℉")), qPrintable(marks->maxText()));
    auto *colourBar = Journey::child<FunScale>(mediaPage(), "colorBar");
    // Its temperature labels are drawn anew in the new unit.
    QTRY_VERIFY(colourBar->grab().toImage() != colourBarCelsius);
    QCOMPARE(Journey::child<QDoubleSpinBox>(mediaPage(), "targetDistanceValue")->suffix(), QStringLiteral("ft"));
    QCOMPARE(Journey::child<QDoubleSpinBox>(mediaPage(), "reTemperatureValue")->suffix(), QStringLiteral("℉"));
    Journey::screenshot(m_window.get(), QStringLiteral("journey-units-analysis.png"));

    // The multi-image page: the chart's unit and every temperature of the table.
    clickNav("mimgsAnalysisBtn", MainWindow::MultiImagePage);
    QCOMPARE(multi->form().chartLabel->text(), QStringLiteral("℉"));
    for (const QStringList &row : multi->form().imgTableWidget->rows()) {
        for (int c = 4; c < row.size(); ++c)
            QVERIFY2(row.at(c).endsWith(QStringLiteral("℉")), qPrintable(row.at(c)));
    }

    // The report: its tool table.
    clickNav("reportBtn", MainWindow::ReportPage);
    auto *report = Journey::child<PdfEditWidget>(m_window.get(), "pdfEditPage");
    QStringList reportTexts;
    for (const PdfWordContent &content : report->currentDocument()->wordContents()) {
        for (const PdfWordBlock &block : content) {
            reportTexts << block.text << block.rightText;
            for (const QVector<DocxCellInfo> &row : block.rows) {
                for (const DocxCellInfo &cell : row)
                    reportTexts << cell.text;
            }
        }
    }
    const QString reportText = reportTexts.join(QLatin1Char(' '));
    QVERIFY2(reportText.contains(QStringLiteral("℉")) && reportText.contains(QStringLiteral("ft")),
             qPrintable(reportText));

    // The language: English.
    clickNav("settingBtn", MainWindow::SettingsPage);
    QTest::mouseClick(Journey::child<QWidget>(settings, "languageSwitch"), Qt::LeftButton);
    QTRY_VERIFY(Journey::child<QWidget>(settings, "englishBtn")->isVisible());
    QTest::mouseClick(Journey::child<QWidget>(settings, "englishBtn"), Qt::LeftButton);
    QCOMPARE(SystemSettings::instance().language(), QStringLiteral("English"));
    QCOMPARE(Journey::child<QPushButton>(settings, "languageSwitch")->text(), QStringLiteral("English"));
}

QTEST_MAIN(TestJourneys)
#include "tst_journeys.moc"
