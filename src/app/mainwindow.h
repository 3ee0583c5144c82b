#pragma once

#include "app/framelessmainwindow.h"

#include <QMessageBox>
#include <QPointer>

class BrowsingPage;
class DeviceNotices;
class MediaAnalyisWidget;
class MultiImgStatisticWidget;
class NavWidget;
class NetWorkWidget;
class PdfEditWidget;
class QPushButton;
class QStackedWidget;
class QTimer;
class QTranslator;
class RtAnalysisWidget;
class SettingWidget;
class SvgLabel;
class TipWidget;

// The program's only top-level window: the title bar (logo, navigation, network-camera login, window
// buttons), the stack of the six pages (the live, analysis and report pages built when first shown),
// the routes between them, the toast, the translation, DPI follow-up, the notices that a camera went
// away or a damaged file was kept aside, and minimising when the system suspends. A shell: the pages
// do the work. GUI thread only.
class MainWindow final : public QFramelessMainWindow {
    Q_OBJECT
public:
    enum Page { AlbumPage, LivePage, MediaAnalysisPage, MultiImagePage, ReportPage, SettingsPage, PageCount };

    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    float dpiScale() const { return m_dpiScale; }
    // The DPI re-check for a given logical DPI; checkDpiChange passes the window's own.
    void applyLogicalDpi(double logicalDpi);

    static constexpr int delayedStartMs = 500;
    static constexpr int dpiRecheckDelayMs = 500;

signals:
    // A camera was unplugged (device type 0 to 22) or no Wi-Fi interface is connected any more (23).
    void disconnectDevSignals(int devType);
    void toAddModifyDir(const QString &dir, int type);
    void dpiToChangedUI(float targetDpi, int fontSize);
    void toUpdateFontSize(int fontSize);

public slots:
    void delHttpOccurError(int delCmdType, int errorNum);
    void delHttpExecutSuccessful(int delCmdType, const QVariant &reslut);
    void showTip(const QString &message);
    void showTipAndView(const QString &message, const QString &filePath, bool isAdd);
    void delToAnalysis(const QString &filePath);
    void toSendDpiChange();
    void handleDpiToChangedUI(float targetDpi, int fontSize);
    void on_closeBtn_clicked();
    void on_normalBtn_clicked();
    void on_minBtn_clicked();
    void switchPage(int id);
    void changeLanguage();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildForm();
    QPushButton *addWindowButton(const char *name, const QString &style, const QString &icon);
    void registerMetaTypes();
    void watchDevices();
    void watchScreens();
    void connectPages();
    // Builds the page when it is not built yet, in its place in the stack, and makes its routes.
    void ensurePage(int id);
    // The page in the stack in place of its placeholder.
    void placePage(int id, QWidget *page);
    QWidget *builtPage(int id) const;
    void connectLivePage();
    void connectMediaAnalysisPage();
    void connectMultiImagePage();
    void connectReportPage();
    void connectSettingsPage();
    // A page built after a DPI change takes the current scale, as the pages built before it did.
    template<class PageWidget> void followDpi(PageWidget *page);
    void applyFontSize(int fontSize);
    void placeToast(const QString &message, bool hasLink, const QString &filePath);
    void jumpToPage(int id);
    void refreshPage(int id);
    void checkDpiChange();
    void delayedStart();
    // Tells the user once of the damaged files kept aside so far.
    void tellDamagedFiles();
    void retranslate();
    // Asks about the work the close would lose; false keeps the window open.
    bool confirmClose();
    int askBeforeClose(const QString &question, QMessageBox::StandardButtons buttons);

    QWidget *m_titleWidget = nullptr;
    SvgLabel *m_logoLabel = nullptr;
    NavWidget *m_menuWidget = nullptr;
    NetWorkWidget *m_netWidget = nullptr;
    QPushButton *m_minBtn = nullptr;
    QPushButton *m_normalBtn = nullptr;
    bool m_painted = false; // the first paint is logged
    QPushButton *m_closeBtn = nullptr;
    QStackedWidget *m_stackedWidget = nullptr;
    BrowsingPage *m_browsingPage = nullptr;
    RtAnalysisWidget *m_rtAnalysisPage = nullptr;
    MediaAnalyisWidget *m_mediaAnalysisPage = nullptr;
    MultiImgStatisticWidget *m_mimgcountPage = nullptr;
    PdfEditWidget *m_pdfEditPage = nullptr;
    SettingWidget *m_settingPage = nullptr;
    TipWidget *m_tipWidget = nullptr;
    DeviceNotices *m_deviceNotices = nullptr;
    QTranslator *m_translator = nullptr;
    QTranslator *m_qtTranslator = nullptr; // Qt's own texts: dialogs, standard buttons
    QPointer<QMessageBox> m_damagedFilesBox;
    QTimer *m_closeRetry = nullptr;
    float m_dpiScale = 1.0f;
    bool m_dpiChanged = false; // since the window was built
};
