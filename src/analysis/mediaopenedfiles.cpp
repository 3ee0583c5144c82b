/*
 * Turns a path into a list row, an engine open and a filled set of panels. The adding methods
 * insert rows first, open one file, then queue the photo pictures for later. openAnalysisFile
 * resets the controls, loads by suffix and on success runs applyFileInfo, which stores the ranges
 * in the page state and fills the panels; applyFrameInfo later repeats the part that changes from
 * frame to frame. state.addedPaths mirrors the rows and answers the duplicate checks, so a row and
 * its path must be added and removed together.
 */
#include "analysis/mediaopenedfiles.h"

#include "albumparts/albumrules.h"
#include "albumparts/qrcodeimageshow.h"
#include "analysis/analysiswidget.h"
#include "analysis/doodleoptwidget.h"
#include "analysis/measurementfileinfo.h"
#include "analysis/measuringtoolchartwidget.h"

#include "analysis/mediaanalysisstate.h"
#include "analysis/toolchartselectwidget.h"
#include "base/devicefamily.h"
#include "base/filesizetext.h"
#include "base/units.h"
#include "colorpalette/ui/colorpaletteshowbtn.h"
#include "colorpalette/ui/funscale.h"
#include "filemodel/thumbnails.h"
#include "measurecore/analysisimginfo.h"
#include "measurecore/mediaanalysisrules.h"
#include "measurecore/templistitem.h"
#include "measurepanels/diffmeasuringinfo.h"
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
#include "measurepanels/temptoolirparamsetting.h"
#include "media/ui/remarksetting.h"
#include "widgets/switches.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QTimer>

#include <cmath>
#include <utility>

namespace {

// Qt reads MM as the month and mm as minutes; hh without an AP marker runs from 00 to 23.
const QString kTimeFormat = QStringLiteral("yyyy/MM/dd hh:mm:ss");

QStringList diffRowNames(const DiffMeasuringInfo &panel)
{
    QStringList names;
    for (const TempListItem *row : panel.items())
        names.append(row->name);
    return names;
}

} // namespace

// The parts struct is copied, but records, pageView and pageSeams are kept as references and must
// outlive this object.
MediaOpenedFiles::MediaOpenedFiles(const MediaOpenedFilesParts &parts, FolderSettings folders, ImageSettings image,
                                   MediaFileRecords &records, const MediaPageView &pageView,
                                   const MediaAnalysisSeams &pageSeams, QObject *parent)
    : QObject(parent)
    , ui(parts)
    , m_folders(folders)
    , m_image(image)
    , state(records)
    , view(pageView)
    , seams(pageSeams)
{
    // Emptying the fields hangs on the engine's signal, so callers that close a file do not clear
    // the panels themselves.
    connect(ui.analysisWidget, &AnalysisWidget::fileClosed, this, &MediaOpenedFiles::clearFileFields);
}

// Does not look for duplicates: callers check state.addedPaths first. A missing file returns false
// and changes nothing. Callers also refit the list height afterwards.
bool MediaOpenedFiles::addAnalysisItem(const QString &path)
{
    if (!QFileInfo::exists(path))
        return false;
    auto *item = new AnalysisObjItem;
    float scale = 1.0f;
    // A recording's preview gives its open the scale; a photo's picture can wait for its open.
    if (path.endsWith(QLatin1String(".ktr")))
        item->thumbnail = ktrThumbnail(path, ui.thumbnailListView->thumbnailSize(), scale);
    else
        m_thumbnailsDue.append(path);
    item->path = path;
    item->name = QFileInfo(path).fileName();
    item->scale = scale;
    // Inserting at count() appends, which is why callers can read the new row's scale from
    // lastItem().
    ui.thumbnailListView->insertItem(ui.thumbnailListView->count(), item);
    state.addedPaths.insert(path);
    return true;
}

void MediaOpenedFiles::fillThumbnailsSoon()
{
    if (m_thumbnailsDue.isEmpty())
        return;
    // The timer has this object as its context, so the call is dropped if the object is destroyed
    // first.
    QTimer::singleShot(0, this, [this] {
        // The list is emptied before the slow reading starts. If two calls were queued, the first
        // takes all the paths and the second loops over nothing.
        const QStringList due = std::exchange(m_thumbnailsDue, {});
        for (const QString &path : due)
            ui.thumbnailListView->setThumbnailByPath(path, fileThumbnail(path, ui.thumbnailListView->thumbnailSize()));
    });
}

void MediaOpenedFiles::fitListHeight()
{
    // The height is fixed, so this has to run again after rows come or go: 3 rows of 80 pixels
    // give 240, an empty list 0.
    ui.thumbnailListView->setFixedHeight(ui.thumbnailListView->count() * ui.thumbnailListView->rowHeight());
}

// Adds one file and opens it. A path already listed gives a tip and is not opened again.
void MediaOpenedFiles::delAnalysis(const QString &filePath)
{
    if (state.addedPaths.contains(filePath)) {
        emit tipRequested(tr("%1已经添加").arg(QFileInfo(filePath).fileName(), 0, QLatin1Char(' ')));
        return;
    }
    const bool added = addAnalysisItem(filePath);
    fitListHeight();
    // A file that does not exist adds no row, so lastItem() would be some other file's; the open
    // is skipped.
    if (added)
        openAnalysisFile(filePath, ui.thumbnailListView->lastItem()->scale);
    fillThumbnailsSoon();
}

// Adds several files and opens the first one really added. Listed or missing paths are passed over
// without a tip. Given a, a, b with b already listed, one row for a is added and a is opened; the
// second a is caught because addAnalysisItem records the path at once.
void MediaOpenedFiles::delAnalysiss(const QStringList &filePaths)
{
    QString first;
    float firstScale = 1.0f;
    for (const QString &path : filePaths) {
        if (state.addedPaths.contains(path) || !addAnalysisItem(path))
            continue;
        // An empty string can mark "none yet" because an empty path never passes the existence
        // check.
        if (first.isEmpty()) {
            first = path;
            firstScale = ui.thumbnailListView->lastItem()->scale;
        }
    }
    if (first.isEmpty())
        return;
    fitListHeight();
    openAnalysisFile(first, firstScale);
    fillThumbnailsSoon();
}

void MediaOpenedFiles::addAnalyObjItem()
{
    // No value means the selection was given up; an empty list ends below at the check on fresh.
    const std::optional<QStringList> chosen = seams.selectFiles(ui.page);
    if (!chosen)
        return;
    QStringList fresh;
    for (const QString &path : *chosen) {
        if (!state.addedPaths.contains(path) && !fresh.contains(path))
            fresh.append(path);
    }
    if (fresh.isEmpty())
        return;
    // The count before adding is the index of the first new row: with 4 rows listed, the first
    // addition lands at index 4, even if earlier paths in the selection were missing.
    const int firstRow = ui.thumbnailListView->count();
    for (const QString &path : qAsConst(fresh))
        addAnalysisItem(path);
    fitListHeight();
    if (const AnalysisObjItem *item = ui.thumbnailListView->itemAt(firstRow))
        openAnalysisFile(item->path, item->scale);
    fillThumbnailsSoon();
}

// Removes the first selected row, and closes its file if that is the open one.
void MediaOpenedFiles::remAnalyObjItem()
{
    const QList<AnalysisObjItem *> selected = ui.thumbnailListView->selectedItems();
    if (selected.isEmpty() || !selected.first())
        return;
    const QString path = selected.first()->path; // the removal deletes the item
    const int row = ui.thumbnailListView->removeItemByPath(path);
    // No row was removed, so the path must stay in state.addedPaths.
    if (row < 0)
        return;
    fitListHeight();
    // Removing a row whose file is not open leaves the engine and the panels alone.
    if (path == ui.analysisWidget->filePath()) {
        resetControls();
        ui.analysisWidget->closeAnalysisFile();
    }
    // From here on the same path can be added again.
    state.addedPaths.remove(path);
    const int count = ui.thumbnailListView->count();
    if (count > 0)
        ui.thumbnailListView->selectRow(std::min(row, count - 1));
}

void MediaOpenedFiles::setPanelsEnabled(bool enabled)
{
    // The tool column, color bar and photo button are not in this set; openAnalysisFile enables
    // them separately.
    for (QWidget *panel : { ui.optWidget, ui.leftContent, ui.rightContent, ui.widget })
        panel->setEnabled(enabled);
}

void MediaOpenedFiles::resetControls()
{
    ui.toolIrSetting->hide();
    // Both may have been hidden by the chart's extended mode, which would leave the next file
    // without its picture area.
    if (ui.showWidget->isHidden())
        ui.showWidget->show();
    if (ui.bottomOptBar->isHidden())
        ui.bottomOptBar->show();
    ui.toolChartSelectWidget->clearTools();
    ui.chartWidget->clearAll();
    ui.chartWidget->hide();
    emit histogramRemovalRequested();
    // setChecked emits no clicked signal. The next two lines put back by hand what
    // MediaToolBar::deldoodleBtnClicked(true) changed: the pen panel shown and the tool bar
    // disabled.
    ui.doodleBtn->setChecked(false);
    ui.doodleOptWidget->hide();
    ui.toolOptWidget->setEnabled(true);
    ui.imageAdjustSetting->hide();
    ui.otherOptWidget->uncheckAll();
}

// Clears widgets, not the page state: the stored ranges and lens type keep their last values until
// the next open overwrites them.
void MediaOpenedFiles::clearFileFields()
{
    constexpr double kNaN = MediaFileRecords::kNaN;
    ui.markToolWidget->setMarkStates(false, false, false, false);
    ui.isothermModelWidget->clearModeCheck();
    ui.isoMenuBtn->clearModeCheck();
    ui.colorBar->changeIsothermMode(0);
    ui.colorBar->upDataColorScaleTempMaxMinValue(kNaN, kNaN);
    emit toolResultsCleared();
    emit wholeImageTempsChanged(kNaN, kNaN, kNaN, kNaN);
    ui.irSetting->showDefaultParams();
    ui.measurementFileInfo->clearValues();
    ui.remarkWidget->setRemarkText(QString());
    ui.remarkWidget->setVoiceNoteFile(QString());
    ui.qrCodeWidget->setQrText(QString());
    // As on the empty page: the player bar with the length 0 the engine gave it.
    ui.playerWidget->show();
    setPanelsEnabled(false);
}

void MediaOpenedFiles::openAnalysisFile(const QString &path, float scale)
{
    // Runs before the load, so the controls are reset even when the open then fails.
    resetControls();
    // The difference rows, custom palettes and remark handed to the engine are read before
    // applyFileInfo refills them, so they are not yet the new file's.
    const QStringList diffNames = diffRowNames(*ui.diffToolInfo);
    bool opened = false;
    // The suffix comparison is case-sensitive, and a path with neither suffix goes to the failure
    // branch without an engine call.
    if (path.endsWith(QLatin1String(".jpg"))) {
        opened = ui.analysisWidget->openImageFile(path, diffNames, ui.colorPaletteBtn->customColorPalettes(),
                                                  ui.remarkWidget->remarkText());
        if (opened)
            ui.playerWidget->hide();
    } else if (path.endsWith(QLatin1String(".ktr"))) {
        // The pointer leads to this method's own copy, so a scale written by the engine does not
        // reach the list item.
        opened = ui.analysisWidget->openKtrFile(path, &scale);
        if (opened)
            ui.playerWidget->show();
    }
    // When another file is still open after the failure, the selection is left as it is.
    if (!opened) {
        // Nothing is open after a failed load: the list names the file the failure text is about.
        if (ui.analysisWidget->filePath().isEmpty())
            ui.thumbnailListView->selectByPath(path);
        return;
    }
    applyFileInfo(ui.analysisWidget->analysisImgInfo());
    setPanelsEnabled(true);
    ui.leftOptBar->setEnabled(true);
    ui.colorBar->setEnabled(true);
    // The saved mark must follow applyFileInfo: the names, palettes and remark are read back from
    // the panels, which by then hold the new file's values.
    if (path.endsWith(QLatin1String(".ktr")))
        ui.photoBtn->setEnabled(true);
    else
        ui.analysisWidget->markPhotoSaved(diffRowNames(*ui.diffToolInfo), ui.colorPaletteBtn->customColorPalettes(),
                                          ui.remarkWidget->remarkText());
    ui.thumbnailListView->selectByPath(path);
}

void MediaOpenedFiles::applyRange()
{
    ui.tempToolInfo->setDisplayRange(state.rangeLower, state.rangeUpper);
    ui.colorBar->setRangeLimits(state.rangeLower, state.rangeUpper);
}

// Fills the panels from a newly opened file's record. The order matters: ranges are stored before
// the methods that read them, and the old tools are cleared before the new ones are restored.
void MediaOpenedFiles::applyFileInfo(const AnalysisImgInfo &info)
{
    const int devType = info.devType();
    state.rangeLower = info.rangeLimitMin();
    state.rangeUpper = info.rangeLimitMax();
    state.gearUpper = info.rangeMax();
    state.gearLower = info.rangeMin();
    applyRange();
    // Family B bounds the manual isotherm by the file's own gear. The others get fixed bounds, so
    // a family C file has -20 to 650 whatever gear its record holds.
    if (isFamilyB(devType))
        ui.colorBar->updateManualIsoMaxMinTemp(state.gearLower, state.gearUpper);
    else if (isFamilyC(devType))
        ui.colorBar->updateManualIsoMaxMinTemp(-20, 650);
    else
        ui.colorBar->updateManualIsoMaxMinTemp(-40, 650);

    const bool smart = isFamilyB(devType) || isFamilyC640(devType) || isFamilyC400(devType);
    ui.toolOptWidget->setSmartOutlineEnabled(smart);
    // This visibility is read again in applyAlbumOnlyValues to decide whether the switch is set.
    ui.superOnBtn->setVisible(smart);
    ui.superOnName->setVisible(smart);

    ui.remarkWidget->deleteVoiceNote();
    ui.analysisWidget->cancelDiffMode();
    ui.toolOptWidget->clearTemperatureToolCheckState();
    ui.analysisWidget->clearTempTools();
    ui.imgModelWidget->setEnabled(!info.noVisibleImage());

    // Empty names and names that do not split in two are skipped. The rows start with the
    // DiffValues defaults, since the tools are restored further down.
    for (const QString &name : info.diffs()) {
        QString first;
        QString second;
        if (!name.isEmpty() && splitDiffName(name, &first, &second)) {
            const DiffValues placeholder;
            ui.diffToolInfo->appendItem(diffRowName(first, second), placeholder.max, placeholder.min, placeholder.avg);
        }
    }

    // Stored ahead of the restore, so whatever reads the time stamp during it gets the new file's.
    state.lastTimeStamp = info.frameTimeStamp();
    ui.analysisWidget->restoreToolsAndMarks();

    showWholeImageValues(info);
    ui.markToolWidget->setMarkStates(info.showCenterTemp(), info.showMaxTemp(), info.showMinTemp(),
                                     info.showValueTemp());

    applyPalettes(info);
    ui.imgModelWidget->setModeChecked(info.imageMode());
    ui.irSetting->setDeviceRows(devType);
    ui.irSetting->updateIrParams(info.emissivity(), info.reflexTemp(), info.tempEnv(), info.humidity(), info.distance(),
                                 info.tempAir(), info.airTrans());
    applyFileDetails(info);
    applyAlbumOnlyValues(info);
}

void MediaOpenedFiles::showWholeImageValues(const AnalysisImgInfo &info)
{
    // The unit goes in before the values are announced. The signal takes four doubles in the order
    // maximum, minimum, center, average, and the compiler would not notice a swap.
    ui.tempToolInfo->setTemperatureUnit(view.tempUnit);
    emit wholeImageTempsChanged(info.gMaxTemp(), info.gMinTemp(), info.gCenterTemp(), info.gAvgTemp());
}

// The previous file's custom palettes are removed and this file's registered before the id is
// checked, so a custom id finds its name and picture in place.
void MediaOpenedFiles::applyPalettes(const AnalysisImgInfo &info)
{
    ui.colorBar->clearColorPaletteImages();
    ui.colorBar->resetSeekHandles();
    ui.colorPaletteBtn->clearCustomColorPalettes();
    for (const ColorPaletteUnit &palette : info.customColorPalettes()) {
        const int id = palette.colorIndex();
        ui.colorPaletteBtn->setCustomColorName(id, palette.colorName().isEmpty() ? tr("自定义") : palette.colorName());
        ui.colorPaletteBtn->setCustomColorPalette(id, palette);
        ui.colorBar->setColorPaletteImage(id, colorBarPicture(customPaletteGradient(palette)));
    }
    const int paletteId = info.colorPaletteId();
    ui.colorBar->setTempUnit(view.tempUnit);
    ui.colorPaletteBtn->setCheckedId(paletteId);
    ui.colorBar->initColorScaleState(paletteId, info.isothermMode(), info.seekUp(), info.seekDown(), info.absMaxTemp(),
                                     info.absMinTemp(), info.isFlipColorPalette());
    ui.isoMenuBtn->setIsothermModelBtnChecked(info.isothermMode());
    ui.isothermModelWidget->setIsothermModelBtnChecked(info.isothermMode());
    // Comes after the mode buttons are set and applies the same rule as a palette chosen by hand
    // in MediaToolBar.
    setIsothermControlsForPalette(*ui.isothermModelWidget, *ui.isoMenuBtn, paletteId);
}

void MediaOpenedFiles::showLens(const AnalysisImgInfo &info)
{
    // The raw type is kept because retranslateLocation builds the name again from it.
    state.lensType = info.lensType();
    ui.measurementFileInfo->setLensType(lensName(info.devType(), info.lensType()));
}

void MediaOpenedFiles::updateGearText()
{
    // Reads the stored gear, so a caller with a new record must update gearLower and gearUpper
    // first.
    ui.measurementFileInfo->setGearType(rangeText(state.gearLower, state.gearUpper, view.tempUnit));
}

void MediaOpenedFiles::applyFileDetails(const AnalysisImgInfo &info)
{
    const int devType = info.devType();
    // Size and modification time come from the file on disk, the shooting time from the record;
    // the two times can differ.
    const QFileInfo file(info.filePath());
    MeasurementFileInfo *details = ui.measurementFileInfo;
    details->setDeviceRows(devType);
    details->setFileName(file.fileName());
    details->setFileSize(fileSizeText(file.size()));
    details->setModifyTime(file.lastModified().toString(kTimeFormat));
    details->setPhotoTime(info.shotTime().toString(kTimeFormat));
    details->setIrResolution(irSizeText(devType, info.sensorSize()));
    showLens(info);
    updateGearText();
    details->setGpsRowVisible(isFamilyB(devType));
    if (isFamilyB(devType))
        details->setGps(info.gps());
}

void MediaOpenedFiles::applyAlbumOnlyValues(const AnalysisImgInfo &info)
{
    // Every file applies its own note, adjustments and switches; only the location follows the album.
    const QString folder = QFileInfo(info.filePath()).absolutePath();
    ui.measurementFileInfo->setFilePos(albumLocationText(tr("相册"), m_folders.albumDir(), folder));
    ui.measurementFileInfo->adjustLabelSizes();
    ui.remarkWidget->setRemarkText(info.remarks());
    // An empty path unloads the previous file's note (a saved one stays on disk).
    ui.remarkWidget->setVoiceNoteFile(info.voiceRemarkPath());
    ui.imageAdjustSetting->setValues(info.brightness(), info.contrast());
    ui.analysisWidget->setTimeTextVisible(m_image.dateTimeMark());
    // isHidden tells whether the button itself was hidden. isVisible would also be false while the
    // page is not on screen, and the switch would then miss the file's value.
    if (!ui.superOnBtn->isHidden())
        ui.superOnBtn->setToggleChecked(info.superResolution());
    // Other families get an empty text, so a code from the file shown before does not stay.
    ui.qrCodeWidget->setQrText(isFamilyB(info.devType()) ? info.qrCode() : QString());
}

// Runs for a shown frame and updates what can change between frames; palettes, tools and file
// details other than lens and gear are left alone.
void MediaOpenedFiles::applyFrameInfo(const AnalysisImgInfo &info, qint64 timeStamp)
{
    state.lastTimeStamp = timeStamp;
    // NaN stands for no stored range and counts as a change. With -20 to 150 stored, a frame with
    // the same limits skips applyRange, while one with 100 to 650 is stored and passed on.
    const bool rangeChanged = std::isnan(state.rangeLower) || std::isnan(state.rangeUpper)
        || info.rangeLimitMin() != state.rangeLower || info.rangeLimitMax() != state.rangeUpper;
    if (rangeChanged) {
        state.rangeLower = info.rangeLimitMin();
        state.rangeUpper = info.rangeLimitMax();
        applyRange();
    }
    state.gearLower = info.rangeMin();
    state.gearUpper = info.rangeMax();
    showWholeImageValues(info);
    ui.analysisWidget->refreshTemperatures(timeStamp);
    // Read after the whole-image values are announced and the temperatures refreshed, so the
    // records can already hold this frame's numbers.
    const MediaToolRecords &tools = ui.toolRecords();
    ui.colorBar->upDataColorScaleTempMaxMinValue(info.absMaxTemp(), info.absMinTemp(), false);
    ui.colorBar->upDataShiledMaxMinTemp(tools.gMaxTemp, tools.gMinTemp);
    showLens(info);
    updateGearText();
    // A hidden chart gets no points, so frames shown meanwhile are not passed to it.
    if (ui.chartWidget->isVisible())
        ui.chartWidget->updateGTemp(float(tools.gMaxTemp), float(tools.gMinTemp), float(tools.gAvgTemp), timeStamp);
}

// The list picture is read again from the file at the list's size; img is just passed on. The
// modification time is written without comparing paths, so filepath has to be the open file.
void MediaOpenedFiles::delUpdateImgThumbnail(const QString &filepath, const QImage &img)
{
    ui.thumbnailListView->setThumbnailByPath(filepath, fileThumbnail(filepath, ui.thumbnailListView->thumbnailSize()));
    ui.measurementFileInfo->setModifyTime(QFileInfo(filepath).lastModified().toString(kTimeFormat));
    emit toUpdateImgThumbnail(filepath, img);
}

void MediaOpenedFiles::retranslateLocation()
{
    MeasurementFileInfo *details = ui.measurementFileInfo;
    details->setFilePos(retranslatedLocation(details->filePos(), tr("相册")));
    // An empty lens text means none is shown, and it stays empty instead of gaining a name from
    // the last stored type.
    if (!details->lensType().isEmpty())
        details->setLensType(lensName(ui.analysisWidget->devType(), state.lensType));
}
