#pragma once

#include <QObject>

class QWidget;

// The process-wide pixel font sizes for the current logical DPI. GUI thread only.
class FontSizeManager final : public QObject {
    Q_OBJECT
public:
    static FontSizeManager &instance();

    // Stores the DPI and recomputes the pixel sizes: trunc(dpi / 72 x point size).
    void update(float dpi);

    // The pixel size of the application font.
    int fontSize() const { return m_firstPixelSize; }
    double dpi() const { return m_dpi; }

private:
    FontSizeManager() = default;

    double m_firstPointSize = 10.5;
    double m_secondPointSize = 10.5;
    double m_thirdPointSize = 9.0;
    double m_dpi = 96.0;
    int m_firstPixelSize = 14;
    int m_secondPixelSize = 14;
    int m_thirdPixelSize = 12;
};

// Gives the widget its own font at the pixel size; children that inherit the font follow.
void setPixelFontSize(QWidget *widget, int pixelSize);
