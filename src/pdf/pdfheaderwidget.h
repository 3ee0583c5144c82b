#pragma once

#include "reportitems/pdfcomponentinfo.h"
#include "reportitems/pdfproxywidget.h"

#include <QImage>
#include <QWidget>

class ImageLabel;
class QLabel;

// The report header's inner widget: logo view on the left, company name beside it, reporter on the right.
class HeaderWidget final : public QWidget {
    Q_OBJECT
public:
    explicit HeaderWidget(int logoWidth, QWidget *parent = nullptr);

    void setCompany(const QString &text);
    // An empty name clears the reporter label.
    void setReporter(const QString &name);
    // A null image shows the default logo.
    void setLogo(const QImage &image);

    QRect companyRect() const;
    QRect logoRect() const;
    QRect reporterRect() const;
    QSize logoSize() const;
    QString reporterText() const;

    // "报告人:name", or empty for an empty name.
    static QString reporterCaption(const QString &name);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    int labelWidth() const;

    int m_logoWidth = 0;
    ImageLabel *m_logoView = nullptr;
    QLabel *m_companyLabel = nullptr;
    QLabel *m_reporterLabel = nullptr;
    QString m_reporter;
};

// The report header item (item type 1000). Resize- and widget-locked: clicking only selects it. GUI thread.
class PdfHeaderWidget final : public PdfProxyWidget {
    Q_OBJECT
public:
    enum { Type = PdfComponentType::Header };

    PdfHeaderWidget(const QRectF &bounds, int dpi, int margin, int minimumWidth, int minimumHeight,
                    QGraphicsItem *parent = nullptr);
    int type() const override { return Type; }

    void setCompany(const QString &text);
    void setReporter(const QString &text);
    // A null image takes the edition's default logo.
    void setLogo(const QImage &image);
    QString company() const { return m_company; }
    QString reporter() const { return m_reporter; }
    QImage logo() const { return m_logo; }

    // Writes reporter, company and logo.
    void headerInfo(PdfComponentInfo &info) const;
    QRect logoRect() const;
    QSize logoSize() const;
    HeaderWidget *headerWidget() const { return m_header; }

    // Draws the logo fitted into the logo view, the company and the reporter in page coordinates. The stored
    // logo keeps its size.
    void printItem(QPainter *painter) const;

private:
    int m_margin = 10;
    QImage m_logo;
    QString m_company;
    QString m_reporter;
    HeaderWidget *m_header = nullptr;
};
