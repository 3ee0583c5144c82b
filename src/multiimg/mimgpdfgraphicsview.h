#pragma once

// One A4 page of the multi-image report, at d dots per inch so that a scene unit is one printer pixel.
// Items flow in rows from the top-left of the flow area; whatever no longer fits leaves through
// readjustFordown, delivered directly, so the receiving page is filled before the emitting call returns.
// GUI thread only.

#include "base/settingsviews.h"
#include "multiimg/mimgpdfcomponentinfo.h"
#include "reportitems/mimgchartseries.h"
#include "reportitems/pdfpagegeometry.h"

#include <QGraphicsView>
#include <QPair>
#include <QVector>

class PdfProxyWidget;

class MImgPdfGraphicsView final : public QGraphicsView {
    Q_OBJECT
public:
    using ItemList = QList<QPair<QString, PdfProxyWidget *>>;

    // Margins in centimetres. The header and title come from report, the tables' unit from units (read here).
    MImgPdfGraphicsView(ReportSettings report, UnitSettings units, int d, double left, double right, double top,
                        double bottom, QWidget *parent = nullptr);
    ~MImgPdfGraphicsView() override;

    // Not owned; read while items are built.
    void setDataSource(const QVector<MImgChartSeries> *series) { m_series = series; }
    void setNoteText(const QString &text) { m_noteText = text; }

    // Kind 0 title, 1 header, 2 picture (text: its file path), 3 tool table, 4 chart, 5 note.
    void addComponent(int kind, const QString &text);
    // Places the records at the top of this page; what does not fit leaves again.
    void insertComponentsAtTop(const MImgPdfMoveComponetsInfo &records);

    // The first title item's text, or empty.
    QString titleText() const;
    // Prints every item in page order; the painter's coordinates are the page's.
    void renderPage(QPainter *painter);

    const PdfPageGeometry &geometryInfo() const { return m_geometry; }
    const ItemList &items() const { return m_items; }
    int titleHeight() const { return m_titleHeight; }
    int tableHead() const { return m_tableHead; }
    // 330 + 30 × legend lines.
    int chartHeight(int seriesCount) const;

signals:
    void readjustFordown(const MImgPdfMoveComponetsInfo &moveInfo);

protected:
    void drawBackground(QPainter *painter, const QRectF &rect) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    bool fits(int w, int h) const;
    void place(PdfProxyWidget *item, int kind, const QRectF &rect);
    // The cursor's place for an item of w × h, starting a new row when it does not fit beside the row.
    QRectF slot(int w, int h);
    void advance(int w, int h);
    static void keep(PdfProxyWidget *item, ItemList &list);
    void startRow();
    int seriesCount() const;
    PdfTableCells seriesCells(int first, int end) const;
    void fillTable(PdfProxyWidget *table, int first, int end) const;
    void addToolTable();
    // A table item of rows × 4 at rect, filled with the series first … end − 1.
    PdfProxyWidget *placeTable(const QRectF &rect, int first, int end);
    MImgPdfComponentInfo tableRecord(int first) const;
    PdfProxyWidget *createComponent(const MImgPdfComponentInfo &record);
    void emitAlone(const MImgPdfComponentInfo &record);

    PdfPageGeometry m_geometry;
    int m_tableRow = 0;
    int m_tableHead = 0;
    int m_titleFont = 0;
    int m_titleHeight = 0;
    int m_x = 0;
    int m_y = 0;
    int m_rowHeight = 0;
    ReportSettings m_report;
    int m_tempUnit = 0;
    ItemList m_items;
    const QVector<MImgChartSeries> *m_series = nullptr;
    QString m_noteText;
};
