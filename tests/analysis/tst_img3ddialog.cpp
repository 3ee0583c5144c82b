// Runs under Xvfb with Mesa: the surface needs a real OpenGL context.

#include "../app/journeydriver.h"

#include "analysis/img3ddialog.h"
#include "analysis/surfacegraph.h"
#include "analysis/topographicseries.h"
#include "widgets/tipwidget.h"

#include <QtDataVisualization/Q3DCamera>
#include <QtDataVisualization/Q3DScene>
#include <QtDataVisualization/Q3DSurface>
#include <QtDataVisualization/Q3DTheme>
#include <QtDataVisualization/QValue3DAxis>

#include <QtTest>

using namespace QtDataVisualization;

namespace {

// Each value is 20 plus half the column plus the row, as i % width is the column and i / width the
// row. A 32 x 24 frame runs from 20.0 at index 0 to 20 + 15.5 + 23 = 58.5 in the last cell.
QVector<float> rampFrame(int width, int height)
{
    QVector<float> frame(width * height);
    for (int i = 0; i < frame.size(); ++i)
        frame[i] = 20.0f + float(i % width) * 0.5f + float(i / width);
    return frame;
}

} // namespace

// One slot walks a single dialog through fill, refill, refused fill and picture save. The steps
// share that dialog, so their order matters.
class TestImg3DDialog final : public QObject {
    Q_OBJECT
private slots:
    void surfaceBuiltFilledAndReplaced();
};

void TestImg3DDialog::surfaceBuiltFilledAndReplaced()
{
    Img3DDialog dialog;
    dialog.buildSurface(rampFrame(32, 24), 32, 24, 3, 2, true, QLinearGradient());
    Q3DSurface *surface = dialog.surface();
    // QVERIFY2 leaves the function on failure, which keeps a null surface from being dereferenced
    // below.
    QVERIFY2(surface, "no OpenGL context under Xvfb");
    QCOMPARE(surface->activeTheme()->type(), Q3DTheme::ThemeStoneMoss);
    QCOMPARE(surface->activeTheme()->windowColor(), QColor(37, 40, 43));
    QVERIFY(!surface->activeTheme()->isGridEnabled());
    QCOMPARE(surface->activeTheme()->font().pointSize(), 50);
    QVERIFY(surface->axisX()->reversed());
    QCOMPARE(surface->axisX()->labelFormat(), QStringLiteral("%i"));

    QCOMPARE(surface->seriesList().size(), 1);
    TopographicSeries *series = dialog.graph()->series();
    QVERIFY(series->itemLabelFormat().endsWith(QStringLiteral("K")));
    QCOMPARE(series->dataProxy()->rowCount(), 24);
    // The sum is made in double and then narrowed, 293.15 as a float, because y() returns a float
    // and QCOMPARE wants equal types.
    QCOMPARE(series->dataProxy()->itemAt(0, 0)->y(), float(20.0f + 273.15));
    // The gradient passed in has no stops of its own and would read as black to white, so this
    // first colour cannot come from it.
    QCOMPARE(series->baseGradient().stops().constFirst().second, QColor(0xE8EADF));
    QCOMPARE(series->colorStyle(), Q3DTheme::ColorStyleRangeGradient);

    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QMetaObject::invokeMethod(&dialog, "on_restoreButton_clicked");
    Q3DCamera *camera = surface->scene()->activeCamera();
    // The baseline is read after the first restore, so the second restore is checked for landing
    // on the same angles.
    const float x = camera->xRotation();
    const float y = camera->yRotation();
    QMetaObject::invokeMethod(&dialog, "on_restoreButton_clicked");
    QCOMPARE(camera->xRotation(), x);
    QCOMPARE(camera->yRotation(), y);

    // A new fill replaces the series; a short frame is refused and leaves it.
    dialog.buildSurface(rampFrame(8, 4), 8, 4, 9, 1, false, QLinearGradient());
    QCOMPARE(surface->seriesList().size(), 1);
    series = dialog.graph()->series();
    QVERIFY(series->itemLabelFormat().endsWith(QStringLiteral("℉")));
    QCOMPARE(series->dataProxy()->columnCount(), 8);
    // Ten values where 8 x 4 needs 32. Comparing the pointers shows that the same series object
    // stays, not an equal new one.
    dialog.buildSurface(QVector<float>(10), 8, 4, 9, 1, false, QLinearGradient());
    QCOMPARE(dialog.graph()->series(), series);
    QCOMPARE(surface->seriesList().size(), 1);

    const QImage shot = surface->renderToImage(1, surface->size());
    QVERIFY(!shot.isNull());

    // The picture saved through the save dialog is said.
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("surface"));
    {
        Journey::ModalAnswers answers;
        // The answer is queued before the click, because the slot runs synchronously and a modal
        // dialog would hold that line until it is answered.
        answers.then(Journey::saveDialogAnswer(picture));
        QMetaObject::invokeMethod(&dialog, "on_saveImgButton_clicked");
        QVERIFY(answers.waitDone());
    }
    // The answer gave the path without a suffix, so the save has to add ".jpg" itself.
    QVERIFY(QImage(picture + QStringLiteral(".jpg")).width() > 0);
    const auto *tip = dialog.findChild<TipWidget *>();
    QVERIFY(tip);
    QCOMPARE(tip->message(), QStringLiteral("保存成功"));
    // Above the surface's own window, which would cover a child widget.
    QVERIFY(tip->isWindow());
    // Objects released with deleteLater are destroyed here, while the dialog and the application
    // still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QTEST_MAIN(TestImg3DDialog)
#include "tst_img3ddialog.moc"
