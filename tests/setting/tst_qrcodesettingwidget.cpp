/*
 * Drives the QR code settings page through its own buttons and text edit, and checks the proposed
 * PDF name, the drawn image and the kept records. The page reads the time from m_now through a
 * lambda, so record keys and row labels are exact. Save dialogs go through the function held in
 * SettingDialogs::instance(), which a test replaces and cleanup() restores. A record is followed
 * from the click to its row and the QrCodeRecordsJson singleton, then through a save and a load
 * into a fresh page.
 */
#include "../support/ownsettings.h"
#include "settingtestsupport.h"

#include "base/qrcoderecordsjson.h"
#include "setting/qrcodeexport.h"
#include "setting/qrcoderecordwidget.h"
#include "setting/qrcodesettingwidget.h"
#include "setting/settingdialogs.h"
#include "widgets/qrcodewidget.h"
#include "widgets/tipwidget.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace SettingTest;

namespace {

// The 42 milliseconds are there to be noticed: the row label leaves them out, while
// createDateTimeStr() ends in ":042" and the record key must match them exactly.
QDateTime at(int hour, int minute)
{
    return QDateTime(QDate(2024, 3, 5), QTime(hour, minute, 0, 42));
}

// Keeps the order of shownRows(), so one list comparison checks both the labels and their order.
QStringList shownTimes(const QrCodeSettingWidget &page)
{
    QStringList times;
    for (QrcodeRecordWidget *row : page.shownRows())
        times.append(child<QLabel>(*row, "addDataTime")->text());
    return times;
}

} // namespace

class TestQrCodeSettingWidget final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void proposedFileName_data();
    void proposedFileName();
    void exportAsksWithProposedPath();
    void exportImageSize();
    void recordsNewestFirstAndKept();
    void sameMillisecondMakesOneRow();
    void deleteRemovesRowAndRecord();
    void buttonsFollowText();

private:
    void generate(QrCodeSettingWidget &page, const QString &text);

    // One folder serves all test functions, so each uses its own file names in it.
    QTemporaryDir m_home;
    OwnSettings m_own;
    // Copied when the test object is built, before a test function can put its own lambda in the
    // singleton.
    const SettingDialogs m_defaultDialogs = SettingDialogs::instance();
    // Assigning this moves the time of the next generated record, as the page's clock lambda reads
    // it at each call.
    QDateTime m_now;
};

void TestQrCodeSettingWidget::initTestCase()
{
    useSettingsIn(m_home);
}

void TestQrCodeSettingWidget::init()
{
    // The store is a singleton that outlives each page. Records left by an earlier test would add
    // rows and spoil the exact counts checked below.
    QrCodeRecordsJson::instance().records().clear();
    m_now = at(10, 0);
}

void TestQrCodeSettingWidget::cleanup()
{
    // Runs after a failed test too. The replaced functions capture locals of the test by
    // reference, so they must not stay installed once it has returned.
    SettingDialogs::instance() = m_defaultDialogs;
}

void TestQrCodeSettingWidget::generate(QrCodeSettingWidget &page, const QString &text)
{
    // The text has to come before the click, because the generate button is disabled while the
    // edit is empty and a disabled button ignores the mouse.
    child<QPlainTextEdit>(page, "qrcodeTextEdit")->setPlainText(text);
    QTest::mouseClick(child<QPushButton>(page, "generateQrCodeBtn"), Qt::LeftButton);
}

void TestQrCodeSettingWidget::proposedFileName_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    QTest::newRow("https a-p") << "https://abcdefghijklmnop"
                               << "abcdefghijkl.pdf";
    // The cut comes before the slashes are removed, so they use up places: the first 12 units are
    // "ab/cd/ef/gh/", which leaves 8 letters and not 10.
    QTest::newRow("slashes count") << "https://ab/cd/ef/gh/ij"
                                   << "abcdefgh.pdf";
    QTest::newRow("http a/b") << "http://a/b"
                              << "ab.pdf";
    QTest::newRow("eight letters") << "abcdefgh"
                                   << "abcdef.pdf";
    QTest::newRow("six letters") << "abcdef"
                                 << "abcdef.pdf";
    QTest::newRow("short") << "abc"
                           << "abc.pdf";
    // Nothing is left after the scheme, so the name is the bare extension.
    QTest::newRow("scheme alone") << "https://"
                                  << ".pdf";
    // The scheme is matched by case, so this counts as plain text and is cut to its first 6 units,
    // "HTTPS:".
    QTest::newRow("capital scheme") << "HTTPS://abcdef"
                                    << "HTTPS:.pdf";
    // The first 6 units are a, \, b, \, c and d; without the backslashes that is "abcd".
    QTest::newRow("backslash") << "a\\b\\cdefg"
                               << "abcd.pdf";
    // The emoji takes two UTF-16 units. Here the cut at 6 would keep only its first half, which is
    // not a valid character, so that half is dropped as well.
    QTest::newRow("emoji cut") << QStringLiteral("abcde\U0001F600x") << "abcde.pdf";
    // The emoji fills units 5 and 6 and so fits exactly.
    QTest::newRow("emoji whole") << QStringLiteral("abcd\U0001F600x") << QStringLiteral("abcd\U0001F600.pdf");
    // The same split at the longer limit: 11 letters, then half an emoji as unit 12.
    QTest::newRow("web emoji cut") << QStringLiteral("http://abcdefghijk\U0001F600") << "abcdefghijk.pdf";
}

void TestQrCodeSettingWidget::proposedFileName()
{
    QFETCH(QString, text);
    QFETCH(QString, name);
    QCOMPARE(proposedQrPdfName(text), name);
}

void TestQrCodeSettingWidget::exportAsksWithProposedPath()
{
    struct Call {
        QString caption, start, filter;
    };
    // Filled by the lambda through a reference, so the calls can be counted and compared after
    // each click.
    QVector<Call> calls;
    SettingDialogs::instance().saveFileName
        = [&calls](QWidget *, const QString &caption, const QString &start, const QString &filter) {
              calls.append({ caption, start, filter });
              // An empty path is how a cancelled dialog answers.
              return QString();
          };
    const QString album = m_home.filePath(QStringLiteral("album"));
    m_own.settings.setAlbumDir(album);
    QrCodeSettingWidget page(FolderSettings(m_own.settings));
    page.setClock([this] { return m_now; });
    auto *pdfButton = child<QPushButton>(page, "generatePdf");
    generate(page, QStringLiteral("https://example.org/x"));
    QTest::mouseClick(pdfButton, Qt::LeftButton);
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls[0].caption, QStringLiteral("导出二维码"));
    // After the scheme, the first 12 units are "example.org/", and removing the slash gives
    // "example.org".
    QCOMPARE(calls[0].start, album + QStringLiteral("/example.org.pdf"));
    QCOMPARE(calls[0].filter, QStringLiteral("(*.pdf)"));
    // The row's own button must propose the same path as the page's button; only the case of the
    // filter differs.
    QTest::mouseClick(child<QPushButton>(*page.shownRows().at(0), "exportBtn"), Qt::LeftButton);
    QCOMPARE(calls.size(), 2);
    QCOMPARE(calls[1].filter, QStringLiteral("(*.PDF)"));
    QCOMPARE(calls[1].start, calls[0].start);
    // Cancelled: no file.
    QVERIFY(QDir(album).entryList(QDir::Files | QDir::Hidden).isEmpty());

    const QString target = m_home.filePath(QStringLiteral("row.pdf"));
    // From here the dialog answers with a real path, so the same row button now has to write a
    // file.
    SettingDialogs::instance().saveFileName
        = [&target](QWidget *, const QString &, const QString &, const QString &) { return target; };
    QTest::mouseClick(child<QPushButton>(*page.shownRows().at(0), "exportBtn"), Qt::LeftButton);
    QFile pdf(target);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    // Every PDF begins with these five bytes, so this shows real output and not just a created
    // file.
    QVERIFY(pdf.read(5) == "%PDF-");
    // Said with the link to the new file.
    const auto *toast = page.findChild<TipWidget *>(QStringLiteral("windowToast"));
    // The pointer is used again after the failed export below, so the page has to show both
    // messages in the same toast object.
    QVERIFY(toast);
    QCOMPARE(toast->message(), QStringLiteral("导出成功"));
    QVERIFY(!toast->linkButton()->isHidden());

    SettingDialogs::instance().saveFileName = [this](QWidget *, const QString &, const QString &, const QString &) {
        // The parent folders do not exist, so the file cannot be opened for writing. The message
        // must change and the link must go, as there is no new file to lead to.
        return m_home.filePath(QStringLiteral("no/such/folder/row.pdf"));
    };
    QTest::mouseClick(pdfButton, Qt::LeftButton);
    QCOMPARE(toast->message(), QStringLiteral("导出失败"));
    QVERIFY(toast->linkButton()->isHidden());
}

void TestQrCodeSettingWidget::exportImageSize()
{
    QrCodeWidget code;
    code.setText(QStringLiteral("https://example.org/a/long/enough/text"));
    const int n = code.symbolWidth();
    // Also guards the division below, since the width is 0 when there is no symbol.
    QVERIFY(n > 0);
    const QImage image = code.toImage(400);
    QCOMPARE(image.size(), QSize(400, 400));
    // Modules are whole pixels and the rest is split into a margin. With 29 modules a cell is 400
    // / 29 = 13 pixels, the symbol takes 377, and the offset is 23 / 2 = 11.
    const int cell = 400 / n;
    const int offset = (400 - n * cell) / 2;
    // The top-left finder: a dark ring of 7 modules, then a light separator module.
    const int middle = offset + cell / 2;
    QCOMPARE(image.pixelColor(offset, offset), QColor(Qt::black));
    // The last pixel of the seventh module, and on the next line the first pixel of the eighth.
    // With cell 13 and offset 11 these are x = 101 and x = 102, so an error of one pixel in the
    // scale shows.
    QCOMPARE(image.pixelColor(offset + 7 * cell - 1, middle), QColor(Qt::black));
    QCOMPARE(image.pixelColor(offset + 7 * cell, middle), QColor(Qt::white));
    // The centre of module (1, 1), which lies in the light ring just inside the finder's dark
    // border.
    QCOMPARE(image.pixelColor(offset + cell + cell / 2, offset + cell + cell / 2), QColor(Qt::white));
    // Some widths leave no margin: 25 modules of 16 pixels fill all 400, and offset - 1 would then
    // lie outside the image.
    if (offset > 0)
        QCOMPARE(image.pixelColor(offset - 1, offset - 1), QColor(Qt::white));
}

void TestQrCodeSettingWidget::recordsNewestFirstAndKept()
{
    const QString file = m_home.filePath(QStringLiteral("qrRecord.conf"));
    QrCodeRecordsJson &store = QrCodeRecordsJson::instance();
    store.load(file);
    {
        // This page lives in an inner scope, so it is gone before the store is reloaded and the
        // second page starts with no rows of its own.
        QrCodeSettingWidget page(FolderSettings(m_own.settings));
        page.loadRecords();
        page.setClock([this] { return m_now; });
        // Times rise from 10:00 to 10:02, so newest first is the reverse of the order in which the
        // records are made.
        for (int minute = 0; minute < 3; ++minute) {
            m_now = at(10, minute);
            generate(page, QStringLiteral("text %1").arg(minute));
        }
        const QStringList expected = { QStringLiteral("2024/03/05 10:02:00"), QStringLiteral("2024/03/05 10:01:00"),
                                       QStringLiteral("2024/03/05 10:00:00") };
        QCOMPARE(shownTimes(page), expected);
        QCOMPARE(page.shownRows().at(0)->recordText(), QStringLiteral("text 2"));
        QCOMPARE(page.shownRows().at(0)->createDateTimeStr(), QStringLiteral("2024/03/05 10:02:00:042"));
        // The key is the full time with its milliseconds; a lookup by the label's whole seconds
        // would find nothing.
        QCOMPARE(store.records().value(at(10, 1)), QStringLiteral("text 1"));
        // The edit keeps its text.
        QCOMPARE(child<QPlainTextEdit>(page, "qrcodeTextEdit")->toPlainText(), QStringLiteral("text 2"));
    }
    store.save(file);
    // Emptied between save and load, so that what the second page shows can only have come from
    // the file.
    store.records().clear();
    store.load(file);
    QrCodeSettingWidget page(FolderSettings(m_own.settings));
    page.loadRecords();
    // Loading again must not add the rows a second time: 3 are expected, not 6.
    page.loadRecords();
    QCOMPARE(page.shownRows().size(), 3);
    QCOMPARE(shownTimes(page).first(), QStringLiteral("2024/03/05 10:02:00"));
    QCOMPARE(shownTimes(page).last(), QStringLiteral("2024/03/05 10:00:00"));
    QCOMPARE(page.shownRows().at(2)->recordText(), QStringLiteral("text 0"));
}

void TestQrCodeSettingWidget::sameMillisecondMakesOneRow()
{
    QrCodeSettingWidget page(FolderSettings(m_own.settings));
    page.setClock([this] { return m_now; });
    generate(page, QStringLiteral("first"));
    // m_now has not moved, so this second click produces the same key, 10:00:00:042, and must
    // replace the first row and record instead of adding to them.
    QTest::mouseClick(child<QPushButton>(page, "generateQrCodeBtn"), Qt::LeftButton);
    // Objects given to deleteLater() go only when this event is delivered. Without it a replaced
    // row could still be found among the page's children below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(page.shownRows().size(), 1);
    QCOMPARE(page.recordRows().size(), 1);
    QCOMPARE(page.findChildren<QrcodeRecordWidget *>().size(), 1);
    QCOMPARE(QrCodeRecordsJson::instance().records().size(), 1);
}

void TestQrCodeSettingWidget::deleteRemovesRowAndRecord()
{
    const QString file = m_home.filePath(QStringLiteral("deleted.conf"));
    QrCodeRecordsJson &store = QrCodeRecordsJson::instance();
    store.load(file);
    QrCodeSettingWidget page(FolderSettings(m_own.settings));
    page.setClock([this] { return m_now; });
    generate(page, QStringLiteral("keep"));
    // One hour later, so "drop" is the newest record and stands at index 0.
    m_now = at(11, 0);
    generate(page, QStringLiteral("drop"));
    QrcodeRecordWidget *dropped = page.shownRows().at(0);
    // Turns null when the row is destroyed, which the raw pointer cannot show.
    QPointer<QrcodeRecordWidget> guard(dropped);
    QTest::mouseClick(child<QPushButton>(*dropped, "delThisBtn"), Qt::LeftButton);
    // The row must leave the list at the click itself, before its deferred deletion is delivered.
    QCOMPARE(page.shownRows().size(), 1);
    QCOMPARE(page.shownRows().at(0)->recordText(), QStringLiteral("keep"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(guard.isNull());
    // Names the record that was just deleted, in the format with milliseconds. A second delete
    // must change nothing and leave "keep" alone.
    page.delThis(QStringLiteral("2024/03/05 11:00:00:042"));
    QCOMPARE(store.records().size(), 1);

    store.save(file);
    store.records().clear();
    store.load(file);
    QCOMPARE(store.records().size(), 1);
    QCOMPARE(store.records().first(), QStringLiteral("keep"));
}

void TestQrCodeSettingWidget::buttonsFollowText()
{
    QrCodeSettingWidget page(FolderSettings(m_own.settings));
    auto *edit = child<QPlainTextEdit>(page, "qrcodeTextEdit");
    auto *generateButton = child<QPushButton>(page, "generateQrCodeBtn");
    auto *pdfButton = child<QPushButton>(page, "generatePdf");
    auto *code = child<QrCodeWidget>(page, "qrcodeWidget");
    QVERIFY(!generateButton->isEnabled() && !pdfButton->isEnabled());
    // Two spaces count as text: only an empty edit disables the buttons, and the blanks still give
    // a symbol.
    edit->setPlainText(QStringLiteral("  "));
    QVERIFY(generateButton->isEnabled() && pdfButton->isEnabled());
    QVERIFY(code->symbolWidth() > 0);
    // Clearing has to undo everything, so no old symbol stays on show beside disabled buttons.
    edit->clear();
    QVERIFY(!generateButton->isEnabled() && !pdfButton->isEnabled());
    QCOMPARE(code->symbolWidth(), 0);
    QCOMPARE(code->text(), QString());
}

QTEST_MAIN(TestQrCodeSettingWidget)
#include "tst_qrcodesettingwidget.moc"
