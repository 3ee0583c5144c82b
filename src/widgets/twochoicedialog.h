#pragma once

#include "widgets/overlaypopup.h"

class QLabel;
class QPushButton;

// Yes-or-no question over the asking page: exec returns 1 for "是", 0 for "否" or a press outside.
class TwoChoiceDialog final : public OverlayPopup {
    Q_OBJECT
public:
    TwoChoiceDialog(const QString &question, QWidget *parent);

    QWidget *frame() const { return contentFrame(); }
    QWidget *bottomStrip() const { return m_bottomStrip; }
    QLabel *tipLabel() const { return m_tipLabel; }
    QPushButton *okButton() const { return m_okBtn; }
    QPushButton *noButton() const { return m_noBtn; }

private slots:
    void on_okBtn_clicked();
    void on_noBtn_clicked();

private:
    QLabel *m_tipLabel = nullptr;
    QWidget *m_bottomStrip = nullptr;
    QPushButton *m_okBtn = nullptr;
    QPushButton *m_noBtn = nullptr;
};
