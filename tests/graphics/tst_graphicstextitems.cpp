/*
 * Tests the text, label and marker items by painting them into transparent images and measuring
 * the ink that results. rendered() has an item's paint() called directly, so item coordinates are
 * image pixels; inkBounds() then finds the box around the pixels that match a colour test, and the
 * slots compare edges and centres with a few pixels of tolerance for fonts. ProbeTextItem and
 * MessageCounter catch what no pixel shows: the font and rectangle handed to paintText(), and
 * logged warnings.
 */
#include "graphics/graphicsmarkitem.h"
#include "graphics/graphicstemplabelitem.h"
#include "graphics/graphicstextitem.h"

#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTransform>
#include <QtTest>

namespace {

// Records what the base item hands to paintText.
class ProbeTextItem final : public GraphicsTextItem {
public:
    using GraphicsTextItem::GraphicsTextItem;
    // Stays -1 if paintText() is not reached; a font sized in points gives -1 as well.
    int pixelSize = -1;
    QRectF textRect;
    QTransform transformAtText;

protected:
    void paintText(QPainter *painter, const QRectF &rect, const QString &text) override
    {
        pixelSize = painter->font().pixelSize();
        textRect = rect;
        transformAtText = painter->transform();
        // The base still draws, so the text is part of the image that is measured afterwards.
        GraphicsTextItem::paintText(painter, rect, text);
    }
};

QImage transparentImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Paints the item as the scene would, under the given view transform.
void paintItem(QGraphicsItem &item, QImage &image, const QTransform &transform = QTransform())
{
    QPainter painter(&image);
    painter.setTransform(transform);
    QStyleOptionGraphicsItem option;
    item.paint(&painter, &option, nullptr);
}

QImage rendered(QGraphicsItem &item, int width, int height)
{
    QImage image = transparentImage(width, height);
    // The painter inside paintItem() ends when that call returns, so the image is complete before
    // it is read or handed on.
    paintItem(item, image);
    return image;
}

// Bounding box of the pixels whose colour passes the test.
template<typename Test> QRect inkBounds(const QImage &image, Test test)
{
    // A null rectangle takes over the other operand of |=, so the first hit sets the bounds, and
    // without a hit QRect() is returned, which tests compare against. right() and bottom() name
    // the last inked pixel itself.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (test(image.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

bool visible(QRgb pixel)
{
    return qAlpha(pixel) > 0;
}

bool whitish(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) > 200 && qBlue(pixel) > 200;
}

// Counts the log messages that contain a text while it is installed.
class MessageCounter final {
public:
    explicit MessageCounter(const char *text)
    {
        // Just the pointer is kept, so the text must outlive the counter; a string literal does.
        // Text and count are set before the handler goes in, since a message can arrive from then
        // on.
        s_text = text;
        s_count = 0;
        m_previous = qInstallMessageHandler(&MessageCounter::handle);
    }
    // Puts the earlier handler back; while the counter lives, messages are swallowed rather than
    // passed on.
    ~MessageCounter() { qInstallMessageHandler(m_previous); }
    int count() const { return s_count; }

private:
    static void handle(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        if (message.contains(QLatin1String(s_text)))
            ++s_count;
    }
    // Static because Qt's message handler is a plain function without an object; two counters at
    // once would share the text and the count.
    static inline const char *s_text = nullptr;
    static inline int s_count = 0;
    QtMessageHandler m_previous = nullptr;
};

} // namespace

class TestGraphicsTextItems final : public QObject {
    Q_OBJECT
private slots:
    void zoomIndependentText_data()
    {
        QTest::addColumn<QTransform>("view");
        QTest::newRow("zoom 2") << QTransform::fromScale(2, 2);
        // The shift by 300 brings the turned or mirrored box back into the 300 × 300 image: the
        // quarter turn maps it to x 216 to 260, y 20 to 140.
        QTest::newRow("zoom 2, quarter turn") << QTransform().translate(300, 0).rotate(90).scale(2, 2);
        QTest::newRow("zoom 2, mirrored") << QTransform().translate(300, 0).scale(-2, 2);
    }
    void zoomIndependentText()
    {
        QFETCH(QTransform, view);
        ProbeTextItem item(QStringLiteral("36.5℃"));
        const QRectF box(10, 20, 60, 22);
        item.setRect(box);
        QImage image = transparentImage(300, 300);
        paintItem(item, image, view);
        QCOMPARE(item.pixelSize, 28);
        // Zoom 2 maps the box to (20, 40, 120, 44) and doubles the inset of 4, so the text
        // rectangle is (28, 40, 104, 44). The inset is taken from the left and right of the mapped
        // box, also after a turn.
        QCOMPARE(item.textRect, view.mapRect(box).adjusted(8, 0, -8, 0));
        QVERIFY(item.transformAtText.isIdentity());
        // The box is painted in scene units under the view: the whole mapped box is covered.
        QVERIFY(inkBounds(image, visible).contains(view.mapRect(box).toRect()));
    }

    void alignment_data()
    {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<bool>("drawnLikeLeft");
        // The numbers are Qt::Alignment bits: 1 left, 4 horizontal centre, 32 top, 128 vertical
        // centre. The text is centred when both centre bits are set, as in 132 = 4 + 128; 4 alone
        // draws like left.
        QTest::newRow("129 left and vertical centre") << 129 << true;
        QTest::newRow("33 left and top") << 33 << true;
        QTest::newRow("132 centred") << 132 << false;
        QTest::newRow("4 horizontal centre only") << 4 << true;
    }
    void alignment()
    {
        QFETCH(int, alignment);
        QFETCH(bool, drawnLikeLeft);
        GraphicsTextItem left(QStringLiteral("R1"));
        left.setRect(QRectF(0, 0, 120, 30));
        left.setAlignment(Qt::AlignLeft);
        const QImage leftImage = rendered(left, 130, 40);

        GraphicsTextItem item(QStringLiteral("R1"));
        item.setRect(QRectF(0, 0, 120, 30));
        item.setAlignment(Qt::Alignment(alignment));
        QCOMPARE(int(item.alignment()), alignment);
        const QImage image = rendered(item, 130, 40);
        QCOMPARE(image == leftImage, drawnLikeLeft);
        // Left-aligned text starts at the inset of 4 and hangs from the top; centred text sits in the middle.
        const QRect text = inkBounds(image, whitish);
        if (drawnLikeLeft)
            QVERIFY2(text.left() >= 4 && text.left() <= 6, qPrintable(QString::number(text.left())));
        else
            QVERIFY(qAbs(text.center().x() - 60) <= 2);
        QVERIFY(text.top() < 14);
    }

    void boxesAndColours()
    {
        GraphicsToolNameItem tag;
        tag.setRect(QRectF(0, 0, 30, 22));
        tag.setText(QStringLiteral("P1"));
        const QImage tagImage = rendered(tag, 40, 30);
        // Pixel (2, 11) lies in the box left of the text, so it shows the bare box colour; qRgb()
        // implies full opacity.
        QCOMPARE(tagImage.pixel(2, 11), qRgb(102, 102, 102));

        GraphicsMarkTextItem markText(QStringLiteral("88"));
        markText.setRect(QRectF(0, 0, 60, 22));
        markText.setTextColor(Qt::red);
        const QImage markImage = rendered(markText, 70, 30);
        QCOMPARE(qAlpha(markImage.pixel(2, 11)), 0); // no box
        QVERIFY(!inkBounds(markImage, whitish).isEmpty()); // always white
        // No pixel may be red: the colour set above must have no effect on this item.
        QCOMPARE(inkBounds(markImage, [](QRgb p) { return qRed(p) > 200 && qGreen(p) < 60; }), QRect());

        GraphicsTextItem hover(QStringLiteral("20"));
        hover.setRect(QRectF(0, 0, 80, 24));
        QCOMPARE(qAlpha(rendered(hover, 90, 30).pixel(2, 12)), 100);

        GraphicsSimpleTextItem time;
        time.setRect(QRectF(0, 0, 200, 40));
        time.setAlignment(Qt::AlignLeft);
        time.setText(QStringLiteral("2024-01-01 12:00:00"));
        const QImage timeImage = rendered(time, 210, 40);
        const QRect timeText = inkBounds(timeImage, visible);
        QVERIFY(timeText.left() >= 6 && timeText.left() <= 8); // 4 inset plus 2
        QVERIFY(qAbs(timeText.center().y() - 20) <= 3); // vertically centred
        // Rules out fully opaque pixels that are not white, which a solid box or a dark outline
        // would leave.
        QCOMPARE(inkBounds(timeImage, [](QRgb p) { return qAlpha(p) > 0 && !whitish(p) && qAlpha(p) == 255; }),
                 QRect());

        // The shape reaches 2 beyond the box for every text item.
        QCOMPARE(hover.boundingRect(), QRectF(-2, -2, 84, 28));
    }

    void tempLabelHeight_data()
    {
        QTest::addColumn<double>("height");
        QTest::addColumn<int>("warnings");
        QTest::newRow("19 high") << 19.0 << 1;
        QTest::newRow("20 high") << 20.0 << 0;
    }
    void tempLabelHeight()
    {
        QFETCH(double, height);
        QFETCH(int, warnings);
        GraphicsTempLabelItem label;
        const QRectF box(10, 10, 70, height);
        // Created after the label, so that messages from its construction do not count. The
        // rectangle is taken over even when it is warned about.
        const MessageCounter counter("rect.height() to small");
        label.setRect(box);
        QCOMPARE(counter.count(), warnings);
        QCOMPARE(label.rect(), box);
    }

    void tempLabelSide_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<bool>("rightAligned");
        QTest::newRow("0 left") << 0 << false;
        QTest::newRow("1 right") << 1 << true;
        QTest::newRow("2 left") << 2 << false;
        QTest::newRow("3 left") << 3 << false;
    }
    void tempLabelSide()
    {
        QFETCH(int, side);
        QFETCH(bool, rightAligned);
        GraphicsTempLabelItem label;
        label.setRect(QRectF(10, 10, 100, 20));
        label.setText(QStringLiteral("25.0"));
        label.setAlignSide(side, true);
        const QRect white = inkBounds(rendered(label, 130, 40), whitish);
        QVERIFY(!white.isEmpty());
        // The box runs from x 10 to 110; side 1 puts the ink against the right end, and 0, 2 and 3
        // put it against the left.
        if (rightAligned)
            QVERIFY2(white.right() >= 105 && white.right() <= 110, qPrintable(QString::number(white.right())));
        else
            QVERIFY2(white.left() >= 10 && white.left() <= 13, qPrintable(QString::number(white.left())));
        QVERIFY(white.top() < 17); // hangs from the top
    }

    void markerTypes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QColor>("centre");
        QTest::newRow("global maximum") << 0 << QColor(255, 0, 0);
        QTest::newRow("global minimum") << 1 << QColor(0, 170, 4);
        QTest::newRow("centre") << 2 << QColor(Qt::white);
        QTest::newRow("tool maximum") << 3 << QColor(255, 0, 0);
        QTest::newRow("tool minimum") << 4 << QColor(0, 170, 4);
    }
    void markerTypes()
    {
        QFETCH(int, type);
        QFETCH(QColor, centre);
        GraphicsMarkItem marker(QRectF(10, 10, 28, 28), type);
        const QImage image = rendered(marker, 50, 50);
        // (24, 24) is the centre of the rectangle: 10 + 28 / 2.
        QCOMPARE(QColor(image.pixel(24, 24)), centre);
        // Everything stays inside the marker's rectangle.
        QVERIFY(QRect(10, 10, 28, 28).contains(inkBounds(image, visible)));
    }

    void alarmIcon_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("maximum") << 3 << QColor(255, 0, 0);
        QTest::newRow("minimum") << 4 << QColor(0, 170, 4);
    }
    void alarmIcon()
    {
        QFETCH(int, type);
        QFETCH(QColor, colour);
        GraphicsMarkItem marker(QRectF(40, 40, 24, 24), type);
        marker.moveCenterTo(50, 50);
        // Moving the centre keeps the size: 50 - 24 / 2 gives 38 for both edges.
        QCOMPARE(marker.rect(), QRectF(38, 38, 24, 24));

        const QImage dot = rendered(marker, 100, 100);
        const QRect dotBounds = inkBounds(dot, visible);
        QVERIFY2(dotBounds.width() >= 12 && dotBounds.width() <= 13, qPrintable(QString::number(dotBounds.width())));
        QVERIFY(qAbs(dotBounds.center().x() - 50) <= 1 && qAbs(dotBounds.center().y() - 50) <= 1);
        QCOMPARE(QColor(dot.pixel(50, 50)), colour);
        // 8 pixels left of the centre is outside the dot, whose radius is about 6, but inside the
        // 20 wide alarm icon, so this pixel tells the two shapes apart.
        QCOMPARE(qAlpha(dot.pixel(42, 50)), 0);

        marker.setAlarmActive(true);
        const QImage icon = rendered(marker, 100, 100);
        const QRect iconBounds = inkBounds(icon, visible);
        QCOMPARE(iconBounds, QRect(40, 40, 20, 20));
        QCOMPARE(QColor(icon.pixel(42, 50)), colour);
        QCOMPARE(qAlpha(icon.pixel(38, 50)), 0);

        marker.setAlarmActive(false);
        QCOMPARE(rendered(marker, 100, 100), dot);
    }

    void hiddenItemsPaintNothing()
    {
        GraphicsMarkItem marker(QRectF(0, 0, 28, 28), 0);
        marker.hide();
        GraphicsTempLabelItem label;
        label.setRect(QRectF(0, 0, 70, 20));
        label.setText(QStringLiteral("1"));
        label.hide();
        GraphicsToolNameItem tag;
        tag.setRect(QRectF(0, 0, 30, 22));
        tag.hide();
        // A scene would skip hidden items by itself; calling paint() directly shows that the items
        // check their own visibility. The list names the base type because the three pointers
        // differ.
        for (QGraphicsItem *item : std::initializer_list<QGraphicsItem *> { &marker, &label, &tag })
            QCOMPARE(rendered(*item, 40, 40), transparentImage(40, 40));
    }
};

QTEST_MAIN(TestGraphicsTextItems)
#include "tst_graphicstextitems.moc"
