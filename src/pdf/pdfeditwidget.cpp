/*
 * Runs the report editor page: a list of photos on the left, one document per opened photo in a
 * stack, and a property column for the selected item. List entries and documents are tied by a key
 * made when the photo is added. Only the current document is connected, so edits from the panels
 * pass through the page to that document, and its selection comes back to fill the panels. Loading
 * runs on a worker thread behind a modal box; calls that would disturb it are put off until the
 * load ends. A digest of the printed pages tells whether anything changed since the last export.
 */
#include "pdf/pdfeditwidget.h"

#include "base/filenamelist.h"
#include "base/units.h"
#include "filemodel/fileprobe.h"
#include "filemodel/thumbnails.h"
#include "measurepanels/addanalysisobjbtn.h"
#include "measurepanels/list/analysislistwidget.h"
#include "measurepanels/list/analysisobjitem.h"
#include "pdf/imagepdfoptwidget.h"
#include "pdf/pdfattrpanels.h"
#include "pdf/pdfeditdialogs.h"
#include "pdf/pdfeditform.h"
#include "pdf/pdfeditorresources.h"
#include "pdf/pdfgraphicsviewwidget.h"
#include "pdf/pdflog.h"
#include "pdf/pdfreportexport.h"
#include "widgets/fontsizemanager.h"
#include "widgets/svgbuttons.h"
#include "widgets/waitingbox.h"

#include <QButtonGroup>
#include <QCryptographicHash>
#include <QDate>
#include <QDateTime>
#include <QEvent>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPicture>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollArea>
#include <QShortcut>
#include <QSplitter>
#include <QStackedWidget>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent>

#include <atomic>
#include <memory>
#include <utility>

namespace {

// From this page width on, resizeEvent reopens a collapsed property column by itself.
constexpr int kWideWindow = 1920;
// Widths at scale factor 1; each use multiplies them by the current factor.
constexpr int kRightPanelWidth = 300;
constexpr int kListColumnWidth = 166;
// The loader sleeps this long after its work, so the future finishes no earlier than 50 ms after
// the load.
constexpr int kLoadPauseMs = 50;

// Shared by the waiting page and the loader through a shared_ptr, so it lives until both have let
// go of it.
struct LoadHandOver {
    std::atomic<bool> prepared { false };
    std::atomic<bool> loaded { false };
};

// "yyyyMMddhhmmsszzz" of now, or 1 ms after the last key when the clock has not moved on, so that photos
// added within one millisecond keep their own documents.
QString newEntryKey()
{
    static QDateTime last;
    QDateTime now = QDateTime::currentDateTime();
    // The test also covers a clock that was set back. Three calls at ...00.005 give keys ending in
    // 005, 006 and 007, since each one moves on from the last key handed out.
    if (last.isValid() && now <= last)
        now = last.addMSecs(1);
    last = now;
    return now.toString(QStringLiteral("yyyyMMddhhmmsszzz"));
}

} // namespace

// Builds the widgets, scales them to the font, then wires the panels, the list, the buttons and
// the exporter. It ends by taking the digest of a page without documents, so a new page reports no
// unexported changes.
PdfEditWidget::PdfEditWidget(UnitSettings units, FolderSettings folders, QWidget *parent)
    : QWidget(parent)
    , m_units(units)
    , m_folders(folders)
    , m_modalDialogs(folders)
    , m_form(std::make_unique<PdfEditForm>())
    , m_dialogs(&m_modalDialogs)
{
    // One thread, so loads never run side by side.
    m_loadPool.setMaxThreadCount(1);
    // Must come before setupUi, which loads icons from these resources.
    ensurePdfEditorResources();
    // This also names the page PdfEditWidget, so the final object name has to be set after it.
    m_form->setupUi(this);
    m_form->retranslateUi(this);
    // The main window finds its pages by these names.
    setObjectName(QStringLiteral("pdfEditPage"));
    // Kept unscaled, so that each later rescale starts from the form's own spacing instead of an
    // already scaled one.
    m_baseSpacing = m_form->titleLayout->spacing();
    const int h = fontMetrics().height();
    // A font 20 pixels high means scale 1, a bar 36 high and buttons of 30; 25 pixels means 1.25,
    // 41 and 35.
    m_scaleFactor = h / 20.0;
    m_form->titleLayout->setSpacing(int(m_baseSpacing * m_scaleFactor));
    m_form->exportLayout->setSpacing(int(m_baseSpacing * m_scaleFactor));
    m_form->headWidget->setFixedHeight(h + 16);
    m_form->rightTitle->setFixedHeight(h + 16);
    applyButtonSizes(h + 10);
    m_form->rightExpandBtn->hide();
    m_form->rightWidget->setMaximumWidth(int(m_scaleFactor * kRightPanelWidth));
    applyScaleFactor();
    // An empty list takes no room, so the add button sits at the top of the column.
    fixListHeight();
    initComponentButtons();
    m_form->thumbnailListView->buildContextMenu();

    m_panels = new PdfAttrPanels(m_form->rightContent, m_form->rightVLayout, m_scaleFactor, this);
    // The panels report a change without saying which item it belongs to. These slots add the
    // selected item's name and send the change on to the current document.
    connect(m_panels, &PdfAttrPanels::stringAttrChanged, this, &PdfEditWidget::delStringAttrChanged);
    connect(m_panels, &PdfAttrPanels::imageAttrChanged, this, &PdfEditWidget::delImageAttrChanged);
    connect(m_panels, &PdfAttrPanels::boolAttrChanged, this, &PdfEditWidget::delBoolAttrChanged);
    connect(m_panels, &PdfAttrPanels::intAttrChanged, this, &PdfEditWidget::delIntAttrChanged);
    connect(m_panels, &PdfAttrPanels::boolTableAttrChanged, this, &PdfEditWidget::delBoolTableAttrChanged);
    connect(m_panels, &PdfAttrPanels::toChangeDataSouce, this, &PdfEditWidget::toChangeDataSouce);

    AnalysisListWidget *list = m_form->thumbnailListView;
    connect(list, &AnalysisListWidget::clearAllItems, this, &PdfEditWidget::handleClearAllItems);
    connect(list, &AnalysisListWidget::itemClicked, this, [this](AnalysisObjItem *item) {
        if (item)
            switchToDocument(item->key);
    });
    connect(list, &AnalysisListWidget::itemDoubleClicked, this, &PdfEditWidget::thumbnailListViewAnalysisClicked);
    connect(m_form->addObjBtn, &QToolButton::clicked, this, &PdfEditWidget::addPdfAnalysisObjItem);
    connect(m_form->addItemBtn, &QPushButton::clicked, this, &PdfEditWidget::addPdfAnalysisObjItem);
    connect(m_form->removeObjBtn, &QToolButton::clicked, this, &PdfEditWidget::remPdfAnalysisObjItem);
    // addPdfAnalysisObjItem emits this signal to have the new entries opened.
    connect(this, &PdfEditWidget::toOpenAllItems, this, &PdfEditWidget::handleItems);
    connect(m_form->rightExpandBtn, &QPushButton::clicked, this, &PdfEditWidget::openRightPanel);
    connect(m_form->splitter, &QSplitter::splitterMoved, this, &PdfEditWidget::delSplitterMoved);
    m_exporter = new PdfReportExporter(m_folders.storePaths(), this);
    connect(m_exporter, &PdfReportExporter::showTip, this, &PdfEditWidget::showTip);
    connect(m_exporter, &PdfReportExporter::showTipAndView, this, &PdfEditWidget::showTipAndView);
    // Save writes a PDF straight away; the export button asks for the type first.
    connect(m_form->saveBtn, &QPushButton::clicked, this, &PdfEditWidget::exportPdf);
    connect(m_form->exportBtn, &QPushButton::clicked, this, &PdfEditWidget::exportFun);
    updateUnitSettings();
    m_exportedDigest = reportDigest();
}

// The documents are child widgets, deleted by the base class after this class's members are gone.
// Cutting the connections here keeps their late signals from reaching slots that use those
// members.
PdfEditWidget::~PdfEditWidget()
{
    disconnectDocument();
}

// Null brings back the page's own dialogs. The page does not delete the object, so a replacement
// must outlive its use here and in the documents.
void PdfEditWidget::setDialogs(PdfEditDialogs *dialogs)
{
    m_dialogs = dialogs ? dialogs : &m_modalDialogs;
    for (ImagePdfOptWidget *document : qAsConst(m_documents))
        document->setDialogs(m_dialogs);
}

void PdfEditWidget::applyButtonSizes(int side)
{
    QList<QWidget *> buttons { m_form->addObjBtn, m_form->removeObjBtn, m_form->rightExpandBtn, m_form->exportBtn,
                               m_form->saveBtn };
    for (SvgPushButton *button : m_form->componentButtons())
        buttons.append(button);
    for (QWidget *button : qAsConst(buttons))
        button->setFixedSize(side, side);
    // Three sides and two gaps: 30 and 12 give 114. The spacing is read here, so callers set it on
    // the layout first.
    m_form->exportWidget->setFixedWidth(3 * side + 2 * m_form->exportLayout->spacing());
}

// The add button and its row take their sizes from the list, so the list gets the new factor
// first. A factor of 1.25 makes the column int(207.5) = 207 wide.
void PdfEditWidget::applyScaleFactor()
{
    const int columnWidth = int(kListColumnWidth * m_scaleFactor);
    m_form->listviewOptWidget->setFixedWidth(columnWidth);
    m_form->scrollArea->setFixedWidth(columnWidth);
    AnalysisListWidget *list = m_form->thumbnailListView;
    list->setScaleFactor(float(m_scaleFactor));
    m_form->addItemBtn->setScaleFactor(float(m_scaleFactor));
    m_form->addItemBtn->setFixedSize(list->thumbnailSize());
    m_form->widget_5->setFixedSize(columnWidth, list->rowHeight());
}

void PdfEditWidget::initComponentButtons()
{
    m_componentButtons = new QButtonGroup(this);
    // Lets several buttons be checked at once, each on its own.
    m_componentButtons->setExclusive(false);
    const QList<SvgPushButton *> buttons = m_form->componentButtons();
    const QList<int> codes = PdfEditForm::componentCodes();
    // Pairs the two lists by position, so codes must have at least as many entries as there are
    // buttons.
    for (int i = 0; i < buttons.size(); ++i)
        m_componentButtons->addButton(buttons.at(i), codes.at(i));
    // The key acts as a click on the delete button and so arrives as that button's id, like the
    // other item buttons.
    m_form->delEleBtn->setShortcut(QKeySequence(QStringLiteral("Del")));
    connect(m_componentButtons, &QButtonGroup::idClicked, this, &PdfEditWidget::addComponentOpt);
}

void PdfEditWidget::fixListHeight()
{
    AnalysisListWidget *list = m_form->thumbnailListView;
    list->setFixedHeight(list->rowHeight() * list->count());
}

void PdfEditWidget::showVisibleButton()
{
    m_form->addVBtn->setVisible(m_currentDocument && m_currentDocument->hasVisibleImage());
}

// Documents opened later get the stored units in openDocument, so both places have to pass on the
// same settings.
void PdfEditWidget::updateUnitSettings()
{
    m_tempUnit = tempUnitFromSymbol(m_units.tempUnit());
    m_distanceUnit = distanceUnitFromName(m_units.distanceUnit());
    for (ImagePdfOptWidget *document : qAsConst(m_documents))
        document->setUnits(m_tempUnit, m_distanceUnit);
}

// The modal box of a load keeps the event loop running, so slots can be called in the middle of
// it. Such a slot passes a lambda that calls it again with its arguments and returns at once when
// this gives true; on false it goes on normally.
bool PdfEditWidget::deferWhileWaiting(std::function<void()> call)
{
    if (!m_waiting)
        return false;
    m_deferred.append(std::move(call));
    return true;
}

void PdfEditWidget::runDeferred()
{
    // The list is emptied before the loop, because a call put off again is appended to m_deferred
    // and must not change the list being walked. If the page is waiting when this runs, the calls
    // go back in their old order.
    const QList<std::function<void()>> calls = std::exchange(m_deferred, {});
    // A call that starts another load keeps the ones after it for that load's end.
    for (const auto &call : calls) {
        if (!deferWhileWaiting(call))
            call();
    }
}

QImage PdfEditWidget::makeThumbnail(const QString &path) const
{
    return fileThumbnail(path, m_form->thumbnailListView->thumbnailSize());
}

AnalysisObjItem *PdfEditWidget::newEntry(const QString &path, const QString &key) const
{
    auto *item = new AnalysisObjItem;
    item->thumbnail = makeThumbnail(path);
    item->path = path;
    item->name = QFileInfo(path).fileName();
    item->key = key;
    return item;
}

// A missing file adds no entry. The new entry goes to the end of the list, which delOpenPdf relies
// on when it takes lastItem().
bool PdfEditWidget::addAnalysisFile(const QString &path)
{
    if (!QFileInfo::exists(path))
        return false;
    AnalysisListWidget *list = m_form->thumbnailListView;
    list->insertItem(list->count(), newEntry(path, newEntryKey()));
    return true;
}

// Loads a photo into a new document and makes it current, blocking the caller while the event loop
// runs in the waiting box. On failure it returns false and leaves the current document and its
// connections as they were. The caller chooses the template afterwards.
bool PdfEditWidget::openDocument(AnalysisObjItem *item)
{
    if (!item)
        return false;
    // The entry may go while the page waits; its key and path are what the document needs.
    const QString key = item->key;
    const QString path = item->path;
    auto *document = new ImagePdfOptWidget(m_scaleFactor, m_form->stackedWidget);
    document->setDialogs(m_dialogs);
    if (!document->setSourceFile(path)) {
        // The widget already has the stack as parent, so a refused file needs an explicit delete
        // or it would stay until the page goes.
        document->close();
        document->deleteLater();
        return false;
    }
    // Before the task starts, so that the loader alone touches the data source while it runs.
    document->setUnits(m_tempUnit, m_distanceUnit);
    document->setObjectName(QStringLiteral("imagePdfOptWidget_%1").arg(m_form->stackedWidget->count()));
    // The event loop runs during the load, so the document could be deleted in that time; the
    // guard then turns null and the check below gives up.
    QPointer<ImagePdfOptWidget> guard(document);
    auto *box = new EWaitingBox(this, 0, 0);
    QFutureWatcher<void> watcher;
    connect(&watcher, &QFutureWatcherBase::finished, box, &EWaitingBox::cancelExec);
    // Set before the box opens its event loop, so that slots called from there are put off.
    m_waiting = true;
    // The pool and the future hand the document over under Qt's own locks, which ThreadSanitizer cannot
    // see; these two flags order the set-up before the load and the load before the reads here visibly.
    auto handOver = std::make_shared<LoadHandOver>();
    handOver->prepared.store(true, std::memory_order_release);
    watcher.setFuture(QtConcurrent::run(&m_loadPool, [document, handOver] {
        // The flag is stored before the task is started, so this does not really wait; the acquire
        // makes the set-up visible to the loader.
        while (!handOver->prepared.load(std::memory_order_acquire))
            QThread::yieldCurrentThread();
        document->loadImageData();
        handOver->loaded.store(true, std::memory_order_release);
        QThread::msleep(kLoadPauseMs);
    }));
    box->exec();
    box->close();
    // If the box ended for another reason than the finished signal, this still keeps the page from
    // using the document while the loader works on it.
    watcher.waitForFinished();
    // Once the future is finished the flag is already set; the loop is there for the acquire that
    // pairs with the loader's release.
    while (!handOver->loaded.load(std::memory_order_acquire))
        QThread::yieldCurrentThread();
    m_waiting = false;
    // Started from the event loop instead of here, so the new document is registered and current
    // before a put-off call can remove or clear it.
    if (!m_deferred.isEmpty())
        QTimer::singleShot(0, this, &PdfEditWidget::runDeferred);
    if (!guard)
        return false;
    // The old connections are cut before the current document changes, and the new ones are made
    // from the new m_currentDocument, so the order of these steps matters.
    disconnectDocument();
    m_documents.insert(key, document);
    m_form->stackedWidget->addWidget(document);
    m_currentDocument = document;
    m_currentKey = key;
    connectDocument();
    // addWidget has appended the document, so it is the last index.
    m_form->stackedWidget->setCurrentIndex(m_form->stackedWidget->count() - 1);
    return true;
}

// Run disconnectDocument first: the assignment replaces the stored handles, and a document still
// connected would go on receiving the panels' edits with no way left to cut it off.
void PdfEditWidget::connectDocument()
{
    ImagePdfOptWidget *d = m_currentDocument;
    if (!d)
        return;
    m_documentConnections = {
        connect(this, &PdfEditWidget::addComponentOpt, d, &ImagePdfOptWidget::addComponentOpt),
        connect(this, &PdfEditWidget::stringAttrChanged, d, &ImagePdfOptWidget::delStringAttrChanged),
        connect(this, &PdfEditWidget::imageAttrChanged, d, &ImagePdfOptWidget::delImageAttrChanged),
        connect(this, &PdfEditWidget::boolAttrChanged, d, &ImagePdfOptWidget::delBoolAttrChanged),
        connect(this, &PdfEditWidget::intAttrChanged, d, &ImagePdfOptWidget::delIntAttrChanged),
        connect(this, &PdfEditWidget::boolTableAttrChanged, d, &ImagePdfOptWidget::delBoolTableAttrChanged),
        connect(this, &PdfEditWidget::toChangeDataSouce, d, &ImagePdfOptWidget::delToChangeDataSouce),
        connect(d, &ImagePdfOptWidget::sendSelectItemInfo, this, &PdfEditWidget::delSendSelectItemInfo),
        connect(d, &ImagePdfOptWidget::pageChanged, this, &PdfEditWidget::hideAttrWidgets),
        connect(d, &ImagePdfOptWidget::showTip, this, &PdfEditWidget::showTip),
        connect(d, &ImagePdfOptWidget::toModifyThumbnail, this, &PdfEditWidget::delToModifyThumbnail),
    };
}

void PdfEditWidget::disconnectDocument()
{
    for (const QMetaObject::Connection &connection : qAsConst(m_documentConnections))
        disconnect(connection);
    m_documentConnections.clear();
}

// removeWidget takes the document out of the stack without deleting it, so that is asked for here
// and happens once control is back in the event loop. Callers drop the pointer from m_documents
// themselves.
void PdfEditWidget::closeDocument(ImagePdfOptWidget *document)
{
    m_form->stackedWidget->removeWidget(document);
    document->close();
    document->deleteLater();
}

// The key is stored even when the entry has no document yet, so a click on an unopened entry makes
// it the one that the remove button takes. The shown document then stays current.
void PdfEditWidget::switchToDocument(const QString &key)
{
    if (key.isEmpty())
        return;
    m_currentKey = key;
    ImagePdfOptWidget *document = m_documents.value(key);
    if (!document)
        return;
    // The panels still show an item of the page being left, so they are hidden before the switch.
    hideAttrWidgets();
    m_form->stackedWidget->setCurrentWidget(document);
    if (document == m_currentDocument)
        return;
    disconnectDocument();
    m_currentDocument = document;
    showVisibleButton();
    connectDocument();
}

void PdfEditWidget::thumbnailListViewAnalysisClicked(AnalysisObjItem *item)
{
    if (!item)
        return;
    // An open document is only brought to the front and keeps its template; the question below is
    // for one just opened.
    if (m_documents.contains(item->key)) {
        switchToDocument(item->key);
        return;
    }
    if (!openDocument(item))
        return;
    const int chosen = m_dialogs->pickTemplate(this);
    // Closing the dialog leaves the document open without a template. The dialog runs an event
    // loop too, so the current document is checked again.
    if (chosen != -1 && m_currentDocument) {
        m_currentDocument->applyTemplate(chosen);
        showVisibleButton();
    }
}

// Opens one photo with a template chosen by the caller. The type is kept, so photos added later
// take it without a question. If the load fails, the entry stays in the list.
void PdfEditWidget::delOpenPdf(const QString &filePath, int pdfTemplateType)
{
    if (deferWhileWaiting([this, filePath, pdfTemplateType] { delOpenPdf(filePath, pdfTemplateType); }))
        return;
    if (!addAnalysisFile(filePath))
        return;
    m_templateType = pdfTemplateType;
    fixListHeight();
    AnalysisListWidget *list = m_form->thumbnailListView;
    if (openDocument(list->lastItem())) {
        list->selectRow(list->count() - 1);
        m_currentDocument->applyTemplate(pdfTemplateType);
        showVisibleButton();
    }
}

void PdfEditWidget::addPdfAnalysisObjItem()
{
    if (deferWhileWaiting([this] { addPdfAnalysisObjItem(); }))
        return;
    const QStringList paths = m_dialogs->pickPhotoPaths(this);
    if (paths.isEmpty())
        return;
    m_loadStartTime = QTime::currentTime();
    // Refused files are collected and reported in one tip; the remaining ones are still added.
    QStringList unreadable;
    for (const QString &path : paths) {
        if (!isRadiometricFile(path) || !addAnalysisFile(path))
            unreadable.append(path);
    }
    fixListHeight();
    if (!unreadable.isEmpty())
        emit showTip(textWithFileNames(tr("此文件不能分析"), unreadable));
    emit toOpenAllItems();
}

// Opens the entries that have no document yet, including ones whose load failed on an earlier run.
// The template is asked for once: with none set, three photos and an answer of 2, the first opens,
// the question comes, and the other two take 2 silently.
void PdfEditWidget::handleItems()
{
    AnalysisListWidget *list = m_form->thumbnailListView;
    // Stays the selected row if nothing opens, otherwise becomes the last row opened.
    int row = list->currentRow();
    for (int i = 0; i < list->count(); ++i) {
        AnalysisObjItem *item = list->itemAt(i);
        if (!item || m_documents.contains(item->key) || !openDocument(item))
            continue;
        if (m_templateType == -1) {
            const int chosen = m_dialogs->pickTemplate(this);
            // A closed dialog counts as template 0, so the remaining photos do not ask again.
            m_templateType = chosen == -1 ? 0 : chosen;
            emit setPdfSelectTemplateType(m_templateType);
        }
        m_currentDocument->applyTemplate(m_templateType);
        row = i;
    }
    if (m_currentDocument)
        showVisibleButton();
    list->selectRow(row);
    qCDebug(lcPdf) << "加载" << list->count() << "图片耗时" << m_loadStartTime.msecsTo(QTime::currentTime()) << "ms";
}

void PdfEditWidget::remPdfAnalysisObjItem()
{
    if (deferWhileWaiting([this] { remPdfAnalysisObjItem(); }))
        return;
    AnalysisListWidget *list = m_form->thumbnailListView;
    // Removal comes first, because the selection read below is the one the list has afterwards.
    // With anything but one entry selected the key is empty.
    list->removeItemByKey(m_currentKey);
    fixListHeight();
    const QList<AnalysisObjItem *> selected = list->selectedItems();
    const QString selectedKey = selected.size() == 1 && selected.first() ? selected.first()->key : QString();
    // take also removes the document from the map. An entry never opened has none; then only the
    // key moves on and the shown document stays.
    if (ImagePdfOptWidget *document = m_documents.take(m_currentKey)) {
        if (document == m_currentDocument) {
            disconnectDocument();
            // Cleared before closing, so nothing here still points at a widget about to be
            // deleted, and switchToDocument sees the next document as a new one.
            m_currentDocument = nullptr;
        }
        closeDocument(document);
        m_currentKey.clear();
        hideAttrWidgets();
        switchToDocument(selectedKey);
    } else {
        m_currentKey = selectedKey;
    }
    if (list->count() == 0) {
        // An empty list forgets the template, so the next photos added ask for it again.
        m_templateType = -1;
        emit setPdfSelectTemplateType(-1);
    }
}

void PdfEditWidget::handleClearAllItems()
{
    if (deferWhileWaiting([this] { handleClearAllItems(); }))
        return;
    // Disconnecting first keeps signals sent while the documents close away from the page.
    disconnectDocument();
    for (ImagePdfOptWidget *document : qAsConst(m_documents))
        closeDocument(document);
    m_documents.clear();
    m_currentKey.clear();
    m_form->thumbnailListView->clearAll();
    m_currentDocument = nullptr;
    hideAttrWidgets();
    m_form->thumbnailListView->setFixedHeight(0);
    m_templateType = -1;
}

// An empty name means that nothing is selected any more. Otherwise the panel is filled from info,
// with -1 as the device type if there is no current document.
void PdfEditWidget::delSendSelectItemInfo(const QString &itemName, const PdfComponentInfo &info)
{
    hideAttrWidgets();
    if (itemName.isEmpty()) {
        m_selectedItemName.clear();
        return;
    }
    if (!PdfAttrPanels::hasPanel(info.type))
        return;
    // Cleared first, so that nothing the fill might send reaches the previous item.
    m_selectedItemName.clear();
    m_panels->showFor(itemName, info, m_currentDocument ? m_currentDocument->deviceType() : -1);
    m_selectedItemName = itemName;
}

void PdfEditWidget::hideAttrWidgets()
{
    m_panels->hideAll();
}

// Like the four slots below, drops a change that arrives while no item name is stored, which
// includes the time a panel is being filled.
void PdfEditWidget::delStringAttrChanged(int attrType, const QString &value)
{
    if (!m_selectedItemName.isEmpty())
        emit stringAttrChanged(m_selectedItemName, attrType, value);
}

void PdfEditWidget::delImageAttrChanged(int attrType, const QImage &img)
{
    if (!m_selectedItemName.isEmpty())
        emit imageAttrChanged(m_selectedItemName, attrType, img);
}

void PdfEditWidget::delBoolAttrChanged(int attrType, bool value)
{
    if (!m_selectedItemName.isEmpty())
        emit boolAttrChanged(m_selectedItemName, attrType, value);
}

void PdfEditWidget::delIntAttrChanged(int attrType, int value)
{
    if (!m_selectedItemName.isEmpty())
        emit intAttrChanged(m_selectedItemName, attrType, value);
}

void PdfEditWidget::delBoolTableAttrChanged(int attrType, int subAttr, bool value)
{
    if (!m_selectedItemName.isEmpty())
        emit boolTableAttrChanged(m_selectedItemName, attrType, subAttr, value);
}

void PdfEditWidget::delToModifyThumbnail(const QString &filePath)
{
    m_form->thumbnailListView->setThumbnailByKey(m_currentKey, makeThumbnail(filePath));
}

void PdfEditWidget::rebuildList()
{
    AnalysisListWidget *list = m_form->thumbnailListView;
    const int row = list->currentRow();
    // Paths and keys are copied out before clearAll. The keys stay the same, so the new entries
    // still lead to their open documents.
    QList<QPair<QString, QString>> entries;
    for (AnalysisObjItem *item : list->items())
        entries.append({ item->path, item->key });
    list->clearAll();
    // Between clearing and refilling, because newEntry makes its pictures at the list's current
    // thumbnail size.
    applyScaleFactor();
    // An entry whose file went keeps its key and shows the error picture, so that its document can
    // still be reached and removed.
    for (const auto &entry : qAsConst(entries))
        list->insertItem(list->count(), newEntry(entry.first, entry.second));
    fixListHeight();
    if (row != -1)
        list->selectRow(row);
}

// Despite its name, targetDpi is used as the scale factor. A value of 1.5 gives a property column
// of at most 450, a spacing of 18 from a base of 12, buttons of 40 and a bar of 46. It waits for a
// running load, since it rebuilds the list and touches the documents.
void PdfEditWidget::dpiToChangedUI(float targetDpi, int fontSize)
{
    if (deferWhileWaiting([this, targetDpi, fontSize] { dpiToChangedUI(targetDpi, fontSize); }))
        return;
    setPixelFontSize(this, fontSize);
    QFont font = this->font();
    font.setPixelSize(fontSize);
    m_form->label->setFont(font);
    m_scaleFactor = targetDpi;
    m_panels->setScaleFactor(m_scaleFactor);
    m_form->rightWidget->setMaximumWidth(int(targetDpi * kRightPanelWidth));
    m_form->titleLayout->setSpacing(int(m_baseSpacing * m_scaleFactor));
    m_form->exportLayout->setSpacing(int(m_baseSpacing * m_scaleFactor));
    // Reads m_scaleFactor through applyScaleFactor, so it has to follow the assignment above.
    rebuildList();
    for (ImagePdfOptWidget *document : qAsConst(m_documents)) {
        document->setNewFont(font);
        document->setDpiScale(targetDpi);
    }
    // Same size as in the constructor, where the factor is the font height divided by 20.
    const int d = int(m_scaleFactor * 20 + 10);
    m_form->headWidget->setFixedHeight(d + 6);
    m_form->rightTitle->setFixedHeight(d + 6);
    applyButtonSizes(d);
    m_panels->applyFont(font);
}

void PdfEditWidget::openRightPanel()
{
    m_form->rightExpandBtn->hide();
    const int right = m_form->rightWidget->maximumWidth();
    // Opens the column to its full allowed width: a splitter 1200 wide with a maximum of 300
    // becomes 900 and 300.
    m_form->splitter->setSizes({ m_form->splitter->width() - right, right });
}

void PdfEditWidget::delSplitterMoved(int, int index)
{
    // Handle 1 is the one between the centre and the property column.
    if (index != 1)
        return;
    const bool open = m_form->rightWidget->width() != 0;
    // isHidden tells whether the button itself was hidden; isVisible would also be false while the
    // page is not shown.
    if (open && !m_form->rightExpandBtn->isHidden())
        m_form->rightExpandBtn->hide();
    else if (!open && m_form->rightExpandBtn->isHidden())
        m_form->rightExpandBtn->show();
}

void PdfEditWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    QList<int> sizes = m_form->splitter->sizes();
    if (sizes.size() != 2)
        return;
    // Only a collapsed column is touched: a wide page reopens it, a narrower one offers the expand
    // button. An open column keeps its width. At factor 1 a collapsed page resized to 1920 ends up
    // with 1620 and 300.
    if (width() >= kWideWindow && sizes.at(1) == 0) {
        sizes[1] = int(m_scaleFactor * kRightPanelWidth);
        m_form->rightExpandBtn->hide();
    } else if (width() < kWideWindow && sizes.at(1) == 0) {
        m_form->rightExpandBtn->show();
    }
    // The splitter fills the page; a page never shown yet has not laid it out to the new width.
    sizes[0] = qMax(0, event->size().width() - sizes.at(1));
    m_form->splitter->setSizes(sizes);
}

void PdfEditWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_form->retranslateUi(this);
        m_form->thumbnailListView->buildContextMenu();
    }
    QWidget::changeEvent(event);
}

// Ignored without a document or while a load or Word export is running.
void PdfEditWidget::exportFun()
{
    if (!m_currentDocument || m_waiting)
        return;
    const int type = m_dialogs->pickExportType(this);
    if (type < 0)
        return;
    if (type == 0)
        exportPdf();
    else
        exportWord();
}

// Needs a current document, whose report name goes into the default path. A free path is used
// without asking. If the file exists, the user picks one, starting from the path without its
// suffix, 4 characters less for .pdf and 5 for .docx.
QString PdfEditWidget::exportTarget(const QString &suffix, const QString &filter)
{
    const QString target = PdfReportExport::defaultTarget(m_folders.pdfDir(), m_currentDocument->reportName(),
                                                          QDate::currentDate(), suffix);
    if (!QFileInfo::exists(target))
        return target;
    return m_dialogs->pickSavePath(this, tr("导出"), target.left(target.size() - suffix.size()), filter);
}

void PdfEditWidget::exportPdf()
{
    if (!m_currentDocument || m_waiting)
        return;
    const QString target = exportTarget(QStringLiteral(".pdf"), QStringLiteral("(*.pdf)"));
    if (target.isEmpty())
        return;
    // All open documents go into the one file, not just the current one that gave it its name.
    QList<const ImagePdfOptWidget *> documents;
    for (const ImagePdfOptWidget *document : qAsConst(m_documents))
        documents.append(document);
    // A failed export leaves the old digest, so the changes still count as unexported.
    if (m_exporter->exportPdf(documents, target))
        m_exportedDigest = reportDigest();
}

void PdfEditWidget::exportWord()
{
    if (!m_currentDocument || m_waiting)
        return;
    const QString target = exportTarget(QStringLiteral(".docx"), QStringLiteral("(*.docx)"));
    if (target.isEmpty())
        return;
    QList<PdfWordDocument> documents;
    for (const ImagePdfOptWidget *document : qAsConst(m_documents))
        documents.append(document->wordContents());
    // Slots called during the export are put off like those during a load, and started at the end
    // of this function.
    m_waiting = true;
    const bool exported = m_exporter->exportWord(documents, target);
    m_waiting = false;
    if (exported)
        m_exportedDigest = reportDigest();
    runDeferred();
}

// Hashes each document's key and the recorded drawing commands of its pages. The key makes an
// added or removed document count even if it has no pages.
QByteArray PdfEditWidget::reportDigest() const
{
    // Every change to a page or an item, in place or through the panels, shows in the print.
    QCryptographicHash digest(QCryptographicHash::Sha256);
    for (auto it = m_documents.cbegin(); it != m_documents.cend(); ++it) {
        digest.addData(it.key().toUtf8());
        for (int i = 0; i < it.value()->pageCount(); ++i) {
            QPicture print;
            QPainter painter(&print);
            it.value()->page(i)->renderPage(&painter);
            // The recording is complete only after end(), so the data is read after it.
            painter.end();
            digest.addData(print.data(), int(print.size()));
        }
    }
    return digest.result();
}

// Draws all pages again on every call, so the cost grows with the report. A change that is undone
// gives the old digest and no longer counts.
bool PdfEditWidget::hasUnexportedChanges() const
{
    return reportDigest() != m_exportedDigest;
}
