#pragma once

#include <QAbstractListModel>
#include <QColor>
#include <QImage>
#include <QListView>
#include <QMetaType>
#include <QStyledItemDelegate>

// One page card of a report document: the page's thumbnail (null until first rendered) and the name of
// the page widget it stands for. Owned by the model once added.
struct PdfThumbnailItem {
    QImage image;
    QString pageName;
};
Q_DECLARE_METATYPE(PdfThumbnailItem *)

// The page cards in page order, row i being page i + 1. Owns its items. GUI thread.
class PdfThumbnailModel final : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { ImageRole = 10000, PageNameRole = 10001 };

    explicit PdfThumbnailModel(QObject *parent = nullptr);
    ~PdfThumbnailModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    // The image role announces the change; the page name role is stored silently.
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

    // Takes ownership; appended as the last row.
    void addItem(PdfThumbnailItem *item);
    // Deletes the item of the row; the row must be inside the list.
    void removeItem(int row);
    // Null for a row outside the list.
    PdfThumbnailItem *itemAt(int row) const;
    // The first row carrying the page name, or -1.
    int rowOfPage(const QString &pageName) const;

private:
    QList<PdfThumbnailItem *> m_items;
};

// Paints a numbered white page card with its thumbnail centred and an outline that shows the selection.
class PdfThumbnailDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit PdfThumbnailDelegate(QObject *parent = nullptr);

    void setSelectedColor(const QColor &color) { m_selectedColor = color; }
    void setNormalColor(const QColor &color) { m_normalColor = color; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    static constexpr int cardWidth = 215;
    static constexpr int cardHeight = 304;
    static constexpr int cardTop = 25;
    static constexpr int rowHeight = 334;

private:
    QColor m_selectedColor;
    QColor m_normalColor;
};

// The column of page cards beside a report document. The document adds, updates and removes entries and
// makes a row current through setCurrentIndex; the list reports the entry of the new current row.
class PdfThumbnailListWidget final : public QListView {
    Q_OBJECT
public:
    explicit PdfThumbnailListWidget(QWidget *parent = nullptr);

    // A null item is ignored; otherwise appended and owned by the list.
    void addItem(PdfThumbnailItem *item);
    // Only the first row with that page name takes the image.
    void updateThumbnail(const QString &pageName, const QImage &image);
    // The row is clamped into the list; an empty list stays unchanged.
    void removeItem(int row);
    int count() const;

signals:
    void currentRowChanged(PdfThumbnailItem *item);
    void itemClicked(PdfThumbnailItem *item);

public slots:
    void emitCurrentRowChanged(const QModelIndex &current, const QModelIndex &previous);
    // Not connected by the list itself.
    void emitItemClicked(const QModelIndex &index);

private:
    PdfThumbnailModel *m_model = nullptr;
    PdfThumbnailDelegate *m_delegate = nullptr;
};
