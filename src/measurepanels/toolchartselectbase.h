#pragma once

// The frame shared by the series popups of the recording chart and of the live chart. The popup in which the
// user chooses the series of the trend chart: "全图" (the whole image, series "G")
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

class ToolChartSelectBase : public QWidget {
    Q_OBJECT
public:
    // Whether Cancel and the close button take back the checks made since the last confirmation.
    enum class Dismiss { RestoreChecks, KeepChecks };
    // What differs between the popups.
    struct Look {
        const char *trContext = nullptr; // translation context of the popup's texts
        int panelHeight = 0; // the panel's height before any font change
        int panelSpacing = 0; // spacing and margins of the panel's layout
        int panelMargin = 0;
        int bottomMargin = 0; // top and bottom margins of the legend and button row
        int bottomMinHeight = 0; // minimum height of that row
        Dismiss dismiss = Dismiss::RestoreChecks;
    };

    static constexpr int kSlotCount = 1000;
    static constexpr int kColorOffset = 3;
    static constexpr int kButtonsPerRow = 4;
    static constexpr int kInitialRows = 5;
    static constexpr int kSpareRows = 5;
    static inline const QString kGlobalName = QStringLiteral("G");

    ~ToolChartSelectBase() override;

    // The colour of a slot's series; a name without a slot counts as slot 0; "G" is white.
    static QColor slotColor(int slot);
    QColor seriesColor(const QString &toolName) const;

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
    ToolChartSelectBase(const Look &look, QWidget *parent);

    enum class SlotResult { Taken, Known, Full };
    // The lowest free colour slot for a new name, announced with addGraphToChart.
    SlotResult takeToolSlot(const QString &toolName);
    // Publishes a selection (selectAllTools and OK); showNames holds its tools in button order.
    virtual void emitSelection(const QMap<QString, QColor> &colors) = 0;
    // Title, rows, legends and panel sized from the font.
    virtual void adjustSizes();
    QString trText(const char *text) const;

    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Form;

    void addButtonRow(bool firstRow);
    void layoutButtonRows(int toolCount);
    void buttonClicked(QAbstractButton *button);

    const Look m_look;
    std::unique_ptr<Form> ui;
    QButtonGroup *buttonGroup = nullptr;
    QByteArray slotFlags;
    QMap<QString, int> toolSlots;
    QSet<QString> checkedNames;
    QSet<QString> committedNames;
    QStringList showNames;
    QVector<QWidget *> buttonRows;
};
