/*
 * Shows one tool's temperature figures above a QCustomPlot bar chart whose nine bars stand at keys
 * 1 to 9. setHistogramData takes heights and tick labels from histogramBars, loads them into the
 * bars and the ticker and replots; clearHistogram empties the bars and replots too. A mouse move
 * puts a hover label on the nearest bar, and each finished replot rescales that label to the axis
 * and hides it. The form has to be set up first, because the bars, the ticker and the hover label
 * are attached to its plot.
 */
#include "analysis/histogramdisplaywidget.h"

#include "analysis/histogrambins.h"
#include "base/temptooltypes.h"
#include "base/units.h"
#include "measurepanels/resultviewresources.h"
#include "widgets/labels.h"

#include <qcustomplot.h>

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

const QColor kAxisColor(86, 88, 90);

void styleAxis(QCPAxis *axis)
{
    const QPen pen(kAxisColor, 1, Qt::SolidLine);
    axis->setBasePen(pen);
    axis->setTickPen(pen);
    axis->setTickLabelColor(Qt::white);
    axis->setSubTicks(false);
    axis->grid()->setPen(QPen(kAxisColor, 1, Qt::DotLine));
}

} // namespace

struct HistogramDisplayWidget::Form {
    // The pointers own nothing: each widget has a Qt parent below the form and is deleted with it.
    BaseTitleWidget *commTitle = nullptr;
    QWidget *widget = nullptr;
    QLabel *toolNameLabel = nullptr;
    QLabel *maxTempLabel = nullptr;
    QLabel *minTempLabel = nullptr;
    QLabel *avgTempLabel = nullptr;
    QCustomPlot *graphicsView = nullptr;

    void setupUi(QWidget *form);
    void retranslateUi(QWidget *form);
};

void HistogramDisplayWidget::Form::setupUi(QWidget *form)
{
    form->setObjectName(QStringLiteral("HistogramDisplayWidget"));
    form->resize(400, 239);
    form->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255);"));
    auto *verticalLayout = new QVBoxLayout(form);
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(1, 0, 1, 0);

    commTitle = new BaseTitleWidget(form);
    commTitle->setObjectName(QStringLiteral("commTitle"));
    commTitle->setMinimumSize(0, 40);
    // Equal minimum and maximum heights pin the title to 40 pixels; 16777215 is Qt's "no limit"
    // and leaves the width free.
    commTitle->setMaximumSize(16777215, 40);
    verticalLayout->addWidget(commTitle);

    widget = new QWidget(form);
    widget->setObjectName(QStringLiteral("widget"));
    auto *rowLayout = new QHBoxLayout(widget);
    toolNameLabel = new QLabel(widget);
    toolNameLabel->setObjectName(QStringLiteral("toolNameLabel"));
    toolNameLabel->setMinimumSize(40, 0);
    toolNameLabel->setMaximumSize(40, 16777215);
    rowLayout->addWidget(toolNameLabel);
    maxTempLabel = new QLabel(widget);
    maxTempLabel->setObjectName(QStringLiteral("maxTempLabel"));
    rowLayout->addWidget(maxTempLabel);
    minTempLabel = new QLabel(widget);
    minTempLabel->setObjectName(QStringLiteral("minTempLabel"));
    rowLayout->addWidget(minTempLabel);
    avgTempLabel = new QLabel(widget);
    avgTempLabel->setObjectName(QStringLiteral("avgTempLabel"));
    rowLayout->addWidget(avgTempLabel);
    verticalLayout->addWidget(widget);

    graphicsView = new QCustomPlot(form);
    graphicsView->setObjectName(QStringLiteral("graphicsView"));
    // The stretch of 1 gives the plot the height that the title and the value row leave over.
    verticalLayout->addWidget(graphicsView, 1);

    retranslateUi(form);
}

// Also the reset to placeholders in clearHistogram. It leaves toolNameLabel alone, so
// clearHistogram empties that one itself.
void HistogramDisplayWidget::Form::retranslateUi(QWidget *form)
{
    form->setWindowTitle(QStringLiteral("Form"));
    maxTempLabel->setText(QStringLiteral("Max:--"));
    minTempLabel->setText(QStringLiteral("Min:--"));
    avgTempLabel->setText(QStringLiteral("Avg:--"));
}

HistogramDisplayWidget::HistogramDisplayWidget(QWidget *parent)
    : QWidget(parent)
    , m_form(std::make_unique<Form>())
{
    ensureResultViewResources();
    m_form->setupUi(this);
    m_form->commTitle->setTitle(tr("直方图"), QIcon(QStringLiteral(":/analysis/ic_histogram.svg")));

    QCustomPlot *plot = m_form->graphicsView;
    plot->setStyleSheet(QStringLiteral("border:none;background-color: rgba(0, 0, 0, 0);"));
    plot->setBackground(QBrush(QColor(37, 40, 43)));
    // The plot owns the bars once they are created on its axes, so m_bars must not be deleted
    // here.
    m_bars = new QCPBars(plot->xAxis, plot->yAxis);
    m_bars->setAntialiased(false);
    // In key units: the bar at key 1 covers 0.65 to 1.35, which leaves a gap of 0.3 to the next.
    m_bars->setWidth(0.7);
    m_bars->setPen(Qt::NoPen);
    m_bars->setBrush(QColor(255, 127, 0, 160));
    styleAxis(plot->xAxis);
    styleAxis(plot->yAxis);
    // Keys 1 to 9 with half a bar on either side reach from 0.65 to 9.35, so 0 to 10 shows the
    // outer bars whole.
    plot->xAxis->setRange(0, 10);
    plot->yAxis->setRange(0, 100);
    plot->yAxis->setLabel(QStringLiteral("%"));
    plot->yAxis->setLabelColor(Qt::white);

    m_ticker = QSharedPointer<QCPAxisTickerText>::create();
    // Plain numbers at keys 1, 3, 5, 7 and 9 until the first data replaces them with bin centres
    // at the same keys.
    for (int key = 1; key <= kHistogramBinCount; key += 2)
        m_ticker->addTick(key, QString::number(key));
    plot->xAxis->setTicker(m_ticker);

    // A child of the plot, so the plot's pixel coordinates can be used directly to move it.
    m_hoverLabel = new QLabel(plot);
    m_hoverLabel->setAlignment(Qt::AlignCenter);
    m_hoverLabel->setStyleSheet(QStringLiteral("QLabel{font-size:12px;}"));
    m_hoverLabel->hide();

    connect(plot, &QCustomPlot::mouseMove, this, &HistogramDisplayWidget::showHoverLabel);
    connect(plot, &QCustomPlot::afterReplot, this, &HistogramDisplayWidget::fitHoverLabel);
}

HistogramDisplayWidget::~HistogramDisplayWidget() = default;

QCustomPlot *HistogramDisplayWidget::plot() const
{
    return m_form->graphicsView;
}

void HistogramDisplayWidget::setHistogramData(const TempToolInfo &tool, int unit)
{
    m_form->toolNameLabel->setText(tool.name);
    m_form->maxTempLabel->setText(QStringLiteral("Max:") + temperatureText(tool.maxTemp, unit));
    m_form->minTempLabel->setText(QStringLiteral("Min:") + temperatureText(tool.minTemp, unit));
    m_form->avgTempLabel->setText(QStringLiteral("Avg:") + temperatureText(tool.avgTemp, unit));

    const HistogramBars result = histogramBars(tool, unit);
    // Without bars the tick labels and the vertical range of the previous data stay as they are.
    if (result.percentages.isEmpty()) {
        m_bars->data()->clear();
    } else {
        QVector<double> keys;
        for (int key = 1; key <= kHistogramBinCount; ++key)
            keys << key;
        // True says the keys are already in ascending order, which spares a sort; the binary
        // search in showHoverLabel relies on that order.
        m_bars->setData(keys, result.percentages, true);
        m_ticker->clear();
        // Label k belongs to bin 2k, whose bar has key 2k + 1: k = 3 is bin 6 at key 7.
        for (int k = 0; k < result.tickLabels.size(); ++k)
            m_ticker->addTick(2 * k + 1, result.tickLabels.at(k));
        // The axis refuses a range from 0 to 0 and keeps the previous one.
        m_form->graphicsView->yAxis->setRange(
            0, *std::max_element(result.percentages.cbegin(), result.percentages.cend()));
    }
    // The replot ends in fitHoverLabel, which hides a label still showing a value of the old data.
    m_form->graphicsView->replot(QCustomPlot::rpRefreshHint);
}

void HistogramDisplayWidget::clearHistogram()
{
    m_form->toolNameLabel->clear();
    m_form->retranslateUi(this);
    m_bars->data()->clear();
    m_form->graphicsView->replot(QCustomPlot::rpRefreshHint);
}

// Picks the bar by the horizontal position alone, so the pointer may be above the bar's top as
// well as on it.
void HistogramDisplayWidget::showHoverLabel(QMouseEvent *event)
{
    if (!m_bars || !m_hoverLabel)
        return;
    const QSharedPointer<QCPBarsDataContainer> bars = m_bars->data();
    if (bars->isEmpty())
        return;
    double key = 0;
    double value = 0;
    m_bars->pixelsToCoords(event->localPos(), key, value);
    // The limits are the centres of the first and last bar: a pointer at key 0.9 hides the label.
    if (value < 0 || key < bars->constBegin()->key || key > (bars->constEnd() - 1)->key) {
        m_hoverLabel->hide();
        return;
    }
    // The first bar at or after the key and the one before it; the nearer wins, a tie goes to the later.
    auto bar = std::lower_bound(bars->constBegin(), bars->constEnd(), key,
                                [](const QCPBarsData &item, double k) { return item.key < k; });
    // At key 3.4 the search finds bar 4; bar 3 is 0.4 away against 0.6 and wins. At 3.5 the
    // distances are equal and bar 4 stays.
    if (bar != bars->constBegin()) {
        const auto before = bar - 1;
        if (bar == bars->constEnd() || key - before->key < bar->key - key)
            bar = before;
    }
    const QPointF top = m_bars->coordsToPixels(bar->key, bar->value);
    // Centres the label on the bar and rests its lower edge on the bar's top.
    m_hoverLabel->move(int(top.x() - m_hoverLabel->width() / 2.0), int(top.y() - m_hoverLabel->height()));
    m_hoverLabel->setText(QString::number(bar->value, 'f', 1));
    m_hoverLabel->show();
}

void HistogramDisplayWidget::fitHoverLabel()
{
    if (!m_bars || !m_hoverLabel)
        return;
    const QCPAxis *axis = m_form->graphicsView->xAxis;
    // Half a key unit in pixels, the measure for the label's size and font. An axis 400 pixels
    // wide over 10 keys gives d = 20: a label of 60 x 22 with a 20 pixel font.
    const int d = int(axis->coordToPixel(0.5) - axis->coordToPixel(0));
    m_hoverLabel->setGeometry(0, 0, 3 * d, d + 2);
    m_hoverLabel->setStyleSheet(QStringLiteral("QLabel{font-size:%1px;}").arg(d));
    m_hoverLabel->hide();
}

void HistogramDisplayWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(QStringLiteral("Form"));
        // Only the title is translated again; retranslateUi would overwrite the shown temperatures
        // with "--".
        m_form->commTitle->setTitleText(tr("直方图"));
        return;
    }
    QWidget::changeEvent(event);
}
