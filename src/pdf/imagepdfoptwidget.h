#pragma once

#include "pdf/data/pdfdatasource.h"
#include "pdf/pdfpageoutput.h"
#include "records/leanjsondocument.h"
#include "reportitems/pdfcomponentinfo.h"

#include <QMap>
#include <QWidget>

#include <functional>

class PdfEditDialogs;
class PdfGraphicsviewWidget;
class PdfThumbnailListWidget;
struct PdfThumbnailItem;
class QPagedPaintDevice;
class QPainter;
class QSplitter;
class QStackedWidget;
class SvgPushButton;

// One report document: the A4 pages made for one source photo, their thumbnails and the photo's report
// data source. Pages are appended only; an overflowing page hands its records to the next page (a new last
// page when there is none), a page with room takes the next page's leading items back. Everything runs on
// the GUI thread, except loadImageData while the editor waits for its first load on a pool thread; nothing
// else touches the document meanwhile.
class ImagePdfOptWidget final : public QWidget {
    Q_OBJECT
public:
    explicit ImagePdfOptWidget(double scale, QWidget *parent = nullptr);
    ~ImagePdfOptWidget() override;

    // False, with nothing changed, when the file's type cannot be read.
    bool setSourceFile(const QString &path);
    // Stored in the data source; the pages made so far show their values in them, the layout kept.
    void setUnits(int temperatureUnit, int distanceUnit);
    // Fills the data source from the source file; any thread, see above.
    void loadImageData();
    // Template 0, 1, or 2 for any other index, added to the page current at each step, then the remark and
    // the footer.
    void applyTemplate(int index);
    // Every page in stack order, a new device page before each but the first.
    void renderPages(QPagedPaintDevice *device, QPainter *painter) const;
    // Every page's Word body in stack order.
    QList<PdfWordContent> wordContents() const;
    // The first non-empty main title in page-name order.
    QString reportName() const;
    int deviceType() const { return m_deviceType; }
    bool hasVisibleImage() const;
    QString sourceFile() const { return m_sourceFile; }
    void setDpiScale(double scale);
    void setNewFont(const QFont &font);
    // Not owned; the editor hands its own. Without them the source photo is not asked for.
    void setDialogs(PdfEditDialogs *dialogs) { m_dialogs = dialogs; }

    int pageCount() const;
    PdfGraphicsviewWidget *page(int index) const;
    PdfGraphicsviewWidget *currentPage() const { return m_currentPage; }
    PdfThumbnailListWidget *thumbnails() const { return m_thumbnails; }
    const PdfDataSource &dataSource() const { return m_source; }

    // Called at the start of every loadImageData, on the loading thread (tests).
    static void setLoadObserver(std::function<void()> observer);

signals:
    void sendSelectItemInfo(const QString &itemName, const PdfComponentInfo &info);
    void pageChanged();
    void showTip(const QString &message);
    void toModifyThumbnail(const QString &filePath);

public slots:
    void addComponentOpt(int opt);
    void addBlankPage();
    void removeCurrentPage();
    void delReadjustFordown(const PdfMoveComponetsInfo &moveInfo);
    void delReadjustForup(int startX, int startY, int lastRowHeight);
    void delNoticePreviousPageJust();
    void delUpdatePageThumbnail(const QString &pageName, const QImage &img);
    void delStringAttrChanged(const QString &itemName, int attrType, const QString &value);
    void delImageAttrChanged(const QString &itemName, int attrType, const QImage &img);
    void delBoolAttrChanged(const QString &itemName, int attrType, bool value);
    void delIntAttrChanged(const QString &itemName, int attrType, int value);
    void delBoolTableAttrChanged(const QString &itemName, int attrType, int subType, bool value);
    void delToChangeDataSouce();

protected:
    void changeEvent(QEvent *event) override;

private:
    void buildForm();
    void retranslate();
    PdfGraphicsviewWidget *appendPage();
    void switchPage(PdfThumbnailItem *item);
    void delSplitterMoved(int position, int index);
    PdfGraphicsviewWidget *senderPage() const;
    void refreshPages();

    PdfGraphicsviewWidget *m_currentPage = nullptr;
    QMap<QString, PdfGraphicsviewWidget *> m_pages;
    PdfDataSource m_source;
    int m_deviceType = -1;
    QString m_sourceFile;
    LeanJsonDocument m_sourceDocument;
    PdfEditDialogs *m_dialogs = nullptr;

    QWidget *m_spacingWidget = nullptr;
    QSplitter *m_splitter = nullptr;
    QWidget *m_pageOpt = nullptr;
    QWidget *m_optWidget = nullptr;
    SvgPushButton *m_addBlank = nullptr;
    SvgPushButton *m_delPage = nullptr;
    PdfThumbnailListWidget *m_thumbnails = nullptr;
    QStackedWidget *m_stack = nullptr;
};
