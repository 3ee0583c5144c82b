#pragma once

#include <QColor>
#include <QIcon>
#include <QLabel>
#include <QWidget>

class QSvgRenderer;

// Title strip at the head of a side panel: background strip, icon and title, all scaled with the font.
class BaseTitleWidget final : public QWidget {
    Q_OBJECT
public:
    explicit BaseTitleWidget(QWidget *parent = nullptr);

    void setTitle(const QString &title, const QIcon &icon);
    void setTitleFont(const QFont &font);
    void setTitleText(const QString &title);

    QString title() const { return m_title; }
    int iconSize() const { return m_iconSize; }
    int barHeight() const { return m_barHeight; }
    // Width of the background strip for the current bar height.
    int backgroundWidth() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void resizeToFont();

    static constexpr int extraHeight = 10;
    QIcon m_backgroundIcon;
    QIcon m_titleIcon;
    int m_iconSize = 20;
    int m_barHeight = 30;
    QString m_title;
};

// Legend entry of a trend chart: a short coloured line followed by the label's text.
class ChartLegendLabel final : public QLabel {
    Q_OBJECT
public:
    explicit ChartLegendLabel(QWidget *parent = nullptr);

    void setColor(const QColor &color);
    QColor color() const { return m_lineColor; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_lineColor = Qt::red;
};

// Label whose minimum size follows its text in the current font; owners call adjustSizeToText after
// changing either.
class DpiLabel final : public QLabel {
    Q_OBJECT
public:
    explicit DpiLabel(QWidget *parent = nullptr);

    void adjustSizeToText();
    // Pixels added to the text height by the next adjustSizeToText.
    void setExtraHeight(int pixels) { m_extraHeight = pixels; }

private:
    int m_extraHeight = 10;
};

// Label showing an SVG resource scaled to fit inside its size less a margin.
class SvgLabel final : public QLabel {
    Q_OBJECT
public:
    explicit SvgLabel(QWidget *parent = nullptr);

    // Loads name + ".svg".
    void setSvg(const QString &name, int margin);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_margin = 0;
    QSize m_naturalSize;
    QSvgRenderer *m_renderer = nullptr;
};

// Legend tag of a measurement tool: an upward triangle and the tool's name in the tool's colour.
class TempMeasureToolNameLabel final : public QLabel {
    Q_OBJECT
public:
    explicit TempMeasureToolNameLabel(QWidget *parent = nullptr);

    void setToolName(const QString &name);
    void setColor(const QColor &color);

    struct TagMetrics {
        int triangleWidth = 0;
        int triangleHeight = 0;
        int gap = 0;
    };
    // Triangle and gap for a font height, scaled from a 20-pixel font.
    static TagMetrics tagMetrics(int fontHeight);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_tagColor = Qt::red;
    QString m_toolName;
};
