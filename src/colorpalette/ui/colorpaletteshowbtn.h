#pragma once

// The palette chooser of the analysis and live pages: a drop-down button showing the current palette's
// icon and caption, with the palette list as its menu and the wheel stepping through the palettes.
// It also keeps a copy of each custom palette for its page. GUI thread only.

#include "base/colorpaletteunit.h"

#include <QMap>
#include <QPixmap>
#include <QPushButton>
#include <QVector>

class ColorPaletteShowWidget;
class QSvgRenderer;

class ColorPaletteShowBtn final : public QPushButton {
    Q_OBJECT
public:
    explicit ColorPaletteShowBtn(QWidget *parent = nullptr);

    int currentId() const { return m_currentId; }
    // Shows the palette of the id without announcing it (a file or a camera chose it).
    void setCheckedId(int id);
    // Name and caption of a custom entry (ids 10 to 12); other ids are ignored.
    void setCustomColorName(int id, const QString &name);
    void setCustomColorPalette(int id, const ColorPaletteUnit &palette);
    // The stored palette of the id, or a default one.
    ColorPaletteUnit customColorPalette(int id) const;
    QMap<int, ColorPaletteUnit> customColorPalettes() const { return m_customPalettes; }
    // Forgets the stored palettes and leaves the three custom entries undefined.
    void clearCustomColorPalettes();
    void setBtnFont(const QFont &font);
    // (width of the list, row height): the size the pages give the button.
    QSize popupSize() const;
    ColorPaletteShowWidget *paletteList() const { return m_list; }

public slots:
    // A choice from the list: makes it current and announces it, or, for an undefined custom palette,
    // re-announces the current palette and asks for the editor.
    void setCurrentCheck(const QString &text, const QPixmap &pixmap, int colorPaletteId);
    // A choice made elsewhere, shown without announcing it.
    void setCurrentCheckNoSingal(const QString &text, const QPixmap &pixmap, int colorPaletteId);

signals:
    void colorPaletteIdChanged(int colorPaletteId);
    void requsetEditCustomColorPalette(int customColorPaletteId, const QString &customColorName);

protected:
    void paintEvent(QPaintEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void applyFontHeight();
    void showPalette(const QString &text, int id);
    int reannouncedId() const;

    QSvgRenderer *m_currentIcon = nullptr;
    QPixmap m_arrow;
    ColorPaletteShowWidget *m_list = nullptr;
    int m_currentId = 3;
    double m_scale = 1.0;
    QVector<QSvgRenderer *> m_icons; // ids 0 to 9, then the icon of every custom id
    QMap<int, ColorPaletteUnit> m_customPalettes;
};
