#pragma once

#include <QVector>
#include <QWidget>

#include <initializer_list>
#include <utility>

class DpiLabel;
class QAbstractButton;
class QButtonGroup;
class QHBoxLayout;
class QVBoxLayout;
class SvgPushButton;

// Property panel of the report's table items: text alignment, text colour, the rows a table shows and the
// row/column edits of the free table. It never touches an item; every user action leaves as
// boolTableAttrChanged with a TableAttrType code. Kinds: 0 parameter table, 1 product information,
// 2 tool table, 3 comparison table, 4 free table. GUI thread.
class TableAttrWidget final : public QWidget {
    Q_OBJECT
public:
    explicit TableAttrWidget(int tableType, QWidget *parent = nullptr);
    ~TableAttrWidget() override;

    // Rebuilds the rows unless kind and item name are unchanged; kinds 2 and 3 take one row per name.
    void setTableType(int tableType, const QList<QString> &rowNames, const QString &itemName);
    // These check buttons without emitting; a code without a button changes nothing.
    void setAlignType(int code);
    void setColorType(int code);
    // Ignored unless there is one flag per row.
    void setRowsChecked(const QVector<bool> &flags);
    void setUiFont(const QFont &font);

signals:
    void boolTableAttrChanged(int attrType, int subAttr, bool value);

protected:
    void changeEvent(QEvent *event) override;

private:
    void setupUi();
    void retranslateUi();
    QButtonGroup *makeGroup(const char *objectName, bool exclusive,
                            std::initializer_list<std::pair<QAbstractButton *, int>> buttons);
    void setupGroups();
    SvgPushButton *addBarButton(QWidget *bar, QHBoxLayout *layout, const char *objectName, const QString &icon,
                                bool checkable);
    void fillKind(const QList<QString> &rowNames);
    void clearRows();
    void createRowItem(const QString &caption, int row);
    void adjustUiSize();
    void onRowClicked(int row);
    DpiLabel *rowLabel(int row) const;

    int m_tableType = 0;
    QString m_itemName;
    QList<QWidget *> m_rowWidgets;

    QVBoxLayout *m_verticalLayout = nullptr;
    QWidget *m_widget = nullptr;
    QVBoxLayout *m_mainLayout = nullptr;
    DpiLabel *m_editTitle = nullptr;
    QWidget *m_alignBar = nullptr;
    QWidget *m_changeTableBar = nullptr;
    QWidget *m_colorBar = nullptr;
    DpiLabel *m_mainTitleLabel = nullptr;
    SvgPushButton *m_leftAlignBtn = nullptr;
    SvgPushButton *m_centerAlignBtn = nullptr;
    SvgPushButton *m_rightAlignBtn = nullptr;
    SvgPushButton *m_addRowBtn = nullptr;
    SvgPushButton *m_addColBtn = nullptr;
    SvgPushButton *m_delRowBtn = nullptr;
    SvgPushButton *m_delColBtn = nullptr;
    SvgPushButton *m_drawBtn = nullptr;
    SvgPushButton *m_redPenBtn = nullptr;
    SvgPushButton *m_bluePenBtn = nullptr;
    SvgPushButton *m_orangePenBtn = nullptr;
    SvgPushButton *m_greenPenBtn = nullptr;
    SvgPushButton *m_blackPenBtn = nullptr;

    QButtonGroup *m_alignGroup = nullptr;
    QButtonGroup *m_editGroup = nullptr;
    QButtonGroup *m_colorGroup = nullptr;
    QButtonGroup *m_rowGroup = nullptr;
};
