/*
 * Checks the chart and the title, header, note and tool table items of a PDF report by building
 * them, drawing them and comparing sizes, state and pixels. An item goes into a QGraphicsScene,
 * which owns it, then gets its geometry, and is printed with a QPainter into a white page image or
 * rendered together with the scene. Scene coordinates and image pixels coincide in those drawings,
 * so each expected point can be worked out from the item's geometry. The press test instead sends
 * mouse events through a shown view and watches selection and focus.
 */
#include "base/reportlogo.h"
#include "reportitems/mimgpdfheaderwidget.h"
#include "reportitems/mimgpdfitems.h"
#include "reportitems/mimgpdflinechart.h"
#include "reportitems/pdftablewidget.h"

#include <qcustomplot.h>

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTextEdit>
#include <QtTest>

namespace {

// The item area of an 827 × 1170 page: 41 px stay free left and right (827 − 41 − 745 = 41) and 51
// px above and below (1170 − 51 − 1068 = 51).
const QRectF kFlow(41, 51, 745, 1068);
const QColor kOrange(255, 107, 0);

QImage blank(const QSize &size = QSize(827, 1170))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Adds up the three channel differences; one pixel whose sum is below the tolerance is enough.
// With 40, a pixel off by 13 in each channel matches (39) and one off by 14 does not (42). The
// area must lie inside the image, and its bottom() and right() are read too.
bool hasColour(const QImage &image, const QRect &area, const QColor &colour, int tolerance = 40)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green())
                    + std::abs(c.blue() - colour.blue())
                < tolerance)
                return true;
        }
    }
    return false;
}

} // namespace

class TestMImgPdfItems : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void legendHeight_data()
    {
        // The heights follow 10 + 30 per line, with 120 px for each entry. A width of 745 holds
        // six entries, so six take one line (40) and seven take two (70). No entries leave 10, and
        // at 130 one entry fits a line, so three give 10 + 3 × 30 = 100.
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("height");
        QTest::newRow("745, 5") << 745 << 5 << 40;
        QTest::newRow("745, 6") << 745 << 6 << 40;
        QTest::newRow("745, 7") << 745 << 7 << 70;
        QTest::newRow("745, 0") << 745 << 0 << 10;
        QTest::newRow("130, 3") << 130 << 3 << 100;
    }
    void legendHeight()
    {
        QFETCH(int, width);
        QFETCH(int, count);
        QFETCH(int, height);
        QCOMPARE(ChartLegendWidget::legendHeight(width, count), height);
    }

    // Entries 1 to 6 on the first line at x = 5 + 120 k, the seventh opening the second line at (5, 35);
    // each dot sits at the cell's (15, 15).
    void legendEntryCells()
    {
        ChartLegendWidget legend;
        QList<ChartLegendItem> items;
        const QList<QColor> colours { Qt::red, Qt::green, Qt::blue, Qt::magenta, Qt::cyan, Qt::darkYellow, Qt::red };
        for (const QColor &c : colours)
            items.append({ c, QString() });
        legend.setLegendItems(items);
        QImage image = blank(QSize(745, 70));
        QPainter painter(&image);
        legend.drawLegend(&painter, QRectF(0, 0, 745, 70));
        painter.end();
        for (int i = 0; i < 7; ++i) {
            const QPoint cell = i < 6 ? QPoint(5 + 120 * i, 5) : QPoint(5, 35);
            // Reads the 3 × 3 pixels around the dot's centre; for the seventh entry these start at
            // (5, 35) + (14, 14) = (19, 49).
            QVERIFY2(hasColour(image, QRect(cell + QPoint(14, 14), QSize(3, 3)), colours.at(i)),
                     qPrintable(QString::number(i)));
        }
        // A legend narrower than one cell starts a line before every entry, the first too.
        image = blank(QSize(120, 100));
        painter.begin(&image);
        legend.setLegendItems(items.mid(0, 2));
        legend.drawLegend(&painter, QRectF(0, 0, 120, 100));
        painter.end();
        // The line at y = 5 stays empty, so the two dots belong to cells at (5, 35) and (5, 65).
        QVERIFY(!hasColour(image, QRect(19, 19, 3, 3), Qt::red));
        QVERIFY(hasColour(image, QRect(19, 49, 3, 3), Qt::red));
        QVERIFY(hasColour(image, QRect(19, 79, 3, 3), Qt::green));
    }

    void chartRanges()
    {
        MImgPdfLineChart one;
        MImgChartSeries s;
        s.maximum = 40;
        s.minimum = 20;
        for (int k = 1; k <= 10; ++k) {
            s.keys.append(k);
            s.values.append(20 + k);
        }
        MImgChartSeries shorter = s;
        shorter.keys.resize(4);
        shorter.values.resize(4);
        one.setCurves({ s });
        QCOMPARE(one.plot()->graphCount(), 1);
        // The y axis comes from the series' stated minimum and maximum, not from its values 21 to
        // 30: 20 − 5 and 40 + 5. The x axis ends one past the last key, 10 + 1.
        QCOMPARE(one.plot()->yAxis->range(), QCPRange(15, 45));
        QCOMPARE(one.plot()->xAxis->range(), QCPRange(0, 11));

        MImgPdfLineChart two;
        two.setCurves({ s, shorter });
        // With curves of ten and four keys the axis ends at 4 + 1; the longer curve does not widen
        // it.
        QCOMPARE(two.plot()->xAxis->range(), QCPRange(0, 5));

        MImgPdfLineChart none;
        none.setCurves({});
        QCOMPARE(none.plot()->graphCount(), 0);
        QCOMPARE(none.plot()->xAxis->range(), QCPRange(0, 1));
        QCOMPARE(none.plot()->yAxis->range(), QCPRange(-9995, 9995));
    }

    void toolTableSizesAndTexts()
    {
        int rows = 5;
        int columns = 4;
        MImgPdfToolTableWidget table(kFlow, 100, 10, rows, columns, 40, 40);
        QCOMPARE(table.type(), int(MImgPdfToolTableKind));
        QCOMPARE(table.rowHeight(), 24);
        QCOMPARE(table.captionHeight(), 34);
        // Five rows of 24 make 120 and the table adds 4; with the caption the widget has 124 + 34
        // = 158.
        QCOMPARE(table.table()->height(), 124);
        QCOMPARE(table.widget()->height(), 158);

        int three = 3;
        MImgPdfToolTableWidget small(kFlow, 100, 10, three, columns, 40, 40);
        PdfTableCells cells = small.tableTexts();
        // Cells are numbered row by row, so starting at 4 leaves the first row's own texts alone.
        for (int i = 4; i < cells.size(); ++i)
            cells[i].text = QString::number(i);
        small.setTableTexts(cells);
        const PdfTableCells back = small.tableTexts();
        QCOMPARE(back.size(), 12);
        // Writing back what was just read must change neither the texts nor the shading.
        small.setTableTexts(back);
        for (int i = 0; i < 12; ++i) {
            QCOMPARE(small.tableTexts().at(i).text, cells.at(i).text);
            QCOMPARE(small.tableTexts().at(i).shaded, i < 4);
        }
    }

    // A header press selects the item and never reaches its panel; a title press gives the line focus.
    void pressesSelectAndReachTheWidget()
    {
        QGraphicsScene scene(0, 0, 827, 1170);
        auto *title = new MImgPdfTitleWidget(kFlow, 100, 10, 40, 40);
        title->setGeometry(QRectF(41, 51, 745, 71));
        auto *header = new MImgPdfHeaderWidget(kFlow, 100, 10, 40, 40);
        header->setGeometry(QRectF(41, 122, 745, 82));
        scene.addItem(title);
        scene.addItem(header);
        QGraphicsView view(&scene);
        view.resize(900, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.activateWindow();

        int panelPresses = 0;
        // Returns false from the filter, so the counted presses still reach their widgets.
        class PressCounter : public QObject {
        public:
            explicit PressCounter(int *n)
                : m_n(n)
            { }
            bool eventFilter(QObject *, QEvent *e) override
            {
                if (e->type() == QEvent::MouseButtonPress)
                    ++*m_n;
                return false;
            }
            int *m_n;
        } counter(&panelPresses);
        // findChildren() descends through all levels but leaves out the panel itself, which
        // therefore gets the filter separately.
        for (QWidget *w : header->widget()->findChildren<QWidget *>())
            w->installEventFilter(&counter);
        header->widget()->installEventFilter(&counter);

        const QPoint headerPoint = view.mapFromScene(QPointF(300, 160));
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, headerPoint);
        QVERIFY(header->isSelected());
        QCOMPARE(panelPresses, 0);

        const QPoint titlePoint = view.mapFromScene(QPointF(400, 86));
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, titlePoint);
        QVERIFY(title->isSelected());
        // Focus may come only after further events, so this polls for it.
        QTRY_VERIFY(title->lineEdit()->hasFocus());
        // Pressing does not move the item.
        QTest::mousePress(view.viewport(), Qt::LeftButton, {}, titlePoint);
        QTest::mouseMove(view.viewport(), titlePoint + QPoint(60, 60));
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, titlePoint + QPoint(60, 60));
        QCOMPARE(title->geometry(), QRectF(41, 51, 745, 71));
    }

    void headerPrintsTheDefaultLogo()
    {
        auto *header = new MImgPdfHeaderWidget(kFlow, 100, 10, 40, 40);
        QGraphicsScene scene;
        scene.addItem(header);
        header->setGeometry(QRectF(41, 122, 745, 82));
        QImage printed = blank();
        QPainter painter(&printed);
        header->printItem(&painter);
        painter.end();
        QVERIFY(!header->logo().isNull());
        QCOMPARE(header->logo().size(), QImage(defaultReportLogoPath()).size());
        // logoRect() is relative to the logo block: 51 is the item's left edge 41 plus its margin
        // of 10, and 122 is its top.
        const QRect logoArea = header->logoBlock()->logoRect().translated(51, 122);
        bool ink = false;
        for (int y = logoArea.top(); y <= logoArea.bottom() && !ink; ++y)
            for (int x = logoArea.left(); x <= logoArea.right() && !ink; ++x)
                ink = printed.pixel(x, y) != qRgb(255, 255, 255);
        QVERIFY(ink);
        header->setReviewer(QString());
        QVERIFY(header->logoBlock()->reviewerLabel()->text().isEmpty());
        header->setReviewer(QStringLiteral("Li"));
        QCOMPARE(header->logoBlock()->reviewerLabel()->text(), QStringLiteral("审核人：Li"));
    }

    void emptyNoteKeepsItsFrame()
    {
        auto *note = new MImgPdfNoteWidget(kFlow, 100, 10, 40, 40);
        QGraphicsScene scene;
        scene.addItem(note);
        note->setGeometry(QRectF(41, 300, 745, 128));
        note->setItemHeight(128);
        // Of the 128 px, 30 go to the caption and 98 to the text box, so the frame starts at y =
        // 300 + 30.
        QCOMPARE(note->textEdit()->height(), 98);
        QVERIFY(note->captionEdit()->isReadOnly());
        QImage printed = blank();
        QPainter painter(&printed);
        note->printItem(&painter);
        painter.end();
        // The frame's left edge at x0 = 51 from y 330 to 428.
        QVERIFY(printed.pixelColor(51, 380).value() < 100);
        QVERIFY(printed.pixelColor(51 + note->textEdit()->width(), 380).value() < 100);
        QVERIFY(printed.pixelColor(300, 380).value() > 200);
    }

    void orangeFrameOnlyWhenSelected()
    {
        QGraphicsScene scene(0, 0, 827, 1170);
        auto *title = new MImgPdfTitleWidget(kFlow, 100, 10, 40, 40);
        scene.addItem(title);
        title->setGeometry(QRectF(41, 51, 745, 71));
        const QRect frame(41 + 2, 51 + 2, 745 - 4, 71 - 4);
        auto render = [&] {
            QImage image = blank();
            QPainter painter(&image);
            scene.render(&painter, QRectF(0, 0, 827, 1170), QRectF(0, 0, 827, 1170));
            return image;
        };
        QVERIFY(!hasColour(render(), frame.adjusted(-1, -1, 1, 1), kOrange, 60));
        title->setSelected(true);
        const QImage selected = render();
        // The strip covers x 42 to 44 around the frame's left edge at 43, which allows for a line
        // spread by antialiasing. The block tested next lies inside the frame, so a filled item
        // would fail.
        QVERIFY(hasColour(selected, QRect(frame.left() - 1, frame.top() + 20, 3, 20), kOrange, 60));
        QVERIFY(!hasColour(selected, QRect(41 + 20, 51 + 20, 40, 20), kOrange, 60));
    }
};

// Creates the QApplication that widgets need. The .moc include below is required because the
// Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestMImgPdfItems)
#include "tst_mimgpdfitems.moc"
