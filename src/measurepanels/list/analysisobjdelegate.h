#pragma once

#include <QColor>
#include <QSize>
#include <QStyledItemDelegate>

// Paints one row of an analysis list: the thumbnail centred in a rounded frame, the name under it
// (elided in the middle) and, when enabled, the 1-based row number on the picture. GUI thread only.
class AnalysisObjDelegate final : public QStyledItemDelegate {
public:
    explicit AnalysisObjDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // The same for every row: margin + thumbnail width + 6 by thumbnail height + text height.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // Thumbnail and text sizes become the products with the factor, each truncated.
    void setScaleFactor(float factor);
    void setIndexVisible(bool visible) { m_showRowNumbers = visible; }

    QSize thumbnailSize() const { return { m_thumbnailWidth, m_thumbnailHeight }; }
    int textHeight() const { return m_textHeight; }
    int namePixelSize() const { return int(m_scale * 12); }
    int rowNumberHeight() const { return int(m_scale * 16); }

private:
    int m_leftMargin = 10;
    int m_thumbnailWidth = 140;
    int m_thumbnailHeight = 112;
    int m_textHeight = 24;
    float m_scale = 1.0f;
    bool m_showRowNumbers = false;
    QColor m_accentColor = QColor(255, 107, 0);
    QColor m_frameColor = QColor(72, 72, 72);
};
