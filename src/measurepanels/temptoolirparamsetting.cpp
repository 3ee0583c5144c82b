/*
 * Builds a one-line panel for editing the emissivity of the tool last named, and passes finished
 * edits on. Values pushed through setEmissivity reach the spin box without a signal; edits come
 * back through editingFinished and leave as toolEmsParamValueChanged. The stored name is sent
 * along with each edit, so setToolName has to run before the user edits a newly selected tool.
 */
#include "measurepanels/temptoolirparamsetting.h"

#include "measurepanels/analysispanelresources.h"
#include "measurepanels/panelstyle.h"
#include "widgets/labels.h"

#include <QDoubleSpinBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

TempToolIRParamSetting::TempToolIRParamSetting(QWidget *parent)
    : QWidget(parent)
{
    ensureAnalysisPanelResources();
    setObjectName(QStringLiteral("TempToolIRParamSetting"));
    resize(400, 83);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_title = new BaseTitleWidget(this);
    m_title->setObjectName(QStringLiteral("commTitle"));
    layout->addWidget(m_title);
    auto *body = new QWidget(this);
    body->setObjectName(QStringLiteral("widget"));
    body->setStyleSheet(QStringLiteral("color:white;"));
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setSpacing(0);
    bodyLayout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(body);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(20, 0, 20, 0);
    m_name = new DpiLabel(body);
    m_name->setObjectName(QStringLiteral("emissivityName"));
    m_value = new QDoubleSpinBox(body);
    setupPanelSpinBox(m_value, "emissivityValue");
    m_value->setRange(0.01, 1);
    m_value->setSingleStep(0.01);
    m_value->setDecimals(2);
    // Equal to the initial m_emissivity, so box and field agree from the start; setEmissivity
    // leaves the box alone for an equal value.
    m_value->setValue(0.95);
    row->addWidget(m_name, 1);
    row->addWidget(m_value);
    bodyLayout->addLayout(row);

    retranslate();
    m_title->setTitle(tr("测温参数"), QIcon(QStringLiteral(":/analysis/ic_ir_param_setting.svg")));
    adjustLabelSize();
    // The field is updated before the signal goes out, so a receiver that pushes the same value
    // straight back is stopped by the comparison in setEmissivity.
    connect(m_value, &QDoubleSpinBox::editingFinished, this, [this] {
        m_emissivity = m_value->value();
        m_value->clearFocus();
        emit toolEmsParamValueChanged(m_toolName, m_emissivity);
    });
}

void TempToolIRParamSetting::setEmissivity(double value)
{
    // Exact comparison on purpose: only the very value already stored is skipped.
    if (value == m_emissivity)
        return;
    // The field keeps the exact value, while the box clamps to 0.01..1 and rounds to two decimals:
    // 0.956 is stored as such but shown as 0.96.
    m_emissivity = value;
    const QSignalBlocker blocker(m_value);
    m_value->setValue(value);
}

void TempToolIRParamSetting::setToolName(const QString &name)
{
    if (name == m_toolName)
        return;
    m_toolName = name;
    m_title->setTitleText(titleText());
}

QString TempToolIRParamSetting::titleText() const
{
    return m_toolName.isEmpty() ? tr("测温参数") : m_toolName + QLatin1Char(' ') + tr("测温参数");
}

void TempToolIRParamSetting::setNewFont(const QFont &font)
{
    m_title->setTitleFont(font);
    m_name->setFont(font);
    m_value->setFont(font);
}

void TempToolIRParamSetting::adjustLabelSize()
{
    m_name->adjustSizeToText();
}

void TempToolIRParamSetting::retranslate()
{
    setWindowTitle(tr("Form"));
    m_name->setText(tr("发射率"));
    m_title->setTitleText(titleText());
}

void TempToolIRParamSetting::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}
