#pragma once

#include "reportitems/mimgpdfproxywidget.h"
#include "reportitems/pdfproxywidget.h"

#include <QImage>
#include <QWidget>

class QLabel;

// The header's logo block: the logo on the left, company and reporter on the top line, export date and
// reviewer on the bottom line (a 365 × 72 form). Geometries are relative to the block. GUI thread.
class MImgPdfLogoWidget final : public QWidget {
    Q_OBJECT
public:
    explicit MImgPdfLogoWidget(QWidget *parent = nullptr);

    void setCompany(const QString &text);
    void setReporter(const QString &text);
    void setExportDate(const QString &text);
    // An empty text clears the label.
    void setReviewer(const QString &text);
    // Scaled into the logo area, keeping the aspect ratio.
    void setLogo(const QImage &image);

    QRect logoRect() const;
    QLabel *companyLabel() const { return m_company; }
    QLabel *reporterLabel() const { return m_reporter; }
    QLabel *dateLabel() const { return m_date; }
    QLabel *reviewerLabel() const { return m_reviewer; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *m_logoArea = nullptr;
    QLabel *m_logoLabel = nullptr;
    QLabel *m_company = nullptr;
    QLabel *m_reporter = nullptr;
    QLabel *m_date = nullptr;
    QLabel *m_reviewer = nullptr;
    QImage m_logo;
};

// The multi-image report header (kind 1): press blocked, so a click only selects it. GUI thread.
class MImgPdfHeaderWidget final : public MImgPdfProxyWidget<PdfProxyWidget> {
    Q_OBJECT
public:
    enum { Type = MImgPdfHeaderKind };

    MImgPdfHeaderWidget(const QRectF &bounds, int dpi, int margin, int minimumWidth, int minimumHeight,
                        QGraphicsItem *parent = nullptr);
    int type() const override { return Type; }

    void setCompany(const QString &text);
    void setReporter(const QString &text);
    void setExportDate(const QString &text);
    void setReviewer(const QString &text);
    // A null image takes the edition's default logo.
    void setLogo(const QImage &image);
    QImage logo() const { return m_logo; }
    MImgPdfLogoWidget *logoBlock() const { return m_block; }

    // The logo centred in the logo area and the four labels at 14 px, in page coordinates.
    void printItem(QPainter *painter);

private:
    int m_margin = 10;
    QImage m_logo;
    MImgPdfLogoWidget *m_block = nullptr;
};
