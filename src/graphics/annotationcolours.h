#pragma once

#include <QColor>

// Colours shared by the annotation items of the image view.
namespace annotation {

// The dark underlay and outline of every line and text on the image.
inline QColor underlayColour()
{
    return QColor(32, 33, 36);
}
inline QColor maximumColour()
{
    return QColor(255, 0, 0);
}
inline QColor minimumColour()
{
    return QColor(0, 170, 4);
}

} // namespace annotation
