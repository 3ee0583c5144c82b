#pragma once

// The frame shared by the trend charts of the recording page and of the live page: a title bar of six name
// labels, the series button, the maximum, minimum and average toggles, the export and extend buttons, and the
// plot with the whole image ("G", "全图") and the chosen tools' series, their name labels and the hover
// readout while extended. What feeds the points and what the export does is the subclass's. GUI thread only.

#include <QColor>
#include <QMap>
#include <QSize>
#include <QStringList>
#include <QWidget>

#include <memory>

class DpiLabel;
class QCustomPlot;
class QMouseEvent;
class TempMeasureToolNameLabel;
class TrendChartHover;
class TrendChartSeries;

class TrendChartWidget : public QWidget {
    Q_OBJECT
public:
    // What differs between the charts.
    struct Look {
        const char *trContext = nullptr; // translation context of the chart's texts
        QSize initialSize;
        double timeWindowSeconds = 0.0; // length of the visible time window
        Qt::TimeSpec timeSpec = Qt::UTC; // how keys (seconds since the epoch) are read as date-times
        int popupWidth = 0; // hover popup width before any DPI change
    };

    ~TrendChartWidget() override;

    void setTempUnit(int unit);
    int tempUnit() const;
    bool isMaxShown() const;
    bool isMinShown() const;
    bool isAvgShown() const;
    bool getExtendBtnState() const;

    const TrendChartSeries &series() const { return *m_series; }
    const TrendChartHover &hover() const { return *m_hover; }
    QCustomPlot *plot() const { return customPlot; }
    const QStringList &showOrder() const { return m_showOrder; }
    // The title bar's name labels, markLabel_1 .. markLabel_6.
    const QList<TempMeasureToolNameLabel *> &nameLabels() const { return m_nameLabels; }
    // The text each name label was given, in the same order.
    const QStringList &nameLabelTexts() const { return m_labelTexts; }

signals:
    void openChartSelectWidget(int posX, int posY, bool isDown);
    void extendFullScreen(bool on);
    void showTip(const QString &tip);

public slots:
    void addGraphToChart(const QString &toolName, const QColor &color);
    void removeGraphToChart(const QString &toolName);
    void setExtendBtn(bool isChecked);
    void setExtendBtn();
    void clearButGlobalChart();
    virtual void clearChart();
    void clearAll();
    void setNewFont(const QFont &font);
    void dpiToChangedUI(double scaleFactor);
    void on_extendBtn_clicked();
    void mouseMove(QMouseEvent *event);
    virtual void on_excelBtn_clicked() = 0;
    void on_maxTRB_clicked(bool checked);
    void on_minTRB_clicked(bool checked);
    void on_avgTRB_clicked(bool checked);

protected:
    TrendChartWidget(const Look &look, QWidget *parent);

    void changeEvent(QEvent *event) override;

    // Shows the chosen names ("G" for the whole image) with their colours in the order given, labels the
    // first six, and replots when isRepaint.
    void applySelection(const QMap<QString, QColor> &names, const QStringList &order, bool isRepaint);
    enum class ExportFilter { AllShown, WithSeries };
    // "G" when shown, then every shown name of the order (with WithSeries: only those that have a series).
    QStringList exportNames(ExportFilter filter) const;
    TrendChartSeries &mutableSeries() { return *m_series; }
    TrendChartHover &mutableHover() { return *m_hover; }
    void replot();

private:
    struct Form;

    void buildPlot();
    void updateButtonSizes();
    void applyStatisticChoice();
    // The name label at index shows the name in the colour.
    void showNameLabel(int index, const QString &name, const QColor &color);
    void hideNameLabelsFrom(int first);

    const Look m_look;
    std::unique_ptr<Form> ui;
    DpiLabel *unitLabel = nullptr;
    QCustomPlot *customPlot = nullptr;
    std::unique_ptr<TrendChartSeries> m_series;
    std::unique_ptr<TrendChartHover> m_hover;
    QList<TempMeasureToolNameLabel *> m_nameLabels;
    QStringList m_labelTexts;
    QStringList m_showOrder;
};
