/*
 * Builds the whole settings shell over one settings object and checks what its navigation buttons
 * do: which stack page they show and whether that page reads its values again. Tests change a
 * value through m_own.settings behind the shell's back, click, and look at the widget to see if it
 * followed. Further tests cover opening the manual, sizes that depend on the font, a translator
 * installed at run time and the relay of a language choice. The settings object is shared by all
 * test functions, so each sets the values it relies on first.
 */
#include "../support/ownsettings.h"
#include "settingtestsupport.h"

#include "base/qrcoderecordsjson.h"
#include "setting/settingwidget.h"
#include "widgets/autowidthbtn.h"
#include "widgets/switches.h"

#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTranslator>

using namespace SettingTest;

namespace {

// Translates the shell's texts without a translation file.
class EnglishTexts final : public QTranslator {
public:
    // A null string means "not found here", and Qt then falls back to the source text, so only the
    // three texts below change.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // The context is the class name that tr() was called in, so texts of the pages and of
        // other widgets stay as they are.
        if (qstrcmp(context, "SettingWidget") != 0)
            return QString();
        if (qstrcmp(sourceText, "版本:") == 0)
            return QStringLiteral("Version:");
        if (qstrcmp(sourceText, "查看说明书") == 0)
            return QStringLiteral("Open the user manual");
        if (qstrcmp(sourceText, "说明书") == 0)
            return QStringLiteral("Manual");
        return QString();
    }
    // The base class reports empty when no file is loaded, and installTranslator() then sends no
    // language change event.
    bool isEmpty() const override { return false; }
};

} // namespace

// QDesktopServices calls its handler by slot name on a QObject, so a plain function would not do.
// The URLs are kept in the order they arrive.
class UrlCatcher final : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls.append(url); }
};

class TestSettingWidget final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyClickReloadsItsPage();
    void helpButtonShowsHelpOnly();
    void sizesFollowFontNotDpi();
    void languageChangeRetranslates();
    void languagePickIsRelayed();

private:
    void click(SettingWidget &shell, const char *button);
    SettingPageViews views();

    QTemporaryDir m_home;
    OwnSettings m_own;
};

void TestSettingWidget::initTestCase()
{
    useSettingsIn(m_home);
    // The size test expects fixed pixel counts, which depend on font metrics, so the family is set
    // for the whole application before any widget is made.
    QApplication::setFont(QFont(knownMetricsFamily()));
}

// All five views wrap the same SystemSettings, so a value set there is what the pages read at
// their next reload.
SettingPageViews TestSettingWidget::views()
{
    SystemSettings &settings = m_own.settings;
    return { CaptureSettings(settings), ImageSettings(settings), UnitSettings(settings), ReportSettings(settings),
             FolderSettings(settings) };
}

// Searches the shell and its pages by object name, so it serves for navigation buttons and for
// buttons inside a page.
void TestSettingWidget::click(SettingWidget &shell, const char *button)
{
    QTest::mouseClick(child<QPushButton>(shell, button), Qt::LeftButton);
}

void TestSettingWidget::everyClickReloadsItsPage()
{
    SystemSettings &settings = m_own.settings;
    settings.setVInterval(7);
    SettingWidget shell(views());
    shell.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shell));
    auto *stack = child<QStackedWidget>(shell, "stackedWidget");
    QCOMPARE(stack->currentIndex(), 0);
    QVERIFY(child<QPushButton>(shell, "photoModelBtn")->isChecked());
    auto *countdown = child<QSpinBox>(shell, "countdownSpinBox");
    // No button has been clicked yet, so the first page must have loaded its values when the shell
    // was built or shown.
    QCOMPARE(countdown->value(), 7);
    // The checked button reloads its page too.
    settings.setVInterval(9);
    click(shell, "photoModelBtn");
    QCOMPARE(countdown->value(), 9);

    auto *dateTime = child<Toggle>(shell, "dataTimeToggle");
    // Both values are tried in turn, so a toggle that merely keeps its default cannot pass. The
    // two loops below do the same for their pages.
    for (bool on : { true, false }) {
        settings.setDateTimeMark(on);
        click(shell, "markSettingBtn");
        QCOMPARE(stack->currentIndex(), 1);
        QCOMPARE(dateTime->isChecked(), on);
    }
    auto *twb = child<Toggle>(shell, "twbToggle");
    for (bool on : { true, false }) {
        settings.setTwb(on);
        click(shell, "imgSettingBtn");
        QCOMPARE(stack->currentIndex(), 2);
        QCOMPARE(twb->isChecked(), on);
    }
    auto *tempSwitch = child<QPushButton>(shell, "tUnitSwitch");
    for (const QString &unit : { QStringLiteral("K"), QStringLiteral("℉") }) {
        settings.setTempUnit(unit);
        click(shell, "devSettingBtn");
        // Stack positions do not follow the order of the clicks here: this page is 4, while the
        // documents page, clicked next, is 3.
        QCOMPARE(stack->currentIndex(), 4);
        QCOMPARE(tempSwitch->text(), unit);
    }
    // The documents and QR pages fill at their first reload only.
    auto *company = child<QLineEdit>(shell, "companyEdit");
    settings.setCompany(QStringLiteral("First"));
    click(shell, "docSettingBtn");
    QCOMPARE(stack->currentIndex(), 3);
    QCOMPARE(company->text(), QStringLiteral("First"));
    // The setting now holds "Second", yet the field must still show "First" after another click on
    // the same button.
    settings.setCompany(QStringLiteral("Second"));
    click(shell, "docSettingBtn");
    QCOMPARE(company->text(), QStringLiteral("First"));

    // Put in the store before the first click on the QR page, because that click is the one that
    // fills it.
    QrCodeRecordsJson::instance().records().insert(QDateTime(QDate(2024, 1, 2), QTime(3, 4)), QStringLiteral("kept"));
    click(shell, "qrcodeSettingBtn");
    QCOMPARE(stack->currentIndex(), 5);
    click(shell, "qrcodeSettingBtn");
    // Each record row has one such button, so a count of 1 shows that the second click did not add
    // the row again.
    QCOMPARE(shell.findChildren<QWidget *>(QStringLiteral("delThisBtn")).size(), 1);
}

void TestSettingWidget::helpButtonShowsHelpOnly()
{
    UrlCatcher catcher;
    // Takes over file URLs, so the manual is not opened on the desktop and the request can be
    // compared.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    m_own.settings.setVInterval(5);
    SettingWidget shell(views());
    shell.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shell));
    // Changed after the shell has read 5. The spin box must still show 5 after the help click,
    // which proves that this button reloads nothing.
    m_own.settings.setVInterval(6);
    click(shell, "manualBtn");
    QCOMPARE(child<QStackedWidget>(shell, "stackedWidget")->currentIndex(), 6);
    // Showing the help page alone must open no document; only the button on that page does.
    QVERIFY(catcher.urls.isEmpty());
    QCOMPARE(child<QSpinBox>(shell, "countdownSpinBox")->value(), 5);

    click(shell, "viewHelpBtn");
    const QString manual = QCoreApplication::applicationDirPath() + QStringLiteral("/Software Manuals_en.pdf");
    QCOMPARE(shell.manualPath(), manual);
    QCOMPARE(catcher.urls, QList<QUrl> { QUrl::fromLocalFile(manual) });
    // The catcher is a local of this test, so the handler has to be removed before it is
    // destroyed.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

void TestSettingWidget::sizesFollowFontNotDpi()
{
    // The expected sizes come from a line height of 16: buttons are 16 + 20 = 36, toggles 16 + 10
    // = 26 and the navigation column 16 * 12.5 = 200.
    const int pixels = fontOfHeight(16).pixelSize();
    // Doubling the dpi at the same font size must give the same pixel counts.
    for (float dpi : { 96.0f, 192.0f }) {
        SettingWidget shell(views());
        shell.dpiToChangedUI(dpi, pixels);
        QCOMPARE(child<QPushButton>(shell, "manualBtn")->height(), 36);
        QCOMPARE(child<QPushButton>(shell, "photoModelBtn")->maximumHeight(), 36);
        QCOMPARE(child<QWidget>(shell, "navWidget")->width(), 200);
        QCOMPARE(child<QLabel>(shell, "versionLabel")->font().pixelSize(), pixels);
        QCOMPARE(child<QWidget>(shell, "dataTimeToggle")->height(), 26);
    }
    SettingWidget shell(views());
    shell.dpiToChangedUI(1.0f, fontOfHeight(20).pixelSize());
    // The same factor at line height 20: 20 * 12.5 = 250.
    QCOMPARE(child<QWidget>(shell, "navWidget")->width(), 250);
}

void TestSettingWidget::languageChangeRetranslates()
{
    SettingWidget shell(views());
    auto *version = child<QLabel>(shell, "versionLabel");
    QCOMPARE(version->text(), QStringLiteral("版本: V 1.2.17"));
    auto *help = child<AutoWidthBtn>(shell, "viewHelpBtn");
    QCOMPARE(help->height(), help->fontMetrics().boundingRect(help->btnText()).height() + 20);
    // The corner radius is half the height, which gives round ends. A text 16 high makes the
    // button 36 high and the radius 18.
    QVERIFY(help->styleSheet().contains(QStringLiteral("border-radius: %1px;").arg(help->height() / 2)));
    EnglishTexts english;
    QCoreApplication::installTranslator(&english);
    // Installing the translator makes QApplication post the language change to its top-level
    // widgets, so the texts change only once events are processed.
    QCoreApplication::processEvents();
    QCOMPARE(version->text(), QStringLiteral("Version: V 1.2.17"));
    QCOMPARE(help->btnText(), QStringLiteral("Open the user manual"));
    QCOMPARE(child<QPushButton>(shell, "manualBtn")->text(), QStringLiteral("Manual"));
    const QRect text = help->fontMetrics().boundingRect(help->btnText());
    QCOMPARE(help->height(), text.height() + 20);
    // The button has to be measured again for the longer English text: 20 pixels are added to its
    // height and 40 to its width.
    QCOMPARE(help->width(), text.width() + 40);
    QVERIFY(help->styleSheet().contains(QStringLiteral("border-radius: %1px;").arg(help->height() / 2)));

    // A font change keeps the pill.
    shell.dpiToChangedUI(1.0f, fontOfHeight(24).pixelSize());
    // The radius is written into the style sheet as a number, so it must be set again when the
    // font changes the height.
    QVERIFY(help->styleSheet().contains(QStringLiteral("border-radius: %1px;").arg(help->height() / 2)));
    // Removing it sends another language change, which must bring the source texts back. It also
    // has to happen before the local translator is destroyed.
    QCoreApplication::removeTranslator(&english);
    QCoreApplication::processEvents();
    QCOMPARE(version->text(), QStringLiteral("版本: V 1.2.17"));
}

void TestSettingWidget::languagePickIsRelayed()
{
    SettingWidget shell(views());
    shell.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shell));
    // Created before the clicks, since a spy records only signals sent after it is connected.
    QSignalSpy relayed(&shell, &SettingWidget::toChangeLanguage);
    click(shell, "devSettingBtn");
    click(shell, "languageSwitch");
    click(shell, "italianBtn");
    // The choice must come out of the shell exactly once, and be stored by then without a separate
    // save.
    QCOMPARE(relayed.count(), 1);
    QCOMPARE(m_own.stored("language").toString(), QStringLiteral("Italian"));
}

QTEST_MAIN(TestSettingWidget)
#include "tst_settingwidget.moc"
