#pragma once

#include <QIcon>
#include <QPushButton>
#include <QToolButton>

// Push button painting a two-state SVG icon: name + ".svg", and name + "_check.svg" when it exists.
class SvgPushButton final : public QPushButton {
    Q_OBJECT
public:
    explicit SvgPushButton(QWidget *parent = nullptr);

    // style is accepted for symmetry with SvgToolButton and has no effect here.
    void setIconName(const QString &name, int margin, int style = 0);
    void setIconAlignment(Qt::Alignment alignment);
    void setSvgIconSize(int size);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_margin = 4;
    int m_iconSize = -1;
    QIcon m_checkedIcon;
    QIcon m_normalIcon;
    Qt::Alignment m_alignment = Qt::AlignCenter;
};

// Tool button painting a two-state SVG icon; style 3 keeps the icon's colours when disabled.
class SvgToolButton final : public QToolButton {
    Q_OBJECT
public:
    explicit SvgToolButton(QWidget *parent = nullptr);

    void setIconName(const QString &name, int margin, int style = 0);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_margin = 10;
    QIcon m_checkedIcon;
    QIcon m_normalIcon;
    bool m_keepColorsWhenDisabled = false;
};

// Every opaque pixel of the pixmap takes the colour; transparent pixels stay transparent.
QPixmap tintedPixmap(QPixmap pixmap, const QColor &color);
