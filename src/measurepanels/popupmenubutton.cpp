/*
 * Push button that draws one of two SVG pictures and opens a custom widget as its menu. A subclass
 * passes the picture paths to the constructor and then calls attachPopup; from then on QPushButton
 * opens the menu and eventFilter shifts it sideways.
 */
#include "measurepanels/popupmenubutton.h"

#include "measurepanels/analysispanelresources.h"

#include <QEvent>
#include <QMenu>
#include <QPainter>
#include <QSvgRenderer>
#include <QWidgetAction>

PopupMenuButton::PopupMenuButton(const QString &disabledSvg, const QString &normalSvg, QWidget *parent)
    : QPushButton(parent)
{
    ensureAnalysisPanelResources();
    m_disabledRenderer = new QSvgRenderer(disabledSvg, this);
    m_normalRenderer = new QSvgRenderer(normalSvg, this);
}

void PopupMenuButton::attachPopup(QWidget *column)
{
    m_menu = new QMenu(this);
    m_menu->setWindowFlags(m_menu->windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    m_menu->setAttribute(Qt::WA_TranslucentBackground);
    m_menu->setStyleSheet(QStringLiteral("border:none;"));
    // The menu's name derives from the column's, so name the column before attaching it.
    m_menu->setObjectName(column->objectName() + QStringLiteral("menu"));
    auto *action = new QWidgetAction(m_menu);
    action->setDefaultWidget(column);
    m_menu->addAction(action);
    m_menu->installEventFilter(this);
    setMenu(m_menu);
}

bool PopupMenuButton::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_menu && event->type() == QEvent::Show) {
        // For a button 40 wide and a menu 100 wide, x moves by (40 - 100) / 2 = -30. Returning
        // true keeps the event from QMenu itself.
        m_menu->move(m_menu->x() + (width() - m_menu->width()) / 2, m_menu->y());
        return true;
    }
    return QPushButton::eventFilter(watched, event);
}

void PopupMenuButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int side = width() - 10;
    QSvgRenderer *renderer = isEnabled() ? m_normalRenderer : m_disabledRenderer;
    renderer->render(&painter, QRectF((width() - side) / 2, (height() - side) / 2, side, side));
}
