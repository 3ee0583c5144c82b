#include "base/temptooltypes.h"

#include <QtTest>

class TestTempToolTypes final : public QObject {
    Q_OBJECT
private slots:
    void names_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::newRow("point") << 0 << 1 << "P1";
        QTest::newRow("line") << 1 << 12 << "L12";
        QTest::newRow("shield") << 4 << 6 << "S6";
        QTest::newRow("outline") << 5 << 3 << "O3";
        QTest::newRow("doodle") << 10 << 1 << QString();
        QTest::newRow("negative") << -1 << 1 << QString();
    }
    void names()
    {
        QFETCH(int, kind);
        QFETCH(int, index);
        QFETCH(QString, name);
        QCOMPARE(toolName(kind, index), name);
        if (!name.isEmpty())
            QCOMPARE(toolTypeFromName(name), kind);
    }
    void unknownNamesFindNoKind()
    {
        QCOMPARE(toolTypeFromName(QStringLiteral("X3")), -1);
        QCOMPARE(toolTypeFromName(QString()), -1);
    }
    void emptyResultStart()
    {
        const SendTempToolResult r;
        QCOMPARE(r.maxPos, QPoint(-1, -1));
        QCOMPARE(r.max, -1000.0f);
        QCOMPARE(r.min, 10000.0f);
        QVERIFY(qIsNaN(r.avg));
        QCOMPARE(r.sampleCount, 0);
    }
};

QTEST_APPLESS_MAIN(TestTempToolTypes)
#include "tst_temptooltypes.moc"
