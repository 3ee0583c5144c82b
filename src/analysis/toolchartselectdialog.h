#pragma once

// A ToolChartSelectWidget as a modal overlay over the main window with its own event loop: built from the
// page's tool names with everything chosen, exec returns 1 once the user confirmed and 0 otherwise; the
// getters then give the confirmed choice. GUI thread only.

#include <QColor>
#include <QEventLoop>
#include <QList>
#include <QStringList>
#include <QWidget>

class ToolChartSelectWidget;

class ToolChartSelectDialog final : public QWidget {
    Q_OBJECT
public:
    // parent: the main window (findMainWindow()); the overlay covers it.
    ToolChartSelectDialog(const QStringList &toolNames, QWidget *parent);

    int exec();
    // Meaningful after exec returned 1; empty and false before a confirmation.
    bool isContainG() const { return containsGlobal; }
    QStringList selectToolName() const { return confirmedNames; }
    QList<QColor> selectToolColor() const { return confirmedColors; }

    ToolChartSelectWidget *selectWidget() const { return inner; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    ToolChartSelectWidget *inner = nullptr;
    QEventLoop loop;
    int result = 0;
    QList<QColor> confirmedColors;
    QStringList confirmedNames;
    bool containsGlobal = false;
};
