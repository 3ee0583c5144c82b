#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

class DpiLabel;
class QButtonGroup;
class QVBoxLayout;

// Property panel of the histogram and line-chart items: one exclusive radio row per tool the chart can
// draw. A click leaves as boolAttrChanged(row index, checked). GUI thread.
class ChartAttrWidget final : public QWidget {
    Q_OBJECT
public:
    // kind 0 histogram, any other the line chart.
    explicit ChartAttrWidget(int kind, QWidget *parent = nullptr);

    // Nothing for the kind and item shown already; else the rows are rebuilt and row checkedIndex is
    // checked (none when no row has that index). Emits nothing.
    void setChartItems(int kind, const QStringList &names, const QString &itemName, int checkedIndex);
    void relayoutForFont();
    void setNewFont(const QFont &font);

    QButtonGroup *buttonGroup() const { return m_group; }
    DpiLabel *titleLabel() const { return m_title; }

signals:
    void boolAttrChanged(int attrType, bool value);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void addRow(int index, const QString &name);
    void clearRows();

    int m_kind = 0;
    QString m_itemName;
    QVBoxLayout *m_mainLayout = nullptr;
    DpiLabel *m_title = nullptr;
    QButtonGroup *m_group = nullptr;
    QList<QWidget *> m_rows;
};
