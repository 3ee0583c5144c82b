// The opened files on a rig of their own widgets and the tool results, without the page: a photo
// written by the file-model writers opened into the panels and its records, each path listed once,
// the file choice with closed, listed and vanished files, unreadable files, removing the open file,
// and the fields of a file emptied when an open fails or the last file goes.

#include "../filemodel/filemodelfixtures.h"
#include "../support/ownsettings.h"
#include "ktrfixtures.h"
#include "photofixtures.h"

#include "albumparts/qrcodeimageshow.h"
#include "analysis/analysiswidget.h"
#include "analysis/doodleoptwidget.h"
#include "analysis/measurementfileinfo.h"
#include "analysis/measuringtoolchartwidget.h"
#include "analysis/mediaanalysisstate.h"
#include "analysis/mediaopenedfiles.h"
#include "analysis/mediatoolresults.h"
#include "analysis/toolchartselectwidget.h"
#include "colorpalette/ui/colorpaletteshowbtn.h"
#include "colorpalette/ui/funscale.h"
#include "measurecore/analysisimginfo.h"
#include "measurepanels/diffmeasuringinfo.h"
#include "measurepanels/gtemperaturemarkinfo.h"
#include "measurepanels/imageadjustsetting.h"
#include "measurepanels/imgmodelwidget.h"
#include "measurepanels/irparamsetting.h"
#include "measurepanels/isothermmodelwidget.h"
#include "measurepanels/list/analysislistwidget.h"
#include "measurepanels/list/analysisobjitem.h"
#include "measurepanels/marktoolwidget.h"
#include "measurepanels/otheroptwidget.h"
#include "measurepanels/temperaturemeasuringinfo.h"
#include "measurepanels/temperaturetooloptwidget.h"
#include "measurepanels/templistwidget.h"
#include "measurepanels/temptoolirparamsetting.h"
#include "media/ui/remarksetting.h"
#include "widgets/switches.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// The widgets the opened files and the tool results drive, in one window, over the state parts.
struct FilesRig {
    explicit FilesRig(const QString &album)
    {
        // The album folder is set before the files object is built over the same settings; the
        // place shown for a photo is worked out from it.
        own.settings.setAlbumDir(album);
        auto *layout = new QVBoxLayout(&window);
        // Just these four columns go into the window's layout. The list is left out, so this
        // layout does not set the height that the tests compare with its rows.
        for (QWidget *column : { leftContent, optWidget, showWidget, rightContent })
            layout->addWidget(column);
        auto *results = new QVBoxLayout(leftWidget);
        for (QWidget *panel : std::initializer_list<QWidget *> { marks, tempToolInfo, diffToolInfo, toolIrSetting })
            results->addWidget(panel);
        // Without this, setChecked(true) in the removal test would have no effect, and its later
        // check for an unchecked button would prove nothing.
        doodleBtn->setCheckable(true);
        // The member is read when the seam is called, not when it is set, so a test can fill in
        // the choice after the rig is built.
        seams.selectFiles = [this](QWidget *) { return chosen; };

        MediaToolResultsParts resultParts;
        resultParts.tempToolInfo = tempToolInfo;
        resultParts.diffToolInfo = diffToolInfo;
        resultParts.gTemperatureMarkInfo = marks;
        resultParts.toolIrSetting = toolIrSetting;
        resultParts.colorBar = colorBar;
        resultParts.chartWidget = chartWidget;
        resultParts.toolChartSelectWidget = toolChartSelectWidget;
        resultParts.leftWidget = leftWidget;
        resultParts.leftSideBarLayout = results;
        resultParts.leftSideWidget = leftContent;
        resultParts.optWidget = optWidget;
        resultParts.showWidget = showWidget;
        resultParts.bottomOptBar = bottomOptBar;
        resultParts.devType = [this] { return analysisWidget->devType(); };
        // The tool results come first because the connections below need both objects. The two are
        // given the same view and file records, so they work on one shared state.
        toolResults = std::make_unique<MediaToolResults>(resultParts, tools, view, fileRecords);

        MediaOpenedFilesParts parts;
        parts.page = &window;
        parts.thumbnailListView = list;
        parts.analysisWidget = analysisWidget;
        parts.optWidget = optWidget;
        parts.leftContent = leftContent;
        parts.rightContent = rightContent;
        parts.widget = panelsWidget;
        parts.leftOptBar = leftOptBar;
        parts.showWidget = showWidget;
        parts.bottomOptBar = bottomOptBar;
        parts.playerWidget = playerWidget;
        parts.photoBtn = photoBtn;
        parts.toolOptWidget = toolOptWidget;
        parts.doodleBtn = doodleBtn;
        parts.doodleOptWidget = doodleOptWidget;
        parts.otherOptWidget = otherOptWidget;
        parts.imageAdjustSetting = imageAdjustSetting;
        parts.markToolWidget = markToolWidget;
        parts.imgModelWidget = imgModelWidget;
        parts.isothermModelWidget = isothermModelWidget;
        parts.isoMenuBtn = isoMenuBtn;
        parts.colorPaletteBtn = colorPaletteBtn;
        parts.colorBar = colorBar;
        parts.superOnBtn = superOnBtn;
        parts.superOnName = superOnName;
        parts.tempToolInfo = tempToolInfo;
        parts.diffToolInfo = diffToolInfo;
        parts.toolIrSetting = toolIrSetting;
        parts.chartWidget = chartWidget;
        parts.toolChartSelectWidget = toolChartSelectWidget;
        parts.irSetting = irSetting;
        parts.measurementFileInfo = measurementFileInfo;
        parts.remarkWidget = remarkWidget;
        parts.qrCodeWidget = qrCodeWidget;
        // The return type is written out because a lambda without it would deduce a plain value
        // and hand out a copy instead of a reference to the records.
        parts.toolRecords = [this]() -> const MediaToolRecords & { return toolResults->records(); };
        files = std::make_unique<MediaOpenedFiles>(parts, FolderSettings(own.settings), ImageSettings(own.settings),
                                                   fileRecords, view, seams);
        // As the page connects them.
        QObject::connect(files.get(), &MediaOpenedFiles::histogramRemovalRequested, toolResults.get(),
                         &MediaToolResults::removeHistogramPanel);
        // The opened files signal that the tool rows have to go, and the tool results do the
        // clearing. Without this connection the rows of a closed file would have no such trigger
        // in the rig.
        QObject::connect(files.get(), &MediaOpenedFiles::toolResultsCleared, toolResults.get(),
                         &MediaToolResults::delClearToolSignal);
        // The whole-image values travel the same way, from the opened files to the records of the
        // tool results, where the photo test looks for them.
        QObject::connect(files.get(), &MediaOpenedFiles::wholeImageTempsChanged, toolResults.get(),
                         &MediaToolResults::setGlobalTemps);
        // As the page starts.
        files->setPanelsEnabled(false);
        // Each choice the view asks for is answered with 0 straight away, so no test stops to wait
        // for a person.
        analysisWidget->setChoiceProvider([](const QString &, QWidget *) { return 0; });
    }

    // Paths come in row order from the top, so a comparison with an expected list checks the order
    // as well as the contents.
    QStringList listed() const
    {
        QStringList paths;
        for (const AnalysisObjItem *item : list->items())
            paths.append(item->path);
        return paths;
    }

    // Members are initialised in the order they are declared, before the constructor body runs. A
    // widget therefore has to stand below its parent, and the settings above all that read them:
    // leftWidget needs leftContent, and analysisWidget needs both own and panelsWidget.
    OwnSettings own;
    QWidget window;
    QWidget *leftContent = new QWidget(&window);
    QWidget *leftWidget = new QWidget(leftContent);
    QWidget *optWidget = new QWidget(&window);
    QWidget *showWidget = new QWidget(&window);
    QWidget *rightContent = new QWidget(&window);
    QWidget *panelsWidget = new QWidget(showWidget);
    QWidget *leftOptBar = new QWidget(showWidget);
    QWidget *bottomOptBar = new QWidget(showWidget);
    QWidget *playerWidget = new QWidget(bottomOptBar);
    QPushButton *photoBtn = new QPushButton(bottomOptBar);
    Toggle *superOnBtn = new Toggle(bottomOptBar);
    QLabel *superOnName = new QLabel(bottomOptBar);
    AnalysisListWidget *list = new AnalysisListWidget(&window);
    AnalysisWidget *analysisWidget = new AnalysisWidget(own.settings.storePaths(), panelsWidget);
    TemperatureToolOptWidget *toolOptWidget = new TemperatureToolOptWidget(optWidget);
    OtherOptWidget *otherOptWidget = new OtherOptWidget(optWidget);
    IsothermModelWidget *isothermModelWidget = new IsothermModelWidget(optWidget);
    IsoMenuBtn *isoMenuBtn = new IsoMenuBtn(optWidget);
    ColorPaletteShowBtn *colorPaletteBtn = new ColorPaletteShowBtn(optWidget);
    MarkToolWidget *markToolWidget = new MarkToolWidget(leftOptBar);
    ImgModelWidget *imgModelWidget = new ImgModelWidget(leftOptBar);
    QPushButton *doodleBtn = new QPushButton(leftOptBar);
    DoodleOptWidget *doodleOptWidget = new DoodleOptWidget(&window);
    ImageAdjustSetting *imageAdjustSetting = new ImageAdjustSetting(&window);
    FunScale *colorBar = new FunScale(panelsWidget);
    GTemperatureMarkInfo *marks = new GTemperatureMarkInfo(leftWidget);
    TemperatureMeasuringInfo *tempToolInfo = new TemperatureMeasuringInfo(leftWidget);
    DiffMeasuringInfo *diffToolInfo = new DiffMeasuringInfo(leftWidget);
    TempToolIRParamSetting *toolIrSetting = new TempToolIRParamSetting(leftWidget);
    MeasuringToolChartWidget *chartWidget = new MeasuringToolChartWidget(showWidget);
    ToolChartSelectWidget *toolChartSelectWidget = new ToolChartSelectWidget(&window);
    IRParamSetting *irSetting = new IRParamSetting(rightContent);
    MeasurementFileInfo *measurementFileInfo = new MeasurementFileInfo(rightContent);
    RemarkSetting *remarkWidget = new RemarkSetting(own.settings.storePaths(), rightContent);
    QrCodeImageShow *qrCodeWidget = new QrCodeImageShow(FolderSettings(own.settings), rightContent);
    MediaPageView view;
    MediaToolRecords tools;
    MediaFileRecords fileRecords;
    MediaAnalysisSeams seams;
    // No value stands for a dialog that was closed, while an empty list stands for one that was
    // accepted with nothing chosen. The choice test covers both cases.
    std::optional<QStringList> chosen;
    // The tool results are declared before the files, so the files are destroyed first and their
    // toolRecords callback cannot outlive the object it reads.
    std::unique_ptr<MediaToolResults> toolResults;
    std::unique_ptr<MediaOpenedFiles> files;
};

// The values a panel shows in its spin boxes and labels, by object name.
QMap<QString, QString> shownValues(const QWidget &panel)
{
    // The search goes through all nested children. Values are keyed by object name, so widgets
    // that share a name share one entry and the last one inserted wins, with labels coming after
    // spin boxes. The text of a spin box includes its prefix and suffix, so a changed unit counts
    // as a difference too.
    QMap<QString, QString> values;
    for (const QDoubleSpinBox *box : panel.findChildren<QDoubleSpinBox *>())
        values.insert(box->objectName(), box->text());
    for (const QLabel *label : panel.findChildren<QLabel *>())
        values.insert(label->objectName(), label->text());
    return values;
}

} // namespace

class TestMediaOpenedFiles final : public QObject {
    Q_OBJECT

    QString photo(const QString &name, const QString &remark = QString());

    // One directory serves all the tests, so photos written by one are still there for the next.
    // The rigs are built afresh in each test, so lists and records do not carry over.
    QTemporaryDir m_dir;

private slots:
    void initTestCase();
    void photoOpensIntoPanelsOnce();
    void choiceAddsOnlyNewFiles_data();
    void choiceAddsOnlyNewFiles();
    void unreadableFileListedNotOpened();
    void removingTheOpenFileClosesIt();
    void fieldsEmptyWhenNoFileIsShown_data();
    void fieldsEmptyWhenNoFileIsShown();
};

void TestMediaOpenedFiles::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    // The helper that writes the photos does not create folders, so this one has to exist first.
    // Its last part, site, is also the text expected as a photo's place in the album.
    QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("album/site"))));
}

// Writes the photo anew on each call and returns its path, or an empty string when writing fails.
// Calling it twice with one name gives the same path, which the choice test uses to build its
// expected list.
QString TestMediaOpenedFiles::photo(const QString &name, const QString &remark)
{
    SaveImgJson json = PhotoFixtures::familyBCDocument(4, 3, 0, true);
    json.saveImageRef().setRemarks(remark);
    const QString path = m_dir.filePath(QStringLiteral("album/site/") + name);
    return PhotoFixtures::writeFamilyBC(path, json, 4) ? path : QString();
}

void TestMediaOpenedFiles::photoOpensIntoPanelsOnce()
{
    FilesRig rig(m_dir.filePath(QStringLiteral("album")));
    const QString path = photo(QStringLiteral("once.jpg"), QStringLiteral("pump note"));
    QSignalSpy tips(rig.files.get(), &MediaOpenedFiles::tipRequested);
    // The panels start disabled, so finding them enabled after the open shows that the open did
    // it.
    QVERIFY(!rig.optWidget->isEnabled());

    rig.files->delAnalysis(path);
    QCOMPARE(rig.listed(), QStringList { path });
    // The list is exactly as tall as its rows, here one row, and has to be resized whenever a file
    // is added or removed.
    QCOMPARE(rig.list->height(), rig.list->rowHeight());
    QCOMPARE(rig.analysisWidget->filePath(), path);
    QCOMPARE(rig.list->currentRow(), 0);
    for (QWidget *panel : { rig.optWidget, rig.leftContent, rig.rightContent, rig.panelsWidget, rig.leftOptBar })
        QVERIFY(panel->isEnabled());
    // The file's own record: ranges, whole-image values, note and place in the album.
    const AnalysisImgInfo info = rig.analysisWidget->analysisImgInfo();
    const MediaFileRecords &records = rig.files->records();
    QCOMPARE(records.addedPaths, QSet<QString> { path });
    // The limits are widened to double because QCOMPARE wants both sides to be of one type.
    QCOMPARE(records.rangeLower, double(info.rangeLimitMin()));
    QCOMPARE(records.rangeUpper, double(info.rangeLimitMax()));
    // This value is in the records of the tool results, not in those of the files, so the check
    // also covers the connection made in the rig. NaN would mean that no whole-image value had
    // arrived.
    QVERIFY(!std::isnan(rig.toolResults->records().gMaxTemp));
    QCOMPARE(rig.remarkWidget->remarkText(), QStringLiteral("pump note"));
    // The album folder itself is shown as a fixed word and the folders below it follow after the
    // sign: album/site/once.jpg gives site as the second part.
    QCOMPARE(rig.measurementFileInfo->filePos(), QStringLiteral("相册>site"));
    QCOMPARE(tips.count(), 0);

    // The same path again is named, not listed twice.
    rig.files->delAnalysis(path);
    // The second call leaves the single row alone and emits one tip, made of the bare file name
    // without its folder.
    QCOMPARE(rig.list->count(), 1);
    QCOMPARE(tips.count(), 1);
    QCOMPARE(tips.at(0).at(0).toString(), QStringLiteral("once.jpg已经添加"));
}

void TestMediaOpenedFiles::choiceAddsOnlyNewFiles_data()
{
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QStringList>("chosen");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("open");
    // Turns a spaced string into a list of names, so that "a b c" gives three entries. Empty parts
    // are dropped.
    const auto names
        = [](const char *spaced) { return QString::fromLatin1(spaced).split(QLatin1Char(' '), Qt::SkipEmptyParts); };
    const QString a = QStringLiteral("a");
    // The file a is opened before the choice is made, so it is the one still open in each row that
    // brings nothing new.
    QTest::newRow("dialog closed") << false << QStringList() << names("a") << a;
    QTest::newRow("only listed files") << true << names("a") << names("a") << a;
    QTest::newRow("nothing chosen") << true << QStringList() << names("a") << a;
    // Of the five names, gone has no file and is dropped, a is already listed, and b counts once
    // although it is chosen twice. That leaves a, b and c in the list, with b open as the first
    // new file.
    QTest::newRow("vanished, listed and new twice")
        << true << names("gone a b b c") << names("a b c") << QStringLiteral("b");
}

void TestMediaOpenedFiles::choiceAddsOnlyNewFiles()
{
    QFETCH(bool, accepted);
    QFETCH(QStringList, chosen);
    QFETCH(QStringList, listed);
    QFETCH(QString, open);
    // The name gone maps to a path directly in the temporary directory, where no photo is written,
    // so the file is missing. Any other name has its photo written into the album before the path
    // is returned.
    const auto pathOf = [this](const QString &name) {
        const QString file = name + QStringLiteral(".jpg");
        return name == QLatin1String("gone") ? m_dir.filePath(file) : photo(file);
    };
    FilesRig rig(m_dir.filePath(QStringLiteral("album")));
    rig.files->delAnalysis(pathOf(QStringLiteral("a")));
    QStringList choice;
    for (const QString &name : qAsConst(chosen))
        choice.append(pathOf(name));
    // When the row is not accepted, the choice stays without a value and the seam answers like a
    // closed dialog.
    if (accepted)
        rig.chosen = choice;

    rig.files->addAnalyObjItem();
    QStringList expected;
    for (const QString &name : qAsConst(listed))
        expected.append(pathOf(name));
    QCOMPARE(rig.listed(), expected);
    QCOMPARE(rig.list->height(), expected.size() * rig.list->rowHeight());
    QCOMPARE(rig.analysisWidget->filePath(), pathOf(open));
    // The added paths are a set, so its size matches the number of rows only if no path is listed
    // twice.
    QCOMPARE(rig.files->records().addedPaths.size(), expected.size());
}

void TestMediaOpenedFiles::unreadableFileListedNotOpened()
{
    FilesRig rig(m_dir.filePath(QStringLiteral("album")));
    const QString broken = m_dir.filePath(QStringLiteral("album/site/broken.jpg"));
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file exists but holds plain text, which separates a file that cannot be read from one
    // that is not there: the first is listed, the second is not.
    file.write("not a photo");
    file.close();

    rig.files->delAnalysis(broken);
    QCOMPARE(rig.listed(), QStringList { broken });
    QVERIFY(rig.analysisWidget->filePath().isEmpty());
    QVERIFY(!rig.optWidget->isEnabled());
    // The lower limit stays NaN, so a failed open leaves no range behind that could pass for a
    // real one.
    QVERIFY(std::isnan(rig.files->records().rangeLower));

    // A path that does not exist is not even listed.
    rig.files->delAnalysis(m_dir.filePath(QStringLiteral("missing.jpg")));
    QCOMPARE(rig.list->count(), 1);
}

void TestMediaOpenedFiles::removingTheOpenFileClosesIt()
{
    FilesRig rig(m_dir.filePath(QStringLiteral("album")));
    const QString a = photo(QStringLiteral("r1.jpg"));
    const QString b = photo(QStringLiteral("r2.jpg"));
    // Both paths are listed in the given order and the first of them is opened.
    rig.files->delAnalysiss({ a, b });
    QCOMPARE(rig.analysisWidget->filePath(), a);
    // Checked by hand, so that closing the file has something to undo.
    rig.doodleBtn->setChecked(true);

    // Nothing selected: nothing removed.
    rig.list->clearSelection();
    rig.files->remAnalyObjItem();
    QCOMPARE(rig.list->count(), 2);

    // Row 0 is the open file, so this removal also has to close the view and disable the panels,
    // besides taking the row and its path out.
    rig.list->selectRow(0);
    rig.files->remAnalyObjItem();
    QCOMPARE(rig.listed(), QStringList { b });
    QCOMPARE(rig.list->height(), rig.list->rowHeight());
    QVERIFY(rig.analysisWidget->filePath().isEmpty());
    QVERIFY(!rig.doodleBtn->isChecked());
    QVERIFY(!rig.optWidget->isEnabled());
    QCOMPARE(rig.files->records().addedPaths, QSet<QString> { b });
    // The neighbour moves up into the selection without being opened.
    QCOMPARE(rig.list->currentRow(), 0);

    // No row is selected here on purpose: the call works on the selection that has moved to the
    // remaining file. Without that move nothing would be removed and the count would stay at 1.
    rig.files->remAnalyObjItem();
    QCOMPARE(rig.list->count(), 0);
    QVERIFY(rig.files->records().addedPaths.isEmpty());
}

void TestMediaOpenedFiles::fieldsEmptyWhenNoFileIsShown_data()
{
    QTest::addColumn<bool>("recordingFirst");
    QTest::addColumn<QString>("then");
    // The second column picks the branch in the test: removed empties the list row by row, gone
    // deletes the photo before opening it again, and the other text opens the recording without a
    // picture. Qt turns the literals into the QString the column was declared with.
    QTest::newRow("photo, then a recording without a picture") << false << "no picture";
    QTest::newRow("recording, then a photo gone since it was listed") << true << "gone";
    QTest::newRow("photo removed") << false << "removed";
    QTest::newRow("recording removed") << true << "removed";
}

// A file fills the panels; an open that fails, or removing the last file, empties every field at once:
// the values, tool and comparison rows, parameters, details, note and player are those of the empty page.
void TestMediaOpenedFiles::fieldsEmptyWhenNoFileIsShown()
{
    QFETCH(bool, recordingFirst);
    QFETCH(QString, then);
    FilesRig rig(m_dir.filePath(QStringLiteral("album")));
    // Both snapshots are taken before a file is opened, so they hold what the empty page shows.
    // The checks at the end compare whole panels with them rather than naming single fields.
    const QMap<QString, QString> emptyParams = shownValues(*rig.irSetting);
    const QMap<QString, QString> emptyDetails = shownValues(*rig.measurementFileInfo);
    QString first = photo(QStringLiteral("filled.jpg"), QStringLiteral("pump note"));
    if (recordingFirst) {
        first = m_dir.filePath(QStringLiteral("album/site/filled.ktr"));
        QVERIFY(Fixtures::writeFile(first, KtrFixtures::videoFirstFamilyB(KtrFixtures::sensorMp4(m_dir.path()))));
    }
    // This photo has to exist for now, since a missing path would not be listed. It is deleted
    // further down, once it has its row.
    const QString gone = photo(QStringLiteral("gone.jpg"));
    const QString noPicture = m_dir.filePath(QStringLiteral("album/site/small.ktr"));
    QVERIFY(Fixtures::writeFile(noPicture, KtrFixtures::unfittingPictureRecording(m_dir.path())));
    // All three files get a row, but only the first is opened, so the two that will fail are
    // already in the list when they are tried.
    rig.files->delAnalysiss({ first, gone, noPicture });
    QCOMPARE(rig.analysisWidget->filePath(), first);
    TempToolAllInfo point;
    // A tool row and a comparison row are added by hand, so that the empty lists found at the end
    // come from the clearing and not from never having been filled.
    point.toolName = QStringLiteral("P1");
    point.max = point.min = point.avg = 40.0f;
    rig.toolResults->updateToolInfoWidget(point, -1);
    rig.diffToolInfo->appendItem(QStringLiteral("P1△P2"), 1.0f, 1.0f, 1.0f);
    QVERIFY(rig.marks->maxText() != QLatin1String("--"));
    // The recording's parameters are those of the empty page; the photo's are its own.
    QCOMPARE(shownValues(*rig.irSetting) != emptyParams, !recordingFirst);
    QVERIFY(shownValues(*rig.measurementFileInfo) != emptyDetails);
    // The window is never shown, so isVisible would be false for every widget. isHidden tells
    // whether the player itself was hidden, which is the case for a photo and not for a recording.
    QCOMPARE(rig.playerWidget->isHidden(), !recordingFirst);

    // Set up after the first file is open, so the count covers only the failed open or the
    // removals.
    QSignalSpy tips(rig.analysisWidget, &AnalysisWidget::showTip);
    if (then == QLatin1String("removed")) {
        // The open file, at the top, goes last.
        for (int row = rig.list->count() - 1; row >= 0; --row) {
            // Counting down keeps the remaining row numbers valid: with three files the rows go 2,
            // 1, 0, and each removal leaves the lower ones in place.
            rig.list->selectRow(row);
            rig.files->remAnalyObjItem();
        }
        QCOMPARE(rig.list->count(), 0);
        QCOMPARE(tips.count(), 0);
    } else {
        if (then == QLatin1String("gone"))
            QVERIFY(QFile::remove(gone));
        const QString failing = then == QLatin1String("gone") ? gone : noPicture;
        // Opened directly, because adding a path that is already listed would only give the tip
        // that it is there.
        rig.files->openAnalysisFile(failing, 1.0f);
        QCOMPARE(tips.count(), 1);
        QCOMPARE(tips.at(0).at(0).toString(), QStringLiteral("此文件不能分析"));
        // The list names the file the text is about.
        QCOMPARE(rig.listed().value(rig.list->currentRow()), failing);
    }
    // A failed open does not fall back to the file shown before: the view has no path in either
    // branch.
    QVERIFY(rig.analysisWidget->filePath().isEmpty());
    for (const QString &text : { rig.marks->centerText(), rig.marks->maxText(), rig.marks->minText() })
        QCOMPARE(text, QStringLiteral("--"));
    // Clearing takes away the row for P1 but keeps the one for the whole image, so the count goes
    // back to 1 and not to 0.
    QCOMPARE(rig.tempToolInfo->listWidget()->count(), 1); // the whole-image row
    QCOMPARE(rig.diffToolInfo->count(), 0);
    QVERIFY(rig.toolResults->records().mTempToolInfos.isEmpty());
    // For the photo rows this is a real change back, since its parameters differed from the empty
    // page. For the recording rows it checks that they still match.
    QCOMPARE(shownValues(*rig.irSetting), emptyParams);
    QCOMPARE(shownValues(*rig.measurementFileInfo), emptyDetails);
    QVERIFY(rig.remarkWidget->remarkText().isEmpty());
    QVERIFY(!rig.playerWidget->isHidden()); // as on the empty page, with the length 0
    QVERIFY(!rig.optWidget->isEnabled());
}

QTEST_MAIN(TestMediaOpenedFiles)
#include "tst_mediaopenedfiles.moc"
