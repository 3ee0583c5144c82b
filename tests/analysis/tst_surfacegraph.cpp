/*
 * Tests the pieces behind a 3D surface view of a frame: turning pixel values into the rows of a
 * surface data array, choosing and mirroring the colour gradient, the dialog when no graph can be
 * made, and writing a picture as JPEG. Most tests call a free function and compare its result with
 * values worked out by hand. The series and the dialog are driven as objects, to see what they
 * keep after input or a platform they cannot use.
 */
#include "analysis/img3ddialog.h"
#include "analysis/surfacegraph.h"
#include "analysis/topographicseries.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace QtDataVisualization;

namespace {

// The array is a list of pointers to rows, and deleting the list alone would leak them, so the
// rows go first. unique_ptr does not call its deleter for a null pointer, so the dereference needs
// no check.
struct ArrayDeleter {
    void operator()(QSurfaceDataArray *array) const
    {
        qDeleteAll(*array);
        delete array;
    }
};
using DataArray = std::unique_ptr<QSurfaceDataArray, ArrayDeleter>;

// Reduces a gradient to its stops, the part the tests compare.
QGradientStops stopsOf(int paletteId, const QLinearGradient &passed, GradientFlip flip)
{
    return surfaceGradient(paletteId, passed, flip).stops();
}

} // namespace

class TestSurfaceGraph final : public QObject {
    Q_OBJECT
private slots:
    void dataArrayOnePerPixel();
    void dataArrayInKelvin();
    void shortFrameRefused();
    void builtInGradients();
    void otherIdsUseThePassedGradient();
    void dialogWithoutGraphicsContext();
    void jpegWrittenWholeOrNotAtAll();
};

void TestSurfaceGraph::dataArrayOnePerPixel()
{
    const DataArray array(newTopographyDataArray({ 10, 20, 30 }, 1, 3, 0));
    QVERIFY(array);
    QCOMPARE(array->size(), 3);
    for (int r = 0; r < 3; ++r) {
        QCOMPARE(array->at(r)->size(), 1);
        // x and z are the column and row counted from 1, and y is the value. Row 0 gives (1, 10,
        // 1) and row 2 gives (1, 30, 3).
        QCOMPARE(array->at(r)->at(0).position(), QVector3D(1, 10.0f * (r + 1), r + 1));
    }
    const DataArray wide(newTopographyDataArray({ 1, 2, 3, 4, 5, 6 }, 3, 2, 0));
    // Uses unequal sides to show that width comes before height: row 1, column 2 is value number 1
    // * 3 + 2 = 5, which is 6.
    QCOMPARE(wide->at(1)->at(2).position(), QVector3D(3, 6, 2));
}

void TestSurfaceGraph::dataArrayInKelvin()
{
    const DataArray array(newTopographyDataArray({ 0.0f, 26.85f }, 2, 1, 2));
    QCOMPARE(array->at(0)->at(0).y(), 273.15f);
    // The sum is taken in double and rounded to float once, which matters because vector
    // components are floats and are compared here as such.
    QCOMPARE(array->at(0)->at(1).y(), float(26.85f + 273.15));
}

void TestSurfaceGraph::shortFrameRefused()
{
    QVERIFY(!newTopographyDataArray({ 1, 2, 3 }, 2, 2, 0));
    // The number of values fits the size in this case and the next, 0 * 0 = 0 and -1 * -1 = 1, so
    // comparing the product alone would let them through.
    QVERIFY(!newTopographyDataArray({}, 0, 0, 0));
    QVERIFY(!newTopographyDataArray({ 1 }, -1, -1, 0));
    TopographicSeries series;
    QVERIFY(series.setTopographyData({ 1, 2, 3, 4 }, 2, 2, 0));
    QVERIFY(!series.setTopographyData({ 1, 2, 3 }, 2, 2, 0));
    // The refused frame must leave the earlier two rows in place.
    QCOMPARE(series.dataProxy()->rowCount(), 2);
}

void TestSurfaceGraph::builtInGradients()
{
    const QGradientStops iron = stopsOf(3, QLinearGradient(), GradientFlip::Keep);
    QCOMPARE(iron.size(), 9);
    QCOMPARE(iron.constFirst(), QGradientStop(0.0, QColor(0x0F0F0F)));
    // Stops are evenly spread: 9 stops leave 8 gaps of 0.125, and the 17 of id 4 leave 16 gaps of
    // 0.0625.
    QCOMPARE(iron.at(1).first, 0.125);
    QCOMPARE(iron.constLast(), QGradientStop(1.0, QColor(0xE8EADF)));

    // Mirroring swaps the end colours while the positions still run from 0 to 1.
    const QGradientStops flipped = stopsOf(3, QLinearGradient(), GradientFlip::Mirror);
    QCOMPARE(flipped.constFirst(), QGradientStop(0.0, QColor(0xE8EADF)));
    QCOMPARE(flipped.constLast(), QGradientStop(1.0, QColor(0x0F0F0F)));

    const QGradientStops rainbow = stopsOf(4, QLinearGradient(), GradientFlip::Keep);
    QCOMPARE(rainbow.size(), 17);
    QCOMPARE(rainbow.at(1).first, 0.0625);
    QCOMPARE(rainbow.constLast().second, QColor(0xF1DED3));
    QCOMPARE(stopsOf(6, QLinearGradient(), GradientFlip::Keep).constFirst().second, QColor(0x00060F));
    QCOMPARE(stopsOf(0, QLinearGradient(), GradientFlip::Keep).constLast().second, QColor(0xFEFEFE));
}

void TestSurfaceGraph::otherIdsUseThePassedGradient()
{
    // A QLinearGradient without stops reports black at 0 and white at 1, which is what the empty
    // gradient passed below amounts to.
    const QGradientStops blackToWhite { { 0.0, QColor(Qt::black) }, { 1.0, QColor(Qt::white) } };
    for (int id : { 7, 8, 9 })
        QCOMPARE(stopsOf(id, QLinearGradient(), GradientFlip::Keep), blackToWhite);

    QLinearGradient custom;
    custom.setColorAt(0.0, Qt::blue);
    custom.setColorAt(0.25, Qt::green);
    custom.setColorAt(1.0, Qt::red);
    QCOMPARE(stopsOf(10, custom, GradientFlip::Keep), custom.stops());
    // Each position p becomes 1 - p and the order is reversed to keep positions rising, so green
    // moves from 0.25 to 0.75.
    const QGradientStops mirrored { { 0.0, QColor(Qt::red) }, { 0.75, QColor(Qt::green) }, { 1.0, QColor(Qt::blue) } };
    QCOMPARE(stopsOf(12, custom, GradientFlip::Mirror), mirrored);
}

void TestSurfaceGraph::dialogWithoutGraphicsContext()
{
    // The offscreen platform offers no OpenGL context: the dialog shows its form alone.
    Img3DDialog dialog;
    dialog.buildSurface(QVector<float>(6, 25.0f), 3, 2, 3, 0, false, QLinearGradient());
    QVERIFY(!dialog.surface());
    QVERIFY(!dialog.graph());
    // A second call must cope with the state the first one left, again without a surface.
    dialog.buildSurface(QVector<float>(6, 25.0f), 3, 2, 3, 0, false, QLinearGradient());
    QVERIFY(!dialog.surface());
    // Called by name through the meta-object, so the slot need not be public. It has to work with
    // no graph to restore.
    QMetaObject::invokeMethod(&dialog, "on_restoreButton_clicked");
    const QImage image = dialog.grab().toImage();
    QCOMPARE(image.size(), dialog.size());
}

void TestSurfaceGraph::jpegWrittenWholeOrNotAtAll()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("surface.jpg"));
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(QColor(200, 100, 50));
    QVERIFY(saveJpegImage(image, path));
    // Only the size is compared, since JPEG is lossy and the colours may not come back exactly.
    QCOMPARE(QImage(path).size(), image.size());

    // A failed write leaves the old file as it was.
    const QByteArray before = [&] {
        // The lambda's scope closes the file again before the next save goes to the same path.
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    QVERIFY(!saveJpegImage(QImage(), path));
    QFile after(path);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), before);
    QVERIFY(!saveJpegImage(image, dir.filePath(QStringLiteral("missing/surface.jpg"))));
    // The listing also shows that neither failed save left a partial or temporary file behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { QStringLiteral("surface.jpg") });
}

// The dialog is a widget and needs a full application object, unlike the worker tests, which run
// without a GUI.
QTEST_MAIN(TestSurfaceGraph)
#include "tst_surfacegraph.moc"
