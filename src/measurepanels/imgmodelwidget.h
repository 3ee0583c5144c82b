#pragma once

#include <QList>
#include <QWidget>

#include <memory>

class BarSizer;
class QButtonGroup;
class SvgPushButton;

// Column of the six image-mode buttons; a click emits its ImgModelType, also on the checked button.
// The setters never emit. GUI thread only.
class ImgModelWidget final : public QWidget {
    Q_OBJECT
public:
    explicit ImgModelWidget(QWidget *parent = nullptr);
    ~ImgModelWidget() override;

    void setModeChecked(int id);
    void clearModeCheck();
    void setDualChannelVisible(bool visible);
    void setButtonSize(int side);
    // Counts all six buttons, a hidden dual-channel button included.
    QSize sizeForButtons() const;

    QButtonGroup *group() const { return m_group; }

signals:
    void imgModelChange(int model);

public slots:
    void delModeBtnClicked(int btnId);

protected:
    void changeEvent(QEvent *event) override;

private:
    QList<SvgPushButton *> m_buttons;
    QButtonGroup *m_group = nullptr;
    std::unique_ptr<BarSizer> m_sizer;
};
