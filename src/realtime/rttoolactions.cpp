/*
 * Turns tool-bar ids into operations on the canvas and records the running one in the info's
 * toolOptId, where -1 means none. Drawing kinds and compare mode are toggles: a second press of
 * the same id ends them. Delete and presets act at once and finish through cancelToolOpt, which
 * resets the id and unchecks the bar.
 */
#include "realtime/rttoolactions.h"

#include "graphics/graphicsview.h"
#include "graphics/toolpresetops.h"
#include "realtime/rtanalysisimginfo.h"

namespace {

enum ToolOpt : int { OptShield = 4, OptCompare = 6, OptDelete = 7, OptPreset1 = 8, OptPreset2 = 9 };

} // namespace

RtToolActions::RtToolActions(GraphicsView *view, RtAnalysisImgInfo *info, ToolPresetDb *presets, QObject *parent)
    : QObject(parent)
    , m_view(view)
    , m_info(info)
    , m_presets(presets)
{ }

void RtToolActions::cancelToolOpt()
{
    m_info->toolOptId = -1;
    m_view->setDrawEnabled(false);
    emit clearTemperatureToolCheckState();
}

void RtToolActions::cancelDiffOpt()
{
    m_info->toolOptId = -1;
    m_view->setDiffMode(false);
    emit clearTemperatureToolCheckState();
}

// The operation id and the overlay are reset in both cases; with keepDiff a running compare mode
// survives and its button stays checked.
void RtToolActions::cancelToolOptEx(bool keepDiff)
{
    m_info->toolOptId = -1;
    m_view->setDrawEnabled(false);
    if (keepDiff) {
        if (!m_view->isDiffMode())
            emit clearTemperatureToolCheckState();
        return;
    }
    m_view->setDiffMode(false);
    emit clearTemperatureToolCheckState();
}

void RtToolActions::temperatureToolOpt(int optId, bool isOpenExtend)
{
    switch (optId) {
    case OptCompare:
        compare();
        return;
    case OptDelete:
        deleteTools();
        return;
    case OptPreset1:
    case OptPreset2:
        preset(optId, isOpenExtend);
        return;
    default:
        break;
    }
    // The limit is tested before the toggle, so with six shields a press on the shield tool gives
    // the tip and cancels, even if that tool is active.
    if (optId == OptShield && m_view->shieldCount() >= kMaxShields) {
        emit sendTip(tr("屏蔽框数量已到上限"));
        cancelToolOpt();
        return;
    }
    if (m_info->toolOptId == optId) {
        cancelToolOpt();
        return;
    }
    // Drawing is switched off and on again, so the new kind is set on a freshly enabled overlay.
    m_view->setDrawEnabled(false);
    m_view->setDrawEnabled(true);
    m_view->setDrawType(optId);
    m_info->toolOptId = optId;
}

// Drawing ends first in every case. Leaving compare mode needs no tool count; entering it needs at
// least two tools.
void RtToolActions::compare()
{
    m_view->setDrawEnabled(false);
    if (m_info->toolOptId == OptCompare) {
        m_info->toolOptId = -1;
        m_view->setDiffMode(false);
        emit clearTemperatureToolCheckState();
    } else if (m_view->tempToolCount() > 1) {
        m_info->toolOptId = OptCompare;
        m_view->setDiffMode(true);
    } else {
        emit sendTip(tr("至少添加两个测温分析，否则无法对比"));
        cancelDiffOpt();
    }
}

void RtToolActions::deleteTools()
{
    // With a selection only that tool goes and the info's other tools stay; without one the canvas
    // and the info are cleared together.
    if (!m_view->selectedToolName().isEmpty()) {
        m_view->delCurSelectTempTool();
    } else {
        m_view->clearAllTempTools();
        m_info->clearTempTools();
    }
    cancelToolOpt();
}

void RtToolActions::preset(int optId, bool save)
{
    // The preset ids 8 and 9 become preset numbers 1 and 2.
    const int n = optId - 7;
    m_view->setDrawEnabled(false);
    if (m_info->toolOptId == optId) {
        cancelToolOpt();
        return;
    }
    const PresetOutcome outcome = runToolPreset(*m_view, *m_presets, m_info->devType, n, save);
    if (outcome == PresetOutcome::Saved)
        emit sendTip(tr("保存成功"));
    else if (outcome == PresetOutcome::NothingToSave)
        emit sendTip(tr("无测温分析无法保存预设"));
    else if (outcome == PresetOutcome::SaveFailed)
        emit sendTip(tr("保存失败"));
    // Outcomes without a tip, such as a finished load, end here too.
    cancelToolOpt();
}
