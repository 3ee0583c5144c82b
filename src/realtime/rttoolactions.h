#pragma once

// The tool-bar operations of the live view (TemperatureToolOptId): drawing a tool kind, the shield
// limit, compare mode, delete and the two presets through the preset store. Works on the infrared
// canvas and the live record's tool operation; GUI thread only.

#include <QObject>

class GraphicsView;
class RtAnalysisImgInfo;
class ToolPresetDb;

class RtToolActions final : public QObject {
    Q_OBJECT

public:
    // A seventh shield is refused.
    static constexpr int kMaxShields = 6;

    // None of the three is owned; all must outlive the object.
    RtToolActions(GraphicsView *view, RtAnalysisImgInfo *info, ToolPresetDb *presets, QObject *parent = nullptr);

    // isOpenExtend: presets are saved (true) or loaded (false).
    void temperatureToolOpt(int optId, bool isOpenExtend);
    // No operation, overlay off, tool bar unchecked.
    void cancelToolOpt();
    // No operation, compare mode off, tool bar unchecked.
    void cancelDiffOpt();
    // No operation, overlay off; keepDiff unchecks the bar only outside compare mode, else compare
    // mode is switched off and the bar unchecked.
    void cancelToolOptEx(bool keepDiff);

signals:
    void sendTip(const QString &message);
    void clearTemperatureToolCheckState();

private:
    void compare();
    void deleteTools();
    void preset(int optId, bool save);

    GraphicsView *m_view = nullptr;
    RtAnalysisImgInfo *m_info = nullptr;
    ToolPresetDb *m_presets = nullptr;
};
