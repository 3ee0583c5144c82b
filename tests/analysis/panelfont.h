#pragma once

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>

// A font whose line height is exactly the wanted number of pixels: the application's family when one
// of its pixel sizes gives it, else the first installed family that does; a default font when none
// does (the caller's size checks then fail visibly).
inline QFont fontWithLineHeight(int height)
{
    QStringList families { QFont().family() };
    families += QFontDatabase().families();
    for (const QString &family : qAsConst(families)) {
        QFont font(family);
        for (int pixelSize = 4; pixelSize <= 2 * height; ++pixelSize) {
            font.setPixelSize(pixelSize);
            if (QFontMetrics(font).height() == height)
                return font;
        }
    }
    return QFont();
}

// Sets the application font to the given line height for the life of the object.
class LineHeight final {
public:
    explicit LineHeight(int height)
        : m_saved(QApplication::font())
    {
        QApplication::setFont(fontWithLineHeight(height));
    }
    ~LineHeight() { QApplication::setFont(m_saved); }

private:
    QFont m_saved;
};
