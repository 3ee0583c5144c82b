#pragma once

#include <QString>

class QDoubleSpinBox;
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
