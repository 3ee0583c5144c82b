#pragma once

#include <QColor>
#include <QImage>
#include <QStyledItemDelegate>

class QSvgRenderer;

// Draws one cell of the thumbnail grid: the thumbnail (or a placeholder) on a rounded background, the
// name under it, the video badge, the check box, the border and the favourite, mark or download badge.
// Every offset is a stored field recomputed by setScale, so painting computes no layout.
class LazyFileBrowseDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit LazyFileBrowseDelegate(QObject *parent = nullptr);
    ~LazyFileBrowseDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    void setScale(float scale);
    float scale() const { return m_scale; }

    QSize thumbnailSize() const { return { m_thumbWidth, m_thumbHeight }; }
    QSize cellSize() const;
    int badgeSize() const { return m_badgeSize; }
    int favoriteOffsetX() const { return m_favoriteX; }
    int favoriteOffsetY() const { return m_favoriteY; }
    int markOffsetX() const { return m_markX; }
    int markOffsetY() const { return m_markY; }
    int checkOffsetX() const { return m_checkX; }
    int checkOffsetY() const { return m_checkY; }
    int leftMargin() const { return m_leftMargin; }
    int topMargin() const { return m_topMargin; }

private:
    int m_leftMargin = 6;
    int m_topMargin = 6;
    int m_bottomMargin = 6;
    int m_rightMargin = 6;
    float m_scale = 1.0f;
    int m_thumbWidth = 160;
    int m_thumbHeight = 120;
    int m_nameGap = 4;
    int m_nameHeight = 17;
    int m_checkY = 14;
    int m_checkX = 142;
    int m_favoriteX = 108;
    int m_favoriteY = 100;
    int m_markX = 134;
    int m_markY = 100;
    int m_badgeSize = 18;

    QColor m_accent { 255, 107, 0 };
    QColor m_idleBorder { 72, 72, 72 };
    QColor m_thumbBackground { 32, 33, 36 };
    QColor m_nameColor { 152, 152, 152 };

    QImage m_placeholder;
    QImage m_videoBadge;
    QSvgRenderer *m_checked = nullptr;
    QSvgRenderer *m_unchecked = nullptr;
    QSvgRenderer *m_downBadge = nullptr;
    QSvgRenderer *m_markBadge = nullptr;
    QSvgRenderer *m_favoriteBadge = nullptr;
};
