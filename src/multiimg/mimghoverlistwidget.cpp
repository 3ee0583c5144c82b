/*
 * Shows rows of a coloured dot, a name and a value in a list whose model owns heap-allocated
 * items. The view hands each item on to the model, and the delegate reads it back through three
 * custom roles to paint it. Row height, name width and dot size live in the delegate;
 * setItemSize() changes them together with the list's width and then lays the rows out again.
 */
#include "multiimg/mimghoverlistwidget.h"

#include "colorpalette/tooldrawing.h"
#include "widgets/materialscrollbar.h"

#include <QPainter>

MimgHoverObjModel::MimgHoverObjModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

MimgHoverObjModel::~MimgHoverObjModel()
{
    // The items are plain structs without a QObject parent, so nothing else in the model's
    // destruction would free them.
    qDeleteAll(m_items);
}

int MimgHoverObjModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_items.size();
}

QVariant MimgHoverObjModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_items.size())
        return {};
    const MimgHoverItem *item = m_items.at(index.row());
    switch (role) {
    case ColourRole:
        return item->colour;
    case NameRole:
        return item->name;
    case ValueRole:
        return item->value;
    // DisplayRole ends here too, so a delegate that asks only for Qt's standard roles would show
    // empty rows.
    default:
        return {};
    }
}

bool MimgHoverObjModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.row() >= m_items.size())
        return false;
    MimgHoverItem *item = m_items[index.row()];
    switch (role) {
    case ColourRole:
        item->colour = value.value<QColor>();
        break;
    case NameRole:
        item->name = value.toString();
        break;
    case ValueRole:
        item->value = value.toDouble();
        break;
    // Returns before dataChanged(), so views are not told of a change that was not stored.
    default:
        return false;
    }
    emit dataChanged(index, index, { role });
    return true;
}

// The model deletes the item later, so the caller must neither delete it nor insert the same
// pointer twice.
void MimgHoverObjModel::insertItem(int row, MimgHoverItem *item)
{
    if (!item)
        return;
    row = qBound(0, row, m_items.size());
    beginInsertRows(QModelIndex(), row, row);
    m_items.insert(row, item);
    endInsertRows();
}

void MimgHoverObjModel::clear()
{
    beginResetModel();
    // qDeleteAll() leaves the dangling pointers in the list, so the list is emptied before the
    // reset ends and views read the model again.
    qDeleteAll(m_items);
    m_items.clear();
    endResetModel();
}

MimgHoverObjDelegate::MimgHoverObjDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{ }

// Only stores the numbers; a view already laid out needs a new layout afterwards.
void MimgHoverObjDelegate::setSizes(int rowHeight, int nameWidth, int dotDiameter)
{
    m_rowHeight = rowHeight;
    m_nameWidth = nameWidth;
    m_dotDiameter = dotDiameter;
}

void MimgHoverObjDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QRect r = option.rect;
    const QColor colour = index.data(MimgHoverObjModel::ColourRole).value<QColor>();
    const QString name = index.data(MimgHoverObjModel::NameRole).toString();
    const double value = index.data(MimgHoverObjModel::ValueRole).toDouble();
    const int d = m_dotDiameter;

    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(colour);
    painter->setRenderHint(QPainter::Antialiasing, true);
    // Centred vertically: in a row 30 high a dot of 6 starts 12 below the top. Antialiasing is on
    // for the circle alone.
    painter->drawEllipse(QRect(r.left() + 6, r.top() + (r.height() - d) / 2, d, d));
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(Qt::white);
    // With a dot of 6 the name starts 16 from the left edge, 4 past the dot's end at 12.
    const QRect nameRect(r.left() + d + 10, r.top(), m_nameWidth, r.height());
    painter->drawText(nameRect, Qt::AlignCenter, name);
    const int valueLeft = nameRect.left() + nameRect.width();
    const QRect valueRect(valueLeft, r.top(), r.width() - valueLeft - 1, r.height());
    painter->drawText(valueRect, Qt::AlignCenter, QString::number(value, 'f', 1));
    painter->restore();
}

QSize MimgHoverObjDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Only the height is replaced, which makes the rows equally high whatever they hold.
    return { QStyledItemDelegate::sizeHint(option, index).width(), m_rowHeight };
}

MimgHoverListWidget::MimgHoverListWidget(QWidget *parent)
    : QListView(parent)
    , m_model(new MimgHoverObjModel(this))
    , m_delegate(new MimgHoverObjDelegate(this))
{
    setItemDelegate(m_delegate);
    setModel(m_model);
    setSpacing(2);
    setMovement(QListView::Static);
    setVerticalScrollBar(new MaterialScrollBar(this, 8));
    setHorizontalScrollBar(new MaterialScrollBar(this, 8));
    setStyleSheet(QStringLiteral("QListView{background-color:rgb(47, 47, 47);border:none;"
                                 "border: 1px solid rgba(29, 32, 34, 1);border-radius:4px;}"));
}

void MimgHoverListWidget::clear()
{
    m_model->clear();
}

void MimgHoverListWidget::insertItem(int row, MimgHoverItem *item)
{
    m_model->insertItem(row, item);
}

int MimgHoverListWidget::count() const
{
    return m_model->rowCount();
}

int MimgHoverListWidget::itemHeight() const
{
    return m_delegate->rowHeight();
}

void MimgHoverListWidget::setItemSize(const QSize &size)
{
    // The dot is a fifth of the row height, cut to whole pixels: 30 gives 6 and 24 gives 4.
    m_delegate->setSizes(size.height(), size.width(), int(float(size.height()) / 30.0f * 6.0f));
    // The sample text reserves the room for a value in the current font; the 20 extra pixels leave
    // space for the dot and the gaps.
    setFixedWidth(labelTextSize(QStringLiteral("000.000")).width() + size.width() + 20);
    // The delegate does not signal its new sizes, so without this call the rows would keep their
    // old rectangles until the next layout.
    doItemsLayout();
}
