#pragma once

// The tool-bar operations of the analysis view (TemperatureToolOptId): drawing a tool kind, the
// shield limit, compare mode, delete and the two presets through the preset store. Works on the
// image view and the per-file state's tool operation; GUI thread only.

#include <QObject>

class GraphicsView;
class SharedAnalysisImgInfo;
class ToolPresetDb;

class AnalysisToolActions final : public QObject {
    Q_OBJECT

public:
    static constexpr int kMaxShields = 6;

    // None of the three is owned; all must outlive the object.
    AnalysisToolActions(GraphicsView *view, SharedAnalysisImgInfo *info, ToolPresetDb *presets,
                        QObject *parent = nullptr);

    // isOpenExtend: presets are saved (true) or loaded (false).
    void temperatureToolOpt(int optId, bool isOpenExtend);
    // Each returns the tool operation to none and unchecks the tool bar.
    void cancelToolOpt();
    void cancelDiffMode();
    void clearTempTools();

    int toolOpt() const;

signals:
    void sendTip(const QString &message);
    void clearTemperatureToolCheckState();

private:
    void setToolOpt(int optId);
    void compare();
    void preset(int optId, bool save);

    GraphicsView *m_view = nullptr;
    SharedAnalysisImgInfo *m_info = nullptr;
    ToolPresetDb *m_presets = nullptr;
};
