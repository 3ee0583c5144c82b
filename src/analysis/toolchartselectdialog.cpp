/*
 * Runs the tool choice as a blocking call on top of the parent widget. exec shows the overlay and
 * waits in its own event loop; ok, cancel or a click beside the popup sets result and closes the
 * widget, and closeEvent ends the loop. The choice itself arrives separately through
 * selectToolNamesChanged.
 */
#include "analysis/toolchartselectdialog.h"

#include "analysis/toolchartselectwidget.h"

#include <QCloseEvent>
#include <QMouseEvent>

ToolChartSelectDialog::ToolChartSelectDialog(const QStringList &toolNames, QWidget *parent)
    : QWidget(parent)
{
    inner = new ToolChartSelectWidget(this);
    if (parent)
        setGeometry(0, 0, parent->width(), parent->height());
    for (const QString &name : toolNames)
        inner->addTool(name);
    inner->selectAllTools(toolNames);
    inner->updateTools(toolNames);

    // Connected after the initial selection above, so nothing that emits reaches the getters.
    // result is set before close, because close ends the loop whose caller returns it.
    connect(inner, &ToolChartSelectWidget::ok, this, [this] {
        result = 1;
        close();
    });
    connect(inner, &ToolChartSelectWidget::cancel, this, [this] {
        result = 0;
        close();
    });
    connect(inner, &ToolChartSelectWidget::selectToolNamesChanged, this,
            [this](const QMap<QString, QColor> &colors, const QStringList &names, const QString &) {
                containsGlobal = colors.contains(ToolChartSelectWidget::kGlobalName);
                confirmedNames = names;
                confirmedColors.clear();
                // Keeps the colours parallel to the names; a name without a colour gets an invalid
                // QColor.
                for (const QString &name : names)
                    confirmedColors.append(colors.value(name));
            });
}

int ToolChartSelectDialog::exec()
{
    inner->resizeForCenter();
    inner->move((width() - inner->width()) / 2, (height() - inner->height()) / 2);
    inner->show();
    show();
    raise();
    loop.exec();
    return result;
}

void ToolChartSelectDialog::mousePressEvent(QMouseEvent *event)
{
    if (!inner->geometry().contains(event->pos())) {
        result = 0;
        close();
        return;
    }
    QWidget::mousePressEvent(event);
}

void ToolChartSelectDialog::closeEvent(QCloseEvent *event)
{
    loop.exit(0);
    QWidget::closeEvent(event);
}
