/*
 * Shows comparison rows in a list view below a head of four labels. Form extends the shared
 * TempListForm with those labels, and the public methods mostly pass their work on to its list
 * view, which holds the rows. A row is found by its name, which also encodes the two tools it
 * compares. Grid and font-dependent layout come from the helpers shared with the other list
 * panels.
 */
#include "measurepanels/diffmeasuringinfo.h"

#include "measurecore/templistitem.h"
#include "measurepanels/resultviewresources.h"
#include "measurepanels/templistpanel.h"
#include "measurepanels/templistwidget.h"
#include "widgets/labels.h"

#include <QEvent>
#include <QHBoxLayout>

namespace {

// Row names have to be joined with this very character, as containsPair splits them at it.
const QString kPairSeparator = QStringLiteral("△");

DpiLabel *makeHeadLabel(QWidget *parent, const char *objectName)
{
    auto *label = new DpiLabel(parent);
    label->setObjectName(QLatin1String(objectName));
    label->setMinimumSize(0, 0);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

// The title, table head, head layout and list view used below are inherited from TempListForm.
struct DiffMeasuringInfo::Form : TempListForm {
    DpiLabel *nameLabel = nullptr;
    DpiLabel *maxLabel = nullptr;
    DpiLabel *minLabel = nullptr;
    DpiLabel *avgLabel = nullptr;

    void setupUi(QWidget *form);
    void retranslateUi(QWidget *form);
};

void DiffMeasuringInfo::Form::setupUi(QWidget *form)
{
    form->setObjectName(QStringLiteral("DiffMeasuringInfo"));
    form->resize(400, 278);
    // The callback needs the table head and its layout to exist, and it has to have run before
    // buildTempListForm returns, because retranslateUi then writes to the labels it creates.
    buildTempListForm(form, *this, [this] {
        tableHead->setStyleSheet(QStringLiteral("color:white;"));
        nameLabel = makeHeadLabel(tableHead, "nameLabel");
        maxLabel = makeHeadLabel(tableHead, "maxLabel");
        minLabel = makeHeadLabel(tableHead, "minLabel");
        avgLabel = makeHeadLabel(tableHead, "avgLabel");
        for (DpiLabel *label : { nameLabel, maxLabel, minLabel, avgLabel })
            headLayout->addWidget(label);
    });
    retranslateUi(form);
}

void DiffMeasuringInfo::Form::retranslateUi(QWidget *form)
{
    form->setWindowTitle(QString());
    nameLabel->setText(DiffMeasuringInfo::tr("名称"));
    maxLabel->setText(DiffMeasuringInfo::tr("最大值"));
    minLabel->setText(DiffMeasuringInfo::tr("最小值"));
    avgLabel->setText(DiffMeasuringInfo::tr("平均值"));
}

DiffMeasuringInfo::DiffMeasuringInfo(QWidget *parent)
    : QWidget(parent)
    , m_form(std::make_unique<Form>())
{
    ensureResultViewResources();
    m_form->setupUi(this);
    m_form->listView->setDiffMode(true);
    m_form->commTitle->setTitle(tr("测温对比"), QIcon(QStringLiteral(":/analysis/ic_diff_tool.svg")));
    m_form->nameLabel->setExtraHeight(2);
    // Comes last because the layout depends on the head labels and the list view set up above.
    relayoutForFont();
}

DiffMeasuringInfo::~DiffMeasuringInfo() = default;

// Does not look for the name first; use setItemValues where the row may already exist.
void DiffMeasuringInfo::appendItem(const QString &name, float max, float min, float avg)
{
    TempListWidget *list = m_form->listView;
    list->insertItem(list->count(), new TempListItem { name, max, min, avg, false, false, 0 });
}

void DiffMeasuringInfo::setItemValues(const QString &name, float max, float min, float avg)
{
    // A negative row means that the name is not listed yet.
    const int row = m_form->listView->indexOfName(name);
    if (row < 0)
        appendItem(name, max, min, avg);
    else
        m_form->listView->updateRow(row, max, min, avg, false, false);
}

// "A△B" splits into A and B and matches both (A, B) and (B, A). Just the first and last parts
// count, so "A△B△C" is taken as A with C. A name without the separator is its own first and last
// part; split returns at least one part, so neither access meets an empty list.
bool DiffMeasuringInfo::containsPair(const QString &first, const QString &second) const
{
    for (const TempListItem *item : m_form->listView->items()) {
        const QStringList parts = item->name.split(kPairSeparator);
        if ((parts.constFirst() == first && parts.constLast() == second)
            || (parts.constFirst() == second && parts.constLast() == first))
            return true;
    }
    return false;
}

void DiffMeasuringInfo::removeItemByName(const QString &name)
{
    m_form->listView->removeItemByName(name);
}

void DiffMeasuringInfo::clearSelection()
{
    m_form->listView->clearAll();
}

int DiffMeasuringInfo::count() const
{
    return m_form->listView->count();
}

QList<TempListItem *> DiffMeasuringInfo::items() const
{
    return m_form->listView->items();
}

void DiffMeasuringInfo::setTemperatureUnit(int unit)
{
    m_form->listView->setTemperatureUnit(unit);
    // The rows are painted on the viewport, a widget of its own, so the repaint is requested there
    // and not on the view.
    m_form->listView->viewport()->update();
}

// Hands out the font without a new layout; that is the job of relayoutForFont.
void DiffMeasuringInfo::setNewFont(const QFont &font)
{
    m_form->commTitle->setTitleFont(font);
    // The list type is spelled out because the labels and the list view have different pointer
    // types, from which none could be deduced.
    for (QWidget *widget : std::initializer_list<QWidget *> { m_form->nameLabel, m_form->avgLabel, m_form->minLabel,
                                                              m_form->maxLabel, m_form->listView })
        widget->setFont(font);
}

void DiffMeasuringInfo::relayoutForFont()
{
    relayoutTempListPanel(this, m_form->tableHead, m_form->listView, tr("全图"));
}

void DiffMeasuringInfo::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    // Drawn on this widget itself, so the child widgets are painted over the grid.
    paintTempListGrid(this, m_form->tableHead, m_form->listView);
}

void DiffMeasuringInfo::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_form->retranslateUi(this);
        // The title is set here because retranslateUi covers just the window title and the four
        // head labels.
        m_form->commTitle->setTitleText(tr("测温对比"));
        return;
    }
    QWidget::changeEvent(event);
}
