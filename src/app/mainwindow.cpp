/*
 * Builds the main window, owns its pages and carries signals between them. The constructor loads
 * settings and language first, then builds the title bar and a page stack whose index equals the
 * page id. Most pages start as placeholders; ensurePage replaces one on first use and connects it,
 * so code must call it, or jumpToPage, before using a page pointer. Device, screen and language
 * changes arrive here and are passed on to the pages. Closing goes through closeEvent, which saves
 * records, waits for running work and asks about unsaved changes.
 */
#include "app/mainwindow.h"

#include "analysis/analysiswidget.h"
#include "analysis/mediaanalyiswidget.h"
#include "analysis/mediaexports.h"
#include "app/applog.h"
#include "app/devicenotices.h"
#include "app/dpiscaling.h"
#include "app/mainwindowrules.h"
#include "app/navwidget.h"
#include "base/cameradetection.h"
#include "base/damagedfilenotices.h"
#include "base/favoritejson.h"
#include "base/markjson.h"
#include "base/qrcoderecordsjson.h"
#include "base/settingsviews.h"
#include "base/temptooltypes.h"
#include "browsing/browsingpage.h"
#include "browsing/ftpdowninfo.h"
#include "device/ui/networkwidget.h"
#include "multiimg/multiimgstatisticwidget.h"
#include "pdf/pdfeditwidget.h"
#include "pdf/pdfreportexport.h"
#include "platform/networklinkmonitor.h"
#include "platform/suspendmonitor.h"
#include "platform/usbhotplugsource.h"
#include "realtime/rtanalysiswidget.h"
#include "records/imgtempparameterjson.h"
#include "records/savetempadjustparam.h"
#include "setting/settingwidget.h"
#include "widgets/dialogstyle.h"
#include "widgets/fontsizemanager.h"
#include "widgets/labels.h"
#include "widgets/tipwidget.h"
#include "widgets/waitingbox.h"
#include "widgets/widgetresources.h"

#include <QAbstractSocket>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPainter>
#include <QPolygonF>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>
#include <QTranslator>
#include <QVBoxLayout>

#include <SDL.h>

#include <array>

// Q_INIT_RESOURCE declares the initialiser in the enclosing scope, so this must stay at global scope.
static void initAppResources()
{
    Q_INIT_RESOURCE(app);
}

namespace {

constexpr int toastTopOffset = 26;

// The central widget: paints the whole window in the base colour.
class BaseWidget final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setBrush(QColor(37, 40, 43));
        painter.drawRect(rect());
    }
};

const QString hoverGreyStyle = QStringLiteral(
    "QPushButton{\n\tborder:none;\n}\nQPushButton:hover{\t\n\tbackground-color: rgb(143, 143, 143);\n}");
const QString closeButtonStyle
    = QStringLiteral("QPushButton{\n\tborder:none;\n}\nQPushButton:hover{\n\tbackground:rgb(255, 0, 0);\n}");
const QString titleLineStyle = QStringLiteral(
    "background-color:\n qlineargradient(spread:pad,\n x1:0, y1:0, x2:1, y2:0,\nstop:0 rgba(255, 107, 0, 0.6), "
    "\nstop:0.5 rgba(255, 107, 0, 0.2), \nstop:1 rgba(255, 107, 0, 0.6)\n);\n\n");

constexpr int closeRetryMs = 200;

// The program's look on a message box: its colours and its buttons.
void styleMessageBox(QMessageBox &box)
{
    box.setStyleSheet(QStringLiteral("QMessageBox{background-color: rgb(37, 40, 43);} QLabel{color: white;}"));
    // The list holds only buttons the box already has, so call this after the standard buttons are
    // set.
    const QList<QAbstractButton *> buttons = box.buttons();
    for (QAbstractButton *button : buttons) {
        button->setStyleSheet(dialogButtonStyle());
        button->setIcon(QIcon());
        button->setMinimumSize(100, 30);
    }
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QFramelessMainWindow(parent)
{
    initAppResources();
    ensureWidgetResources();
    setObjectName(QStringLiteral("MainWindow"));
    // Queued, so files found damaged while the constructor still runs are reported from the event
    // loop, when the window is complete.
    connect(&DamagedFileNotices::instance(), &DamagedFileNotices::fileKeptAside, this, &MainWindow::tellDamagedFiles,
            Qt::QueuedConnection);
    // Setters run on any thread; the toast is shown on this one.
    SystemSettings::instance().setWriteFailureHandler([this] {
        // Queued for the same reason as well: m_tipWidget does not exist yet while the settings
        // load below.
        QMetaObject::invokeMethod(
            this, [this] { showTip(tr("设置无法保存，更改只在本次运行中有效")); }, Qt::QueuedConnection);
    });
    // Comes before changeLanguage, which reads the language setting, and before the pages, which
    // get views of these settings.
    SystemSettings::instance().loadSettings();
    changeLanguage();

    m_dpiScale = dpiFactor(logicalDpiX());
    // Turns the limited factor back into a DPI: 144 gives 1.5 and 144 again, while 240 is capped
    // at 2.0 and gives 192.
    FontSizeManager::instance().update(m_dpiScale * 96);
    applyFontSize(FontSizeManager::instance().fontSize());

    buildForm();
    // Created after the central widget, so it is stacked above the pages. handleDpiToChangedUI
    // below sets its font and needs it to exist.
    m_tipWidget = new TipWidget(this);
    m_tipWidget->setGeometry(0, 0, 0, 0);
    handleDpiToChangedUI(m_dpiScale, FontSizeManager::instance().fontSize());
    m_logoLabel->setSvg(QStringLiteral(":/logo/ic_pc_logo"), 4);
    framelessHelper()->setTitleBar(m_titleWidget);

    registerMetaTypes();
    watchDevices();
    watchScreens();
    // Needs the tip widget and the title bar widgets, so it follows both.
    connectPages();
    QTimer::singleShot(delayedStartMs, this, &MainWindow::delayedStart);
    // Close requests that come while a save or an export runs make one close once it is done.
    m_closeRetry = new QTimer(this);
    // Each further close request restarts the running timer, so several requests end in one close.
    m_closeRetry->setSingleShot(true);
    m_closeRetry->setInterval(closeRetryMs);
    connect(m_closeRetry, &QTimer::timeout, this, &QWidget::close);
    // SDL would otherwise take SIGINT and SIGTERM for its own event queue, which nobody reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_Init(SDL_INIT_AUDIO);
}

MainWindow::~MainWindow()
{
    // The handler captures this window and must not outlive it, as the settings object does.
    SystemSettings::instance().setWriteFailureHandler(nullptr);
    SDL_Quit();
}

void MainWindow::buildForm()
{
    resize(1278, 718);
    SystemSettings &settings = SystemSettings::instance();
    auto *central = new BaseWidget(this);
    central->setObjectName(QStringLiteral("centralwidget"));
    auto *vertical = new QVBoxLayout(central);
    vertical->setObjectName(QStringLiteral("verticalLayout"));
    vertical->setSpacing(0);
    vertical->setContentsMargins(0, 0, 0, 0);

    m_titleWidget = new QWidget(central);
    m_titleWidget->setObjectName(QStringLiteral("titleWidget"));
    m_titleWidget->setMinimumSize(0, 42);
    m_titleWidget->setMaximumSize(QWIDGETSIZE_MAX, 42);
    auto *title = new QHBoxLayout(m_titleWidget);
    title->setObjectName(QStringLiteral("horizontalLayout"));
    // A zero margin above and below lets the fixed title height alone decide the space; the sides
    // follow the style.
    const int sideMargin = style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
    title->setContentsMargins(sideMargin, 0, style()->pixelMetric(QStyle::PM_LayoutRightMargin), 0);
    m_logoLabel = new SvgLabel(m_titleWidget);
    m_logoLabel->setObjectName(QStringLiteral("logoLabel"));
    m_logoLabel->setMinimumSize(202, 30);
    title->addWidget(m_logoLabel);
    m_menuWidget = new NavWidget(m_titleWidget);
    m_menuWidget->setObjectName(QStringLiteral("menuWidget"));
    title->addWidget(m_menuWidget);
    title->addStretch(1);
    m_netWidget = new NetWorkWidget(LoginSettings(settings), m_titleWidget);
    m_netWidget->setObjectName(QStringLiteral("netWidget"));
    m_netWidget->setMinimumSize(0, 0);
    title->addWidget(m_netWidget);
    // The three buttons appear from left to right in the order of these calls.
    m_minBtn = addWindowButton("minBtn", hoverGreyStyle, QStringLiteral(":/base/ic_app_min.svg"));
    m_normalBtn = addWindowButton("normalBtn", hoverGreyStyle, QStringLiteral(":/base/ic_app_max.svg"));
    m_closeBtn = addWindowButton("closeBtn", closeButtonStyle, QStringLiteral(":/base/ic_app_close.svg"));
    m_closeBtn->setIconSize(QSize(16, 16));
    vertical->addWidget(m_titleWidget);

    auto *line = new QWidget(central);
    line->setObjectName(QStringLiteral("widget_2"));
    line->setMinimumSize(0, 4);
    line->setMaximumSize(QWIDGETSIZE_MAX, 4);
    line->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    line->setAttribute(Qt::WA_StyledBackground);
    line->setStyleSheet(titleLineStyle);
    vertical->addWidget(line);

    m_stackedWidget = new QStackedWidget(central);
    m_stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    // Takes index 0, the place of AlbumPage; the loop below fills the indices from LivePage on.
    m_browsingPage = new BrowsingPage(settings);
    m_stackedWidget->addWidget(m_browsingPage);
    // The other pages hold a place of their own until they are first shown, but for those whose
    // minimum sizes bound the window's: the first window's geometry and the smallest window are
    // those of all pages.
    for (int id = LivePage; id < PageCount; ++id)
        m_stackedWidget->addWidget(new QWidget);
    ensurePage(MultiImagePage);
    ensurePage(SettingsPage);
    // Set after the pages are swapped in, since inserting and removing widgets can move the
    // stack's current index.
    m_stackedWidget->setCurrentIndex(AlbumPage);
    vertical->addWidget(m_stackedWidget, 1);
    setCentralWidget(central);
    retranslate();

    connect(m_minBtn, &QPushButton::clicked, this, &MainWindow::on_minBtn_clicked);
    connect(m_normalBtn, &QPushButton::clicked, this, &MainWindow::on_normalBtn_clicked);
    connect(m_closeBtn, &QPushButton::clicked, this, &MainWindow::on_closeBtn_clicked);
}

QPushButton *MainWindow::addWindowButton(const char *name, const QString &style, const QString &icon)
{
    auto *button = new QPushButton(m_titleWidget);
    button->setObjectName(QLatin1String(name));
    button->setMinimumSize(38, 28);
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(style);
    button->setIcon(QIcon(icon));
    // The title bar's layout must already be set when this runs.
    m_titleWidget->layout()->addWidget(button);
    return button;
}

void MainWindow::registerMetaTypes()
{
    registerTempToolMetaTypes();
    qRegisterMetaType<QAbstractSocket::SocketState>("QAbstractSocket::SocketState");
    qRegisterMetaType<ImgTempParameterJson>("ImgTempParameterJson");
    qRegisterMetaType<SaveTempAdjustParam>("SaveTempAdjustParam");
    // The name is spelled in Qt's normalised form, without a space after the comma and with one
    // between the closing brackets, which is how queued connections look it up.
    qRegisterMetaType<QList<QPair<int, QString>>>("QList<QPair<int,QString> >");
    qRegisterMetaType<QList<FtpDownInfo>>("QList<FtpDownInfo>");
}

void MainWindow::watchDevices()
{
    auto *usb = new LibusbHotplugSource(this);
    m_deviceNotices = new DeviceNotices(
        usb, [] { return isWifiConnected(); }, this);
    auto *network = new NetworkLinkMonitor(this);
    connect(network, &NetworkLinkMonitor::configurationChanged, m_deviceNotices,
            &DeviceNotices::networkConfigurationChanged);
    // Signal to signal: each page that handles a lost device connects to disconnectDevSignals, so
    // the notices need not know the pages.
    connect(m_deviceNotices, &DeviceNotices::deviceGone, this, &MainWindow::disconnectDevSignals);
    auto *suspend = LogindSuspendMonitor::onSystemBus(this);
    // The window is minimised when the system announces that it will suspend.
    connect(suspend, &SuspendNoticeSource::aboutToSuspend, framelessHelper(), &QFramelessHelper::showMinimized);
}

// Display changes: a screen added or removed, or a screen's logical DPI changed.
void MainWindow::watchScreens()
{
    const auto watchScreen = [this](QScreen *screen) {
        connect(screen, &QScreen::logicalDotsPerInchChanged, this, &MainWindow::toSendDpiChange);
    };
    const auto screens = QGuiApplication::screens();
    for (QScreen *screen : screens)
        watchScreen(screen);
    // The lambda holds its own copy of watchScreen, which is gone as a local once this method
    // returns. A new screen is watched for later changes and also triggers a check now.
    connect(qApp, &QGuiApplication::screenAdded, this, [this, watchScreen](QScreen *screen) {
        watchScreen(screen);
        toSendDpiChange();
    });
    connect(qApp, &QGuiApplication::screenRemoved, this, &MainWindow::toSendDpiChange);
}

// Connects only what exists from the start: the menu, the network widget, the toast and the album
// page. Connections of the other pages are made in their own connect methods, when ensurePage
// builds them.
void MainWindow::connectPages()
{
    connect(m_menuWidget, &NavWidget::switchPage, this, &MainWindow::switchPage);
    connect(this, &MainWindow::disconnectDevSignals, m_browsingPage, &BrowsingPage::delDisconnectDevSignals);
    connect(this, &MainWindow::dpiToChangedUI, m_browsingPage, &BrowsingPage::dpiToChangedUI);
    connect(this, &MainWindow::toUpdateFontSize, m_menuWidget, &NavWidget::updateFontSizeForCssBtn);
    connect(this, &MainWindow::toUpdateFontSize, m_netWidget, &NetWorkWidget::updateFontSizeForCssBtn);

    connect(m_browsingPage, &BrowsingPage::toAnalysis, this, &MainWindow::delToAnalysis);
    connect(m_tipWidget, &TipWidget::toAnalysis, this, &MainWindow::delToAnalysis);
    connect(m_browsingPage, &BrowsingPage::toAnalysiss, this, [this](const QStringList &filePaths) {
        // The jump builds the page on first use; before it m_mediaAnalysisPage may be null.
        jumpToPage(MediaAnalysisPage);
        m_mediaAnalysisPage->delAnalysiss(filePaths);
    });
    connect(m_browsingPage, &BrowsingPage::toSwitchRtAnalysis, this, [this] { jumpToPage(LivePage); });

    connect(m_browsingPage, &BrowsingPage::showTip, this, &MainWindow::showTip);
    connect(m_netWidget, &NetWorkWidget::showTip, this, &MainWindow::showTip);
    connect(m_netWidget, &NetWorkWidget::httpOccurError, this, &MainWindow::delHttpOccurError);
    connect(m_netWidget, &NetWorkWidget::httpExecutSuccessful, this, &MainWindow::delHttpExecutSuccessful);
    connect(m_browsingPage, &BrowsingPage::requestIpLogin, m_netWidget, &NetWorkWidget::delRequestIpLogin);
    connect(this, &MainWindow::toAddModifyDir, m_browsingPage, &BrowsingPage::addModifyDir);
}

// Builds a page once and does nothing for one that exists, so its signals are connected a single
// time. An id outside the range falls through to the default case.
void MainWindow::ensurePage(int id)
{
    if (builtPage(id))
        return;
    SystemSettings &settings = SystemSettings::instance();
    switch (id) {
    case LivePage:
        // The member is set before the connect method runs, because that method and followDpi work
        // on the member.
        m_rtAnalysisPage = new RtAnalysisWidget(
            { CaptureSettings(settings), ImageSettings(settings), UnitSettings(settings), FolderSettings(settings) });
        placePage(id, m_rtAnalysisPage);
        connectLivePage();
        break;
    case MediaAnalysisPage:
        m_mediaAnalysisPage
            = new MediaAnalyisWidget({ ImageSettings(settings), UnitSettings(settings), FolderSettings(settings) });
        placePage(id, m_mediaAnalysisPage);
        connectMediaAnalysisPage();
        break;
    case MultiImagePage:
        m_mimgcountPage
            = new MultiImgStatisticWidget(UnitSettings(settings), FolderSettings(settings), ReportSettings(settings));
        placePage(id, m_mimgcountPage);
        connectMultiImagePage();
        break;
    case ReportPage:
        m_pdfEditPage = new PdfEditWidget(UnitSettings(settings), FolderSettings(settings));
        placePage(id, m_pdfEditPage);
        connectReportPage();
        break;
    case SettingsPage:
        m_settingPage = new SettingWidget({ CaptureSettings(settings), ImageSettings(settings), UnitSettings(settings),
                                            ReportSettings(settings), FolderSettings(settings) });
        placePage(id, m_settingPage);
        connectSettingsPage();
        break;
    default:
        break;
    }
}

void MainWindow::placePage(int id, QWidget *page)
{
    QWidget *placeholder = m_stackedWidget->widget(id);
    // Inserting at id pushes the placeholder and the later pages up by one; removing the
    // placeholder moves them back. For id 2 the placeholder sits at 3 for a moment, and pages 3
    // and up end at their old index.
    m_stackedWidget->insertWidget(id, page);
    m_stackedWidget->removeWidget(placeholder);
    // removeWidget only takes it out of the stack and leaves its deletion to the caller.
    delete placeholder;
}

QWidget *MainWindow::builtPage(int id) const
{
    // The order must follow the page ids, since the id is the index. Pages not built yet are null
    // here, which is what ensurePage tests.
    const std::array<QWidget *, PageCount> pages
        = { m_browsingPage, m_rtAnalysisPage, m_mediaAnalysisPage, m_mimgcountPage, m_pdfEditPage, m_settingPage };
    return id >= 0 && id < PageCount ? pages[std::size_t(id)] : nullptr;
}

template<class PageWidget> void MainWindow::followDpi(PageWidget *page)
{
    connect(this, &MainWindow::dpiToChangedUI, page, &PageWidget::dpiToChangedUI);
    // A page built after a DPI change has missed the signal, so it is told the current values
    // directly. Without any change so far there is nothing to catch up on.
    if (m_dpiChanged)
        page->dpiToChangedUI(m_dpiScale, FontSizeManager::instance().fontSize());
}

void MainWindow::connectLivePage()
{
    followDpi(m_rtAnalysisPage);
    connect(this, &MainWindow::disconnectDevSignals, m_rtAnalysisPage, &RtAnalysisWidget::delDisconnectDevSignals);
    connect(m_rtAnalysisPage, &RtAnalysisWidget::showTip, this, &MainWindow::showTip);
    connect(m_rtAnalysisPage, &RtAnalysisWidget::showTipAndView, this, &MainWindow::showTipAndView);
    // Signals run both ways between this page and the network widget: logging out there
    // disconnects here, and login or lens requests from here go there.
    connect(m_netWidget, &NetWorkWidget::toLoginOut, m_rtAnalysisPage, &RtAnalysisWidget::delDisconnect);
    connect(m_rtAnalysisPage, &RtAnalysisWidget::requestIpLogin, m_netWidget, &NetWorkWidget::delRequestIpLogin);
    connect(m_rtAnalysisPage, &RtAnalysisWidget::requestLenAndTempGear, m_netWidget,
            &NetWorkWidget::getLensTypeAndTempGear);
    connect(m_rtAnalysisPage, &RtAnalysisWidget::setTempGearToDev, m_netWidget, &NetWorkWidget::addTempGearData);
}

void MainWindow::connectMediaAnalysisPage()
{
    followDpi(m_mediaAnalysisPage);
    connect(m_mediaAnalysisPage, &MediaAnalyisWidget::showTip, this, &MainWindow::showTip);
    connect(m_mediaAnalysisPage, &MediaAnalyisWidget::showTipAndView, this, &MainWindow::showTipAndView);
    connect(m_mediaAnalysisPage, &MediaAnalyisWidget::toUpdateImgThumbnail, m_browsingPage,
            &BrowsingPage::delUpdateImgThumbnail);
    connect(m_mediaAnalysisPage, &MediaAnalyisWidget::toAddModifyDir, m_browsingPage, &BrowsingPage::addModifyDir);
    connect(m_mediaAnalysisPage, &MediaAnalyisWidget::openPdf, this,
            [this](const QString &filePath, int pdfTemplateType) {
                jumpToPage(ReportPage);
                m_pdfEditPage->delOpenPdf(filePath, pdfTemplateType);
            });
    // The two pages can be built in either order, and whichever comes second makes the connection.
    // The current template type is passed by hand, because this page did not exist when earlier
    // changes were signalled.
    if (m_pdfEditPage) {
        m_mediaAnalysisPage->setPdfSelectTemplateType(m_pdfEditPage->templateType());
        connect(m_pdfEditPage, &PdfEditWidget::setPdfSelectTemplateType, m_mediaAnalysisPage,
                &MediaAnalyisWidget::setPdfSelectTemplateType);
    }
}

void MainWindow::connectMultiImagePage()
{
    followDpi(m_mimgcountPage);
    connect(m_mimgcountPage, &MultiImgStatisticWidget::showTip, this, &MainWindow::showTip);
    connect(m_mimgcountPage, &MultiImgStatisticWidget::showTipAndView, this, &MainWindow::showTipAndView);
}

void MainWindow::connectReportPage()
{
    followDpi(m_pdfEditPage);
    connect(m_pdfEditPage, &PdfEditWidget::showTip, this, &MainWindow::showTip);
    connect(m_pdfEditPage, &PdfEditWidget::showTipAndView, this, &MainWindow::showTipAndView);
    // The counterpart of the check in connectMediaAnalysisPage: only one of the two finds the
    // other page present, so the signal is connected once.
    if (m_mediaAnalysisPage)
        connect(m_pdfEditPage, &PdfEditWidget::setPdfSelectTemplateType, m_mediaAnalysisPage,
                &MediaAnalyisWidget::setPdfSelectTemplateType);
}

void MainWindow::connectSettingsPage()
{
    followDpi(m_settingPage);
    connect(m_settingPage, &SettingWidget::toChangeLanguage, this, &MainWindow::changeLanguage);
}

void MainWindow::applyFontSize(int fontSize)
{
    // Starts from the application font, so the family stays and only the pixel size changes.
    QFont font = QApplication::font();
    font.setPixelSize(fontSize);
    setFont(font);
    QApplication::setFont(font);
}

void MainWindow::handleDpiToChangedUI(float targetDpi, int fontSize)
{
    // Measured with the window's font, so applyFontSize has to run before this method.
    const int h = fontMetrics().height();
    m_logoLabel->setFixedWidth(logoWidth(targetDpi));
    for (QPushButton *button : { m_minBtn, m_closeBtn, m_normalBtn })
        button->setFixedSize(h, h);
    for (QPushButton *button : { m_minBtn, m_closeBtn, m_normalBtn })
        button->setIconSize(QSize(fontSize, fontSize));
    // A font height of 24 gives a 42-pixel title bar; the buttons are squares of the font height.
    m_titleWidget->setFixedHeight(h + 18);
    QFont tipFont = m_tipWidget->font();
    tipFont.setPixelSize(fontSize);
    m_tipWidget->setTipFont(tipFont);
}

void MainWindow::toSendDpiChange()
{
    // One change may call this several times, for instance through several screens. Each call
    // checks on its own, and those that find the factor unchanged return early.
    QTimer::singleShot(dpiRecheckDelayMs, this, &MainWindow::checkDpiChange);
}

void MainWindow::checkDpiChange()
{
    applyLogicalDpi(logicalDpiX());
}

void MainWindow::applyLogicalDpi(double logicalDpi)
{
    const float factor = dpiFactor(logicalDpi);
    // An exact comparison works because both values come from dpiFactor, so an equal DPI gives an
    // equal float. Above 192 DPI the cap makes them equal too: a move from 240 to 288 changes
    // nothing.
    if (factor == m_dpiScale)
        return;
    m_dpiScale = factor;
    // Set before the signals go out; pages built from now on use it in followDpi.
    m_dpiChanged = true;
    // The manager has to know the new DPI before its font size is read, and the window's own parts
    // are adjusted before the pages hear of it.
    FontSizeManager::instance().update(m_dpiScale * 96);
    const int fontSize = FontSizeManager::instance().fontSize();
    applyFontSize(fontSize);
    handleDpiToChangedUI(m_dpiScale, fontSize);
    emit toUpdateFontSize(fontSize);
    emit dpiToChangedUI(m_dpiScale, fontSize);
}

void MainWindow::placeToast(const QString &message, bool hasLink, const QString &filePath)
{
    const int w = m_tipWidget->tipWidth(message);
    int h = fontMetrics().height();
    // Rounds an odd height up to an even one: 21 becomes 22, and the toast is 42 pixels high.
    h += h % 2;
    h += 20;
    // Centred for the window's width at this moment; a later resize does not move it here.
    m_tipWidget->setGeometry((width() - w) / 2, m_stackedWidget->y() + toastTopOffset, w, h);
    m_tipWidget->setFixedHeight(h);
    m_tipWidget->setLink(hasLink, filePath);
    m_tipWidget->showMessage(message);
}

void MainWindow::showTip(const QString &message)
{
    placeToast(message, false, QString());
}

void MainWindow::showTipAndView(const QString &message, const QString &filePath, bool isAdd)
{
    // Without a message no toast appears, but an added file still reaches the album through
    // toAddModifyDir.
    if (!message.isEmpty())
        placeToast(message, true, filePath);
    if (isAdd)
        emit toAddModifyDir(folderOfPath(filePath), addedMediaType(filePath));
}

void MainWindow::delHttpExecutSuccessful(int delCmdType, const QVariant &reslut)
{
    SystemSettings &settings = SystemSettings::instance();
    // The result's type depends on the command: a number for lens and temperature mode, raw bytes
    // for the compensation values. Commands not listed are ignored.
    switch (static_cast<HttpCommandId>(delCmdType)) {
    case HttpCommandId::UserLogin:
        showTip(tr("登陆成功"));
        break;
    case HttpCommandId::GetDevLens:
        settings.setLensType(reslut.toInt());
        break;
    case HttpCommandId::GetTempMode:
        settings.setTempGear(reslut.toInt());
        break;
    case HttpCommandId::GetJxShot:
        settings.setLensCompensation(floatsFromBytes(reslut.toByteArray()));
        break;
    default:
        break;
    }
}

void MainWindow::delHttpOccurError(int delCmdType, int errorNum)
{
    // A failed login only shows a toast, with its own text for error -1. An error of any other
    // command counts as a lost connection and logs out.
    if (static_cast<HttpCommandId>(delCmdType) == HttpCommandId::UserLogin) {
        showTip(errorNum == -1 ? tr("用户名密码有误，登陆失败") : tr("登陆失败"));
        return;
    }
    m_netWidget->loginOut();
    SystemSettings::instance().setLoggedIn(false);
    showTip(tr("网络异常"));
}

void MainWindow::delToAnalysis(const QString &filePath)
{
    jumpToPage(MediaAnalysisPage);
    m_mediaAnalysisPage->delAnalysis(filePath);
}

void MainWindow::on_closeBtn_clicked()
{
    close();
}

void MainWindow::on_normalBtn_clicked()
{
    framelessHelper()->switchMaximizedNormal();
}

void MainWindow::on_minBtn_clicked()
{
    framelessHelper()->showMinimized();
}

void MainWindow::switchPage(int id)
{
    // The id comes from the menu's signal and is checked here; jumpToPage gets its ids from this
    // class and does not check them.
    if (id < 0 || id >= PageCount)
        return;
    ensurePage(id);
    m_stackedWidget->setCurrentIndex(id);
    refreshPage(id);
}

void MainWindow::jumpToPage(int id)
{
    ensurePage(id);
    // Unlike switchPage, a jump starts outside the menu, so the menu's selection has to be moved
    // along.
    m_menuWidget->selectPage(id);
    m_stackedWidget->setCurrentIndex(id);
    refreshPage(id);
}

// Brings a page up to date each time it is shown, for example after the unit was changed in the
// settings. The pointers are used unchecked, so the page must have been built.
void MainWindow::refreshPage(int id)
{
    switch (id) {
    case AlbumPage:
        m_browsingPage->layoutCategoryButtons();
        m_browsingPage->refreshAlbum();
        break;
    case LivePage:
        m_rtAnalysisPage->updateFloatingWidgetsPos();
        m_rtAnalysisPage->refreshFromSettings();
        break;
    case MediaAnalysisPage:
        m_mediaAnalysisPage->repositionSideBarButton();
        m_mediaAnalysisPage->applyUnitSettings();
        break;
    case MultiImagePage:
        m_mimgcountPage->updateTempUnit();
        break;
    case ReportPage:
        m_pdfEditPage->updateUnitSettings();
        break;
    default:
        break;
    }
}

void MainWindow::changeLanguage()
{
    // The two translators are created once and reloaded on each language change.
    if (!m_translator) {
        m_translator = new QTranslator(this);
        m_qtTranslator = new QTranslator(this);
    }
    // Taken out before loading new content, so a language without a file falls back to the source
    // texts instead of keeping the previous language. On the first call there is nothing to
    // remove, which is harmless.
    QCoreApplication::removeTranslator(m_translator);
    QCoreApplication::removeTranslator(m_qtTranslator);
    const QString language = SystemSettings::instance().language();
    const QString path = translationFilePath(QCoreApplication::applicationDirPath(), language);
    const bool loaded = m_translator->load(path);
    qCDebug(lcApp) << "translation" << path << (loaded ? "loaded" : "not found");
    if (loaded)
        QCoreApplication::installTranslator(m_translator);
    // Qt's dialogs and standard buttons speak the same language.
    const QString qtCatalogue = qtTranslationName(language);
    const QString qtFolder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    // The program's own translation is already installed here; only Qt's texts stay untranslated.
    if (qtCatalogue.isEmpty())
        return;
    if (m_qtTranslator->load(qtCatalogue, qtFolder))
        QCoreApplication::installTranslator(m_qtTranslator);
    else
        qCDebug(lcApp) << "Qt translation" << qtCatalogue << "not found in" << qtFolder;
}

void MainWindow::delayedStart()
{
    SystemSettings &settings = SystemSettings::instance();
    QrCodeRecordsJson::instance().load(settings.qrRecordFile());
    removeLeftoverVoiceNotes(settings.appTempDir());
    PdfReportExport::removeDeadWordWorkFolders(settings.appTempDir());
}

void MainWindow::tellDamagedFiles()
{
    // One call takes every waiting notice, so further queued calls usually find the list empty and
    // return.
    const QList<DamagedFileNotices::Notice> notices = DamagedFileNotices::instance().takeAll();
    if (notices.isEmpty())
        return;
    QStringList lines;
    for (const DamagedFileNotices::Notice &notice : notices)
        lines << QStringLiteral("%1\n    → %2")
                     .arg(QDir::toNativeSeparators(notice.path), QFileInfo(notice.asidePath).fileName());
    // Files set aside while the box is open join it.
    if (m_damagedFilesBox) {
        m_damagedFilesBox->setText(m_damagedFilesBox->text() + QStringLiteral("\n\n")
                                   + lines.join(QStringLiteral("\n\n")));
        return;
    }
    lines.prepend(tr("这些文件无法读取，已改名保留，程序已重新建立空白文件："));
    m_damagedFilesBox = new QMessageBox(QMessageBox::Warning, tr("文件已损坏"), lines.join(QStringLiteral("\n\n")),
                                        QMessageBox::Ok, this);
    m_damagedFilesBox->setObjectName(QStringLiteral("damagedFilesBox"));
    // The box deletes itself when closed, so m_damagedFilesBox has to read as null afterwards for
    // the check above to open a new one.
    m_damagedFilesBox->setAttribute(Qt::WA_DeleteOnClose);
    styleMessageBox(*m_damagedFilesBox);
    // open returns at once, unlike exec, so later notices can still be added to the visible box.
    m_damagedFilesBox->open();
}

bool MainWindow::event(QEvent *event)
{
    // Minimising is left out: the button keeps the icon of the state before it.
    if (event->type() == QEvent::WindowStateChange && !isMinimized()) {
        m_normalBtn->setIcon(QIcon(isMaximized() ? QStringLiteral(":/base/ic_app_normal.svg")
                                                 : QStringLiteral(":/base/ic_app_max.svg")));
        m_normalBtn->clearFocus();
    } else if (event->type() == QEvent::ScreenChangeInternal) {
        // Qt sends this event when the window lands on another screen, whose DPI may differ.
        checkDpiChange();
    } else if (event->type() == QEvent::Paint && !m_painted) {
        m_painted = true;
        qCDebug(lcApp) << "first paint" << width() << height();
    }
    // Every event still goes to the base class; the branches above only add to it.
    return QFramelessMainWindow::event(event);
}

int MainWindow::askBeforeClose(const QString &question, QMessageBox::StandardButtons buttons)
{
    QMessageBox box(QMessageBox::Question, QString(), question, buttons, this);
    box.setObjectName(QStringLiteral("closeQuestion"));
    // Escape and the box's own close button count as Cancel, so the buttons passed in must include
    // it.
    box.setEscapeButton(QMessageBox::Cancel);
    styleMessageBox(box);
    return box.exec();
}

// Asks about the photo first and the report second; a refusal at either point keeps the window
// open. Pages never built are skipped, as they cannot hold changes.
bool MainWindow::confirmClose()
{
    if (m_mediaAnalysisPage && m_mediaAnalysisPage->exports().hasUnsavedPhoto()) {
        // The text is translated in the context of AnalysisWidget, where its translation is kept.
        const int answer = askBeforeClose(AnalysisWidget::tr("是否保存"),
                                          QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        if (answer == QMessageBox::Cancel)
            return false;
        // A failed save stops the closing, so the edits stay in the open window. Discard goes
        // straight on to the report question.
        if (answer == QMessageBox::Save && !m_mediaAnalysisPage->exports().saveOpenPhoto()) {
            showTip(AnalysisWidget::tr("保存失败"));
            return false;
        }
    }
    return !m_pdfEditPage || !m_pdfEditPage->hasUnexportedChanges()
        || askBeforeClose(tr("报告尚未导出，是否不导出直接关闭？"), QMessageBox::Ok | QMessageBox::Cancel)
        == QMessageBox::Ok;
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    const SystemSettings &settings = SystemSettings::instance();
    // The records are saved on every close request, also when the window then stays open. This
    // happens before any question, so the answer does not affect them.
    FavoriteJson::instance().save(settings.favoriteConfigDir());
    MarkJson::instance().save(settings.markConfigDir());
    QrCodeRecordsJson::instance().save(settings.qrRecordFile());
    if (EWaitingBox::anyRunning()) {
        // A save or an export runs: the window closes once it is done.
        event->ignore();
        // When the timer fires, close runs this method again, and it repeats until no waiting box
        // is running. The questions below are thus asked only after the work is done.
        m_closeRetry->start();
        return;
    }
    // An ignored close event leaves the window as it is. An accepted one closes it, and by Qt's
    // default the event loop in main ends with the last window.
    event->setAccepted(confirmClose());
}

void MainWindow::changeEvent(QEvent *event)
{
    QFramelessMainWindow::changeEvent(event);
    // Installing or removing a translator makes Qt send this event, so changeLanguage need not
    // call retranslate itself.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void MainWindow::retranslate()
{
    setWindowTitle(tr("MainWindow"));
    m_logoLabel->setText(QString());
}
