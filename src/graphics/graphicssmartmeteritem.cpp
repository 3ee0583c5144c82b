/*
 * Lays out meter readings as a grid of cells with icon and text, anchored to the bottom-right
 * corner of a rectangle. setReadings counts the cells, loads their icons, and derives the rows per
 * column, the column count and the rectangle; paint then walks the same grid from the stored
 * values. Both sides use the same cell sizes and pitches, so a change to one must be matched in
 * the other or cells leave the bounding rectangle.
 */
#include "graphics/graphicssmartmeteritem.h"

#include "graphics/graphicsresources.h"

#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

#include <algorithm>
#include <iterator>

namespace {

constexpr int kCellWidth = 150;
constexpr int kCellHeight = 46;
// The cell height plus a gap of 6; the column pitch is likewise the cell width plus a gap of 10.
constexpr int kRowPitch = 52;
constexpr int kColumnPitch = 160;
constexpr int kIconSide = 30;

// Resource of an icon type; empty for types without an icon.
QString iconResource(int iconType)
{
    static const char *const kNames[]
        = { "ic_clampmeter",      "ic_multimeter", "ic_hygrometer",      "ic_lumeter",
            "ic_soundlevelmeter", "ic_anemometer", "ic_resistancemeter", "ic_thermometer" };
    // The type indexes the table directly, so its order fixes which number gets which icon.
    if (iconType < 0 || iconType >= int(std::size(kNames)))
        return QString();
    return QStringLiteral(":/analysis/smartmater/%1.svg").arg(QLatin1String(kNames[iconType]));
}

} // namespace

GraphicsSmartMeterItem::GraphicsSmartMeterItem(QGraphicsItem *parent)
    : QGraphicsObject(parent)
{
    // Lets mouse presses pass through to the items underneath.
    setAcceptedMouseButtons(Qt::NoButton);
}

QRectF GraphicsSmartMeterItem::boundingRect() const
{
    return m_rect;
}

QPainterPath GraphicsSmartMeterItem::shape() const
{
    QPainterPath path;
    path.addRect(m_rect);
    return path;
}

void GraphicsSmartMeterItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (!isVisible())
        return;
    QFont font = painter->font();
    font.setPixelSize(20);
    font.setWeight(QFont::Bold);
    painter->setFont(font);
    painter->setBrush(QColor(0, 0, 0, 127));
    // Cells run from the bottom-right corner upward, column by column to the left.
    const int bottomRowTop = int(m_rect.bottom()) - kCellHeight;
    QRect cell(int(m_rect.right()) - kCellWidth, bottomRowTop, kCellWidth, kCellHeight);
    int row = 0;
    for (const SmartMeterJson &reading : m_readings) {
        const QVector<int> icons = reading.icons();
        const QStringList values = reading.values();
        for (int j = 0; j < icons.size(); ++j) {
            painter->setPen(Qt::NoPen);
            painter->drawRoundedRect(cell, 4, 4);
            // A type without a resource has no entry, so its cell is painted without an icon. The
            // 8 centres the 30-high icon in the 46-high cell.
            if (QSvgRenderer *icon = m_icons.value(icons.at(j)))
                icon->render(painter, QRectF(cell.left() + 5, cell.top() + 8, kIconSide, kIconSide));
            painter->setPen(Qt::white);
            // Text starts 7 past the icon's right edge (5 + 30 + 7); an icon with no matching
            // value shows "--".
            painter->drawText(QRect(cell.left() + 42, cell.top(), cell.width(), cell.height()),
                              Qt::AlignLeft | Qt::AlignVCenter, values.value(j, QStringLiteral("--")));
            // A full column sends the next cell one pitch left and back to the bottom row.
            if (++row == m_rowsPerColumn) {
                row = 0;
                cell.moveTo(cell.left() - kColumnPitch, bottomRowTop);
            } else {
                cell.translate(0, -kRowPitch);
            }
        }
    }
}

void GraphicsSmartMeterItem::setRect(const QRectF &rect)
{
    if (rect == m_rect)
        return;
    prepareGeometryChange();
    m_rect = rect;
    update();
}

// For an area of 640 × 480 and 10 cells: 480 × 0.9 / 52 gives 8 rows, so 2 columns; the height is
// 8 × 52 - 6 = 410 and the rectangle runs from (306, 62) to (616, 472).
void GraphicsSmartMeterItem::setReadings(const QVector<SmartMeterJson> &readings, int areaWidth, int areaHeight)
{
    if (readings.isEmpty()) {
        m_readings.clear();
        update();
        return;
    }
    int cells = 0;
    for (const SmartMeterJson &reading : readings) {
        const QVector<int> icons = reading.icons();
        for (int iconType : icons)
            ensureIcon(iconType);
        cells += icons.size();
    }
    // At least one row, so that an area under 58 high still lays its cells out in one row.
    m_rowsPerColumn = std::max(1, int(areaHeight * 0.9 / kRowPitch));
    m_columns = cells / m_rowsPerColumn + (cells % m_rowsPerColumn != 0 ? 1 : 0);
    // A single column is only as high as its cells; with more columns the first is full and sets
    // the height. The 6 removes the gap after the last row.
    const int height = (m_columns == 1 ? cells : m_rowsPerColumn) * kRowPitch - 6;
    m_readings = readings;
    prepareGeometryChange();
    m_rect = QRectF(areaWidth - m_columns * kColumnPitch - 14, areaHeight - height - 8, m_columns * kColumnPitch - 10,
                    height);
    update();
}

void GraphicsSmartMeterItem::ensureIcon(int iconType)
{
    if (m_icons.contains(iconType))
        return;
    const QString resource = iconResource(iconType);
    if (resource.isEmpty())
        return;
    // Must precede the renderer, which loads its image from these resources.
    ensureGraphicsResources();
    m_icons.insert(iconType, new QSvgRenderer(resource, this));
}
