#pragma once

#include "reportitems/pdfcomponentinfo.h"
#include "reportitems/pdfproxywidget.h"

#include <QWidget>

class QLabel;

// The report footer's inner widget: reviewer in the left half, date in the right half. Its captions are
// translated when a value is set, not on a language change.
class FooterWidget final : public QWidget {
    Q_OBJECT
public:
    explicit FooterWidget(QWidget *parent = nullptr);

    void setReviewer(const QString &text);
    void setDate(const QString &text);
    QString reviewer() const { return m_reviewer; }
    QString date() const { return m_date; }
    QString reviewerText() const;
    QString dateText() const;
    int fontSize() const { return m_fontSize; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    int m_fontSize = 14;
    QLabel *m_reviewerLabel = nullptr;
    QLabel *m_dateLabel = nullptr;
    QString m_reviewer;
    QString m_date;
};

// The report footer item (item type 1013). Resize- and widget-locked. GUI thread.
class PdfFooterWidget final : public PdfProxyWidget {
    Q_OBJECT
public:
    enum { Type = PdfComponentType::Footer };

    // dpi is not used; the footer widget's height is fixed to footerHeight.
    PdfFooterWidget(const QRectF &bounds, int dpi, int margin, int footerHeight, int minimumWidth, int minimumHeight,
                    QGraphicsItem *parent = nullptr);
    int type() const override { return Type; }

    void setReviewer(const QString &text);
    void setDate(const QString &text);
    QString reviewer() const;
    QString date() const;
    FooterWidget *footerWidget() const { return m_footer; }

    // Reviewer left and date right in one rectangle of the footer's size, at the footer's font size.
    void printItem(QPainter *painter) const;

private:
    int m_margin = 10;
    FooterWidget *m_footer = nullptr;
};
