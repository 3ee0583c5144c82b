/*
 * Runs the palette editor and spreads an accepted result to the chooser, the store and the scale.
 * The edit function fills the dialog from the chooser and runs it; on acceptance the store
 * function reads the dialog back, while it still exists, and returns the renderer's strip.
 */
#include "colorpalette/ui/custompaletteedit.h"

#include "base/colorpalettedb.h"
#include "base/colorpaletteunit.h"
#include "colorpalette/palettestrips.h"
#include "colorpalette/ui/colorpalettedialog.h"
#include "colorpalette/ui/colorpaletteshowbtn.h"
#include "colorpalette/ui/funscale.h"

#include <QJsonDocument>
#include <QJsonObject>

QImage storeEditedCustomPalette(const ColorPaletteDialog &dialog, int customColorPaletteId,
                                ColorPaletteShowBtn &chooser, FunScale &scale, ColorPaletteDb &store)
{
    const QString name = dialog.colorName();
    chooser.setCustomColorName(customColorPaletteId, name);
    ColorPaletteUnit palette;
    dialog.toColorPaletteUnit(palette);
    // The name is set before the palette goes to the chooser and into the JSON, so both receive
    // the edited name.
    palette.setColorName(name);
    chooser.setCustomColorPalette(customColorPaletteId, palette);
    QJsonObject object;
    palette.writeJson(object);
    store.save(customColorPaletteId, QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)));

    // One gradient feeds both the scale's picture and the returned strip, so the two agree.
    const QLinearGradient gradient = dialog.colorGradient();
    scale.setColorPaletteImage(customColorPaletteId, colorBarPicture(gradient));
    return gradientPaletteImage(gradient);
}

QImage editCustomColorPalette(QWidget *page, int customColorPaletteId, const QString &customColorName,
                              ColorPaletteShowBtn &chooser, FunScale &scale, ColorPaletteDb &store)
{
    ColorPaletteDialog dialog(page);
    dialog.setColorPaletteUnit(chooser.customColorPalette(customColorPaletteId));
    dialog.setColorName(customColorName);
    // Returns before anything is stored; callers can tell a cancel by the null image.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return storeEditedCustomPalette(dialog, customColorPaletteId, chooser, scale, store);
}
