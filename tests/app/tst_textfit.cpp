/*
 * Lays out the main window, its pages and popups, the dialogs and a printed report under one
 * translation after another, and gathers every text that CutTexts finds cut. The _data slots turn
 * the .qm files in THERMAL_QM_DIR into rows; a layout test then installs its row's file through
 * Language before it builds any widget, so that the widgets are built with those texts. walk()
 * brings stack pages, combo lists and hidden popups into view one at a time and puts each back.
 * Two further checks look at the space at the edge of joined messages and at whether buttons can
 * be hit at several window sizes. initTestCase() sets the style and font and writes the photos
 * that pagesFit() and buttonsReachable() open, so both depend on it.
 */
#include "../support/cuttexts.h"
#include "journeywindow.h"
#include "reportfixtures.h"

#include "albumparts/capturecategorypicker.h"
#include "albumparts/fileselectdialog.h"
#include "albumparts/lazyfilebrowselistwidget.h"
#include "analysis/toolchartselectdialog.h"
#include "app/mainwindow.h"
#include "app/navwidget.h"
#include "app/startup.h"
#include "base/systemsettings.h"
#include "browsing/addfiledialog.h"
#include "browsing/downdialog.h"
#include "colorpalette/ui/colorpalettedialog.h"
#include "colorpalette/ui/vexoadjustdialog.h"
#include "device/ui/choicedialogs.h"
#include "device/ui/iplogindialog.h"
#include "device/ui/logindialog.h"
#include "measurepanels/cleartemptooltipdialog.h"
#include "media/ui/mp4playerdialog.h"
#include "multiimg/exportmimgpdfdialog.h"
#include "multiimg/multiimgstatisticwidget.h"
#include "pdf/imagepdfoptwidget.h"
#include "pdf/pdfeditwidget.h"
#include "pdf/pdfgraphicsview.h"
#include "pdf/pdfgraphicsviewwidget.h"
#include "pdf/pdfpageoutput.h"
#include "platform/pingprobe.h"
#include "reportitems/pdfproxywidget.h"
#include "widgets/commonstyle.h"
#include "widgets/datetimepicker.h"
#include "widgets/exportdialogs.h"
#include "widgets/inputtextdialog.h"
#include "widgets/pdftemplateselectdialog.h"
#include "widgets/twochoicedialog.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QLayout>
#include <QSplitter>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <memory>

// Every text of the interface fits its box in every language the build ships: the pages of the main
// window at the smallest usual screen size, with photos open, each panel of their stacks and each
// popup laid over them; the dialogs; the report's items on screen and as they print.
class TestTextFit final : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this once before the other slots, and runs none of them if a check in it fails.
    void initTestCase();

    // Qt Test calls a slot ending in _data first and then runs its namesake once for each row, so
    // a cut text is reported under the name of its language.
    void pagesFit_data();
    void pagesFit();
    void dialogsFit_data();
    void dialogsFit();
    void joinedTextsReadApart_data();
    void joinedTextsReadApart();
    void buttonsReachable_data();
    void buttonsReachable();
};

namespace {

// The multi-image report's views over the program's settings, as the main window hands them.
MImgReportSettings reportSettings()
{
    SystemSettings &settings = SystemSettings::instance();
    return { ReportSettings(settings), UnitSettings(settings), FolderSettings(settings) };
}

using DialogFactory = std::function<QWidget *(QWidget *parent)>;

// Size of the main window in pagesFit() and of the bare parent page under the dialogs in
// dialogsFit(). buttonsReachable() takes its sizes from its own rows instead.
const QSize kWindowSize(1280, 720);

QStringList shippedTranslations()
{
    // Bare file names in name order, which keeps the rows in the same order from run to run.
    // Language and joinedTextsReadApart() put the directory in front again.
    return QDir(QStringLiteral(THERMAL_QM_DIR)).entryList({ QStringLiteral("main_*.qm") }, QDir::Files, QDir::Name);
}

// The translation of one file installed for the scope's life, as the main window installs it.
class Language final {
public:
    // A file that fails to load is not installed and leaves loaded() false. Callers have to check
    // that first, or the widgets would be measured without the row's translation.
    explicit Language(const QString &qmFile)
    {
        // The macro is joined to "/" at compile time, so THERMAL_QM_DIR must be defined as a
        // string literal.
        m_loaded = m_translator.load(QStringLiteral(THERMAL_QM_DIR "/") + qmFile);
        if (m_loaded)
            QCoreApplication::installTranslator(&m_translator);
    }
    // Removing a translator that was not installed does nothing, so a failed load needs no case of
    // its own.
    ~Language() { QCoreApplication::removeTranslator(&m_translator); }
    bool loaded() const { return m_loaded; }

private:
    // The application keeps only a pointer to an installed translator, so it has to live here for
    // as long as it is installed.
    QTranslator m_translator;
    bool m_loaded = false;
};

// Delivers the layout requests already queued, then runs the event loop for ms milliseconds so
// that timers and repaints they lead to are handled too. Texts measured before this could still
// have the boxes of the previous layout.
void settle(int ms = 100)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QTest::qWait(ms);
}

// Widgets shown over their parent by a click rather than laid out in it: hidden children outside
// any layout of a visible parent.
QList<QWidget *> hiddenPopups(QWidget *root)
{
    QList<QWidget *> popups;
    for (QWidget *widget : root->findChildren<QWidget *>()) {
        QWidget *parent = widget->parentWidget();
        // isHidden() is true for a widget hidden itself, not for one that is unseen because its
        // parent is. The parent must be visible, as show() on the child would otherwise bring
        // nothing into view. Windows of their own are left out.
        if (widget->isWindow() || !widget->isHidden() || !parent || !parent->isVisible())
            continue;
        // A hidden widget that its parent's layout holds has its place there and is no popup. This
        // also leaves out the other pages of a stacked widget, which walk() turns to by index.
        if (parent->layout() && parent->layout()->indexOf(widget) >= 0)
            continue;
        // A scroll area hides children of its own, such as the holders of scroll bars it does not
        // need. A widget without a size has no box to measure a text against.
        if (qobject_cast<QAbstractScrollArea *>(parent) || widget->size().isEmpty())
            continue;
        popups.append(widget);
    }
    return popups;
}

// The visible widgets under root, each other page of the stacks they show and each popup.
QStringList walk(QWidget *root)
{
    QStringList found = CutTexts::cutTexts(root);
    for (QStackedWidget *stack : root->findChildren<QStackedWidget *>()) {
        if (!stack->isVisible())
            continue;
        // The page found open is remembered and restored after the loop, so the steps below and
        // the caller see root as it was. With three pages and index 1 shown, the loop opens 0 and
        // 2, then goes back to 1.
        const int shown = stack->currentIndex();
        for (int index = 0; index < stack->count(); ++index) {
            if (index == shown)
                continue;
            stack->setCurrentIndex(index);
            settle(20);
            found += CutTexts::cutTexts(stack);
        }
        stack->setCurrentIndex(shown);
    }
    // Each shown list's items as its open popup lists them.
    for (QComboBox *combo : root->findChildren<QComboBox *>()) {
        if (!combo->isVisible() || combo->count() == 0)
            continue;
        // The list opens in a window of its own, so that window is searched and not the combo box.
        // Boxes without entries are skipped above because they open no list.
        combo->showPopup();
        settle(20);
        found += CutTexts::cutTexts(combo->view()->window());
        combo->hidePopup();
    }
    // The popups are listed once, before the first is shown. Each is raised above its siblings for
    // the search and hidden again, so it does not lie over the next one.
    for (QWidget *popup : hiddenPopups(root)) {
        popup->show();
        popup->raise();
        settle(20);
        found += CutTexts::cutTexts(popup);
        popup->hide();
    }
    // The passes overlap: a stack's search also covers whatever stays the same around its pages,
    // so one cut text can turn up several times.
    found.removeDuplicates();
    return found;
}

// The texts each item of the shown report prints past its clip, at the report's painter font.
QStringList printedCuts(const PdfEditWidget &editor)
{
    QStringList found;
    const ImagePdfOptWidget *document = editor.currentDocument();
    // A missing report counts as a finding. An empty list would let the caller pass without a
    // single item having been printed.
    if (!document)
        return { QStringLiteral("no report open") };
    for (int page = 0; page < document->pageCount(); ++page) {
        for (const PdfProxyWidget *item : document->page(page)->view()->items()) {
            // A new device for each item, so that texts() holds the texts of this item alone and a
            // finding can be put down to its name.
            CutTexts::RecordingDevice device(QSize(827, 1170), 100);
            QPainter painter(&device);
            QFont font = painter.font();
            // A size in pixels does not change with the resolution of the device, as a size in
            // points would.
            font.setPixelSize(14);
            painter.setFont(font);
            PdfPageOutput::printItem(&painter, *item, document->dataSource());
            // Painting is ended before the recorded texts are read.
            painter.end();
            for (const CutTexts::DrawnText &drawn : device.texts()) {
                // A null clip means that there is no edge to run past, so such a text is not
                // judged here.
                if (!drawn.painterClip.isNull() && CutTexts::runsPast(drawn.box, drawn.painterClip))
                    found.append(QStringLiteral("printed %1: \"%2\"").arg(item->itemName(), drawn.text));
            }
        }
    }
    return found;
}

// Whether the button is out of sight behind its ancestors: in a folded pane (nothing of it left) or
// scrolled out of its scroll area's view (reached by scrolling).
bool outOfSight(const QWidget *button, const QPoint &centre)
{
    const QWidget *window = button->window();
    // The part of the button that is left, in window coordinates. Each ancestor below the window
    // cuts it down: an 80 pixel wide button in a pane folded to width 0 ends empty, while in a
    // pane 50 wide a strip remains and the caller goes on to test its centre. The window itself is
    // not intersected, so a button beyond its edge is still reported.
    QRect left(button->mapTo(window, QPoint()), button->size());
    for (const QWidget *up = button->parentWidget(); up && up != window; up = up->parentWidget()) {
        const QRect upRect(up->mapTo(window, QPoint()), up->size());
        left &= upRect;
        // An ancestor is a viewport when its parent is a scroll area that names it as such. There
        // the centre decides: a button half scrolled away with its centre out of view counts as
        // out of sight.
        const auto *area = qobject_cast<const QAbstractScrollArea *>(up->parentWidget());
        if (area && area->viewport() == up && !upRect.contains(centre))
            return true;
    }
    return left.isEmpty();
}

// Class, object name and text of a widget for a failure message. A button without text, and any
// widget that is no button, shows its tool tip instead. Null is allowed because childAt() returns
// it where no child lies.
QString describe(const QWidget *widget)
{
    if (!widget)
        return QStringLiteral("nothing");
    const auto *button = qobject_cast<const QAbstractButton *>(widget);
    const QString text = button && !button->text().isEmpty() ? button->text() : widget->toolTip();
    return QStringLiteral("%1 %2 \"%3\"")
        .arg(QLatin1String(widget->metaObject()->className()), widget->objectName(), text);
}

// Every shown button of the window whose centre lies outside the window or under another widget.
QStringList unreachableButtons(QWidget *window)
{
    QStringList found;
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        // findChildren() also returns buttons of dialogs and popups parented to the window. Those
        // belong to other windows, and mapTo() needs the target to be an ancestor in the same one.
        if (!button->isVisible() || button->window() != window || button->size().isEmpty())
            continue;
        // The point a click aims at, in window coordinates: a button of 100 by 30 at the origin is
        // tested at (49, 14).
        const QPoint centre = button->mapTo(window, button->rect().center());
        if (outOfSight(button, centre))
            continue;
        QWidget *hit = window->childAt(centre);
        // Tested before the hit widget, since childAt() finds nothing outside the window and the
        // button would be reported as covered by nothing. A hit on a child of the button, such as
        // a label laid in it, counts as the button.
        if (!window->rect().contains(centre))
            found.append(describe(button) + QLatin1String(" outside the window"));
        else if (hit != button && !button->isAncestorOf(hit))
            found.append(describe(button) + QLatin1String(" covered by ") + describe(hit));
    }
    return found;
}

// Answers every address with no reply at once, so the IP login dialog can be built without sending
// anything over the network.
class NoPing final : public PingRunner {
public:
    bool ping(const QHostAddress &) const override { return false; }
};

} // namespace

// Lets a QVariant hold the factory, which a test data column requires. It stands at global scope
// and ahead of the first use of the type in addColumn() and QFETCH.
Q_DECLARE_METATYPE(DialogFactory)

void TestTextFit::initTestCase()
{
    // Points the standard locations of QStandardPaths at test ones. It comes before the settings
    // are loaded, so that any path taken from there is a test path; the album folder is emptied
    // further down.
    QStandardPaths::setTestModeEnabled(true);
    // Style and font decide how wide a text runs and how large its box is, so both are set before
    // any widget exists. The application takes ownership of the style.
    QApplication::setStyle(new CommonStyle(QColor(37, 40, 43)));
    QApplication::setFont(applicationFont());
    // The rows of three tests come from this list. If it is empty the run stops here and names the
    // directory.
    QVERIFY2(!shippedTranslations().isEmpty(), THERMAL_QM_DIR);
    SystemSettings::instance().loadSettings();
    QDir album(SystemSettings::instance().albumDir());
    QVERIFY(album.mkpath(QStringLiteral(".")));
    // Files left in the album by an earlier run would be opened along with the new photos and
    // change the counts.
    for (const QString &name : album.entryList(QDir::Files))
        album.remove(name);
    // Three photos that differ in the last digit of their names, 0 to 2. The tests list them by
    // name and take the first, which needs at least one to be there.
    for (int i = 0; i < 3; ++i) {
        const QString path = album.filePath(QStringLiteral("IMG2024030510111%1.jpg").arg(i));
        QVERIFY(!ReportFixtures::writeSavedPhoto(path, ReportFixtures::SavedPhotoOptions()).isEmpty());
    }
}

void TestTextFit::pagesFit_data()
{
    QTest::addColumn<QString>("qmFile");
    for (const QString &file : shippedTranslations())
        QTest::newRow(qPrintable(file)) << file;
}

void TestTextFit::pagesFit()
{
    QFETCH(QString, qmFile);
    // Declared ahead of the window, so it is installed while the window is built and removed only
    // after the window is destroyed.
    Language language(qmFile);
    QVERIFY(language.loaded());
    const QDir album(SystemSettings::instance().albumDir());
    QStringList photos;
    for (const QString &name : album.entryList({ QStringLiteral("*.jpg") }, QDir::Files, QDir::Name))
        photos.append(album.filePath(name));

    MainWindow window;
    window.resize(kWindowSize);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *pages = window.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    auto *nav = window.findChild<NavWidget *>(QStringLiteral("menuWidget"));
    QVERIFY(pages && nav);
    const auto showPage = [&](int page) {
        nav->selectPage(page);
        window.switchPage(page);
        settle(300);
    };
    window.delToAnalysis(photos.first());
    // The photo, the records and the report arrive while the event loop runs, so each is waited
    // for, up to 20 seconds. Going on earlier would measure pages whose fields are still empty.
    // The second wait asks for as many records as there are photos.
    QTRY_VERIFY_WITH_TIMEOUT(!Journey::mediaPage(window)->analysisWidget()->displayImage().isNull(), 20000);
    auto *multiImage = pages->findChild<MultiImgStatisticWidget *>();
    multiImage->loadFiles(photos);
    QTRY_COMPARE_WITH_TIMEOUT(multiImage->imageRecords().size(), photos.size(), 20000);
    showPage(MainWindow::ReportPage);
    auto *editor = pages->findChild<PdfEditWidget *>();
    editor->delOpenPdf(photos.first(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(editor->currentDocument() && !editor->isWaiting(), 20000);

    // Findings of all pages are gathered and compared once at the end, so that a single run lists
    // every cut text in this language.
    QStringList found;
    for (int page = 0; page < pages->count(); ++page) {
        showPage(page);
        if (page == 0) {
            auto *grid = pages->widget(0)->findChild<LazyFileBrowseListWidget *>();
            // An item view takes its mouse events on the viewport, and visualRect() is given in
            // the viewport's coordinates, so the click goes there.
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier,
                              grid->visualRect(grid->model()->index(0, 0)).center());
            settle(300);
        }
        for (const QString &cut : walk(pages->widget(page)))
            found.append(pages->widget(page)->objectName() + QLatin1String(": ") + cut);
        // The settings' panels fill their fields when chosen, as the user chooses them.
        if (page == MainWindow::SettingsPage) {
            auto *panels = pages->widget(page)->findChild<QWidget *>(QStringLiteral("navWidget"));
            QVERIFY(panels);
            for (QAbstractButton *panel : panels->findChildren<QAbstractButton *>()) {
                QTest::mouseClick(panel, Qt::LeftButton);
                settle(50);
                // Only what the click brought into view is searched; walk() has already been
                // through the page's stacks, lists and popups.
                for (const QString &cut : CutTexts::cutTexts(pages->widget(page)))
                    found.append(pages->widget(page)->objectName() + QLatin1String(": ") + cut);
            }
        }
    }
    found += CutTexts::cutTexts(window.findChild<QWidget *>(QStringLiteral("titleWidget")));
    // Prints the report opened above, so the editor must still have it as its current document.
    found += printedCuts(*editor);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

void TestTextFit::dialogsFit_data()
{
    QTest::addColumn<QString>("qmFile");
    QTest::addColumn<DialogFactory>("make");
    // The factories run after this function has returned, so the object that the dialog is given
    // has to be static. A lambda can also name a static without capturing it.
    static NoPing noPing;
    // Pairs of a row name and a factory. The dialog is built only when its row runs, after that
    // row's language has been installed; a dialog built here would be made before that.
    const QList<QPair<const char *, DialogFactory>> dialogs {
        { "add file",
          [](QWidget *p) { return new AddFileDialog(FolderSettings(SystemSettings::instance()), QString(), p); } },
        { "connect to file",
          [](QWidget *p) { return new ConnectToFileDialog(FolderSettings(SystemSettings::instance()), p); } },
        { "download", [](QWidget *p) { return new DownDialog(p); } },
        { "file select, photos",
          [](QWidget *p) { return new FileSelectDialog(FolderSettings(SystemSettings::instance()), p, 0, 2); } },
        { "file select, recordings",
          [](QWidget *p) { return new FileSelectDialog(FolderSettings(SystemSettings::instance()), p, 1, 1); } },
        { "login, cloud", [](QWidget *p) { return new LoginDialog(0, p); } },
        { "login, FTP", [](QWidget *p) { return new LoginDialog(1, p); } },
        { "login type", [](QWidget *p) { return new LoginTypeSelectDialog(p); } },
        { "device type",
          [](QWidget *p) {
              return new DevTypeSelectDialog({ 4, 6, 5, 7, 13, 14, 15 }, p);
          } },
        { "ip login", [](QWidget *p) { return new IpLoginDialog(noPing, p); } },
        { "clear tools", [](QWidget *p) { return new ClearTempToolTipDialog(p); } },
        { "preset", [](QWidget *p) { return new PresetTipDialog(1, p); } },
        { "chart tools",
          [](QWidget *p) {
              return new ToolChartSelectDialog({ QStringLiteral("R1"), QStringLiteral("L1") }, p);
          } },
        { "palette editor", [](QWidget *p) { return new ColorPaletteDialog(p); } },
        { "vexo", [](QWidget *p) { return new VexoAdjustDialog(p); } },
        { "export", [](QWidget *p) { return new ExportDialog(p); } },
        { "export type", [](QWidget *p) { return new ExportTypeDialog(p); } },
        { "report template", [](QWidget *p) { return new PdfTemplateSelectDialog(p); } },
        { "two choices",
          [](QWidget *p) {
              // Translated inside the factory for the same reason: the lookup has to happen under
              // the language of the row.
              return new TwoChoiceDialog(QCoreApplication::translate("AlbumFileActions", "是否删除"), p);
          } },
        { "date and time", [](QWidget *p) { return new DateTimeDialog(1.0, p); } },
        { "input text", [](QWidget *p) { return new InputTextDialog(p); } },
        { "multi-image pdf", [](QWidget *p) { return new ExportMimgPdfDialog(reportSettings(), 1.0, p); } },
        { "video player", [](QWidget *p) { return new Mp4PlayerDialog(p); } },
    };
    for (const QString &file : shippedTranslations()) {
        // Each language is paired with each dialog: two files and these 23 dialogs make 46 rows,
        // with names such as "main_en.qm, download".
        for (const auto &dialog : dialogs)
            QTest::addRow("%s, %s", qPrintable(file), dialog.first) << file << dialog.second;
    }
}

void TestTextFit::dialogsFit()
{
    QFETCH(QString, qmFile);
    QFETCH(DialogFactory, make);
    Language language(qmFile);
    QVERIFY(language.loaded());
    QWidget page;
    page.resize(kWindowSize);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // The page is the parent, yet the pointer owns the dialog. Declared after the page, it is
    // destroyed first and takes itself off the page's children, so it is not deleted twice.
    std::unique_ptr<QWidget> dialog(make(&page));
    // Shown with show(), which returns at once; exec() would block until someone closed the
    // dialog.
    dialog->show();
    settle(50);
    const QStringList found = walk(dialog.get());
    dialog->hide();
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

void TestTextFit::joinedTextsReadApart_data()
{
    QTest::addColumn<QString>("qmFile");
    QTest::addColumn<QByteArray>("context");
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<bool>("joinedAfter");
    // Messages that put a name (or a file pattern) straight before or after a translated text.
    const struct {
        // Context and source together are the lookup key and must match the text in the program
        // exactly. A mismatch gives an empty translation, and the row fails.
        const char *context;
        const char *source;
        bool joinedAfter; // the name follows the text
    } joined[] = {
        { "AlbumFileActions", "被占用或无权限，无法删除", false },
        { "AlbumDeviceController", "是否断开", true },
        { "RtAnalysisWidget", "是否断开", true },
        { "MultiImgStatisticWidget", "配置文件", true },
    };
    for (const QString &file : shippedTranslations()) {
        for (const auto &message : joined) {
            // Named by context because one source text stands under two contexts, each with a
            // translation of its own.
            QTest::addRow("%s, %s", qPrintable(file), message.context)
                << file << QByteArray(message.context) << QByteArray(message.source) << message.joinedAfter;
        }
    }
}

void TestTextFit::joinedTextsReadApart()
{
    QFETCH(QString, qmFile);
    QFETCH(QByteArray, context);
    QFETCH(QByteArray, source);
    QFETCH(bool, joinedAfter);
    // Asked directly and not installed. QCoreApplication::translate() would fall back to the
    // source text and hide a missing message; this call returns an empty string.
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(THERMAL_QM_DIR "/") + qmFile));
    const QString text = translator.translate(context.constData(), source.constData());
    // Has to come before the edge is read, as front() and back() must not be called on an empty
    // string.
    QVERIFY2(!text.isEmpty(), source.constData());
    // The side that meets the name. If the name follows, "Disconnect " passes through its last
    // character, while "Disconnect" would run into the name and fails.
    const QChar edge = joinedAfter ? text.back() : text.front();
    QVERIFY2(edge.isSpace(), qPrintable(QLatin1Char('"') + text + QLatin1Char('"')));
}

void TestTextFit::buttonsReachable_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<float>("scale");
    QTest::newRow("1280x720") << QSize(1280, 720) << 1.0f;
    QTest::newRow("1366x768") << QSize(1366, 768) << 1.0f;
    QTest::newRow("1600x900") << QSize(1600, 900) << 1.0f;
    QTest::newRow("1920x1080") << QSize(1920, 1080) << 1.0f;
    QTest::newRow("1920x1080 at 150 %") << QSize(1920, 1080) << 1.5f;
}

// Every button of every page is shown whole and takes its click, and on the analysis page each side
// column the page folds opens on demand and closes again, with nothing covered either way.
void TestTextFit::buttonsReachable()
{
    QFETCH(QSize, size);
    QFETCH(float, scale);
    Language language(QStringLiteral("main_en.qm"));
    QVERIFY(language.loaded());
    const QDir album(SystemSettings::instance().albumDir());
    MainWindow window;
    window.setGeometry(QRect(QPoint(0, 0), size));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Scale 1 stands for 96 dpi, so the row with 1.5 passes 144 while the window keeps its 1920 by
    // 1080 pixels.
    window.applyLogicalDpi(96.0 * scale);
    auto *pages = window.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    auto *nav = window.findChild<NavWidget *>(QStringLiteral("menuWidget"));
    QVERIFY(pages && nav);
    // The analysis page is checked with a photo open, and the wait below holds until its image is
    // there.
    window.delToAnalysis(album.filePath(album.entryList({ QStringLiteral("*.jpg") }, QDir::Files, QDir::Name).first()));
    QTRY_VERIFY_WITH_TIMEOUT(!Journey::mediaPage(window)->analysisWidget()->displayImage().isNull(), 20000);

    QStringList found;
    const auto check = [&](const QString &where) {
        // Every check waits first, because positions read straight after a page or column change
        // could be those of the old layout.
        settle(300);
        for (const QString &problem : unreachableButtons(&window))
            found.append(where + QLatin1String(": ") + problem);
    };
    for (int page = 0; page < pages->count(); ++page) {
        nav->selectPage(page);
        window.switchPage(page);
        check(pages->widget(page)->objectName());
    }
    // The loop ended on the last page. The splitters read below belong to the analysis page, so it
    // is brought back and laid out first.
    nav->selectPage(MainWindow::MediaAnalysisPage);
    window.switchPage(MainWindow::MediaAnalysisPage);
    settle(300);
    QWidget *media = Journey::mediaPage(window);
    auto *results = media->findChild<QSplitter *>(QStringLiteral("splitter"));
    auto *columns = media->findChild<QSplitter *>(QStringLiteral("splitter_main"));
    // Each button is paired with a function that reads the present size of the pane it opens, 0
    // when folded. value() also gives 0 for an index the splitter lacks, so a pane that is not
    // there fails the check after the click.
    const QList<QPair<const char *, std::function<int()>>> toggles {
        { "resultExpandBtn", [&] { return results->sizes().value(0); } },
        { "rightExpandBtn", [&] { return columns->sizes().value(1); } },
    };
    for (const auto &toggle : toggles) {
        auto *button = media->findChild<QAbstractButton *>(QLatin1String(toggle.first));
        QVERIFY(button);
        if (toggle.second() > 0) {
            QVERIFY2(button->isHidden(), toggle.first); // the page has room for the column
            continue;
        }
        // The pane is folded, so its button has to be on show, or the user could not open it.
        QVERIFY2(button->isVisible(), toggle.first);
        QTest::mouseClick(button, Qt::LeftButton);
        // Read right after the click with no wait between, so the pane has to open while the click
        // is being handled.
        QVERIFY2(toggle.second() > 0, toggle.first);
        check(QLatin1String(toggle.first) + QLatin1String(" opened"));
        // The same button closes the pane again, which also leaves the page as it was for the next
        // toggle.
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY2(toggle.second() == 0, toggle.first);
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

// Supplies main(), which creates the QApplication and runs the slots. The class is declared in a
// .cpp file, so its moc output is included after it.
QTEST_MAIN(TestTextFit)
#include "tst_textfit.moc"
