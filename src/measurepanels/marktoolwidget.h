#pragma once

#include <QList>
#include <QWidget>

#include <memory>

class BarSizer;
class SvgPushButton;

// Column of four independent toggles for the marks drawn on the image; a click emits its MarkType and
// the new check state. setMarkStates never emits. GUI thread only.
class MarkToolWidget final : public QWidget {
    Q_OBJECT
public:
    explicit MarkToolWidget(QWidget *parent = nullptr);
    ~MarkToolWidget() override;

    void setMarkStates(bool center, bool max, bool min, bool text);
    void setButtonSize(int side);
    QSize sizeForButtons() const;

    // In MarkType order.
    const QList<SvgPushButton *> &buttons() const { return m_buttons; }

signals:
    void sendMarkOpenState(int markType, bool isOpen);

private slots:
    void on_centerMarkBtn_clicked();
    void on_maxMarkBtn_clicked();
    void on_minMarkBtn_clicked();
    void on_textMarkBtn_clicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    QList<SvgPushButton *> m_buttons;
    std::unique_ptr<BarSizer> m_sizer;
};
