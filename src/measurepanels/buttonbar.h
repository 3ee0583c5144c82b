#pragma once

#include <QList>

class QAbstractButton;
class QBoxLayout;
class QButtonGroup;
class QHBoxLayout;
class QString;
class QVBoxLayout;
class QWidget;
class SvgPushButton;

// One icon button of a bar: object name, resource name without ".svg", untranslated tool tip
// (QT_TRANSLATE_NOOP in the bar's class context) and the id it carries in the bar's group.
struct BarButtonSpec {
    const char *objectName = nullptr;
    const char *iconName = nullptr;
    const char *toolTip = nullptr;
    int id = -1;
};

enum class BarButtonMode { Checkable, Plain };

// Row of a horizontal bar: spacing 9, 9 px side margins, none above and below.
QHBoxLayout *buildBarRow(QWidget *bar);

// Dark panel of the vertical bars: the panel itself and what it hands on to its buttons.
QString barPanelStyle();

// Frame of a vertical bar: a column without margins or spacing holding one panel named "widget",
// painted with panelStyle (RGB 37, 40, 43), whose own column has 5 px side margins, the style's top and
// bottom margins and the given spacing. Returns the panel's column, where buildBarButtons puts the
// buttons with the panel as their parent.
QVBoxLayout *buildBarFrame(QWidget *bar, const QString &panelStyle, int spacing);

// Creates the bar's buttons in the given order, adds them to the layout and, when a group is given,
// to the group with their ids. Every button gets the bar button style, an empty text, minimum size
// 0 x 0 and its icon with the margin.
QList<SvgPushButton *> buildBarButtons(QWidget *parent, QBoxLayout *layout, const BarButtonSpec *specs, int count,
                                       int iconMargin, BarButtonMode mode, QButtonGroup *group = nullptr);
// Sets the tool tips again from the specs, translated in the context.
void retranslateBarButtons(const QList<SvgPushButton *> &buttons, const BarButtonSpec *specs, const char *context);

// Unchecks the checked button of an exclusive group without emitting the group's click signals.
void clearExclusiveCheck(QButtonGroup *group);

// Sizes square bar buttons and the bar layout's spacing from the button side: spacing = the form's
// spacing × side / 30, truncated.
class BarSizer final {
public:
    BarSizer(QBoxLayout *layout, QList<SvgPushButton *> buttons);

    void setButtonSize(int side);
    int side() const { return m_side; }
    int spacing() const;
    // spacing × (n − 1) + n × side + the layout's two margins along its direction.
    int extent(int n) const;
    // side + the layout's two margins across its direction.
    int crossExtent() const;

private:
    QBoxLayout *m_layout = nullptr;
    QList<SvgPushButton *> m_buttons;
    int m_formSpacing = 0;
    int m_side = 0;
};
