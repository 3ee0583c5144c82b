#pragma once

#include "widgets/nativewindowtemplate.h"

#include <QDialog>

class AutoWidthBtn;
class QAbstractButton;
class QButtonGroup;
class QLabel;
class QScrollArea;

// Frame of the album's folder-choice dialogs: a title bar, a scroll area of checkable rows placed
// by coordinates (row i at y = i * rowHeight + 2) and the "确定" and "取消" buttons.
class FolderChoiceDialog : public NativeWindowTemplate<QDialog> {
    Q_OBJECT
public:
    QButtonGroup *group() const { return m_group; }
    QLabel *titleLabel() const { return m_title; }

protected:
    // growth: the dialog grows by (growth * h - 20 * growth) / 2 in width and twice that in height.
    FolderChoiceDialog(const QString &title, int growth, QWidget *parent);

    // Adds a row to the group with the next id; the content grows to hold every row.
    void addRow(QAbstractButton *row);
    QWidget *content() const { return m_content; }
    int rowHeight() const { return m_rowHeight; }
    double scale() const { return m_scale; }
    void setButtonTexts();
    void resizeEvent(QResizeEvent *event) override;

    static const char *const kRowStyle;

private:
    void relayoutRows();

    QLabel *m_title = nullptr;
    QScrollArea *m_scrollArea = nullptr;
    QWidget *m_content = nullptr;
    QButtonGroup *m_group = nullptr;
    AutoWidthBtn *m_okBtn = nullptr;
    AutoWidthBtn *m_cancelBtn = nullptr;
    int m_rowHeight = 40;
    double m_scale = 1.0;
};
