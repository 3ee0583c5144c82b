#include "analysis/toolchartselectwidget.h"

#include "analysis/analysislog.h"

namespace {

ToolChartSelectBase::Look recordingPopupLook()
{
    ToolChartSelectBase::Look look;
    look.trContext = "ToolChartSelectWidget";
    look.panelHeight = 216;
    look.bottomMargin = 10;
    look.dismiss = ToolChartSelectBase::Dismiss::RestoreChecks;
    return look;
}

} // namespace

ToolChartSelectWidget::ToolChartSelectWidget(QWidget *parent)
    : ToolChartSelectBase(recordingPopupLook(), parent)
{ }

void ToolChartSelectWidget::addTool(const QString &toolName)
{
    if (takeToolSlot(toolName) == SlotResult::Full)
        qCDebug(lcAnalysis) << "no free chart colour slot for" << toolName;
}

void ToolChartSelectWidget::emitSelection(const QMap<QString, QColor> &colors)
{
    const QStringList &names = shownToolNames();
    emit selectToolNamesChanged(colors, names, names.isEmpty() ? QString() : names.last());
}
