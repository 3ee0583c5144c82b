#pragma once

// The three global markers of the image view (maximum, minimum, centre) with their value texts.
// GUI thread only; the items belong to the scene.

#include "graphics/toolgeometry.h"

#include <QPoint>
#include <QSize>

#include <array>
#include <functional>
#include <limits>

class GraphicsMarkItem;
class GraphicsMarkTextItem;
class QGraphicsScene;
class QString;
class TemperatureFrame;

class GlobalMarkers final {
public:
    // Slots by mark code (the mark panel's MarkType): 0 centre, 1 maximum, 2 minimum; 3 names the
    // value texts.
    enum Mark : int { Centre = 0, Maximum = 1, Minimum = 2, Texts = 3 };
    using Formatter = std::function<QString(double)>;

    // Forgets the items (the scene has destroyed them), sets the values to NaN and unplaces.
    void forgetItems();

    // Creates or moves the markers for the positions in frame pixels (by slot); the centre marker
    // stays at the scene centre. Every text gets its box beside its marker and is emptied.
    void place(QGraphicsScene &scene, const std::array<QPoint, 3> &positions, const SceneScale &scale,
               const QSize &sceneSize, int orientationCode);
    // Every existing text gets its box beside its marker again.
    void relayoutTexts(const QSize &sceneSize, int orientationCode);

    // Stores the values (°C, by slot) and formats the texts.
    void setValues(const std::array<float, 3> &values, const Formatter &format);
    // The values at the stored positions of the frame, then the texts.
    void readFrom(const TemperatureFrame &frame, const Formatter &format);
    // The texts again from the stored values.
    void relabel(const Formatter &format);

    // Mark codes 0 to 2 show or hide a marker (its text follows while the texts are shown); 3 shows
    // or hides the texts of the shown markers. Other codes change nothing and give false.
    bool setShown(int mark, bool shown);
    bool isShown(int mark) const;

    GraphicsMarkItem *marker(int mark) const;
    GraphicsMarkTextItem *text(int mark) const;
    float value(int mark) const;
    QPoint position(int mark) const;

private:
    struct Slot {
        GraphicsMarkItem *marker = nullptr;
        GraphicsMarkTextItem *text = nullptr;
        float value = std::numeric_limits<float>::quiet_NaN(); // °C
        QPoint position;
        bool shown = true;
    };
    void applyVisibility(Slot &slot) const;

    std::array<Slot, 3> m_slots {};
    bool m_textsShown = true;
    bool m_placed = false;
};
