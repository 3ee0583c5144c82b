/*
 * Runs the same checks on two settings pages that share the base ToggleSettingPage and have two
 * toggle rows each. Data rows carry the page kind, the toggle's object name and its settings key;
 * makePage() and loadPage() turn the kind into the right class. The tests show that a click is
 * stored at once, that loading only displays, and that row and toggle sizes follow the font.
 */
#include "../support/ownsettings.h"
#include "settingtestsupport.h"

#include "setting/imgsettingwidget.h"
#include "setting/taggingsettingwidget.h"
#include "widgets/switches.h"

#include <QLabel>

#include <memory>

using namespace SettingTest;

namespace {

// Passed through the data tables as int, so the enum need not be registered as a meta type.
enum PageKind { ImagePage, MarksPage };

std::unique_ptr<ToggleSettingPage> makePage(int kind, SystemSettings &settings)
{
    if (kind == ImagePage)
        return std::make_unique<ImgSettingWidget>(ImageSettings(settings));
    return std::make_unique<TaggingSettingWidget>(ImageSettings(settings));
}

// loadSettings() is called on the concrete class, hence the casts. The page must be one of the two
// kinds, because the second cast is not checked.
void loadPage(ToggleSettingPage &page)
{
    if (auto *image = qobject_cast<ImgSettingWidget *>(&page))
        image->loadSettings();
    else
        qobject_cast<TaggingSettingWidget *>(&page)->loadSettings();
}

void addToggleRows()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("toggle");
    QTest::addColumn<QString>("key");
    QTest::newRow("irEdge") << int(ImagePage) << "irEdgeToggle"
                            << "irEdge";
    QTest::newRow("twb") << int(ImagePage) << "twbToggle"
                         << "twb";
    QTest::newRow("dateTimeMark") << int(MarksPage) << "dataTimeToggle"
                                  << "dateTimeMark";
    QTest::newRow("colorBarMark") << int(MarksPage) << "colorBarToggle"
                                  << "colorBarMark";
}

} // namespace

class TestToggleSettingPages final : public QObject {
    Q_OBJECT
private slots:
    void init();
    void clicksWriteAtOnce_data();
    void clicksWriteAtOnce();
    void loadingShowsWithoutWriting_data();
    void loadingShowsWithoutWriting();
    void sizesFollowFont_data();
    void sizesFollowFont();

private:
    // Replaced before each data row, so a value stored by one row cannot reach the next.
    std::unique_ptr<OwnSettings> m_own;
};

void TestToggleSettingPages::init()
{
    m_own = std::make_unique<OwnSettings>();
}

void TestToggleSettingPages::clicksWriteAtOnce_data()
{
    addToggleRows();
}

void TestToggleSettingPages::clicksWriteAtOnce()
{
    QFETCH(int, kind);
    QFETCH(QString, toggle);
    QFETCH(QString, key);
    std::unique_ptr<ToggleSettingPage> page = makePage(kind, m_own->settings);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    loadPage(*page);
    auto *button = child<Toggle>(*page, toggle.toLatin1().constData());
    // Relies on the fresh settings: the toggle starts off, so the first click has to store true
    // and the second false.
    QVERIFY(!button->isChecked());
    QTest::mouseClick(button, Qt::LeftButton);
    // Read right after the click, with no save step in between.
    QCOMPARE(m_own->stored(key.toLatin1().constData()).toBool(), true);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(m_own->stored(key.toLatin1().constData()).toBool(), false);
}

void TestToggleSettingPages::loadingShowsWithoutWriting_data()
{
    addToggleRows();
}

void TestToggleSettingPages::loadingShowsWithoutWriting()
{
    QFETCH(int, kind);
    QFETCH(QString, toggle);
    QFETCH(QString, key);
    SystemSettings &settings = m_own->settings;
    // Exactly one of the four settings is true: the one whose key this data row names.
    settings.setIrEdge(key == QLatin1String("irEdge"));
    settings.setTwb(key == QLatin1String("twb"));
    settings.setDateTimeMark(key == QLatin1String("dateTimeMark"));
    settings.setColorBarMark(key == QLatin1String("colorBarMark"));
    std::unique_ptr<ToggleSettingPage> page = makePage(kind, m_own->settings);
    // Taken after the page is built, so the comparison covers the load alone. Setting a toggle
    // from code must not write back to the file.
    const QByteArray before = m_own->iniBytes();
    loadPage(*page);
    QCOMPARE(m_own->iniBytes(), before);
    QVERIFY(child<Toggle>(*page, toggle.toLatin1().constData())->isChecked());
    // The two bools add up as integers, so 1 means that the other toggle is off. Swapped or
    // doubled keys would fail here.
    QCOMPARE(page->rowToggle(0)->isChecked() + page->rowToggle(1)->isChecked(), 1);
}

void TestToggleSettingPages::sizesFollowFont_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("fontHeight");
    QTest::addColumn<int>("rowHeight");
    QTest::addColumn<QSize>("toggleSize");
    // Rows are the font height plus 20 and toggles plus 10, so 20 gives 40 and 30, and 24 gives 44
    // and 34. The widths agree with 1.7 times the toggle height, cut to whole pixels: 51, and 57
    // from 57.8.
    QTest::newRow("image 20") << int(ImagePage) << 20 << 40 << QSize(51, 30);
    QTest::newRow("marks 20") << int(MarksPage) << 20 << 40 << QSize(51, 30);
    QTest::newRow("image 24") << int(ImagePage) << 24 << 44 << QSize(57, 34);
    QTest::newRow("marks 24") << int(MarksPage) << 24 << 44 << QSize(57, 34);
}

void TestToggleSettingPages::sizesFollowFont()
{
    QFETCH(int, kind);
    QFETCH(int, fontHeight);
    QFETCH(int, rowHeight);
    QFETCH(QSize, toggleSize);
    std::unique_ptr<ToggleSettingPage> page = makePage(kind, m_own->settings);
    page->setNewFont(fontOfHeight(fontHeight));
    for (int row = 0; row < 2; ++row) {
        QCOMPARE(page->rowWidget(row)->maximumHeight(), rowHeight);
        // Equal minimum and maximum fix the row's height, so a layout cannot stretch or squeeze
        // it.
        QCOMPARE(page->rowWidget(row)->minimumHeight(), rowHeight);
        QCOMPARE(page->rowToggle(row)->size(), toggleSize);
        QCOMPARE(page->rowLabel(row)->font().pixelSize(), page->font().pixelSize());
    }
}

QTEST_MAIN(TestToggleSettingPages)
#include "tst_togglesettingpages.moc"
