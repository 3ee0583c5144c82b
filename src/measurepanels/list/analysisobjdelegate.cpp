/*
 * Derives the row sizes from one scale factor and paints each row from the model's role data. The
 * view lays rows out by sizeHint(), and paint() places picture, name and frame with the same
 * stored sizes, so both must keep using the same fields.
 */
#include "measurepanels/list/analysisobjdelegate.h"

#include "measurepanels/list/analysisobjmodel.h"

#include <QPainter>

namespace {

constexpr int kThumbnailTop = 4;
constexpr int kTextLeft = 6;
constexpr int kRowNumberInset = 4;
constexpr int kRowNumberWidth = 40;
constexpr qreal kFrameRadius = 8;
const QColor kNameColor(152, 152, 152);

} // namespace

AnalysisObjDelegate::AnalysisObjDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{ }

void AnalysisObjDelegate::setScaleFactor(float factor)
{
    m_scale = factor;
    // The factor applies to the fixed base sizes, not to the current ones, so repeated calls do
    // not add up. Factor 1.125 gives 157 (from 157.5), 126 and 27.
    m_thumbnailWidth = int(factor * 140);
    m_thumbnailHeight = int(factor * 112);
    m_textHeight = int(factor * 24);
}

QSize AnalysisObjDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return { m_leftMargin + m_thumbnailWidth + 6, m_thumbnailHeight + m_textHeight };
}

void AnalysisObjDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (!index.isValid())
        return;
    // The view shares one painter between rows, so pen, font and render hint must be put back at
    // the end.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);

    const QRect row = option.rect;
    const QVariant picture = index.data(AnalysisObjThumbnailRole);
    const QImage image = picture.canConvert<QImage>() ? picture.value<QImage>() : QImage();
    const QString name = index.data(AnalysisObjNameRole).toString();

    // In a row 156 wide, the frame starts (156 - 140) / 2 = 8 pixels from the left.
    const QRect frame(row.x() + (row.width() - m_thumbnailWidth) / 2, row.y() + kThumbnailTop, m_thumbnailWidth,
                      m_thumbnailHeight);
    // The image is drawn at its own size, never scaled: one 100 high in a 112 high frame starts 6
    // lower, and a larger one sticks out on both sides.
    const QPoint imageTopLeft(frame.left() + (frame.width() - image.width()) / 2,
                              frame.top() + (frame.height() - image.height()) / 2);
    painter->drawImage(imageTopLeft, image);

    const QRect textRect(row.x() + kTextLeft, row.y() + row.height() - m_textHeight, frame.width(), m_textHeight);
    QFont font;
    font.setPixelSize(namePixelSize());
    font.setWeight(QFont::Normal);
    painter->setFont(font);
    painter->setPen(kNameColor);
    // The font is set before this, so the elision measures the name with the font it is drawn in.
    painter->drawText(textRect, Qt::AlignCenter,
                      painter->fontMetrics().elidedText(name, Qt::ElideMiddle, textRect.width()));

    if (m_showRowNumbers) {
        painter->setPen(Qt::white);
        painter->drawText(
            QRect(imageTopLeft + QPoint(kRowNumberInset, kRowNumberInset), QSize(kRowNumberWidth, rowNumberHeight())),
            Qt::AlignLeft | Qt::AlignVCenter, QString::number(index.row() + 1));
    }

    const bool highlighted = option.state & (QStyle::State_Selected | QStyle::State_MouseOver);
    // Drawn last, over the picture's edges; growing the frame by one pixel keeps the 2 pixel pen
    // around the thumbnail area.
    painter->setPen(QPen(highlighted ? m_accentColor : m_frameColor, 2));
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(frame.adjusted(-1, -1, 1, 1), kFrameRadius, kFrameRadius);

    painter->restore();
}
