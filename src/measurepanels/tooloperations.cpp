/*
 * Turns tool bar ids into calls on the image view. temperatureToolOpt picks the branch; ids other
 * than compare, delete and the presets start drawing. The page holds the current operation, read
 * and written through the callbacks, and -1 means none. Choosing the running operation again ends
 * it. operation, setOperation and devType are called without a check, so the page has to supply
 * them.
 */
#include "measurepanels/tooloperations.h"

#include "graphics/graphicsview.h"
#include "graphics/toolpresetops.h"
#include "measurepanels/analysistypes.h"

#include <utility>

ToolOperations::ToolOperations(GraphicsView *view, ToolPresetDb *presets, ToolOperationState state, QObject *parent)
    : QObject(parent)
    , m_view(view)
    , m_presets(presets)
    , m_state(std::move(state))
{ }

void ToolOperations::cancelToolOpt()
{
    m_state.setOperation(-1);
    m_view->setDrawEnabled(false);
    emit clearTemperatureToolCheckState();
}

void ToolOperations::cancelDiffMode()
{
    m_state.setOperation(-1);
    m_view->setDiffMode(false);
    emit clearTemperatureToolCheckState();
}

void ToolOperations::cancelToolOptEx(bool keepDiff)
{
    m_state.setOperation(-1);
    m_view->setDrawEnabled(false);
    if (keepDiff) {
        if (!m_view->isDiffMode())
            emit clearTemperatureToolCheckState();
        return;
    }
    m_view->setDiffMode(false);
    emit clearTemperatureToolCheckState();
}

void ToolOperations::clearTempTools()
{
    cancelDiffMode();
    m_view->clearAllToolsAndDoodles();
}

void ToolOperations::temperatureToolOpt(int optId, bool isOpenExtend)
{
    switch (optId) {
    case ToolOptCompare:
        compare();
        return;
    case ToolOptDelete:
        deleteTools();
        return;
    case ToolOptPreset1:
    case ToolOptPreset2:
        preset(optId, isOpenExtend);
        return;
    default:
        draw(optId);
        return;
    }
}

void ToolOperations::draw(int optId)
{
    // Tested before the toggle below: once 6 shields exist, the shield id is refused with a tip
    // even while it is the running operation.
    if (optId == ToolOptShield && m_view->shieldCount() >= kMaxShields) {
        emit sendTip(tr("屏蔽框数量已到上限"));
        cancelToolOpt();
        return;
    }
    if (m_state.operation() == optId) {
        cancelToolOpt();
        return;
    }
    m_view->setDrawEnabled(false);
    m_view->setDrawEnabled(true);
    m_view->setDrawType(optId);
    m_state.setOperation(optId);
}

// Drawing stops in each case. Two tools are the least that can be compared; with fewer, a tip is
// sent and compare mode ended.
void ToolOperations::compare()
{
    m_view->setDrawEnabled(false);
    if (m_state.operation() == ToolOptCompare) {
        m_state.setOperation(-1);
        m_view->setDiffMode(false);
        emit clearTemperatureToolCheckState();
    } else if (m_view->tempToolCount() > 1) {
        m_state.setOperation(ToolOptCompare);
        m_view->setDiffMode(true);
    } else {
        emit sendTip(tr("至少添加两个测温分析，否则无法对比"));
        cancelDiffMode();
    }
}

void ToolOperations::deleteTools()
{
    // A selection limits the delete to that tool, and forgetTools isn't called. The callback may
    // be empty, hence the test below, as calling an empty std::function throws.
    if (!m_view->selectedToolName().isEmpty()) {
        m_view->delCurSelectTempTool();
    } else {
        m_view->clearAllTempTools();
        if (m_state.forgetTools)
            m_state.forgetTools();
    }
    if (m_state.cancelAfterDelete)
        cancelToolOpt();
}

void ToolOperations::preset(int optId, bool save)
{
    m_view->setDrawEnabled(false);
    if (m_state.operation() == optId) {
        cancelToolOpt();
        return;
    }
    // The switch in temperatureToolOpt lets just the two preset ids through, so the else case
    // means preset 2.
    const int n = optId == ToolOptPreset1 ? 1 : 2;
    const PresetOutcome outcome = runToolPreset(*m_view, *m_presets, m_state.devType(), n, save);
    if (outcome == PresetOutcome::Saved)
        emit sendTip(tr("保存成功"));
    else if (outcome == PresetOutcome::NothingToSave)
        emit sendTip(tr("无测温分析无法保存预设"));
    else if (outcome == PresetOutcome::SaveFailed)
        emit sendTip(tr("保存失败"));
    // Outcomes not named above end here without a tip.
    cancelToolOpt();
}
