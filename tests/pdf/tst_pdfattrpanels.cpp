/*
 * Checks the side panels that edit a selected report item: infrared picture, chart and logo or
 * name fields. Each test fills a panel through its setters, then clicks or types and reads the
 * emitted code and value from a spy. The shared rule is that filling a panel stays silent and a
 * user's change emits once; otherwise showing an item would write back to it. The panels are never
 * shown, so visibility is asked relative to the panel.
 */
#include "pdf/chartattrwidget.h"
#include "pdf/irattrwidget.h"
#include "pdf/logoattrwidget.h"
#include "widgets/imageviews.h"
#include "widgets/labels.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class TestPdfAttrPanels : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Every control's (code, value).
    void irCodes_data()
    {
        // The code is both the button's id in the toggle group and the first argument of the
        // signal.
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("value");
        QTest::newRow("tools") << 0 << false;
        QTest::newRow("colour bar") << 1 << false;
        QTest::newRow("maximum") << 2 << false;
        QTest::newRow("minimum") << 3 << false;
        QTest::newRow("centre") << 4 << false;
        QTest::newRow("flip horizontally") << 5 << false;
        QTest::newRow("flip vertically") << 6 << false;
        QTest::newRow("reset") << 7 << false;
    }

    void irCodes()
    {
        QFETCH(int, code);
        QFETCH(bool, value);
        IrAttrWidget panel(1.0);
        // Five flags switch codes 0 to 4 on, so a click on one of them turns it off and reports
        // false. Codes 5 to 7 have no flag here, yet also report false and end unchecked.
        panel.setDisplayFlags(QVector<bool>(5, true));
        QSignalSpy spy(&panel, &IrAttrWidget::boolAttrChanged);
        panel.toggleGroup()->button(code)->click();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().at(0).toInt(), code);
        QCOMPARE(spy.first().at(1).toBool(), value);
        QVERIFY(!panel.toggleGroup()->button(code)->isChecked());
    }

    void irModesAndSource()
    {
        IrAttrWidget panel(1.5);
        // The preview follows the scale: 240 by 192 times 1.5 is 360 by 288.
        QCOMPARE(panel.preview()->size(), QSize(360, 288));
        QSignalSpy modes(&panel, &IrAttrWidget::intAttrChanged);
        QSignalSpy source(&panel, &IrAttrWidget::toChangeDataSouce);
        QCOMPARE(panel.modeList()->count(), 4);
        // Mode 2 exists in the list of four but not in the list of two that follows, so the switch
        // also covers an index that is no longer there.
        panel.setImageMode(2);
        panel.setInfraredKind(false);
        QCOMPARE(panel.modeList()->count(), 2);
        QCOMPARE(panel.modeList()->itemText(1), QStringLiteral("校准可见光"));
        // A mode of -1 hides the row, and a valid mode brings it back.
        panel.setImageMode(-1);
        QVERIFY(panel.modeRow()->isHidden());
        panel.setImageMode(1);
        QVERIFY(!panel.modeRow()->isHidden());
        // None of the setters so far may have emitted. The list stands at 1 now, so choosing 0 is
        // a real change; a combo box stays silent when the index is the same.
        QCOMPARE(modes.count(), 0);
        panel.modeList()->setCurrentIndex(0);
        QCOMPARE(modes.count(), 1);
        QCOMPARE(modes.first(), (QList<QVariant> { 0, 0 }));
        panel.setInfraredKind(true);
        // isVisible() would be false for a child of a panel that is not shown, so the question is
        // put relative to the panel.
        QVERIFY(panel.modifyButton()->isVisibleTo(&panel));
        panel.modifyButton()->click();
        QCOMPARE(source.count(), 1);
        // Retranslation must neither lose nor double the entries, and refilling the list must not
        // pass for a user's choice, so the count stays at 1.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&panel, &change);
        QCOMPARE(panel.modeList()->count(), 4);
        QCOMPARE(modes.count(), 1);
    }

    void chartRows()
    {
        ChartAttrWidget panel(0);
        QSignalSpy spy(&panel, &ChartAttrWidget::boolAttrChanged);
        // The arguments are the chart kind, the row names, the item's id and the index of the
        // checked row. Kind 1 has the line chart title, kind 0 the histogram title.
        panel.setChartItems(1, { QStringLiteral("L1"), QStringLiteral("L2") }, QStringLiteral("10"), 1);
        QCOMPARE(panel.titleLabel()->text(), QStringLiteral("折线图"));
        QVERIFY(panel.buttonGroup()->button(1)->isChecked());
        panel.buttonGroup()->button(0)->click();
        panel.buttonGroup()->button(0)->click();
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.last(), (QList<QVariant> { 0, true }));
        // The same kind and item keeps the rows as the user left them.
        panel.setChartItems(1, { QStringLiteral("X") }, QStringLiteral("10"), 1);
        QCOMPARE(panel.buttonGroup()->buttons().size(), 2);
        QVERIFY(panel.buttonGroup()->button(0)->isChecked());
        // A new kind rebuilds the rows although the id is still 10. Index 4 has no row here, so
        // the single row stays unchecked.
        panel.setChartItems(0, { QStringLiteral("R1") }, QStringLiteral("10"), 4);
        QCOMPARE(panel.titleLabel()->text(), QStringLiteral("直方图"));
        QCOMPARE(panel.buttonGroup()->buttons().size(), 1);
        QVERIFY(!panel.buttonGroup()->button(0)->isChecked());
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&panel, &change);
        QCOMPARE(spy.count(), 2);
    }

    void logoFields_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<int>("code");
        // Codes repeat between modes: 1 means the company in mode 0 and the date in mode 2. A code
        // can therefore be read only together with the panel's mode.
        QTest::newRow("company") << 0 << "companyNameEdit" << 1;
        QTest::newRow("reporter") << 0 << "reportNameEdit" << 2;
        QTest::newRow("reviewer") << 2 << "reviewerEdit" << 0;
        QTest::newRow("date") << 2 << "dateTimeEdit" << 1;
    }

    void logoFields()
    {
        QFETCH(int, mode);
        QFETCH(QString, edit);
        QFETCH(int, code);
        LogoAttrWidget panel(mode);
        // Found by object name, so renaming a field in the panel breaks this lookup.
        auto *line = panel.findChild<QLineEdit *>(edit);
        QVERIFY(line && line->isVisibleTo(&panel));
        QSignalSpy spy(&panel, &LogoAttrWidget::stringAttrChanged);
        // Filling from an item emits nothing; typing does.
        panel.setCompanyName(QStringLiteral("a"));
        panel.setReporter(QStringLiteral("b"));
        panel.setReviewer(QStringLiteral("c"));
        panel.setDate(QStringLiteral("d"));
        QCOMPARE(spy.count(), 0);
        // setText() emits textChanged but not textEdited, so a panel that listened to the latter
        // would fail here.
        line->setText(QStringLiteral("typed"));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first(), (QList<QVariant> { code, QStringLiteral("typed") }));
        QCOMPARE(panel.uploadButton()->isVisibleTo(&panel), mode == 0);
    }

    void logoUpload()
    {
        QTemporaryDir dir;
        const QString bad = dir.filePath(QStringLiteral("bad.png"));
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("no picture");
        // Closing writes the buffered bytes to disk before the panel opens the file.
        file.close();
        const QString good = dir.filePath(QStringLiteral("good.png"));
        QImage logo(30, 12, QImage::Format_RGB32);
        logo.fill(Qt::red);
        QVERIFY(logo.save(good));

        LogoAttrWidget panel(0);
        const QImage shown = panel.logoLabel()->image();
        QVERIFY(!shown.isNull());
        QSignalSpy spy(&panel, &LogoAttrWidget::imageAttrChanged);
        QString answer = bad;
        // The picker holds a reference to answer, so later assignments change what the same picker
        // returns: first an unreadable file, then nothing, then a real picture.
        panel.setLogoPicker([&answer](QWidget *) { return answer; });
        panel.uploadButton()->click();
        answer.clear();
        panel.uploadButton()->click();
        // Neither the unreadable file nor the empty answer may emit or replace the shown logo.
        QCOMPARE(spy.count(), 0);
        QCOMPARE(panel.logoLabel()->image(), shown);
        answer = good;
        panel.uploadButton()->click();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().at(0).toInt(), 0);
        QCOMPARE(panel.logoLabel()->image().size(), QSize(30, 12));
        // A null image brings the default logo back. The reference label has the same fixed size,
        // so whatever the label does to fit a picture applies to both sides of the comparison.
        panel.setLogo(QImage());
        RoundedCornerLabel reference;
        reference.setFixedSize(panel.logoLabel()->size());
        reference.setImage(QImage(QStringLiteral(":/pdf/ic_qvo_logo.png")));
        QCOMPARE(panel.logoLabel()->image(), reference.image());
    }
};

QTEST_MAIN(TestPdfAttrPanels)
#include "tst_pdfattrpanels.moc"
