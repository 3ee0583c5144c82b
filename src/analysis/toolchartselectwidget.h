#pragma once

// The popup in which the user chooses the series of the trend chart: "全图" (the whole image, series "G")
// and one checkable cell per tool, four to a row, with the legend of the three curve colours and "确定" and
// "取消". It also keeps every announced tool's colour slot, from which the tool's series colour follows.
// GUI thread only.

#include <QColor>
#include <QMap>
#include <QSet>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <memory>

class QAbstractButton;
class QButtonGroup;
class TempMeasureToolSelectBtn;

class ToolChartSelectWidget final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSlotCount = 1000;
    static constexpr int kColorOffset = 3;
    static constexpr int kButtonsPerRow = 4;
    static constexpr int kInitialRows = 5;
    static constexpr int kSpareRows = 5;
    static inline const QString kGlobalName = QStringLiteral("G");

    explicit ToolChartSelectWidget(QWidget *parent = nullptr);
    ~ToolChartSelectWidget() override;

    // The colour of a slot's series; a name without a slot counts as slot 0; "G" is white.
    static QColor slotColor(int slot);
    QColor seriesColor(const QString &toolName) const;

    void addTool(const QString &toolName);
    void removeTool(const QString &toolName);
    void clearTools();
    void clearToolsButGlobal();
    void resetSelection();
    void clearCheckFlags();
    void selectAllTools(const QStringList &toolNames);
    void updateTools(const QStringList &toolNames);
    void setNewFont(const QFont &font);

    // -1 when the name has no slot.
    int toolSlot(const QString &toolName) const { return toolSlots.value(toolName, -1); }
    const QSet<QString> &checkedToolNames() const { return checkedNames; }
    const QStringList &shownToolNames() const { return showNames; }
    int rowCount() const { return buttonRows.size(); }
    int visibleRowCount() const;
    QAbstractButton *toolButton(int id) const;
    QWidget *frame() const;
    QWidget *titleWidget() const;
    QWidget *legend(int index) const;
    QWidget *buttonRow(int index) const { return buttonRows.value(index); }

signals:
    void selectToolNamesChanged(const QMap<QString, QColor> &updateGraphToolNames, const QStringList &showNames,
                                const QString &lastToolName);
    void addGraphToChart(const QString &toolName, const QColor &color);
    void removeGraphToChart(const QString &toolName);
    void cancel();
    void ok();

public slots:
    // Places the frame at the point and shows the popup; scaleFactor has no effect.
    void showDialog(int posX, int posY, bool isDown, double scaleFactor);
    void resizeForCenter();
    void on_okBtn_clicked();
    void on_cancelBtn_clicked();
    void on_closeBtn_clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Form;

    void addButtonRow(bool firstRow);
    void layoutButtonRows(int toolCount);
    void adjustSizes();
    void buttonClicked(QAbstractButton *button);
    void emitSelection(const QMap<QString, QColor> &colors);

    std::unique_ptr<Form> ui;
    QButtonGroup *buttonGroup = nullptr;
    QByteArray slotFlags;
    QMap<QString, int> toolSlots;
    QSet<QString> checkedNames;
    QSet<QString> committedNames;
    QStringList showNames;
    QVector<QWidget *> buttonRows;
};
