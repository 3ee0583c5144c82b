/*
 * Feeds and draws a vertical list of page cards. The list widget passes entries to the model,
 * which keeps them as raw pointers in row order; the delegate reads image and row number back
 * through the model and paints one card per row. Images are found by page name, not by row, so a
 * thumbnail can arrive at any time after its entry was added. Selection changes travel from the
 * selection model to emitCurrentRowChanged(), which turns the row back into the stored entry for
 * listeners.
 */
#include "pdf/pdfthumbnaillistwidget.h"

#include "widgets/materialscrollbar.h"

#include <QPainter>

PdfThumbnailModel::PdfThumbnailModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

PdfThumbnailModel::~PdfThumbnailModel()
{
    // The list holds plain pointers, so nothing else frees the entries still present here.
    qDeleteAll(m_items);
}

int PdfThumbnailModel::rowCount(const QModelIndex &parent) const
{
    // The model is flat: a valid parent is itself a card and has no children.
    return parent.isValid() ? 0 : m_items.size();
}

PdfThumbnailItem *PdfThumbnailModel::itemAt(int row) const
{
    return row >= 0 && row < m_items.size() ? m_items.at(row) : nullptr;
}

QVariant PdfThumbnailModel::data(const QModelIndex &index, int role) const
{
    // An invalid index and a row outside the list both end up as a null item, so the checks below
    // need only one test.
    const PdfThumbnailItem *item = index.isValid() ? itemAt(index.row()) : nullptr;
    if (!item)
        return {};
    if (role == ImageRole)
        return item->image;
    if (role == PageNameRole)
        return item->pageName;
    return {};
}

bool PdfThumbnailModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    PdfThumbnailItem *item = index.isValid() ? itemAt(index.row()) : nullptr;
    if (!item)
        return false;
    if (role == ImageRole) {
        item->image = value.value<QImage>();
        emit dataChanged(index, index, { ImageRole });
        return true;
    }
    if (role == PageNameRole) {
        item->pageName = value.toString();
        return true;
    }
    return false;
}

void PdfThumbnailModel::addItem(PdfThumbnailItem *item)
{
    const int row = m_items.size();
    // Views must hear of the insertion before the list grows; with 3 entries the new one is
    // announced and stored as row 3.
    beginInsertRows(QModelIndex(), row, row);
    m_items.insert(row, item);
    endInsertRows();
}

void PdfThumbnailModel::removeItem(int row)
{
    // Views and the selection model react to this call while the entry still exists, so a current
    // row that moves away now can still be looked up. The delete must stay between the begin and
    // end calls.
    beginRemoveRows(QModelIndex(), row, row);
    delete m_items.takeAt(row);
    endRemoveRows();
}

int PdfThumbnailModel::rowOfPage(const QString &pageName) const
{
    for (int row = 0; row < m_items.size(); ++row) {
        if (m_items.at(row)->pageName == pageName)
            return row;
    }
    return -1;
}

PdfThumbnailDelegate::PdfThumbnailDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{ }

void PdfThumbnailDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (!index.isValid())
        return;
    painter->save();
    const QRect r = option.rect.adjusted(1, 1, -1, -1);
    const QImage image = index.data(PdfThumbnailModel::ImageRole).value<QImage>();
    // Centres the card horizontally and leaves 25 pixels above it. In a row 334 high, r starts 1
    // pixel in, so the card runs from 26 to 330 below the row's top.
    const QRect card(r.x() + (r.width() - cardWidth) / 2, r.y() + cardTop, cardWidth, cardHeight);

    painter->fillRect(card, Qt::white);
    if (!image.isNull()) {
        // The image is not scaled here, only centred: one of 195 x 284 pixels gets a margin of 10
        // on each side of the 215 x 304 card.
        const QPoint topLeft(card.x() + (card.width() - image.width()) / 2,
                             card.y() + (card.height() - image.height()) / 2);
        painter->drawImage(topLeft, image);
    }

    painter->setPen(QColor(152, 152, 152));
    painter->drawText(QRect(r.x(), r.y() + 5, r.width(), 40), Qt::AlignLeft | Qt::AlignVCenter,
                      QString::number(index.row() + 1) + QLatin1Char('.'));

    const bool selected = option.state.testFlag(QStyle::State_Selected);
    painter->setPen(QPen(selected ? m_selectedColor : m_normalColor, 2));
    painter->setBrush(Qt::NoBrush);
    // Drawn after the image so that the thumbnail cannot cover the selection outline.
    painter->drawRect(card);
    painter->restore();
}

QSize PdfThumbnailDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    return { QStyledItemDelegate::sizeHint(option, index).width(), rowHeight };
}

PdfThumbnailListWidget::PdfThumbnailListWidget(QWidget *parent)
    : QListView(parent)
    , m_model(new PdfThumbnailModel(this))
    , m_delegate(new PdfThumbnailDelegate(this))
{
    m_delegate->setSelectedColor(QColor(255, 107, 0));
    m_delegate->setNormalColor(QColor(72, 72, 72));
    setItemDelegate(m_delegate);
    setModel(m_model);
    setSpacing(2);
    setMovement(QListView::Static);
    setVerticalScrollBar(new MaterialScrollBar(this, 8));
    setHorizontalScrollBar(new MaterialScrollBar(this, 8));
    // Must come after setModel(), which gives the view a new selection model; a connection made
    // earlier would stay on the old one.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &PdfThumbnailListWidget::emitCurrentRowChanged);
}

void PdfThumbnailListWidget::addItem(PdfThumbnailItem *item)
{
    if (item)
        m_model->addItem(item);
}

void PdfThumbnailListWidget::updateThumbnail(const QString &pageName, const QImage &image)
{
    const int row = m_model->rowOfPage(pageName);
    if (row >= 0)
        m_model->setData(m_model->index(row), image, PdfThumbnailModel::ImageRole);
}

void PdfThumbnailListWidget::removeItem(int row)
{
    // The empty list has to be caught first, because qBound() needs a lower limit no greater than
    // the upper one. With 3 rows, row 7 removes row 2 and row -1 removes row 0.
    const int rows = count();
    if (rows == 0)
        return;
    m_model->removeItem(qBound(0, row, rows - 1));
}

int PdfThumbnailListWidget::count() const
{
    return m_model->rowCount();
}

void PdfThumbnailListWidget::emitCurrentRowChanged(const QModelIndex &current, const QModelIndex &)
{
    // An invalid index has row -1 and passes this test, so the signal then carries a null item and
    // receivers must be ready for it.
    if (current.row() > count() - 1)
        return;
    emit currentRowChanged(m_model->itemAt(current.row()));
}

void PdfThumbnailListWidget::emitItemClicked(const QModelIndex &index)
{
    emit itemClicked(m_model->itemAt(index.row()));
}
