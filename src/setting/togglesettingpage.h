#pragma once

#include <QWidget>

class QLabel;
class Toggle;

// A settings page of two rows, each a label and an on/off toggle. The derived page names the rows,
// translates the labels and writes the settings from its slots, which the toolkit connects by the
// toggles' object names. GUI thread only.
class ToggleSettingPage : public QWidget {
    Q_OBJECT
public:
    struct RowNames {
        const char *widget;
        const char *layout;
        const char *label;
        const char *toggle;
    };

    void setNewFont(const QFont &font);
    // Rows h + 20 high, toggles trunc((h + 10) x 1.7) x (h + 10), h the height of the page font.
    void updateRowSizes();

    QWidget *rowWidget(int row) const { return m_rows[row].widget; }
    QLabel *rowLabel(int row) const { return m_rows[row].label; }
    Toggle *rowToggle(int row) const { return m_rows[row].toggle; }

protected:
    ToggleSettingPage(const RowNames &first, const RowNames &second, QSize designSize, int labelMinimumHeight,
                      QWidget *parent);

    // Sets the window title, the two label texts and empty toggle texts.
    virtual void retranslateUi() = 0;
    void changeEvent(QEvent *event) override;

private:
    struct Row {
        QWidget *widget = nullptr;
        QLabel *label = nullptr;
        Toggle *toggle = nullptr;
    };

    Row m_rows[2];
};
