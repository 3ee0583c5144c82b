/*
 * Turns tool-bar operation ids into calls on the image view. The current id lives in the shared
 * per-file state, where -1 means that no operation is active. temperatureToolOpt dispatches:
 * compare, delete and the presets have branches of their own, and other ids become draw types that
 * a second choice switches off again. Both cancel methods end with clearTemperatureToolCheckState,
 * so that the tool bar follows the state.
 */
#include "analysis/analysistoolactions.h"

#include "analysis/sharedanalysisimginfo.h"
#include "base/toolpresetdb.h"
#include "graphics/graphicsview.h"
#include "graphics/toolpresetops.h"

namespace {

enum ToolOpt : int { OptShield = 4, OptCompare = 6, OptDelete = 7, OptPreset1 = 8, OptPreset2 = 9 };

} // namespace

AnalysisToolActions::AnalysisToolActions(GraphicsView *view, SharedAnalysisImgInfo *info, ToolPresetDb *presets,
                                         QObject *parent)
    : QObject(parent)
    , m_view(view)
    , m_info(info)
    , m_presets(presets)
{ }

int AnalysisToolActions::toolOpt() const
{
    return m_info->read([](const AnalysisImgInfo &info) { return info.toolOptId(); });
}

void AnalysisToolActions::setToolOpt(int optId)
{
    m_info->update([optId](AnalysisImgInfo &info) { info.setToolOptId(optId); });
}

void AnalysisToolActions::cancelToolOpt()
{
    setToolOpt(-1);
    m_view->setDrawEnabled(false);
    emit clearTemperatureToolCheckState();
}

void AnalysisToolActions::cancelDiffMode()
{
    // Unlike cancelToolOpt this leaves the drawing switch alone and ends compare mode on the view
    // instead.
    setToolOpt(-1);
    m_view->setDiffMode(false);
    emit clearTemperatureToolCheckState();
}

void AnalysisToolActions::clearTempTools()
{
    cancelDiffMode();
    m_view->clearAllToolsAndDoodles();
}

void AnalysisToolActions::temperatureToolOpt(int optId, bool isOpenExtend)
{
    switch (optId) {
    case OptCompare:
        compare();
        return;
    case OptDelete:
        if (!m_view->selectedToolName().isEmpty())
            m_view->delCurSelectTempTool();
        else
            m_view->clearAllTempTools();
        return;
    case OptPreset1:
    case OptPreset2:
        preset(optId, isOpenExtend);
        return;
    default:
        break;
    }
    // Tested before the toggle below, so with six shields on the view the shield id brings the tip
    // even when it is the active operation.
    if (optId == OptShield && m_view->shieldCount() >= kMaxShields) {
        emit sendTip(AnalysisToolActions::tr("屏蔽框数量已到上限"));
        cancelToolOpt();
        return;
    }
    if (toolOpt() == optId) {
        cancelToolOpt();
        return;
    }
    m_view->setDrawEnabled(false);
    m_view->setDrawEnabled(true);
    m_view->setDrawType(optId);
    setToolOpt(optId);
}

void AnalysisToolActions::compare()
{
    m_view->setDrawEnabled(false);
    if (toolOpt() == OptCompare) {
        setToolOpt(-1);
        m_view->setDiffMode(false);
        emit clearTemperatureToolCheckState();
    } else if (m_view->tempToolCount() > 1) {
        setToolOpt(OptCompare);
        m_view->setDiffMode(true);
    } else {
        emit sendTip(tr("至少添加两个测温分析，否则无法对比"));
        cancelDiffMode();
    }
}

void AnalysisToolActions::preset(int optId, bool save)
{
    // temperatureToolOpt passes only 8 or 9 here, so 8 selects preset 1 and 9 preset 2.
    const int n = optId == OptPreset1 ? 1 : 2;
    m_view->setDrawEnabled(false);
    if (toolOpt() == optId) {
        cancelToolOpt();
        return;
    }
    const int devType = m_info->read([](const AnalysisImgInfo &info) { return info.devType(); });
    const PresetOutcome outcome = runToolPreset(*m_view, *m_presets, devType, n, save);
    if (outcome == PresetOutcome::Saved)
        emit sendTip(tr("保存成功"));
    else if (outcome == PresetOutcome::NothingToSave)
        emit sendTip(tr("无测温分析无法保存预设"));
    else if (outcome == PresetOutcome::SaveFailed)
        emit sendTip(tr("保存失败"));
    // A preset is a single action: its id is not stored as the active operation, and outcomes
    // without a tip end here too.
    cancelToolOpt();
}
