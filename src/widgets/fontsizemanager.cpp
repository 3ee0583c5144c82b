/*
 * Keeps one shared set of pixel font sizes and applies a pixel size to a widget. The getters
 * return stored values, so update() has to run again after a DPI change.
 */
#include "widgets/fontsizemanager.h"

#include <QWidget>

FontSizeManager &FontSizeManager::instance()
{
    static FontSizeManager manager;
    return manager;
}

void FontSizeManager::update(float dpi)
{
    m_dpi = dpi;
    // At 120 dpi, 10.5 points come to 17.5 and are cut to 17.
    const auto pixels = [this](double pointSize) { return static_cast<int>(m_dpi / 72.0 * pointSize); };
    m_firstPixelSize = pixels(m_firstPointSize);
    m_secondPixelSize = pixels(m_secondPointSize);
    m_thirdPixelSize = pixels(m_thirdPointSize);
}

void setPixelFontSize(QWidget *widget, int pixelSize)
{
    // Starting from the widget's current font keeps its family and weight.
    QFont font = widget->font();
    font.setPixelSize(pixelSize);
    widget->setFont(font);
}
