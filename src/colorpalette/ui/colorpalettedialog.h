#pragma once

// The custom palette editor: a name and two to ten colour stops, each stop's colour picked on a hue
// strip and a saturation-brightness square. It stores nothing itself; the caller reads it when it
// was accepted. GUI thread only.

#include "widgets/nativewindowtemplate.h"

#include <QDialog>
#include <QLinearGradient>

#include <memory>

class ColorPaletteUnit;
class ColorSelector;
class ModifyColorBorWidget;
class RainbowColorExtractor;

class ColorPaletteDialog final : public NativeWindowTemplate<QDialog> {
    Q_OBJECT
public:
    explicit ColorPaletteDialog(QWidget *parent = nullptr);
    ~ColorPaletteDialog() override;

    // Loads the palette into the editors; called once, before the dialog is shown.
    void setColorPaletteUnit(const ColorPaletteUnit &palette);
    // Writes the stops and the pickers' state into the palette; its other fields stay.
    void toColorPaletteUnit(ColorPaletteUnit &palette) const;
    void setColorName(const QString &name);
    QString colorName() const;
    QLinearGradient colorGradient() const;

    ModifyColorBorWidget *colorStopBar() const;
    ColorSelector *colorSelector() const;
    RainbowColorExtractor *hueStrip() const;

private slots:
    void on_addBtn_clicked();
    void on_remBtn_clicked();
    void on_cancelBtn_clicked();
    void on_okBtn_clicked();
    void on_colorNameEdit_textChanged(const QString &text);

private:
    struct Form;

    void applyScale();
    void showHexColor(float colorBarPos, const QColor &color);
    void showStopCount();

    std::unique_ptr<Form> m_form;
    QSize m_stopButtonIconSize;
    QSize m_stopCountSize;
};
