#pragma once

#include "measurepanels/popupmenubutton.h"

#include <QList>
#include <QWidget>

#include <memory>

class BarSizer;
class QButtonGroup;
class SvgPushButton;

// Row of the six isotherm-mode buttons; a click emits its IsothermModelType, also on the checked
// button. The setters never emit. GUI thread only.
class IsothermModelWidget final : public QWidget {
    Q_OBJECT
public:
    explicit IsothermModelWidget(QWidget *parent = nullptr);
    ~IsothermModelWidget() override;

    void clearModeCheck();
    void setButtonSize(int side);
    int buttonsWidth() const;

    QButtonGroup *group() const { return m_group; }

signals:
    void isothermModelChanged(int isothermModel);

public slots:
    void setIsothermModelBtnChecked(int isothermModel);

protected:
    void changeEvent(QEvent *event) override;

private:
    QList<SvgPushButton *> m_buttons;
    QButtonGroup *m_group = nullptr;
    std::unique_ptr<BarSizer> m_sizer;
};

// The same six buttons in a column: the popup content of IsoMenuBtn.
class IsoLineModelWidget final : public QWidget {
    Q_OBJECT
public:
    explicit IsoLineModelWidget(QWidget *parent = nullptr);
    ~IsoLineModelWidget() override;

    void setModeChecked(int id);
    void clearModeCheck();
    void setButtonSize(int side);
    QSize sizeForButtons() const;

    QButtonGroup *group() const { return m_group; }

signals:
    void isothermModelChanged(int isothermModel);

protected:
    void changeEvent(QEvent *event) override;

private:
    QList<SvgPushButton *> m_buttons;
    QButtonGroup *m_group = nullptr;
    std::unique_ptr<BarSizer> m_sizer;
};

// One icon button standing in for the isotherm row when the tool row is narrow; its popup holds an
// IsoLineModelWidget whose choice it forwards.
class IsoMenuBtn final : public PopupMenuButton {
    Q_OBJECT
public:
    explicit IsoMenuBtn(QWidget *parent = nullptr);

    void clearModeCheck();
    void setButtonSize(int side);

    IsoLineModelWidget *column() const { return m_column; }

signals:
    void isothermModelChanged(int isothermModel);

public slots:
    void setIsothermModelBtnChecked(int isothermModel);

private:
    IsoLineModelWidget *m_column = nullptr;
};

// Enables the isotherm bar and menu unless the palette is one of the alarm palettes 7 to 9.
void setIsothermControlsForPalette(QWidget &isothermBar, QWidget &isothermMenu, int paletteId);
