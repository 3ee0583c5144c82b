/*
 * Tests the dialogs that take a text or an export choice, together with the two validators for
 * text input. The validators are called directly and also through typed keys; the input and type
 * dialogs are shown, clicked and judged by result() and the value they return. ExportDialog works
 * differently: it shows the state of an export, asks for a stop through cancelExport and ends when
 * handleExportResult() is called.
 */
#include "analysis/panelfont.h"
#include "widgets/autowidthbtn.h"
#include "widgets/exportdialogs.h"
#include "widgets/inputtextdialog.h"
#include "widgets/namevalidators.h"

#include <QApplication>
#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

Q_DECLARE_METATYPE(QValidator::State)

class TestTextDialogs final : public QObject {
    Q_OBJECT
private slots:
    void nameValidator_data();
    void nameValidator();
    void textValidatorLength();
    void inputSizes();
    void exportTypeSizes_data();
    void exportTypeSizes();
    void inputReadsLineEditOnAccept();
    void inputRefusesIntermediateName();
    void exportResultAccepts();
    void exportCancelRequests();
    void exportTypeChoice();
};

// Invalid text is refused by the line edit as it is typed. Intermediate text may stand there but
// not be accepted: "a " has to be possible on the way to "a b", and ".a" can still be edited into
// a valid name.
void TestTextDialogs::nameValidator_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QValidator::State>("state");
    QTest::newRow("plain") << "photos 2024" << QValidator::Acceptable;
    QTest::newRow("empty") << "" << QValidator::Acceptable;
    QTest::newRow("inner dot") << "a.b" << QValidator::Acceptable;
    QTest::newRow("220 characters") << QString(220, QLatin1Char('x')) << QValidator::Acceptable;
    QTest::newRow("221 characters") << QString(221, QLatin1Char('x')) << QValidator::Invalid;
    for (const char *c : { "/", "\\", ":", "*", "?", "\"", "<", ">", "|" })
        QTest::newRow(c) << QStringLiteral("a%1b").arg(QLatin1String(c)) << QValidator::Invalid;
    QTest::newRow("dot") << "." << QValidator::Intermediate;
    QTest::newRow("dot dot") << ".." << QValidator::Intermediate;
    QTest::newRow("leading space") << " a" << QValidator::Intermediate;
    QTest::newRow("trailing space") << "a " << QValidator::Intermediate;
    QTest::newRow("leading dot") << ".a" << QValidator::Intermediate;
    QTest::newRow("trailing dot") << "a." << QValidator::Intermediate;
}

void TestTextDialogs::nameValidator()
{
    QFETCH(QString, text);
    QFETCH(QValidator::State, state);
    FileNameValidator validator;
    int pos = 0;
    QCOMPARE(validator.validate(text, pos), state);
}

void TestTextDialogs::textValidatorLength()
{
    // Free text may contain slashes and is limited to 500 characters, against 220 for a file name.
    FreeTextValidator validator;
    int pos = 0;
    QString ok(500, QLatin1Char('/'));
    QString tooLong(501, QLatin1Char('a'));
    QCOMPARE(validator.validate(ok, pos), QValidator::Acceptable);
    QCOMPARE(validator.validate(tooLong, pos), QValidator::Invalid);

    // Typing into the line edit: the slash and the 221st character are refused.
    InputTextDialog dialog;
    dialog.setNameValidator();
    dialog.setText(QString(219, QLatin1Char('x')));
    QTest::keyClicks(dialog.lineEdit(), QStringLiteral("/yz"));
    QCOMPARE(dialog.lineEdit()->text(), QString(219, QLatin1Char('x')) + QLatin1Char('y'));
}

void TestTextDialogs::inputSizes()
{
    InputTextDialog input;
    const int h = input.fontMetrics().height();
    // h = 20 gives the base size 327 x 149. h = 25 adds 30 to the height and half of that to the
    // width: 342 x 179.
    QCOMPARE(input.size(), QSize(327 + (6 * h - 120) / 2, 149 + 6 * h - 120));
    QCOMPARE(InputTextDialog().windowTitle(), QStringLiteral("Dialog"));
}

// The rows lie on both sides of a 300 pixel height: the formula gives 488 x 240 for 15, 512 x 288
// for 19, 518 x 300 for 20 and 602 x 468 for 34.
void TestTextDialogs::exportTypeSizes_data()
{
    QTest::addColumn<int>("fontHeight");
    QTest::newRow("15 px") << 15;
    QTest::newRow("19 px") << 19;
    QTest::newRow("20 px") << 20;
    QTest::newRow("34 px") << 34;
}

// The size grows with the font as the formula says, but always holds the panel and its button row.
void TestTextDialogs::exportTypeSizes()
{
    QFETCH(int, fontHeight);
    const LineHeight lineHeight(fontHeight);
    ExportTypeDialog type;
    type.show();
    QVERIFY(QTest::qWaitForWindowExposed(&type));
    QCOMPARE(type.fontMetrics().height(), fontHeight);
    const int th = fontHeight;
    const QSize formula(518 + (12 * th - 240) / 2, 300 + 12 * th - 240);
    QVERIFY(type.width() >= formula.width() && type.height() >= formula.height());
    const QList<QWidget *> lowest { type.okButton(), type.findChild<QWidget *>(QStringLiteral("cancelBtn")),
                                    type.typeGroup()->button(1) };
    // mapTo() brings nested buttons into dialog coordinates; the object name is printed when one
    // sticks out.
    for (QWidget *button : lowest) {
        const QRect inDialog(button->mapTo(&type, QPoint(0, 0)), button->size());
        QVERIFY2(type.rect().contains(inDialog), qPrintable(button->objectName()));
    }
    // Below 300 the contents may force a larger dialog, so the rows 15 and 19 check just the lower
    // bound and the buttons, while 20 and 34 must match the formula exactly.
    if (formula.height() >= 300)
        QCOMPARE(type.size(), formula);
}

void TestTextDialogs::inputReadsLineEditOnAccept()
{
    InputTextDialog preset;
    preset.setText(QStringLiteral("old name"));
    preset.show();
    preset.okButton()->click();
    QCOMPARE(preset.result(), int(QDialog::Accepted));
    QCOMPARE(preset.text(), QStringLiteral("old name"));

    // Typed text is taken even though editing never finished (the edit kept the focus).
    InputTextDialog typed;
    typed.setNameValidator();
    typed.show();
    QTest::keyClicks(typed.lineEdit(), QStringLiteral("new folder"));
    // click() emits the button's signal without moving the focus away from the edit.
    typed.okButton()->click();
    QCOMPARE(typed.result(), int(QDialog::Accepted));
    QCOMPARE(typed.text(), QStringLiteral("new folder"));
}

void TestTextDialogs::inputRefusesIntermediateName()
{
    InputTextDialog dialog;
    dialog.setNameValidator();
    dialog.show();
    // text() is the accepted value, not what stands in the edit, so it stays empty after the
    // refused "..". Adding x gives "..x", still Intermediate for its leading dot; replacing the
    // whole text with "x" is accepted.
    QTest::keyClicks(dialog.lineEdit(), QStringLiteral(".."));
    dialog.okButton()->click();
    QVERIFY(dialog.isVisible());
    QVERIFY(dialog.text().isEmpty());
    QTest::keyClicks(dialog.lineEdit(), QStringLiteral("x"));
    dialog.okButton()->click();
    QVERIFY(dialog.isVisible());
    dialog.lineEdit()->setText(QStringLiteral("x"));
    dialog.okButton()->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.text(), QStringLiteral("x"));
}

void TestTextDialogs::exportResultAccepts()
{
    for (const bool success : { true, false }) {
        ExportDialog dialog;
        QString shown;
        // Fires inside exec(). The state text is read in the same step, before exec() returns;
        // success and failure both finish as Accepted, so the text is what tells them apart.
        QTimer::singleShot(10, &dialog, [&] {
            dialog.handleExportResult(success);
            shown = dialog.stateText();
        });
        // Ends a hanging dialog with Rejected, which then fails the comparison below.
        QTimer::singleShot(5000, &dialog, [&dialog] { dialog.done(QDialog::Rejected); });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(shown, success ? QStringLiteral("导出成功") : QStringLiteral("导出失败"));
    }
}

// cancelExport is a request: the close button, Escape and close() add one signal apiece, so the
// count runs 1, 2, 3 while the dialog stays visible.
void TestTextDialogs::exportCancelRequests()
{
    ExportDialog dialog;
    QCOMPARE(dialog.stateText(), QStringLiteral("导出..."));
    QSignalSpy cancel(&dialog, &ExportDialog::cancelExport);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.closeButton()->click();
    QCOMPARE(cancel.count(), 1);
    QVERIFY(dialog.isVisible());
    // Escape asks the worker to stop exactly like the close button and leaves the dialog open.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QCOMPARE(cancel.count(), 2);
    QVERIFY(dialog.isVisible());
    dialog.close();
    QCOMPARE(cancel.count(), 3);
    QVERIFY(dialog.isVisible());
}

void TestTextDialogs::exportTypeChoice()
{
    ExportTypeDialog pdf;
    pdf.show();
    QCOMPARE(pdf.typeGroup()->checkedId(), 0);
    pdf.okButton()->click();
    QCOMPARE(pdf.result(), int(QDialog::Accepted));
    QCOMPARE(pdf.exportType(), 0);

    ExportTypeDialog word;
    word.show();
    QTest::mouseClick(word.typeGroup()->button(1), Qt::LeftButton);
    // The choice can be read as soon as the type is pressed, before ok; closing afterwards still
    // gives Rejected.
    QCOMPARE(word.exportType(), 1);
    word.closeButton()->click();
    QCOMPARE(word.result(), int(QDialog::Rejected));
}

QTEST_MAIN(TestTextDialogs)
#include "tst_textdialogs.moc"
