/*
 * Runs the popup in which curves are ticked for a chart, and hands out a colour slot to each tool.
 * Clicks change only checkedNames; OK copies it to committedNames and publishes it through
 * emitSelection, and dismissing may copy it back. Slots are kept in two places that have to agree:
 * slotFlags marks the taken numbers, toolSlots maps names to them. Cells are numbered without
 * gaps, id 0 for the whole image and id i + 1 for tool i, and the lookups by id rely on that.
 */
#include "measurepanels/toolchartselectbase.h"

#include "base/chartcolors.h"
#include "measurepanels/analysispanelresources.h"
#include "measurepanels/temperaturetooloptwidget.h"
#include "widgets/autowidthbtn.h"
#include "widgets/labels.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

namespace {

const QString kRowStyle = QStringLiteral("#buttonRow{border-bottom:1px solid rgb(31, 29, 27);}");
const QString kFirstRowStyle
    = QStringLiteral("#buttonRow{border-top:1px solid rgb(31, 29, 27);border-bottom:1px solid rgb(31, 29, 27);}");
const QString kButtonStyle = QStringLiteral(
    "QPushButton{color:white;border-radius:4px;border:1px solid rgb(31, 29, 27);background-color:rgb(82, 82, 82);}"
    "QPushButton:hover{border:1px solid rgba(255, 107, 0, 128);}"
    "QPushButton:focus{color:rgb(255, 107, 0);border:1px solid rgb(255, 107, 0);"
    "background-color:rgba(255, 107, 0, 51);}");
const QString kCancelCheckedStyle
    = QStringLiteral("QPushButton:checked{color:rgb(255, 107, 0);border:1px solid rgb(255, 107, 0);"
                     "background-color:rgba(255, 107, 0, 51);}");

} // namespace

struct ToolChartSelectBase::Form {
    QWidget *widget = nullptr;
    QVBoxLayout *verticalLayout_2 = nullptr;
    QWidget *title = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QLabel *titleLabel = nullptr;
    QPushButton *closeBtn = nullptr;
    QScrollArea *scrollArea = nullptr;
    QWidget *mainWidget = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QWidget *bottomWidget = nullptr;
    QHBoxLayout *horizontalLayout_2 = nullptr;
    ChartLegendLabel *maxLegend = nullptr;
    ChartLegendLabel *minLegend = nullptr;
    ChartLegendLabel *avgLegend = nullptr;
    AutoWidthBtn *okBtn = nullptr;
    AutoWidthBtn *cancelBtn = nullptr;

    void setupUi(QWidget *form, const ToolChartSelectBase::Look &look);
    void retranslateUi(QWidget *form, const char *trContext);
};

void ToolChartSelectBase::Form::setupUi(QWidget *form, const ToolChartSelectBase::Look &look)
{
    form->setObjectName(QLatin1String(look.trContext));
    form->resize(724, 293);
    form->setStyleSheet(QString());
    // The frame is placed by geometry, not by a layout on the popup; that lets showDialog move it
    // inside the popup and mousePressEvent notice a press beside it.
    widget = new QWidget(form);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setGeometry(60, 20, 612, look.panelHeight);
    widget->setMinimumSize(612, look.panelHeight);
    widget->setAttribute(Qt::WA_StyledBackground);
    widget->setStyleSheet(QStringLiteral(
        "#widget{background-color:rgb(37, 40, 43);border:1px solid rgb(31, 29, 27);border-radius:4px;}"));
    verticalLayout_2 = new QVBoxLayout(widget);
    verticalLayout_2->setSpacing(look.panelSpacing);
    verticalLayout_2->setContentsMargins(look.panelMargin, look.panelMargin, look.panelMargin, look.panelMargin);

    title = new QWidget(widget);
    title->setObjectName(QStringLiteral("title"));
    title->setMinimumSize(0, 0);
    horizontalLayout = new QHBoxLayout(title);
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(42, 0, 10, 0);
    titleLabel = new QLabel(title);
    titleLabel->setObjectName(QStringLiteral("titleLabel"));
    titleLabel->setStyleSheet(QStringLiteral("color:white;font-weight:500;"));
    titleLabel->setAlignment(Qt::AlignCenter);
    horizontalLayout->addWidget(titleLabel, 1);
    closeBtn = new QPushButton(title);
    closeBtn->setObjectName(QStringLiteral("closeBtn"));
    closeBtn->setMinimumSize(30, 30);
    closeBtn->setStyleSheet(
        QStringLiteral("QPushButton{border:none;}QPushButton:hover{background-color:rgb(255, 0, 0);}"));
    closeBtn->setIcon(QIcon(QStringLiteral(":/base/ic_app_close.svg")));
    closeBtn->setIconSize(QSize(22, 22));
    horizontalLayout->addWidget(closeBtn);
    verticalLayout_2->addWidget(title);

    scrollArea = new QScrollArea(widget);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setWidgetResizable(true);
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setStyleSheet(QStringLiteral("QScrollArea{border:none;background:transparent;}"));
    // Made without a parent because setWidget takes ownership. Its layout is in place before that
    // call, as QScrollArea requires for the content to show.
    mainWidget = new QWidget();
    mainWidget->setObjectName(QStringLiteral("mainWidget"));
    mainWidget->setGeometry(0, 0, 612, 146);
    mainWidget->setStyleSheet(QStringLiteral("#mainWidget{background:transparent;}"));
    verticalLayout = new QVBoxLayout(mainWidget);
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    // Takes the free height, so the rows stay packed at the top. The stretch belongs to this item
    // and moves along as rows are inserted before it.
    verticalLayout->addItem(new QSpacerItem(20, 143, QSizePolicy::Minimum, QSizePolicy::Expanding));
    verticalLayout->setStretch(0, 1);
    scrollArea->setWidget(mainWidget);
    // Has to follow setWidget, which switches on the content's background filling; done earlier,
    // the content's switch-off would be undone.
    scrollArea->viewport()->setAutoFillBackground(false);
    mainWidget->setAutoFillBackground(false);
    verticalLayout_2->addWidget(scrollArea);

    bottomWidget = new QWidget(widget);
    bottomWidget->setObjectName(QStringLiteral("bottomWidget"));
    bottomWidget->setMinimumSize(0, look.bottomMinHeight);
    horizontalLayout_2 = new QHBoxLayout(bottomWidget);
    const QMargins margins = horizontalLayout_2->contentsMargins();
    horizontalLayout_2->setContentsMargins(margins.left(), look.bottomMargin, margins.right(), look.bottomMargin);
    maxLegend = new ChartLegendLabel(bottomWidget);
    minLegend = new ChartLegendLabel(bottomWidget);
    avgLegend = new ChartLegendLabel(bottomWidget);
    maxLegend->setObjectName(QStringLiteral("maxLegend"));
    minLegend->setObjectName(QStringLiteral("minLegend"));
    avgLegend->setObjectName(QStringLiteral("avgLegend"));
    for (ChartLegendLabel *legend : { maxLegend, minLegend, avgLegend }) {
        legend->setMinimumWidth(100);
        horizontalLayout_2->addWidget(legend);
    }
    horizontalLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    okBtn = new AutoWidthBtn(bottomWidget);
    okBtn->setObjectName(QStringLiteral("okBtn"));
    cancelBtn = new AutoWidthBtn(bottomWidget);
    cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    okBtn->setStyleSheet(kButtonStyle);
    cancelBtn->setStyleSheet(kButtonStyle + kCancelCheckedStyle);
    for (AutoWidthBtn *button : { okBtn, cancelBtn }) {
        button->setCheckable(false);
        button->setMinimumWidth(100);
        horizontalLayout_2->addWidget(button);
    }
    verticalLayout_2->addWidget(bottomWidget);
    retranslateUi(form, look.trContext);
}

void ToolChartSelectBase::Form::retranslateUi(QWidget *form, const char *trContext)
{
    form->setWindowTitle(QStringLiteral("Form"));
    titleLabel->setText(QCoreApplication::translate(trContext, "目标对象"));
    maxLegend->setText(QCoreApplication::translate(trContext, "最大值"));
    minLegend->setText(QCoreApplication::translate(trContext, "最小值"));
    avgLegend->setText(QCoreApplication::translate(trContext, "平均值"));
    okBtn->setBtnText(QCoreApplication::translate(trContext, "确定"));
    cancelBtn->setBtnText(QCoreApplication::translate(trContext, "取消"));
}

ToolChartSelectBase::ToolChartSelectBase(const Look &look, QWidget *parent)
    : QWidget(parent)
    , m_look(look)
    , ui(std::make_unique<Form>())
{
    ensureAnalysisPanelResources();
    ui->setupUi(this, m_look);
    ui->title->setFixedHeight(ui->titleLabel->sizeHint().height());
    for (AutoWidthBtn *button : { ui->okBtn, ui->cancelBtn }) {
        button->setExtraWidth(70);
        button->setExtraHeight(10);
    }
    ui->okBtn->setBtnText(trText("确定"));
    ui->cancelBtn->setBtnText(trText("取消"));
    if (parent)
        setGeometry(0, 0, parent->width(), parent->height());

    slotFlags = QByteArray(kSlotCount, '\0');
    ui->maxLegend->setColor(QColor(255, 0, 0));
    ui->minLegend->setColor(QColor(0, 170, 4));
    ui->avgLegend->setColor(QColor(14, 156, 255));

    buttonGroup = new QButtonGroup(this);
    for (int i = 0; i < kInitialRows; ++i)
        addButtonRow(i == 0);
    buttonGroup->button(0)->setText(trText("全图"));
    // A button group is exclusive by default, which would let only one series be checked at a
    // time.
    buttonGroup->setExclusive(false);
    // This signal comes from clicks, not from setChecked, so updateTools can set the cells without
    // changing checkedNames.
    connect(buttonGroup, qOverload<QAbstractButton *>(&QButtonGroup::buttonClicked), this,
            &ToolChartSelectBase::buttonClicked);
    connect(ui->okBtn, &QPushButton::clicked, this, &ToolChartSelectBase::on_okBtn_clicked);
    connect(ui->cancelBtn, &QPushButton::clicked, this, &ToolChartSelectBase::on_cancelBtn_clicked);
    connect(ui->closeBtn, &QPushButton::clicked, this, &ToolChartSelectBase::on_closeBtn_clicked);
}

ToolChartSelectBase::~ToolChartSelectBase() = default;

QColor ToolChartSelectBase::slotColor(int slot)
{
    return chartColorAt(chartColorList(), slot + kColorOffset);
}

QColor ToolChartSelectBase::seriesColor(const QString &toolName) const
{
    if (toolName == kGlobalName)
        return Qt::white;
    return slotColor(toolSlots.value(toolName, 0));
}

// Asks for visibility relative to the content widget, so the count also holds while the popup
// itself is hidden; isVisible would give 0 then.
int ToolChartSelectBase::visibleRowCount() const
{
    int count = 0;
    for (const QWidget *row : buttonRows)
        count += row->isVisibleTo(ui->mainWidget) ? 1 : 0;
    return count;
}

QAbstractButton *ToolChartSelectBase::toolButton(int id) const
{
    return buttonGroup->button(id);
}

QWidget *ToolChartSelectBase::frame() const
{
    return ui->widget;
}

QWidget *ToolChartSelectBase::titleWidget() const
{
    return ui->title;
}

QWidget *ToolChartSelectBase::legend(int index) const
{
    const QList<QWidget *> legends { ui->maxLegend, ui->minLegend, ui->avgLegend };
    return legends.value(index);
}

void ToolChartSelectBase::addButtonRow(bool firstRow)
{
    auto *row = new QWidget(ui->mainWidget);
    row->setObjectName(QStringLiteral("buttonRow"));
    row->setAttribute(Qt::WA_StyledBackground);
    row->setStyleSheet(firstRow ? kFirstRowStyle : kRowStyle);
    auto *layout = new QHBoxLayout(row);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    // Read before the loop adds anything, so the ids go on without a gap: with 20 cells present
    // the new ones get 20 to 23.
    const int firstId = buttonGroup->buttons().size();
    for (int i = 0; i < kButtonsPerRow; ++i) {
        auto *button = new TempMeasureToolSelectBtn(row);
        button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
        button->setCheckable(true);
        button->setFont(font());
        if (i == kButtonsPerRow - 1)
            button->setSeparatorVisible(false);
        layout->addWidget(button);
        buttonGroup->addButton(button, firstId + i);
    }
    // Rows added after adjustSizes take over the height it gave the first row, so late rows match
    // the others.
    if (!buttonRows.isEmpty())
        row->setFixedHeight(buttonRows.first()->height());
    // Above the spacer, which stays last.
    ui->verticalLayout->insertWidget(ui->verticalLayout->count() - 1, row);
    buttonRows.append(row);
}

// Fits the rows to the tool count. Surplus rows are hidden, and only those beyond kSpareRows are
// destroyed, so small changes in the number of tools don't rebuild cells. At least one row is
// needed even without tools, so the row with the whole image cell stays.
void ToolChartSelectBase::layoutButtonRows(int toolCount)
{
    // The extra 1 is the whole image cell: 7 tools fill 2 rows, 8 tools need 9 cells and so 3
    // rows.
    const int rows = int(std::ceil((toolCount + 1) / double(kButtonsPerRow)));
    const int d = rows - buttonRows.size();
    for (int i = 0; i < d; ++i)
        addButtonRow(false);
    // With 12 rows and 3 needed, d is -9: 4 rows go and 8 stay, 3 shown and 5 hidden.
    if (-d > kSpareRows) {
        for (int i = 0; i < -d - kSpareRows; ++i) {
            // A copy whose size stays fixed while the four buttons leave the group: with 48 cells
            // the ids 47 down to 44 go, which are those of the last row.
            const QList<QAbstractButton *> buttons = buttonGroup->buttons();
            for (int k = 0; k < kButtonsPerRow; ++k) {
                QAbstractButton *button = buttonGroup->button(buttons.size() - 1 - k);
                buttonGroup->removeButton(button);
                button->close();
                delete button;
            }
            QWidget *row = buttonRows.takeLast();
            ui->verticalLayout->removeWidget(row);
            row->close();
            delete row;
        }
    }
    for (int i = 0; i < buttonRows.size(); ++i)
        buttonRows.at(i)->setVisible(i < rows);
}

// Flag and map entry are set before the signal, so a receiver that asks for seriesColor already
// gets the new slot's colour. With slots 0, 1 and 2 taken and 1 released, the next new name gets
// 1. When all kSlotCount slots are taken, nothing changes and nothing is emitted.
ToolChartSelectBase::SlotResult ToolChartSelectBase::takeToolSlot(const QString &toolName)
{
    if (toolSlots.contains(toolName))
        return SlotResult::Known;
    const int slot = slotFlags.indexOf('\0');
    if (slot < 0)
        return SlotResult::Full;
    slotFlags[slot] = 1;
    toolSlots.insert(toolName, slot);
    emit addGraphToChart(toolName, slotColor(slot));
    return SlotResult::Taken;
}

QString ToolChartSelectBase::trText(const char *text) const
{
    return QCoreApplication::translate(m_look.trContext, text);
}

// Gives the slot back for the next new name and drops the pending check. A name without a slot is
// ignored and no signal is sent, so the chart is told only of curves announced through
// takeToolSlot.
void ToolChartSelectBase::removeTool(const QString &toolName)
{
    const auto it = toolSlots.find(toolName);
    if (it == toolSlots.end())
        return;
    slotFlags[it.value()] = 0;
    toolSlots.erase(it);
    checkedNames.remove(toolName);
    emit removeGraphToChart(toolName);
}

// Emits no removeGraphToChart for the dropped names, so the caller has to clear the chart's curves
// itself.
void ToolChartSelectBase::clearTools()
{
    clearCheckFlags();
    checkedNames.clear();
    toolSlots.clear();
}

void ToolChartSelectBase::clearToolsButGlobal()
{
    const bool withGlobal = checkedNames.contains(kGlobalName);
    clearTools();
    if (withGlobal)
        checkedNames.insert(kGlobalName);
}

void ToolChartSelectBase::resetSelection()
{
    // The known tools keep their slots taken, so that a new tool never takes a known tool's colour.
    clearCheckFlags();
    for (const int slot : qAsConst(toolSlots))
        slotFlags[slot] = 1;
    checkedNames.clear();
}

// Despite its name this frees the colour slots and leaves the checks alone. On its own it would
// let takeToolSlot give a slot to a second tool, so the callers here bring flags and toolSlots
// back into step: clearTools empties the map, resetSelection marks the mapped slots again.
void ToolChartSelectBase::clearCheckFlags()
{
    slotFlags.fill('\0');
}

// Checks the whole image and every given tool and publishes that at once, as OK does, but without
// hiding the popup or emitting ok. The result also becomes the confirmed state, to which a later
// Cancel returns if the look asks for it.
void ToolChartSelectBase::selectAllTools(const QStringList &toolNames)
{
    layoutButtonRows(toolNames.size());
    checkedNames.clear();
    showNames.clear();
    QMap<QString, QColor> colors;
    buttonGroup->button(0)->setChecked(true);
    checkedNames.insert(kGlobalName);
    colors.insert(kGlobalName, Qt::white);
    for (int i = 0; i < toolNames.size(); ++i) {
        const QString &name = toolNames.at(i);
        checkedNames.insert(name);
        QAbstractButton *button = buttonGroup->button(i + 1);
        button->setEnabled(true);
        button->setText(name);
        button->setChecked(true);
        colors.insert(name, seriesColor(name));
        showNames.append(name);
    }
    committedNames = checkedNames;
    emitSelection(colors);
}

// Brings the cells in line with the given names and checkedNames; emits nothing. Call it after
// slots or checks were changed by code, since removeTool, resetSelection and the like don't touch
// the cells.
void ToolChartSelectBase::updateTools(const QStringList &toolNames)
{
    layoutButtonRows(toolNames.size());
    for (int i = 0; i < toolNames.size(); ++i) {
        const QString &name = toolNames.at(i);
        auto *button = static_cast<TempMeasureToolSelectBtn *>(buttonGroup->button(i + 1));
        button->setEnabled(true);
        button->setText(name);
        button->setColor(seriesColor(name));
        button->setChecked(checkedNames.contains(name));
    }
    const int buttonCount = buttonGroup->buttons().size();
    for (int id = toolNames.size() + 1; id < buttonCount; ++id)
        buttonGroup->button(id)->setEnabled(false);
    buttonGroup->button(0)->setChecked(checkedNames.contains(kGlobalName));
}

void ToolChartSelectBase::buttonClicked(QAbstractButton *button)
{
    // The whole image is kept as "G", not by its caption, which changes with the language.
    const QString name = buttonGroup->id(button) == 0 ? kGlobalName : button->text();
    if (button->isChecked())
        checkedNames.insert(name);
    else
        checkedNames.remove(name);
}

// Tools are matched by the text of their cells. showNames has to be filled before emitSelection,
// where a subclass can read it through shownToolNames.
void ToolChartSelectBase::on_okBtn_clicked()
{
    showNames.clear();
    QMap<QString, QColor> colors;
    if (checkedNames.contains(kGlobalName))
        colors.insert(kGlobalName, Qt::white);
    const int buttonCount = buttonGroup->buttons().size();
    for (int id = 1; id < buttonCount; ++id) {
        const QString name = buttonGroup->button(id)->text();
        if (checkedNames.contains(name)) {
            colors.insert(name, seriesColor(name));
            showNames.append(name);
        }
    }
    committedNames = checkedNames;
    emitSelection(colors);
    hide();
    emit ok();
}

// Only checkedNames is taken back; the cells follow at the next updateTools. The close button does
// the same but emits no cancel.
void ToolChartSelectBase::on_cancelBtn_clicked()
{
    if (m_look.dismiss == Dismiss::RestoreChecks)
        checkedNames = committedNames;
    hide();
    emit cancel();
}

void ToolChartSelectBase::on_closeBtn_clicked()
{
    if (m_look.dismiss == Dismiss::RestoreChecks)
        checkedNames = committedNames;
    hide();
}

// Everything scales with the font height, 20 being the base. At 20 a row is 30 high, a legend 80
// wide and the frame 560 by 240; at 30 it is 40, 120 and 840 by 320.
void ToolChartSelectBase::adjustSizes()
{
    const int fontHeight = fontMetrics().height();
    const int h = fontHeight + 10;
    ui->title->setFixedHeight(h);
    for (QWidget *row : qAsConst(buttonRows))
        row->setFixedHeight(h);
    const float f = float(fontHeight / 20.0);
    const int w = int(f * 80);
    for (ChartLegendLabel *legend : { ui->maxLegend, ui->minLegend, ui->avgLegend }) {
        legend->setMinimumWidth(0);
        legend->setFixedSize(w, h);
    }
    // Lifts the minimum set in setupUi, which would stop a small font from shrinking the frame
    // below 612 wide.
    ui->widget->setMinimumSize(0, 0);
    ui->widget->setGeometry(0, 0, int(f * 80 * 7), h * 8);
}

// The sizes come first because the position depends on them. With a font height of 20 and posY
// 300, the sizes above put the frame's top at 330 when opening down and at 300 - 240 = 60 when
// opening up. The point is in the popup's own coordinates.
void ToolChartSelectBase::showDialog(int posX, int posY, bool isDown, double scaleFactor)
{
    Q_UNUSED(scaleFactor)
    adjustSizes();
    const int y = isDown ? posY + ui->title->height() : posY - ui->widget->height();
    ui->widget->move(posX - 20, y);
    ui->okBtn->setFocus();
    show();
}

void ToolChartSelectBase::resizeForCenter()
{
    adjustSizes();
    resize(ui->widget->size());
}

// The popup's own font goes first: adjustSizes measures it, and addButtonRow copies it to cells
// made later.
void ToolChartSelectBase::setNewFont(const QFont &font)
{
    setFont(font);
    for (QWidget *widget :
         std::initializer_list<QWidget *> { ui->titleLabel, ui->maxLegend, ui->minLegend, ui->avgLegend })
        widget->setFont(font);
    ui->okBtn->setBtnFont(font);
    ui->cancelBtn->setBtnFont(font);
    for (QAbstractButton *button : buttonGroup->buttons())
        button->setFont(font);
    adjustSizes();
}

// The frame is a direct child, so its geometry and the event position share the same coordinates.
// No cancel is emitted.
void ToolChartSelectBase::mousePressEvent(QMouseEvent *event)
{
    // Outside the frame: hidden, the pending checks kept for the next showing.
    if (!ui->widget->geometry().contains(event->pos()))
        hide();
    QWidget::mousePressEvent(event);
}

void ToolChartSelectBase::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
}

void ToolChartSelectBase::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this, m_look.trContext);
        // This cell isn't part of Form, so its caption is renewed here; tool cells show names,
        // which need no translation.
        buttonGroup->button(0)->setText(trText("全图"));
        return;
    }
    QWidget::changeEvent(event);
}
