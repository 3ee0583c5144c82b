/*
 * Holds the widgets that draw an image inside their own area, and the helpers that fit and centre
 * it. They differ in when the scaling happens: ImageLabel, ShowWidget and VideoShowWidget scale
 * while painting, whereas RoundedCornerLabel and PreviewLabel prepare a picture beforehand and
 * just draw it. Setters store the image and call update(), which schedules a repaint. Where a size
 * or picture is derived from the widget's size, it has to be renewed before that repaint.
 */
#include "widgets/imageviews.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// A size larger than the area gives a negative offset, so the overhang is split between both
// sides.
QRect centredRect(const QSize &size, const QRect &area)
{
    return QRect(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2,
                 size.width(), size.height());
}

} // namespace

QSize fittedSize(const QSize &image, const QSize &area)
{
    if (image.isEmpty() || area.isEmpty())
        return QSize(0, 0);
    const QSize fitted = image.scaled(area, Qt::KeepAspectRatio);
    // Integer scaling can reduce a side to 0: 4000 x 10 fitted into 100 x 100 gives 100 x 0, which
    // becomes 100 x 1.
    return QSize(qMax(fitted.width(), 1), qMax(fitted.height(), 1));
}

QImage fittedImage(const QImage &image, const QSize &area)
{
    return image.scaled(area, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

ImageLabel::ImageLabel(QWidget *parent)
    : QWidget(parent)
{ }

void ImageLabel::setImage(const QImage &image)
{
    setPicture(PackedImage(image));
}

void ImageLabel::setPicture(const PackedImage &picture)
{
    m_source = picture;
    refit();
    update();
}

void ImageLabel::refit()
{
    // A null source gives an empty size, which is what paintEvent tests before it draws.
    m_displayedSize = m_source.isNull() ? QSize(0, 0) : fittedSize(m_source.size(), size());
}

QPoint ImageLabel::displayedOrigin() const
{
    return centredRect(m_displayedSize, rect()).topLeft();
}

void ImageLabel::resizeEvent(QResizeEvent *event)
{
    refit();
    QWidget::resizeEvent(event);
}

void ImageLabel::paintEvent(QPaintEvent *)
{
    if (m_displayedSize.isEmpty())
        return;
    QPainter painter(this);
    // Uses the same fit as m_displayedSize, so the origin computed from that size matches the
    // picture drawn.
    painter.drawImage(displayedOrigin(), fittedImage(m_source.image(), size()));
}

RoundedCornerLabel::RoundedCornerLabel(QWidget *parent)
    : QWidget(parent)
{ }

void RoundedCornerLabel::setImage(const QImage &image)
{
    // An image smaller than the widget in both directions is kept at its own size with square
    // corners. Otherwise at least one side reaches the widget's, so the fit below never enlarges:
    // 200 x 50 in a 100 x 100 widget becomes 100 x 25. The widget's size at the time of this call
    // counts.
    if (image.isNull() || (image.width() < width() && image.height() < height())) {
        m_image = image;
    } else {
        const QSize target = image.size().scaled(size(), Qt::KeepAspectRatio);
        QImage rounded(target, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined pixels; the corners outside the clip keep this transparent
        // fill.
        rounded.fill(Qt::transparent);
        QPainter painter(&rounded);
        QPainterPath clip;
        clip.addRoundedRect(QRectF(QPointF(0, 0), target), cornerRadius(), cornerRadius());
        painter.setClipPath(clip);
        painter.drawImage(QRect(QPoint(0, 0), target),
                          image.scaled(target, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        painter.end();
        m_image = rounded;
    }
    update();
}

void RoundedCornerLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(85, 85, 85));
    painter.drawRoundedRect(rect(), cornerRadius(), cornerRadius());
    if (!m_image.isNull())
        painter.drawImage(centredRect(m_image.size(), rect()).topLeft(), m_image);
}

PreviewLabel::PreviewLabel(QWidget *parent)
    : QLabel(parent)
{
    setStyleSheet(QStringLiteral("border: 2px solid #484848;border-radius:6px;background: rgba(51, 52, 56);"));
}

void PreviewLabel::setPreviewImage(const QImage &image)
{
    m_source = image;
    if (!m_source.isNull())
        renderPreview();
    update();
}

void PreviewLabel::renderPreview()
{
    // The inset of 2 on each side leaves the style sheet's 2 pixel border visible.
    m_targetRect = QRect(2, 2, width() - 4, height() - 4);
    if (m_targetRect.width() <= 0 || m_targetRect.height() <= 0 || m_source.height() <= 0) {
        m_rendered = QImage();
        return;
    }
    // Crops the centre of the source to the target's shape instead of adding bars. For a 200 x 100
    // target the aspect is 2: a 1000 x 1000 source keeps the 500 rows from y = 250, a 4000 x 1000
    // source the 2000 columns from x = 1000.
    const double aspect = static_cast<double>(m_targetRect.width()) / m_targetRect.height();
    const int sw = m_source.width();
    const int sh = m_source.height();
    if (static_cast<double>(sw) / sh < aspect) {
        const int c = static_cast<int>(sw / aspect);
        m_cropRect = QRect(0, (sh - c) / 2, sw, c);
    } else {
        const int c = static_cast<int>(sh * aspect);
        m_cropRect = QRect((sw - c) / 2, 0, c, sh);
    }
    // The crop already has the target's proportions, so ignoring the aspect ratio evens out just
    // the rounding.
    const QImage scaled
        = m_source.copy(m_cropRect).scaled(m_targetRect.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    m_rendered = QImage(scaled.size(), QImage::Format_ARGB32_Premultiplied);
    m_rendered.fill(Qt::transparent);
    QPainter painter(&m_rendered);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath clip;
    // The radius of 4 is the outer radius of 6 less the 2 pixel border.
    clip.addRoundedRect(QRectF(m_rendered.rect()), 4.0, 4.0);
    painter.setClipPath(clip);
    painter.drawImage(0, 0, scaled);
}

void PreviewLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    emit doubleClicked();
    QLabel::mouseDoubleClickEvent(event);
}

void PreviewLabel::resizeEvent(QResizeEvent *event)
{
    // Crop and scaled picture both depend on the widget's size and are rebuilt from the full
    // source, not from the last rendering.
    if (!m_source.isNull())
        renderPreview();
    QLabel::resizeEvent(event);
}

void PreviewLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    // Both tests are needed: clearing the source leaves the old m_rendered in place, and a widget
    // too small for its border has a source but no rendering.
    if (m_source.isNull() || m_rendered.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(m_targetRect, m_rendered);
}

ShowWidget::ShowWidget(QWidget *parent)
    : QWidget(parent)
{ }

void ShowWidget::showImg(QImage img)
{
    m_image = std::move(img);
    update();
}

void ShowWidget::paintEvent(QPaintEvent *)
{
    if (m_image.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // Either centres the whole image with free space around it or stretches it over the full
    // widget.
    if (m_keepAspectRatio)
        painter.drawImage(centredRect(m_image.size().scaled(size(), Qt::KeepAspectRatio), rect()), m_image);
    else
        painter.drawImage(rect(), m_image);
}

VideoShowWidget::VideoShowWidget(QWidget *parent)
    : QWidget(parent)
{ }

void VideoShowWidget::setImg(QImage newImg)
{
    m_image = std::move(newImg);
    update();
}

void VideoShowWidget::paintEvent(QPaintEvent *)
{
    if (m_image.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // A 1920 x 1080 frame in an 800 x 600 widget is drawn 800 x 450 at y = 75. The rectangle is
    // worked out at each paint, so a resize needs no extra step.
    painter.drawImage(centredRect(m_image.size().scaled(size(), Qt::KeepAspectRatio), rect()), m_image);
}
