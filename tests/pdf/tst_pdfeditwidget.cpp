/*
 * Drives the whole PDF editing page: opening photos, answering the template question, selecting
 * and removing entries, switching units and resizing. init builds a fresh page for each slot and
 * gives it FakeDialogs, whose preset answers stand in for the picker and the question; cleanup
 * takes the page down again. The photos and the settings object are shared by the slots, so those
 * that change units put the old values back at the end. The helpers before the class turn lists
 * and documents into keys and strings that can be compared before and after a step.
 */
#include "../support/ownsettings.h"
#include "pdfeditfakes.h"
#include "pdfpagefixtures.h"

#include "base/systemsettings.h"
#include "measurepanels/list/analysislistwidget.h"
#include "measurepanels/list/analysisobjitem.h"
#include "pdf/imagepdfoptwidget.h"
#include "pdf/logoattrwidget.h"
#include "pdf/pdfattrpanels.h"
#include "pdf/pdfeditform.h"
#include "pdf/pdfeditwidget.h"
#include "pdf/pdffooterwidget.h"
#include "pdf/pdfgraphicsview.h"
#include "pdf/pdfgraphicsviewwidget.h"
#include "pdf/pdfheaderwidget.h"
#include "pdf/tableattrwidget.h"
#include "reportitems/pdfproxywidget.h"
#include "widgets/svgbuttons.h"

#include <QButtonGroup>
#include <QLayout>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSplitter>
#include <QStackedWidget>
#include <QThread>
#include <QtTest>

using namespace PdfEditFakes;
using namespace PdfComponentType;

namespace {

// Goes through the pages in order and returns the first item that casts to Item, or null when
// there is none. With PdfProxyWidget as Item it matches whatever comes first, which the slots use
// to ask whether a document has any content.
template<class Item> Item *firstOf(const ImagePdfOptWidget &document)
{
    for (int i = 0; i < document.pageCount(); ++i) {
        for (PdfProxyWidget *item : document.page(i)->view()->items()) {
            if (auto *found = dynamic_cast<Item *>(item))
                return found;
        }
    }
    return nullptr;
}

// The keys come in list order, top entry first, so comparing two results checks the order as well
// as the entries.
QStringList keysOf(const AnalysisListWidget *list)
{
    QStringList keys;
    for (AnalysisObjItem *item : list->items())
        keys.append(item->key);
    return keys;
}

// Collects the words of the document's Word content: block texts, right-hand texts and table
// cells. The unit slots search the result both for the new sign and for leftovers of the old one,
// so a text left out here would go unchecked.
QString documentText(const ImagePdfOptWidget &document)
{
    QStringList texts;
    for (const PdfWordContent &content : document.wordContents()) {
        for (const PdfWordBlock &block : content) {
            texts << block.text << block.rightText;
            for (const QVector<DocxCellInfo> &row : block.rows) {
                for (const DocxCellInfo &cell : row)
                    texts << cell.text;
            }
        }
    }
    return texts.join(QLatin1Char(' '));
}

// Each page's items as "type@x,y", in page order, one text per page.
QStringList pageLayout(const ImagePdfOptWidget &document)
{
    // An empty page still adds an empty string, so the size of the result equals the page count. A
    // page with one item gives a text without a space, which unitSwitchKeepsEveryItemInPlace
    // relies on.
    QStringList pages;
    for (int i = 0; i < document.pageCount(); ++i) {
        QStringList items;
        for (PdfProxyWidget *item : document.page(i)->view()->items()) {
            const QPointF at = item->geometry().topLeft();
            items.append(QStringLiteral("%1@%2,%3").arg(item->itemType()).arg(at.x()).arg(at.y()));
        }
        pages.append(items.join(QLatin1Char(' ')));
    }
    return pages;
}

} // namespace

class TestPdfEditWidget : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Points the standard paths at test locations, so the run stays out of the user's own
        // files.
        QStandardPaths::setTestModeEnabled(true);
        registerPdfComponentMetaTypes();
        m_first = m_photos.savedPhoto(QStringLiteral("a.jpg"));
        m_second = m_photos.savedPhoto(QStringLiteral("b.jpg"));
        m_third = m_photos.familySPhoto(QStringLiteral("c.jpg"));
    }

    void init()
    {
        // Clears answers and counters left by the slot before, such as the number of template
        // questions.
        m_dialogs = FakeDialogs();
        m_page = std::make_unique<PdfEditWidget>(UnitSettings(m_own.settings), FolderSettings(m_own.settings));
        // The page keeps the pointer: slots change m_dialogs afterwards and the page sees the new
        // answers. m_dialogs therefore has to outlive the page.
        m_page->setDialogs(&m_dialogs);
        m_page->resize(1600, 900);
    }

    void cleanup()
    {
        m_page.reset();
        // samePhotoTwice installs an observer that refers to one of its local variables. It has to
        // be gone before another slot loads a document.
        ImagePdfOptWidget::setLoadObserver({});
        PdfPageFixtures::flush();
    }

    void theButtons()
    {
        QButtonGroup *group = m_page->componentButtons();
        QCOMPARE(group->buttons().size(), 13);
        // The id is the number the button was registered under, not its place in the group. 13 is
        // also the code that has no item type.
        QCOMPARE(group->id(m_page->form().delEleBtn), 13);
        QCOMPARE(group->id(m_page->form().addImgInfoBtn), 5);
        QCOMPARE(m_page->form().delEleBtn->shortcut(), QKeySequence(QStringLiteral("Del")));
    }

    // The load runs on a pool thread; a photo sent meanwhile is opened after it.
    void samePhotoTwice()
    {
        // Filled in by the observer on the thread that does the loading, and compared with the
        // test's own thread once the call has returned.
        QThread *loader = nullptr;
        ImagePdfOptWidget::setLoadObserver([&loader] { loader = QThread::currentThread(); });
        bool waitedDuringCall = false;
        // Fires as soon as an event loop runs, and the only one before the check of
        // waitedDuringCall is the wait inside the delOpenPdf call below. If that call did not
        // process events, the flag would still be false.
        QTimer::singleShot(0, m_page.get(), [this, &waitedDuringCall] {
            waitedDuringCall = m_page->isWaiting();
            m_page->delOpenPdf(m_first, 1);
            // The first load has not finished and the second request is only put off, so no
            // document exists yet.
            QCOMPARE(m_page->documents().size(), 0);
        });
        m_page->delOpenPdf(m_first, 1);
        QVERIFY(waitedDuringCall);
        QVERIFY(loader && loader != QThread::currentThread());
        QCOMPARE(m_page->documents().size(), 1);
        // The request put off during the wait is served from the event loop after the first call
        // has returned, so the count has to be waited for.
        QTRY_COMPARE(m_page->documents().size(), 2);
        const AnalysisListWidget *list = m_page->form().thumbnailListView;
        QCOMPARE(list->count(), 2);
        QCOMPARE(m_page->templateType(), 1);
        // Both entries have the same path; the key is what tells them apart.
        QVERIFY(keysOf(list).at(0) != keysOf(list).at(1));
        QCOMPARE(list->currentRow(), 1);
        QCOMPARE(firstOf<PdfProxyWidget>(*m_page->currentDocument())->itemType(), int(Header));
    }

    void picker()
    {
        QSignalSpy remembered(m_page.get(), &PdfEditWidget::setPdfSelectTemplateType);
        QSignalSpy tips(m_page.get(), &PdfEditWidget::showTip);
        // Four paths, one of them a text file: three entries are expected, and the bad file in the
        // middle must not stop those after it.
        m_dialogs.photos = QStringList { m_first, m_photos.textFile(QStringLiteral("x.txt")), m_second, m_third };
        m_dialogs.templateAnswer = -1;
        m_page->form().addObjBtn->click();
        const AnalysisListWidget *list = m_page->form().thumbnailListView;
        QCOMPARE(list->count(), 3);
        // The file that cannot be read is named.
        QCOMPARE(tips.count(), 1);
        QCOMPARE(tips.first().at(0).toString(), QStringLiteral("此文件不能分析: x.txt"));
        QCOMPARE(m_page->documents().size(), 3);
        // The question is asked once for the whole batch, not once per photo. The answer -1 leads
        // to template 0 here, which is also the value announced by the signal.
        QCOMPARE(m_dialogs.templateQuestions, 1);
        QCOMPARE(m_page->templateType(), 0);
        QCOMPARE(remembered.count(), 1);
        QCOMPARE(remembered.first().first().toInt(), 0);
        // The last photo picked is the current one, which makes c.jpg the photo behind the check
        // of addVBtn below.
        QCOMPARE(list->currentRow(), 2);
        // The list is exactly as tall as its rows, which addButtonUnderTheList depends on.
        QCOMPARE(list->height(), 3 * list->rowHeight());
        for (ImagePdfOptWidget *document : m_page->documents())
            QVERIFY(firstOf<PdfProxyWidget>(*document));
        // The type 19 photo has no visible picture.
        QVERIFY(m_page->form().addVBtn->isHidden());
    }

    void removal()
    {
        m_dialogs.photos = QStringList { m_first, m_second };
        m_page->addPdfAnalysisObjItem();
        AnalysisListWidget *list = m_page->form().thumbnailListView;
        QSignalSpy remembered(m_page.get(), &PdfEditWidget::setPdfSelectTemplateType);
        remembered.clear();
        // The documents are held in a map sorted by key and later keys are larger, so first() is
        // the one opened first. The second document is the current one.
        ImagePdfOptWidget *upper = m_page->documents().first();
        // The current entry goes; the one selected then is shown.
        m_page->remPdfAnalysisObjItem();
        QCOMPARE(list->count(), 1);
        QCOMPARE(m_page->documents().size(), 1);
        QCOMPARE(m_page->currentDocument(), upper);
        m_page->remPdfAnalysisObjItem();
        QCOMPARE(list->count(), 0);
        QVERIFY(m_page->documents().isEmpty());
        QVERIFY(!m_page->currentDocument());
        QCOMPARE(m_page->templateType(), -1);
        // One signal for two removals: only the one that empties the list resets the template to
        // -1 and announces it.
        QCOMPARE(remembered.count(), 1);
        QCOMPARE(remembered.first().first().toInt(), -1);
        // Without a current key the first press remembers the selected entry, the second removes it.
        QVERIFY(m_page->addAnalysisFile(m_first));
        QVERIFY(m_page->addAnalysisFile(m_second));
        list->selectRow(0);
        // addAnalysisFile only puts an entry in the list and opens nothing, so there is no current
        // key even with a row selected.
        QVERIFY(m_page->currentKey().isEmpty());
        m_page->remPdfAnalysisObjItem();
        QCOMPARE(list->count(), 2);
        QCOMPARE(m_page->currentKey(), list->itemAt(0)->key);
        m_page->remPdfAnalysisObjItem();
        QCOMPARE(list->count(), 1);
        // The entry that remains is the second photo, so the remembered entry was removed and not
        // its neighbour.
        QCOMPARE(list->itemAt(0)->path, m_second);
    }

    void clearAll()
    {
        m_page->delOpenPdf(m_first, 2);
        m_page->delOpenPdf(m_second, 2);
        // Created after the two openings, so signals sent by them are not counted.
        QSignalSpy remembered(m_page.get(), &PdfEditWidget::setPdfSelectTemplateType);
        m_page->handleClearAllItems();
        QVERIFY(m_page->documents().isEmpty());
        QCOMPARE(m_page->form().thumbnailListView->count(), 0);
        QCOMPARE(m_page->templateType(), -1);
        // Clearing resets the template to -1 without announcing it, unlike taking out the last
        // entry in removal.
        QCOMPARE(remembered.count(), 0);
    }

    // The add button sits right under the list, also while the list is empty.
    void addButtonUnderTheList()
    {
        m_page->show();
        const PdfEditForm &form = m_page->form();
        // Activating the layout applies pending size changes at once, so y is current without
        // waiting for the event loop.
        const auto addRowTop = [&form] {
            form.scrollArea->widget()->layout()->activate();
            return form.widget_5->y();
        };
        // An empty list has no height, which puts the row below it at 0.
        QCOMPARE(form.thumbnailListView->height(), 0);
        QCOMPARE(addRowTop(), 0);
        m_dialogs.photos = QStringList { m_first, m_second };
        m_page->addPdfAnalysisObjItem();
        // The row moves down by exactly the two entries, and back to 0 once the list is cleared.
        QCOMPARE(addRowTop(), 2 * form.thumbnailListView->rowHeight());
        m_page->handleClearAllItems();
        QCOMPARE(addRowTop(), 0);
    }

    void doubleClicks()
    {
        AnalysisListWidget *list = m_page->form().thumbnailListView;
        QVERIFY(m_page->addAnalysisFile(m_first));
        // Only the second entry gets a document; the first stays a plain list entry.
        m_page->delOpenPdf(m_second, 0);
        ImagePdfOptWidget *opened = m_page->currentDocument();
        m_dialogs.templateAnswer = -1;
        m_page->thumbnailListViewAnalysisClicked(list->itemAt(0));
        // The first entry had no document, so the double click creates one and asks for a
        // template.
        QCOMPARE(m_page->documents().size(), 2);
        QCOMPARE(m_dialogs.templateQuestions, 1);
        // The answer -1 gives an empty document here, while in picker the same answer gives
        // documents with items. The template type stays at 0 from the earlier opening.
        QVERIFY(!firstOf<PdfProxyWidget>(*m_page->currentDocument()));
        QCOMPARE(m_page->templateType(), 0);
        m_page->thumbnailListViewAnalysisClicked(list->itemAt(1));
        QCOMPARE(m_page->currentDocument(), opened);
        // The second entry already has its document, so it is only brought to the front and the
        // question count stays at 1.
        QCOMPARE(m_dialogs.templateQuestions, 1);
    }

    // Selecting a footer after a header fills the footer's panel without writing the header.
    void panelsPerKind()
    {
        m_page->delOpenPdf(m_first, 1);
        ImagePdfOptWidget *document = m_page->currentDocument();
        auto *header = firstOf<PdfHeaderWidget>(*document);
        auto *footer = firstOf<PdfFooterWidget>(*document);
        // A fixed date that can be recognised in the panel later.
        footer->setDate(QStringLiteral("2024/03/05"));
        const QString company = header->company();
        // Builds the header's record on the spot. The type is set by hand and holds the item type,
        // the same number that itemType() returns.
        m_page->delSendSelectItemInfo(header->itemName(), [&] {
            PdfComponentInfo info;
            info.type = Header;
            header->headerInfo(info);
            return info;
        }());
        LogoAttrWidget *logo = m_page->panels()->logoPanel();
        // The page is never shown in this slot, so isVisible() would be false for any panel.
        // isVisibleTo asks whether the panel would appear if the page were shown.
        QVERIFY(logo && logo->isVisibleTo(m_page.get()));
        QCOMPARE(logo->companyEdit()->text(), company);
        QCOMPARE(m_page->selectedItemName(), header->itemName());
        PdfComponentInfo footerInfo;
        footerInfo.type = Footer;
        footerInfo.date = footer->date();
        m_page->delSendSelectItemInfo(footer->itemName(), footerInfo);
        // The footer's record has an empty company, and header and footer share this panel. Had
        // filling it been taken for a user's edit of the header, the company would now be blank.
        QCOMPARE(header->company(), company);
        QCOMPARE(logo->dateEdit()->text(), QStringLiteral("2024/03/05"));
        // The user's edit reaches the footer.
        logo->reviewerEdit()->setText(QStringLiteral("Wang"));
        QCOMPARE(footer->reviewer(), QStringLiteral("Wang"));

        // The panel is chosen by the type in the record, so a made-up name is enough to switch
        // from the logo panel to the table panel.
        PdfComponentInfo table;
        table.type = ImageInfoTable;
        m_page->delSendSelectItemInfo(QStringLiteral("1"), table);
        QVERIFY(!logo->isVisibleTo(m_page.get()));
        QVERIFY(m_page->panels()->tablePanel()->isVisibleTo(m_page.get()));
        // A main title has no panel: the name stays.
        PdfComponentInfo title;
        title.type = MainTitle;
        m_page->delSendSelectItemInfo(QStringLiteral("2"), title);
        QCOMPARE(m_page->selectedItemName(), QStringLiteral("1"));
        // An empty name stands for no selection: the remembered name is cleared and the open panel
        // is hidden.
        m_page->delSendSelectItemInfo(QString(), PdfComponentInfo());
        QVERIFY(m_page->selectedItemName().isEmpty());
        QVERIFY(!m_page->panels()->tablePanel()->isVisibleTo(m_page.get()));
    }

    void keysInOneMillisecond()
    {
        // Three quick additions of one file are likely to share a millisecond, so the keys cannot
        // rest on the bare clock or on the path.
        for (int i = 0; i < 3; ++i)
            QVERIFY(m_page->addAnalysisFile(m_first));
        const QStringList keys = keysOf(m_page->form().thumbnailListView);
        QCOMPARE(QSet<QString>(keys.cbegin(), keys.cend()).size(), 3);
        // The comparison is between strings, the same order that sorts the document map, so
        // documents keep the order in which their photos were added.
        QVERIFY(keys.at(0) < keys.at(1) && keys.at(1) < keys.at(2));
    }

    void dpiChangeKeepsEntries()
    {
        // A folder of its own, because the slot deletes a photo and the shared ones are needed by
        // other slots.
        PhotoFolder own;
        const QString gone = own.savedPhoto(QStringLiteral("gone.jpg"));
        m_page->delOpenPdf(m_first, 0);
        m_page->delOpenPdf(gone, 0);
        AnalysisListWidget *list = m_page->form().thumbnailListView;
        // The last photo opened is in row 1, so selecting row 0 shows that the selection survives
        // and is not merely set to the last entry.
        list->selectRow(0);
        const QStringList keys = keysOf(list);
        // With the file gone, an entry rebuilt by reading the photo again would be lost; the
        // entries have to be carried over as they are.
        QVERIFY(QFile::remove(gone));
        m_page->dpiToChangedUI(1.5f, 18);
        QCOMPARE(keysOf(list), keys);
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(m_page->documents().keys(), keys);
        QCOMPARE(list->height(), 2 * list->rowHeight());
        // The right column is 300 wide at scale 1, so a scale of 1.5 gives 450.
        QCOMPARE(m_page->form().rightWidget->maximumWidth(), 450);
    }

    // A collapsed right column opens on a wide window and offers its button on a narrow one.
    void rightColumnByWidth()
    {
        const PdfEditForm &form = m_page->form();
        m_page->show();
        // A size of 0 collapses the right column.
        form.splitter->setSizes({ 1600, 0 });
        m_page->resize(1700, 900);
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
        // The page reacts to its resize through events, so the state has to be waited for. At 1700
        // the column stays closed and the button is offered; at 2000 it opens by itself and the
        // button goes.
        QTRY_VERIFY(!form.rightExpandBtn->isHidden());
        QCOMPARE(form.splitter->sizes().at(1), 0);
        m_page->resize(2000, 900);
        QTRY_COMPARE(form.splitter->sizes().at(1), int(m_page->scaleFactor() * 300));
        QVERIFY(form.rightExpandBtn->isHidden());
        form.splitter->setSizes({ 1700, 0 });
        m_page->resize(1700, 900);
        QTRY_VERIFY(!form.rightExpandBtn->isHidden());
        form.rightExpandBtn->click();
        // On the narrow window the click opens the column to its full width, and the button has
        // done its work.
        QCOMPARE(form.splitter->sizes().at(1), form.rightWidget->maximumWidth());
        QVERIFY(form.rightExpandBtn->isHidden());
    }

    // A page resized while hidden behind another page keeps its middle when it is first shown.
    void firstShownWideInAStack()
    {
        QStackedWidget stack;
        // The empty widget is in front first, so the page gets its size while hidden. The stack
        // owns both widgets and deletes them when the slot ends.
        stack.addWidget(new QWidget);
        auto *page = new PdfEditWidget(UnitSettings(m_own.settings), FolderSettings(m_own.settings));
        page->setDialogs(&m_dialogs);
        stack.addWidget(page);
        stack.resize(1920, 1000);
        stack.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stack));
        stack.setCurrentWidget(page);
        page->delOpenPdf(m_first, 0);
        const PdfEditForm &form = page->form();
        const int right = int(page->scaleFactor() * 300);
        // QRect::right() is x plus width minus 1, so this says that the right column ends flush
        // with the splitter.
        QTRY_COMPARE(form.rightWidget->geometry().right(), form.splitter->width() - 1);
        QCOMPARE(form.rightWidget->width(), right);
        QVERIFY(form.centerWidget->isVisible());
        QCOMPARE(form.centerWidget->x(), 0);
        // At scale 1 the middle has to be at least 1920 - 300 = 1620 wide, less the splitter
        // handle.
        QVERIFY2(form.centerWidget->width() >= 1920 - right - form.splitter->handleWidth(),
                 qPrintable(QString::number(form.centerWidget->width())));
        QVERIFY(page->currentDocument()->isVisible());
    }

    void openDocumentsFollowTheUnits()
    {
        SystemSettings &settings = m_own.settings;
        // The settings object lives on after this slot, so the old units are kept here and written
        // back at the end.
        const QString tempBefore = settings.tempUnit();
        const QString distanceBefore = settings.distanceUnit();
        settings.setTempUnit(QStringLiteral("℃"));
        settings.setDistanceUnit(QStringLiteral("m"));
        // The page picks up changed settings in this call, which is why it follows each change of
        // units.
        m_page->updateUnitSettings();
        m_page->delOpenPdf(m_first, 0);
        ImagePdfOptWidget *first = m_page->currentDocument();
        QVERIFY(documentText(*first).contains(QStringLiteral("℃")));
        settings.setTempUnit(QStringLiteral("℉"));
        settings.setDistanceUnit(QStringLiteral("ft"));
        m_page->updateUnitSettings();
        // Opened after the switch, so the loop below covers both cases: a document converted while
        // open and one created with the new units.
        m_page->delOpenPdf(m_second, 0);
        for (ImagePdfOptWidget *document : { first, m_page->currentDocument() }) {
            // 1 is the number the data source uses for ℉. The texts are checked as well, since a
            // changed number alone would not show that they were written again.
            QCOMPARE(document->dataSource().tempUnit(), 1);
            const QString text = documentText(*document);
            QVERIFY2(text.contains(QStringLiteral("℉")) && text.contains(QStringLiteral("ft")), qPrintable(text));
            QVERIFY2(!text.contains(QStringLiteral("℃")), qPrintable(text));
        }
        settings.setTempUnit(tempBefore);
        settings.setDistanceUnit(distanceBefore);
    }

    void unitSwitchKeepsEveryItemInPlace()
    {
        // A title block the user added on a page of its own, after a page with room left below its tool table.
        SystemSettings &settings = m_own.settings;
        const QString tempBefore = settings.tempUnit();
        settings.setTempUnit(QStringLiteral("℃"));
        m_page->updateUnitSettings();
        m_page->delOpenPdf(m_first, 2);
        ImagePdfOptWidget *document = m_page->currentDocument();
        document->addComponentOpt(6);
        // The new blank page becomes the current one, so the title added next goes there and not
        // into the free space on the page before.
        document->addBlankPage();
        const int last = document->pageCount() - 1;
        QCOMPARE(document->currentPage(), document->page(last));
        document->addComponentOpt(1);
        // Pending work has to be finished before the positions are recorded, or the comparison at
        // the end could see a move that the unit switch did not cause.
        PdfPageFixtures::flush();
        const QStringList before = pageLayout(*document);
        QCOMPARE(before.size(), last + 1);
        // The title alone on the last page.
        QCOMPARE(before.at(last).section(QLatin1Char('@'), 0, 0), QString::number(MainTitle));
        // Items are separated by spaces, so a text without one means a single item.
        QVERIFY(!before.at(last).contains(QLatin1Char(' ')));
        QVERIFY(documentText(*document).contains(QStringLiteral("℃")));

        settings.setTempUnit(QStringLiteral("℉"));
        m_page->updateUnitSettings();
        PdfPageFixtures::flush();
        // Compares pages, item types and positions in one go. A rebuild that closed up free space
        // would pull the title onto the page before and fail here.
        QCOMPARE(pageLayout(*document), before);
        const QString text = documentText(*document);
        QVERIFY2(text.contains(QStringLiteral("℉")) && !text.contains(QStringLiteral("℃")), qPrintable(text));
        settings.setTempUnit(tempBefore);
    }

private:
    PhotoFolder m_photos;
    QString m_first;
    QString m_second;
    QString m_third;
    FakeDialogs m_dialogs;
    OwnSettings m_own;
    // Declared last, so it is destroyed first, before the dialogs and settings it uses. cleanup
    // already resets it after each slot.
    std::unique_ptr<PdfEditWidget> m_page;
};

QTEST_MAIN(TestPdfEditWidget)
#include "tst_pdfeditwidget.moc"
