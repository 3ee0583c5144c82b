/*
 * Runs a real, shown main window through clicks, emitted signals and DPI calls, then checks what
 * becomes visible in its pages, toast, title bar, settings and stores. Qt Test calls
 * initTestCase() once to redirect the standard paths and start a private system bus, and init()
 * and cleanup() give each test function, and each data row, a fresh window. Pages come into being
 * when first shown, so tests that need signals between pages call buildAllPages() first. The
 * settings and favourites singletons and the application font outlive a window, so tests that
 * touch them set or restore them themselves.
 */
#include "analysis/mediaanalyiswidget.h"
#include "app/mainwindow.h"
#include "app/navwidget.h"
#include "base/favoritejson.h"
#include "base/systemsettings.h"
#include "browsing/browsingpage.h"
#include "device/ui/networkwidget.h"
#include "multiimg/multiimgstatisticwidget.h"
#include "pdf/pdfeditwidget.h"
#include "realtime/rtanalysiswidget.h"
#include "setting/settingwidget.h"
#include "support/privatedbus.h"
#include "widgets/autowidthbtn.h"
#include "widgets/labels.h"
#include "widgets/tipwidget.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

using windowhit::HitCode;
// Lets a HitCode travel in a QVariant, which the data table column and QFETCH in hitTest() need.
Q_DECLARE_METATYPE(windowhit::HitCode)

class TestMainWindow final : public QObject {
    Q_OBJECT
private slots:
    // Qt Test finds these slots by name and runs the test slots in declaration order. A slot
    // ending in _data fills the table for the slot of the same name, which then runs once per row.
    void initTestCase();
    void init();
    void cleanup();

    void formHoldsTheSixPagesInOrder();
    void pagesAreBuiltWhenFirstShown();
    void pageBuiltAfterADpiChangeFollowsIt();
    void startMinimumIsThatOfAllPages();
    void darkThemeShows();
    void navigationSwitchesAndRefreshes();
    void pageJumpsCheckTheNavigation_data();
    void pageJumpsCheckTheNavigation();
    void everyPageToastReachesTheTip();
    void toastWithViewLinkAndAddedFile_data();
    void toastWithViewLinkAndAddedFile();
    void emptyMessageStillReportsTheAddedFile();
    void routesIntoThePagesAreMade();
    void httpResults_data();
    void httpResults();
    void dpiChangeBroadcastsOnceInOrder();
    void hitTest_data();
    void hitTest();
    void maximiseToggleFollowsTheState();
    void suspendMinimisesTheWindow();
    void delayedStartRemovesLeftoverVoiceNotes();
    void closeSavesTheStores();

private:
    // Turns a row's text into a position in window coordinates: either a named spot such as
    // "logo", or "x,y" where a negative number counts back from the right or bottom edge.
    QPoint windowPoint(const QString &where) const;

    // The system bus of the windows: a private one, on which a peer owns logind's name.
    TestPeers::PrivateDBus m_systemBus;
    // Declared after the bus, so it would be destroyed before it. Normally cleanup() has already
    // emptied it.
    std::unique_ptr<MainWindow> m_window;
};

namespace {

// Finds a page by object name and type together. The result is null while that page has not been
// built, which some tests rely on.
template<typename T> T *page(MainWindow &window, const char *name)
{
    return window.findChild<T *>(QLatin1String(name));
}

QStackedWidget *stack(MainWindow &window)
{
    return window.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
}

NavWidget *nav(MainWindow &window)
{
    return window.findChild<NavWidget *>(QStringLiteral("menuWidget"));
}

NetWorkWidget *netWidget(MainWindow &window)
{
    return window.findChild<NetWorkWidget *>(QStringLiteral("netWidget"));
}

AutoWidthBtn *loginButton(MainWindow &window)
{
    return netWidget(window)->findChild<AutoWidthBtn *>(QStringLiteral("loginBtn"));
}

// Each page is built when it is first shown: shows every page once, then the album again.
void buildAllPages(MainWindow &window)
{
    // Starts at the live page because the album is already the current page of a new window.
    for (int id = MainWindow::LivePage; id < MainWindow::PageCount; ++id)
        window.switchPage(id);
    window.switchPage(MainWindow::AlbumPage);
}

} // namespace

void TestMainWindow::initTestCase()
{
    // Sends QStandardPaths lookups to test locations, so the stores written and removed here are
    // not the user's own.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_systemBus.start());
    // Must be set before the first window exists: the system bus connection is opened once per
    // process, and the address is read at that moment.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", m_systemBus.address().toUtf8());
    QDBusConnection logind = QDBusConnection::connectToBus(m_systemBus.address(), QStringLiteral("logind"));
    // Owning logind's name on this bus makes signals sent through this connection come from the
    // service a listener expects. suspendMinimisesTheWindow() picks the connection up again by its
    // name, "logind".
    QVERIFY(logind.registerService(QStringLiteral("org.freedesktop.login1")));
}

void TestMainWindow::init()
{
    m_window = std::make_unique<MainWindow>();
    // A size well above the edge strips keeps the fixed points of hitTest(), such as 500,300, in
    // the page area.
    m_window->setGeometry(100, 80, 1000, 600);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestMainWindow::cleanup()
{
    // Runs after a failed test too, so no window or connection carries over to the next one.
    m_window.reset();
}

void TestMainWindow::formHoldsTheSixPagesInOrder()
{
    const QStringList names
        = { QStringLiteral("browsingPage"),  QStringLiteral("rtAnalysisPage"), QStringLiteral("mediaAnalysisPage"),
            QStringLiteral("mimgcountPage"), QStringLiteral("pdfEditPage"),    QStringLiteral("settingPage") };
    QStackedWidget *pages = stack(*m_window);
    buildAllPages(*m_window);
    QCOMPARE(pages->count(), names.size());
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(pages->widget(i)->objectName(), names.at(i));
    QCOMPARE(pages->currentIndex(), 0);
    QVERIFY(m_window->windowFlags() & Qt::FramelessWindowHint);
    // The title bar height follows the font: a font height of 17 px gives 35 px.
    QCOMPARE(m_window->findChild<QWidget *>(QStringLiteral("titleWidget"))->height(),
             m_window->fontMetrics().height() + 18);
}

// The live, analysis and report pages are built once, in their places, when first shown, with their
// routes whichever of two linked pages comes first.
void TestMainWindow::pagesAreBuiltWhenFirstShown()
{
    QStackedWidget *pages = stack(*m_window);
    // The stack has its full count before the three pages checked below exist, so page numbers are
    // valid as indexes from the start.
    QCOMPARE(pages->count(), int(MainWindow::PageCount));
    QCOMPARE(pages->currentWidget(), page<BrowsingPage>(*m_window, "browsingPage"));
    QVERIFY(!m_window->findChild<RtAnalysisWidget *>());
    QVERIFY(!m_window->findChild<MediaAnalyisWidget *>());
    QVERIFY(!m_window->findChild<PdfEditWidget *>());

    // Builds the report page before the analysis page, the reverse of their order in the stack, to
    // test the link between them that way round.
    m_window->switchPage(MainWindow::ReportPage);
    auto *report = page<PdfEditWidget>(*m_window, "pdfEditPage");
    QVERIFY(report);
    QCOMPARE(pages->currentWidget(), report);
    QCOMPARE(pages->count(), int(MainWindow::PageCount));
    QVERIFY(!m_window->findChild<MediaAnalyisWidget *>());
    // The toast shows that the page's signals were connected while it was being built.
    emit report->showTip(QStringLiteral("report"));
    QCOMPARE(m_window->findChild<TipWidget *>()->message(), QStringLiteral("report"));

    // Leaves the report page, so that the jump below has to both build the analysis page and make
    // it current.
    m_window->switchPage(MainWindow::SettingsPage);
    emit page<BrowsingPage>(*m_window, "browsingPage")->toAnalysis(QStringLiteral("/album/a.jpg"));
    auto *media = page<MediaAnalyisWidget>(*m_window, "mediaAnalysisPage");
    QVERIFY(media);
    QCOMPARE(pages->currentWidget(), media);
    // Building a page late must not shift its neighbours, since the navigation addresses pages by
    // index.
    QCOMPARE(pages->indexOf(media), int(MainWindow::MediaAnalysisPage));
    QCOMPARE(pages->indexOf(report), int(MainWindow::ReportPage));
    QCOMPARE(pages->indexOf(page<SettingWidget>(*m_window, "settingPage")), int(MainWindow::SettingsPage));
    // disconnect() returns true only if the connection existed, so this shows that building the
    // second page of the pair made the link.
    QVERIFY(QObject::disconnect(report, &PdfEditWidget::setPdfSelectTemplateType, media,
                                &MediaAnalyisWidget::setPdfSelectTemplateType));

    // Coming back must reuse the first report page. A second instance would lose its state and
    // double its routes.
    m_window->switchPage(MainWindow::ReportPage);
    QCOMPARE(m_window->findChildren<PdfEditWidget *>().size(), 1);
    QCOMPARE(pages->currentWidget(), report);
}

// A page built after the screen's DPI changed is laid out for the new DPI, as one built before.
void TestMainWindow::pageBuiltAfterADpiChangeFollowsIt()
{
    // Picks a DPI that differs from the current one, because applying the same DPI again changes
    // nothing. At scale 1.5 (144 DPI) it takes 120, otherwise 144.
    const double dpi = m_window->dpiScale() == 1.5f ? 120.0 : 144.0;
    m_window->applyLogicalDpi(dpi);
    m_window->switchPage(MainWindow::ReportPage);
    // 96 DPI is scale 1, so 144 gives 1.5 and 120 gives 1.25.
    QCOMPARE(page<PdfEditWidget>(*m_window, "pdfEditPage")->scaleFactor(), dpi / 96.0);
    // The application font changes with the DPI and outlives the window, so it is put back for the
    // tests that follow.
    m_window->applyLogicalDpi(96.0);
}

// The window's minimum, which places and sizes the first window, is as wide as that of all pages
// (a page's minimum height may grow once it is shown, with or without the others).
void TestMainWindow::startMinimumIsThatOfAllPages()
{
    const auto minimum = [this] {
        // Qt recomputes layouts later, through posted events. Activating them here makes the size
        // hints current before they are read.
        for (QWidget *widget : m_window->findChildren<QWidget *>()) {
            if (widget->layout())
                widget->layout()->activate();
        }
        // Takes the larger of the layout's hint and the explicitly set minimum, separately for
        // width and height.
        return m_window->minimumSizeHint().expandedTo(m_window->minimumSize());
    };
    const int atStart = minimum().width();
    buildAllPages(*m_window);
    QCOMPARE(atStart, minimum().width());
}

void TestMainWindow::darkThemeShows()
{
    // The page below the title bar is one of the theme's dark greys, whichever panel lies there.
    const QImage image = m_window->grab().toImage();
    // Samples the middle column 20 px above the bottom edge, clear of the title bar. The brightest
    // channel must stay below 64 of 255.
    const QColor colour(image.pixel(image.width() / 2, image.height() - 20));
    QVERIFY2(qMax(colour.red(), qMax(colour.green(), colour.blue())) < 64, qPrintable(colour.name()));
}

void TestMainWindow::navigationSwitchesAndRefreshes()
{
    QTest::mouseClick(nav(*m_window)->button(4), Qt::LeftButton);
    QCOMPARE(stack(*m_window)->currentIndex(), 4);
    m_window->switchPage(5);
    QCOMPARE(stack(*m_window)->currentIndex(), 5);
    // One past the last page and one before the first: both are ignored and the current page stays
    // at 5.
    m_window->switchPage(6);
    m_window->switchPage(-1);
    QCOMPARE(stack(*m_window)->currentIndex(), 5);
}

void TestMainWindow::pageJumpsCheckTheNavigation_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<int>("page");
    QTest::newRow("album opens a file") << "toAnalysis" << 2;
    QTest::newRow("album opens files") << "toAnalysiss" << 2;
    QTest::newRow("toast link opens a file") << "tipToAnalysis" << 2;
    QTest::newRow("album asks for live view") << "toSwitchRtAnalysis" << 1;
    // The number is the stack index where the jump must end, which is also the id of the
    // navigation button.
    QTest::newRow("analysis opens a report") << "openPdf" << 4;
}

void TestMainWindow::pageJumpsCheckTheNavigation()
{
    QFETCH(QString, route);
    QFETCH(int, page);
    // The fetched variable "page" hides the helper template of that name, hence the leading "::".
    auto *album = ::page<BrowsingPage>(*m_window, "browsingPage");
    buildAllPages(*m_window);
    // Created after the pages are built, so it records just the jump under test.
    QSignalSpy navSwitched(nav(*m_window), &NavWidget::switchPage);
    if (route == QLatin1String("toAnalysis"))
        emit album->toAnalysis(QStringLiteral("/album/a.jpg"));
    else if (route == QLatin1String("toAnalysiss"))
        emit album->toAnalysiss({ QStringLiteral("/album/a.jpg"), QStringLiteral("/album/b.jpg") });
    else if (route == QLatin1String("tipToAnalysis"))
        emit m_window->findChild<TipWidget *>()->toAnalysis(QStringLiteral("/album/a.ktr"));
    else if (route == QLatin1String("toSwitchRtAnalysis"))
        emit album->toSwitchRtAnalysis();
    else
        emit ::page<MediaAnalyisWidget>(*m_window, "mediaAnalysisPage")->openPdf(QStringLiteral("/album/a.jpg"), 2);
    QCOMPARE(stack(*m_window)->currentIndex(), page);
    // The jump has to mark the right button without the navigation emitting switchPage, which
    // stands for a choice made in the navigation itself.
    QVERIFY(nav(*m_window)->button(page)->isChecked());
    QCOMPARE(nav(*m_window)->currentId(), page);
    QCOMPARE(navSwitched.count(), 0);
}

void TestMainWindow::everyPageToastReachesTheTip()
{
    buildAllPages(*m_window);
    auto *tip = m_window->findChild<TipWidget *>();
    // A failed check returns from the lambda but not from the test, so the remaining senders are
    // still tried.
    const auto expectTip = [tip](const QString &message) {
        QCOMPARE(tip->message(), message);
        QVERIFY(tip->isVisible());
    };
    emit ::page<BrowsingPage>(*m_window, "browsingPage")->showTip(QStringLiteral("album"));
    expectTip(QStringLiteral("album"));
    emit ::page<RtAnalysisWidget>(*m_window, "rtAnalysisPage")->showTip(QStringLiteral("live"));
    expectTip(QStringLiteral("live"));
    emit ::page<MediaAnalyisWidget>(*m_window, "mediaAnalysisPage")->showTip(QStringLiteral("media"));
    expectTip(QStringLiteral("media"));
    emit ::page<MultiImgStatisticWidget>(*m_window, "mimgcountPage")->showTip(QStringLiteral("multi"));
    expectTip(QStringLiteral("multi"));
    emit netWidget(*m_window)->showTip(QStringLiteral("network"));
    expectTip(QStringLiteral("network"));
    emit ::page<PdfEditWidget>(*m_window, "pdfEditPage")->showTip(QStringLiteral("report"));
    expectTip(QStringLiteral("report"));

    int h = m_window->fontMetrics().height();
    // Rounds an odd font height up to an even one: 17 becomes 18, which gives a toast 38 px high.
    h += h % 2;
    QCOMPARE(tip->height(), h + 20);
    QCOMPARE(tip->width(), tip->tipWidth(QStringLiteral("report")));
    // The toast is centred on the whole window and sits 26 px below the top of the page area.
    QCOMPARE(tip->x(), (m_window->width() - tip->width()) / 2);
    QCOMPARE(tip->y(), stack(*m_window)->y() + 26);
    // A toast sent through showTip has no file to open, so its link stays hidden.
    QVERIFY(tip->linkButton()->isHidden());
}

void TestMainWindow::toastWithViewLinkAndAddedFile_data()
{
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("type");
    // The expected type goes with the kind of file: 1 for the video, 2 for the PDF and 0 for the
    // photo.
    QTest::newRow("live view records a video") << "rtAnalysisPage"
                                               << "/album/d/v.mp4" << 1;
    QTest::newRow("multi-image writes a report") << "mimgcountPage"
                                                 << "/reports/m.pdf" << 2;
    QTest::newRow("report editor saves a photo") << "pdfEditPage"
                                                 << "/album/p.jpg" << 0;
}

void TestMainWindow::toastWithViewLinkAndAddedFile()
{
    QFETCH(QString, sender);
    QFETCH(QString, path);
    QFETCH(int, type);
    buildAllPages(*m_window);
    QSignalSpy added(m_window.get(), &MainWindow::toAddModifyDir);
    QObject *source = m_window->findChild<QWidget *>(sender);
    // Emitted by name because the three senders are different classes. The argument types must
    // match the signal's signature exactly, or invokeMethod() returns false and the check fails.
    QVERIFY(QMetaObject::invokeMethod(source, "showTipAndView", Q_ARG(QString, QStringLiteral("saved")),
                                      Q_ARG(QString, path), Q_ARG(bool, true)));
    auto *tip = m_window->findChild<TipWidget *>();
    QCOMPARE(tip->message(), QStringLiteral("saved"));
    QVERIFY(!tip->linkButton()->isHidden());
    QCOMPARE(added.count(), 1);
    // The directory is reported, not the file: "/album/d/v.mp4" arrives as "/album/d".
    QCOMPARE(added.at(0).at(0).toString(), path.left(path.lastIndexOf(QLatin1Char('/'))));
    QCOMPARE(added.at(0).at(1).toInt(), type);
}

void TestMainWindow::emptyMessageStillReportsTheAddedFile()
{
    QSignalSpy added(m_window.get(), &MainWindow::toAddModifyDir);
    auto *tip = m_window->findChild<TipWidget *>();
    // The last argument alone decides whether the file is reported. With true, the count becomes 1
    // even though there is no text to show; with false, it stays at 1 although there is.
    m_window->showTipAndView(QString(), QStringLiteral("/album/x/clip.mp4"), true);
    QVERIFY(tip->message().isEmpty());
    QCOMPARE(added.count(), 1);
    m_window->showTipAndView(QStringLiteral("no add"), QStringLiteral("/album/x/clip.mp4"), false);
    QCOMPARE(added.count(), 1);
}

// A route that has no visible effect yet is checked by taking it down: disconnect succeeds only for
// a connection that exists.
void TestMainWindow::routesIntoThePagesAreMade()
{
    MainWindow *w = m_window.get();
    buildAllPages(*w);
    auto *album = page<BrowsingPage>(*w, "browsingPage");
    auto *live = page<RtAnalysisWidget>(*w, "rtAnalysisPage");
    auto *media = page<MediaAnalyisWidget>(*w, "mediaAnalysisPage");
    auto *report = page<PdfEditWidget>(*w, "pdfEditPage");
    auto *settings = page<SettingWidget>(*w, "settingPage");

    // Font sizes reach the pages and the navigation.
    emit w->dpiToChangedUI(1.5f, 21);
    // The signal was emitted directly, without a DPI change, so a size of 21 can only have come
    // from its argument.
    for (int i = 0; i < stack(*w)->count(); ++i)
        QCOMPARE(stack(*w)->widget(i)->font().pixelSize(), 21);
    // 19 differs from the 21 sent before, so a match shows that this signal reached the navigation
    // and the login button.
    emit w->toUpdateFontSize(19);
    QCOMPARE(nav(*w)->button(5)->font().pixelSize(), 19);
    QCOMPARE(loginButton(*w)->font().pixelSize(), 19);

    // Each check uses up the connection it tests. That does no harm, as the window is discarded
    // after this test.
    QVERIFY(
        QObject::disconnect(w, &MainWindow::disconnectDevSignals, live, &RtAnalysisWidget::delDisconnectDevSignals));
    QVERIFY(QObject::disconnect(w, &MainWindow::disconnectDevSignals, album, &BrowsingPage::delDisconnectDevSignals));
    QVERIFY(QObject::disconnect(media, &MediaAnalyisWidget::toUpdateImgThumbnail, album,
                                &BrowsingPage::delUpdateImgThumbnail));
    QVERIFY(QObject::disconnect(media, &MediaAnalyisWidget::toAddModifyDir, album, &BrowsingPage::addModifyDir));
    QVERIFY(QObject::disconnect(report, &PdfEditWidget::setPdfSelectTemplateType, media,
                                &MediaAnalyisWidget::setPdfSelectTemplateType));
    QVERIFY(QObject::disconnect(w, &MainWindow::toAddModifyDir, album, &BrowsingPage::addModifyDir));
    QVERIFY(QObject::disconnect(settings, &SettingWidget::toChangeLanguage, w, &MainWindow::changeLanguage));

    NetWorkWidget *net = netWidget(*w);
    QCOMPARE(net->parentWidget()->objectName(), QStringLiteral("titleWidget"));
    QVERIFY(QObject::disconnect(net, &NetWorkWidget::toLoginOut, live, &RtAnalysisWidget::delDisconnect));
    QVERIFY(QObject::disconnect(album, &BrowsingPage::requestIpLogin, net, &NetWorkWidget::delRequestIpLogin));
    QVERIFY(QObject::disconnect(live, &RtAnalysisWidget::requestIpLogin, net, &NetWorkWidget::delRequestIpLogin));
    QVERIFY(QObject::disconnect(live, &RtAnalysisWidget::requestLenAndTempGear, net,
                                &NetWorkWidget::getLensTypeAndTempGear));
    QVERIFY(QObject::disconnect(live, &RtAnalysisWidget::setTempGearToDev, net, &NetWorkWidget::addTempGearData));
}

void TestMainWindow::httpResults_data()
{
    QTest::addColumn<bool>("failed");
    QTest::addColumn<int>("command");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("toast");
    // Command 0 is the login, the one success that shows a toast. The other successes expect an
    // empty message.
    QTest::newRow("login") << false << 0 << QVariant() << QString::fromUtf8("登陆成功");
    QTest::newRow("lens type") << false << 7 << QVariant(3) << QString();
    QTest::newRow("temperature gear") << false << 8 << QVariant(2) << QString();
    const float values[] = { 0.5f, 1.25f, 7.0f };
    // Ten bytes hold two whole floats and two bytes of a third. The incomplete one must be
    // dropped, leaving 0.5 and 1.25.
    QTest::newRow("lens compensation, 10 bytes")
        << false << 9 << QVariant(QByteArray(reinterpret_cast<const char *>(values), 10)) << QString();
    // For a failed login the value picks the text: -1 means a wrong name or password, while 4
    // gives the general message.
    QTest::newRow("refused login") << true << 0 << QVariant(-1) << QString::fromUtf8("用户名密码有误，登陆失败");
    QTest::newRow("failed login") << true << 0 << QVariant(4) << QString::fromUtf8("登陆失败");
    QTest::newRow("network error") << true << 8 << QVariant(4) << QString::fromUtf8("网络异常");
}

void TestMainWindow::httpResults()
{
    QFETCH(bool, failed);
    QFETCH(int, command);
    QFETCH(QVariant, value);
    QFETCH(QString, toast);
    SystemSettings &settings = SystemSettings::instance();
    // The settings outlive the window, so the state is set for each row. Starting logged in makes
    // a logout visible.
    settings.setLoggedIn(true);
    NetWorkWidget *net = netWidget(*m_window);
    const QString loginText = loginButton(*m_window)->btnText();
    QSignalSpy loggedOut(net, &NetWorkWidget::toLoginOut);
    // Emits the network widget's own result signals, so the window's handling is tested without
    // any HTTP request.
    if (failed)
        emit net->httpOccurError(command, value.toInt());
    else
        emit net->httpExecutSuccessful(command, value);
    auto *tip = m_window->findChild<TipWidget *>();
    QCOMPARE(tip->message(), toast);
    // A failure counts as a network error when it belongs to any command but the login, as in the
    // row with command 8.
    const bool networkError = failed && command != 0;
    QCOMPARE(settings.isLoggedIn(), !networkError);
    // Only a network error logs out; a failed login leaves the login area as it was.
    QCOMPARE(loggedOut.count(), networkError ? 1 : 0);
    QCOMPARE(loginButton(*m_window)->btnText(), networkError ? QString::fromUtf8("登陆") : loginText);
    if (!failed && command == 7)
        QCOMPARE(settings.lensType(), 3);
    if (!failed && command == 8)
        QCOMPARE(settings.tempGear(), 2);
    if (!failed && command == 9)
        QCOMPARE(settings.lensCompensation(), QVector<float>({ 0.5f, 1.25f }));
}

void TestMainWindow::dpiChangeBroadcastsOnceInOrder()
{
    QStringList order;
    connect(m_window.get(), &MainWindow::toUpdateFontSize, this,
            [&order](int size) { order << QStringLiteral("font %1").arg(size); });
    connect(m_window.get(), &MainWindow::dpiToChangedUI, this,
            [&order](float factor, int size) { order << QStringLiteral("ui %1 %2").arg(factor).arg(size); });

    // Scale times 96 is the DPI already in use, so nothing may be broadcast.
    m_window->applyLogicalDpi(m_window->dpiScale() * 96.0);
    QVERIFY(order.isEmpty());

    // Again a DPI other than the current one: 144 if the scale is 1.25, otherwise 120.
    const double dpi = m_window->dpiScale() == 1.25f ? 144.0 : 120.0;
    m_window->applyLogicalDpi(dpi);
    const QString factor = QString::number(dpi / 96.0);
    const QString size = dpi == 120.0 ? QStringLiteral("17") : QStringLiteral("21");
    // The font size goes out before the scale. For 120 DPI the list is "font 17", then "ui 1.25
    // 17".
    QCOMPARE(order,
             QStringList({ QLatin1String("font ") + size, QLatin1String("ui ") + factor + QLatin1String(" ") + size }));
    QCOMPARE(QApplication::font().pixelSize(), size.toInt());
    QCOMPARE(m_window->findChild<SvgLabel *>(QStringLiteral("logoLabel"))->width(), dpi == 120.0 ? 202 : 242);
    const int h = m_window->fontMetrics().height();
    QCOMPARE(m_window->findChild<QPushButton *>(QStringLiteral("closeBtn"))->size(), QSize(h, h));
    QCOMPARE(m_window->findChild<TipWidget *>()->font().pixelSize(), size.toInt());

    m_window->applyLogicalDpi(dpi); // the same screen DPI again
    // Still the two entries from the first call, so repeating a DPI sends nothing.
    QCOMPARE(order.size(), 2);
    // Restores the application font for later tests, as it is shared by the whole process.
    m_window->applyLogicalDpi(96.0);
}

QPoint TestMainWindow::windowPoint(const QString &where) const
{
    const auto centreOf = [this](const char *name) {
        auto *widget = m_window->findChild<QWidget *>(QLatin1String(name));
        return widget->mapTo(m_window.get(), widget->rect().center());
    };
    if (where == QLatin1String("logo"))
        return centreOf("logoLabel");
    if (where == QLatin1String("nav button"))
        return centreOf("mediaAnalysisBtn");
    if (where == QLatin1String("min button"))
        return centreOf("minBtn");
    if (where == QLatin1String("empty title")) { // the stretch between the navigation and the login area
        const auto leftOf = [this](const char *name) {
            return m_window->findChild<QWidget *>(QLatin1String(name))->mapTo(m_window.get(), QPoint(0, 0)).x();
        };
        const int navRight = leftOf("menuWidget") + nav(*m_window)->width();
        // Half way between the right end of the navigation and the left end of the login area, at
        // y = 10, which is below the strip that resizes the top edge.
        return QPoint((navRight + leftOf("netWidget")) / 2, 10);
    }
    const QStringList xy = where.split(QLatin1Char(','));
    const int x = xy.at(0).toInt();
    const int y = xy.at(1).toInt();
    // In a window 1000 px wide, x = -1 becomes 999, the last column. Zero counts as a position
    // from the left or top.
    return QPoint(x < 0 ? m_window->width() + x : x, y < 0 ? m_window->height() + y : y);
}

void TestMainWindow::hitTest_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<HitCode>("code");
    QTest::newRow("top-left corner") << "2,2" << HitCode::TopLeft;
    QTest::newRow("top-right corner") << "-2,2" << HitCode::TopRight;
    QTest::newRow("bottom-left corner") << "1,-1" << HitCode::BottomLeft;
    QTest::newRow("bottom-right corner") << "-1,-3" << HitCode::BottomRight;
    // The left strip covers x = 0 to 3, and the next row pins its end at 4. A y of 300 stays clear
    // of the corners and the title bar.
    QTest::newRow("left edge") << "3,300" << HitCode::Left;
    QTest::newRow("4 px in is not the left edge") << "4,300" << HitCode::Client;
    QTest::newRow("right edge") << "-1,300" << HitCode::Right;
    // The resize strip wins over the title bar, or the window could not be resized from its top
    // edge.
    QTest::newRow("top edge, inside the title bar") << "500,0" << HitCode::Top;
    QTest::newRow("bottom edge") << "500,-2" << HitCode::Bottom;
    QTest::newRow("page area") << "500,300" << HitCode::Client;
    QTest::newRow("logo is caption") << "logo" << HitCode::Caption;
    QTest::newRow("empty title bar is caption") << "empty title" << HitCode::Caption;
    // Buttons in the title bar must report Client. As caption, a press on them would be taken for
    // moving the window.
    QTest::newRow("navigation button stays clickable") << "nav button" << HitCode::Client;
    QTest::newRow("window button stays clickable") << "min button" << HitCode::Client;
}

void TestMainWindow::hitTest()
{
    QFETCH(QString, where);
    QFETCH(HitCode, code);
    // The helper expects screen coordinates, so the window position is mapped first.
    const QPoint global = m_window->mapToGlobal(windowPoint(where));
    QCOMPARE(m_window->framelessHelper()->hitTest(global), code);
}

void TestMainWindow::maximiseToggleFollowsTheState()
{
    auto *button = m_window->findChild<QPushButton *>(QStringLiteral("normalBtn"));
    // QIcon has no equality operator, so icons are compared by the pixels they render at 16 by 16.
    const auto iconImage = [](const QIcon &icon) { return icon.pixmap(16, 16).toImage(); };
    QSignalSpy changed(m_window->framelessHelper(), &QFramelessHelper::maximizedChanged);

    QTest::mouseClick(button, Qt::LeftButton);
    // The window system applies the new state asynchronously, so it is polled instead of checked
    // at once.
    QTRY_VERIFY(m_window->isMaximized());
    // One toggle must give one signal, even if several window events arrive on the way.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toBool(), true);
    // The icon shows what the next click will do: restore while maximised, maximise otherwise.
    QCOMPARE(iconImage(button->icon()), iconImage(QIcon(QStringLiteral(":/base/ic_app_normal.svg"))));
    // A maximised window must stay within the screen area left free by panels. Its geometry may
    // arrive later than its state, so this is polled too.
    QTRY_VERIFY(m_window->screen()->availableGeometry().contains(m_window->geometry()));

    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_VERIFY(!m_window->isMaximized());
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(1).at(0).toBool(), false);
    QCOMPARE(iconImage(button->icon()), iconImage(QIcon(QStringLiteral(":/base/ic_app_max.svg"))));
}

void TestMainWindow::suspendMinimisesTheWindow()
{
    QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/login1"),
                                                     QStringLiteral("org.freedesktop.login1.Manager"),
                                                     QStringLiteral("PrepareForSleep"));
    // In logind's protocol, true announces that the system is about to sleep, and false that it
    // has woken up.
    signal << true;
    QVERIFY(!m_window->isMinimized());
    // Sent through the connection that owns logind's name, opened in initTestCase().
    QVERIFY(QDBusConnection(QStringLiteral("logind")).send(signal));
    // The signal travels through the bus daemon and then the event loop, hence the generous limit.
    QTRY_VERIFY_WITH_TIMEOUT(m_window->isMinimized(), 10000);
}

void TestMainWindow::delayedStartRemovesLeftoverVoiceNotes()
{
    // Drops the window made by init() first, so that its own delayed start cannot be what removes
    // the note.
    m_window.reset();
    const QString note = QDir(SystemSettings::instance().appTempDir()).filePath(QStringLiteral("left.aac"));
    QFile file(note);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    m_window = std::make_unique<MainWindow>();
    // The note must survive the constructor. Its removal belongs to the delayed start, which runs
    // once the event loop does.
    QVERIFY(QFileInfo::exists(note));
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(note), 3000);
}

// Closing writes the lists loaded by then, even when nothing changed since.
void TestMainWindow::closeSavesTheStores()
{
    const SystemSettings &settings = SystemSettings::instance();
    const QString favorites = settings.favoriteConfigDir() + QStringLiteral("/favorite0.conf");
    FavoriteJson::instance().load(settings.favoriteConfigDir());
    // The test program's own path serves as a favourite because that file is sure to exist.
    FavoriteJson::instance().add(QCoreApplication::applicationFilePath());
    // Waits until the delayed start has passed, with 200 ms to spare, so that the lists are loaded
    // before the window closes.
    QTest::qWait(MainWindow::delayedStartMs + 200);
    // Checking the removal shows that the file was already there, so finding it again later proves
    // that closing wrote it.
    QVERIFY(QFile::remove(favorites));
    // Not checked, because this file may not exist yet.
    QFile::remove(settings.qrRecordFile());
    QVERIFY(m_window->close());
    QVERIFY(QFileInfo::exists(settings.qrRecordFile()));
    QVERIFY(QFileInfo::exists(favorites));
    // Removes the stored favourite, so that later runs do not start with it.
    QDir(settings.favoriteConfigDir()).removeRecursively();
}

// Supplies main() with an application object. The include below brings in the moc output, needed
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
