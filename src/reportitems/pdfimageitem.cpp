/*
 * Shows a picture over a caption inside a page item and prints both straight onto a painter. The
 * shared base builds the inner widgets and keeps the orientation and display mode; the infrared
 * and visible-light items add their own printItem. Printing fits the full image into the picture
 * label's current size and places it by the item's geometry, so the layout on screen decides the
 * layout on paper. printPicture returns the rectangle it drew, which the infrared item needs to
 * place its colour bar.
 */
#include "pdfimageitem.h"

#include "reportitems/pdfitemcontainer.h"
#include "widgets/imageviews.h"

#include <QLabel>
#include <QPaintEngine>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int kCaptionHeight = 24;
constexpr int kCaptionFontSize = 14;

bool isQuarterTurn(const QTransform &t)
{
    // The exact comparison works because QTransform::rotate uses exact sine and cosine values for
    // quarter turns.
    return t.m11() == 0.0 && t.m22() == 0.0;
}

// The page is white under a picture. Printed opaque, a picture with alpha costs the PDF engine no
// second, deflated mask picture, and looks the same; raster pages blend it as cheaply. Composed in
// place: premultiplied channels never exceed their alpha, so adding 255 - alpha cannot carry.
QImage overWhiteForPdf(QImage image, const QPainter &painter)
{
    if (!image.hasAlphaChannel() || !painter.paintEngine() || painter.paintEngine()->type() != QPaintEngine::Pdf)
        return image;
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    const int width = image.width();
    const int height = image.height();
    const qsizetype stride = image.bytesPerLine();
    // bits() detaches shared pixels, so the caller's image keeps its alpha.
    uchar *bits = image.bits();
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<quint32 *>(bits + y * stride);
        for (int x = 0; x < width; ++x) {
            const quint32 uncovered = 255u - (line[x] >> 24);
            // Adds the white that shows through to each colour channel: 0x80800000 has 127
            // uncovered and becomes 0xffff7f7f.
            line[x] = (line[x] + uncovered * 0x010101u) | 0xff000000u;
        }
    }
    // Each alpha byte is 0xff by now, so the pixels can be relabelled without converting them.
    image.reinterpretAsFormat(QImage::Format_RGB32);
    return image;
}

} // namespace

PdfImageItem::PdfImageItem(const QRectF &bounds, int margin, int minimumWidth, int minimumHeight, QGraphicsItem *parent)
    : PdfProxyWidget(bounds, minimumWidth, minimumHeight, parent)
    , m_margin(margin)
{
    auto *container = new PdfItemContainer(margin);
    QVBoxLayout *layout = container->contentLayout();
    layout->setSpacing(0);
    m_picture = new ImageLabel(container);
    m_caption = new QLabel(container);
    m_caption->setAlignment(Qt::AlignCenter);
    m_caption->setStyleSheet(QStringLiteral("font-size:14px;"));
    m_caption->setFixedHeight(kCaptionHeight);
    // The stretch gives the picture all the height that the fixed 24 px caption leaves.
    layout->addWidget(m_picture, 1);
    layout->addWidget(m_caption);
    // The proxy takes over the container and, through it, both labels.
    setWidget(container);
}

QString PdfImageItem::caption() const
{
    return m_caption->text();
}

void PdfImageItem::setCaption(const QString &text)
{
    m_caption->setText(text);
}

void PdfImageItem::flipHorizontal()
{
    // rotate acts in the picture's own axes, before the transform already there. Half a turn about
    // Y mirrors left and right; after a quarter turn the picture's vertical axis lies across the
    // page, so the turn is about X instead.
    m_transform.rotate(180, isQuarterTurn(m_transform) ? Qt::XAxis : Qt::YAxis);
}

void PdfImageItem::flipVertical()
{
    m_transform.rotate(180, isQuarterTurn(m_transform) ? Qt::YAxis : Qt::XAxis);
}

void PdfImageItem::setImage(const QImage &image)
{
    m_picture->setImage(image);
}

void PdfImageItem::setPicture(const PackedImage &picture)
{
    m_picture->setPicture(picture);
}

QImage PdfImageItem::image() const
{
    return m_picture->image();
}

const PackedImage &PdfImageItem::picture() const
{
    return m_picture->picture();
}

QSize PdfImageItem::shownImageSize() const
{
    return m_picture->displayedSize();
}

QRect PdfImageItem::printPicture(QPainter *painter) const
{
    if (picture().isNull())
        return QRect();
    const QRectF g = geometry();
    const QRect area = m_picture->geometry();
    const QImage scaled = overWhiteForPdf(fittedImage(m_picture->image(), area.size()), *painter);
    // Half of the unused space goes before the picture: one 150 px wide in a 200 px area starts 25
    // px in.
    const QPoint at(pdfContentX(g.x(), m_margin) + (area.width() - scaled.width()) / 2,
                    int(g.y() + (area.height() - scaled.height()) / 2));
    painter->drawImage(at, scaled);
    return QRect(at, scaled.size());
}

void PdfImageItem::hideCaption()
{
    m_caption->hide();
}

void PdfImageItem::printCaption(QPainter *painter) const
{
    const QRectF g = geometry();
    QFont font = painter->font();
    font.setPixelSize(kCaptionFontSize);
    painter->setFont(font);
    // Starts below the whole picture area, not below the drawn picture, so the caption's place
    // does not depend on the picture's proportions.
    const QRect r(pdfContentX(g.x(), m_margin), int(g.y() + m_picture->height()), m_caption->width(),
                  m_caption->height());
    painter->drawText(r, Qt::AlignCenter, m_caption->text());
}

PdfIrImageWidget::PdfIrImageWidget(const QRectF &bounds, int, int margin, int minimumWidth, int minimumHeight,
                                   QGraphicsItem *parent)
    : PdfImageItem(bounds, margin, minimumWidth, minimumHeight, parent)
{
    setItemType(Type);
}

void PdfIrImageWidget::setShowFlags(const QVector<bool> &flags)
{
    // The getters and setters index the list unchecked and rely on its five entries.
    if (flags.size() == ShowFlagCount)
        m_showFlags = flags;
}

void PdfIrImageWidget::requestSize(int width, int height)
{
    const QRectF current = geometry();
    // Keeps the top left corner, as the signal sent at the end of a corner drag does.
    emit widgetGeometryChange(itemName(), current, QRectF(current.topLeft(), QSizeF(width, height)));
}

void PdfIrImageWidget::printItem(QPainter *painter, const QRect &colorBarRect, const QImage &colorBarImage) const
{
    painter->save();
    const QRect shown = printPicture(painter);
    // An empty rectangle means there was no picture, so the divisions below are skipped.
    if (!shown.isEmpty() && showColorBar() && !colorBarImage.isNull()) {
        const QSize full = picture().size();
        const float sx = float(shown.width()) / float(full.width());
        const float sy = float(shown.height()) / float(full.height());
        // Scales the bar with the picture: 640 px printed 320 wide gives sx 0.5, so a bar at x
        // 600, 20 wide, lands 300 px into the picture, 10 wide.
        const QRect target(
            int(float(shown.x()) + float(colorBarRect.x()) * sx), int(float(shown.y()) + float(colorBarRect.y()) * sy),
            int(std::lround(float(colorBarRect.width()) * sx)), int(std::lround(float(colorBarRect.height()) * sy)));
        painter->drawImage(target, colorBarImage);
    }
    painter->setPen(Qt::black);
    printCaption(painter);
    painter->restore();
}

PdfVImageWidget::PdfVImageWidget(const QRectF &bounds, int, int margin, int minimumWidth, int minimumHeight,
                                 QGraphicsItem *parent)
    : PdfImageItem(bounds, margin, minimumWidth, minimumHeight, parent)
{
    setItemType(Type);
}

void PdfVImageWidget::printItem(QPainter *painter) const
{
    // Also undoes the font that printCaption leaves set on the painter.
    painter->save();
    printPicture(painter);
    printCaption(painter);
    painter->restore();
}
