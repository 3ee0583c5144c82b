#pragma once

// The measuring tool bar's operations (TemperatureToolOptId) on a page's image view: drawing a tool
// kind, the shield limit, compare mode, delete and the two presets through the preset store. The
// page keeps the current operation and hands in how to read and set it. GUI thread only.

#include <QObject>

#include <functional>

class GraphicsView;
class ToolPresetDb;

// A page's side of the tool operations.
struct ToolOperationState {
    std::function<int()> operation; // -1 none
    std::function<void(int)> setOperation;
    std::function<int()> devType; // the preset store's device type
    // Called once delete without a selection removed every tool; empty when the page keeps no
    // records of its own.
    std::function<void()> forgetTools;
    // Delete ends with cancelToolOpt (the analysis page cancels before it hands delete on).
    bool cancelAfterDelete = false;
};

class ToolOperations final : public QObject {
    Q_OBJECT

public:
    // A seventh shield is refused.
    static constexpr int kMaxShields = 6;

    // Neither pointer is owned; both must outlive the object.
    ToolOperations(GraphicsView *view, ToolPresetDb *presets, ToolOperationState state, QObject *parent = nullptr);

    // isOpenExtend: presets are saved (true) or loaded (false).
    void temperatureToolOpt(int optId, bool isOpenExtend);
    // No operation, overlay off, tool bar unchecked.
    void cancelToolOpt();
    // No operation, compare mode off, tool bar unchecked.
    void cancelDiffMode();
    // No operation, overlay off; keepDiff unchecks the bar only outside compare mode, else compare
    // mode is switched off and the bar unchecked.
    void cancelToolOptEx(bool keepDiff);
    // cancelDiffMode, then every tool and doodle removed.
    void clearTempTools();

signals:
    void sendTip(const QString &message);
    void clearTemperatureToolCheckState();

private:
    void draw(int optId);
    void compare();
    void deleteTools();
    void preset(int optId, bool save);

    GraphicsView *m_view = nullptr;
    ToolPresetDb *m_presets = nullptr;
    ToolOperationState m_state;
};
