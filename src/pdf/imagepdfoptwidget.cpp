/*
 * Runs a report editor of several pages: a thumbnail list selects which page view of a stack is
 * shown, and the pages share one data source. appendPage ties a page, its thumbnail row and its
 * m_pages entry together by a common name; row and stack index match except during a removal. Page
 * signals drive the reflow, moving components to the next page or back into a gap. A new photo
 * goes through setSourceFile, loadImageData and refreshPages, in that order. Attribute edits go to
 * the current page, and output walks the stack from first to last.
 */
#include "pdf/imagepdfoptwidget.h"

#include "base/devicefamily.h"
#include "base/filesizetext.h"
#include "filemodel/fileprobe.h"
#include "pdf/data/pdfimageloader.h"
#include "pdf/pdfeditdialogs.h"
#include "pdf/pdfeditorresources.h"
#include "pdf/pdfgraphicsviewwidget.h"
#include "pdf/pdfthumbnaillistwidget.h"
#include "widgets/svgbuttons.h"

#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPagedPaintDevice>
#include <QSplitter>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <utility>

namespace {

constexpr int kPageDpi = 100;
constexpr double kMarginCm = 1.27;
constexpr int kFooterCode = 14;
constexpr int kIconMargin = 14;

// Component codes in the order applyTemplate adds them. The last list also serves template numbers
// other than 0 and 1.
const QVector<int> kTemplates[] = {
    { 1, 5, 2, 3, 4, 15, 6, 7, 12 },
    { 0, 1, 2, 3, 5, 4, 15, 6, 7, 12 },
    { 1, 5, 2, 12 },
};

const QString kPageButtonStyle = QStringLiteral(
    "QPushButton{\n\tborder:none;\n\tborder-radius:6px;\n}\nQPushButton:hover{\n\tbackground-color: rgb(255, 107, 0, "
    "50%);\n\n}");

std::function<void()> &loadObserver()
{
    static std::function<void()> observer;
    return observer;
}

} // namespace

ImagePdfOptWidget::ImagePdfOptWidget(double scale, QWidget *parent)
    : QWidget(parent)
{
    ensurePdfEditorResources();
    buildForm();
    retranslate();
    setDpiScale(scale);
    m_addBlank->setIconName(QStringLiteral(":/pdf/ic_add_pdfblank"), kIconMargin);
    m_delPage->setIconName(QStringLiteral(":/base/ic_rem_obj"), kIconMargin);
    m_spacingWidget->hide();
    connect(m_splitter, &QSplitter::splitterMoved, this, &ImagePdfOptWidget::delSplitterMoved);
    // Made before the row signal is connected, so the first page causes no pageChanged during
    // construction; appendPage sets the current page itself.
    addBlankPage();
    connect(m_addBlank, &QPushButton::clicked, this, &ImagePdfOptWidget::addBlankPage);
    connect(m_delPage, &QPushButton::clicked, this, &ImagePdfOptWidget::removeCurrentPage);
    connect(m_thumbnails, &PdfThumbnailListWidget::currentRowChanged, this, &ImagePdfOptWidget::switchPage);
}

ImagePdfOptWidget::~ImagePdfOptWidget() = default;

void ImagePdfOptWidget::buildForm()
{
    setObjectName(QStringLiteral("ImagePdfOptWidget"));
    auto *vertical = new QVBoxLayout(this);
    vertical->setObjectName(QStringLiteral("verticalLayout"));
    vertical->setContentsMargins(1, 1, 1, 1);
    vertical->setSpacing(0);
    auto *widget = new QWidget(this);
    widget->setObjectName(QStringLiteral("widget"));
    vertical->addWidget(widget);
    auto *horizontal = new QHBoxLayout(widget);
    horizontal->setObjectName(QStringLiteral("horizontalLayout"));
    horizontal->setContentsMargins(0, 0, 0, 0);
    horizontal->setSpacing(0);
    // Takes the place of the page panel's right border while that panel is collapsed;
    // delSplitterMoved shows and hides it.
    m_spacingWidget = new QWidget(widget);
    m_spacingWidget->setObjectName(QStringLiteral("spacingWidget"));
    m_spacingWidget->setFixedWidth(4);
    m_spacingWidget->setAttribute(Qt::WA_StyledBackground);
    m_spacingWidget->setStyleSheet(
        QStringLiteral("border-right-width:1px;\nborder-right-color:#1F1D1B;\nborder-right-style:solid;"));
    horizontal->addWidget(m_spacingWidget);
    m_splitter = new QSplitter(Qt::Horizontal, widget);
    m_splitter->setObjectName(QStringLiteral("splitter"));
    m_splitter->setHandleWidth(0);
    horizontal->addWidget(m_splitter);

    m_pageOpt = new QWidget(m_splitter);
    m_pageOpt->setObjectName(QStringLiteral("pageOpt"));
    m_pageOpt->setMaximumWidth(300);
    m_pageOpt->setAttribute(Qt::WA_StyledBackground);
    m_pageOpt->setStyleSheet(QStringLiteral("#pageOpt{border-right:1px solid #1F1D1B;}"));
    auto *pageLayout = new QVBoxLayout(m_pageOpt);
    pageLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->setSpacing(0);
    m_optWidget = new QWidget(m_pageOpt);
    m_optWidget->setObjectName(QStringLiteral("optWidget"));
    auto *optLayout = new QHBoxLayout(m_optWidget);
    optLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    optLayout->setSpacing(6);
    optLayout->setContentsMargins(6, 0, 0, 0);
    m_addBlank = new SvgPushButton(m_optWidget);
    m_addBlank->setObjectName(QStringLiteral("addBlank"));
    m_delPage = new SvgPushButton(m_optWidget);
    m_delPage->setObjectName(QStringLiteral("delPage"));
    for (SvgPushButton *button : { m_addBlank, m_delPage }) {
        button->setStyleSheet(kPageButtonStyle);
        optLayout->addWidget(button);
    }
    optLayout->addStretch(1);
    pageLayout->addWidget(m_optWidget);
    m_thumbnails = new PdfThumbnailListWidget(m_pageOpt);
    m_thumbnails->setObjectName(QStringLiteral("pdfThumbnails"));
    m_thumbnails->setStyleSheet(
        QStringLiteral("QListView{\n\tborder:none;\n\tborder-top:1px solid rgb(31, 29, 27);\n\tborder-right:1px solid "
                       "rgb(31, 29, 27);\n\tbackground-color: rgb(37, 40, 43);\n}"));
    pageLayout->addWidget(m_thumbnails);
    m_stack = new QStackedWidget(m_splitter);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    // Panel first, stack second: delSplitterMoved relies on handle 1 lying between the two, and
    // the stretch factor below gives extra width to index 1, the pages.
    m_splitter->addWidget(m_pageOpt);
    m_splitter->addWidget(m_stack);
    m_splitter->setStretchFactor(1, 1);
}

void ImagePdfOptWidget::retranslate()
{
    setWindowTitle(tr("Form"));
    m_pageOpt->setToolTip(QString());
    m_addBlank->setToolTip(tr("添加空白页"));
    m_delPage->setToolTip(tr("删除"));
}

void ImagePdfOptWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        return;
    }
    QWidget::changeEvent(event);
}

void ImagePdfOptWidget::delSplitterMoved(int, int index)
{
    if (index != 1)
        return;
    const bool collapsed = m_pageOpt->width() == 0;
    // Equal values mean the spacer is in the wrong state: collapsed while hidden, or open while
    // shown. Otherwise nothing is touched, as this slot runs repeatedly during a drag.
    if (collapsed == m_spacingWidget->isHidden())
        m_spacingWidget->setVisible(collapsed);
}

void ImagePdfOptWidget::setDpiScale(double scale)
{
    // Scale 1 gives buttons of 30 pixels in a bar of 36; scale 1.5 gives 38 and 44.
    const int a = int(scale * 16 + 14);
    m_optWidget->setFixedHeight(a + 6);
    m_addBlank->setFixedSize(a, a);
    m_delPage->setFixedSize(a, a);
}

void ImagePdfOptWidget::setNewFont(const QFont &font)
{
    // Expects a font sized in pixels, as pixelSize() returns -1 for one sized in points. Replaces
    // the button size of setDpiScale but leaves the bar's height.
    const int side = font.pixelSize() + 10;
    m_addBlank->setFixedSize(side, side);
    m_delPage->setFixedSize(side, side);
    m_thumbnails->setFont(font);
}

int ImagePdfOptWidget::pageCount() const
{
    return m_stack->count();
}

PdfGraphicsviewWidget *ImagePdfOptWidget::page(int index) const
{
    // An index out of range gives null, since widget() returns null and the cast passes it on.
    return qobject_cast<PdfGraphicsviewWidget *>(m_stack->widget(index));
}

PdfGraphicsviewWidget *ImagePdfOptWidget::appendPage()
{
    auto *page = new PdfGraphicsviewWidget(kPageDpi, kMarginCm, kMarginCm, kMarginCm, kMarginCm, m_stack);
    // Unique within the process, so that two pages made in one millisecond keep their own names.
    const QString name = QStringLiteral("page") + newPdfItemName();
    page->setObjectName(name);
    page->setDataSource(&m_source);
    connect(page, &PdfGraphicsviewWidget::readjustFordown, this, &ImagePdfOptWidget::delReadjustFordown);
    connect(page, &PdfGraphicsviewWidget::readjustForup, this, &ImagePdfOptWidget::delReadjustForup);
    connect(page, &PdfGraphicsviewWidget::noticePreviousPageJust, this, &ImagePdfOptWidget::delNoticePreviousPageJust);
    connect(page, &PdfGraphicsviewWidget::updatePageThumbnail, this, &ImagePdfOptWidget::delUpdatePageThumbnail);
    connect(page, &PdfGraphicsviewWidget::sendSelectItemInfo, this, &ImagePdfOptWidget::sendSelectItemInfo);
    m_thumbnails->addItem(new PdfThumbnailItem { QImage(), name });
    m_stack->addWidget(page);
    if (m_stack->count() == 1)
        page->setFirstPage(true);
    // Must precede the selection below: that runs switchPage, which looks the page up by name.
    // Without the entry the stack would stay on the previous page.
    m_pages.insert(name, page);
    m_thumbnails->setCurrentIndex(m_thumbnails->model()->index(m_thumbnails->count() - 1, 0));
    m_currentPage = page;
    return page;
}

void ImagePdfOptWidget::addBlankPage()
{
    appendPage();
}

void ImagePdfOptWidget::switchPage(PdfThumbnailItem *item)
{
    // Done on the page being left, before m_currentPage changes. A null item leaves no current
    // page, keeps the stack as it is and emits nothing.
    if (m_currentPage)
        m_currentPage->clearSelection();
    PdfGraphicsviewWidget *page = item ? m_pages.value(item->pageName) : nullptr;
    m_currentPage = page;
    if (!page)
        return;
    m_stack->setCurrentWidget(page);
    emit pageChanged();
}

void ImagePdfOptWidget::removeCurrentPage()
{
    PdfGraphicsviewWidget *page = m_currentPage;
    if (!page)
        return;
    // Cut first, so that nothing the page emits while it is taken down can start a reflow or a
    // thumbnail update.
    disconnect(page, nullptr, this, nullptr);
    // Read before removeWidget, which shifts the stack; it is also the thumbnail row to remove.
    const int index = m_stack->currentIndex();
    m_stack->removeWidget(page);
    m_pages.remove(page->objectName());
    page->close();
    page->deleteLater();
    // switchPage runs during the selection below and would otherwise clear the selection of the
    // removed page.
    m_currentPage = nullptr;
    // The row above becomes current (the row below when the first row goes) before the row leaves, so
    // that the list does not pick its own neighbour first.
    const int rows = m_thumbnails->count();
    // Of three pages, removing index 2 selects row 1; removing index 0 also selects row 1, which
    // then becomes row 0. switchPage finds pages by name, so list and stack may differ by one
    // entry meanwhile.
    if (rows > 1)
        m_thumbnails->setCurrentIndex(m_thumbnails->model()->index(index > 0 ? index - 1 : index + 1, 0));
    if (rows > 0)
        m_thumbnails->removeItem(index);
}

void ImagePdfOptWidget::addComponentOpt(int opt)
{
    if (m_currentPage)
        m_currentPage->addComponent(opt);
}

void ImagePdfOptWidget::applyTemplate(int index)
{
    const QVector<int> &codes = kTemplates[index == 0 || index == 1 ? index : 2];
    const bool finishing = index != 0 && index != 1;
    for (int code : codes) {
        // An overflow during a step makes a new last page current.
        if (!m_currentPage)
            return;
        // The call may overflow and change the current page, so m_currentPage is read anew
        // afterwards and the follow-up steps go to the page current by then.
        m_currentPage->addComponent(code);
        if (finishing && code == 5 && m_currentPage)
            m_currentPage->showInfoStatistics();
        if (finishing && code == 2 && m_currentPage)
            m_currentPage->fitIrImage();
    }
    if (!m_currentPage)
        return;
    // Set before the footer is added, so the footer comes after the filled-in remark. The current
    // page is tested once more because the text may change the layout too.
    m_currentPage->setRemarkText(m_source.remarkText());
    if (m_currentPage)
        m_currentPage->addComponent(kFooterCode);
}

PdfGraphicsviewWidget *ImagePdfOptWidget::senderPage() const
{
    return qobject_cast<PdfGraphicsviewWidget *>(sender());
}

void ImagePdfOptWidget::delReadjustFordown(const PdfMoveComponetsInfo &moveInfo)
{
    const int i = m_stack->indexOf(senderPage());
    if (i < 0)
        return;
    // A copy, since the reference may belong to the sending page, whose records can change while
    // the target is filled.
    const PdfMoveComponetsInfo records = moveInfo;
    // With three pages, overflow from index 2 creates a fourth page, while overflow from index 0
    // goes to index 1. If the target overflows in turn, its own signal comes back here.
    PdfGraphicsviewWidget *target = i + 1 == m_thumbnails->count() ? appendPage() : page(i + 1);
    if (target)
        target->insertComponentsAtTop(records);
}

void ImagePdfOptWidget::delReadjustForup(int startX, int startY, int lastRowHeight)
{
    PdfGraphicsviewWidget *from = senderPage();
    const int i = m_stack->indexOf(from);
    if (i < 0 || i + 1 >= m_stack->count())
        return;
    const PdfMoveComponetsInfo taken = page(i + 1)->takeComponentsForGap(startX, startY, lastRowHeight);
    if (!taken.isEmpty())
        from->appendComponents(taken);
}

void ImagePdfOptWidget::delNoticePreviousPageJust()
{
    // The shown page, not the sender.
    const int shown = m_stack->currentIndex();
    if (shown > 0)
        page(shown - 1)->requestPullUp();
}

void ImagePdfOptWidget::delUpdatePageThumbnail(const QString &pageName, const QImage &img)
{
    m_thumbnails->updateThumbnail(pageName, img);
}

void ImagePdfOptWidget::delStringAttrChanged(const QString &itemName, int attrType, const QString &value)
{
    // This and the attribute slots below drop an edit when there is no current page, as after the
    // last page was removed.
    if (m_currentPage)
        m_currentPage->delStringAttrChanged(itemName, attrType, value);
}

void ImagePdfOptWidget::delImageAttrChanged(const QString &itemName, int attrType, const QImage &img)
{
    if (m_currentPage)
        m_currentPage->delImageChanged(itemName, attrType, img);
}

void ImagePdfOptWidget::delBoolAttrChanged(const QString &itemName, int attrType, bool value)
{
    if (m_currentPage)
        m_currentPage->delBoolAttrChanged(itemName, attrType, value);
}

void ImagePdfOptWidget::delIntAttrChanged(const QString &itemName, int attrType, int value)
{
    if (m_currentPage)
        m_currentPage->delIntAttrChanged(itemName, attrType, value);
}

void ImagePdfOptWidget::delBoolTableAttrChanged(const QString &itemName, int attrType, int subType, bool value)
{
    if (m_currentPage)
        m_currentPage->delBoolTableAttrChanged(itemName, attrType, subType, value);
}

bool ImagePdfOptWidget::setSourceFile(const QString &path)
{
    // A fresh object, so that a photo without a document never keeps the previous photo's one.
    LeanJsonDocument document;
    // Nothing is changed until the type is known, so after a refused file the previous photo stays
    // in place.
    const int type = readFileDocument(path, document, -1);
    if (type == -1)
        return false;
    m_sourceDocument = document;
    m_deviceType = type;
    m_source.setDeviceType(type);
    m_sourceFile = path;
    // lastIndexOf gives -1 for a bare name, and mid(0) then keeps it whole; a/b.jpg is cut at 2
    // and gives b.jpg.
    m_source.setFileName(path.mid(path.lastIndexOf(QLatin1Char('/')) + 1));
    m_source.setDeviceModel(deviceDisplayName(type));
    m_source.setImageSize(fileSizeText(QFileInfo(path).size()));
    return true;
}

void ImagePdfOptWidget::setUnits(int temperatureUnit, int distanceUnit)
{
    if (m_source.tempUnit() == temperatureUnit && m_source.distanceUnit() == distanceUnit)
        return;
    m_source.setUnits(temperatureUnit, distanceUnit);
    // The values change, not the layout: every item stays on its page.
    for (int i = 0; i < m_stack->count(); ++i)
        page(i)->refreshValues();
}

void ImagePdfOptWidget::setLoadObserver(std::function<void()> observer)
{
    loadObserver() = std::move(observer);
}

void ImagePdfOptWidget::loadImageData()
{
    if (loadObserver())
        loadObserver()();
    // The document is held only until it is loaded: the data source keeps what the pages show.
    if (m_sourceDocument.isNull())
        readFileDocument(m_sourceFile, m_sourceDocument, m_deviceType);
    ::loadImageData(m_source, m_sourceFile, m_sourceDocument);
    // A null document is what makes the next call read the file again.
    m_sourceDocument = LeanJsonDocument();
}

void ImagePdfOptWidget::delToChangeDataSouce()
{
    if (!m_dialogs)
        return;
    const QString path = m_dialogs->pickSourcePhoto(this);
    if (path.isEmpty())
        return;
    if (path == m_sourceFile) {
        emit showTip(tr("选择图片已经加载"));
        return;
    }
    if (!setSourceFile(path)) {
        emit showTip(tr("选择图片格式不支持"));
        return;
    }
    // Runs synchronously, so the source is complete before the pages are rebuilt from it. The
    // signal goes out last, with the new state in place.
    loadImageData();
    refreshPages();
    emit toModifyThumbnail(path);
}

void ImagePdfOptWidget::refreshPages()
{
    // The parts after the first of split tables go first, so that every head part splits afresh when it is
    // refilled; a page that reflows may pull a later page's part up, hence the repeat.
    bool removed = true;
    // Stops after a pass that removes nothing, and at the latest after one pass more than there
    // are pages: three pages allow four passes.
    for (int pass = 0; removed && pass <= m_stack->count(); ++pass) {
        removed = false;
        // The call stands left of the ||, so it runs for each page even after one has already
        // removed something.
        for (int i = 0; i < m_stack->count(); ++i)
            removed = page(i)->removeContinuationParts() || removed;
    }
    // count() is read anew on each turn, so pages appended while a table splits are refreshed too.
    for (int i = 0; i < m_stack->count(); ++i)
        page(i)->refreshComponents();
}

void ImagePdfOptWidget::renderPages(QPagedPaintDevice *device, QPainter *painter) const
{
    for (int i = 0; i < m_stack->count(); ++i) {
        // The device starts with its first page open, so a break before index 0 would leave a
        // blank sheet.
        if (i > 0)
            device->newPage();
        page(i)->renderPage(painter);
    }
}

QList<PdfWordContent> ImagePdfOptWidget::wordContents() const
{
    QList<PdfWordContent> contents;
    for (int i = 0; i < m_stack->count(); ++i)
        contents.append(page(i)->wordContent());
    return contents;
}

QString ImagePdfOptWidget::reportName() const
{
    // Goes through m_pages in the container's order, which need not be the page order, and takes
    // the first title that is not empty.
    for (PdfGraphicsviewWidget *p : m_pages) {
        const QString title = p->mainTitleText();
        if (!title.isEmpty())
            return title;
    }
    return {};
}

bool ImagePdfOptWidget::hasVisibleImage() const
{
    return !m_source.visiblePicture().isNull();
}
