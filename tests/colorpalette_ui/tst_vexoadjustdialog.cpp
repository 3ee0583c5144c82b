/*
 * Drives a round direction pad and the alignment dialog built around it, the pad with synthetic
 * mouse events and the dialog by calling its step method directly. A step moves a pending offset,
 * and the centre button or the OK button turns the pending offset into the stored one. The tests
 * read the stored offset back from the dialog and, in one case, from the picture that the
 * algorithm instance cuts with it. Each test builds its own widgets, so the order of the tests
 * does not matter.
 */
#include "colorpalette/imgalgoinstance.h"
#include "colorpalette/ui/movebtn.h"
#include "colorpalette/ui/vexoadjustdialog.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Red is 3x and green is 5y modulo 256. Both factors are odd, so up to 256 pixels each way no two
// columns share a red value and no two rows a green one. A crop that is off by a single pixel
// therefore compares unequal.
QImage patterned(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 3 % 256, y * 5 % 256, (x + y) % 256));
    return image;
}

QList<int> emittedIds(const QSignalSpy &spy)
{
    QList<int> ids;
    for (const QList<QVariant> &args : spy)
        ids.append(args.at(0).toInt());
    return ids;
}

} // namespace

class TestVexoAdjustDialog final : public QObject {
    Q_OBJECT
private slots:
    void padGeometry();
    void pressPicksDirection_data();
    void pressPicksDirection();
    void holdingRepeatsUntilRelease();
    void secondPressIsIgnored();
    void centreStoresAndCancelKeepsIt();
    void confirmStoresSteps();
    void withoutHandleNothingChanges();
    void formLayout();
};

// The pad is a centred square with a margin of 10 on the shorter side. For 300 x 200 the side is
// 200 - 20 = 180 and the left edge (300 - 180) / 2 = 60.
void TestVexoAdjustDialog::padGeometry()
{
    MoveBtn pad;
    pad.resize(220, 220);
    pad.show(); // a hidden widget gets its resize event when shown
    QCOMPARE(pad.padRect(), QRect(10, 10, 200, 200));
    QCOMPARE(pad.centerRect().size(), QSize(120, 120));
    QCOMPARE(pad.centerRect().center(), pad.padRect().center());
    QCOMPARE(pad.outerRadius(), 100);
    QCOMPARE(pad.ringWidth(), 30);
    pad.resize(300, 200);
    QCoreApplication::processEvents();
    QCOMPARE(pad.padRect(), QRect(60, 10, 180, 180));
}

// Offsets are from the pad's middle with y pointing down, so angles grow clockwise from the right:
// (0, -85) is 270 degrees and (84, -15) about 350. The direction rows lie some 85 pixels out,
// while (20, -20) is only 28 pixels out and falls in the centre.
void TestVexoAdjustDialog::pressPicksDirection_data()
{
    QTest::addColumn<QPoint>("fromCentre");
    QTest::addColumn<int>("id");
    QTest::newRow("straight up, 270") << QPoint(0, -85) << int(MoveBtn::Up);
    // The sector for right spans the wrap from 360 to 0 degrees, so this row and the next one
    // probe it from both sides.
    QTest::newRow("350, right by fallback") << QPoint(84, -15) << int(MoveBtn::Right);
    QTest::newRow("10, right") << QPoint(84, 15) << int(MoveBtn::Right);
    QTest::newRow("left") << QPoint(-85, 5) << int(MoveBtn::Left);
    QTest::newRow("down") << QPoint(-5, 85) << int(MoveBtn::Down);
    QTest::newRow("centre") << QPoint(20, -20) << int(MoveBtn::Centre);
}

void TestVexoAdjustDialog::pressPicksDirection()
{
    QFETCH(QPoint, fromCentre);
    QFETCH(int, id);
    MoveBtn pad;
    pad.resize(220, 220);
    pad.show(); // a hidden widget gets its resize event when shown
    QSignalSpy spy(&pad, &MoveBtn::sendActiveBtnId);
    const QPoint pos = pad.centerRect().center() + fromCentre;
    QTest::mousePress(&pad, Qt::LeftButton, Qt::NoModifier, pos);
    // Has to be read before the release, which resets the active id to NoButton.
    QCOMPARE(pad.activeId(), id);
    QTest::mouseRelease(&pad, Qt::LeftButton, Qt::NoModifier, pos);
    QCOMPARE(emittedIds(spy), QList<int> { id }); // a click is one step
    QCOMPARE(pad.activeId(), int(MoveBtn::NoButton));
}

void TestVexoAdjustDialog::holdingRepeatsUntilRelease()
{
    MoveBtn pad;
    pad.resize(220, 220);
    pad.show(); // a hidden widget gets its resize event when shown
    QSignalSpy spy(&pad, &MoveBtn::sendActiveBtnId);
    const QPoint up = pad.centerRect().center() + QPoint(0, -85);
    QTest::mousePress(&pad, Qt::LeftButton, Qt::NoModifier, up);
    QTRY_VERIFY(spy.count() >= 2);
    QTest::mouseRelease(&pad, Qt::LeftButton, Qt::NoModifier, up);
    // Sampled after the release, so that a step sent by the release itself is not taken for a late
    // repeat. The wait below proves something only while it is longer than the repeat interval.
    const int afterRelease = spy.count();
    QTest::qWait(250);
    QCOMPARE(spy.count(), afterRelease);
    QVERIFY(emittedIds(spy).count(int(MoveBtn::Up)) == afterRelease);

    // The centre never repeats.
    spy.clear();
    const QPoint centre = pad.centerRect().center();
    QTest::mousePress(&pad, Qt::LeftButton, Qt::NoModifier, centre);
    QTest::qWait(250);
    // The centre button reports on release, unlike a direction that repeats while it is held.
    QCOMPARE(spy.count(), 0);
    QTest::mouseRelease(&pad, Qt::LeftButton, Qt::NoModifier, centre);
    QCOMPARE(emittedIds(spy), QList<int> { MoveBtn::Centre });
}

void TestVexoAdjustDialog::secondPressIsIgnored()
{
    MoveBtn pad;
    pad.resize(220, 220);
    pad.show(); // a hidden widget gets its resize event when shown
    QSignalSpy spy(&pad, &MoveBtn::sendActiveBtnId);
    const QPoint centre = pad.centerRect().center();
    QTest::mousePress(&pad, Qt::LeftButton, Qt::NoModifier, centre + QPoint(-85, 0));
    QTest::mousePress(&pad, Qt::RightButton, Qt::NoModifier, centre + QPoint(0, 85));
    QCOMPARE(pad.activeId(), int(MoveBtn::Left));
    QTest::mouseRelease(&pad, Qt::LeftButton, Qt::NoModifier, centre + QPoint(-85, 0));
    // Only the last id is compared, because the held left button may have repeated in the
    // meantime.
    QCOMPARE(emittedIds(spy).last(), int(MoveBtn::Left));
    QVERIFY(!emittedIds(spy).contains(MoveBtn::Down));
}

void TestVexoAdjustDialog::centreStoresAndCancelKeepsIt()
{
    QTemporaryDir dir;
    ImgAlgoInstance instance(dir.filePath(QStringLiteral("edit.yaml")));
    // Another image was aligned before: its offsets are still in the instance.
    QVERIFY(instance.saveAlignConfig({ QRect(20, 20, 64, 48), 11, -9 }));
    const QImage infrared = patterned(64, 48);
    const QImage visible = patterned(160, 120);
    VexoAdjustDialog dialog;
    // Counting starts from the 3, 4 passed here and not from the 11, -9 that the instance still
    // holds.
    dialog.setAlignData(&instance, infrared, visible, 3, 4);
    dialog.moveStep(MoveBtn::Up);
    dialog.moveStep(MoveBtn::Up);
    dialog.moveStep(MoveBtn::Left);
    QCOMPARE(QPoint(dialog.offsetX(), dialog.offsetY()), QPoint(3, 4)); // not stored yet
    dialog.moveStep(MoveBtn::Centre);
    // Two steps up and one left from (3, 4) give (3 - 1, 4 - 2) = (2, 2). Added to the saved
    // rectangle's corner (20, 20), that is the crop at (22, 22) below; the old offsets would have
    // put it at (31, 11).
    QCOMPARE(QPoint(dialog.offsetX(), dialog.offsetY()), QPoint(2, 2));
    // The fusion now uses the stored alignment.
    QCOMPARE(instance.imagePip(infrared, visible, 0, 0), visible.copy(22, 22, 64, 48));

    dialog.moveStep(MoveBtn::Right);
    // The tests reach the buttons by their object names, and findChild returns null for a name the
    // form does not have. The step to the right made just before is still pending, so cancelling
    // drops it.
    dialog.findChild<QPushButton *>(QStringLiteral("cancelBtn"))->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(QPoint(dialog.offsetX(), dialog.offsetY()), QPoint(2, 2));
}

// OK stores pending steps without a press on the centre: (-1, 0) plus one right and one down is
// (0, 1).
void TestVexoAdjustDialog::confirmStoresSteps()
{
    ImgAlgoInstance instance;
    VexoAdjustDialog dialog;
    dialog.setAlignData(&instance, patterned(32, 24), patterned(64, 48), -1, 0);
    dialog.moveStep(MoveBtn::Right);
    dialog.moveStep(MoveBtn::Down);
    dialog.findChild<QPushButton *>(QStringLiteral("okBtn"))->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(QPoint(dialog.offsetX(), dialog.offsetY()), QPoint(0, 1));
}

// With a null instance the steps and both ways of storing leave the offsets at the values passed
// in, yet OK still closes the dialog as accepted.
void TestVexoAdjustDialog::withoutHandleNothingChanges()
{
    VexoAdjustDialog dialog;
    dialog.setAlignData(nullptr, patterned(32, 24), patterned(64, 48), 7, 8);
    dialog.moveStep(MoveBtn::Up);
    dialog.moveStep(MoveBtn::Centre);
    dialog.findChild<QPushButton *>(QStringLiteral("okBtn"))->click();
    QCOMPARE(QPoint(dialog.offsetX(), dialog.offsetY()), QPoint(7, 8));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void TestVexoAdjustDialog::formLayout()
{
    VexoAdjustDialog dialog;
    const int lineHeight = dialog.fontMetrics().height();
    // The form is designed for a line height of 20 and scales with the font: a line height of 16
    // gives 560 x 400.
    QCOMPARE(dialog.size(), QSize(int(lineHeight / 20.0 * 700), int(lineHeight / 20.0 * 500)));
    // The dialog is never shown here, so isVisible() would be false for every child. isHidden()
    // tells whether this one was hidden explicitly.
    QVERIFY(dialog.findChild<QWidget *>(QStringLiteral("autoAdjust"))->isHidden());
    QCOMPARE(dialog.findChild<QWidget *>(QStringLiteral("title"))->height(), lineHeight + 16);
    QCOMPARE(dialog.findChild<QPushButton *>(QStringLiteral("okBtn"))->text(), QStringLiteral("确定"));
    QCOMPARE(dialog.findChild<QPushButton *>(QStringLiteral("closeBtn"))->focusPolicy(), Qt::NoFocus);
    dialog.findChild<QPushButton *>(QStringLiteral("closeBtn"))->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

QTEST_MAIN(TestVexoAdjustDialog)
#include "tst_vexoadjustdialog.moc"
