/*
 * Drives the palette editor through its child widgets, which are found by object name, and reads
 * the outcome back through its getters. The first tests cover a lone dialog: loading, the name
 * check, the stop limits and the pickers that recolour the active stop. The later ones follow an
 * edited palette into the database, the chooser and the scale, either by a direct call to the
 * storing function or through the modal edit flow, where a queued timer presses the buttons. Each
 * of those tests has its own database in a temporary directory.
 */
#include "base/colorpalettedb.h"
#include "base/colorpaletteunit.h"
#include "colorpalette/ui/colorpalettedialog.h"
#include "colorpalette/ui/colorpaletteshowbtn.h"
#include "colorpalette/ui/colorpaletteshowwidget.h"
#include "colorpalette/ui/colorpickers.h"
#include "colorpalette/ui/colorstopbar.h"
#include "colorpalette/ui/custompaletteedit.h"
#include "colorpalette/ui/funscale.h"

#include "paletteuitestutil.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <cmath>

namespace {

// Compared literally with the dialog's error label, so a change of the wording there has to be
// made here too.
const QString kEmptyNameMessage = QStringLiteral("自定义色板名称不能为空");

// Three stops, each given as position, colour, x, y and z. The palette-wide pick values match the
// x and y of the middle stop and not those of the first, so a test can tell which of them the
// dialog took over.
ColorPaletteUnit warmPalette()
{
    ColorPaletteUnit palette;
    palette.setStops({ gradientStop(0.0, QColor(0, 0, 128), 0.9f, 0.1f, 0.67f),
                       gradientStop(0.5, QColor(200, 30, 0), 0.8f, 0.2f, 0.02f),
                       gradientStop(1.0, QColor(255, 255, 210), 0.1f, 0.0f, 0.17f) });
    palette.setPickColor(QColor(255, 60, 0));
    palette.setColorBoardPos(0.05);
    palette.setPickPosX(0.8);
    palette.setPickPosY(0.2);
    return palette;
}

// Searches all descendants, not just direct children. The result is null if none has both the type
// and the name, so the names used here must stay equal to the object names in the dialog.
template<typename T> T *child(const QWidget &parent, const char *name)
{
    return parent.findChild<T *>(QLatin1String(name));
}

QString stopCount(const ColorPaletteDialog &dialog)
{
    return child<QLineEdit>(dialog, "showSliceNum")->text();
}

QVector<GradientUnit> dialogStops(const ColorPaletteDialog &dialog)
{
    ColorPaletteUnit unit;
    dialog.toColorPaletteUnit(unit);
    return unit.stops();
}

// The size is compared first so that at(i) stays in range for both lists. A failed QCOMPARE marks
// the test as failed but returns only from this helper.
void compareStops(const QVector<GradientUnit> &actual, const QVector<GradientUnit> &expected)
{
    QCOMPARE(actual.size(), expected.size());
    for (int i = 0; i < actual.size(); ++i) {
        QCOMPARE(actual.at(i).pos(), expected.at(i).pos());
        QCOMPARE(actual.at(i).rgb(), expected.at(i).rgb());
        QCOMPARE(actual.at(i).x(), expected.at(i).x());
        QCOMPARE(actual.at(i).y(), expected.at(i).y());
        QCOMPARE(actual.at(i).z(), expected.at(i).z());
    }
}

// Gradient fills land within a level or two of their stop colours.
bool nearly(const QColor &actual, const QColor &expected)
{
    // The limit holds per channel and includes 2: blue 253 passes for 255, 252 does not. Alpha is
    // not compared.
    return std::abs(actual.red() - expected.red()) <= 2 && std::abs(actual.green() - expected.green()) <= 2
        && std::abs(actual.blue() - expected.blue()) <= 2;
}

// The modal dialog open at the time of the call.
ColorPaletteDialog *openDialog()
{
    // Null when no modal widget is open or when the active one is of another type.
    return qobject_cast<ColorPaletteDialog *>(QApplication::activeModalWidget());
}

} // namespace

class TestColorPaletteDialog final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void loadingTheDefaultPalette();
    void emptyNameIsRefused();
    void nameRejectsWhiteSpace();
    void stopCountLimits();
    void hueDigitsAreLowerCase();
    void pickersColourTheActiveStop();
    void loadingBeforeTheFirstLayout();
    void storedPaletteRoundTrip();
    void editFlowCancelledChangesNothing();
    void editFlowAccepted();
};

void TestColorPaletteDialog::initTestCase()
{
    // Runs once before the tests and points the standard paths at test locations, so that the
    // user's own settings and data are left alone.
    QStandardPaths::setTestModeEnabled(true);
}

void TestColorPaletteDialog::loadingTheDefaultPalette()
{
    ColorPaletteDialog dialog;
    dialog.setColorPaletteUnit(ColorPaletteUnit());
    dialog.setColorName(QString());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QCOMPARE(stopCount(dialog), QStringLiteral("2"));
    QCOMPARE(dialog.colorStopBar()->activeHandle()->color(), QColor(Qt::black));
    QCOMPARE(dialog.colorSelector()->selectorPosPersent(), QPointF(0, 1));
    // Position (0, 1) is the bottom left, so the ring must lie in the left and the lower quarter
    // of the square. Widget geometry is only meaningful after the layout has run, hence the wait
    // above.
    const QRect ring = dialog.colorSelector()->selector()->geometry();
    QVERIFY(ring.center().x() < dialog.colorSelector()->width() / 4);
    QVERIFY(ring.center().y() > dialog.colorSelector()->height() * 3 / 4);
    QCOMPARE(child<QLineEdit>(dialog, "colorHex")->text(), QStringLiteral("ff0200"));
    // Giving a new dialog an empty name shows no message yet; emptyNameIsRefused covers when it
    // appears.
    QCOMPARE(child<QLabel>(dialog, "errLabel")->text(), QString());
    compareStops(dialogStops(dialog), ColorPaletteUnit().stops());
}

void TestColorPaletteDialog::emptyNameIsRefused()
{
    ColorPaletteDialog dialog;
    dialog.setColorName(QString());
    QLabel *error = child<QLabel>(dialog, "errLabel");
    child<QPushButton>(dialog, "okBtn")->click();
    QCOMPARE(error->text(), kEmptyNameMessage);
    // Rejected is also the result of a dialog that has not finished, so this shows only that the
    // click did not accept.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));

    dialog.setColorName(QStringLiteral("a"));
    QCOMPARE(error->text(), QString());
    // Going from a name back to an empty one brings the message up without a click on OK.
    dialog.setColorName(QString());
    QCOMPARE(error->text(), kEmptyNameMessage);
    QTest::keyClicks(child<QLineEdit>(dialog, "colorNameEdit"), QStringLiteral("b"));
    QCOMPARE(error->text(), QString());
    child<QPushButton>(dialog, "okBtn")->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void TestColorPaletteDialog::nameRejectsWhiteSpace()
{
    ColorPaletteDialog dialog;
    QLineEdit *name = child<QLineEdit>(dialog, "colorNameEdit");
    // Typed key by key, so only the space is dropped and the letters around it arrive.
    QTest::keyClicks(name, QStringLiteral("hot spot"));
    QCOMPARE(name->text(), QStringLiteral("hotspot"));
    // Inserted as one piece, the text is refused as a whole: x and y do not get in either.
    name->insert(QStringLiteral("x\ty"));
    QCOMPARE(name->text(), QStringLiteral("hotspot"));
    name->insert(QStringLiteral("-2"));
    QCOMPARE(dialog.colorName(), QStringLiteral("hotspot-2"));
}

void TestColorPaletteDialog::stopCountLimits()
{
    ColorPaletteDialog dialog;
    auto *add = child<QToolButton>(dialog, "addBtn");
    auto *remove = child<QToolButton>(dialog, "remBtn");
    remove->click();
    QCOMPARE(stopCount(dialog), QStringLiteral("2"));
    // Nine clicks from 2 stops would make 11; the last one must have no effect.
    for (int i = 0; i < 9; ++i)
        add->click();
    QCOMPARE(stopCount(dialog), QStringLiteral("10"));
    QCOMPARE(dialog.colorStopBar()->handleCount(), 10);
    remove->click();
    QCOMPARE(stopCount(dialog), QStringLiteral("9"));
}

void TestColorPaletteDialog::hueDigitsAreLowerCase()
{
    ColorPaletteDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.hueStrip()->setCurrentPos(0.0);
    QCOMPARE(child<QLineEdit>(dialog, "colorHex")->text(), QStringLiteral("ff0000"));
    dialog.hueStrip()->setCurrentPos(0.5);
    const QString digits = child<QLineEdit>(dialog, "colorHex")->text();
    // Compares the digits with their own lower-case form, so the test does not depend on the exact
    // colour halfway along the strip.
    QCOMPARE(digits, digits.toLower());
    QCOMPARE(digits.size(), 6);
}

void TestColorPaletteDialog::pickersColourTheActiveStop()
{
    ColorPaletteDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The white stop is active in a new editor; the selector at the top right shows the hue itself.
    dialog.colorSelector()->setSelectorPosPersent(QPointF(1, 0));
    // The stop's colour comes from the hue and the selector position together. At (1, 0) the hue
    // is unmixed, so the stop must take exactly this green, with 0.33 kept as its z.
    dialog.colorSelector()->setBgColor(0.33f, QColor(0, 255, 0));
    const GradientUnit white = dialogStops(dialog).last();
    QCOMPARE(white.rgb(), QColor(0, 255, 0));
    QCOMPARE(white.z(), 0.33f);
    QCOMPARE(white.x(), 1.0f);
    // The gradient handed out by the dialog must follow the change as well, not only the stops.
    QCOMPARE(dialog.colorGradient().stops().last().second, QColor(0, 255, 0));
}

void TestColorPaletteDialog::loadingBeforeTheFirstLayout()
{
    // The pages load the palette before the dialog is shown; the first stop's hue (0.67, blue) must
    // reach the strip and the square all the same.
    ColorPaletteDialog dialog;
    dialog.setColorPaletteUnit(warmPalette());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Blue belongs to the first stop. The palette's own pick colour is (255, 60, 0), so the strip
    // would be orange if that value won.
    QVERIFY(nearly(dialog.hueStrip()->currentColor(), QColor(0, 0, 255)));
    // An exact comparison this time: the square has to take its base colour from the strip.
    QCOMPARE(dialog.colorSelector()->baseColor(), dialog.hueStrip()->currentColor());
    QCOMPARE(dialog.colorStopBar()->activeHandle()->color(), QColor(0, 0, 128));
}

void TestColorPaletteDialog::storedPaletteRoundTrip()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Declared after the directory and so destroyed before it, while the directory still exists.
    ColorPaletteDb store(dir.filePath(QStringLiteral("colorpalette.db")));
    ColorPaletteShowBtn chooser;
    FunScale scale;

    ColorPaletteDialog editor;
    editor.setColorPaletteUnit(warmPalette());
    editor.setColorName(QStringLiteral("warm"));
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QCOMPARE(stopCount(editor), QStringLiteral("3"));
    compareStops(dialogStops(editor), warmPalette().stops());
    // Stores under id 11. The checks below expect this one call to update the database and the
    // chooser and to return the colour strip; the scale is checked last.
    const QImage strip = storeEditedCustomPalette(editor, 11, chooser, scale, store);

    QMap<int, QString> stored;
    store.loadAll(stored);
    QCOMPARE(stored.keys(), QList<int> { 11 });
    ColorPaletteUnit reread;
    reread.readJson(QJsonDocument::fromJson(stored.value(11).toUtf8()).object());
    QCOMPARE(reread.colorName(), QStringLiteral("warm"));
    compareStops(reread.stops(), dialogStops(editor));
    // Compared with the editor and not with warmPalette(), because loading activates the first
    // stop and with it moves the pickers away from the palette's own pick values.
    QCOMPARE(reread.pickPosX(), editor.colorSelector()->selectorPosPersent().x());
    QCOMPARE(reread.colorBoardPos(), editor.hueStrip()->currentPos());
    QCOMPARE(reread.pickColor(), editor.hueStrip()->currentColor());

    QCOMPARE(chooser.paletteList()->entry(11)->customName(), QStringLiteral("warm"));
    compareStops(chooser.customColorPalette(11).stops(), reread.stops());

    // The strip runs from stop position 0 (coldest, row 0) to 1; the bar shows position 1 on top.
    QCOMPARE(strip.size(), QSize(4, 256));
    QVERIFY(nearly(strip.pixelColor(0, 0), QColor(0, 0, 128)));
    QVERIFY(nearly(strip.pixelColor(0, 255), QColor(255, 255, 210)));
    // After this call the scale's bar is expected to show palette 11.
    scale.delColorPaletteIdChanged(11);
    const QImage bar = scale.findChild<ColorBarWidget *>(QStringLiteral("colorBar"))->image();
    QCOMPARE(bar.size(), QSize(30, 256));
    QVERIFY(nearly(bar.pixelColor(0, 0), QColor(255, 255, 210)));
    QVERIFY(nearly(bar.pixelColor(0, 255), QColor(0, 0, 128)));

    // Editing the stored palette again shows what was saved.
    ColorPaletteDialog again;
    again.setColorPaletteUnit(reread);
    compareStops(dialogStops(again), reread.stops());
}

void TestColorPaletteDialog::editFlowCancelledChangesNothing()
{
    QTemporaryDir dir;
    ColorPaletteDb store(dir.filePath(QStringLiteral("colorpalette.db")));
    ColorPaletteShowBtn chooser;
    FunScale scale;
    // Queued before the edit flow starts, because that call blocks in the dialog's own event loop.
    // The timer fires inside that loop, and the click ends it; without it the call below would not
    // return.
    QTimer::singleShot(0, this, [] {
        if (ColorPaletteDialog *dialog = openDialog())
            dialog->findChild<QPushButton *>(QStringLiteral("cancelBtn"))->click();
    });
    const QImage strip = editCustomColorPalette(nullptr, 10, QString(), chooser, scale, store);
    // A null strip is how the caller learns that nothing was changed.
    QVERIFY(strip.isNull());
    QMap<int, QString> stored;
    store.loadAll(stored);
    QVERIFY(stored.isEmpty());
    QVERIFY(chooser.customColorPalettes().isEmpty());
    QVERIFY(chooser.paletteList()->isUndefinedCustomPalette(10));
}

void TestColorPaletteDialog::editFlowAccepted()
{
    QTemporaryDir dir;
    ColorPaletteDb store(dir.filePath(QStringLiteral("colorpalette.db")));
    ColorPaletteShowBtn chooser;
    // The flow starts from the palette the chooser holds under the id, so it opens with these
    // three stops.
    chooser.setCustomColorPalette(12, warmPalette());
    FunScale scale;
    QTimer::singleShot(0, this, [] {
        if (ColorPaletteDialog *dialog = openDialog()) {
            QCOMPARE(dialog->colorName(), QStringLiteral("old"));
            dialog->findChild<QToolButton *>(QStringLiteral("addBtn"))->click();
            dialog->setColorName(QStringLiteral("new"));
            dialog->findChild<QPushButton *>(QStringLiteral("okBtn"))->click();
        }
    });
    const QImage strip = editCustomColorPalette(nullptr, 12, QStringLiteral("old"), chooser, scale, store);
    QCOMPARE(strip.size(), QSize(4, 256));
    // Three loaded stops and the one added in the dialog.
    QCOMPARE(chooser.customColorPalette(12).stops().size(), 4);
    QVERIFY(!chooser.paletteList()->isUndefinedCustomPalette(12));
    QMap<int, QString> stored;
    store.loadAll(stored);
    // Matches compact JSON, with no space after the colon; an indented form would not be found.
    QVERIFY(stored.value(12).contains(QStringLiteral("\"colorName\":\"new\"")));
}

// Widgets, timers and the modal loop need a QApplication, which this macro creates.
QTEST_MAIN(TestColorPaletteDialog)
#include "tst_colorpalettedialog.moc"
