#pragma once

#include "measurepanels/popupmenubutton.h"

#include <QList>
#include <QWidget>

#include <memory>

class BarSizer;
class QButtonGroup;
class SvgPushButton;

// Row of the three flip buttons; every click emits its TransformType. The image view holds whether
// the image is flipped. GUI thread only.
class TransformOptWidget final : public QWidget {
    Q_OBJECT
public:
    explicit TransformOptWidget(QWidget *parent = nullptr);
    ~TransformOptWidget() override;

    void setButtonSize(int side);
    int buttonsWidth() const;

    QButtonGroup *group() const { return m_group; }

signals:
    void transformTypeChanged(int type);

protected:
    void changeEvent(QEvent *event) override;

private:
    QList<SvgPushButton *> m_buttons;
    QButtonGroup *m_group = nullptr;
    std::unique_ptr<BarSizer> m_sizer;
};

// The same three buttons in a column: the popup content of MoreTransformMenuBtn. Presses on its
// background stay with it and never reach the menu.
class MoreTransformWidget final : public QWidget {
    Q_OBJECT
public:
    explicit MoreTransformWidget(QWidget *parent = nullptr);
    ~MoreTransformWidget() override;

    void setButtonSize(int side);
    QSize sizeForButtons() const;

    QButtonGroup *group() const { return m_group; }

signals:
    void transformTypeChanged(int type);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QList<SvgPushButton *> m_buttons;
    QButtonGroup *m_group = nullptr;
    std::unique_ptr<BarSizer> m_sizer;
};

// One icon button standing in for the flip row when the tool row is narrow; its popup holds a
// MoreTransformWidget whose clicks it forwards.
class MoreTransformMenuBtn final : public PopupMenuButton {
    Q_OBJECT
public:
    explicit MoreTransformMenuBtn(QWidget *parent = nullptr);

    void setButtonSize(int side);

    MoreTransformWidget *column() const { return m_column; }

signals:
    void transformTypeChanged(int type);

private:
    MoreTransformWidget *m_column = nullptr;
};
