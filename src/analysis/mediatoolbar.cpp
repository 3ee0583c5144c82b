/*
 * Decides for each click on the page's tool controls whether it becomes a signal, a widget change,
 * a dialog or a refusal. The tool results and page values are held by reference, so a click is
 * judged by their current state. Measuring and doodling exclude each other: the tool bar is
 * disabled while a pen is active, and the ways out of doodling must enable it again. Dialogs are
 * reached through the seams, and their answers decide whether anything is sent on.
 */
#include "analysis/mediatoolbar.h"

#include "analysis/analysiswidget.h"
#include "analysis/doodleoptwidget.h"
#include "analysis/measuringtoolchartwidget.h"
#include "analysis/mediaanalysisstate.h"
#include "analysis/toolchartselectwidget.h"
#include "base/colorpalettedb.h"
#include "colorpalette/ui/colorpaletteshowbtn.h"
#include "colorpalette/ui/funscale.h"
#include "measurecore/mediaanalysisrules.h"
#include "measurepanels/analysistypes.h"
#include "measurepanels/imageadjustsetting.h"
#include "measurepanels/isothermmodelwidget.h"
#include "measurepanels/otheroptwidget.h"
#include "measurepanels/temperaturetooloptwidget.h"
#include "widgets/svgbuttons.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QWidget>

namespace {

enum OtherOptType : int { OtherChart = 0, OtherHistogram = 1, Other3D = 2, OtherImageAdjust = 3 };
// Ends doodling, both as an id from the pen panel and as the one sent when the doodle button is
// switched off.
constexpr int kDoodleEnd = 7;
constexpr int kDoodlePanelRise = 186;
constexpr int kImageAdjustOffsetX = 118;
constexpr int kImageAdjustOffsetY = 4;
constexpr int kStripWidth = 4;

// The ids held to the record limit; another id, such as 4, passes even when the limit is reached.
bool isDrawingTool(int optId)
{
    return (optId >= 0 && optId <= 3) || optId == 5;
}

} // namespace

// The parts are copied, while the view, records and seams are references that must outlive the
// tool bar.
MediaToolBar::MediaToolBar(const MediaToolBarParts &parts, const MediaPageView &pageView,
                           const MediaToolRecords &toolRecords, const MediaAnalysisSeams &pageSeams, QObject *parent)
    : QObject(parent)
    , ui(parts)
    , view(pageView)
    , records(toolRecords)
    , seams(pageSeams)
{ }

void MediaToolBar::delTemperatureToolOpt(int optId)
{
    // Answers 0 and 1 both go on, with 1 setting isOpenExtend. Another answer sends nothing and
    // unchecks the tool buttons.
    if (optId == ToolOptPreset1 || optId == ToolOptPreset2) {
        const int choice = seams.presetChoice(optId == ToolOptPreset1 ? 1 : 2);
        if (choice == 0 || choice == 1)
            emit temperatureToolOpt(optId, choice == 1);
        else
            ui.toolOptWidget->clearTemperatureToolCheckState();
        return;
    }
    if (optId == ToolOptDelete) {
        ui.analysisWidget->cancelToolOpt();
        // The question is asked just when no tool is selected and records exist, for example none
        // selected out of 3; then the answer 1 is needed. With a selected tool or no records the
        // signal goes out unasked.
        if (!records.selectedToolName.isEmpty() || records.mTempToolInfos.isEmpty() || seams.clearToolsChoice() == 1)
            emit temperatureToolOpt(ToolOptDelete, false);
        return;
    }
    // With 999 records one more tool may be started; with 1000 the button is released and a tip
    // shown.
    if (isDrawingTool(optId) && records.mTempToolInfos.size() >= kMaxToolRecords) {
        ui.toolOptWidget->clearTemperatureToolCheckState();
        emit tipRequested(tr("测温分析数量已达上限"));
        return;
    }
    emit temperatureToolOpt(optId, false);
}

void MediaToolBar::mouseTrackClicked(bool checked)
{
    if (checked)
        ui.analysisWidget->cancelToolOpt();
}

void MediaToolBar::deldoodleBtnClicked(bool isCheck)
{
    // Has to be tested before the buttons are cleared, which would lose the checked state. The
    // compare request goes out once more through the usual path.
    if (ui.toolOptWidget->isCompareChecked())
        delTemperatureToolOpt(ToolOptCompare);
    ui.toolOptWidget->clearTemperatureToolCheckState();
    if (isCheck) {
        // Placed before it is shown, so the panel does not appear at its old position first.
        positionDoodlePanel();
        ui.toolOptWidget->setEnabled(false);
        ui.doodleOptWidget->show();
        ui.doodleOptWidget->raise();
        emit doodleOptChange(ui.doodleOptWidget->checkedPen());
        return;
    }
    emit doodleOptChange(kDoodleEnd);
    ui.doodleOptWidget->hide();
    ui.toolOptWidget->setEnabled(true);
}

void MediaToolBar::delDoodleOptChange(int optId)
{
    // The end came from the pen panel, so the button is unchecked here; setChecked emits no
    // clicked signal that would lead back into deldoodleBtnClicked.
    if (optId == kDoodleEnd) {
        ui.doodleBtn->setChecked(false);
        ui.toolOptWidget->setEnabled(true);
        ui.doodleOptWidget->hide();
    }
    emit doodleOptChange(optId);
}

void MediaToolBar::positionDoodlePanel()
{
    // A hidden widget still reports its last width, so it has to be counted as 0.
    const int resultWidth = ui.leftWidget->isHidden() ? 0 : ui.leftWidget->width();
    const int x = ui.thumbnailListView->width() + resultWidth + ui.leftOptBar->width() + 6;
    // Measured from the middle of the button: a bar at 100, a button at 200 with height 40 give
    // 100 + 200 + 20 - 186 = 134.
    const int y = ui.leftOptBar->y() + ui.doodleBtn->y() + ui.doodleBtn->height() / 2 - kDoodlePanelRise;
    ui.doodleOptWidget->move(x, y);
}

void MediaToolBar::delChangeOtherOptBtnCheckState(int btnType, bool isCheck)
{
    switch (btnType) {
    case OtherChart:
        toggleChart(isCheck);
        break;
    case OtherHistogram:
        emit histogramToggled(isCheck);
        break;
    // The checked state is ignored: the view is opened once per click and show3D unchecks the
    // button afterwards.
    case Other3D:
        show3D();
        break;
    case OtherImageAdjust:
        if (isCheck) {
            const QPoint at = imageAdjustPosition();
            ui.imageAdjustSetting->showDialog(at.x(), at.y());
        } else {
            ui.imageAdjustSetting->hide();
        }
        break;
    default:
        break;
    }
}

void MediaToolBar::toggleChart(bool isCheck)
{
    // Applies to switching off as well; with no file open the path is empty and the tip appears
    // too.
    if (!ui.analysisWidget->filePath().endsWith(QLatin1String("ktr"))) {
        emit tipRequested(tr("非KTR视频无法打开折线图"));
        return;
    }
    if (isCheck) {
        ui.chartWidget->show();
        ui.toolChartSelectWidget->selectAllTools(records.toolNames);
        return;
    }
    ui.chartWidget->hide();
    // Closing the chart also leaves its extended mode, otherwise the picture area could stay
    // hidden.
    delExtendChartFullScreen(false);
}

void MediaToolBar::show3D()
{
    QVector<float> frame;
    int width = 0;
    int height = 0;
    bool flip = false;
    int paletteId = 0;
    ui.analysisWidget->displayedTemperatures(&frame, &width, &height, &flip, &paletteId);
    // Ids above 9 are custom palettes: 10 gets a gradient built from its stored colors, while 9
    // passes an empty one and is told by its id.
    const QLinearGradient gradient
        = paletteId > 9 ? customPaletteGradient(ui.colorPaletteBtn->customColorPalette(paletteId)) : QLinearGradient();
    seams.show3D(ui.page, frame, width, height, paletteId, view.tempUnit, flip, gradient);
    ui.otherOptWidget->uncheckAll();
}

QPoint MediaToolBar::imageAdjustPosition() const
{
    const QWidget *bar = ui.otherOptWidget;
    // A bar at (300, 10) sized 200 by 40 gives x = 300 + 200 + 118 = 618 and y = 10 + 40 + 4 = 54.
    return { bar->x() + bar->width() + kImageAdjustOffsetX, bar->y() + bar->height() + kImageAdjustOffsetY };
}

void MediaToolBar::closeImageAdjust()
{
    ui.otherOptWidget->uncheckImageAdjust();
    ui.imageAdjustSetting->hide();
}

void MediaToolBar::delExtendChartFullScreen(bool on)
{
    if (on) {
        ui.showWidget->hide();
        ui.bottomOptBar->hide();
        return;
    }
    if (ui.showWidget->isHidden())
        ui.showWidget->show();
    if (ui.bottomOptBar->isHidden())
        ui.bottomOptBar->show();
}

void MediaToolBar::colorPaletteChosen(int paletteId)
{
    setIsothermControlsForPalette(*ui.isothermModelWidget, *ui.isoMenuBtn, paletteId);
}

void MediaToolBar::delRequsetEditCustomColorPalette(int customColorPaletteId, const QString &customColorName)
{
    PaletteEdit edit;
    // A false result leaves the button, the database and the color bar unchanged.
    if (!seams.editPalette(ui.page, ui.colorPaletteBtn->customColorPalette(customColorPaletteId), customColorName,
                           edit))
        return;
    ui.colorPaletteBtn->setCustomColorName(customColorPaletteId, edit.name);
    ColorPaletteUnit palette = edit.palette;
    // The editor returns the name apart from the palette; it is put in before the palette is
    // stored and written as JSON, so both carry it.
    palette.setColorName(edit.name);
    ui.colorPaletteBtn->setCustomColorPalette(customColorPaletteId, palette);
    QJsonObject json;
    palette.writeJson(json);
    ColorPaletteDb::instance().save(customColorPaletteId,
                                    QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact)));
    const QImage bar = colorBarPicture(edit.gradient);
    ui.colorBar->setColorPaletteImage(customColorPaletteId, bar);
    // The color bar keeps the full picture, while the signal carries a separate copy of its
    // leftmost 4 pixel columns at full height.
    emit customColorPaletteImgChange(customColorPaletteId, bar.copy(0, 0, kStripWidth, bar.height()));
}
