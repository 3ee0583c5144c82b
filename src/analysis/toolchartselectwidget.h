#pragma once

// The series popup of the recording chart: Cancel and the close button take back the checks made since the
// last confirmation; a selection goes out with its tools in button order and the last of them.
// GUI thread only.

#include "measurepanels/toolchartselectbase.h"

class ToolChartSelectWidget final : public ToolChartSelectBase {
    Q_OBJECT
public:
    explicit ToolChartSelectWidget(QWidget *parent = nullptr);

    void addTool(const QString &toolName);

signals:
    void selectToolNamesChanged(const QMap<QString, QColor> &updateGraphToolNames, const QStringList &showNames,
                                const QString &lastToolName);

protected:
    void emitSelection(const QMap<QString, QColor> &colors) override;
};
