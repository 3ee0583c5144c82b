/*
 * Checks that transformIntBuffer rearranges the pixels of an integer frame for turns and mirrors,
 * returning the new size and filling the destination.
 */
#include "tempcalc/frametransform.h"

#include <QSize>
#include <QTransform>
#include <QtTest>

class TestFrameTransform final : public QObject {
    Q_OBJECT
private slots:
    void turnsAndMirrors_data()
    {
        QTest::addColumn<QTransform>("transform");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QVector<qint32>>("expected");
        // Source, 3 x 2:  1 2 3
        //                 4 5 6
        QTest::newRow("identity") << QTransform() << QSize(3, 2) << QVector<qint32> { 1, 2, 3, 4, 5, 6 };
        // Negative scales move the image to negative coordinates, yet the result still starts at
        // the first pixel.
        QTest::newRow("mirror") << QTransform::fromScale(-1, 1) << QSize(3, 2) << QVector<qint32> { 3, 2, 1, 6, 5, 4 };
        QTest::newRow("flip") << QTransform::fromScale(1, -1) << QSize(3, 2) << QVector<qint32> { 4, 5, 6, 1, 2, 3 };
        // Width and height swap. The left column read upwards, 4 then 1, becomes the first row.
        QTest::newRow("quarter turn") << QTransform().rotate(90) << QSize(2, 3) << QVector<qint32> { 4, 1, 5, 2, 6, 3 };
    }
    void turnsAndMirrors()
    {
        QFETCH(QTransform, transform);
        QFETCH(QSize, size);
        QFETCH(QVector<qint32>, expected);
        const qint32 source[6] = { 1, 2, 3, 4, 5, 6 };
        QVector<qint32> dest;
        QCOMPARE(transformIntBuffer(source, 3, 2, transform, dest), size);
        QCOMPARE(dest, expected);
    }

    void degenerateInputs()
    {
        const qint32 source[1] = { 9 };
        // Starts filled, so the test can tell a cleared buffer from an untouched one.
        QVector<qint32> dest { 1, 2 };
        QVERIFY(transformIntBuffer(source, 0, 1, QTransform(), dest).isEmpty());
        QVERIFY(dest.isEmpty());
        // A scale of 0 squashes the width to nothing and cannot be inverted, so the size is empty.
        QVERIFY(transformIntBuffer(source, 1, 1, QTransform::fromScale(0, 1), dest).isEmpty());
    }
};

QTEST_APPLESS_MAIN(TestFrameTransform)
#include "tst_frametransform.moc"
