/*
 * Paints the cells of the thumbnail grid from layout numbers that setScale works out in advance.
 * For each cell, paint reads the record through the model's roles and draws back to front, so the
 * border and badges end up over the picture. The view takes its cell size from the same numbers
 * and places its hover buttons by the same badge offsets, so changing an offset moves both.
 */
#include "albumparts/lazyfilebrowsedelegate.h"

#include "albumparts/browsingresources.h"
#include "albumparts/lazyfileobjmodel.h"

#include <QPainter>
#include <QSvgRenderer>

namespace {
// Used for the first image member, so ensureBrowsingResources runs before that member and the
// later ones open their paths. Members initialise in declaration order, so m_placeholder must stay
// declared ahead of them.
QString loadedResource(const QString &path)
{
    ensureBrowsingResources();
    return path;
}
} // namespace

LazyFileBrowseDelegate::LazyFileBrowseDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
    , m_placeholder(loadedResource(QStringLiteral(":/browsing/ic_unload_img.png")))
    , m_videoBadge(QStringLiteral(":/browsing/ic_video_flag.png"))
    , m_checked(new QSvgRenderer(QStringLiteral(":/browsing/ic_check.svg"), this))
    , m_unchecked(new QSvgRenderer(QStringLiteral(":/browsing/ic_uncheck.svg"), this))
    , m_downBadge(new QSvgRenderer(QStringLiteral(":/browsing/ic_down_flag.svg"), this))
    , m_markBadge(new QSvgRenderer(QStringLiteral(":/browsing/ic_mark_flag_check.svg"), this))
    , m_favoriteBadge(new QSvgRenderer(QStringLiteral(":/browsing/ic_favorite_flag_check.svg"), this))
{ }

LazyFileBrowseDelegate::~LazyFileBrowseDelegate() = default;

// Changes fields only; the view has to lay out again afterwards. Margins and the name gap do not
// scale: at 1.5 the thumbnail is 240 by 180 and the cell 252 by 221.
void LazyFileBrowseDelegate::setScale(float scale)
{
    m_scale = scale;
    m_thumbWidth = int(scale * 160);
    m_thumbHeight = int(scale * 120);
    m_nameHeight = int(scale * 17);
    m_checkY = m_topMargin + 8;
    // The check offsets include the margin; the favourite and mark offsets count from the cell's
    // corner. At scale 1 the x values are 6 + 136 = 142, 108 and 134.
    m_checkX = int(m_leftMargin + m_thumbWidth * 0.85);
    m_favoriteX = int(m_thumbWidth * 0.675);
    m_favoriteY = int(m_thumbHeight * 0.84);
    m_markX = int(m_thumbWidth * 0.84);
    m_markY = int(m_thumbHeight * 0.84);
    m_badgeSize = int(scale * 18);
}

QSize LazyFileBrowseDelegate::cellSize() const
{
    return { m_leftMargin + m_thumbWidth + m_rightMargin,
             m_topMargin + m_thumbHeight + m_nameGap + m_nameHeight + m_bottomMargin };
}

QSize LazyFileBrowseDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return cellSize();
}

void LazyFileBrowseDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    if (!index.isValid())
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);

    const QString name = index.data(LazyFileObjModel::FileNameRole).toString();
    const bool favorite = index.data(LazyFileObjModel::FavoriteRole).toBool();
    const bool marked = index.data(LazyFileObjModel::MarkedRole).toBool();
    const bool checkMode = index.data(LazyFileObjModel::CheckModeRole).toBool();
    const bool needsDownload = index.data(LazyFileObjModel::NeedsDownloadRole).toBool();
    const int x = option.rect.x();
    const int y = option.rect.y();

    const QRect thumbRect(x + m_leftMargin, y + m_topMargin, m_thumbWidth, m_thumbHeight);
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_thumbBackground);
    painter->drawRoundedRect(thumbRect, 10, 10);

    // A null image shows the placeholder. The picture is centred at its own size, not scaled: 160
    // by 90 in a 160 by 120 area starts 15 pixels down.
    QImage thumbnail = index.data(LazyFileObjModel::ThumbnailRole).value<QImage>();
    if (thumbnail.isNull())
        thumbnail = m_placeholder;
    painter->drawImage(thumbRect.x() + (m_thumbWidth - thumbnail.width()) / 2,
                       thumbRect.y() + (m_thumbHeight - thumbnail.height()) / 2, thumbnail);

    const QRect nameRect(x + m_leftMargin, y + m_topMargin + m_thumbHeight + m_nameGap, m_thumbWidth, m_nameHeight);
    QFont font = painter->font();
    font.setPixelSize(int(m_scale * 12));
    font.setWeight(QFont::Normal);
    painter->setFont(font);
    painter->setPen(m_nameColor);
    painter->drawText(nameRect, Qt::AlignCenter,
                      QFontMetrics(font).elidedText(name, Qt::ElideMiddle, nameRect.width()));

    if (name.endsWith(QLatin1String(".mp4")) || name.endsWith(QLatin1String(".ktr")))
        painter->drawImage(thumbRect.x() + (m_thumbWidth - m_videoBadge.width()) / 2,
                           thumbRect.y() + (m_thumbHeight - m_videoBadge.height()) / 2, m_videoBadge);

    const bool selected = option.state & QStyle::State_Selected;
    const QRectF checkRect(x + m_checkX, y + m_checkY, m_badgeSize, m_badgeSize);
    // Selection wins over check mode, so a selected cell shows the tick even with check boxes off.
    if (selected)
        m_checked->render(painter, checkRect);
    else if (checkMode)
        m_unchecked->render(painter, checkRect);

    const bool highlighted = selected || (option.state & QStyle::State_MouseOver);
    painter->setPen(QPen(highlighted ? m_accent : m_idleBorder, 2));
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(thumbRect.adjusted(-1, -1, 1, 1), 8, 8);

    // The 2 pixels centre an 18 pixel badge under the 22 pixel hover button at scale 1.
    const QRectF rightBadge(x + m_markX + 2, y + m_markY + 2, m_badgeSize, m_badgeSize);
    const QRectF leftBadge(x + m_favoriteX + 2, y + m_favoriteY + 2, m_badgeSize, m_badgeSize);
    // A pending download hides the other two badges. A favourite takes the right corner unless a
    // mark already holds it.
    if (needsDownload) {
        m_downBadge->render(painter, rightBadge);
    } else if (marked) {
        m_markBadge->render(painter, rightBadge);
        if (favorite)
            m_favoriteBadge->render(painter, leftBadge);
    } else if (favorite) {
        m_favoriteBadge->render(painter, rightBadge);
    }
    painter->restore();
}
