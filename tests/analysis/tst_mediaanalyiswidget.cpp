// The media analysis page with real photos and recordings written by the file-model writers: the list
// of opened files, tool results and comparisons, the tool bar, the exports with the real CSV worker
// and the layout. The user's answers come through the page's seams.

#include "../filemodel/filemodelfixtures.h"
#include "../support/cuttexts.h"
#include "../support/ownsettings.h"
#include "../support/readonlyfiles.h"
#include "ktrfixtures.h"
#include "photofixtures.h"

#include "albumparts/qrcodeimageshow.h"
#include "analysis/analysiswidget.h"
#include "analysis/histogramdisplaywidget.h"
#include "analysis/measurementfileinfo.h"
#include "analysis/measuringtoolchartwidget.h"
#include "analysis/mediaanalyiswidget.h"
#include "analysis/mediaanalysisform.h"
#include "analysis/mediaexports.h"
#include "analysis/mediatoolbar.h"
#include "base/colorpalettedb.h"
#include "base/writeguard.h"
#include "colorpalette/ui/colorpaletteshowbtn.h"
#include "colorpalette/ui/funscale.h"
#include "filemodel/photocontainer.h"
#include "filemodel/thumbnails.h"
#include "graphics/graphicsview.h"
#include "measurecore/mediaanalysisrules.h"
#include "measurecore/templistitem.h"
#include "measurepanels/diffmeasuringinfo.h"
#include "measurepanels/gtemperaturemarkinfo.h"
#include "measurepanels/irparamsetting.h"
#include "measurepanels/isothermmodelwidget.h"
#include "measurepanels/list/analysislistwidget.h"
#include "measurepanels/list/analysisobjitem.h"
#include "measurepanels/otheroptwidget.h"
#include "measurepanels/temperaturemeasuringinfo.h"
#include "measurepanels/temperaturetooloptwidget.h"
#include "measurepanels/templistwidget.h"
#include "measurepanels/temptoolirparamsetting.h"
#include "measurepanels/transformoptwidget.h"
#include "media/ui/remarksetting.h"
#include "media/ui/vplayerwidget.h"
#include "widgets/exportdialogs.h"
#include "widgets/svgbuttons.h"
#include "widgets/switches.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QScopeGuard>
#include <QSplitter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <qcustomplot.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Stands for a value that a tool has not measured. R1 gets it as its average in feedTools, which
// makes the sorting tests meaningful.
const float kNaN = std::numeric_limits<float>::quiet_NaN();
// The sign between the two tool names in the name of a comparison, as in R1△R2.
const QString kTri = QString(QChar(0x25B3));

// Builds a tool result with just the name and the three values. Note the order maximum, minimum,
// average; the other fields keep their defaults.
TempToolAllInfo result(const QString &name, float max, float min, float avg)
{
    TempToolAllInfo info;
    info.toolName = name;
    info.max = max;
    info.min = min;
    info.avg = avg;
    return info;
}

// The area is stored as two opposite corners, not as four. QRectF(100, 100, 20, 20) becomes (100,
// 100) and (120, 120).
TempToolSaveInfo savedTool(int type, int index, const QRectF &rect)
{
    TempToolSaveInfo tool;
    tool.toolType = type;
    tool.toolIndex = index;
    tool.polygon = QPolygonF(QVector<QPointF> { rect.topLeft(), rect.bottomRight() });
    return tool;
}

// The texts the list paints in the row of the named tool, left to right, without the name.
QStringList paintedRow(TempListWidget *list, const QString &name)
{
    // Reads what the list really paints instead of its model, so formatting, units and dashes are
    // part of the check.
    const QList<CutTexts::DrawnText> texts = CutTexts::drawnTexts(list->viewport());
    const auto named = std::find_if(texts.begin(), texts.end(),
                                    [&](const CutTexts::DrawnText &drawn) { return drawn.text == name; });
    // An empty result means that the name is not painted yet. Callers can therefore poll this
    // function until the row appears.
    if (named == texts.end())
        return {};
    QList<CutTexts::DrawnText> row;
    for (const CutTexts::DrawnText &drawn : texts) {
        // Texts count as one row when their vertical centres differ by less than 2 pixels. Centres
        // are used because boxes of different height in one row need not share a top edge.
        if (drawn.text != name && std::abs(drawn.box.center().y() - named->box.center().y()) < 2)
            row.append(drawn);
    }
    // The order of painting need not be the order on screen, so the cells are sorted by their left
    // edge.
    std::sort(row.begin(), row.end(), [](const auto &a, const auto &b) { return a.box.x() < b.box.x(); });
    QStringList cells;
    // qAsConst keeps the loop from detaching the shared list.
    for (const CutTexts::DrawnText &drawn : qAsConst(row))
        cells.append(drawn.text);
    return cells;
}

QStringList rowNames(const QList<TempListItem *> &rows)
{
    QStringList names;
    for (const TempListItem *row : rows)
        names.append(row->name);
    return names;
}

// What the fake user answers and what the page asked.
struct FakeUser {
    // The next three lists grow together, one entry for each file name asked, so the same index in
    // each belongs to the same question.
    QStringList captions;
    QStringList startNames;
    QStringList filters;
    // The path that the file dialog returns. A test must set it before it triggers a save or an
    // export.
    QString saveAnswer;
    // The default is 1 TiB, ample for any save here. The cast comes before the shift because an
    // int cannot be shifted by 40.
    qint64 freeBytes = qint64(1) << 40;
    int presetAnswer = 0;
    // With 1 the tools are cleared, with 0 the page sends nothing.
    int clearAnswer = 1;
    int clearAsked = 0;
    // A negative answer means that no template was chosen, and then no report is opened.
    int templateAnswer = 1;
    int templateAsked = 0;
    // An unset value is different from an empty list: it is handed to the page as no choice at
    // all.
    std::optional<QStringList> chosenFiles;
    PaletteEdit paletteEdit;
    bool paletteAccepted = false;
    // Makes runExportDialog close the dialog as a user would, instead of letting it run to its
    // end.
    bool cancelExport = false;
    // Holds the dialog's last text. It is copied because the dialog belongs to the caller and may
    // be gone when the test looks.
    QString exportState;

    // The functions capture this and read the fields when they are called, so a test can change an
    // answer after the page was built. The object must stay at its address for as long as the page
    // lives.
    MediaAnalysisSeams seams()
    {
        MediaAnalysisSeams s;
        s.saveFileName = [this](QWidget *, const QString &caption, const QString &start, const QString &filter) {
            captions.append(caption);
            startNames.append(start);
            filters.append(filter);
            return saveAnswer;
        };
        s.bytesAvailable = [this](const QString &) { return freeBytes; };
        s.presetChoice = [this](int) { return presetAnswer; };
        s.clearToolsChoice = [this] {
            ++clearAsked;
            return clearAnswer;
        };
        s.pdfTemplateChoice = [this](QWidget *) {
            ++templateAsked;
            return templateAnswer;
        };
        s.editPalette = [this](QWidget *, const ColorPaletteUnit &, const QString &, PaletteEdit &edit) {
            // The edit is filled in even when the answer is no, so the page has to go by the
            // returned value.
            edit = paletteEdit;
            return paletteAccepted;
        };
        // The 3D view is replaced by nothing, so no test opens it.
        s.show3D = [](QWidget *, const QVector<float> &, int, int, int, int, bool, const QLinearGradient &) {};
        s.selectFiles = [this](QWidget *) { return chosenFiles; };
        s.runExportDialog = [this](ExportDialog &dialog) {
            // exec() blocks, so the cancel is queued beforehand and arrives inside the dialog's
            // own event loop. Calling reject() directly here would come before the dialog runs.
            if (cancelExport)
                QTimer::singleShot(0, &dialog, &ExportDialog::reject);
            dialog.exec();
            exportState = dialog.stateText();
        };
        return s;
    }
};

} // namespace

// The tests share one temporary folder, one set of settings and one fake user. makePage resets the
// fake user, each test uses its own file names, and a test that changes the unit puts it back.
// Pages are local to a test and go before these members do.
class TestMediaAnalyisWidget final : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other slots. If it fails, none of them is run.
    void initTestCase();

    void pathListedOnce();
    void photoThumbnailFollowsItsOpen();
    void selectionOpensFirstNewFile();
    void vanishedDialogChoiceOpensNothing();
    void upperCaseEndingListedNotOpened();
    void removalSelectsNeighbour_data();
    void removalSelectsNeighbour();
    void recordingScaleReachesEngine();
    void newFileDropsHistogram();
    void ownValuesAndLocation();

    void sortOrdersWithNaN();
    void comparisonGroups();
    void playbackAddsNoWholeImagePoint();
    void seekBarGoesToTheFrameAsked();
    void isothermFollowsAreaTool();

    void toolLimit();
    void deleteAsksOnlyWithoutSelection();
    void doodleLeavesCompareMode();
    void chartOnlyForRecordings();
    void histogramToggledTwice();
    void alarmPalettesDisableIsotherm();
    void customPaletteStored();

    void saveAsNamesAndChecks();
    void qrCodeExportSaidWithView();
    void saveQuestionOnlyAfterChange();
    void refusedFolderFailsEverySave();
    void readOnlyTargetIsNotReplaced();
    void screenshotNames();
    void templateAskedOnce();
    void csvExport_data();
    void csvExport();
    void fullScreenRestoresPlace();

    void columnsCollapse_data();
    void columnsCollapse();
    void sizesAtScale15();
    void compactHeadBar();
    void unitChange();
    void dpiChangeKeepsFiles();
    void excludedToolDashed_data();
    void excludedToolDashed();
    void familyAResolutionFromFile();
    void familyABarEndsWithoutValues();
    void emptyPageDewPoint();

private:
    std::unique_ptr<MediaAnalyisWidget> makePage();
    std::unique_ptr<MediaAnalyisWidget> familyAPage();
    QString photo(const QString &path, const QString &remark = QString(), const QStringList &diffs = {});
    QString recording(const QString &name);
    void feedTools(MediaAnalyisWidget &page);
    void checkInPlaceSaveFails(MediaAnalyisWidget &page, QSignalSpy &tips, const QString &jpg);

    // The folder and all that is written to it are removed when the test object is destroyed.
    QTemporaryDir m_dir;
    QString m_album;
    // Made once and reused, since most of the recordings here wrap the same video.
    QByteArray m_mp4;
    // The seams of the current page point into this member. It is therefore reset by assignment,
    // which keeps its address.
    FakeUser m_user;
    OwnSettings m_own;
};

void TestMediaAnalyisWidget::initTestCase()
{
    // Sends the standard locations to test folders, so that a run does not touch the user's own
    // data.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    m_album = m_dir.filePath(QStringLiteral("album"));
    // Two levels below the album are needed for the location text, and album2 for a sibling whose
    // path begins with the album's path.
    QVERIFY(QDir().mkpath(m_album + QStringLiteral("/a/b")));
    QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("album2"))));
    m_own.settings.setAlbumDir(m_album);
    // The tests expect Celsius unless they say otherwise, so the unit is set here and not left to
    // a default.
    m_own.settings.setTempUnit(QStringLiteral("℃"));
    m_mp4 = KtrFixtures::sensorMp4(m_dir.path());
    QVERIFY(!m_mp4.isEmpty());
}

std::unique_ptr<MediaAnalyisWidget> TestMediaAnalyisWidget::makePage()
{
    // The reset comes before seams() is called and drops the answers and counters of the test
    // before.
    m_user = FakeUser();
    auto page = std::make_unique<MediaAnalyisWidget>(MediaPageSettings { ImageSettings(m_own.settings),
                                                                         UnitSettings(m_own.settings),
                                                                         FolderSettings(m_own.settings) },
                                                     m_user.seams(), nullptr);
    // Questions from the analysis widget get the answer 0, so that no dialog can block a run.
    // saveQuestionOnlyAfterChange puts its own function here to count the questions and answer 1.
    page->analysisWidget()->setChoiceProvider([](const QString &, QWidget *) { return 0; });
    // The page has a definite size but stays hidden. Tests that need painting, layout or
    // isVisible() call show() themselves.
    page->resize(1500, 900);
    return page;
}

// Writes a small photo below the temporary folder and returns its full path, or an empty string if
// writing failed. The note and the comparisons are stored in the photo itself, so the page reads
// them back on opening.
QString TestMediaAnalyisWidget::photo(const QString &path, const QString &remark, const QStringList &diffs)
{
    SaveImgJson json = PhotoFixtures::familyBCDocument(4, 3, 0, true);
    json.saveImageRef().setRemarks(remark);
    json.saveImageRef().setDiffData(diffs);
    const QString file = QDir(m_dir.path()).filePath(path);
    // Lets a test name a folder that does not exist yet, such as readonly/kept.jpg.
    QDir().mkpath(QFileInfo(file).absolutePath());
    return PhotoFixtures::writeFamilyBC(file, json, 4) ? file : QString();
}

QString TestMediaAnalyisWidget::recording(const QString &name)
{
    // Unlike photo, this does not create folders. The names used with it lie directly in the
    // temporary folder.
    const QString path = m_dir.filePath(name);
    return Fixtures::writeFile(path, KtrFixtures::videoFirstFamilyB(m_mp4)) ? path : QString();
}

// The common set of tools. R1 reports twice, so it ends with 42 and 21 but keeps its first place.
// The results are R1 42/21/NaN, P1 30/30/30 and R2 50/10/25, and several tests below rely on these
// numbers.
void TestMediaAnalyisWidget::feedTools(MediaAnalyisWidget &page)
{
    // Starts from an empty list, so the order of arrival below is the order of the tools.
    page.delClearToolSignal();
    // The last argument is the time of the frame; -1 means that there is none, so nothing goes to
    // the trend chart.
    page.updateToolInfoWidget(result(QStringLiteral("R1"), 40, 20, kNaN), -1);
    page.updateToolInfoWidget(result(QStringLiteral("P1"), 30, 30, 30), -1);
    page.updateToolInfoWidget(result(QStringLiteral("R1"), 42, 21, kNaN), -1);
    page.updateToolInfoWidget(result(QStringLiteral("R2"), 50, 10, 25), -1);
}

// Opening a listed file again adds no second row; the user is told that it is there already. The
// list is as high as its rows, so its height would show a hidden extra row.
void TestMediaAnalyisWidget::pathListedOnce()
{
    auto page = makePage();
    const QString file = photo(QStringLiteral("album/once.jpg"));
    QSignalSpy tips(page.get(), &MediaAnalyisWidget::showTip);
    page->delAnalysis(file);
    page->delAnalysis(file);
    AnalysisListWidget *list = page->form().thumbnailListView;
    QCOMPARE(list->count(), 1);
    QCOMPARE(list->height(), list->rowHeight());
    QCOMPARE(page->analysisWidget()->filePath(), file);
    QVERIFY(tips.count() >= 1);
    QCOMPARE(tips.last().at(0).toString(), QStringLiteral("once.jpg已经添加"));
    // Opening a file is what enables the tool bar. It is off on an empty page.
    QVERIFY(page->form().optWidget->isEnabled());
}

// The open does not wait for the list's picture of the photo: it comes at the next turn of the event loop.
void TestMediaAnalyisWidget::photoThumbnailFollowsItsOpen()
{
    auto page = makePage();
    const QString file = photo(QStringLiteral("album/thumb.jpg"));
    page->delAnalysis(file);
    AnalysisListWidget *list = page->form().thumbnailListView;
    QCOMPARE(page->analysisWidget()->filePath(), file);
    // This must be read before the event loop runs. Waiting for anything earlier would let the
    // picture arrive and hide the order that is tested.
    QVERIFY(list->itemAt(0)->thumbnail.isNull());
    // Computed with the same function and the list's own size, so the two images can be compared
    // pixel by pixel.
    const QImage expected = fileThumbnail(file, list->thumbnailSize());
    QVERIFY(!expected.isNull());
    QTRY_COMPARE(list->itemAt(0)->thumbnail, expected);
}

// The first path of the selection is already listed, so the first new one, s2, is opened and not
// the first or last of the selection.
void TestMediaAnalyisWidget::selectionOpensFirstNewFile()
{
    auto page = makePage();
    const QString a = photo(QStringLiteral("album/s1.jpg"));
    const QString b = photo(QStringLiteral("album/s2.jpg"));
    const QString c = photo(QStringLiteral("album/s3.jpg"));
    page->delAnalysis(a);
    page->delAnalysiss({ a, b, c });
    QCOMPARE(page->form().thumbnailListView->count(), 3);
    QCOMPARE(page->analysisWidget()->filePath(), b);
    // The height follows when several files are added at once, not just with single ones.
    QCOMPARE(page->form().thumbnailListView->height(), 3 * page->form().thumbnailListView->rowHeight());
}

void TestMediaAnalyisWidget::vanishedDialogChoiceOpensNothing()
{
    auto page = makePage();
    const QString a = photo(QStringLiteral("album/v1.jpg"));
    page->delAnalysis(a);
    // One path does not exist and the other is listed already, so nothing new remains. The open
    // photo must stay open.
    m_user.chosenFiles = QStringList { m_dir.filePath(QStringLiteral("gone1.jpg")), a };
    page->addAnalyObjItem();
    QCOMPARE(page->form().thumbnailListView->count(), 1);
    QCOMPARE(page->analysisWidget()->filePath(), a);

    // The same kind of choice with one new file in it. This shows that the listed path did not
    // stop the rest from being added.
    const QString b = photo(QStringLiteral("album/v2.jpg"));
    m_user.chosenFiles = QStringList { a, b };
    page->addAnalyObjItem();
    QCOMPARE(page->form().thumbnailListView->count(), 2);
    QCOMPARE(page->analysisWidget()->filePath(), b);
}

// The ending is compared with its case when a file is opened but not when it is listed. The row
// appears, while the page stays as it was without a file.
void TestMediaAnalyisWidget::upperCaseEndingListedNotOpened()
{
    auto page = makePage();
    const QString upper = photo(QStringLiteral("album/UPPER.JPG"));
    page->delAnalysis(upper);
    QCOMPARE(page->form().thumbnailListView->count(), 1);
    QVERIFY(page->analysisWidget()->filePath().isEmpty());
    QVERIFY(!page->form().optWidget->isEnabled());
}

// After the last row goes, the row above is selected. After a middle row goes, the number stays
// the same and the next file moves up into it. With nothing left the row is -1.
void TestMediaAnalyisWidget::removalSelectsNeighbour_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("removed");
    QTest::addColumn<int>("selected");
    QTest::newRow("last") << 3 << 2 << 1;
    QTest::newRow("middle") << 3 << 1 << 1;
    QTest::newRow("only") << 1 << 0 << -1;
}

void TestMediaAnalyisWidget::removalSelectsNeighbour()
{
    QFETCH(int, count);
    QFETCH(int, removed);
    QFETCH(int, selected);
    auto page = makePage();
    QStringList paths;
    for (int i = 0; i < count; ++i)
        paths.append(photo(QStringLiteral("album/r%1.jpg").arg(i)));
    // The first of the added files is the one that opens. Rows 1 and 2 are therefore removed while
    // another file is open.
    page->delAnalysiss(paths);
    AnalysisListWidget *list = page->form().thumbnailListView;
    // The path that slides into the freed row, or empty when the last row is removed.
    const QString movedIn = removed + 1 < count ? paths.at(removed + 1) : QString();
    // Just the row with a single file gets here, where the removed file is the open one. The
    // values are checked to be present first, so that finding them gone afterwards means
    // something.
    if (removed == 0) {
        feedTools(*page);
        QVERIFY(!std::isnan(page->pageState().gMaxTemp));
    }
    // The removal acts on the current row, so the row must be selected before it.
    list->selectRow(removed);
    page->remAnalyObjItem();
    QCOMPARE(list->count(), count - 1);
    QCOMPARE(list->currentRow(), selected);
    if (!movedIn.isEmpty())
        QCOMPARE(list->itemAt(selected)->path, movedIn);
    // The page keeps its own record of the added paths beside the list, and both must forget the
    // file.
    QVERIFY(!page->pageState().addedPaths.contains(paths.at(removed)));
    if (removed == 0) {
        // The open file was removed: closed, the panels off again, its tool results and whole-image
        // values gone.
        QVERIFY(page->analysisWidget()->filePath().isEmpty());
        QVERIFY(!page->form().optWidget->isEnabled());
        QVERIFY(page->pageState().mTempToolInfos.isEmpty());
        QVERIFY(std::isnan(page->pageState().gMaxTemp));
    }
}

void TestMediaAnalyisWidget::recordingScaleReachesEngine()
{
    auto page = makePage();
    const QString path = recording(QStringLiteral("scale.ktr"));
    // ktrThumbnail returns the scale through this reference. The start value of 1 makes the next
    // check tell whether it was set.
    float expected = 1.0f;
    ktrThumbnail(path, page->form().thumbnailListView->thumbnailSize(), expected);
    // A scale of 1 would make the comparisons below pass even if the page had lost the value on
    // the way.
    QVERIFY(expected != 1.0f);
    QSignalSpy loads(page->analysisWidget(), &AnalysisWidget::toLoadKtrAnalysisData);
    page->delAnalysis(path);
    QCOMPARE(page->form().thumbnailListView->lastItem()->scale, expected);
    // One opening causes one load. The second argument of the signal carries the scale.
    QCOMPARE(loads.count(), 1);
    QCOMPARE(loads.at(0).at(1).toFloat(), expected);
    QCOMPARE(page->analysisWidget()->filePath(), path);
    QVERIFY(!page->form().playerWidget->isHidden());

    // A double-click on the listed recording passes the item's scale again.
    const QString other = photo(QStringLiteral("album/after.jpg"));
    // Another file must be open in between, so that the click on the recording really opens it
    // again.
    page->delAnalysis(other);
    page->thumbnailListViewAnalysisClicked(page->form().thumbnailListView->itemAt(0));
    QCOMPARE(loads.count(), 2);
    QCOMPARE(loads.at(1).at(1).toFloat(), expected);
}

// The panel belongs to the file it was opened for. It is looked up among the children, so it must
// be detached as soon as the next file opens, even if its deletion comes later.
void TestMediaAnalyisWidget::newFileDropsHistogram()
{
    auto page = makePage();
    page->delAnalysis(photo(QStringLiteral("album/h1.jpg")));
    // Among these buttons 1 is the histogram and 0 the trend chart.
    page->delChangeOtherOptBtnCheckState(1, true);
    QVERIFY(page->form().leftWidget->findChild<HistogramDisplayWidget *>(QStringLiteral("histogramDisplayWidget")));
    page->delAnalysis(photo(QStringLiteral("album/h2.jpg")));
    QVERIFY(!page->form().leftWidget->findChild<HistogramDisplayWidget *>(QStringLiteral("histogramDisplayWidget")));
}

void TestMediaAnalyisWidget::ownValuesAndLocation()
{
    auto page = makePage();
    MeasurementFileInfo *details = page->form().measurementFileInfo;
    page->delAnalysis(photo(QStringLiteral("album/a/b/inside.jpg"), QStringLiteral("inside note")));
    QCOMPARE(page->form().remarkWidget->remarkText(), QStringLiteral("inside note"));
    // The album's own name is replaced by a translated word, and the folders below it are joined
    // with >. The file name is not part of the text.
    QCOMPARE(details->filePos(), QStringLiteral("相册>a>b"));

    // The location's folder part survives a language change.
    details->setFilePos(QStringLiteral("Album>a>b"));
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(page.get(), &change);
    QCOMPARE(details->filePos(), QStringLiteral("相册>a>b"));

    // A file outside the album (a sibling folder whose name starts alike) shows its own note, no location.
    page->delAnalysis(photo(QStringLiteral("album2/outside.jpg"), QStringLiteral("outside note")));
    QCOMPARE(page->form().remarkWidget->remarkText(), QStringLiteral("outside note"));
    // The old location has to be emptied, not just left alone, since the photo before had one.
    QVERIFY(details->filePos().isEmpty());
}

void TestMediaAnalyisWidget::sortOrdersWithNaN()
{
    auto page = makePage();
    feedTools(*page);
    MediaAnalysisState &state = page->pageState();
    QCOMPARE(state.toolNames, (QStringList { QStringLiteral("R1"), QStringLiteral("P1"), QStringLiteral("R2") }));
    // The first row is the whole image, which is not sorted with the tools, so it is cut off. The
    // lambda reads the list anew on each call.
    const auto toolRows = [&] { return rowNames(page->form().tempToolInfo->listWidget()->items()).mid(1); };
    QCOMPARE(toolRows(), (QStringList { QStringLiteral("R1"), QStringLiteral("P1"), QStringLiteral("R2") }));
    // Type 1 sorts by the maximum, rising: 30, 42, 50.
    page->temperatureInfoSortTypeChanged(1);
    QCOMPARE(toolRows(), (QStringList { QStringLiteral("P1"), QStringLiteral("R1"), QStringLiteral("R2") }));
    // Type 7 sorts by the average, rising: R2 with 25, then P1 with 30.
    page->temperatureInfoSortTypeChanged(7);
    QCOMPARE(toolRows(),
             (QStringList { QStringLiteral("R2"), QStringLiteral("P1"), QStringLiteral("R1") })); // NaN last
    page->temperatureInfoSortTypeChanged(8);
    // Type 8 is the falling average. R1 has none and stays last in this direction too, so the
    // order is not just the reverse of type 7.
    QCOMPARE(toolRows(), (QStringList { QStringLiteral("P1"), QStringLiteral("R2"), QStringLiteral("R1") }));
    // Type 0 returns to the order of arrival, which the page must have kept while it sorted.
    page->temperatureInfoSortTypeChanged(0);
    QCOMPARE(toolRows(), (QStringList { QStringLiteral("R1"), QStringLiteral("P1"), QStringLiteral("R2") }));
    // The deletion has to reach both the ordered names and the stored results, because they are
    // kept separately.
    page->deleteTemperatureToolSuccess(QStringLiteral("P1"));
    QCOMPARE(state.toolNames, (QStringList { QStringLiteral("R1"), QStringLiteral("R2") }));
    QCOMPARE(state.mTempToolInfos.keys(), (QStringList { QStringLiteral("R1"), QStringLiteral("R2") }));
}

void TestMediaAnalyisWidget::comparisonGroups()
{
    auto page = makePage();
    feedTools(*page);
    // R3 has a maximum, but its minimum is still the start value of a search, so it counts as not
    // measured yet.
    page->updateToolInfoWidget(result(QStringLiteral("R3"), 10, kMinSearchStart, kNaN), -1);
    DiffMeasuringInfo *diffs = page->form().diffToolInfo;
    QSignalSpy tips(page.get(), &MediaAnalyisWidget::showTip);

    page->delDiffToolNames(QStringLiteral("R1"), QStringLiteral("R2"));
    QCOMPARE(rowNames(diffs->items()), QStringList { QLatin1String("R1") + kTri + QLatin1String("R2") });
    // The same pair in the other order is the same comparison. Asking for it again takes it off
    // the list.
    page->delDiffToolNames(QStringLiteral("R2"), QStringLiteral("R1"));
    QVERIFY(rowNames(diffs->items()).isEmpty());
    // A point and a rectangle cannot be compared, so no group is formed.
    page->delDiffToolNames(QStringLiteral("P1"), QStringLiteral("R1"));
    QVERIFY(rowNames(diffs->items()).isEmpty());

    // Three groups over three tools, so that each tool takes part in two of them. The names follow
    // the order of the arguments.
    page->delDiffToolNames(QStringLiteral("R1"), QStringLiteral("R2"));
    page->delDiffToolNames(QStringLiteral("R3"), QStringLiteral("R1"));
    page->delDiffToolNames(QStringLiteral("R2"), QStringLiteral("R3"));
    // R3 has no minimum yet: its groups wait with the placeholder, filled once it reports.
    const auto rowOf = [&](const QString &name) {
        // Returns a copy, so it stays valid when the rows change. A name that is not found gives a
        // default item.
        for (const TempListItem *row : diffs->items())
            if (row->name == name)
                return *row;
        return TempListItem {};
    };
    QCOMPARE(rowOf(QLatin1String("R2") + kTri + QLatin1String("R3")).min, kMinSearchStart);
    // R2 has 50 and 10. The differences to the new values are 50 - 12 = 38 and 10 - 5 = 5.
    page->updateToolInfoWidget(result(QStringLiteral("R3"), 12, 5, 8), -1);
    QCOMPARE(rowOf(QLatin1String("R2") + kTri + QLatin1String("R3")).max, 38.0f);
    QCOMPARE(rowOf(QLatin1String("R2") + kTri + QLatin1String("R3")).min, 5.0f);

    // A tool takes its comparisons with it. Two of the three groups contain R1, so one remains.
    page->deleteTemperatureToolSuccess(QStringLiteral("R1"));
    QCOMPARE(rowNames(diffs->items()), QStringList { QLatin1String("R2") + kTri + QLatin1String("R3") });

    // Adds fifteen groups to the one left over, which gives sixteen, the most the page allows.
    for (int i = 0; i < 15; ++i) {
        const QString name = QStringLiteral("L%1").arg(i + 1);
        page->updateToolInfoWidget(result(name, 1, 1, 1), -1);
        page->delDiffToolNames(QStringLiteral("R2"), name);
    }
    QCOMPARE(diffs->count(), 16);
    // Drops earlier messages, so that the count below belongs to the refused group alone.
    tips.clear();
    page->delDiffToolNames(QStringLiteral("R3"), QStringLiteral("L1"));
    QCOMPARE(diffs->count(), 16);
    QCOMPARE(tips.count(), 1);
    QCOMPARE(tips.at(0).at(0).toString(), QStringLiteral("对比组数已达上限"));
}

void TestMediaAnalyisWidget::playbackAddsNoWholeImagePoint()
{
    auto page = makePage();
    // isVisible() on the chart needs a shown page.
    page->show();
    page->delAnalysis(recording(QStringLiteral("play.ktr")));
    page->updateToolInfoWidget(result(QStringLiteral("R1"), 40, 20, 30), -1);
    page->delChangeOtherOptBtnCheckState(0, true);
    MeasuringToolChartWidget *chart = page->form().chartWidget;
    QVERIFY(chart->isVisible());
    emit page->analysisWidget()->videopause(); // the player stays quiet; the test sets the play state
    // Lets replots that are still pending from opening the chart run before the spy starts to
    // count.
    QTest::qWait(200);
    QSignalSpy replots(chart->plot(), &QCustomPlot::afterReplot);
    // State 1 is playback. A tool's point is stored but not drawn at once, and the whole image
    // adds no point of its own.
    page->playStateChanged(1);
    page->updateToolInfoWidget(result(QStringLiteral("R1"), 41, 20, 30), 800000);
    QVERIFY(chart->recordedTimes().contains(800000)); // the point is taken, the plot left for the frame
    page->delSendGlobalTemps(30, 20, 25, 24, 900000);
    QVERIFY(!chart->recordedTimes().contains(900000));
    // Gives a queued replot the chance to run. Without this the count of zero would prove nothing.
    QCoreApplication::processEvents();
    QCOMPARE(replots.count(), 0);
    // In state 2 playback no longer runs, and the update of a tool draws the plot itself.
    page->playStateChanged(2);
    page->updateToolInfoWidget(result(QStringLiteral("R1"), 42, 20, 30), 850000);
    QTRY_VERIFY(replots.count() > 0);
    page->playStateChanged(2);
    // The same values and time that were ignored during playback are now recorded.
    page->delSendGlobalTemps(30, 20, 25, 24, 900000);
    QVERIFY(chart->recordedTimes().contains(900000));
    // No frame time: texts only.
    page->delSendGlobalTemps(31, 20, 25, 24, -1);
    QVERIFY(!chart->recordedTimes().contains(-1));
}

// A recording with a single key frame, at its start: a click in the middle of the seek bar and a
// drag on it show the frames asked, and the handle and the time stay where the user put them.
void TestMediaAnalyisWidget::seekBarGoesToTheFrameAsked()
{
    using namespace KtrFixtures;
    // The frame number follows from the position: 3.0 s is frame 6. With one key frame at the
    // start, reaching it means decoding from the beginning.
    constexpr int kFrames = 12; // 6 s at 2 frames per second
    const QByteArray mp4 = oneKeyFrameSensorMp4(m_dir.path(), kFrames);
    QVERIFY(!mp4.isEmpty());
    QVector<QJsonObject> records;
    for (int i = 0; i < kFrames; ++i)
        records.append(familyBRecord(1000 * (i + 1)));
    const QString path = m_dir.filePath(QStringLiteral("onekey.ktr"));
    QVERIFY(Fixtures::writeFile(
        path,
        Fixtures::videoFirstRecording(
            mp4, Fixtures::jpeg(Fixtures::testPicture(200, 150)), rawFrames(kFrames), compactRecords(records),
            familyBDocument(1700000000000LL, QStringLiteral("QR"), QStringLiteral("SN1")), kFamilyB)));
    auto page = makePage();
    page->show();
    // The first argument of this signal is the number of the frame that is shown.
    QSignalSpy frames(page->analysisWidget(), &AnalysisWidget::toUpdateUi);
    page->delAnalysis(path);
    VPlayerWidget *bar = page->form().playerWidget;
    Slider *slider = bar->seekSlider();
    // The range is known once the recording is loaded. It counts tenths of a second, so 6 s give
    // 60.
    QTRY_COMPARE(slider->maximum(), 60);
    // Turns a slider value into a pixel and rounds up, so that the slider does not map it back to
    // the value below. The vertical middle keeps the pointer on the groove.
    const auto at = [slider](int value) {
        return QPoint((value * slider->width() + slider->maximum() - 1) / slider->maximum(), slider->height() / 2);
    };
    // The events go straight to the slider, so the real pointer plays no part. The buttons
    // argument is the state after the event and is therefore empty on release.
    const auto mouse = [slider](QEvent::Type type, QPoint point, Qt::MouseButtons buttons) {
        QMouseEvent event(type, point, slider->mapToGlobal(point), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(slider, &event);
    };
    mouse(QEvent::MouseButtonPress, at(30), Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, at(30), Qt::NoButton);
    // The empty check guards last(), which may not be called before the first frame was shown.
    QTRY_VERIFY(!frames.isEmpty() && frames.last().first().toInt() == 6);
    // Waits for frames that arrive late. The position has to hold after the target was reached,
    // not just pass through it.
    QTest::qWait(300);
    QCOMPARE(frames.last().first().toInt(), 6);
    QCOMPARE(slider->value(), 30);
    QCOMPARE(bar->currentTimeLabel()->text(), QStringLiteral("00:00:03"));
    // A press seeks at once; the release of the drag seeks again.
    mouse(QEvent::MouseButtonPress, at(15), Qt::LeftButton);
    mouse(QEvent::MouseMove, at(30), Qt::LeftButton);
    mouse(QEvent::MouseMove, at(45), Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, at(45), Qt::NoButton);
    // The slider maps a dragged handle by its style: the value it was let go at is the one asked.
    const int asked = slider->value();
    QVERIFY(asked >= 40 && asked < 50);
    // A value of 43, for example, is 4.3 s and gives 43 / 5 = 8, the frame that starts at 4.0 s.
    const int frame = asked / 5; // tenths of a second to frames of 0.5 s
    QTRY_VERIFY(frames.last().first().toInt() == frame);
    QTest::qWait(300);
    QCOMPARE(frames.last().first().toInt(), frame);
    QCOMPARE(slider->value(), asked);
    // The label shows whole seconds, so any value from 40 to 49 gives the same text.
    QCOMPARE(bar->currentTimeLabel()->text(), QStringLiteral("00:00:04"));
}

// An isotherm range needs two different ends, and a point tool has one temperature. Selecting a
// point leaves the range alone, while selecting an area sets it to the maximum and minimum of that
// area.
void TestMediaAnalyisWidget::isothermFollowsAreaTool()
{
    auto page = makePage();
    page->delAnalysis(photo(QStringLiteral("album/iso.jpg")));
    feedTools(*page);
    // The isotherm mode must be on before a tool is selected, since the selection is what moves
    // the range.
    page->form().colorBar->changeIsothermMode(2);
    QSignalSpy seeks(page.get(), &MediaAnalyisWidget::colorScaleSeekValueChanged);
    page->currentSelectTempTool(QStringLiteral("P1"), 0.9f);
    QCOMPARE(seeks.count(), 0);
    // The selection itself is still taken: the panel with the tool's own parameters appears for
    // the point as well.
    QVERIFY(!page->form().toolIrSetting->isHidden());
    page->currentSelectTempTool(QStringLiteral("R1"), 0.9f);
    QCOMPARE(seeks.count(), 1);
    // These are the second results that feedTools gives for R1, not the 40 and 20 of the first.
    QCOMPARE(seeks.at(0).at(1).toDouble(), 42.0);
    QCOMPARE(seeks.at(0).at(2).toDouble(), 21.0);
}

void TestMediaAnalyisWidget::toolLimit()
{
    auto page = makePage();
    // Fills the page exactly up to its limit, so the next tool would be one too many.
    for (int i = 0; i < MediaToolBar::kMaxToolRecords; ++i)
        page->updateToolInfoWidget(result(QStringLiteral("P%1").arg(i + 1), 1, 1, 1), -1);
    QSignalSpy opts(page.get(), &MediaAnalyisWidget::temperatureToolOpt);
    QSignalSpy tips(page.get(), &MediaAnalyisWidget::showTip);
    // Option 0 would add a tool and is stopped before the signal. Option 4 below still passes, so
    // the limit does not block the whole bar.
    page->delTemperatureToolOpt(0);
    QCOMPARE(opts.count(), 0);
    QCOMPARE(tips.last().at(0).toString(), QStringLiteral("测温分析数量已达上限"));
    page->delTemperatureToolOpt(4);
    QCOMPARE(opts.count(), 1);
    QCOMPARE(opts.at(0).at(0).toInt(), 4);
}

// The delete button clears everything when no tool is selected, and that is what the question is
// for. With nothing to lose, or with one tool selected, the request goes out without it.
void TestMediaAnalyisWidget::deleteAsksOnlyWithoutSelection()
{
    auto page = makePage();
    QSignalSpy opts(page.get(), &MediaAnalyisWidget::temperatureToolOpt);
    page->delTemperatureToolOpt(7); // no tools: at once
    QCOMPARE(opts.count(), 1);
    QCOMPARE(m_user.clearAsked, 0);
    feedTools(*page);
    m_user.clearAnswer = 0;
    page->delTemperatureToolOpt(7);
    QCOMPARE(m_user.clearAsked, 1);
    // The count is unchanged: the answer 0 must keep the request from being sent.
    QCOMPARE(opts.count(), 1);
    m_user.clearAnswer = 1;
    page->delTemperatureToolOpt(7);
    QCOMPARE(opts.count(), 2);
    // From here on one tool is selected, so the next request concerns that tool and not all of
    // them.
    page->currentSelectTempTool(QStringLiteral("R1"), 0.95f);
    page->delTemperatureToolOpt(7);
    QCOMPARE(m_user.clearAsked, 2);
    QCOMPARE(opts.count(), 3);
}

void TestMediaAnalyisWidget::doodleLeavesCompareMode()
{
    auto page = makePage();
    page->delAnalysis(photo(QStringLiteral("album/doodle.jpg")));
    QAbstractButton *compare = page->form().toolOptWidget->group()->button(6);
    QVERIFY(compare);
    // setChecked does not emit clicked, so comparing is on without a request. The spies are
    // created after it anyway, to count just what the doodle button causes.
    compare->setChecked(true);
    QVERIFY(page->form().toolOptWidget->isCompareChecked());
    QSignalSpy opts(page.get(), &MediaAnalyisWidget::temperatureToolOpt);
    QSignalSpy doodles(page.get(), &MediaAnalyisWidget::doodleOptChange);
    // Drawing and comparing exclude each other. The page sends option 6 to end the comparison,
    // passes on the doodle change and locks the measuring tools.
    page->deldoodleBtnClicked(true);
    QCOMPARE(opts.count(), 1);
    QCOMPARE(opts.at(0).at(0).toInt(), 6);
    QCOMPARE(doodles.count(), 1);
    QVERIFY(!page->form().toolOptWidget->isEnabled());
    // Doodle option 7 ends drawing. The measuring tools are unlocked, and the option is still
    // passed on.
    page->delDoodleOptChange(7);
    QVERIFY(page->form().toolOptWidget->isEnabled());
    QCOMPARE(doodles.last().at(0).toInt(), 7);
}

void TestMediaAnalyisWidget::chartOnlyForRecordings()
{
    auto page = makePage();
    QSignalSpy tips(page.get(), &MediaAnalyisWidget::showTip);
    page->delAnalysis(photo(QStringLiteral("album/chart.jpg")));
    // A photo has no course over time, so the chart stays closed and the user is told why.
    page->delChangeOtherOptBtnCheckState(0, true);
    QCOMPARE(tips.last().at(0).toString(), QStringLiteral("非KTR视频无法打开折线图"));
    QVERIFY(page->form().chartWidget->isHidden());
    page->delAnalysis(recording(QStringLiteral("chart.ktr")));
    page->delChangeOtherOptBtnCheckState(0, true);
    QVERIFY(!page->form().chartWidget->isHidden());
    // The enlarged chart takes the place of the picture area, which is hidden meanwhile.
    page->delExtendChartFullScreen(true);
    QVERIFY(page->form().showWidget->isHidden());
    // Closing the chart while it is enlarged must bring the picture area back, or the page would
    // be left without both. isHidden() is used because the page itself is not shown.
    page->delChangeOtherOptBtnCheckState(0, false);
    QVERIFY(page->form().chartWidget->isHidden());
    QVERIFY(!page->form().showWidget->isHidden());
}

void TestMediaAnalyisWidget::histogramToggledTwice()
{
    auto page = makePage();
    feedTools(*page);
    page->currentSelectTempTool(QStringLiteral("R2"), 0.95f);
    // The panel is made anew each time, so it is looked up on each call. A pointer kept from the
    // first round would dangle in the second.
    const auto panel = [&] {
        return page->form().leftWidget->findChild<HistogramDisplayWidget *>(QStringLiteral("histogramDisplayWidget"));
    };
    // The second round checks that closing left nothing behind that would move the new panel or
    // keep it from being made.
    for (int round = 0; round < 2; ++round) {
        page->delChangeOtherOptBtnCheckState(1, true);
        QVERIFY(panel());
        QCOMPARE(page->form().leftSideBarLayout->indexOf(panel()), 3);
        page->delChangeOtherOptBtnCheckState(1, false);
        QVERIFY(!panel());
        // The test does not return to the event loop between the rounds, so deferred deletions are
        // carried out here by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void TestMediaAnalyisWidget::alarmPalettesDisableIsotherm()
{
    auto page = makePage();
    ColorPaletteShowBtn *palettes = page->form().colorPaletteBtn;
    QWidget *bar = page->form().optWidget;
    // Palette 8 is one of those that cannot be combined with an isotherm. Palette 2 below is an
    // ordinary one and must undo the lock.
    emit palettes->colorPaletteIdChanged(8);
    // The bar is disabled because no file is open, so isEnabled() would be false in either case.
    // isEnabledTo leaves the bar itself out and shows the widget's own state.
    QVERIFY(!page->form().isothermModelWidget->isEnabledTo(bar));
    QVERIFY(!page->form().isoMenuBtn->isEnabledTo(bar));
    emit palettes->colorPaletteIdChanged(2);
    QVERIFY(page->form().isothermModelWidget->isEnabledTo(bar));
    QVERIFY(page->form().isoMenuBtn->isEnabledTo(bar));
}

void TestMediaAnalyisWidget::customPaletteStored()
{
    auto page = makePage();
    QLinearGradient gradient;
    // Blue is the low end of the scale and red the high end. Two clear colours make a strip drawn
    // upside down easy to tell.
    gradient.setColorAt(0, Qt::blue);
    gradient.setColorAt(1, Qt::red);
    m_user.paletteAccepted = true;
    m_user.paletteEdit.name = QStringLiteral("warm");
    m_user.paletteEdit.gradient = gradient;
    QSignalSpy strips(page.get(), &MediaAnalyisWidget::customColorPaletteImgChange);
    // The name passed in is the present one. The name and gradient that count afterwards come from
    // the edit.
    page->delRequsetEditCustomColorPalette(10, QStringLiteral("old"));
    QCOMPARE(strips.count(), 1);
    const QImage strip = strips.at(0).at(1).value<QImage>();
    // One row for each of the 256 levels. Row 0 is level 255, so the gradient's end is at the top.
    QCOMPARE(strip.size(), QSize(4, 256));
    QCOMPARE(strip.pixelColor(0, 0), QColor(Qt::red)); // the top colour on top
    QCOMPARE(strip.pixelColor(0, 255), QColor(Qt::blue));
    QCOMPARE(page->form().colorPaletteBtn->customColorPalette(10).colorName(), QStringLiteral("warm"));
    QMap<int, QString> stored;
    // Read back from the database, because the button could show the new name without its having
    // been stored.
    ColorPaletteDb::instance().loadAll(stored);
    QVERIFY(stored.value(10).contains(QStringLiteral("warm")));
}

void TestMediaAnalyisWidget::saveAsNamesAndChecks()
{
    auto page = makePage();
    QSignalSpy tips(page.get(), &MediaAnalyisWidget::showTip);
    const QString jpg = photo(QStringLiteral("album/named.jpg"));
    page->delAnalysis(jpg);
    // The picture is rendered after the opening returns, and a save needs it.
    QTRY_VERIFY(!page->analysisWidget()->displayImage().isNull());
    // A photo may be saved over itself. A recording may not, as the second half of the test shows.
    m_user.saveAnswer = jpg;
    page->delSave();
    QCOMPARE(tips.last().at(0).toString(), QStringLiteral("保存成功"));
    // A recording's proposal names a free file beside it, never the open one.
    const QString ktr = recording(QStringLiteral("named.ktr"));
    // Takes the first free name away, so the proposal has to go on to named_2.
    QVERIFY(Fixtures::writeFile(m_dir.filePath(QStringLiteral("named_1.ktr")), QByteArray("taken")));
    page->delAnalysis(ktr);
    // The open recording is being read during the analysis, so it cannot be its own target.
    m_user.saveAnswer = ktr;
    page->delSave();
    QCOMPARE(m_user.captions, (QStringList { QStringLiteral("保存"), QStringLiteral("另存为") }));
    QCOMPARE(m_user.startNames, (QStringList { saveAsStartName(jpg), m_dir.filePath(QStringLiteral("named_2")) }));
    QCOMPARE(m_user.filters, (QStringList { QStringLiteral("(*.jpg)"), QStringLiteral("(*.ktr)") }));
    QCOMPARE(tips.last().at(0).toString(), QStringLiteral("当前文件正在分析无法保存"));
    // Taking the proposal as it is saves.
    m_user.saveAnswer = m_user.startNames.last() + QStringLiteral(".ktr");
    tips.clear();
    page->delSave();
    // A recording is copied in the background, so the message comes later. For a photo it is there
    // when delSave returns.
    QTRY_COMPARE(tips.count(), 1);
    QCOMPARE(tips.last().at(0).toString(), QStringLiteral("保存成功"));
    QVERIFY(QFileInfo::exists(m_user.saveAnswer));

    const QString copy = m_dir.filePath(QStringLiteral("copy.ktr"));
    m_user.saveAnswer = copy;
    // One byte less than needed: the size of the recording plus 20 MiB (20971520 bytes). The save
    // must stop before it creates the target.
    m_user.freeBytes = QFileInfo(ktr).size() + 20971520 - 1;
    page->delSave();
    QCOMPARE(tips.last().at(0).toString(), QStringLiteral("空间不足"));
    QVERIFY(!QFileInfo::exists(copy));
}

// The picture's QR code written as a PDF is said with the link to it; a failure without.
void TestMediaAnalyisWidget::qrCodeExportSaidWithView()
{
    auto page = makePage();
    QrCodeImageShow *panel = page->form().qrCodeWidget;
    panel->setQrText(QStringLiteral("album/site A"));
    QString target = m_dir.filePath(QStringLiteral("code.pdf"));
    // Captures the variable by reference, so that the second export below gets the changed path.
    panel->setSaveFileAsker([&target] { return target; });
    QSignalSpy viewed(page.get(), &MediaAnalyisWidget::showTipAndView);
    QSignalSpy tips(page.get(), &MediaAnalyisWidget::showTip);
    panel->on_exportBtn_clicked();
    QCOMPARE(viewed.count(), 1);
    QCOMPARE(viewed.first().at(0).toString(), QStringLiteral("导出成功"));
    QCOMPARE(viewed.first().at(1).toString(), target);
    // The folder does not exist, so the file cannot be opened for writing.
    target = m_dir.filePath(QStringLiteral("missing/code.pdf"));
    panel->on_exportBtn_clicked();
    QCOMPARE(viewed.count(), 1);
    QCOMPARE(tips.count(), 1);
    QCOMPARE(tips.first().at(0).toString(), QStringLiteral("导出失败"));
}

// Leaving a photo asks "是否保存" only when it was changed since it was opened or saved; a save that
// fails says so and keeps the changed photo open.
void TestMediaAnalyisWidget::saveQuestionOnlyAfterChange()
{
    auto page = makePage();
    // Counts the questions. The answer 1 means save, so leaving a changed photo writes it.
    int asked = 0;
    page->analysisWidget()->setChoiceProvider([&asked](const QString &, QWidget *) {
        ++asked;
        return 1;
    });
    QSignalSpy tips(page.get(), &MediaAnalyisWidget::showTip);
    const QString first = photo(QStringLiteral("album/leave1.jpg"));
    const QString second = photo(QStringLiteral("album/leave2.jpg"));
    AnalysisListWidget *list = page->form().thumbnailListView;
    page->delAnalysis(first);
    page->delAnalysis(second);
    page->thumbnailListViewAnalysisClicked(list->itemAt(0));
    QCOMPARE(page->analysisWidget()->filePath(), first);
    // Two photos were left without being changed, so opening alone must not count as a change.
    QCOMPARE(asked, 0);
    // The tool is placed on the picture, which therefore has to be there first.
    QTRY_VERIFY(!page->analysisWidget()->displayImage().isNull());

    // A tool drawn on the first photo: asked and saved in place; afterwards it counts as unchanged.
    QVERIFY(
        page->analysisWidget()->imageView()->createTempTool(0, QPolygonF(QVector<QPointF> { { 50, 50 } }), 0.95f, 1));
    // Read after the tool is drawn and before the photo is left: drawing does not write, and
    // leaving does.
    const QByteArray unsaved = Fixtures::readFile(first);
    page->thumbnailListViewAnalysisClicked(list->itemAt(1));
    QCOMPARE(asked, 1);
    QVERIFY(Fixtures::readFile(first) != unsaved);
    // Opens the saved photo and leaves it again. Its stored tool is loaded, which must not count
    // as a new change.
    page->thumbnailListViewAnalysisClicked(list->itemAt(0));
    page->thumbnailListViewAnalysisClicked(list->itemAt(1));
    QCOMPARE(asked, 1);

    // A changed note counts too; its save fails in a folder that takes no file.
    page->thumbnailListViewAnalysisClicked(list->itemAt(0));
    page->form().remarkWidget->setRemarkText(QStringLiteral("checked"));
    const QByteArray before = Fixtures::readFile(first);
    // The refusal holds for the whole process, so it is lifted right after the one step that needs
    // it and before any check can end the test early.
    WriteGuard::setFolderRefusal([](const QString &) { return true; });
    page->thumbnailListViewAnalysisClicked(list->itemAt(1));
    WriteGuard::setFolderRefusal(nullptr);
    QCOMPARE(asked, 2);
    QCOMPARE(tips.last().at(0).toString(), QStringLiteral("保存失败"));
    // Going on to the other photo would lose the note, so the failed save also cancels the change
    // of file.
    QCOMPARE(page->analysisWidget()->filePath(), first);
    QCOMPARE(Fixtures::readFile(first), before);
}

// The photo opened and saved in place: the save says it failed and the file stays as it was.
void TestMediaAnalyisWidget::checkInPlaceSaveFails(MediaAnalyisWidget &page, QSignalSpy &tips, const QString &jpg)
{
    // Read before the photo is opened, so that a write during opening would be noticed too.
    const QByteArray original = Fixtures::readFile(jpg);
    page.delAnalysis(jpg);
    // The target is the open photo itself, so the page takes the way that replaces an existing
    // file.
    m_user.saveAnswer = jpg;
    page.delSave();
    QCOMPARE(tips.last().at(0).toString(), QStringLiteral("保存失败"));
    QCOMPARE(Fixtures::readFile(jpg), original);
}

// Every save and export of the page into a folder that takes no file says it failed and leaves the
// files there as they were.
void TestMediaAnalyisWidget::refusedFolderFailsEverySave()
{
    auto page = makePage();
    const QString refused = m_dir.filePath(QStringLiteral("refused"));
    QVERIFY(QDir().mkpath(refused));
    // The files are written before the refusal is set, since the fixtures may go through the same
    // check.
    const QString jpg = photo(QStringLiteral("refused/kept.jpg"));
    const QString ktr = recording(QStringLiteral("refusedsource.ktr"));
    const QString csv = refused + QStringLiteral("/stats.csv");
    QVERIFY(!jpg.isEmpty() && !ktr.isEmpty() && Fixtures::writeFile(csv, QByteArray("old")));
    // The folder name is captured by value because the function is kept outside this test.
    WriteGuard::setFolderRefusal([refused](const QString &folder) { return folder == refused; });
    // A failed QVERIFY or QCOMPARE returns from the test at once. The guard lifts the refusal on
    // that way out as well, so later tests can write.
    const auto cleanup = qScopeGuard([] { WriteGuard::setFolderRefusal(nullptr); });
    QSignalSpy tips(page.get(), &MediaAnalyisWidget::showTip);

    checkInPlaceSaveFails(*page, tips, jpg);
    // This name does not exist yet, so the failure is checked for a new file as well as for a
    // replaced one.
    m_user.saveAnswer = refused + QStringLiteral("/copy.jpg");
    tips.clear();
    page->delSave();
    QCOMPARE(tips.last().at(0).toString(), QStringLiteral("保存失败"));

    // The source lies in a folder that can be read and written, so just the target can be the
    // reason for the failure.
    page->delAnalysis(ktr);
    m_user.saveAnswer = refused + QStringLiteral("/copy.ktr");
    tips.clear();
    page->delSave();
    QTRY_COMPARE(tips.count(), 1);
    QCOMPARE(tips.last().at(0).toString(), QStringLiteral("保存失败"));

    m_user.saveAnswer = csv;
    // The export reports through its dialog and not through a tip, so the text is taken from the
    // dialog.
    page->handleExportChartExcel({ QStringLiteral("G") });
    QCOMPARE(m_user.exportState, QStringLiteral("导出失败"));
    QCOMPARE(Fixtures::readFile(csv), QByteArray("old"));
    // Hidden files are listed too, so a temporary file left behind by a failed save would show up.
    // Neither of the two copies may exist.
    QCOMPARE(QDir(refused).entryList(QDir::Files | QDir::Hidden),
             (QStringList { QStringLiteral("kept.jpg"), QStringLiteral("stats.csv") }));
}

// A photo or recording the user made read-only is not replaced by a save; the save says it failed.
// Root may write anything, so the seam judges by the owner's write bit, as for an ordinary user.
void TestMediaAnalyisWidget::readOnlyTargetIsNotReplaced()
{
    auto page = makePage();
    const QString jpg = photo(QStringLiteral("readonly/kept.jpg"));
    const QString ktr = recording(QStringLiteral("readonlysource.ktr"));
    const QString ktrTarget = m_dir.filePath(QStringLiteral("readonly/kept.ktr"));
    QVERIFY(!jpg.isEmpty() && !ktr.isEmpty() && Fixtures::writeFile(ktrTarget, QByteArray("old")));
    // The write bits are taken away after the files have been written with their contents.
    QVERIFY(ReadOnlyFiles::makeReadOnly(jpg) && ReadOnlyFiles::makeReadOnly(ktrTarget));
    // It has a name so that it lives until the test ends. A temporary would be gone before the
    // first save.
    const ReadOnlyFiles seam;
    QSignalSpy tips(page.get(), &MediaAnalyisWidget::showTip);

    checkInPlaceSaveFails(*page, tips, jpg);

    page->delAnalysis(ktr);
    m_user.saveAnswer = ktrTarget;
    tips.clear();
    page->delSave();
    // The message of a recording arrives from the background, so the contents are compared after
    // it and not before.
    QTRY_COMPARE(tips.count(), 1);
    QCOMPARE(tips.last().at(0).toString(), QStringLiteral("保存失败"));
    QCOMPARE(Fixtures::readFile(ktrTarget), QByteArray("old"));
    QCOMPARE(QDir(QFileInfo(jpg).path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList { QStringLiteral("kept.jpg"), QStringLiteral("kept.ktr") }));
}

void TestMediaAnalyisWidget::screenshotNames()
{
    auto page = makePage();
    // A fixed time makes the names predictable. Its digits down to the millisecond form the file
    // name: 20240305, 101112 and 345.
    const QDateTime at(QDate(2024, 3, 5), QTime(10, 11, 12, 345));
    page->exports().setClock([at] { return at; });
    QSignalSpy tips(page.get(), &MediaAnalyisWidget::showTip);
    page->delAnalysis(photo(QStringLiteral("album/shotphoto.jpg")));
    page->form().photoBtn->setChecked(true);
    // A photo is already a still picture, so nothing is written and nothing is said.
    page->delPhoto(); // a photo: only unchecked
    QVERIFY(!page->form().photoBtn->isChecked());
    QCOMPARE(tips.count(), 0);

    page->delAnalysis(recording(QStringLiteral("shot.ktr")));
    // Without a picture there is nothing to write, and it arrives after the opening.
    QTRY_VERIFY(!page->analysisWidget()->displayImage().isNull());
    const QString first = m_album + QStringLiteral("/IMG20240305101112345.jpg");
    const QString second = m_album + QStringLiteral("/IMG20240305101112346.jpg");
    page->delPhoto();
    QTRY_VERIFY(QFileInfo::exists(first));
    QCOMPARE(tips.last().at(0).toString(), QStringLiteral("截图成功"));
    // The clock still gives the same millisecond and the first name is taken, so the millisecond
    // part is counted up to 346.
    page->delPhoto();
    QTRY_VERIFY(QFileInfo::exists(second));
    // The rule on its own: with both files present the next name is 347. Nothing is written by
    // this call.
    QCOMPARE(screenshotPath(m_album, at, [](const QString &p) { return QFileInfo::exists(p); }),
             m_album + QStringLiteral("/IMG20240305101112347.jpg"));
}

void TestMediaAnalyisWidget::templateAskedOnce()
{
    auto page = makePage();
    const QString jpg = photo(QStringLiteral("album/report.jpg"));
    page->delAnalysis(jpg);
    QSignalSpy reports(page.get(), &MediaAnalyisWidget::openPdf);
    // A dialog that is left without a choice opens no report and must not be remembered, so the
    // next export asks again.
    m_user.templateAnswer = -1;
    page->delPdfExport();
    QCOMPARE(reports.count(), 0);
    m_user.templateAnswer = 2;
    page->delPdfExport();
    page->delPdfExport();
    // Three exports, two questions: the third uses template 2 again without asking.
    QCOMPARE(m_user.templateAsked, 2);
    QCOMPARE(reports.count(), 2);
    QCOMPARE(reports.at(1).at(0).toString(), jpg);
    QCOMPARE(reports.at(1).at(1).toInt(), 2);
    // Reports are made from photos. A recording gets a message and sends no request.
    page->delAnalysis(recording(QStringLiteral("report.ktr")));
    QSignalSpy tips(page.get(), &MediaAnalyisWidget::showTip);
    page->delPdfExport();
    QCOMPARE(tips.last().at(0).toString(), QStringLiteral("KTR视频无法导出Pdf"));
}

void TestMediaAnalyisWidget::csvExport_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::newRow("whole") << false;
    QTest::newRow("cancelled") << true;
}

void TestMediaAnalyisWidget::csvExport()
{
    QFETCH(bool, cancel);
    auto page = makePage();
    page->delAnalysis(recording(QStringLiteral("csv.ktr")));
    // The flag becomes 0 or 1 in the name, so the two rows do not write to the same file.
    const QString target = m_dir.filePath(QStringLiteral("stats%1.csv").arg(cancel));
    m_user.saveAnswer = target;
    m_user.cancelExport = cancel;
    // Returns after the export dialog has closed, so the results can be read directly.
    page->handleExportChartExcel({ QStringLiteral("G") });
    QCOMPARE(m_user.filters, QStringList { QStringLiteral("(*.csv)") });
    // The proposed name lies in the album and not beside the recording. The rest of it is left out
    // of the check.
    QVERIFY(m_user.startNames.at(0).startsWith(m_album + QStringLiteral("/测温统计_")));
    QVERIFY(!m_user.exportState.isEmpty());
    // The file is there in both rows: a cancelled export leaves its file too.
    QVERIFY(QFileInfo::exists(target));
    const QList<QByteArray> lines = Fixtures::readFile(target).split('\n');
    QVERIFY(!lines.isEmpty());
    // The cancelled row is not held to a definite text. It must leave some text and a file.
    if (!cancel)
        QCOMPARE(m_user.exportState, QStringLiteral("导出成功"));
}

void TestMediaAnalyisWidget::fullScreenRestoresPlace()
{
    auto page = makePage();
    page->show();
    page->delAnalysis(photo(QStringLiteral("album/full.jpg")));
    MediaAnalysisForm &f = page->form();
    page->delFullScreen();
    // The picture widget itself becomes a window of its own while the page is hidden. It is moved
    // out of the layout, not copied.
    QVERIFY(f.analysisWidget->isWindow());
    QVERIFY(page->isHidden());
    page->delExitFullScreenSignal();
    QVERIFY(!page->isHidden());
    // Coming back means the old parent, the place between the two bars and the stretch.
    QCOMPARE(f.analysisWidget->parentWidget(), f.showWidget);
    QCOMPARE(f.showLayout->indexOf(f.leftOptBar), 0);
    QCOMPARE(f.showLayout->indexOf(f.analysisWidget), 1);
    QCOMPARE(f.showLayout->indexOf(f.colorBar), 2);
    // The stretch belongs to the layout item, which is lost when the widget is taken out. It has
    // to be set again, or the picture would not fill the space.
    QCOMPARE(f.showLayout->stretch(1), 1);
    QVERIFY(!f.fullscreenBtn->isChecked());
}

// The result column needs more width than 1500. The right column folds exactly below 1300, which
// the last two rows check from both sides.
void TestMediaAnalyisWidget::columnsCollapse_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("resultShown");
    QTest::addColumn<bool>("rightShown");
    QTest::newRow("1700") << 1700 << true << true;
    QTest::newRow("1500") << 1500 << false << true;
    QTest::newRow("1300") << 1300 << false << true;
    QTest::newRow("1299") << 1299 << false << false;
}

void TestMediaAnalyisWidget::columnsCollapse()
{
    QFETCH(int, width);
    QFETCH(bool, resultShown);
    QFETCH(bool, rightShown);
    auto page = makePage();
    // Fixes the scale at 1, because the limits depend on it and must not vary with the screen.
    page->dpiToChangedUI(1.0f, 14);
    page->show();
    page->resize(width, 800);
    QCoreApplication::processEvents();
    MediaAnalysisForm &f = page->form();
    // A folded column keeps its place in the splitter with the size 0.
    QCOMPARE(f.splitter->sizes().value(0) > 0, resultShown);
    QCOMPARE(f.splitter_main->sizes().value(1) > 0, rightShown);
    // The button that brings the right column back is offered just while that column is folded.
    QCOMPARE(f.rightExpandBtn->isHidden(), rightShown);
    if (rightShown)
        QCOMPARE(f.splitter_main->sizes().value(1), 300);
}

// The expected numbers are for scale 1.5 and font size 21, which is the 14 used at scale 1 times
// 1.5. The page is wide enough here for the head bar to stay in its full form.
void TestMediaAnalyisWidget::sizesAtScale15()
{
    auto page = makePage();
    page->resize(2400, 800);
    page->show();
    page->dpiToChangedUI(1.5f, 21);
    QCoreApplication::processEvents();
    MediaAnalysisForm &f = page->form();
    QCOMPARE(f.saveBtn->size(), QSize(40, 40));
    QCOMPARE(f.headWidget->height(), 46);
    QCOMPARE(f.separators.at(0)->height(), 30);
    QCOMPARE(f.leftOptBar->width(), 50);
}

void TestMediaAnalyisWidget::compactHeadBar()
{
    auto page = makePage();
    page->dpiToChangedUI(1.0f, 14);
    page->show();
    page->resize(1700, 800);
    QCoreApplication::processEvents();
    MediaAnalysisForm &f = page->form();
    QVERIFY(f.moreTransformMenuBtn->isHidden());
    // At this width the head bar is compact: the transform buttons give way to a single menu
    // button.
    page->resize(1280, 800);
    QCoreApplication::processEvents();
    QVERIFY(!f.moreTransformMenuBtn->isHidden());
    QVERIFY(f.transformOptWidget->isHidden());
    // The next group moves up to the separator, so the hidden buttons leave no gap.
    QCOMPARE(f.otherOptWidget->x(), f.separators.at(2)->x() + 1);
    // Widening must undo the change completely. A bar that just folds would pass the checks so
    // far.
    page->resize(1700, 800);
    QCoreApplication::processEvents();
    QVERIFY(f.moreTransformMenuBtn->isHidden());
    QVERIFY(!f.transformOptWidget->isHidden());
}

void TestMediaAnalyisWidget::unitChange()
{
    auto page = makePage();
    page->show();
    page->delAnalysis(recording(QStringLiteral("unit.ktr")));
    page->delChangeOtherOptBtnCheckState(0, true);
    // Whole-image values are not recorded during playback, so this state has to come before them.
    page->playStateChanged(2);
    page->delSendGlobalTemps(100, 0, 50, 40, 5000);
    QVERIFY(!page->form().chartWidget->recordedTimes().isEmpty());
    m_own.settings.setTempUnit(QStringLiteral("℉"));
    // The points already drawn are in the old unit, so the chart is emptied instead of mixing both
    // on one axis.
    page->applyUnitSettings();
    // The settings are shared, and the page has taken over the new unit by now. They are put back
    // before the checks, because a failed check ends the test at once.
    m_own.settings.setTempUnit(QStringLiteral("℃"));
    QVERIFY(page->form().chartWidget->recordedTimes().isEmpty());
    QCOMPARE(page->form().chartWidget->tempUnit(), 1);
    // The marks are not emptied like the chart but written again in the new unit: 100 ℃ is 212 ℉.
    QVERIFY(page->form().gTemperatureMarkInfo->maxText().contains(QStringLiteral("212")));
}

void TestMediaAnalyisWidget::dpiChangeKeepsFiles()
{
    auto page = makePage();
    const QStringList paths { photo(QStringLiteral("album/d1.jpg")), photo(QStringLiteral("album/d2.jpg")) };
    page->delAnalysiss(paths);
    AnalysisListWidget *list = page->form().thumbnailListView;
    // The second row is selected while the first file is the open one, so a change that rebuilt
    // the list and selected the open file would be noticed.
    list->selectRow(1);
    page->delChangeOtherOptBtnCheckState(1, true);
    page->dpiToChangedUI(1.5f, 21);
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->itemAt(0)->path, paths.at(0));
    QCOMPARE(list->currentRow(), 1);
    // The row height changes with the scale, so the height of the list has to be worked out again
    // from the new one.
    QCOMPARE(list->height(), 2 * list->rowHeight());
    // The panel is closed by the change and has to be opened again, unlike the files, which are
    // kept.
    QVERIFY(!page->form().leftWidget->findChild<HistogramDisplayWidget *>(QStringLiteral("histogramDisplayWidget")));
}

// The definitions that follow still count, because the slots are declared in the class above.
QTEST_MAIN(TestMediaAnalyisWidget)
void TestMediaAnalyisWidget::excludedToolDashed_data()
{
    // The two rows differ in the unit alone. The names of the rows also go into the file names.
    QTest::addColumn<QString>("unit");
    QTest::newRow("celsius") << QStringLiteral("\u2103");
    QTest::newRow("fahrenheit") << QStringLiteral("\u2109");
}

// A tool whose pixels are all excluded shows dashes without a unit, in each unit, beside a measured one.
void TestMediaAnalyisWidget::excludedToolDashed()
{
    QFETCH(QString, unit);
    SaveImgJson json = PhotoFixtures::familyBCDocument(4, 3, 0, true);
    // The excluded area runs from 90 to 130 in both directions and covers R1, which runs from 100
    // to 120. R2 starts at 200 and stays fully measured.
    PhotoFixtures::setTools(json,
                            { savedTool(ToolRect, 1, QRectF(100, 100, 20, 20)),
                              savedTool(ToolRect, 2, QRectF(200, 200, 20, 20)),
                              savedTool(ToolShield, 1, QRectF(90, 90, 40, 40)) },
                            4);
    const QString file
        = m_dir.filePath(QStringLiteral("album/excluded-%1.jpg").arg(QLatin1String(QTest::currentDataTag())));
    QVERIFY(PhotoFixtures::writeFamilyBC(file, json, 4));
    m_own.settings.setTempUnit(unit);
    // The guard puts the shared unit back even when a check ends the test early.
    const auto restore = qScopeGuard([this] { m_own.settings.setTempUnit(QStringLiteral("\u2103")); });
    auto page = makePage();
    page->applyUnitSettings();
    page->show();
    page->delAnalysis(file);
    TempListWidget *list = page->form().tempToolInfo->listWidget();
    // Waits for the row that has values. Once R2 is painted with its three cells the measuring is
    // done, so dashes for R1 mean excluded and not merely late.
    QTRY_COMPARE(paintedRow(list, QStringLiteral("R2")).size(), 3);
    // The measured row must show a number and the unit of this run, which proves that the missing
    // unit in the other row is not a general one.
    for (const QString &cell : paintedRow(list, QStringLiteral("R2")))
        QVERIFY2(cell.endsWith(unit) && cell.at(0).isDigit(), qPrintable(cell));
    QCOMPARE(paintedRow(list, QStringLiteral("R1")),
             (QStringList { QStringLiteral("--"), QStringLiteral("--"), QStringLiteral("--") }));
}

// A family A photo taken without the camera's parameter files, opened on the page.
std::unique_ptr<MediaAnalyisWidget> TestMediaAnalyisWidget::familyAPage()
{
    const QString file = m_dir.filePath(QStringLiteral("album/familyA.jpg"));
    // The picture is 64 by 48 while the document says 256 by 192, so a test can tell which of the
    // two a size was taken from.
    if (!writeRadiometricPhoto(file, Fixtures::testPicture(64, 48), PhotoFixtures::familyADocument(256, 192), 16))
        return nullptr;
    auto page = makePage();
    page->show();
    page->delAnalysis(file);
    // Null tells the caller that the photo was not opened. The explicit move is needed because a
    // local inside a conditional expression is not moved by itself.
    return page->analysisWidget()->filePath() == file ? std::move(page) : nullptr;
}

// Family A has no row in the model table: the resolution is the one the photo holds.
void TestMediaAnalyisWidget::familyAResolutionFromFile()
{
    const auto page = familyAPage();
    QVERIFY(page);
    // This is the size from the document, not that of the stored picture. It is waited for because
    // the details may be filled in after the opening.
    QTRY_COMPARE(page->form().measurementFileInfo->irResolution(), QStringLiteral("256x192"));
}

// Without the camera's parameter files the frame has no temperatures: no value at the colour bar's ends.
void TestMediaAnalyisWidget::familyABarEndsWithoutValues()
{
    const auto page = familyAPage();
    QVERIFY(page);
    const QLabel *top = page->form().colorBar->findChild<QLabel *>(QStringLiteral("topLabel"));
    const QLabel *bottom = page->form().colorBar->findChild<QLabel *>(QStringLiteral("bottomLabel"));
    // The labels are found by object name. Checking the pointers first turns a renamed label into
    // a failed test instead of a crash.
    QVERIFY(top && bottom);
    // An empty label means that the frame has not arrived yet. Waiting for any text first
    // separates that from the dashes, which are the result.
    QTRY_VERIFY(!top->text().isEmpty());
    QCOMPARE(top->text(), QStringLiteral("--"));
    QCOMPARE(bottom->text(), QStringLiteral("--"));
}

// No file is opened, so the value comes from the parameters that the panel starts with. The text
// of the spin box includes its unit.
void TestMediaAnalyisWidget::emptyPageDewPoint()
{
    auto page = makePage();
    const auto *dew = page->form().irSetting->findChild<QDoubleSpinBox *>(QStringLiteral("dewPointValue"));
    QVERIFY(dew);
    QCOMPARE(dew->text(), QStringLiteral("13.86\u2103"));
}

#include "tst_mediaanalyiswidget.moc"
