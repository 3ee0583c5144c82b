#pragma once

// The series popup of the live chart: covers the live page, its panel opens beside the chart's series button.
// It keeps every live tool's colour slot and tells the chart of new and deleted tools; Cancel, the close
// button and a press outside the panel hide it and keep the checks made, which count at the next OK.
// GUI thread only.

#include "measurepanels/toolchartselectbase.h"

class RtToolChartSelectWidget final : public ToolChartSelectBase {
    Q_OBJECT
public:
    explicit RtToolChartSelectWidget(QWidget *parent = nullptr);

    // The lowest free colour slot for a new tool, announced with addGraphToChart; nothing when all are taken.
    void addTool(const QString &toolName);
    // The whole image and every tool of the list selected and published.
    void selectAll(const QStringList &toolNames);
    // The buttons labelled, coloured and checked for the list before the popup opens.
    void setToolNames(const QStringList &toolNames);
    // Tools forgotten; the whole image stays selected if it was.
    void clearButGlobal();

signals:
    void selectToolNamesChanged(const QMap<QString, QColor> &updateGraphToolNames);

protected:
    void emitSelection(const QMap<QString, QColor> &colors) override;
    void adjustSizes() override;
};
