/*
 * Keeps rows of statistics texts, paints them and lets a mouse press toggle a row's check cell.
 * The press reaches the delegate, which writes the inverted state through the model's setData()
 * and then emits rowCheckStateChange, which the view passes on as its own signal. Model and
 * delegate share two private roles, one for the check state and one for the name's colour. Scaling
 * only stores widths; the columns take them in the resize handler.
 */
#include "multiimg/countinfotablewidget.h"

#include "widgets/materialscrollbar.h"
#include "widgets/widgetresources.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

namespace {

// The value under this role is a plain bool, not a Qt::CheckState, so both the delegate's drawing
// and its toggling read it with toBool().
constexpr int kCheckRole = 10;
constexpr int kColourRole = 256;

} // namespace

void setTableViewFont(QTableView &view, const QFont &font)
{
    view.horizontalHeader()->setFont(font);
    view.verticalHeader()->setFont(font);
    view.setFont(font);
}

CountInfoTableModel::CountInfoTableModel(QObject *parent)
    : QAbstractTableModel(parent)
{ }

CountInfoTableModel::~CountInfoTableModel()
{
    // The rows are plain structs without a QObject parent, so Qt's parent-child clean-up would not
    // reach them.
    qDeleteAll(m_rows);
}

int CountInfoTableModel::rowCount(const QModelIndex &parent) const
{
    // Cells have no children: a valid parent must report 0 rows, or the table would look like a
    // tree to Qt.
    return parent.isValid() ? 0 : m_rows.size();
}

int CountInfoTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant CountInfoTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return QVariant();
    const CountInfoRow &row = *m_rows.at(index.row());
    // Each special role is answered in one column only; elsewhere it gives an empty QVariant, not
    // a default value.
    if (role == kCheckRole)
        return index.column() == 0 ? QVariant(row.checked) : QVariant();
    if (role == kColourRole)
        return index.column() == 1 ? QVariant(row.colour) : QVariant();
    if (role != Qt::DisplayRole)
        return QVariant();
    switch (index.column()) {
    case 1:
        return row.name;
    case 2:
        return row.maximum;
    case 3:
        return row.minimum;
    case 4:
        return row.average;
    default:
        return QVariant();
    }
}

bool CountInfoTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return false;
    CountInfoRow &row = *m_rows[index.row()];
    const int column = index.column();
    if (role == kCheckRole && column == 0) {
        row.checked = value.toBool();
    } else if (role == kColourRole && column == 1) {
        row.colour = value.value<QColor>();
    } else if (role == Qt::DisplayRole && column >= 1 && column <= 4) {
        // Columns 1 to 4 map to entries 0 to 3, so column 3 writes fields[2], the minimum. The
        // range test in the condition keeps the subscript inside the array.
        QString *const fields[] = { &row.name, &row.maximum, &row.minimum, &row.average };
        *fields[column - 1] = value.toString();
    } else {
        return false;
    }
    // Sent for an equal value too, as nothing compares old and new; the refusals above return
    // without a signal.
    emit dataChanged(index, index, { role });
    return true;
}

QVariant CountInfoTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= m_headers.size())
        return QVariant();
    return m_headers.at(section);
}

bool CountInfoTableModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role)
{
    // The list starts with five empty texts and is never extended here, so sections 0 to 4 can be
    // replaced and section 5 is refused.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= m_headers.size())
        return false;
    m_headers[section] = value.toString();
    emit headerDataChanged(orientation, section, section);
    return true;
}

void CountInfoTableModel::insertRow(int position, CountInfoRow *row)
{
    if (!row)
        return;
    // With 3 rows, position 10 becomes 3 and appends, and -1 becomes 0. The clamp comes before
    // beginInsertRows() so that the views are told the row really used.
    position = qBound(0, position, m_rows.size());
    beginInsertRows(QModelIndex(), position, position);
    m_rows.insert(position, row);
    endInsertRows();
}

void CountInfoTableModel::clear()
{
    // The reset brackets the deletion because every index into the old rows becomes invalid with
    // it.
    beginResetModel();
    qDeleteAll(m_rows);
    m_rows.clear();
    endResetModel();
}

CountInfoDelegate::CountInfoDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
    ensureWidgetResources();
    m_checkedIcon = QIcon(QStringLiteral(":/base/ic_radio_check.svg"));
    m_uncheckedIcon = QIcon(QStringLiteral(":/base/ic_radio.svg"));
}

void CountInfoDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (!index.isValid())
        return;
    // The view uses one painter for many cells, so the pen and render hint set here must not leak
    // into the next one. Neither branch calls the base class: the delegate itself draws no
    // selection or focus.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRect cell = option.rect;
    if (index.column() == 0) {
        painter->setPen(Qt::NoPen);
        painter->fillRect(cell, QColor(37, 40, 43));
        const QIcon &icon = index.data(kCheckRole).toBool() ? m_checkedIcon : m_uncheckedIcon;
        const QPixmap pixmap = icon.pixmap(m_iconSize, m_iconSize);
        // Centred by the pixmap's own size, since QIcon::pixmap() may return less than was asked
        // for. A 12 pixel icon in a 44 pixel cell starts 16 pixels in.
        painter->drawPixmap(cell.left() + (cell.width() - pixmap.width()) / 2,
                            cell.top() + (cell.height() - pixmap.height()) / 2, pixmap);
    } else {
        // The value columns keep the pen the painter arrived with.
        if (index.column() == 1) {
            QPen pen = painter->pen();
            pen.setColor(index.data(kColourRole).value<QColor>());
            painter->setPen(pen);
        }
        painter->drawText(cell, Qt::AlignCenter, index.data(Qt::DisplayRole).toString());
    }
    painter->restore();
}

bool CountInfoDelegate::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                                    const QModelIndex &index)
{
    if (event->type() == QEvent::MouseButtonPress && index.isValid() && index.column() == 0) {
        const bool checked = !index.data(kCheckRole).toBool();
        // The model is written before the signal goes out, so a slot that reads the row back
        // already finds the new state.
        model->setData(index, checked, kCheckRole);
        emit rowCheckStateChange(index.row(), checked);
        return true;
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

CountInfoTableWidget::CountInfoTableWidget(QWidget *parent)
    : QTableView(parent)
    , m_model(new CountInfoTableModel(this))
    , m_delegate(new CountInfoDelegate(this))
{
    // setModel() and setItemDelegate() take no ownership; both objects live as long as the view
    // because it is their parent.
    setModel(m_model);
    setItemDelegate(m_delegate);
    setShowGrid(true);
    setVerticalScrollBar(new MaterialScrollBar(this, 8));
    setHorizontalScrollBar(new MaterialScrollBar(this, 8));
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->hide();
    connect(m_delegate, &CountInfoDelegate::rowCheckStateChange, this, &CountInfoTableWidget::rowCheckStateChange);
}

void CountInfoTableWidget::setHeaders(const QStringList &texts)
{
    // A shorter list leaves the remaining headers as they were.
    for (int i = 0; i < CountInfoTableModel::kColumnCount && i < texts.size(); ++i)
        m_model->setHeaderData(i, Qt::Horizontal, texts.at(i), Qt::DisplayRole);
}

void CountInfoTableWidget::insertRow(int position, CountInfoRow *row)
{
    m_model->insertRow(position, row);
}

void CountInfoTableWidget::setRowName(int row, const QString &name)
{
    // For a row outside the table index() returns an invalid index, which setData() refuses, so
    // nothing changes.
    m_model->setData(m_model->index(row, 1), name, Qt::DisplayRole);
}

void CountInfoTableWidget::clear()
{
    // Done while the rows still exist, so slots on the selection signals get indexes that still
    // resolve.
    if (selectionModel())
        selectionModel()->clear();
    m_model->clear();
}

int CountInfoTableWidget::count() const
{
    return m_model->rowCount();
}

void CountInfoTableWidget::setScale(float factor)
{
    m_scale = factor;
    m_checkColumnWidth = int(factor * 50);
    m_valueColumnWidth = int(factor * 70);
    m_delegate->setIconSize(int(factor * 12));
}

// 254 with the initial widths (44 + 3 x 70), but 260 after setScale(1), which makes the check
// column 50.
int CountInfoTableWidget::fixedColumnsWidth() const
{
    return m_checkColumnWidth + 3 * m_valueColumnWidth;
}

void CountInfoTableWidget::setTableFont(const QFont &font)
{
    setTableViewFont(*this, font);
}

void CountInfoTableWidget::resizeEvent(QResizeEvent *event)
{
    // The name column gets what the others leave: a widget 500 wide with the initial widths gives
    // it 500 - 210 - 44 = 246.
    setColumnWidth(0, m_checkColumnWidth);
    // The viewport's resizes arrive here too: the widget's own width counts.
    setColumnWidth(1, width() - 3 * m_valueColumnWidth - m_checkColumnWidth);
    for (int column = 2; column < CountInfoTableModel::kColumnCount; ++column)
        setColumnWidth(column, m_valueColumnWidth);
    // Called last so that the base class works out its scroll bars from the new column widths.
    QTableView::resizeEvent(event);
}
