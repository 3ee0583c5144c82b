/*
 * Builds the title, picture, statistics table, chart and note items of the multi-image report.
 * Title, picture and table mostly configure their base items, while chart and note stack their own
 * widgets in a PdfItemContainer. The print methods of chart and note repeat that stack by hand in
 * page coordinates, taking sizes and texts from the live widgets. Layout changes therefore have to
 * be made in the constructor and in printItem alike.
 */
#include "mimgpdfitems.h"

#include "reportitems/mimgpdflinechart.h"
#include "reportitems/pdfitemcontainer.h"
#include "reportitems/reportitemslog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTextEdit>
#include <QTextOption>
#include <QVBoxLayout>

namespace {

// Used for the caption widgets and again when the note's height is split and printed, so both stay
// in step.
constexpr int kCaptionHeight = 30;
constexpr int kCaptionFontPixels = 16;
constexpr int kTextInset = 10;
constexpr int kNoteFontPixels = 14;

// Alters the painter's font and does not put it back; callers wrap it in save and restore.
void setCaptionFont(QPainter *painter)
{
    QFont font = painter->font();
    font.setPixelSize(kCaptionFontPixels);
    font.setBold(true);
    painter->setFont(font);
}

} // namespace

MImgPdfTitleWidget::MImgPdfTitleWidget(const QRectF &bounds, int, int margin, int minimumWidth, int minimumHeight,
                                       QGraphicsItem *parent)
    : MImgPdfProxyWidget(bounds, margin, minimumWidth, minimumHeight, parent)
{
    setItemType(Type);
}

MImgPdfImageWidget::MImgPdfImageWidget(const QRectF &bounds, int, int margin, int minimumWidth, int minimumHeight,
                                       QGraphicsItem *parent)
    : MImgPdfProxyWidget(bounds, margin, minimumWidth, minimumHeight, parent)
{
    setItemType(Type);
    hideCaption();
}

void MImgPdfImageWidget::printItem(QPainter *painter) const
{
    // Whatever printPicture changes on the painter is undone before the next item is painted.
    painter->save();
    printPicture(painter);
    painter->restore();
}

// rows and columns go on to the base as non-const references, so pass variables and expect that
// they may be changed.
MImgPdfToolTableWidget::MImgPdfToolTableWidget(const QRectF &bounds, int dpi, int margin, int &rows, int &columns,
                                               int minimumWidth, int minimumHeight, QGraphicsItem *parent)
    : MImgPdfProxyWidget(tr("统计分析数据"), TitleFont::Larger, bounds, dpi, margin, rows, columns, minimumWidth,
                         minimumHeight, parent)
{
    setItemType(Type);
    setTitlePadding(kTextInset);
    // Fills in the header cells alone; the tools' rows have to be set separately. Heights are
    // fixed last, once padding and texts are in place.
    setTableTexts(headerCells());
    fixHeights();
}

PdfTableCells MImgPdfToolTableWidget::headerCells()
{
    // The texts are translated at each call, so a table built after a language change gets the new
    // wording.
    PdfTableCells cells;
    for (const QString &text : { tr("测温目标"), tr("最大值"), tr("最小值"), tr("平均值") })
        cells.append({ true, text, QColor(Qt::black) });
    return cells;
}

MImgPdfLineChartWidget::MImgPdfLineChartWidget(const QRectF &bounds, int, int margin, int legendCount, int legendWidth,
                                               int minimumWidth, int minimumHeight, QGraphicsItem *parent)
    : MImgPdfProxyWidget(bounds, minimumWidth, minimumHeight, parent)
    , m_margin(margin)
    , m_legendWidth(legendWidth)
{
    setItemType(Type);
    auto *container = new PdfItemContainer(margin);
    QVBoxLayout *layout = container->contentLayout();
    layout->setSpacing(0);
    m_caption = new QLabel(tr("统计图"), container);
    m_caption->setFixedHeight(kCaptionHeight);
    m_caption->setStyleSheet(QStringLiteral("font-size:16px;font-weight: bold;padding-left:10px;"));
    m_caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_legend = new ChartLegendWidget(container);
    // legendHeight takes the width first and the count second, the reverse of this constructor's
    // order. The height is set from the expected count, before there are any entries.
    m_legend->setFixedHeight(ChartLegendWidget::legendHeight(legendWidth, legendCount));
    m_chart = new MImgPdfLineChart(container);
    layout->addWidget(m_caption);
    layout->addWidget(m_legend);
    layout->addWidget(m_chart);
    // The chart is left out and keeps its own focus policy. The casts give the braced list the
    // single element type it needs.
    for (QWidget *w :
         { static_cast<QWidget *>(container), static_cast<QWidget *>(m_caption), static_cast<QWidget *>(m_legend) })
        w->setFocusPolicy(Qt::NoFocus);
    setWidget(container);
}

// Replaces the height and width chosen in the constructor. The height is taken as given and not
// checked against the number of curves, so the caller has to compute it for the same width and
// count.
void MImgPdfLineChartWidget::setCurves(const QVector<MImgChartSeries> &curves, int legendHeight, int legendWidth)
{
    m_chart->setCurves(curves);
    QList<ChartLegendItem> entries;
    // Entries follow the order of the curves and take their colours, which ties each legend entry
    // to its graph.
    for (const MImgChartSeries &s : curves)
        entries.append({ s.colour, s.name });
    // The entries are laid out in the legend width, which reaches past the item's right margin; only
    // the legend's own 5 px inset falls outside the widget.
    m_legendWidth = legendWidth;
    m_legend->setFixedHeight(legendHeight);
    m_legend->setLayoutWidth(legendWidth);
    m_legend->setLegendItems(entries);
}

QString MImgPdfLineChartWidget::caption() const
{
    return m_caption->text();
}

// Stacks the parts downwards by their widget heights. With y0 = 100 and a legend 60 px high, the
// caption starts at 100, the legend at 130 and the chart at 190.
void MImgPdfLineChartWidget::printItem(QPainter *painter) const
{
    painter->save();
    const QRectF g = geometry();
    const int x0 = pdfContentX(g.x(), m_margin);
    const int y0 = int(g.y());
    setCaptionFont(painter);
    // The 10 px shift matches the padding-left in the caption's style sheet, which the painter
    // does not see.
    painter->drawText(QRect(x0 + 10, y0, m_caption->width(), m_caption->height()), Qt::AlignLeft | Qt::AlignVCenter,
                      m_caption->text());
    const int legendTop = y0 + m_caption->height();
    // Uses the stored layout width and not the widget's own, so the entries are laid out in the
    // same width as on screen.
    m_legend->drawLegend(painter, QRectF(x0, legendTop, m_legendWidth, m_legend->height()));
    const QPixmap chart = m_chart->toPixmap();
    // Only a position is given, so the pixmap is drawn at its own size and not fitted to the item.
    painter->drawPixmap(QPoint(x0, legendTop + m_legend->height()), chart);
    painter->restore();
}

MImgPdfNoteWidget::MImgPdfNoteWidget(const QRectF &bounds, int, int margin, int minimumWidth, int minimumHeight,
                                     QGraphicsItem *parent)
    : MImgPdfProxyWidget(bounds, minimumWidth, minimumHeight, parent)
    , m_margin(margin)
{
    auto *container = new PdfItemContainer(margin);
    // Kept because setItemHeight has to resize the container along with the text edit.
    m_container = container;
    QVBoxLayout *layout = container->contentLayout();
    layout->setSpacing(0);
    m_caption = new QLineEdit(container);
    // Placeholders show only while a field is empty and are not part of its text, so printItem,
    // which reads the texts, does not print them.
    m_caption->setPlaceholderText(tr("双击输入标题"));
    m_caption->setStyleSheet(QStringLiteral("border:none;font-size:%1px;font-weight: 500;padding: 0px %2px;")
                                 .arg(kCaptionFontPixels)
                                 .arg(kTextInset));
    m_caption->setReadOnly(true);
    m_caption->setFixedHeight(kCaptionHeight);
    m_edit = new QTextEdit(container);
    m_edit->setPlainText(QString());
    m_edit->setStyleSheet(QStringLiteral("font-size:%1px;padding: 0px %2px;").arg(kNoteFontPixels).arg(kTextInset));
    m_edit->setPlaceholderText(tr("双击输入备注"));
    // Removes the document's built-in margin, leaving the style sheet's 10 px padding as the side
    // inset, the same one printItem applies.
    m_edit->document()->setDocumentMargin(0);
    layout->addWidget(m_caption);
    layout->addWidget(m_edit);
    layout->addStretch();
    setWidget(container);
    qCDebug(lcReportItems) << "PdfProxyWidget:fontSize" << kNoteFontPixels;
}

void MImgPdfNoteWidget::setText(const QString &text)
{
    // Sets the caption line, not the body; the body goes through setNote.
    m_caption->setText(text);
}

QString MImgPdfNoteWidget::text() const
{
    return m_caption->text();
}

void MImgPdfNoteWidget::setNote(const QString &text)
{
    // Taken literally: markup in the text is shown as typed and not interpreted.
    m_edit->setPlainText(text);
}

QString MImgPdfNoteWidget::note() const
{
    return m_edit->toPlainText();
}

// Splits the height between caption and edit: h = 200 gives an edit of 170 in a container of 200.
// h has to be at least 30, or the edit's height would be negative.
void MImgPdfNoteWidget::setItemHeight(int h)
{
    m_edit->setFixedHeight(h - kCaptionHeight);
    m_container->setFixedHeight(h);
}

void MImgPdfNoteWidget::printItem(QPainter *painter) const
{
    painter->save();
    const QRectF g = geometry();
    const int x0 = pdfContentX(g.x(), m_margin);
    const int y0 = int(g.y());
    setCaptionFont(painter);
    painter->drawText(QRect(x0 + 10, y0, m_caption->width(), m_caption->height()), Qt::AlignLeft | Qt::AlignVCenter,
                      m_caption->text());
    QFont font = painter->font();
    font.setWeight(QFont::Normal);
    painter->setFont(font);
    // The frame sits directly under the caption and has the live edit's size, so set the item
    // height before printing.
    const QRect box(x0, y0 + kCaptionHeight, m_edit->width(), m_edit->height());
    painter->drawRect(box);
    if (m_edit->document()) {
        QTextOption option(Qt::AlignLeft);
        // Takes over the edit's wrap mode. The text is wrapped 10 px inside the frame on both
        // sides, so an edit 500 px wide leaves lines of 480.
        option.setWrapMode(m_edit->wordWrapMode());
        painter->drawText(QRectF(box.adjusted(kTextInset, 0, -kTextInset, 0)), m_edit->toPlainText(), option);
    }
    painter->restore();
}
