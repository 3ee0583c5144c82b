#pragma once

#include <QList>
#include <QWidget>

#include <memory>

class BarSizer;
class SvgPushButton;

// Row of four independent toggles opening the line chart, histogram, 3-D view and image adjustment;
// a click emits its OtherOptBtnType and the new check state. The uncheck operations never emit. GUI
// thread only.
class OtherOptWidget final : public QWidget {
    Q_OBJECT
public:
    explicit OtherOptWidget(QWidget *parent = nullptr);
    ~OtherOptWidget() override;

    void uncheckAll();
    void uncheckHistogramAndAdjust();
    void uncheckImageAdjust();
    void hideHistogramAnd3D();
    void setButtonSize(int side);
    // Counts two buttons while the 3-D toggle is hidden, four otherwise.
    int buttonsWidth() const;

    // In OtherOptBtnType order.
    const QList<SvgPushButton *> &buttons() const { return m_buttons; }

signals:
    void changeOtherOptBtnCheckState(int btnType, bool isCheck);

private slots:
    void on_chartBtn_clicked(bool checked);
    void on_histogramBtn_clicked(bool checked);
    void on_show3DBtn_clicked(bool checked);
    void on_settingBtn_clicked(bool checked);

protected:
    void changeEvent(QEvent *event) override;

private:
    QList<SvgPushButton *> m_buttons;
    std::unique_ptr<BarSizer> m_sizer;
};
