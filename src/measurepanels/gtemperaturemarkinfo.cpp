/*
 * Shows three named temperatures under a section title. The constructor builds one row per entry
 * of rowSpecs and keeps the name and value labels in two arrays indexed by Row. The page writes
 * finished strings into the value labels, and the getters read them back from there, as no other
 * copy is kept. Font, label sizes and language are updated by separate calls.
 */
#include "measurepanels/gtemperaturemarkinfo.h"

#include "measurepanels/analysispanelresources.h"
#include "widgets/labels.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

struct RowSpec {
    const char *layoutName;
    const char *nameObject;
    const char *valueObject;
    const char *text;
};

// The order must be that of the Row enum: the constructor and retranslate index this table by row
// number, while setTemperatureTexts uses the enum names. Swapping two entries would show the
// maximum under the name of the minimum. The macro just marks the texts for translation;
// retranslate looks them up under the same context.
const RowSpec rowSpecs[] = {
    { "horizontalLayout", "centerTempName", "centerTempLabel", QT_TRANSLATE_NOOP("GTemperatureMarkInfo", "中心温") },
    { "horizontalLayout_2", "maxTempName", "maxTempLabel", QT_TRANSLATE_NOOP("GTemperatureMarkInfo", "最高温") },
    { "horizontalLayout_3", "minTempName", "minTempLabel", QT_TRANSLATE_NOOP("GTemperatureMarkInfo", "最低温") },
};

} // namespace

GTemperatureMarkInfo::GTemperatureMarkInfo(QWidget *parent)
    : QWidget(parent)
{
    ensureAnalysisPanelResources();
    setObjectName(QStringLiteral("GTemperatureMarkInfo"));
    resize(400, 136);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_title = new BaseTitleWidget(this);
    m_title->setObjectName(QStringLiteral("commTitle"));
    m_title->setMinimumSize(0, 0);
    layout->addWidget(m_title);
    auto *body = new QWidget(this);
    body->setObjectName(QStringLiteral("widget"));
    body->setStyleSheet(QStringLiteral("color: rgb(255, 107, 0);\nfont-weight:700;"));
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    bodyLayout->setSpacing(0);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(body);
    layout->addStretch(1);

    for (int row = 0; row < RowCount; ++row) {
        auto *rowLayout = new QHBoxLayout;
        rowLayout->setObjectName(QLatin1String(rowSpecs[row].layoutName));
        // Read first so that the style's top and bottom margins survive while the sides become 20:
        // margins of 9 all round turn into 20, 9, 20, 9.
        const QMargins styleMargins = rowLayout->contentsMargins();
        rowLayout->setContentsMargins(20, styleMargins.top(), 20, styleMargins.bottom());
        auto *name = new DpiLabel(body);
        name->setObjectName(QLatin1String(rowSpecs[row].nameObject));
        auto *value = new DpiLabel(body);
        value->setObjectName(QLatin1String(rowSpecs[row].valueObject));
        // Placeholder until setTemperatureTexts is first called.
        value->setText(QStringLiteral("--"));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The name gets two shares of the spare width and the value one.
        rowLayout->addWidget(name, 2);
        rowLayout->addWidget(value, 1);
        bodyLayout->addLayout(rowLayout);
        m_names[row] = name;
        m_values[row] = value;
    }
    // Runs after the loop, since it writes to the name labels created there.
    retranslate();
    m_title->setTitle(tr("测温中心"), QIcon(QStringLiteral(":/analysis/ic_gmark_info.svg")));
    // Has to follow the texts, because the labels are measured by what they show.
    adjustLabelSizes();
}

// Replaces the texts without measuring again; call adjustLabelSizes when the labels should follow
// longer ones.
void GTemperatureMarkInfo::setTemperatureTexts(const QString &center, const QString &max, const QString &min)
{
    m_values[Center]->setText(center);
    m_values[Max]->setText(max);
    m_values[Min]->setText(min);
}

void GTemperatureMarkInfo::adjustLabelSizes()
{
    // The body's style sheet makes the labels bold; measure them in that font.
    ensurePolished();
    for (DpiLabel *name : m_names)
        name->adjustSizeToText();
    for (DpiLabel *value : m_values)
        value->adjustSizeToText();
}

// Leaves the label sizes as they are, so adjustLabelSizes belongs after it.
void GTemperatureMarkInfo::setNewFont(const QFont &font)
{
    m_title->setTitleFont(font);
    for (int row = 0; row < RowCount; ++row) {
        m_names[row]->setFont(font);
        m_values[row]->setFont(font);
    }
}

QString GTemperatureMarkInfo::centerText() const
{
    return m_values[Center]->text();
}

QString GTemperatureMarkInfo::maxText() const
{
    return m_values[Max]->text();
}

QString GTemperatureMarkInfo::minText() const
{
    return m_values[Min]->text();
}

// The values are left alone: they are strings formatted by the page and would be lost if the
// placeholder were set again.
void GTemperatureMarkInfo::retranslate()
{
    setWindowTitle(tr("Form"));
    for (int row = 0; row < RowCount; ++row)
        m_names[row]->setText(QCoreApplication::translate("GTemperatureMarkInfo", rowSpecs[row].text));
    m_title->setTitleText(tr("测温中心"));
}

void GTemperatureMarkInfo::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}
