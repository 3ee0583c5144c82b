#pragma once

#include "reportitems/pdfcomponentinfo.h"
#include "reportitems/pdfproxywidget.h"

class QLineEdit;

// A report page item holding one centred title line, edited in place; the base of the single- and the
// multi-image report's title items. Resize-locked. GUI thread.
class PdfTitleItem : public PdfProxyWidget {
    Q_OBJECT
public:
    void setTitle(const QString &text);
    QString title() const;
    // Pixel size; the line edit keeps the toolkit's default look until this is called.
    void setFontSize(int size);
    int fontSize() const { return m_fontSize; }
    QLineEdit *lineEdit() const { return m_edit; }

    // The title centred in the item's geometry at the font size.
    void printItem(QPainter *painter) const;

protected:
    PdfTitleItem(const QRectF &bounds, int margin, int minimumWidth, int minimumHeight, QGraphicsItem *parent);
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Centred while the title fits, else from its start, so that only its end is cut.
    void fitAlignment();

    int m_fontSize = 30;
    QLineEdit *m_edit = nullptr;
};

// The report's main title (item type 1001). GUI thread.
class PdfMainTitleWidget final : public PdfTitleItem {
    Q_OBJECT
public:
    enum { Type = PdfComponentType::MainTitle };

    // dpi is not used.
    PdfMainTitleWidget(const QRectF &bounds, int dpi, int margin, int minimumWidth, int minimumHeight,
                       QGraphicsItem *parent = nullptr);
    int type() const override { return Type; }
};
