#pragma once

#include "pdf/pdfpageoutput.h"
#include "reportitems/pdfcomponentinfo.h"

#include <QWidget>

class PdfDataSource;
class PdfGraphicsView;
class QVBoxLayout;

// The widget form of one report page: relays the page's signals (the thumbnail with this widget's object
// name at the time of the signal) and forwards the document's operations to it. GUI thread.
class PdfGraphicsviewWidget final : public QWidget {
    Q_OBJECT
public:
    PdfGraphicsviewWidget(int dpi, double leftCm, double rightCm, double topCm, double bottomCm,
                          QWidget *parent = nullptr);

    PdfGraphicsView *view() const { return m_view; }

    void addComponent(int code);
    void appendComponents(const PdfMoveComponetsInfo &records);
    void insertComponentsAtTop(const PdfMoveComponetsInfo &records);
    PdfMoveComponetsInfo takeComponentsForGap(int startX, int startY, int lastHeight);
    void refreshComponents();
    void refreshValues();
    void clearSelection();
    void requestPullUp();
    void setFirstPage(bool first);
    void setDataSource(PdfDataSource *source);
    QString mainTitleText() const;
    void renderPage(QPainter *painter) const;
    PdfWordContent wordContent() const;

    // Template steps on the page's last item; another kind of last item, or none, changes nothing.
    // An information table also shows the maximum, minimum, average and emissivity lines.
    void showInfoStatistics();
    // An infrared picture asks for the flow area's width and 4/5 of it plus 24 in height.
    void fitIrImage();
    // A text block gets the caption "备注" and the text.
    void setRemarkText(const QString &text);

    bool removeContinuationParts();

public slots:
    // The property panels' changes, for the page's item of that name.
    void delBoolAttrChanged(const QString &itemName, int attrType, bool value);
    void delBoolTableAttrChanged(const QString &itemName, int attrType, int subType, bool value);
    void delImageChanged(const QString &itemName, int attrType, const QImage &image);
    void delIntAttrChanged(const QString &itemName, int attrType, int value);
    void delStringAttrChanged(const QString &itemName, int attrType, const QString &value);

signals:
    void readjustFordown(const PdfMoveComponetsInfo &moveInfo);
    void readjustForup(int startX, int startY, int lastHeight);
    void noticePreviousPageJust();
    void updatePageThumbnail(const QString &pageName, const QImage &img);
    void sendSelectItemInfo(const QString &itemName, const PdfComponentInfo &info);

private:
    template<class Item> Item *lastItemOf(int itemType) const;

    QVBoxLayout *m_layout = nullptr;
    PdfGraphicsView *m_view = nullptr;
};
