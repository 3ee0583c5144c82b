/*
 * Checks the settings page for language, temperature unit and distance unit against a settings
 * file owned by the running test. Data goes both ways: texts put in through the setters must come
 * out as button texts and index codes after loadSettings, and clicks on the page must end up in
 * the file. The child widgets are looked up by object name, so renaming one in the page ends the
 * run in child(). init gives the tests the same starting values, so none depends on what another
 * has written.
 */
#include "../support/ownsettings.h"
#include "settingtestsupport.h"

#include "setting/basesettingwidget.h"

#include <QPushButton>
#include <QSignalSpy>

using namespace SettingTest;

class TestBaseSettingWidget final : public QObject {
    Q_OBJECT
private slots:
    void init();
    void freshSettingsShowDefaults();
    void storedTextsToCodes_data();
    void storedTextsToCodes();
    void pickedUnitsStoreSymbols();
    void pickedLanguageStoresAndSignals();
    void listsOpenIndependently();
    void rowHeightsFollowFont();

private:
    // Replaced by init before each test function. The pages are locals of those functions, so they
    // are gone before the settings they were built on.
    std::unique_ptr<OwnSettings> m_own;
};

void TestBaseSettingWidget::init()
{
    m_own = std::make_unique<OwnSettings>();
    SystemSettings &settings = m_own->settings;
    // The page has no visible row for this language and the units' letter "C" is no symbol, so the
    // defaults test sees the fallbacks English and ℃.
    settings.setLanguage(QStringLiteral("chinese"));
    settings.setTempUnit(QStringLiteral("C"));
    settings.setDistanceUnit(QStringLiteral("m"));
}

void TestBaseSettingWidget::freshSettingsShowDefaults()
{
    BaseSettingWidget page(UnitSettings(m_own->settings));
    // Taken after the page is built and before it loads, so the comparison covers exactly what
    // loadSettings might write.
    const QByteArray before = m_own->iniBytes();
    page.loadSettings();
    QCOMPARE(m_own->iniBytes(), before);
    QCOMPARE(child<QPushButton>(page, "languageSwitch")->text(), QStringLiteral("English"));
    QCOMPARE(child<QPushButton>(page, "tUnitSwitch")->text(), QStringLiteral("℃"));
    QCOMPARE(child<QPushButton>(page, "dUnitSwitch")->text(), QStringLiteral("m"));
    for (const char *name : { "englishBtn", "cUnitBtn", "mUnitBtn" })
        QVERIFY2(child<QPushButton>(page, name)->isChecked(), name);
    QVERIFY(!child<QPushButton>(page, "germanBtn")->isChecked());
    // The standard build offers no Chinese row, and the lists start folded.
    QVERIFY(child<QWidget>(page, "chineseWidget")->isHidden());
    // isHidden tells a widget's own hide state and works on a page that was never shown; isVisible
    // would be false for every child here.
    QVERIFY(!child<QWidget>(page, "czechWidget")->isHidden());
    QVERIFY(child<QWidget>(page, "languageOptWidget")->isHidden());
}

// Matching is exact, and a text without a match gets the fallback code: 1 for the language, 0 for
// both units. "French", "℉", "ft" give 2, 1, 2.
void TestBaseSettingWidget::storedTextsToCodes_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("tempUnit");
    QTest::addColumn<QString>("distanceUnit");
    QTest::addColumn<int>("languageCode");
    QTest::addColumn<int>("tempCode");
    QTest::addColumn<int>("distanceCode");
    QTest::newRow("french F ft") << "French"
                                 << "℉"
                                 << "ft" << 2 << 1 << 2;
    // "german" differs from "German" in case alone and gets 1, the same code as "English" and the
    // empty text.
    QTest::newRow("lower-case german") << "german"
                                       << "K"
                                       << "yd" << 1 << 2 << 1;
    QTest::newRow("czech, symbol C") << "Czech"
                                     << "℃"
                                     << "m" << 8 << 0 << 0;
    QTest::newRow("empty texts") << ""
                                 << ""
                                 << "" << 1 << 0 << 0;
    // The letter "F" is not the symbol "℉" and "FT" is not "ft", so both units fall back to 0.
    QTest::newRow("letters not symbols") << "English"
                                         << "F"
                                         << "FT" << 1 << 0 << 0;
    QTest::newRow("polish, lower k") << "Polish"
                                     << "k"
                                     << "yards" << 7 << 0 << 0;
}

void TestBaseSettingWidget::storedTextsToCodes()
{
    QFETCH(QString, language);
    QFETCH(QString, tempUnit);
    QFETCH(QString, distanceUnit);
    QFETCH(int, languageCode);
    QFETCH(int, tempCode);
    QFETCH(int, distanceCode);
    SystemSettings &settings = m_own->settings;
    settings.setLanguage(language);
    settings.setTempUnit(tempUnit);
    settings.setDistanceUnit(distanceUnit);
    BaseSettingWidget page(UnitSettings(m_own->settings));
    page.loadSettings();
    QCOMPARE(page.languageIndex(), languageCode);
    QCOMPARE(page.tempUnitIndex(), tempCode);
    QCOMPARE(page.distanceUnitIndex(), distanceCode);
    // The fallback lives in the page alone: "german" yields code 1 but stays "german" in the
    // settings.
    QCOMPARE(m_own->settings.language(), language);
}

void TestBaseSettingWidget::pickedUnitsStoreSymbols()
{
    BaseSettingWidget page(UnitSettings(m_own->settings));
    page.show();
    // The isVisible checks below can succeed only when the page itself is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.loadSettings();
    // Created after loadSettings, so signals sent while loading would not be counted.
    QSignalSpy languageChanges(&page, &BaseSettingWidget::toChangeLanguage);
    auto *tempSwitch = child<QPushButton>(page, "tUnitSwitch");
    auto *tempList = child<QWidget>(page, "tUnitOptWidget");

    QTest::mouseClick(tempSwitch, Qt::LeftButton);
    QVERIFY(tempList->isVisible());
    QVERIFY(tempSwitch->isChecked());
    // One pick does four things: it stores the symbol, puts it on the switch, folds the list and
    // unchecks the switch.
    QTest::mouseClick(child<QPushButton>(page, "fUnitBtn"), Qt::LeftButton);
    QCOMPARE(m_own->stored("tempUnit").toString(), QStringLiteral("℉"));
    QCOMPARE(tempSwitch->text(), QStringLiteral("℉"));
    QVERIFY(tempList->isHidden());
    QVERIFY(!tempSwitch->isChecked());

    // The last pick folded the list, so this click opens it again.
    QTest::mouseClick(tempSwitch, Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(page, "cUnitBtn"), Qt::LeftButton);
    QCOMPARE(m_own->stored("tempUnit").toString(), QStringLiteral("℃"));

    QTest::mouseClick(child<QPushButton>(page, "dUnitSwitch"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(page, "ftUnitBtn"), Qt::LeftButton);
    QCOMPARE(m_own->stored("distanceUnit").toString(), QStringLiteral("ft"));
    QCOMPARE(languageChanges.count(), 0);
}

void TestBaseSettingWidget::pickedLanguageStoresAndSignals()
{
    BaseSettingWidget page(UnitSettings(m_own->settings));
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.loadSettings();
    QSignalSpy languageChanges(&page, &BaseSettingWidget::toChangeLanguage);
    auto *languageSwitch = child<QPushButton>(page, "languageSwitch");
    QTest::mouseClick(languageSwitch, Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(page, "germanBtn"), Qt::LeftButton);
    // The file gets the English name of the language while the switch shows its own name,
    // "Deutsch".
    QCOMPARE(m_own->stored("language").toString(), QStringLiteral("German"));
    QCOMPARE(languageSwitch->text(), QStringLiteral("Deutsch"));
    QCOMPARE(languageChanges.count(), 1);

    // The language already shown is written and signalled again.
    m_own->settings.setLanguage(QStringLiteral("Deutsch"));
    // With "Deutsch" in the settings, reading "German" afterwards proves a second write; otherwise
    // the value of the first pick would pass.
    QTest::mouseClick(languageSwitch, Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(page, "germanBtn"), Qt::LeftButton);
    QCOMPARE(m_own->stored("language").toString(), QStringLiteral("German"));
    QCOMPARE(languageChanges.count(), 2);
}

void TestBaseSettingWidget::listsOpenIndependently()
{
    BaseSettingWidget page(UnitSettings(m_own->settings));
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.loadSettings();
    QTest::mouseClick(child<QPushButton>(page, "languageSwitch"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(page, "tUnitSwitch"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(page, "kUnitBtn"), Qt::LeftButton);
    QCOMPARE(m_own->stored("tempUnit").toString(), QStringLiteral("K"));
    // Opening the temperature list and picking from it must leave the language list open.
    QVERIFY(child<QWidget>(page, "languageOptWidget")->isVisible());
    QVERIFY(child<QWidget>(page, "tUnitOptWidget")->isHidden());
    // Its switch folds it again.
    QTest::mouseClick(child<QPushButton>(page, "languageSwitch"), Qt::LeftButton);
    QVERIFY(child<QWidget>(page, "languageOptWidget")->isHidden());
}

void TestBaseSettingWidget::rowHeightsFollowFont()
{
    BaseSettingWidget page(UnitSettings(m_own->settings));
    // loadSettings is not needed for the sizes. At font height 20 the rows come to 50, which is 30
    // more, and the unit button to 30, which is 10 more.
    page.setNewFont(fontOfHeight(20));
    QCOMPARE(child<QWidget>(page, "tUnitMainWidget")->height(), 50);
    QCOMPARE(child<QWidget>(page, "frenchWidget")->maximumHeight(), 50);
    QCOMPARE(child<QWidget>(page, "ftUnitBtn")->maximumHeight(), 30);
}

// The Q_OBJECT class is declared in this .cpp, so the moc output has to be included after it.
QTEST_MAIN(TestBaseSettingWidget)
#include "tst_basesettingwidget.moc"
