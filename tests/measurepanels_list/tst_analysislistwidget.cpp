/*
 * Exercises the analysis list from row operations and model roles to selection, clicks, scaled
 * sizes, thumbnails, context menu and painted pixels. Row operations are written as small scripts:
 * fill creates the rows from "path|key" strings, runStep performs one text command and returns its
 * result as text, and rows turns the list back into strings for the comparison. Other slots call
 * the widget directly and watch its signals with spies, which depend on the pointer type
 * registered in initTestCase. The painting slot relies on the geometry that the sizes slot checks
 * for factor 1.0.
 */
#include "measurepanels/list/analysislistwidget.h"
#include "measurepanels/list/analysisobjdelegate.h"
#include "measurepanels/list/analysisobjitem.h"
#include "measurepanels/list/analysisobjmodel.h"

#include <QMenu>
#include <QPainter>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

namespace {

// "path|key" of every row.
QStringList rows(const AnalysisListWidget &list)
{
    QStringList result;
    for (const AnalysisObjItem *item : list.items())
        result << item->path + QLatin1Char('|') + item->key;
    return result;
}

// Path and name get the same text. The remaining fields keep the defaults that newItemDefaults
// pins down, so a new row has a null thumbnail.
AnalysisObjItem *newItem(const QString &path, const QString &key = QString())
{
    auto *item = new AnalysisObjItem;
    item->path = path;
    item->name = path;
    item->key = key;
    return item;
}

// Appends in the given order by inserting at the current count. The text is cut at the bar: "b|k"
// gives path b with key k, while "a|" gives path a with an empty key.
void fill(AnalysisListWidget &list, const QStringList &pathKeys)
{
    for (const QString &pathKey : pathKeys)
        list.insertItem(list.count(),
                        newItem(pathKey.section(QLatin1Char('|'), 0, 0), pathKey.section(QLatin1Char('|'), 1, 1)));
}

// Runs one step "op [args]" and returns its result as text.
QString runStep(AnalysisListWidget &list, const QString &step)
{
    // Words are separated by single spaces, so a path or key used in a step cannot contain one. A
    // missing word reads as an empty string, which is how "removeKey" alone passes an empty key.
    const QStringList words = step.split(QLatin1Char(' '));
    const QString op = words.value(0);
    if (op == QLatin1String("insert")) {
        list.insertItem(words.value(1).toInt(), newItem(words.value(2)));
    } else if (op == QLatin1String("insertNull")) {
        list.insertItem(words.value(1).toInt(), nullptr);
    } else if (op == QLatin1String("take")) {
        return list.takeRow(words.value(1).toInt());
    } else if (op == QLatin1String("removePath")) {
        // The result is the row that was removed, or -1 if no path matched.
        return QString::number(list.removeItemByPath(words.value(1)));
    } else if (op == QLatin1String("removeKey")) {
        list.removeItemByKey(words.value(1));
    } else if (op == QLatin1String("clear")) {
        list.clearAll();
    } else if (op == QLatin1String("select")) {
        list.selectRow(words.value(1).toInt());
    } else if (op == QLatin1String("currentRow")) {
        return QString::number(list.currentRow());
    } else {
        // Ends the whole run, so a misspelt step cannot pass for one that merely has no result.
        qFatal("unknown step");
    }
    // Steps without a result still answer with empty text, which keeps the result list at one
    // entry per step.
    return {};
}

QImage filled(QSize size, QColor color)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

// Compares channel by channel, with the tolerance included: against 72 the values 32 to 112 pass.
// This leaves room for blended edge pixels, yet keeps apart the two frame colours that paintedRow
// looks for, whose red channels, 72 and 255, differ by 183.
bool near(QColor a, QColor b, int tolerance = 40)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
        && qAbs(a.blue() - b.blue()) <= tolerance;
}

// Translates the list's clear action, to watch buildContextMenu translate it again.
class EnglishTranslator final : public QTranslator {
public:
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // Both the context and the source text must match. Other texts get a null string, for
        // which Qt goes on to the next translator and at last to the source text.
        if (qstrcmp(context, "AnalysisListWidget") == 0 && QString::fromUtf8(sourceText) == QStringLiteral("删除所有"))
            return QStringLiteral("Delete all");
        return {};
    }
    // A translator that has loaded no file counts as empty by default, and Qt sends no language
    // change event when an empty one is installed.
    bool isEmpty() const override { return false; }
};

} // namespace

Q_DECLARE_METATYPE(AnalysisObjItem *)

class TestAnalysisListWidget final : public QObject {
    Q_OBJECT
private slots:
    // Needed before any spy in this class is read: an unregistered pointer type could not be
    // stored as a signal argument.
    void initTestCase() { qRegisterMetaType<AnalysisObjItem *>(); }
    void newItemDefaults();
    void operations_data();
    void operations();
    void modelRoles_data();
    void modelRoles();
    void lookupsOutsideTheList();
    void selectionCommandPerMode_data();
    void selectionCommandPerMode();
    void currentRowChangedCarriesItemOrNull();
    void clicksCarryTheirItem();
    void sizes_data();
    void sizes();
    void thumbnailByPathRepaintsAtOnce();
    void contextMenuBuiltOnceAndTranslatedAgain();
    void paintedRow();
};

void TestAnalysisListWidget::newItemDefaults()
{
    const AnalysisObjItem item;
    QVERIFY(item.path.isEmpty() && item.name.isEmpty() && item.tooltip.isEmpty() && item.key.isEmpty());
    QVERIFY(item.thumbnail.isNull());
    QCOMPARE(item.reserved, -1);
    QCOMPARE(item.scale, 1.0f);
}

// Each row holds a start list, the steps, one expected result per step and the rows that must
// remain. A step that returns nothing is matched by an empty string, so results and steps have the
// same length.
void TestAnalysisListWidget::operations_data()
{
    QTest::addColumn<QStringList>("initial");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<QStringList>("remaining");

    const QStringList abc { QStringLiteral("a|"), QStringLiteral("b|"), QStringLiteral("c|") };
    // Row -3 becomes 0 and puts x first; row 99 becomes the end and puts y last. The null item
    // adds no row between them.
    QTest::newRow("insert clamps, null ignored")
        << abc
        << QStringList { QStringLiteral("insert -3 x"), QStringLiteral("insert 99 y"), QStringLiteral("insertNull 1") }
        << QStringList { QStringLiteral(""), QStringLiteral(""), QStringLiteral("") }
        << QStringList { QStringLiteral("x|"), QStringLiteral("a|"), QStringLiteral("b|"), QStringLiteral("c|"),
                         QStringLiteral("y|") };
    // A taken row is clamped as well, and the call returns the path of the row it really removed:
    // -5 takes row 0 and so returns a.
    QTest::newRow("take -5 removes row 0")
        << abc << QStringList { QStringLiteral("take -5") } << QStringList { QStringLiteral("a") }
        << QStringList { QStringLiteral("b|"), QStringLiteral("c|") };
    QTest::newRow("take 9 removes the last row")
        << abc << QStringList { QStringLiteral("take 9") } << QStringList { QStringLiteral("c") }
        << QStringList { QStringLiteral("a|"), QStringLiteral("b|") };
    // Clamping has no row to land on here, so the answer is an empty path and the list stays
    // empty.
    QTest::newRow("take on an empty list") << QStringList() << QStringList { QStringLiteral("take 0") }
                                           << QStringList { QStringLiteral("") } << QStringList();
    // Each call removes one match. The first d stands in row 1; once it is gone the second d moves
    // up into row 1, so the answer is 1 twice, then -1.
    QTest::newRow("equal paths removed one by one")
        << QStringList { QStringLiteral("a|"), QStringLiteral("d|1"), QStringLiteral("d|2") }
        << QStringList { QStringLiteral("removePath d"), QStringLiteral("removePath d"),
                         QStringLiteral("removePath d") }
        << QStringList { QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("-1") }
        << QStringList { QStringLiteral("a|") };
    // The keys tell the two equal paths apart: d|1 in row 0 goes and d|2 stays.
    QTest::newRow("first of equal paths goes first")
        << QStringList { QStringLiteral("d|1"), QStringLiteral("a|"), QStringLiteral("d|2") }
        << QStringList { QStringLiteral("removePath d") } << QStringList { QStringLiteral("0") }
        << QStringList { QStringLiteral("a|"), QStringLiteral("d|2") };
    // Neither a different case (A for a) nor a longer text (bb for b) may match.
    QTest::newRow("path match is exact") << abc
                                         << QStringList { QStringLiteral("removePath A"),
                                                          QStringLiteral("removePath bb") }
                                         << QStringList { QStringLiteral("-1"), QStringLiteral("-1") } << abc;
    // Rows a and c have empty keys themselves, so a plain comparison with the empty key would
    // remove one of them. The key k then removes b alone.
    QTest::newRow("empty key removes nothing")
        << QStringList { QStringLiteral("a|"), QStringLiteral("b|k"), QStringLiteral("c|") }
        << QStringList { QStringLiteral("removeKey"), QStringLiteral("removeKey k") }
        << QStringList { QStringLiteral(""), QStringLiteral("") }
        << QStringList { QStringLiteral("a|"), QStringLiteral("c|") };
    // Row 1 is current when the list is cleared. Afterwards no stale row may be reported, and a
    // take on the emptied list must do nothing.
    QTest::newRow("current row -1 after clearAll")
        << abc
        << QStringList { QStringLiteral("select 1"), QStringLiteral("currentRow"), QStringLiteral("clear"),
                         QStringLiteral("currentRow"), QStringLiteral("take 0") }
        << QStringList { QStringLiteral(""), QStringLiteral("1"), QStringLiteral(""), QStringLiteral("-1"),
                         QStringLiteral("") }
        << QStringList();
}

void TestAnalysisListWidget::operations()
{
    QFETCH(QStringList, initial);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, results);
    QFETCH(QStringList, remaining);

    AnalysisListWidget list;
    fill(list, initial);
    QStringList got;
    // All steps act on the same list, so each one sees the rows and the selection left by those
    // before it.
    for (const QString &step : qAsConst(steps))
        got << runStep(list, step);
    QCOMPARE(got, results);
    QCOMPARE(rows(list), remaining);
    QCOMPARE(list.count(), remaining.size());
    // The widget's own count and the model's row count must agree after every kind of change, or
    // the view would show rows that the list no longer has.
    QCOMPARE(list.model()->rowCount(), remaining.size());
}

// An invalid "read" value means that the role is refused: modelRoles then expects setData to
// return false and no change signal. The roles are written as plain numbers, so the test fails if
// their values are changed.
void TestAnalysisListWidget::modelRoles_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QVariant>("read");

    QTest::newRow("tooltip") << int(Qt::ToolTipRole) << QVariant(QStringLiteral("tip"))
                             << QVariant(QStringLiteral("tip"));
    QTest::newRow("name") << 10000 << QVariant(QStringLiteral("n.jpg")) << QVariant(QStringLiteral("n.jpg"));
    QTest::newRow("path") << 10002 << QVariant(QStringLiteral("/x/n.jpg")) << QVariant(QStringLiteral("/x/n.jpg"));
    const QImage red = filled({ 4, 3 }, Qt::red);
    QTest::newRow("thumbnail") << 10001 << QVariant(red) << QVariant(red);
    // The write is accepted although 5 is no image: a null image is stored, and a variant holding
    // a null image is still valid.
    QTest::newRow("thumbnail from a non-image") << 10001 << QVariant(5) << QVariant(QImage());
    // Even with a path and a name set, the model gives no display text.
    QTest::newRow("display role refused") << int(Qt::DisplayRole) << QVariant(QStringLiteral("x")) << QVariant();
    QTest::newRow("role 10003 refused") << 10003 << QVariant(QStringLiteral("x")) << QVariant();
}

void TestAnalysisListWidget::modelRoles()
{
    QFETCH(int, role);
    QFETCH(QVariant, stored);
    QFETCH(QVariant, read);

    AnalysisObjModel model;
    model.insertItem(0, newItem(QStringLiteral("p")));
    model.insertItem(1, newItem(QStringLiteral("q")));
    // Taken while row 1 exists and kept after its deletion. The index still counts as valid and
    // says row 1, so it reaches the model's own check against the row count, which an index asked
    // for afterwards would not.
    const QModelIndex pastEnd = model.index(1, 0);
    model.deleteRow(1);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    const QModelIndex index = model.index(0, 0);
    // The validity of the expected value serves as the expected return value, and below as the
    // expected number of signals: one for an accepted write, none for a refused one.
    QCOMPARE(model.setData(index, stored, role), read.isValid());
    QCOMPARE(changed.count(), read.isValid() ? 1 : 0);
    QCOMPARE(model.data(index, role), read);

    // Rows past the end and invalid indexes answer nothing and take nothing.
    QVERIFY(!model.data(pastEnd, role).isValid());
    QVERIFY(!model.setData(pastEnd, stored, role));
    QVERIFY(!model.setData(QModelIndex(), stored, role));
    // The refused writes above must not have added a signal.
    QCOMPARE(changed.count(), read.isValid() ? 1 : 0);
}

void TestAnalysisListWidget::lookupsOutsideTheList()
{
    AnalysisListWidget list;
    // With no rows there is no last item, so the answer must be null.
    QVERIFY(!list.lastItem());
    QCOMPARE(list.currentRow(), -1);
    fill(list, { QStringLiteral("a|"), QStringLiteral("b|") });
    QVERIFY(!list.itemAt(-1));
    QVERIFY(!list.itemAt(2));
    QCOMPARE(list.lastItem()->path, QStringLiteral("b"));
    QCOMPARE(list.items(), (QList<AnalysisObjItem *> { list.itemAt(0), list.itemAt(1) }));
    // A path that differs only in case finds no row and leaves the list without a current row.
    list.selectByPath(QStringLiteral("B"));
    QCOMPARE(list.currentRow(), -1);
    list.selectByPath(QStringLiteral("b"));
    QCOMPARE(list.currentRow(), 1);
    QCOMPARE(list.selectedItems(), QList<AnalysisObjItem *> { list.itemAt(1) });
}

// The same call, selectByPath on row 2, is expected to act differently in each mode, starting from
// rows 0 and 1 selected. Single selection clears both, multi and extended selection swap row 1 for
// row 2, and no selection leaves both as they were.
void TestAnalysisListWidget::selectionCommandPerMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<int>>("selectedRows");
    QTest::addColumn<int>("currentRow");

    QTest::newRow("single: clear and select") << int(QAbstractItemView::SingleSelection) << QList<int> { 2 } << 2;
    QTest::newRow("multi: select current") << int(QAbstractItemView::MultiSelection) << QList<int> { 0, 2 } << 0;
    QTest::newRow("extended: select current") << int(QAbstractItemView::ExtendedSelection) << QList<int> { 0, 2 } << 0;
    QTest::newRow("none: no update") << int(QAbstractItemView::NoSelection) << QList<int> { 0, 1 } << 0;
}

void TestAnalysisListWidget::selectionCommandPerMode()
{
    QFETCH(int, mode);
    QFETCH(QList<int>, selectedRows);
    QFETCH(int, currentRow);

    AnalysisListWidget list;
    fill(list, { QStringLiteral("a|"), QStringLiteral("b|"), QStringLiteral("c|") });
    // The mode governs what the view does, not the selection model. The direct select calls below
    // can therefore mark two rows even in single or no selection mode.
    list.setSelectionMode(QAbstractItemView::SelectionMode(mode));
    // Rows 0 and 1 were picked before, one after the other; select-current replaces only the latest pick.
    list.selectionModel()->select(list.model()->index(0, 0), QItemSelectionModel::Select);
    list.selectionModel()->select(list.model()->index(1, 0), QItemSelectionModel::Select);
    QSignalSpy current(&list, &AnalysisListWidget::currentRowChanged);
    list.selectByPath(QStringLiteral("c"));

    QList<int> selected;
    // The selection is translated into row numbers through the item pointers. The cast is there
    // because indexOf on a list of non-const pointers does not take a pointer to const.
    for (const AnalysisObjItem *item : list.selectedItems())
        selected << list.items().indexOf(const_cast<AnalysisObjItem *>(item));
    // The selection may list its rows in another order than the list, so they are sorted before
    // the comparison.
    std::sort(selected.begin(), selected.end());
    QCOMPARE(selected, selectedRows);
    // currentRow() follows the selection and not the view's current index. In multi mode it gives
    // 0 although the current index is row 2.
    QCOMPARE(list.currentRow(), currentRow);
    // The index becomes current in every mode.
    QCOMPARE(list.currentIndex().row(), 2);
    QCOMPARE(current.count(), 1);
    QCOMPARE(current.last().at(0).value<AnalysisObjItem *>(), list.itemAt(2));
}

// Clearing must announce the loss of the current row exactly once and with null. A further signal
// for a neighbour that became current in between would raise the count above 2.
void TestAnalysisListWidget::currentRowChangedCarriesItemOrNull()
{
    AnalysisListWidget list;
    fill(list, { QStringLiteral("a|"), QStringLiteral("b|") });
    QSignalSpy current(&list, &AnalysisListWidget::currentRowChanged);
    list.selectRow(1);
    QCOMPARE(current.count(), 1);
    QCOMPARE(current.last().at(0).value<AnalysisObjItem *>(), list.itemAt(1));
    list.clearAll();
    QCOMPARE(current.count(), 2);
    QCOMPARE(current.last().at(0).value<AnalysisObjItem *>(), nullptr);
}

void TestAnalysisListWidget::clicksCarryTheirItem()
{
    AnalysisListWidget list;
    // Both rows must be visible to be clicked: at factor 1.0 a row is 136 pixels high, so two of
    // them need 272 of the 400.
    list.resize(200, 400);
    fill(list, { QStringLiteral("a|"), QStringLiteral("b|") });
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QSignalSpy clicked(&list, &AnalysisListWidget::itemClicked);
    QSignalSpy doubleClicked(&list, &AnalysisListWidget::itemDoubleClicked);
    const QPoint second = list.visualRect(list.model()->index(1, 0)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, second);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, second);
    // The double click sends ordinary presses and releases too, so the number of clicks is left
    // open and the last one is checked. The double-click signal itself must come once.
    QVERIFY(!clicked.isEmpty());
    QCOMPARE(clicked.last().at(0).value<AnalysisObjItem *>(), list.itemAt(1));
    QCOMPARE(doubleClicked.count(), 1);
    QCOMPARE(doubleClicked.last().at(0).value<AnalysisObjItem *>(), list.itemAt(1));
}

// Expected sizes are whole pixels, cut off and not rounded: 16 x 1.1 = 17.6 gives 17.
void TestAnalysisListWidget::sizes_data()
{
    QTest::addColumn<float>("factor");
    QTest::addColumn<QSize>("thumbnail");
    QTest::addColumn<int>("textHeight");
    QTest::addColumn<int>("rowHeight");
    QTest::addColumn<QSize>("hint");
    QTest::addColumn<int>("namePixelSize");
    QTest::addColumn<int>("numberHeight");

    QTest::newRow("1.0") << 1.0f << QSize(140, 112) << 24 << 136 << QSize(156, 136) << 12 << 16;
    // 140, 112 and 24 become 154, 123 (from 123.2) and 26 (from 26.4). The row height is the sum
    // of the scaled parts, 123 + 26 = 149. The hint is 16 wider than the thumbnail at both
    // factors, 140 + 16 = 156 and 154 + 16 = 170, so that margin does not scale.
    QTest::newRow("1.1") << 1.1f << QSize(154, 123) << 26 << 149 << QSize(170, 149) << 13 << 17;
}

void TestAnalysisListWidget::sizes()
{
    QFETCH(float, factor);
    QFETCH(QSize, thumbnail);
    QFETCH(int, textHeight);
    QFETCH(int, rowHeight);
    QFETCH(QSize, hint);
    QFETCH(int, namePixelSize);
    QFETCH(int, numberHeight);

    AnalysisListWidget list;
    // The row exists before the factor is set, so the new sizes must also reach a list that is
    // already filled.
    fill(list, { QStringLiteral("a|") });
    list.setScaleFactor(factor);
    const auto *delegate = dynamic_cast<AnalysisObjDelegate *>(list.itemDelegate());
    QVERIFY(delegate);
    QCOMPARE(list.thumbnailSize(), thumbnail);
    QCOMPARE(delegate->textHeight(), textHeight);
    QCOMPARE(list.rowHeight(), rowHeight);
    QCOMPARE(delegate->sizeHint(QStyleOptionViewItem(), list.model()->index(0, 0)), hint);
    QCOMPARE(delegate->namePixelSize(), namePixelSize);
    QCOMPARE(delegate->rowNumberHeight(), numberHeight);
}

// Two rows share the path b, and only the first of them, row 1, may get the picture. The view
// learns of new data through dataChanged, so the signal count shows whether a repaint was asked
// for.
void TestAnalysisListWidget::thumbnailByPathRepaintsAtOnce()
{
    AnalysisListWidget list;
    fill(list, { QStringLiteral("a|"), QStringLiteral("b|k"), QStringLiteral("b|") });
    QSignalSpy changed(list.model(), &QAbstractItemModel::dataChanged);
    const QImage red = filled({ 20, 10 }, Qt::red);
    list.setThumbnailByPath(QStringLiteral("b"), red);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.last().at(0).toModelIndex().row(), 1);
    QCOMPARE(list.itemAt(1)->thumbnail, red);
    QVERIFY(list.itemAt(2)->thumbnail.isNull());

    // An unknown path or key changes nothing and must not cause a repaint.
    list.setThumbnailByPath(QStringLiteral("missing"), red);
    list.setThumbnailByKey(QStringLiteral("missing"), red);
    QCOMPARE(changed.count(), 1);
    // A null image is a legal value: it removes the picture and is announced like any other
    // change.
    list.setThumbnailByKey(QStringLiteral("k"), QImage());
    QCOMPARE(changed.count(), 2);
    QVERIFY(list.itemAt(1)->thumbnail.isNull());
}

void TestAnalysisListWidget::contextMenuBuiltOnceAndTranslatedAgain()
{
    // A list has neither a menu nor the custom menu policy until buildContextMenu is called.
    AnalysisListWidget plain;
    QVERIFY(!plain.findChild<QMenu *>());
    QVERIFY(plain.contextMenuPolicy() != Qt::CustomContextMenu);

    AnalysisListWidget list;
    fill(list, { QStringLiteral("a|") });
    list.buildContextMenu();
    QCOMPARE(list.contextMenuPolicy(), Qt::CustomContextMenu);
    const QList<QMenu *> menus = list.findChildren<QMenu *>();
    QCOMPARE(menus.size(), 1);
    QMenu *menu = menus.first();
    // The same orange that paintedRow expects around a selected row.
    QVERIFY(menu->styleSheet().contains(QStringLiteral("rgb(255, 107, 0)")));
    QCOMPARE(menu->actions().size(), 1);
    QCOMPARE(menu->actions().first()->text(), QStringLiteral("删除所有"));

    EnglishTranslator english;
    QCoreApplication::installTranslator(&english);
    // A second call has to reuse the menu and its action and only set the text anew. A call that
    // built again would leave two menus or two actions, which the size checks below would catch.
    list.buildContextMenu();
    QCoreApplication::removeTranslator(&english);
    QCOMPARE(list.findChildren<QMenu *>().size(), 1);
    QCOMPARE(menu->actions().size(), 1);
    // Read after the translator was removed, so the second call must have stored the translated
    // text in the action.
    QCOMPARE(menu->actions().first()->text(), QStringLiteral("Delete all"));

    // The action only asks the owner; the list keeps its rows.
    QSignalSpy clearAll(&list, &AnalysisListWidget::clearAllItems);
    menu->actions().first()->trigger();
    QCOMPARE(clearAll.count(), 1);
    QCOMPARE(list.count(), 1);
}

// Grabs the widget as an image and checks single pixels and areas. It depends on the sizes for
// factor 1.0: a thumbnail frame of 140 x 112, a text strip of 24 and a name font of 12 pixels.
void TestAnalysisListWidget::paintedRow()
{
    AnalysisListWidget list;
    // Gives the test a known black background, and no border that would take width from the rows.
    list.setStyleSheet(QStringLiteral("QListView{background:black;border:none;}"));
    list.resize(170, 300);
    const QString longName = QStringLiteral("BEGIN_") + QString(40, QLatin1Char('m')) + QStringLiteral("_END.jpg");
    auto *item = newItem(QStringLiteral("/album/long.jpg"));
    item->name = longName;
    item->thumbnail = filled({ 100, 80 }, QColor(0, 0, 255));
    list.insertItem(0, item);
    list.insertItem(1, newItem(QStringLiteral("/album/second.jpg")));
    list.setIndexVisible(true);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));

    const QRect cell = list.visualRect(list.model()->index(0, 0));
    // The frame is centred across the cell and begins 4 pixels below its top.
    const QRect frame(cell.x() + (cell.width() - 140) / 2, cell.y() + 4, 140, 112);
    // QRect::bottom() is the last row inside the cell, one less than top plus height. The + 1
    // makes the strip cover exactly the lowest 24 rows.
    const QRect textRect(cell.x() + 6, cell.bottom() + 1 - 24, 140, 24);
    // visualRect counts from the viewport, the grabbed image from the widget's corner. Every
    // position looked up in an image has to be moved by this offset.
    const QPoint viewportOffset = list.viewport()->mapTo(&list, QPoint());

    // The long name shows its beginning, an ellipsis and its end: it paints as its middle-elided form.
    QFont nameFont;
    nameFont.setPixelSize(12);
    // Elided here with the same font size and width that the row is expected to use. A name
    // already short enough is painted unchanged, so both versions must give the same pixels.
    const QString elided = QFontMetrics(nameFont).elidedText(longName, Qt::ElideMiddle, textRect.width());
    QVERIFY(elided.startsWith(QStringLiteral("BEGIN")) && elided.endsWith(QStringLiteral("END.jpg")));
    QVERIFY(elided.contains(QChar(0x2026)));
    const QImage longShot = list.grab().toImage();
    // Written straight into the item, past the model. This works because the list holds this very
    // pointer and grab() paints afresh, so no change signal is needed.
    item->name = elided;
    const QImage elidedShot = list.grab().toImage();
    const QRect textArea = textRect.translated(viewportOffset);
    QCOMPARE(longShot.copy(textArea), elidedShot.copy(textArea));
    // The counter-check: a name cut to its first 20 characters must look different, which proves
    // that the compared area does contain the name.
    item->name = longName.left(20);
    QVERIFY(list.grab().toImage().copy(textArea) != longShot.copy(textArea));

    // The picture sits centred in its frame, the row number in white at its top-left corner.
    const QRect picture = QRect(QPoint(frame.x() + 20, frame.y() + 16), QSize(100, 80)).translated(viewportOffset);
    QCOMPARE(QColor(longShot.pixel(picture.center())), QColor(0, 0, 255));
    // One pixel outside the picture's corner is still background, so the picture was neither
    // enlarged nor shifted.
    QCOMPARE(QColor(longShot.pixel(picture.topLeft() - QPoint(1, 1))), QColor(Qt::black));
    // Searches a 16 x 16 square that starts 4 pixels inside the picture's corner. The picture is
    // plain blue, so a pure white pixel there can only come from the number.
    bool whiteNumber = false;
    for (int y = picture.top() + 4; y < picture.top() + 20; ++y) {
        for (int x = picture.left() + 4; x < picture.left() + 20; ++x)
            whiteNumber = whiteNumber || QColor(longShot.pixel(x, y)) == QColor(Qt::white);
    }
    QVERIFY(whiteNumber);

    // The frame is grey, and orange once the row is selected.
    const QPoint frameEdge = QPoint(frame.left() - 1, frame.center().y()) + viewportOffset;
    QVERIFY2(near(longShot.pixel(frameEdge), QColor(72, 72, 72)), qPrintable(QColor(longShot.pixel(frameEdge)).name()));
    list.selectRow(0);
    // Selecting changes the look, so a new image is needed; the earlier ones were taken with the
    // row unselected.
    const QImage selectedShot = list.grab().toImage();
    QVERIFY2(near(selectedShot.pixel(frameEdge), QColor(255, 107, 0)),
             qPrintable(QColor(selectedShot.pixel(frameEdge)).name()));
}

// Starts the application object before any widget is created and runs the slots in declared order.
QTEST_MAIN(TestAnalysisListWidget)
#include "tst_analysislistwidget.moc"
