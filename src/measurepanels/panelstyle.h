#pragma once

#include <QString>

#include <array>
#include <cstddef>

class BaseTitleWidget;
class QDoubleSpinBox;
class QHBoxLayout;
class QMargins;
class QVBoxLayout;
class QWidget;
class SvgPushButton;

// Style of the square icon buttons of the bars: flat, 6 px corners, orange border on hover and an
// orange tint when checked. extraRules is appended inside the QPushButton block.
QString barButtonStyle(const QString &extraRules = QString());

// Numeric input of the side panels: 1 px border, no arrow buttons, centred text, empty prefix.
// The range, step, decimals and value are set by the caller.
void setupPanelSpinBox(QDoubleSpinBox *box, const char *objectName);

// The on/off mark of the alarm and range rows: a flat checkable button drawing ":/base/ic_radio.svg",
// or ":/base/ic_radio_check.svg" when checked.
void setupRadioMark(SvgPushButton *button, const char *objectName);

// Title and body of a row panel: the panel's column (no spacing, the given margins) holds the title
// "commTitle" and the body "widget" with white text, whose own column (no spacing, bodyMargins) takes
// the rows.
struct RowPanel {
    BaseTitleWidget *title = nullptr;
    QWidget *body = nullptr;
    QVBoxLayout *rows = nullptr;
};

RowPanel buildRowPanel(QWidget *panel, const QMargins &margins, const QMargins &bodyMargins);

// Appends a row to the body: the name stretching, then the control; 20 px left margin.
void addPanelRow(const RowPanel &panel, QWidget *name, QWidget *control, int rightMargin);

// Shows the name and the control of each row where shown is set and hides both elsewhere.
template<typename Name, typename Control, std::size_t N>
void setRowsVisible(const std::array<Name *, N> &names, const std::array<Control *, N> &controls,
                    const std::array<bool, N> &shown)
{
    for (std::size_t row = 0; row < N; ++row) {
        names[row]->setVisible(shown[row]);
        controls[row]->setVisible(shown[row]);
    }
}
