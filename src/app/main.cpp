/*
 * Starts the program: a second instance leaves at once, otherwise style and fonts are set before
 * the first window exists. The guard lives until main returns.
 */
#include "app/mainwindow.h"
#include "app/singleinstanceguard.h"
#include "app/startup.h"
#include "widgets/commonstyle.h"

#include <QApplication>
#include <QDir>

int main(int argc, char *argv[])
{
    ignoreBrokenPipeSignal();
    QApplication app(argc, argv);
    SingleInstanceGuard guard(SingleInstanceGuard::runtimeFolder(), QStringLiteral("thermal-companion"));
    if (guard.isAnotherRunning())
        return 0;

    QApplication::setStyle(new CommonStyle(QColor(37, 40, 43)));
    loadApplicationFonts(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("fonts")));
    QApplication::setFont(applicationFont());

    int exitCode = 0;
    {
        // The inner scope destroys the window while the QApplication still exists, as widgets
        // require.
        MainWindow window;
        showFirstWindow(window);
        exitCode = QApplication::exec();
    }
    return exitCode;
}
