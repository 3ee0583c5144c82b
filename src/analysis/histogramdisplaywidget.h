#pragma once

#include <QSharedPointer>
#include <QWidget>

#include <memory>

class QCPAxisTickerText;
class QCPBars;
class QCustomPlot;
class QLabel;
class QMouseEvent;
struct TempToolInfo;

// The histogram panel: the selected tool's name, maximum, minimum and average, and nine bars with the
// share of its samples in each temperature bin; hovering shows a bar's percentage. GUI thread only.
class HistogramDisplayWidget final : public QWidget {
    Q_OBJECT
public:
    explicit HistogramDisplayWidget(QWidget *parent = nullptr);
    ~HistogramDisplayWidget() override;

    // Temperatures of the record in Celsius, shown in the unit.
    void setHistogramData(const TempToolInfo &tool, int unit);
    void clearHistogram();

    QCustomPlot *plot() const;
    QCPBars *bars() const { return m_bars; }
    QLabel *hoverLabel() const { return m_hoverLabel; }

protected:
    void changeEvent(QEvent *event) override;

private:
    struct Form;

    void showHoverLabel(QMouseEvent *event);
    void fitHoverLabel();

    std::unique_ptr<Form> m_form;
    QCPBars *m_bars = nullptr;
    QLabel *m_hoverLabel = nullptr;
    QSharedPointer<QCPAxisTickerText> m_ticker;
};
