/*
 * Checks the capture settings page: video format, countdown, photo interval and count, recording
 * length and the photo and video modes. Loading must show the stored values, clamped where a spin
 * box can't hold them, without writing to the file. Writes come from the user's side: a changed
 * combo index, a finished edit or a clicked button. The tests often change the settings behind the
 * page and then look at the file, to tell a real write from a value that was there before.
 */
#include "../support/cuttexts.h"
#include "../support/ownsettings.h"
#include "settingtestsupport.h"

#include "setting/photomodelsetting.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

using namespace SettingTest;

class TestPhotoModelSetting final : public QObject {
    Q_OBJECT
private slots:
    void init();
    void unknownVideoFormatKeepsCombo();
    void storedValuesClampedUntilEdited();
    void focusLossWrites();
    void modeButtonsWriteAndShowRows();
    void countdownSwitchKeepsLength();
    void rowHeightsFollowFont();
    void openFormatListShowsWholeItems();

private:
    std::unique_ptr<OwnSettings> m_own;
};

void TestPhotoModelSetting::init()
{
    m_own = std::make_unique<OwnSettings>();
    SystemSettings &settings = m_own->settings;
    settings.setVFormat(0);
    // vInterval is the countdown length shown in countdownSpinBox; pInterval belongs to
    // photoIntervalSpinBox.
    settings.setVInterval(3);
    settings.setPInterval(3);
    settings.setPhotoNum(3);
    settings.setVDuration(1);
    settings.setPModel(0);
    settings.setVModel(0);
    settings.setEnableCountdown(false);
}

void TestPhotoModelSetting::unknownVideoFormatKeepsCombo()
{
    PhotoModelSetting page(CaptureSettings(m_own->settings));
    m_own->settings.setVFormat(1);
    page.loadSettings();
    auto *combo = child<QComboBox>(page, "videoFormatCB");
    QCOMPARE(combo->currentText(), QStringLiteral("Mp4"));
    m_own->settings.setVFormat(5);
    // Taken after the 5 is stored, so a difference could come only from the loading below.
    const QByteArray before = m_own->iniBytes();
    page.loadSettings();
    // 5 matches no entry, so the combo keeps index 1 from the load before, and the file keeps the
    // 5.
    QCOMPARE(combo->currentIndex(), 1);
    QCOMPARE(m_own->iniBytes(), before);
    QCOMPARE(m_own->stored("vFormat").toInt(), 5);
    // A real change from 1 to 0; setting the current index again would send no change signal.
    combo->setCurrentIndex(0);
    QCOMPARE(m_own->stored("vFormat").toInt(), 0);
}

void TestPhotoModelSetting::storedValuesClampedUntilEdited()
{
    SystemSettings &settings = m_own->settings;
    // All three lie outside the spin boxes' ranges: 0 is shown as 3, 5000 as 999 and -4 as 1.
    settings.setVInterval(0);
    settings.setPhotoNum(5000);
    settings.setVDuration(-4);
    PhotoModelSetting page(CaptureSettings(m_own->settings));
    const QByteArray before = m_own->iniBytes();
    page.loadSettings();
    QCOMPARE(m_own->iniBytes(), before);
    auto *countdown = child<QSpinBox>(page, "countdownSpinBox");
    QCOMPARE(countdown->value(), 3);
    QCOMPARE(countdown->text(), QStringLiteral("3s"));
    QCOMPARE(child<QSpinBox>(page, "imgNumSpinBox")->value(), 999);
    QCOMPARE(child<QSpinBox>(page, "recordDurationSpinBox")->text(), QStringLiteral("1min"));
    QCOMPARE(m_own->stored("vInterval").toInt(), 0);
    // Sent by hand to stand for a finished edit without a change. It writes the clamped 3 for this
    // field alone; photoNum stays 5000.
    emit countdown->editingFinished();
    QCOMPARE(m_own->stored("vInterval").toInt(), 3);
    QCOMPARE(m_own->stored("photoNum").toInt(), 5000);
}

void TestPhotoModelSetting::focusLossWrites()
{
    PhotoModelSetting page(CaptureSettings(m_own->settings));
    page.show();
    // Keyboard focus needs an active window, not just a visible one.
    QApplication::setActiveWindow(&page);
    QVERIFY(QTest::qWaitForWindowActive(&page));
    page.loadSettings();
    // Mode 1 shows the photo interval and count rows. In mode 0 they are hidden, and a hidden spin
    // box can't take the focus.
    m_own->settings.setPModel(1);
    page.loadSettings();
    auto *interval = child<QSpinBox>(page, "photoIntervalSpinBox");
    interval->setFocus();
    QTRY_VERIFY(interval->hasFocus());
    // Selects the old number so that the typed digits replace it instead of being added to it.
    interval->selectAll();
    QTest::keyClicks(interval, QStringLiteral("42"));
    // Typing alone writes nothing; the write comes when the focus moves to the other spin box.
    QCOMPARE(m_own->stored("pInterval").toInt(), 3);
    child<QSpinBox>(page, "imgNumSpinBox")->setFocus();
    QTRY_COMPARE(m_own->stored("pInterval").toInt(), 42);
}

void TestPhotoModelSetting::modeButtonsWriteAndShowRows()
{
    PhotoModelSetting page(CaptureSettings(m_own->settings));
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.loadSettings();
    auto *photoInterval = child<QWidget>(page, "photoIntervalWidget");
    auto *imgNum = child<QWidget>(page, "imgNumWidget");
    auto *duration = child<QWidget>(page, "recordDurationWidget");
    QVERIFY(!photoInterval->isVisible() && !imgNum->isVisible() && !duration->isVisible());

    // Another writer changed the mode; clicking the checked normal button writes 0 again.
    m_own->settings.setPModel(1);
    // The page still shows mode 0, so the write can't depend on a change of mode within the page.
    QTest::mouseClick(child<QPushButton>(page, "normalPhotoBtn"), Qt::LeftButton);
    QCOMPARE(m_own->stored("pModel").toInt(), 0);
    QVERIFY(!photoInterval->isVisible() && !imgNum->isVisible());

    // Timed video shows the recording length and the video format, while both rows for timed
    // photos stay hidden.
    QTest::mouseClick(child<QPushButton>(page, "timedVideoBtn"), Qt::LeftButton);
    QCOMPARE(m_own->stored("vModel").toInt(), 1);
    QCOMPARE(page.videoMode(), 1);
    QVERIFY(duration->isVisible());
    QVERIFY(child<QWidget>(page, "videoFormatWidget")->isVisible());
    QVERIFY(!photoInterval->isVisible() && !imgNum->isVisible());

    QTest::mouseClick(child<QPushButton>(page, "timedPhotoBtn"), Qt::LeftButton);
    QCOMPARE(m_own->stored("pModel").toInt(), 1);
    QVERIFY(photoInterval->isVisible() && imgNum->isVisible());
    QTest::mouseClick(child<QPushButton>(page, "videoBtn"), Qt::LeftButton);
    QCOMPARE(m_own->stored("vModel").toInt(), 0);
    QVERIFY(!duration->isVisible());
}

void TestPhotoModelSetting::countdownSwitchKeepsLength()
{
    m_own->settings.setVInterval(12);
    m_own->settings.setEnableCountdown(true);
    PhotoModelSetting page(CaptureSettings(m_own->settings));
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.loadSettings();
    auto *button = child<QPushButton>(page, "countdownBtn");
    QVERIFY(button->isChecked());
    // Switching off changes the flag only: the length of 12 stays in the file and its spin box
    // stays usable.
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(m_own->stored("enableCountdown").toBool(), false);
    QCOMPARE(m_own->stored("vInterval").toInt(), 12);
    QVERIFY(child<QSpinBox>(page, "countdownSpinBox")->isEnabled());
}

void TestPhotoModelSetting::rowHeightsFollowFont()
{
    PhotoModelSetting page(CaptureSettings(m_own->settings));
    page.setNewFont(fontOfHeight(20));
    // At font height 20 the rows may be 40 high, 20 more than the font, and the buttons 30, 10
    // more.
    QCOMPARE(child<QWidget>(page, "videoFormatWidget")->maximumHeight(), 40);
    QCOMPARE(child<QWidget>(page, "widget")->maximumHeight(), 40);
    QCOMPARE(child<QPushButton>(page, "countdownBtn")->size(), QSize(30, 30));
    QCOMPARE(child<QPushButton>(page, "timedPhotoBtn")->maximumHeight(), 30);
}

void TestPhotoModelSetting::openFormatListShowsWholeItems()
{
    PhotoModelSetting page(CaptureSettings(m_own->settings));
    page.loadSettings();
    page.resize(900, 600);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Runs with a small and a large font, as the list has to adapt to each new font.
    for (int points : { 9, 20 }) {
        QFont font = page.font();
        font.setPointSize(points);
        page.setNewFont(font);
        auto *combo = child<QComboBox>(page, "videoFormatCB");
        combo->showPopup();
        // The open list is a top-level window of its own, so it is reached through the view and
        // not through the page.
        QWidget *list = combo->view()->window();
        QVERIFY(QTest::qWaitForWindowExposed(list));
        const QStringList cut = CutTexts::cutTexts(list);
        // Closed before the check, because a failing QVERIFY2 returns at once and would leave the
        // list open.
        combo->hidePopup();
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }
}

QTEST_MAIN(TestPhotoModelSetting)
#include "tst_photomodelsetting.moc"
