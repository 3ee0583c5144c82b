/*
 * Checks the report's table view together with its model and delegate, and the PdfTableOperations
 * functions that work on a view or a painter. The tests change the view through its own calls and
 * read the outcome from rows(), the model's roles, emitted signals or painted images. Row and
 * column changes are described as short text steps, which applySteps() carries out in order, so
 * that one test body serves many cases. For the model test a message handler is installed for a
 * while, which collects the findings of Qt's model tester.
 */
#include "reportitems/pdftabledelegate.h"
#include "reportitems/pdftableoperations.h"
#include "reportitems/pdftablewidget.h"

#include <QAbstractItemModelTester>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Applies "op argument" steps to a view; "fill" writes "r<row>" into column 0 of every row.
void applySteps(PdfTableWidget &view, const QStringList &steps)
{
    // Each step is one word and an optional number after a space. A step without a number, such as
    // "fill", gets n = 0; "insertRow -3" passes −3 through unchanged, which is how out-of-range
    // positions reach the view.
    for (const QString &step : steps) {
        const QStringList parts = step.split(QLatin1Char(' '));
        const QString op = parts.first();
        const int n = parts.size() > 1 ? parts.at(1).toInt() : 0;
        if (op == QLatin1String("rows"))
            view.setRowCount(n);
        else if (op == QLatin1String("cols"))
            view.setColumnCount(n);
        else if (op == QLatin1String("insertRow"))
            view.insertRow(n);
        else if (op == QLatin1String("removeRow"))
            view.removeRow(n);
        else if (op == QLatin1String("insertColumn"))
            view.insertColumn(n);
        else if (op == QLatin1String("removeColumn"))
            view.removeColumn(n);
        else if (op == QLatin1String("fill")) {
            for (int row = 0; row < view.rowCount(); ++row)
                view.setCellData(row, 0, QStringLiteral("r%1").arg(row), false, QColor());
        }
    }
}

QStringList firstColumn(const PdfTableWidget &view)
{
    QStringList texts;
    // A row without cells shows as "-", so it cannot be mistaken for a row whose first cell has an
    // empty text.
    for (const auto &row : view.rows())
        texts << (row.isEmpty() ? QStringLiteral("-") : row.first().text);
    return texts;
}

// Globals, because a Qt message handler is a plain function and cannot carry state of its own.
QStringList g_testerMessages;
QtMessageHandler g_previousHandler = nullptr;

void collectTesterMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Keeps only what the model tester logs; everything else goes on to the handler that was
    // active before. That handler must have been stored by then, and qstrcmp() accepts a null
    // category.
    if (qstrcmp(context.category, "qt.modeltest") == 0)
        g_testerMessages << message;
    else
        g_previousHandler(type, context, message);
}

QImage whiteImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

bool hasInk(const QImage &image, const QRect &area)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixelColor(x, y) != QColor(Qt::white))
                return true;
        }
    }
    return false;
}

} // namespace

class TestPdfTableWidget final : public QObject {
    Q_OBJECT
private slots:
    void counts_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QStringList>("firstColumn");

        QTest::newRow("new view") << QStringList() << 0 << 0 << QStringList();
        // While there are no rows the view reports no columns either, whatever count was set.
        QTest::newRow("columns without rows") << QStringList { QStringLiteral("cols 4") } << 0 << 0 << QStringList();
        QTest::newRow("rows then columns")
            << QStringList { QStringLiteral("rows 3"), QStringLiteral("cols 4") } << 3 << 4
            << QStringList { QStringLiteral(""), QStringLiteral(""), QStringLiteral("") };
        // A count of 0 is ignored and does not clear the table.
        QTest::newRow("zero counts ignored")
            << QStringList { QStringLiteral("rows 3"), QStringLiteral("cols 4"), QStringLiteral("rows 0"),
                             QStringLiteral("cols 0") }
            << 3 << 4 << QStringList { QStringLiteral(""), QStringLiteral(""), QStringLiteral("") };
        QTest::newRow("5 to 2 drops the last rows")
            << QStringList { QStringLiteral("rows 5"), QStringLiteral("cols 2"), QStringLiteral("fill"),
                             QStringLiteral("rows 2") }
            << 2 << 2 << QStringList { QStringLiteral("r0"), QStringLiteral("r1") };
        QTest::newRow("2 to 5 appends empty rows")
            << QStringList { QStringLiteral("rows 2"), QStringLiteral("cols 2"), QStringLiteral("fill"),
                             QStringLiteral("rows 5") }
            << 5 << 2
            << QStringList { QStringLiteral("r0"), QStringLiteral("r1"), QStringLiteral(""), QStringLiteral(""),
                             QStringLiteral("") };
        QTest::newRow("4 to 2 columns") << QStringList { QStringLiteral("rows 2"), QStringLiteral("cols 4"),
                                                         QStringLiteral("cols 2") }
                                        << 2 << 2 << QStringList { QStringLiteral(""), QStringLiteral("") };
        // Positions out of range are moved to the nearest valid one: −3 becomes 0, and 99 becomes
        // the end. For an insertion the end is behind the last row, for a removal it is the last
        // row itself.
        QTest::newRow("insertRow(-3) at the top")
            << QStringList { QStringLiteral("rows 4"), QStringLiteral("cols 1"), QStringLiteral("fill"),
                             QStringLiteral("insertRow -3") }
            << 5 << 1
            << QStringList { QStringLiteral(""), QStringLiteral("r0"), QStringLiteral("r1"), QStringLiteral("r2"),
                             QStringLiteral("r3") };
        QTest::newRow("insertRow(99) appends")
            << QStringList { QStringLiteral("rows 4"), QStringLiteral("cols 1"), QStringLiteral("fill"),
                             QStringLiteral("insertRow 99") }
            << 5 << 1
            << QStringList { QStringLiteral("r0"), QStringLiteral("r1"), QStringLiteral("r2"), QStringLiteral("r3"),
                             QStringLiteral("") };
        QTest::newRow("removeRow(99) removes the last")
            << QStringList { QStringLiteral("rows 4"), QStringLiteral("cols 1"), QStringLiteral("fill"),
                             QStringLiteral("removeRow 99") }
            << 3 << 1 << QStringList { QStringLiteral("r0"), QStringLiteral("r1"), QStringLiteral("r2") };
        // The filled column 0 is the one removed, so the texts left over are empty.
        QTest::newRow("removeColumn(-5) removes the first")
            << QStringList { QStringLiteral("rows 2"), QStringLiteral("cols 2"), QStringLiteral("fill"),
                             QStringLiteral("removeColumn -5") }
            << 2 << 1 << QStringList { QStringLiteral(""), QStringLiteral("") };
        QTest::newRow("insertColumn(99) appends")
            << QStringList { QStringLiteral("rows 2"), QStringLiteral("cols 2"), QStringLiteral("fill"),
                             QStringLiteral("insertColumn 99") }
            << 2 << 3 << QStringList { QStringLiteral("r0"), QStringLiteral("r1") };
        // Without any rows, inserting a column is ignored as well.
        QTest::newRow("empty model ignores removals")
            << QStringList { QStringLiteral("removeRow 0"), QStringLiteral("insertColumn 0"),
                             QStringLiteral("removeColumn 0") }
            << 0 << 0 << QStringList();
        // Although the count of columns reads 0 while the table is empty, the three columns come
        // back with the new rows.
        QTest::newRow("last row removed keeps the columns for new rows")
            << QStringList { QStringLiteral("rows 1"), QStringLiteral("cols 3"), QStringLiteral("removeRow 0"),
                             QStringLiteral("rows 2") }
            << 2 << 3 << QStringList { QStringLiteral(""), QStringLiteral("") };
    }
    void counts()
    {
        QFETCH(QStringList, steps);
        PdfTableWidget view;
        applySteps(view, steps);
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(QStringList, firstColumn);
        QCOMPARE(view.rowCount(), rows);
        QCOMPARE(view.columnCount(), columns);
        // The fetched variable hides the helper of the same name, hence the leading "::".
        QCOMPARE(::firstColumn(view), firstColumn);
        for (const auto &row : view.rows()) {
            // The cells must stay rectangular after every kind of step, and new cells start
            // unshaded and without a colour of their own.
            QCOMPARE(row.size(), view.columnCount());
            for (const PdfTableCell &cell : row) {
                QVERIFY(!cell.shaded);
                QVERIFY(!cell.color.isValid());
            }
        }
    }

    void modelRolesAndTester()
    {
        PdfTableWidget view;
        auto *model = qobject_cast<PdfTableModel *>(view.model());
        QVERIFY(model);
        // The model answers "enabled" for the root index, which the tester's convention (drop-enabled or none)
        // reports on every pass; any other finding fails the test.
        g_testerMessages.clear();
        g_previousHandler = qInstallMessageHandler(collectTesterMessages);
        // Attached before the first rows exist, so that it follows every insertion and removal
        // from the start. Warning mode makes it log its findings instead of failing at once, which
        // lets the expected one be sorted out afterwards.
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Warning);
        view.setRowCount(3);
        view.setColumnCount(2);
        const QModelIndex index = model->index(1, 1);
        QVERIFY(model->setData(index, QStringLiteral("t"), Qt::EditRole));
        QCOMPARE(model->data(index, Qt::DisplayRole).toString(), QStringLiteral("t"));
        QVERIFY(model->setData(index, true, PdfTableModel::CellShadedRole));
        QVERIFY(model->setData(index, QColor(Qt::red), PdfTableModel::CellColorRole));
        QCOMPARE(model->data(index, PdfTableModel::CellColorRole).value<QColor>(), QColor(Qt::red));
        // A role the model does not know and an invalid index are both refused with false.
        QVERIFY(!model->setData(index, 1, Qt::ToolTipRole));
        QVERIFY(!model->setData(QModelIndex(), QStringLiteral("x"), Qt::EditRole));
        QVERIFY(!model->data(index, Qt::ToolTipRole).isValid());
        QCOMPARE(model->flags(index), Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable);
        QCOMPARE(model->flags(QModelIndex()), Qt::ItemIsEnabled);
        // Takes the 3 × 2 table through each kind of change under the tester's eyes: 4 × 2, 4 × 3,
        // 4 × 2, 3 × 2 and finally 1 × 2.
        view.insertRow(0);
        view.insertColumn(1);
        view.removeColumn(0);
        view.removeRow(3);
        view.setRowCount(1);
        // Put back before the findings are checked, since a failing check leaves the function and
        // its report should go through the usual handler.
        qInstallMessageHandler(g_previousHandler);
        for (const QString &message : qAsConst(g_testerMessages))
            QVERIFY2(message.contains(QLatin1String("ItemIsDropEnabled")), qPrintable(message));
    }

    void setCellData_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("notifications");
        // Unlike insertions and removals, a cell position outside the 3 × 2 table is not moved to
        // the nearest cell: the call is dropped without a signal or a change.
        QTest::newRow("valid") << 2 << 1 << 3;
        QTest::newRow("row past the end") << 5 << 0 << 0;
        QTest::newRow("negative row") << -1 << 0 << 0;
        QTest::newRow("negative column") << 0 << -1 << 0;
        QTest::newRow("column past the end") << 0 << 2 << 0;
    }
    void setCellData()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        PdfTableWidget view;
        view.setRowCount(3);
        view.setColumnCount(2);
        QSignalSpy spy(view.model(), &QAbstractItemModel::dataChanged);
        view.setCellData(row, column, QStringLiteral("v"), true, QColor(Qt::blue));
        QFETCH(int, notifications);
        QCOMPARE(spy.count(), notifications);
        if (spy.isEmpty()) {
            for (const auto &cells : view.rows()) {
                for (const PdfTableCell &cell : cells)
                    QVERIFY(cell.text.isEmpty() && !cell.shaded);
            }
            // The checks below read three recorded signals and would go past the end of an empty
            // spy.
            return;
        }
        // Text, shading and colour are written one after another, and each reports only its own
        // role, in this order.
        const QVector<int> expectedRoles { Qt::DisplayRole, PdfTableModel::CellShadedRole,
                                           PdfTableModel::CellColorRole };
        for (int i = 0; i < 3; ++i)
            QCOMPARE(spy.at(i).at(2).value<QVector<int>>(), QVector<int> { expectedRoles.at(i) });
        const PdfTableCell &cell = view.rows().at(row).at(column);
        QCOMPARE(cell.text, QStringLiteral("v"));
        QVERIFY(cell.shaded);
        QCOMPARE(cell.color, QColor(Qt::blue));
    }

    void doubleClickThenColour()
    {
        PdfTableWidget view;
        view.setRowCount(3);
        view.setColumnCount(2);
        // Emitting the signal directly stands in for a real double click, so the view need not be
        // shown.
        emit view.doubleClicked(view.model()->index(2, 1));
        QCOMPARE(view.clickedRow(), 2);
        QCOMPARE(view.clickedColumn(), 1);
        view.setTextColor(Qt::red);
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 2; ++column) {
                const bool clicked = row == 2 && column == 1;
                QCOMPARE(view.rows().at(row).at(column).color, clicked ? QColor(Qt::red) : QColor());
            }
        }
        QCOMPARE(view.clickedRow(), -1);
        // The first colour used up the clicked cell, as the row of −1 shows. With no cell
        // remembered, the same call now colours the whole table.
        view.setTextColor(Qt::blue);
        for (const auto &cells : view.rows()) {
            for (const PdfTableCell &cell : cells)
                QCOMPARE(cell.color, QColor(Qt::blue));
        }
    }

    void rowAndColumnOperationsForget()
    {
        PdfTableWidget view;
        view.setRowCount(3);
        view.setColumnCount(3);
        view.setCurrentIndex(view.model()->index(1, 2));
        QCOMPARE(view.currentRow(), 1);
        QCOMPARE(view.currentColumn(), 2);
        // Each kind of change forgets only its own coordinate: a new column clears the current
        // column and keeps row 1, and a new row then clears the row.
        view.insertColumn(0);
        QCOMPARE(view.currentColumn(), -1);
        QCOMPARE(view.currentRow(), 1);
        view.insertRow(0);
        QCOMPARE(view.currentRow(), -1);
    }

    void equalColumnWidths()
    {
        PdfTableWidget view;
        view.setRowCount(2);
        view.setColumnCount(3);
        view.resize(301, 52);
        view.setEqualColumnWidths();
        // 301 / 3 is 100 with one pixel over, which is not given to any column.
        QCOMPARE(view.columnWidth(0), 100);
        QCOMPARE(view.columnWidth(1), 100);
        QCOMPARE(view.columnWidth(2), 100);
    }

    void alignmentAndPadding()
    {
        PdfTableWidget view;
        QCOMPARE(view.textAlignment(), Qt::Alignment(Qt::AlignLeft));
        QCOMPARE(view.cellPadding(), 4);
        view.setTextAlignment(Qt::AlignRight);
        QCOMPARE(view.textAlignment(), Qt::Alignment(Qt::AlignRight));
        // The delegate does the drawing, so the view has to pass its alignment on.
        QCOMPARE(qobject_cast<PdfTableDelegate *>(view.itemDelegate())->alignment(), Qt::Alignment(Qt::AlignRight));
    }

    void delegatePaint()
    {
        PdfTableWidget view;
        view.setRowCount(1);
        view.setColumnCount(1);
        const QString longText = QStringLiteral("BEGINNING-of-a-very-long-cell-text-that-cannot-fit-END");
        view.setCellData(0, 0, longText, true, QColor());
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 120, 24);
        option.font = view.font();
        option.fontMetrics = QFontMetrics(option.font);
        // Set on purpose: the image is later compared as a whole, so a selection colour or focus
        // frame drawn by the delegate would fail the test.
        option.state = QStyle::State_Selected | QStyle::State_HasFocus;
        const QModelIndex index = view.model()->index(0, 0);

        QImage painted = whiteImage(120, 24);
        {
            // The inner block ends the painter before the image is read.
            QPainter painter(&painted);
            view.itemDelegate()->paint(&painter, option, index);
        }
        QCOMPARE(painted.pixelColor(1, 1), QColor(231, 230, 230));

        // The cell padding of 4 on both sides leaves 120 − 8 = 112 px for the text.
        const QRect textRect = option.rect.adjusted(4, 0, -4, 0);
        auto reference = [&](Qt::TextElideMode mode) {
            QImage image = whiteImage(120, 24);
            QPainter painter(&image);
            painter.fillRect(image.rect(), QColor(231, 230, 230));
            painter.setFont(option.font);
            painter.setPen(Qt::black);
            painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter,
                             option.fontMetrics.elidedText(longText, mode, textRect.width()));
            return image;
        };
        // Long texts lose their middle, so beginning and end stay readable. The second comparison
        // proves that the text really is too long; if it fitted, both references would be equal.
        QCOMPARE(painted, reference(Qt::ElideMiddle));
        QVERIFY(painted != reference(Qt::ElideRight));
    }

    void delegateEditor()
    {
        PdfTableWidget view;
        view.setRowCount(1);
        view.setColumnCount(1);
        view.setCellData(0, 0, QStringLiteral("old"), false, QColor());
        view.setTextAlignment(Qt::AlignRight);
        const QModelIndex index = view.model()->index(0, 0);
        QStyleOptionViewItem option;
        option.rect = QRect(10, 20, 100, 24);
        QAbstractItemDelegate *delegate = view.itemDelegate();
        // Declared after the view and therefore destroyed before it, so the editor is gone by the
        // time the view deletes its remaining children.
        std::unique_ptr<QWidget> editor(delegate->createEditor(view.viewport(), option, index));
        auto *lineEdit = qobject_cast<QLineEdit *>(editor.get());
        QVERIFY(lineEdit);
        QCOMPARE(lineEdit->styleSheet(),
                 QStringLiteral("border:none;background-color:rgb(255,255,255);padding-left: 0px;padding-right: 0px;"));
        delegate->setEditorData(lineEdit, index);
        QCOMPARE(lineEdit->text(), QStringLiteral("old"));
        QCOMPARE(lineEdit->alignment(), Qt::AlignRight | Qt::AlignVCenter);
        delegate->updateEditorGeometry(lineEdit, option, index);
        // The editor is set 2 px inside the cell on every side: 10 + 2, 20 + 2, 100 − 4 and 24 −
        // 4.
        QCOMPARE(lineEdit->geometry(), QRect(12, 22, 96, 20));
        lineEdit->setText(QStringLiteral("new"));
        delegate->setModelData(lineEdit, view.model(), index);
        QCOMPARE(view.rows().at(0).at(0).text, QStringLiteral("new"));
    }

    void sharedTexts()
    {
        PdfTableWidget view;
        view.setRowCount(2);
        view.setColumnCount(2);
        PdfTableCells cells;
        // Five cells for a 2 × 2 table: they are placed row by row, so cell 2 lands in row 1,
        // column 0, and the fifth is dropped.
        for (int i = 0; i < 5; ++i)
            cells.append({ i == 0, QString::number(i), i == 1 ? QColor(Qt::red) : QColor() });
        PdfTableOperations::setTableTexts(view, cells);
        const PdfTableCells back = PdfTableOperations::tableTexts(view);
        QCOMPARE(back.size(), 4);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(back.at(i).text, QString::number(i));
            QCOMPARE(back.at(i).shaded, i == 0);
            QCOMPARE(back.at(i).color, cells.at(i).color);
        }
        QCOMPARE(view.rows().at(1).at(0).text, QStringLiteral("2"));

        PdfTableWidget empty;
        // A table without cells stays empty; setting texts does not add rows or columns.
        PdfTableOperations::setTableTexts(empty, cells);
        QVERIFY(PdfTableOperations::tableTexts(empty).isEmpty());
    }

    void sharedGridPaint_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::newRow("2 x 3") << 2 << 3;
        QTest::newRow("no rows") << 0 << 3;
        QTest::newRow("no columns") << 2 << 0;
    }
    void sharedGridPaint()
    {
        QFETCH(int, rows);
        QFETCH(int, columns);
        QImage image = whiteImage(400, 100);
        {
            QPainter painter(&image);
            PdfTableOperations::paintTableGrid(&painter, QRect(10, 10, 301, 50), rows, columns);
        }
        // With either count at 0 nothing is drawn, not even an outer frame.
        if (rows == 0 || columns == 0) {
            QVERIFY(!hasInk(image, image.rect()));
            return;
        }
        // Three columns in 301 px put the inner vertical lines at 10 + 100 and 10 + 200, and two
        // rows in 50 px put the horizontal one at 10 + 25. The first two points lie off that
        // horizontal line and the third lies between two vertical ones, so each finds only its own
        // line.
        QCOMPARE(image.pixelColor(110, 30), QColor(Qt::black));
        QCOMPARE(image.pixelColor(210, 30), QColor(Qt::black));
        QCOMPARE(image.pixelColor(60, 35), QColor(Qt::black));
        QVERIFY(!hasInk(image, QRect(112, 12, 96, 20)));
        QVERIFY(!hasInk(image, QRect(0, 0, 400, 10)));
    }
};

QTEST_MAIN(TestPdfTableWidget)
#include "tst_pdftablewidget.moc"
