#include "app/mainwindow.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    MainWindow window;
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    window.resize(area.width() * 7 / 10, area.height() * 6 / 10);
    window.move(area.center() - window.rect().center());
    window.show();
    return app.exec();
}
