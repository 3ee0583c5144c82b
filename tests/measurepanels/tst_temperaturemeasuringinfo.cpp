/*
 * Checks the table of measured temperatures: a whole image row on top, tool rows below it, and
 * head switches that choose the sort order. Rows are addressed by name, and the first one outlives
 * removal and clearing of the tool rows. A click on a switch turns into one sort code, emitted
 * only when it differs from the current code. The grid lines are tested as plain geometry first
 * and then as pixels of a rendered panel.
 */
#include "measurecore/templistitem.h"
#include "measurepanels/temperaturemeasuringinfo.h"
#include "measurepanels/templistdelegate.h"
#include "measurepanels/templistpanel.h"
#include "measurepanels/templistwidget.h"
#include "widgets/switches.h"

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

namespace {

// This has to match the name the panel gives its first row, which the tests compare against.
const QString kWholeImage = QStringLiteral("全图");

SortTypeSwitch *sortSwitch(TemperatureMeasuringInfo &panel, const char *name)
{
    return panel.findChild<SortTypeSwitch *>(QLatin1String(name));
}

QStringList rowNames(const TemperatureMeasuringInfo &panel)
{
    QStringList names;
    for (const TempListItem *item : panel.listWidget()->items())
        names << item->name;
    return names;
}

} // namespace

class TestTemperatureMeasuringInfo final : public QObject {
    Q_OBJECT
private slots:
    void sortClicks();
    void wholeImageRowBeforeFirstUpdate();
    void rowOperations();
    void relayoutFollowsFont();
    void gridLines_data();
    void gridLines();
    void sevenRowsShortenHeaderLine();
    void languageChangeKeepsValues();
};

void TestTemperatureMeasuringInfo::sortClicks()
{
    TemperatureMeasuringInfo panel;
    QSignalSpy sorted(&panel, &TemperatureMeasuringInfo::temperatureInfoSortTypeChanged);
    SortTypeSwitch *maxSwitch = sortSwitch(panel, "maxTBtn");
    SortTypeSwitch *nameSwitch = sortSwitch(panel, "nameBtn");
    SortTypeSwitch *minSwitch = sortSwitch(panel, "minTBtn");
    QVERIFY(maxSwitch && nameSwitch && minSwitch);
    // The switch steps through its states 1, 2 and 0, which give the codes 3, 4 and 0 for this
    // column; 0 stands for no sorting.
    for (int i = 0; i < 3; ++i)
        maxSwitch->click();
    nameSwitch->click();
    QCOMPARE(nameSwitch->orderSwitchType(), 1);
    minSwitch->click();
    // Choosing another column puts the former switch back to 0. That reset must stay silent, as an
    // extra code 0 would show up between the 1 and the 5 below.
    QCOMPARE(nameSwitch->orderSwitchType(), 0);
    QList<int> codes;
    for (const QList<QVariant> &arguments : sorted)
        codes << arguments.at(0).toInt();
    QCOMPARE(codes, (QList<int> { 3, 4, 0, 1, 5 }));
    QCOMPARE(panel.sortType(), 5);

    // An unknown sender, or a state that gives the current code, emits nothing.
    panel.orderSwitchTypeChanged(QStringLiteral("other"), 2);
    panel.orderSwitchTypeChanged(QStringLiteral("minTBtn"), 1);
    QCOMPARE(sorted.count(), 5);
}

void TestTemperatureMeasuringInfo::wholeImageRowBeforeFirstUpdate()
{
    TemperatureMeasuringInfo panel;
    panel.setDisplayRange(-20, 150);
    QCOMPARE(rowNames(panel), QStringList { kWholeImage });
    const TempListItem *row = panel.listWidget()->items().constFirst();
    // The values go through the formatter with the display range, because it is the text that
    // matters: a row without a measurement must read as dashes and not as a number.
    const auto text = [](float value) { return tempListValueText(value, 0, -20, 150, TempListTextMode::Ranged); };
    QCOMPARE(text(row->max), QStringLiteral("--"));
    QCOMPARE(text(row->min), QStringLiteral("--"));
    QCOMPARE(text(row->avg), QStringLiteral("--"));
}

void TestTemperatureMeasuringInfo::rowOperations()
{
    TemperatureMeasuringInfo panel;
    // The result 1 is also the place of R1 in the list, as the whole image row holds 0.
    QCOMPARE(panel.appendItem(QStringLiteral("R1"), 30, 20, 25, false, false, 0), 1);
    // P1 is not in the list yet, so setting its values adds a row. The next call finds R1 and
    // updates it where it stands.
    panel.setItemValues(QStringLiteral("P1"), 31, 21, 26, false, false);
    panel.setItemValues(QStringLiteral("R1"), 40, 10, 25, true, false);
    panel.updateGlobalRow(50, 5, 20);
    QCOMPARE(rowNames(panel), (QStringList { kWholeImage, QStringLiteral("R1"), QStringLiteral("P1") }));
    const QList<TempListItem *> rows = panel.listWidget()->items();
    QCOMPARE(rows.at(1)->max, 40.0f);
    // The first of the two alarm flags gives icon 1.
    QCOMPARE(rows.at(1)->alarmIcon, 1);
    QCOMPARE(rows.at(0)->max, 50.0f);

    panel.selectByName(QStringLiteral("P1"));
    QCOMPARE(panel.listWidget()->currentIndex().row(), 2);
    // An empty name selects the whole image row.
    panel.selectByName(QString());
    QCOMPARE(panel.listWidget()->currentIndex().row(), 0);

    panel.removeItemByName(QStringLiteral("R1"));
    // Removing a name that is not in the list has no effect.
    panel.removeItemByName(QStringLiteral("R9"));
    QCOMPARE(rowNames(panel), (QStringList { kWholeImage, QStringLiteral("P1") }));
    panel.clearToolRows();
    QCOMPARE(rowNames(panel), QStringList { kWholeImage });
    // Clearing takes away the tool rows only: the first row keeps its measured values, while the
    // selection is dropped.
    QCOMPARE(panel.listWidget()->items().constFirst()->min, 5.0f);
    QVERIFY(panel.listWidget()->selectionModel()->selectedIndexes().isEmpty());
}

void TestTemperatureMeasuringInfo::relayoutFollowsFont()
{
    TemperatureMeasuringInfo panel;
    QFont font = panel.font();
    font.setPixelSize(30);
    panel.setNewFont(font);
    panel.setFont(font);
    // The relayout comes last, after both font calls, so that the sizes are worked out from the
    // new font.
    panel.relayoutForFont();
    QLabel probe;
    probe.setFont(font);
    probe.setText(kWholeImage);
    // The expected height is measured with a real label, since font metrics differ between
    // systems. The row adds 6 pixels to it.
    const int rowHeight = probe.sizeHint().height() + 6;
    QCOMPARE(panel.listWidget()->rowHeight(), rowHeight);
    QCOMPARE(panel.findChild<QWidget *>(QStringLiteral("tableHead"))->height(), rowHeight);
    // The minimum height leaves room for eight heights of a row plus 41 pixels; rows of 46 would
    // give 8 * 46 + 41 = 409.
    QCOMPARE(panel.minimumHeight(), rowHeight * 8 + 41);
    QCOMPARE(rowNames(panel), QStringList { kWholeImage });
}

void TestTemperatureMeasuringInfo::gridLines_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QVector<QLine>>("lines");
    // Panel 400 wide and 300 high, rows of 20, header at 40 and list at 60.
    QTest::newRow("empty") << 0 << QVector<QLine> { QLine(0, 40, 400, 40), QLine(0, 60, 400, 60) };
    // Six rows end at 60 + 6 * 20 = 180, and a second line follows one row height lower at 200,
    // where the column lines end too. The columns are 400 / 4 = 100 wide.
    QTest::newRow("six rows") << 6 << QVector<QLine> { QLine(0, 180, 400, 180),  QLine(0, 200, 400, 200),
                                                       QLine(0, 40, 400, 40),    QLine(100, 40, 100, 200),
                                                       QLine(200, 40, 200, 200), QLine(300, 40, 300, 200) };
    // Twenty rows would reach 60 + 400 = 460, so the column lines stop at the panel height of 300
    // and no closing line is drawn. The header line ends 12 short of the right edge, at 388.
    QTest::newRow("twenty rows, clipped") << 20
                                          << QVector<QLine> { QLine(0, 40, 388, 40), QLine(100, 40, 100, 300),
                                                              QLine(200, 40, 200, 300), QLine(300, 40, 300, 300) };
}

void TestTemperatureMeasuringInfo::gridLines()
{
    QFETCH(int, rows);
    QFETCH(QVector<QLine>, lines);
    // Vectors compare element by element, so the order of the lines counts as well as their
    // positions.
    QCOMPARE(tempListGridLines(rows, 400, 300, 20, 40, 60), lines);
}

void TestTemperatureMeasuringInfo::sevenRowsShortenHeaderLine()
{
    TemperatureMeasuringInfo panel;
    panel.resize(400, 400);
    // Six tools and the whole image row make seven rows, the number at which the header line gets
    // shorter.
    for (int k = 1; k <= 6; ++k)
        panel.appendItem(QStringLiteral("R%1").arg(k), 30, 20, 25, false, false, 0);
    const QImage image = panel.grab().toImage();
    // Read after the grab, which brings the layout up to date before it renders, so the position
    // matches the image.
    const int headerTop = panel.findChild<QWidget *>(QStringLiteral("tableHead"))->y();
    const QColor gridColour(31, 29, 27);
    // At a width of 400 the line ends near 388, so the pixel at 380 has the grid colour and the
    // one at 394 does not.
    QCOMPARE(image.pixelColor(panel.width() - 20, headerTop), gridColour);
    QVERIFY(image.pixelColor(panel.width() - 6, headerTop) != gridColour);
}

void TestTemperatureMeasuringInfo::languageChangeKeepsValues()
{
    TemperatureMeasuringInfo panel;
    panel.updateGlobalRow(50, 5, 20);
    panel.appendItem(QStringLiteral("R1"), 30, 20, 25, false, false, 0);
    QEvent event(QEvent::LanguageChange);
    // The names may be rewritten for the new language, but the rows must be kept with their
    // measured values and not built afresh.
    QCoreApplication::sendEvent(&panel, &event);
    QCOMPARE(rowNames(panel), (QStringList { kWholeImage, QStringLiteral("R1") }));
    QCOMPARE(panel.listWidget()->items().constFirst()->max, 50.0f);
}

QTEST_MAIN(TestTemperatureMeasuringInfo)
#include "tst_temperaturemeasuringinfo.moc"
