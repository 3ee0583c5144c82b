#pragma once

#include <QColor>
#include <QIcon>
#include <QList>
#include <QPushButton>
#include <QWidget>

#include <memory>

class BarSizer;
class QButtonGroup;
class SvgPushButton;

// The measuring tool bar: ten square icon buttons whose clicks become TemperatureToolOptId codes
// on temperatureToolOpt. The tool buttons form an exclusive group; Delete is not checkable and also
// fires on the "Del" key. GUI thread only.
class TemperatureToolOptWidget final : public QWidget {
    Q_OBJECT
public:
    explicit TemperatureToolOptWidget(QWidget *parent = nullptr);
    ~TemperatureToolOptWidget() override;

    bool isCompareChecked() const;
    void setButtonSize(int side);
    int buttonsWidth() const;
    void setSmartOutlineEnabled(bool enabled);

    // The buttons in layout order.
    const QList<SvgPushButton *> &buttons() const { return m_buttons; }
    QButtonGroup *group() const { return m_group; }

signals:
    void temperatureToolOpt(int optId);

public slots:
    // Unchecks the checked button, if any; emits nothing.
    void clearTemperatureToolCheckState();

protected:
    void changeEvent(QEvent *event) override;

private:
    QList<SvgPushButton *> m_buttons;
    QButtonGroup *m_group = nullptr;
    std::unique_ptr<BarSizer> m_sizer;
};

// Selector of a measuring tool in the chart rows: a triangle and the caption in the tool's colour and
// a radio mark following the checked state. Takes no focus; users make it checkable.
class TempMeasureToolSelectBtn final : public QPushButton {
    Q_OBJECT
public:
    explicit TempMeasureToolSelectBtn(QWidget *parent = nullptr);

    void setColor(const QColor &color);
    void setSeparatorVisible(bool visible);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color = Qt::white;
    bool m_separatorVisible = true;
    QIcon m_radioIcon;
    QIcon m_radioCheckedIcon;
};
