/*
 * Shows a time above a table of names with their maximum, minimum and average, each row marked by
 * a coloured triangle. Items go from DynamicHoverWidget through its list view into the model,
 * which owns them from then on. The delegate reads them back by role and paints the row by hand.
 * Row height and column widths come from setDpiScale, which measures the time label, so it has to
 * run again after setItemFont changes the font.
 */
#include "widgets/dynamichover.h"

#include "widgets/labels.h"

#include <QDateTime>
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

DynamicHoverObjModel::DynamicHoverObjModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

DynamicHoverObjModel::~DynamicHoverObjModel()
{
    qDeleteAll(m_rows);
}

int DynamicHoverObjModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant DynamicHoverObjModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_rows.size())
        return {};
    const DynamicHoverObjItem *item = m_rows.at(index.row());
    switch (role) {
    case ColorRole:
        return item->color;
    case NameRole:
        return item->name;
    case MaxRole:
        return item->maximum;
    case MinRole:
        return item->minimum;
    case AvgRole:
        return item->average;
    default:
        return {};
    }
}

bool DynamicHoverObjModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_rows.size())
        return false;
    DynamicHoverObjItem *item = m_rows.at(index.row());
    switch (role) {
    case ColorRole:
        // A value that does not convert is stored as an invalid colour here, and as 0 in the
        // number roles below.
        item->color = value.value<QColor>();
        break;
    case NameRole:
        item->name = value.toString();
        break;
    case MaxRole:
        item->maximum = value.toDouble();
        break;
    case MinRole:
        item->minimum = value.toDouble();
        break;
    case AvgRole:
        item->average = value.toDouble();
        break;
    default:
        return false;
    }
    emit dataChanged(index, index, { role });
    return true;
}

void DynamicHoverObjModel::clearItems()
{
    // The reset is announced before the items are deleted, so that views do not keep using indexes
    // to rows that are gone.
    beginResetModel();
    qDeleteAll(m_rows);
    m_rows.clear();
    endResetModel();
}

// Takes ownership of the item, which must therefore not be inserted twice, or it would be deleted
// twice. A null item is ignored.
void DynamicHoverObjModel::insertItem(int row, DynamicHoverObjItem *item)
{
    if (!item)
        return;
    // Rows outside the list move to its ends: with three rows, -1 becomes 0 and 9 becomes 3.
    row = qBound(0, row, m_rows.size());
    beginInsertRows(QModelIndex(), row, row);
    m_rows.insert(row, item);
    endInsertRows();
}

DynamicHoverObjDelegate::DynamicHoverObjDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{ }

// Fractions are cut off: a factor of 1.5 gives a triangle 10 high and 12 wide with its apex at 6,
// and a name column of 105.
void DynamicHoverObjDelegate::setDpiScale(double factor, int rowHeight)
{
    m_rowHeight = rowHeight;
    m_triangleHeight = static_cast<int>(factor * 7);
    m_nameWidth = static_cast<int>(factor * 70);
    m_triangleWidth = static_cast<int>(factor * 8);
    m_triangleApexOffset = static_cast<int>(factor * 8) / 2;
}

// NaN and infinity appear as two dashes, other values with two decimals.
QString DynamicHoverObjDelegate::valueText(double value)
{
    return std::isfinite(value) ? QString::number(value, 'f', 2) : QStringLiteral("--");
}

// Keeps the default width but forces the height, so that rows match the title row.
QSize DynamicHoverObjDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), m_rowHeight);
}

void DynamicHoverObjDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    const QColor color = index.data(DynamicHoverObjModel::ColorRole).value<QColor>();
    const QString name = index.data(DynamicHoverObjModel::NameRole).toString();
    const QVariant values[3] = { index.data(DynamicHoverObjModel::MaxRole), index.data(DynamicHoverObjModel::MinRole),
                                 index.data(DynamicHoverObjModel::AvgRole) };
    const QRect r = option.rect;
    const int x = r.x();
    const int y = r.y();
    const int h = r.height();

    painter->save();
    // Centres the triangle vertically in the row.
    const int y0 = y + (h - m_triangleHeight) / 2;
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(Qt::NoPen);
    painter->setBrush(color);
    const QPointF triangle[3] = { QPointF(x + 10, y0 + m_triangleHeight), QPointF(x + 10 + m_triangleApexOffset, y0),
                                  QPointF(x + 10 + m_triangleWidth, y0 + m_triangleHeight) };
    painter->drawPolygon(triangle, 3);
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(Qt::white);
    painter->drawText(QRect(x + 10 + m_triangleWidth, y, m_nameWidth, h), Qt::AlignCenter, name);
    // e is where the name column ends and v the width of one value column. With x = 2, factor 1
    // and a row 256 wide, e is 2 + 10 + 8 + 70 = 90 and v is (256 - 90 - 1) / 3 = 55.
    const int e = x + 10 + m_triangleWidth + m_nameWidth;
    const int v = (r.width() - e - 1) / 3;
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        const double value = values[i].toDouble(&ok);
        // A value that is not a number is turned into NaN, so valueText prints dashes instead of a
        // misleading 0.00.
        painter->drawText(QRect(e + i * v, y, v, h), Qt::AlignCenter, valueText(ok ? value : qQNaN()));
    }
    painter->restore();
}

DynamicHoverListWidget::DynamicHoverListWidget(QWidget *parent)
    : QListView(parent)
    , m_model(new DynamicHoverObjModel(this))
    , m_delegate(new DynamicHoverObjDelegate(this))
{
    // The view does not take ownership of a model or delegate set on it; both are its children by
    // their constructors.
    setModel(m_model);
    setItemDelegate(m_delegate);
    setSpacing(2);
    setMovement(QListView::Static);
}

void DynamicHoverListWidget::clearItems()
{
    m_model->clearItems();
}

void DynamicHoverListWidget::insertItem(int row, DynamicHoverObjItem *item)
{
    m_model->insertItem(row, item);
}

int DynamicHoverListWidget::count() const
{
    return m_model->rowCount();
}

DynamicHoverWidget::DynamicHoverWidget(QWidget *parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("DynamicHoverWidget"));
    resize(280, 64);
    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("widget"));
    panel->setStyleSheet(
        QStringLiteral("QWidget{\n\tborder-radius:4px;\t\n\tbackground-color: #2F2F2F;\n\tcolor:white;\n}\n"));
    verticalLayout->addWidget(panel);

    auto *mainLayout = new QVBoxLayout(panel);
    mainLayout->setObjectName(QStringLiteral("mainLayout"));
    mainLayout->setSpacing(0);
    const QMargins margins = mainLayout->contentsMargins();
    // Left and right keep the style's default margins; only top and bottom are fixed.
    mainLayout->setContentsMargins(margins.left(), 9, margins.right(), 9);

    m_timeLabel = new DpiLabel(panel);
    m_timeLabel->setObjectName(QStringLiteral("timeLabel"));
    m_timeLabel->setText(QStringLiteral("12:23:22"));
    mainLayout->addWidget(m_timeLabel);

    m_titleWidget = new QWidget(panel);
    m_titleWidget->setObjectName(QStringLiteral("titleWidget"));
    auto *horizontalLayout = new QHBoxLayout(m_titleWidget);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    m_nameWidget = new QWidget(m_titleWidget);
    m_nameWidget->setObjectName(QStringLiteral("nameWidget"));
    m_nameWidget->setMinimumWidth(90);
    horizontalLayout->addWidget(m_nameWidget, 0);
    // Equal stretch divides the width beside the name column into thirds, in the same order of
    // maximum, minimum and average that the delegate paints.
    const auto makeHeader = [this, horizontalLayout](const char *name) {
        auto *label = new QLabel(m_titleWidget);
        label->setObjectName(QLatin1String(name));
        label->setAlignment(Qt::AlignCenter);
        horizontalLayout->addWidget(label, 1);
        return label;
    };
    m_maxLabel = makeHeader("maxTNLabel");
    m_minLabel = makeHeader("minTNLabel");
    m_avgLabel = makeHeader("avgTNLabel");
    mainLayout->addWidget(m_titleWidget);

    m_list = new DynamicHoverListWidget(panel);
    // Index 2 puts the list below the time label and the title row.
    mainLayout->insertWidget(2, m_list);
    retranslate();
}

void DynamicHoverWidget::clearItems()
{
    m_list->clearItems();
}

void DynamicHoverWidget::insertItem(int row, DynamicHoverObjItem *item)
{
    m_list->insertItem(row, item);
}

int DynamicHoverWidget::itemCount() const
{
    return m_list->count();
}

void DynamicHoverWidget::setDateTime(const QDateTime &dateTime)
{
    m_timeLabel->setText(dateTime.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss:zzz")));
}

QString DynamicHoverWidget::timeText() const
{
    return m_timeLabel->text();
}

void DynamicHoverWidget::setDpiScale(double factor)
{
    // Comes first because the label's minimum height is then read as the common height of title
    // and rows.
    m_timeLabel->adjustSizeToText();
    const int m = m_timeLabel->minimumHeight();
    m_titleWidget->setFixedHeight(m);
    m_nameWidget->setFixedWidth(static_cast<int>(factor * 90));
    // Two lines of height m, the time and the titles, plus 30 pixels: m = 20 gives 70.
    m_headerHeight = 2 * m + 30;
    m_rowHeight = m;
    m_list->hoverDelegate()->setDpiScale(factor, m);
}

// Changes fonts only; the heights stay as they were until setDpiScale is called.
void DynamicHoverWidget::setItemFont(const QFont &font)
{
    m_timeLabel->setFont(font);
    m_maxLabel->setFont(font);
    m_minLabel->setFont(font);
    m_avgLabel->setFont(font);
    m_list->setFont(font);
}

void DynamicHoverWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void DynamicHoverWidget::retranslate()
{
    setWindowTitle(QString());
    m_maxLabel->setText(tr("最大值"));
    m_minLabel->setText(tr("最小值"));
    m_avgLabel->setText(tr("平均值"));
}
