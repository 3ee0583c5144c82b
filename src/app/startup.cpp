/*
 * Independent helpers for program start. They register the font files and name the font families,
 * keep a broken pipe from ending the process, and size and show the first window.
 * showFirstWindow() combines the two geometry rules, which are pure functions of the screen area
 * and the minimum size.
 */
#include "app/startup.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <csignal>

QStringList applicationFontFiles()
{
    return { QStringLiteral("SourceHanSansCN-Bold.ttf"),    QStringLiteral("SourceHanSansCN-Light.ttf"),
             QStringLiteral("SourceHanSansCN-Regular.ttf"), QStringLiteral("SourceHanSansCN-Normal.ttf"),
             QStringLiteral("SourceHanSansCN-Heavy.ttf"),   QStringLiteral("SourceHanSansCN-Medium.ttf") };
}

int loadApplicationFonts(const QString &folder)
{
    const QDir dir(folder);
    int registered = 0;
    for (const QString &name : applicationFontFiles()) {
        const QString path = dir.absoluteFilePath(name);
        // addApplicationFont() returns -1 for a file it cannot load, so such a file is not
        // counted.
        if (QFileInfo::exists(path) && QFontDatabase::addApplicationFont(path) >= 0)
            ++registered;
    }
    return registered;
}

QFont applicationFont()
{
    QFont font;
    font.setFamilies({ QStringLiteral("Source Han Sans CN"), QStringLiteral("Microsoft YaHei"),
                       QStringLiteral("Noto Sans CJK SC"), QStringLiteral("sans-serif") });
    return font;
}

void ignoreBrokenPipeSignal()
{
    // The setting holds for the whole process, and programs it starts inherit an ignored signal.
    std::signal(SIGPIPE, SIG_IGN);
}

QRect centredWindowGeometry(const QRect &available, const QSize &minimum)
{
    // The minimum is applied first and the available area last, so the area wins when both cannot
    // hold. An area of 1920 x 1040 with a minimum of 1500 x 500 gives 1500 x 624 at offset (210,
    // 208). The default QSize() is -1 x -1 and sets no minimum.
    const int width = std::min(std::max(static_cast<int>(available.width() * 0.7), minimum.width()), available.width());
    const int height
        = std::min(std::max(static_cast<int>(available.height() * 0.6), minimum.height()), available.height());
    return QRect((available.width() - width) / 2 + available.x(), (available.height() - height) / 2 + available.y(),
                 width, height);
}

bool startsMaximised(const QRect &available, const QSize &minimum)
{
    return minimum.width() > available.width() || minimum.height() > available.height();
}

void showFirstWindow(QWidget &window)
{
    const QRect available = window.screen()->availableGeometry();
    // The hint is invalid (-1) for a widget without a layout; expandedTo() then leaves the
    // explicit minimum in force.
    const QSize minimum = window.minimumSizeHint().expandedTo(window.minimumSize());
    // Set before maximising too, so that the window has a normal size to return to.
    window.setGeometry(centredWindowGeometry(available, minimum));
    if (startsMaximised(available, minimum))
        window.showMaximized();
    else
        window.show();
    window.activateWindow();
}
