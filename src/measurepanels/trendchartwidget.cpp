/*
 * Lays out the title bar and the plot, then turns button clicks and a subclass's selection into
 * calls on TrendChartSeries, which holds the graphs, and TrendChartHover, which reads them under
 * the mouse. applySelection is the main path: it creates series, sets their visibility, fills the
 * name labels and stores the chosen names that later points and statistic toggles go by. The label
 * widgets, their texts and the chosen names are separate state that has to change together. The
 * constructor builds widgets first, then series and hover, then connects signals, because each
 * stage uses the one before.
 */
#include "measurepanels/trendchartwidget.h"

#include "base/units.h"
#include "measurepanels/analysispanelresources.h"
#include "measurepanels/rectgraphmanger.h"
#include "measurepanels/trendcharthover.h"
#include "measurepanels/trendchartseries.h"
#include "widgets/dynamichover.h"
#include "widgets/labels.h"
#include "widgets/svgbuttons.h"

#include <qcustomplot.h>

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QSpacerItem>
#include <QVBoxLayout>

// Q_INIT_RESOURCE declares the initialiser in the enclosing scope, so this must stay at global scope.
static void initTrendChartResources()
{
    // The argument has to match the base name of the .qrc file.
    Q_INIT_RESOURCE(trendchart);
}

namespace {

const QColor kAxisColor(196, 196, 196);
const QColor kGridColor(68, 68, 68);
// The same colour as the form's style sheet in setupUi, so that the plot blends into the frame;
// change both together.
const QColor kBackground(37, 40, 43);
constexpr int kAxisPadding = 30;
// Limits the labels, not the series: a chosen tool beyond the last label is still drawn in the
// plot.
constexpr int kNameLabelCount = 6;

SvgPushButton *borderlessButton(QWidget *parent, const char *name)
{
    auto *button = new SvgPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setStyleSheet(QStringLiteral("QPushButton{\n\tborder:none;\n}"));
    return button;
}

DpiLabel *captionLabel(QWidget *parent, const char *name)
{
    auto *label = new DpiLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setStyleSheet(QStringLiteral("color:white;"));
    return label;
}

// Gives an axis its colours and its first tick font; setNewFont later changes tick fonts through
// the series object.
void styleAxis(QCPAxis *axis, const QFont &font)
{
    const QPen pen(kAxisColor, 1, Qt::SolidLine);
    axis->setBasePen(pen);
    axis->setTickPen(pen);
    axis->setSubTickPen(pen);
    axis->setTickLabelColor(kAxisColor);
    axis->setTickLabelFont(font);
}

} // namespace

// Plain pointers to the title bar and layout objects. Qt's parent chain owns the widgets, so
// destroying a Form deletes none of them.
struct TrendChartWidget::Form {
    QVBoxLayout *verticalLayout = nullptr;
    QWidget *titleWidget = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QList<TempMeasureToolNameLabel *> markLabels;
    SvgPushButton *moreBtn = nullptr;
    SvgPushButton *maxTRB = nullptr;
    DpiLabel *maxTName = nullptr;
    SvgPushButton *minTRB = nullptr;
    DpiLabel *minTName = nullptr;
    SvgPushButton *avgTRB = nullptr;
    DpiLabel *avgTName = nullptr;
    SvgToolButton *excelBtn = nullptr;
    SvgPushButton *extendBtn = nullptr;
    QWidget *mainWidget = nullptr;
    QVBoxLayout *mainLayout = nullptr;

    void setupUi(QWidget *form, const TrendChartWidget::Look &look);
    void retranslateUi(QWidget *form, const char *trContext);
};

// Creates the widgets in their order from left to right, which is the order they are added to the
// layout. Nothing is connected here; the constructor does that afterwards.
void TrendChartWidget::Form::setupUi(QWidget *form, const TrendChartWidget::Look &look)
{
    // The translation context doubles as the form's object name.
    form->setObjectName(QLatin1String(look.trContext));
    form->resize(look.initialSize);
    form->setMinimumHeight(210);
    form->setStyleSheet(QStringLiteral("background-color: rgb(37, 40, 43);"));
    verticalLayout = new QVBoxLayout(form);
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    titleWidget = new QWidget(form);
    titleWidget->setObjectName(QStringLiteral("titleWidget"));
    horizontalLayout = new QHBoxLayout(titleWidget);
    horizontalLayout->setContentsMargins(40, 0, 40, 0);
    for (int i = 0; i < kNameLabelCount; ++i) {
        auto *label = new TempMeasureToolNameLabel(titleWidget);
        label->setObjectName(QStringLiteral("markLabel_%1").arg(i + 1));
        // The first label is wider because it carries the whole-image name when that is chosen.
        // dpiToChangedUI scales the same 90 and 80, so keep the two places equal.
        label->setMinimumWidth(i == 0 ? 90 : 80);
        markLabels.append(label);
        horizontalLayout->addWidget(label);
    }
    moreBtn = borderlessButton(titleWidget, "moreBtn");
    moreBtn->setFixedSize(30, 30);
    moreBtn->setIconSize(QSize(20, 20));
    horizontalLayout->addWidget(moreBtn);
    // The expanding spacer takes the spare width and so pushes the toggles, export and extend
    // buttons to the right edge.
    horizontalLayout->addItem(new QSpacerItem(200, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    maxTRB = borderlessButton(titleWidget, "maxTRB");
    maxTName = captionLabel(titleWidget, "maxTName");
    minTRB = borderlessButton(titleWidget, "minTRB");
    minTName = captionLabel(titleWidget, "minTName");
    avgTRB = borderlessButton(titleWidget, "avgTRB");
    avgTName = captionLabel(titleWidget, "avgTName");
    // The list type is spelled out because buttons and labels have different pointer types, from
    // which no common element type can be deduced.
    for (QWidget *widget : std::initializer_list<QWidget *> { maxTRB, maxTName, minTRB, minTName, avgTRB, avgTName })
        horizontalLayout->addWidget(widget);
    for (SvgPushButton *toggle : { maxTRB, minTRB, avgTRB })
        toggle->setCheckable(true);
    excelBtn = new SvgToolButton(titleWidget);
    excelBtn->setObjectName(QStringLiteral("excelBtn"));
    excelBtn->setFixedSize(30, 30);
    excelBtn->setIconSize(QSize(20, 20));
    excelBtn->setStyleSheet(QStringLiteral("QToolButton{\n\tborder:none;\n}"));
    horizontalLayout->addWidget(excelBtn);
    extendBtn = new SvgPushButton(titleWidget);
    extendBtn->setObjectName(QStringLiteral("extendBtn"));
    extendBtn->setFixedSize(30, 30);
    extendBtn->setCheckable(true);
    extendBtn->setChecked(false);
    // The style sheet swaps the picture on the checked state, so setChecked alone is enough to
    // change the icon.
    extendBtn->setStyleSheet(
        QStringLiteral("QPushButton{\n\tborder:none;\n\tbackground-image: url(:/base/ic_extend_this.png);\n"
                       "\tbackground-position: center;\n\tbackground-repeat: no-repeat;\n}\n"
                       "QPushButton:checked{\n\tbackground-image: url(:/base/ic_shrink_this.png);\n}"));
    horizontalLayout->addWidget(extendBtn);
    verticalLayout->addWidget(titleWidget);

    mainWidget = new QWidget(form);
    mainWidget->setObjectName(QStringLiteral("mainWidget"));
    mainLayout = new QVBoxLayout(mainWidget);
    mainLayout->setObjectName(QStringLiteral("mainLayout"));
    verticalLayout->addWidget(mainWidget, 1);
    // Has to come last: it writes to buttons and captions through pointers that are null until
    // created above.
    retranslateUi(form, look.trContext);
}

// Runs once from setupUi and again on each language change, so it may set only texts, never create
// anything.
void TrendChartWidget::Form::retranslateUi(QWidget *form, const char *trContext)
{
    form->setWindowTitle(QStringLiteral("Form"));
    moreBtn->setToolTip(QCoreApplication::translate(trContext, "编辑"));
    maxTName->setText(QCoreApplication::translate(trContext, "最大值"));
    minTName->setText(QCoreApplication::translate(trContext, "最小值"));
    avgTName->setText(QCoreApplication::translate(trContext, "平均值"));
    excelBtn->setToolTip(QStringLiteral("EXCEL"));
}

TrendChartWidget::TrendChartWidget(const Look &look, QWidget *parent)
    : QWidget(parent)
    , m_look(look)
    , ui(std::make_unique<Form>())
{
    ensureAnalysisPanelResources();
    // The static's initialiser runs once per process: the comma expression registers the resources
    // and yields true, and later charts skip it. It precedes setupUi and the icons, which name
    // resource paths.
    static const bool resourcesReady = (initTrendChartResources(), true);
    Q_UNUSED(resourcesReady)
    ui->setupUi(this, m_look);

    ui->moreBtn->setIconName(QStringLiteral(":/analysis/ic_more_opt"), 10, 3);
    // Checked like the three flags they stand for.
    for (SvgPushButton *toggle : { ui->maxTRB, ui->minTRB, ui->avgTRB }) {
        toggle->setIconName(QStringLiteral(":/base/ic_radio"), 16, 3);
        toggle->setChecked(true);
    }
    ui->excelBtn->setIconName(QStringLiteral(":/base/ic_excel"), 10, 1);

    m_nameLabels = ui->markLabels;
    // Adds one empty text per label, so an index valid for m_nameLabels is valid for m_labelTexts
    // too.
    for (TempMeasureToolNameLabel *label : qAsConst(m_nameLabels)) {
        label->hide();
        m_labelTexts.append(QString());
    }

    unitLabel = new DpiLabel(ui->mainWidget);
    unitLabel->setFixedHeight(16);
    unitLabel->setText(QStringLiteral("℃"));
    unitLabel->setStyleSheet(QStringLiteral("color:white;padding-left:30px;"));
    customPlot = new QCustomPlot(ui->mainWidget);
    ui->mainLayout->addWidget(unitLabel);
    ui->mainLayout->addWidget(customPlot);

    buildPlot();
    updateButtonSizes();
    // The two value axes mirror each other. This does not loop, because QCPAxis::setRange emits
    // nothing for an unchanged range: left set to 20..40 sets right to 20..40, whose signal sets
    // left to the same range and ends there.
    connect(customPlot->yAxis, qOverload<const QCPRange &>(&QCPAxis::rangeChanged), customPlot->yAxis2,
            qOverload<const QCPRange &>(&QCPAxis::setRange));
    connect(customPlot->yAxis2, qOverload<const QCPRange &>(&QCPAxis::rangeChanged), customPlot->yAxis,
            qOverload<const QCPRange &>(&QCPAxis::setRange));
    // The position is relative to the button's parent, the title widget, not to the screen.
    connect(ui->moreBtn, &QPushButton::clicked, this,
            [this] { emit openChartSelectWidget(ui->moreBtn->x(), ui->moreBtn->y(), ui->extendBtn->isChecked()); });
    connect(customPlot, &QCustomPlot::mouseMove, this, &TrendChartWidget::mouseMove);
    // The slots are named in Qt's auto-connect style but connected by hand. Calling
    // QMetaObject::connectSlotsByName as well would run each of them twice per click.
    connect(ui->extendBtn, &QPushButton::clicked, this, &TrendChartWidget::on_extendBtn_clicked);
    // The slot is pure virtual here, so a click runs the subclass's export.
    connect(ui->excelBtn, &QToolButton::clicked, this, &TrendChartWidget::on_excelBtn_clicked);
    connect(ui->maxTRB, &QPushButton::clicked, this, &TrendChartWidget::on_maxTRB_clicked);
    connect(ui->minTRB, &QPushButton::clicked, this, &TrendChartWidget::on_minTRB_clicked);
    connect(ui->avgTRB, &QPushButton::clicked, this, &TrendChartWidget::on_avgTRB_clicked);
}

// Defined here because the header only forward-declares the types held by unique_ptr. Members go
// in reverse order, hover before the series it points to, and both before QWidget's destructor
// deletes the plot as a child.
TrendChartWidget::~TrendChartWidget() = default;

// Creates the series and hover objects, then styles the plot. The range links between the value
// axes are not connected yet, so both axes are set by hand.
void TrendChartWidget::buildPlot()
{
    // The hover widgets first, so that they lie below nothing the plot adds later.
    m_series = std::make_unique<TrendChartSeries>(customPlot, m_look.trContext, m_look.timeWindowSeconds);
    // Takes a raw pointer to the series object, which therefore has to exist first and outlive the
    // hover.
    m_hover = std::make_unique<TrendChartHover>(customPlot, m_series.get(), m_look.timeSpec, m_look.popupWidth);

    QSharedPointer<QCPAxisTickerDateTime> ticker(new QCPAxisTickerDateTime);
    // The hover gets the same time spec, so the axis and the readout agree. In UTC, key 0 is
    // labelled 01/01 00:00:00.
    ticker->setDateTimeSpec(m_look.timeSpec);
    ticker->setDateTimeFormat(QStringLiteral("MM/dd hh:mm:ss"));
    customPlot->xAxis->setTicker(ticker);
    customPlot->axisRect()->axis(QCPAxis::atLeft)->setPadding(kAxisPadding);
    customPlot->axisRect()->axis(QCPAxis::atRight)->setPadding(kAxisPadding);

    for (QCPAxis *axis : { customPlot->xAxis, customPlot->yAxis, customPlot->yAxis2 })
        styleAxis(axis, font());
    customPlot->xAxis->setSubTickLength(0, 0);
    // The arguments are the lengths inside and outside the axis rect: time ticks point outwards by
    // 6 pixels.
    customPlot->xAxis->setTickLength(0, 6);
    for (QCPAxis *axis : { customPlot->yAxis, customPlot->yAxis2 }) {
        axis->setTickLength(0, 0);
        axis->setSubTickLength(0, 0);
    }
    // The time axis's grid is the vertical lines; only the horizontal ones of the left axis
    // remain.
    customPlot->xAxis->grid()->setVisible(false);
    customPlot->yAxis->grid()->setPen(QPen(kGridColor, 1));
    for (QCPAxis *axis : { customPlot->xAxis, customPlot->yAxis }) {
        axis->grid()->setSubGridVisible(false);
        // With no zero-line pen, the line at 0 is drawn like any other grid line.
        axis->grid()->setZeroLinePen(Qt::NoPen);
    }
    customPlot->setBackground(QBrush(kBackground));
    customPlot->axisRect()->setBackground(QBrush(kBackground));

    // A starting span: the series object only grows the value axis to fit points and does not
    // narrow it.
    customPlot->yAxis->setRange(0, 100);
    customPlot->yAxis2->setRange(0, 100);
    // Hidden but still in use: the graphs are drawn against this axis while the user reads the
    // left one, which is why their ranges have to stay equal.
    customPlot->yAxis2->setVisible(false);
    customPlot->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);
    // Only value axes are listed, so the wheel leaves the time axis alone. Dragging keeps the
    // plot's default axes, bottom and left, and the right one follows through the range link.
    customPlot->axisRect()->setRangeZoomAxes(QList<QCPAxis *> { customPlot->yAxis, customPlot->yAxis2 });
    customPlot->axisRect()->setRangeZoomFactor(1.0, 1.1);
}

// Sets the unit for points added from now on and the symbol above the plot; points already in the
// graphs are not converted here.
void TrendChartWidget::setTempUnit(int unit)
{
    m_series->setTempUnit(unit);
    unitLabel->setText(tempUnitSymbol(unit));
}

int TrendChartWidget::tempUnit() const
{
    return m_series->tempUnit();
}

bool TrendChartWidget::isMaxShown() const
{
    return m_series->isMaxShown();
}

bool TrendChartWidget::isMinShown() const
{
    return m_series->isMinShown();
}

bool TrendChartWidget::isAvgShown() const
{
    return m_series->isAvgShown();
}

void TrendChartWidget::replot()
{
    customPlot->replot(QCustomPlot::rpRefreshHint);
}

// The index has to be below the number of labels. The name is also kept in m_labelTexts, by which
// removeGraphToChart finds the label.
void TrendChartWidget::showNameLabel(int index, const QString &name, const QColor &color)
{
    TempMeasureToolNameLabel *label = m_nameLabels.at(index);
    label->setToolName(name);
    label->setColor(color);
    label->show();
    m_labelTexts[index] = name;
}

// Hidden labels keep their old text, so a match in m_labelTexts counts only together with a check
// that the label is showing.
void TrendChartWidget::hideNameLabelsFrom(int first)
{
    for (int i = first; i < m_nameLabels.size(); ++i)
        m_nameLabels.at(i)->hide();
}

// Labels are filled without gaps, the whole image first, then tools in showToolNames order. With
// G, R1 and R2 chosen and the order R2, R1, labels 0 to 2 read whole image, R2, R1 and the rest
// are hidden.
void TrendChartWidget::applySelection(const QMap<QString, QColor> &updateGraphToolNames,
                                      const QStringList &showToolNames, bool isRepaint)
{
    int nextLabel = 0;
    const bool withGlobal = updateGraphToolNames.contains(TrendChartSeries::kGlobalName);
    m_series->setGlobalVisible(withGlobal);
    if (withGlobal)
        showNameLabel(nextLabel++, m_series->globalDisplayName(), Qt::white);
    // All series are created before the loop below, which skips names without one. The map
    // iterates in name order, so it cannot decide the label order.
    for (auto it = updateGraphToolNames.cbegin(); it != updateGraphToolNames.cend(); ++it) {
        if (it.key() != TrendChartSeries::kGlobalName)
            m_series->addGraphToChart(it.key(), it.value());
    }
    m_showOrder = showToolNames;
    for (const QString &name : qAsConst(m_showOrder)) {
        RectGraphManger *toolSeries = m_series->series(name);
        if (!toolSeries)
            continue;
        const bool chosen = updateGraphToolNames.contains(name);
        // Also hides tools that are in the order but no longer chosen; a tool missing from
        // showToolNames keeps its visibility.
        m_series->setSeriesVisible(toolSeries, chosen);
        // Uses the series' own colour, not the map's, since an existing series keeps its first
        // colour and the label has to match the line.
        if (chosen && nextLabel < m_nameLabels.size())
            showNameLabel(nextLabel++, name, toolSeries->color);
    }
    // Kept in a local because both iterators have to come from the same list; each keys() call
    // returns a new one.
    const QList<QString> keys = updateGraphToolNames.keys();
    m_series->setShownNames(QSet<QString>(keys.cbegin(), keys.cend()));
    hideNameLabelsFrom(nextLabel);
    if (isRepaint)
        replot();
}

void TrendChartWidget::addGraphToChart(const QString &toolName, const QColor &color)
{
    m_series->addGraphToChart(toolName, color);
}

void TrendChartWidget::removeGraphToChart(const QString &toolName)
{
    m_series->removeGraphToChart(toolName);
    // Exactly this tool's label: "R1" must not hide the label of "R10".
    for (int i = 0; i < m_nameLabels.size(); ++i) {
        // isHidden tests the label's own flag. isVisible would also be false while the whole chart
        // is off screen, and the label would then be left to reappear.
        if (m_labelTexts.at(i) == toolName && !m_nameLabels.at(i)->isHidden()) {
            m_nameLabels.at(i)->hide();
            return;
        }
    }
}

void TrendChartWidget::setExtendBtn(bool isChecked)
{
    // setChecked does not emit clicked, so setting the state from outside does not send
    // extendFullScreen back.
    ui->extendBtn->setChecked(isChecked);
}

void TrendChartWidget::setExtendBtn()
{
    ui->extendBtn->setChecked(false);
}

bool TrendChartWidget::getExtendBtnState() const
{
    return ui->extendBtn->isChecked();
}

void TrendChartWidget::clearButGlobalChart()
{
    m_series->clearButGlobalChart();
    // applySelection puts the whole image on label 0, so that label stays when it is chosen.
    hideNameLabelsFrom(m_series->isGlobalShown() ? 1 : 0);
}

void TrendChartWidget::clearChart()
{
    m_series->clearChart();
    hideNameLabelsFrom(0);
    replot();
}

void TrendChartWidget::clearAll()
{
    // Virtual, so a subclass's own clearing runs as well.
    clearChart();
    m_series->setStatistics(true, true, true);
    // The statistics above and the buttons are set separately, because setChecked does not trigger
    // the clicked slots that would link them.
    for (SvgPushButton *toggle : { ui->maxTRB, ui->minTRB, ui->avgTRB })
        toggle->setChecked(true);
    hideNameLabelsFrom(0);
}

// Sizes follow this widget's font: a font height of 14 gives 24 by 24 buttons and labels 24 high.
// setNewFont does not call this, so sizes follow a new font at the next dpiToChangedUI.
void TrendChartWidget::updateButtonSizes()
{
    const int h = fontMetrics().height() + 10;
    for (QAbstractButton *button :
         std::initializer_list<QAbstractButton *> { ui->maxTRB, ui->minTRB, ui->avgTRB, ui->excelBtn, ui->moreBtn })
        button->setFixedSize(h, h);
    for (TempMeasureToolNameLabel *label : qAsConst(m_nameLabels))
        label->setFixedHeight(h);
    unitLabel->setFixedHeight(h);
}

void TrendChartWidget::dpiToChangedUI(double scaleFactor)
{
    updateButtonSizes();
    for (int i = 0; i < m_nameLabels.size(); ++i)
        m_nameLabels.at(i)->setFixedWidth(int((i == 0 ? 90 : 80) * scaleFactor));
    m_hover->hoverWidget()->resize(int(312 * scaleFactor), height());
    m_hover->hoverWidget()->setDpiScale(scaleFactor);
    ui->mainWidget->setMinimumHeight(int(170 * scaleFactor));
}

void TrendChartWidget::setNewFont(const QFont &font)
{
    setFont(font);
    for (QWidget *widget :
         std::initializer_list<QWidget *> { ui->maxTName, ui->minTName, ui->avgTName, unitLabel, ui->titleWidget })
        widget->setFont(font);
    for (TempMeasureToolNameLabel *label : qAsConst(m_nameLabels))
        label->setFont(font);
    // Axes store their own tick font, so the widget fonts set above do not reach them.
    m_series->setTickFont(font);
    m_hover->hoverWidget()->setItemFont(font);
}

void TrendChartWidget::on_extendBtn_clicked()
{
    // When clicked arrives the button has already toggled, so this is the new state.
    emit extendFullScreen(ui->extendBtn->isChecked());
}

void TrendChartWidget::mouseMove(QMouseEvent *event)
{
    // The event comes from the plot, so the position is in the plot's coordinates.
    m_hover->mouseMove(event->localPos(), ui->extendBtn->isChecked(), m_showOrder);
}

// The order comes from the last applySelection and the choice from the series object. With G, R1
// and R2 shown and the order R2, R3, R1, the result is G, R2, R1.
QStringList TrendChartWidget::exportNames(ExportFilter filter) const
{
    QStringList names;
    if (m_series->isGlobalShown())
        names.append(TrendChartSeries::kGlobalName);
    for (const QString &name : qAsConst(m_showOrder)) {
        if (m_series->shownNames().contains(name) && (filter == ExportFilter::AllShown || m_series->series(name)))
            names.append(name);
    }
    return names;
}

// Reads the flags stored by setStatistics, so the toggle slots have to store them first.
void TrendChartWidget::applyStatisticChoice()
{
    m_series->applyStatisticChoice();
    replot();
}

void TrendChartWidget::on_maxTRB_clicked(bool checked)
{
    // setStatistics takes all three flags at once; the two other toggles' values are read back and
    // passed on unchanged.
    m_series->setStatistics(checked, isMinShown(), isAvgShown());
    applyStatisticChoice();
}

void TrendChartWidget::on_minTRB_clicked(bool checked)
{
    m_series->setStatistics(isMaxShown(), checked, isAvgShown());
    applyStatisticChoice();
}

void TrendChartWidget::on_avgTRB_clicked(bool checked)
{
    m_series->setStatistics(isMaxShown(), isMinShown(), checked);
    applyStatisticChoice();
}

void TrendChartWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this, m_look.trContext);
        // Label 0 is renamed only while the whole image is chosen; otherwise it holds a tool name,
        // which is not translated. The stored text changes with it to keep both lists in step.
        if (m_series->isGlobalShown() && !m_nameLabels.isEmpty()) {
            m_nameLabels.first()->setToolName(m_series->globalDisplayName());
            m_labelTexts[0] = m_series->globalDisplayName();
        }
        m_series->retranslate();
    }
    QWidget::changeEvent(event);
}
