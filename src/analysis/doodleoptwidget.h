#pragma once

#include <QList>
#include <QWidget>

#include <memory>

class BarSizer;
class QButtonGroup;
class SvgPushButton;

// Vertical doodle panel of the media page: finish, five pens, undo, clear and cancel. Emits a
// DoodleOptId: a pen code on the press of a pen (also the checked one), 5 undo, 6 clear and 7 for
// both finish and cancel. It never hides itself. GUI thread only.
class DoodleOptWidget final : public QWidget {
    Q_OBJECT
public:
    explicit DoodleOptWidget(QWidget *parent = nullptr);
    ~DoodleOptWidget() override;

    // 0 to 4, or -1 when no pen is checked.
    int checkedPen() const;
    void setButtonSize(int side);

    // Top to bottom.
    const QList<SvgPushButton *> &buttons() const { return m_buttons; }

signals:
    void doodleOptChange(int optId);

private slots:
    void on_okBtn_clicked();
    void on_cancelBtn_clicked();
    void on_returnBtn_clicked();
    void on_clearBtn_clicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    QList<SvgPushButton *> m_buttons;
    QButtonGroup *m_group = nullptr;
    std::unique_ptr<BarSizer> m_sizer;
};
