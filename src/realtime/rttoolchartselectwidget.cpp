/*
 * Adapts the shared series popup to the live page: the base class keeps the colour slots and
 * checks, and this class supplies the look, the translation context and the signal. Calls for the
 * tool list pass straight to the base; a confirmed selection returns through emitSelection as
 * selectToolNamesChanged.
 */
#include "realtime/rttoolchartselectwidget.h"

#include "realtime/realtimelog.h"

namespace {

// The texts the selection popup translates in this context (Look::trContext), listed for lupdate.
[[maybe_unused]] const char *const kSharedTexts[] = {
    QT_TRANSLATE_NOOP("RtToolChartSelectWidget", "目标对象"), QT_TRANSLATE_NOOP("RtToolChartSelectWidget", "最大值"),
    QT_TRANSLATE_NOOP("RtToolChartSelectWidget", "最小值"),   QT_TRANSLATE_NOOP("RtToolChartSelectWidget", "平均值"),
    QT_TRANSLATE_NOOP("RtToolChartSelectWidget", "确定"),     QT_TRANSLATE_NOOP("RtToolChartSelectWidget", "取消"),
    QT_TRANSLATE_NOOP("RtToolChartSelectWidget", "全图"),
};

// trContext must match the context in kSharedTexts, since a translation is looked up by context
// and text together.
ToolChartSelectBase::Look livePopupLook()
{
    ToolChartSelectBase::Look look;
    look.trContext = "RtToolChartSelectWidget";
    look.panelHeight = 230;
    look.panelSpacing = 6;
    look.panelMargin = 2;
    look.bottomMargin = 0;
    look.bottomMinHeight = 50;
    look.dismiss = ToolChartSelectBase::Dismiss::KeepChecks;
    return look;
}

} // namespace

RtToolChartSelectWidget::RtToolChartSelectWidget(QWidget *parent)
    : ToolChartSelectBase(livePopupLook(), parent)
{ }

// When no slot is free the tool is left out of the popup's slots and only a debug line tells of
// it.
void RtToolChartSelectWidget::addTool(const QString &toolName)
{
    if (takeToolSlot(toolName) == SlotResult::Full)
        qCDebug(lcRealtime) << "err" << -1;
}

void RtToolChartSelectWidget::selectAll(const QStringList &toolNames)
{
    selectAllTools(toolNames);
}

void RtToolChartSelectWidget::setToolNames(const QStringList &toolNames)
{
    updateTools(toolNames);
}

void RtToolChartSelectWidget::clearButGlobal()
{
    clearToolsButGlobal();
    qCDebug(lcRealtime) << "clearButGlobal mSelectToolNames" << checkedToolNames();
}

void RtToolChartSelectWidget::emitSelection(const QMap<QString, QColor> &colors)
{
    emit selectToolNamesChanged(colors);
}

// An earlier call left the maximum at the old fixed size, which would cap the new one; it is
// lifted before the base measures, and the result is then fixed again.
void RtToolChartSelectWidget::adjustSizes()
{
    // The panel's size is fixed from the font, so that no layout request changes it.
    frame()->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    ToolChartSelectBase::adjustSizes();
    frame()->setFixedSize(frame()->size());
}
