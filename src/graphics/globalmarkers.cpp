/*
 * Keeps three slots, each pairing a drawn marker with its value text, the frame pixel it stands
 * for and the value read there. place creates or moves the items and leaves the texts empty;
 * setValues or readFrom then fills the values, and both end in relabel, which writes the texts.
 * The visibility flags survive forgetItems, so items created later come up as last chosen.
 */
#include "graphics/globalmarkers.h"

#include "base/temperatureframe.h"
#include "graphics/graphicsmarkitem.h"
#include "graphics/graphicstextitem.h"
#include "graphics/labelplacement.h"

#include <QGraphicsScene>

#include <limits>

namespace {

constexpr double kMarkerSide = 28;
constexpr double kHalfMarker = 14;

// Item mark types by slot: centre, global maximum, global minimum.
constexpr std::array<int, 3> kItemMarkType { 2, 0, 1 };

} // namespace

void GlobalMarkers::forgetItems()
{
    for (Slot &slot : m_slots) {
        slot.marker = nullptr;
        slot.text = nullptr;
        slot.value = std::numeric_limits<float>::quiet_NaN();
    }
    // Stops readFrom until place has stored positions again; the old positions stay in the slots.
    m_placed = false;
}

void GlobalMarkers::place(QGraphicsScene &scene, const std::array<QPoint, 3> &positions, const SceneScale &scale,
                          const QSize &sceneSize, int orientationCode)
{
    for (int mark = Centre; mark <= Minimum; ++mark) {
        Slot &slot = m_slots[std::size_t(mark)];
        const QPoint p = positions[std::size_t(mark)];
        // Kept in frame pixels for readFrom. For the centre slot it is only the reading position,
        // since that marker is placed from the scene size.
        slot.position = p;
        QRectF rect;
        // The scaled pixel is cut to a whole unit before centring: x = 101 at sx = 2.5 gives
        // 252.5, then 252, so the marker spans 238 to 266.
        if (mark == Centre)
            rect = QRectF(sceneSize.width() * 0.5 - kHalfMarker, sceneSize.height() * 0.5 - kHalfMarker, kMarkerSide,
                          kMarkerSide);
        else
            rect = QRectF(int(p.x() * scale.sx) - kHalfMarker, int(p.y() * scale.sy) - kHalfMarker, kMarkerSide,
                          kMarkerSide);
        if (!slot.marker) {
            slot.marker = new GraphicsMarkItem(rect, kItemMarkType[std::size_t(mark)]);
            scene.addItem(slot.marker);
        } else if (mark != Centre) {
            slot.marker->setRect(rect);
        }
        if (!slot.text) {
            slot.text = new GraphicsMarkTextItem(QString());
            scene.addItem(slot.text);
        }
        // Uses the marker's own rectangle, so the marker has to be moved first.
        slot.text->setRect(labelplacement::placeMarkerText(orientationCode, slot.marker->rect(), sceneSize));
        slot.text->setText(QString());
        applyVisibility(slot);
    }
    m_placed = true;
}

void GlobalMarkers::relayoutTexts(const QSize &sceneSize, int orientationCode)
{
    for (Slot &slot : m_slots) {
        if (slot.marker && slot.text)
            slot.text->setRect(labelplacement::placeMarkerText(orientationCode, slot.marker->rect(), sceneSize));
    }
}

void GlobalMarkers::setValues(const std::array<float, 3> &values, const Formatter &format)
{
    for (std::size_t i = 0; i < m_slots.size(); ++i)
        m_slots[i].value = values[i];
    relabel(format);
}

void GlobalMarkers::readFrom(const TemperatureFrame &frame, const Formatter &format)
{
    // Without placed positions each slot would read whatever pixel it last held, (0, 0) at the
    // start.
    if (!m_placed)
        return;
    for (Slot &slot : m_slots)
        slot.value = frame.valueAt(slot.position.x(), slot.position.y());
    relabel(format);
}

// Values not yet set reach the formatter as NaN, so it must cope with them.
void GlobalMarkers::relabel(const Formatter &format)
{
    for (Slot &slot : m_slots) {
        if (slot.text)
            slot.text->setText(format(slot.value));
    }
}

bool GlobalMarkers::setShown(int mark, bool shown)
{
    // Texts lies outside the slot range, so it has to be handled before the range check.
    if (mark == Texts) {
        m_textsShown = shown;
        for (Slot &slot : m_slots)
            applyVisibility(slot);
        return true;
    }
    if (mark < Centre || mark > Minimum)
        return false;
    Slot &slot = m_slots[std::size_t(mark)];
    slot.shown = shown;
    applyVisibility(slot);
    return true;
}

bool GlobalMarkers::isShown(int mark) const
{
    if (mark == Texts)
        return m_textsShown;
    if (mark < Centre || mark > Minimum)
        return false;
    return m_slots[std::size_t(mark)].shown;
}

GraphicsMarkItem *GlobalMarkers::marker(int mark) const
{
    return mark >= Centre && mark <= Minimum ? m_slots[std::size_t(mark)].marker : nullptr;
}

GraphicsMarkTextItem *GlobalMarkers::text(int mark) const
{
    return mark >= Centre && mark <= Minimum ? m_slots[std::size_t(mark)].text : nullptr;
}

float GlobalMarkers::value(int mark) const
{
    return mark >= Centre && mark <= Minimum ? m_slots[std::size_t(mark)].value
                                             : std::numeric_limits<float>::quiet_NaN();
}

QPoint GlobalMarkers::position(int mark) const
{
    return mark >= Centre && mark <= Minimum ? m_slots[std::size_t(mark)].position : QPoint();
}

// A text needs both its slot's flag and the common text flag, so hiding a marker also hides its
// text, while hiding the texts leaves the markers.
void GlobalMarkers::applyVisibility(Slot &slot) const
{
    if (slot.marker)
        slot.marker->setVisible(slot.shown);
    if (slot.text)
        slot.text->setVisible(slot.shown && m_textsShown);
}
