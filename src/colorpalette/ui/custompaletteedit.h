#pragma once

// The edit flow of a custom palette, shared by the analysis and live pages. GUI thread only.

#include <QImage>
#include <QString>

class ColorPaletteDb;
class ColorPaletteDialog;
class ColorPaletteShowBtn;
class FunScale;
class QWidget;

// Stores the palette of an accepted editor under the custom id: name and palette in the chooser, the
// palette as compact JSON in the store, the bar picture in the scale. Returns the renderer's 4 x 256
// strip of the palette, stop position 0 (the coldest level) in row 0.
QImage storeEditedCustomPalette(const ColorPaletteDialog &dialog, int customColorPaletteId,
                                ColorPaletteShowBtn &chooser, FunScale &scale, ColorPaletteDb &store);

// Runs the editor modally over the chooser's palette of the id, named customColorName, with the page
// as its parent. Accepted: stores it as above and returns the strip; cancelled: changes nothing and
// returns a null image.
QImage editCustomColorPalette(QWidget *page, int customColorPaletteId, const QString &customColorName,
                              ColorPaletteShowBtn &chooser, FunScale &scale, ColorPaletteDb &store);
