/*
 * Shows one picture as the background of a scene of the same size, so no scene item is needed for
 * it. Wheel and flip calls go to the transformer, which changes the view's transform; painting
 * then uses the scale factors kept there to ask for the picture at the right size.
 */
#include "graphics/vimggraphicsview.h"

#include "widgets/materialscrollbar.h"

#include <QGraphicsScene>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>

namespace {

constexpr int kScrollBarThickness = 8;

} // namespace

VImgGraphicsView::VImgGraphicsView(QWidget *parent)
    : QGraphicsView(parent)
    , m_scene(new QGraphicsScene(this))
{
    setScene(m_scene);
    setVerticalScrollBar(new MaterialScrollBar(this, kScrollBarThickness));
    setHorizontalScrollBar(new MaterialScrollBar(this, kScrollBarThickness));
}

void VImgGraphicsView::setImage(const QImage &img)
{
    m_scene->setSceneRect(img.rect());
    m_picture.setImage(img);
    // Setting the same brush again makes the view repaint its background, where the picture is
    // drawn.
    setBackgroundBrush(backgroundBrush());
}

void VImgGraphicsView::resetTransform()
{
    m_transformer.resetTransform();
    // The transformer's reset leaves the scale factors alone, and painting depends on them.
    m_transformer.setScaleFactors(1, 1);
}

void VImgGraphicsView::setImageTransform(const QTransform &transform)
{
    m_transformer.setImageTransform(transform);
    if (transform.m12() != 0 && transform.m21() != 0)
        m_transformer.setScaleFactors(transform.m12(), transform.m21());
    else if (transform.m11() != 0 && transform.m22() != 0)
        m_transformer.setScaleFactors(transform.m11(), transform.m22());
}

void VImgGraphicsView::mousePressEvent(QMouseEvent *event)
{
    if (m_focusAdjustMode)
        emit sendMousePos(mapToScene(event->pos()).toPoint());
}

void VImgGraphicsView::wheelEvent(QWheelEvent *event)
{
    m_transformer.zoomStep(event->angleDelta().y() / 8 > 0, event->position().toPoint());
}

void VImgGraphicsView::drawBackground(QPainter *painter, const QRectF &rect)
{
    QGraphicsView::drawBackground(painter, rect);
    if (m_picture.isNull() || !scene())
        return;
    // A flip makes a factor negative; the size needs its magnitude, and the painter's transform
    // does the mirroring.
    painter->drawImage(sceneRect(), m_picture.scaledFor(std::abs(scaleX()), std::abs(scaleY())));
}
