/*
 * Paints a push button as a tile whose frame comes from the style sheet and whose icon and caption
 * are drawn by hand. A new scale factor only triggers a repaint, and each paint derives its sizes
 * afresh from tileMetrics.
 */
#include "measurepanels/addanalysisobjbtn.h"

#include "measurepanels/analysispanelresources.h"

#include <QPainter>
#include <QStyleOptionButton>

AddAnalysisObjBtn::AddAnalysisObjBtn(QWidget *parent)
    : QPushButton(parent)
{
    // Must precede the icon, whose path lies in the resources registered here.
    ensureAnalysisPanelResources();
    m_icon = QIcon(QStringLiteral(":/analysis/ic_add_analysis_obj.svg"));
    setStyleSheet(QStringLiteral("QPushButton{\n\tborder:1px solid rgba(31, 29, 27, 1);\n\tborder-radius:10px;\n}"));
}

void AddAnalysisObjBtn::setScaleFactor(float factor)
{
    m_scaleFactor = factor;
    update();
}

AddAnalysisObjBtn::TileMetrics AddAnalysisObjBtn::tileMetrics() const
{
    // At factor 1.5 this gives 24, 21 and 33.
    return { static_cast<int>(16 * m_scaleFactor), static_cast<int>(14 * m_scaleFactor),
             static_cast<int>(22 * m_scaleFactor) };
}

void AddAnalysisObjBtn::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Text and icon are emptied so that the style draws only the frame, not a second caption.
    option.text.clear();
    option.icon = QIcon();
    style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);

    const TileMetrics metrics = tileMetrics();
    const QRect area = rect();
    const QPixmap pixmap = m_icon.pixmap(metrics.iconExtent, QIcon::Normal, QIcon::Off);
    // Centring needs logical pixels, while a high-DPI pixmap reports its size in device pixels.
    const QSize pixmapSize = pixmap.size() / pixmap.devicePixelRatio();
    painter.drawPixmap(area.x() + (area.width() - pixmapSize.width()) / 2,
                       static_cast<int>(0.4 * area.height() + area.y()), pixmap);

    QFont captionFont;
    captionFont.setPixelSize(metrics.captionPixelSize);
    painter.setFont(captionFont);
    painter.setPen(Qt::white);
    painter.drawText(
        QRect(area.x(), static_cast<int>(0.6 * area.height() + area.y()), area.width(), metrics.captionBandHeight),
        Qt::AlignCenter, tr("添加"));
}
