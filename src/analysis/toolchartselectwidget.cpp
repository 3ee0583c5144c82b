/*
 * Configures the shared selection popup for the recording chart and passes its selections on. The
 * base class does the slot and check handling; this class supplies the look at construction and
 * overrides emitSelection to add the shown names to the colours.
 */
#include "analysis/toolchartselectwidget.h"

#include "analysis/analysislog.h"

namespace {

// The texts the selection popup translates in this context (Look::trContext), listed for lupdate.
[[maybe_unused]] const char *const kSharedTexts[] = {
    QT_TRANSLATE_NOOP("ToolChartSelectWidget", "目标对象"), QT_TRANSLATE_NOOP("ToolChartSelectWidget", "最大值"),
    QT_TRANSLATE_NOOP("ToolChartSelectWidget", "最小值"),   QT_TRANSLATE_NOOP("ToolChartSelectWidget", "平均值"),
    QT_TRANSLATE_NOOP("ToolChartSelectWidget", "确定"),     QT_TRANSLATE_NOOP("ToolChartSelectWidget", "取消"),
    QT_TRANSLATE_NOOP("ToolChartSelectWidget", "全图"),
};

ToolChartSelectBase::Look recordingPopupLook()
{
    ToolChartSelectBase::Look look;
    // Must equal the context in kSharedTexts, or the popup's texts are looked up where no
    // translation exists.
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
    // QStringList::last must not be called on an empty list, so an empty selection sends a null
    // string as the last tool.
    const QStringList &names = shownToolNames();
    emit selectToolNamesChanged(colors, names, names.isEmpty() ? QString() : names.last());
}
