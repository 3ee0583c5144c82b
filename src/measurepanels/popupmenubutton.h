#pragma once

#include <QPushButton>

class QMenu;
class QSvgRenderer;

// Icon button that drops a column of bar buttons down under itself in a frameless QMenu, centred
// horizontally on the button. Paints only its picture (button width − 10, centred), the disabled
// picture while disabled. GUI thread only.
class PopupMenuButton : public QPushButton {
    Q_OBJECT
public:
    QMenu *popupMenu() const { return m_menu; }

protected:
    // Resource paths of the two pictures.
    PopupMenuButton(const QString &disabledSvg, const QString &normalSvg, QWidget *parent);

    // Wraps the column (a child of this button) into the menu and attaches the menu to the button.
    void attachPopup(QWidget *column);

    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QSvgRenderer *m_disabledRenderer = nullptr;
    QSvgRenderer *m_normalRenderer = nullptr;
    QMenu *m_menu = nullptr;
};
