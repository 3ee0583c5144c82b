/*
 * Builds the row of measuring tool buttons from one static table and reports clicks by the option
 * code stored in each table row. The table drives construction and retranslation alike, and the
 * button group finds single buttons again by that code. Construction must fill the button list
 * before the sizer and the captions, which both work on it. A second, independent button paints
 * itself from font metrics, so its triangle, caption and radio mark grow with the font.
 */
#include "measurepanels/temperaturetooloptwidget.h"

#include "measurepanels/analysistypes.h"
#include "measurepanels/buttonbar.h"
#include "widgets/svgbuttons.h"
#include "widgets/widgetresources.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>

namespace {

// Must equal the context literal in the table's QT_TRANSLATE_NOOP entries: lupdate files the
// captions under that literal, and a lookup under another context would find no translation.
const char *const context = "TemperatureToolOptWidget";

// Row order is button order, and the constructor takes the last row for Delete, so new tools
// belong above it.
const BarButtonSpec toolButtons[] = {
    { "pointTool", ":/analysis/ic_point_tool", QT_TRANSLATE_NOOP("TemperatureToolOptWidget", "点测温"), ToolOptPoint },
    { "lineTool", ":/analysis/ic_line_tool", QT_TRANSLATE_NOOP("TemperatureToolOptWidget", "线测温"), ToolOptLine },
    { "rectTool", ":/analysis/ic_rect_tool", QT_TRANSLATE_NOOP("TemperatureToolOptWidget", "矩形测温"), ToolOptRect },
    { "circleTool", ":/analysis/ic_circle_tool", QT_TRANSLATE_NOOP("TemperatureToolOptWidget", "圆形测温"),
      ToolOptCircle },
    { "znmbTool", ":/analysis/ic_znmb", QT_TRANSLATE_NOOP("TemperatureToolOptWidget", "智能描边"),
      ToolOptSmartOutline },
    { "shieldTool", ":/analysis/ic_shield_tool", QT_TRANSLATE_NOOP("TemperatureToolOptWidget", "屏蔽"), ToolOptShield },
    { "preset1Tool", ":/analysis/ic_preset1", QT_TRANSLATE_NOOP("TemperatureToolOptWidget", "预设1"), ToolOptPreset1 },
    { "preset2Tool", ":/analysis/ic_preset2", QT_TRANSLATE_NOOP("TemperatureToolOptWidget", "预设2"), ToolOptPreset2 },
    { "diffTool", ":/analysis/ic_diff_tool", QT_TRANSLATE_NOOP("TemperatureToolOptWidget", "对比"), ToolOptCompare },
    { "remTool", ":/analysis/ic_del_tool", QT_TRANSLATE_NOOP("TemperatureToolOptWidget", "删除 Delete"),
      ToolOptDelete },
};
constexpr int toolButtonCount = int(sizeof(toolButtons) / sizeof(toolButtons[0]));

} // namespace

TemperatureToolOptWidget::TemperatureToolOptWidget(QWidget *parent)
    : QWidget(parent)
    , m_group(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("TemperatureToolOptWidget"));
    resize(399, 30);
    QHBoxLayout *layout = buildBarRow(this);
    m_buttons = buildBarButtons(this, layout, toolButtons, toolButtonCount, 10, BarButtonMode::Checkable, m_group);
    SvgPushButton *remove = m_buttons.last();
    // A click on a button that cannot be checked leaves the exclusive group's checked tool as it
    // is.
    remove->setCheckable(false);
    remove->setShortcut(QKeySequence(QStringLiteral("Del")));
    m_sizer = std::make_unique<BarSizer>(layout, m_buttons);
    retranslateBarButtons(m_buttons, toolButtons, context);
    setWindowTitle(tr("Form"));
    // idClicked follows clicks and the shortcut but not setChecked(), so checking a tool from code
    // sends no temperatureToolOpt.
    connect(m_group, &QButtonGroup::idClicked, this, &TemperatureToolOptWidget::temperatureToolOpt);
}

TemperatureToolOptWidget::~TemperatureToolOptWidget() = default;

void TemperatureToolOptWidget::clearTemperatureToolCheckState()
{
    clearExclusiveCheck(m_group);
}

// button() returns null for an id outside the group, so this relies on the table keeping its
// ToolOptCompare row.
bool TemperatureToolOptWidget::isCompareChecked() const
{
    return m_group->button(ToolOptCompare)->isChecked();
}

void TemperatureToolOptWidget::setButtonSize(int side)
{
    m_sizer->setButtonSize(side);
}

int TemperatureToolOptWidget::buttonsWidth() const
{
    return m_sizer->extent(m_group->buttons().size());
}

void TemperatureToolOptWidget::setSmartOutlineEnabled(bool enabled)
{
    m_group->button(ToolOptSmartOutline)->setEnabled(enabled);
}

void TemperatureToolOptWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateBarButtons(m_buttons, toolButtons, context);
        setWindowTitle(tr("Form"));
    }
    QWidget::changeEvent(event);
}

TempMeasureToolSelectBtn::TempMeasureToolSelectBtn(QWidget *parent)
    : QPushButton(parent)
{
    ensureWidgetResources();
    m_radioIcon = QIcon(QStringLiteral(":/base/ic_radio.svg"));
    m_radioCheckedIcon = QIcon(QStringLiteral(":/base/ic_radio_check.svg"));
    setFocusPolicy(Qt::NoFocus);
}

void TempMeasureToolSelectBtn::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void TempMeasureToolSelectBtn::setSeparatorVisible(bool visible)
{
    m_separatorVisible = visible;
    update();
}

void TempMeasureToolSelectBtn::paintEvent(QPaintEvent *)
{
    // A disabled selector stays blank: no caption, mark or separator.
    if (!isEnabled())
        return;
    QPainter painter(this);
    const int w = width();
    const int h = height();
    if (m_separatorVisible) {
        painter.setPen(QColor(29, 32, 34));
        painter.drawLine(w - 1, 0, w - 1, h - 1);
    }
    const int lineHeight = fontMetrics().height();
    const int textWidth = fontMetrics().horizontalAdvance(text());
    // Gap and triangle scale from a 20 pixel line, where they are 10 and 8 by 7; at 30 they become
    // 15 and 12 by 10, as 10.5 is cut. The radio mark is the line height less 8.
    const double s = lineHeight / 20.0;
    const int gap = static_cast<int>(10 * s);
    const int triangleWidth = static_cast<int>(8 * s);
    const int triangleHeight = static_cast<int>(7 * s);
    const int radio = lineHeight - 8;
    // With w = 200, a 60 pixel caption and a 20 pixel line, x0 = (200 - 12 - 30 - 8 - 60) / 2 =
    // 45: triangle from 45, caption from 63, radio mark from 133. The third gap stays free on the
    // right.
    const int x0 = (w - radio - 3 * gap - triangleWidth - textWidth) / 2;
    const int y0 = (h - triangleHeight) / 2;

    painter.setPen(Qt::NoPen);
    painter.setBrush(m_color);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QPointF triangle[3] = { QPointF(x0, y0 + triangleHeight), QPointF(x0 + triangleWidth / 2, y0),
                                  QPointF(x0 + triangleWidth, y0 + triangleHeight) };
    painter.drawPolygon(triangle, 3);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(m_color);
    painter.drawText(QRect(x0 + triangleWidth + gap, 0, textWidth, h), Qt::AlignCenter, text());
    const QIcon &icon = isChecked() ? m_radioCheckedIcon : m_radioIcon;
    painter.drawPixmap(x0 + triangleWidth + 2 * gap + textWidth, (h - radio) / 2, icon.pixmap(radio, radio));
}
