// The OpenGL probe on the private X server, whose OpenGL is Mesa's software rasteriser.
#include "base/systemsettings.h"

#include "../support/ownsettings.h"

#include <QRegularExpression>
#include <QtTest>

class TestOpenGlProbe final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void softwareRasteriserIsNoGpu()
    {
        OwnSettings own;
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("^OpenGL renderer llvmpipe.*, version ")));
        QVERIFY(!own.settings.isSupportGpu());
    }
};

QTEST_MAIN(TestOpenGlProbe)
#include "tst_openglprobe.moc"
