#pragma once

#include "widgets/overlaypopup.h"

class QLabel;
class QPushButton;

// "是否删除全部工具" over the main window (pass findMainWindow() as parent): exec returns 1 for "是",
// 0 for "否" or a press outside the panel. The focus starts on "否". GUI thread only.
class ClearTempToolTipDialog final : public OverlayPopup {
    Q_OBJECT
public:
    explicit ClearTempToolTipDialog(QWidget *parent);

    QWidget *panel() const { return contentFrame(); }
    QPushButton *okButton() const { return m_okBtn; }
    QPushButton *cancelButton() const { return m_cancelBtn; }

protected:
    void changeEvent(QEvent *event) override;

private:
    QLabel *m_label = nullptr;
    QPushButton *m_okBtn = nullptr;
    QPushButton *m_cancelBtn = nullptr;
};

// "保存或者读取预设%1" over the main window: exec returns 1 for "保存", 0 for "读取" and -1 for a
// press outside the panel. The focus starts on "读取". GUI thread only.
class PresetTipDialog final : public OverlayPopup {
    Q_OBJECT
public:
    PresetTipDialog(int presetNumber, QWidget *parent);

    QWidget *panel() const { return contentFrame(); }
    QWidget *buttonRow() const { return m_buttonRow; }
    QLabel *label() const { return m_label; }
    QPushButton *saveButton() const { return m_saveBtn; }
    QPushButton *readButton() const { return m_readBtn; }

private slots:
    void on_readBtn_clicked();
    void on_saveBtn_clicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    int m_presetNumber = 0;
    QLabel *m_label = nullptr;
    QWidget *m_buttonRow = nullptr;
    QPushButton *m_saveBtn = nullptr;
    QPushButton *m_readBtn = nullptr;
};
