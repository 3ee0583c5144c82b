#include "app/mainwindow.h"
#include "app/startup.h"
#include "widgets/commonstyle.h"

#include <QApplication>
#include <QDir>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QtTest>

namespace {

QStringList debugLines;
QtMessageHandler previousHandler = nullptr;

void collectDebugLines(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtDebugMsg)
        debugLines.append(QString::fromLatin1(context.category) + QStringLiteral(": ") + message);
    else
        previousHandler(type, context, message);
}

} // namespace

// Debug output is off unless the logging rules turn it on. Runs the start-up steps of main and a
// close of the main window, in a process of its own so that every one-time step is included.
class TestQuietStart final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        previousHandler = qInstallMessageHandler(collectDebugLines);
    }
    void cleanupTestCase() { qInstallMessageHandler(previousHandler); }

    void startAndCloseWithDefaultRulesPrintNoDebugLine()
    {
        debugLines.clear();
        startAndClose();
        QVERIFY2(debugLines.isEmpty(), qPrintable(debugLines.join(QLatin1Char('\n'))));
    }

    // The same run with the folder categories' debug output turned on does print.
    void debugRulesTurnTheLinesOn()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("thermal.*.debug=true"));
        debugLines.clear();
        startAndClose();
        QLoggingCategory::setFilterRules(QString());
        QVERIFY(!debugLines.filter(QRegularExpression(QStringLiteral("^thermal\\.[a-z]+: "))).isEmpty());
    }

private:
    static void startAndClose()
    {
        QApplication::setStyle(new CommonStyle(QColor(37, 40, 43)));
        loadApplicationFonts(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("fonts")));
        QApplication::setFont(applicationFont());
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(MainWindow::delayedStartMs + 200);
        QVERIFY(window.close());
    }
};

int main(int argc, char *argv[])
{
    // The default rules, whatever the caller's environment sets.
    qunsetenv("QT_LOGGING_RULES");
    qunsetenv("QT_LOGGING_CONF");
    QTEST_MAIN_IMPL(TestQuietStart)
}

#include "tst_quietstart.moc"
