/*
 * Checks the settings page for the report texts, the logo and the target folders. No real dialog
 * opens: init puts functions into the shared SettingDialogs that note each request in m_calls and
 * return m_answer, and cleanup puts the defaults back. A test sets m_answer, clicks a button and
 * compares the page with the settings file; an empty answer plays the user's cancel. The page
 * fills itself on its first loadSettings only, so the tests store their values before that call.
 */
#include "../support/ownsettings.h"
#include "settingtestsupport.h"

#include "base/reportlogo.h"
#include "setting/docsettingwidget.h"
#include "setting/settingdialogs.h"
#include "widgets/autowidthbtn.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace SettingTest;

namespace {

// One request the page made to a dialog. The filter is empty for folder requests, which have none.
struct DialogCall {
    QString caption;
    QString start;
    QString filter;
};

// QIcon has no comparison operator, so icons are compared by the pixels they render at the same
// requested size.
QImage iconImage(const QIcon &icon)
{
    return icon.pixmap(80, 80).toImage();
}

} // namespace

class TestDocSettingWidget final : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void onlyFirstLoadFills();
    void longPathsElidedInTheMiddle_data();
    void longPathsElidedInTheMiddle();
    void logoFromResourceOrDialog();
    void foldersChosenOrCancelled();
    void editsWriteWhenFinished();
    void sizesFollowFont();

private:
    // Holds the picture saved by the logo test; the folder is removed together with the test
    // object.
    QTemporaryDir m_home;
    std::unique_ptr<OwnSettings> m_own;
    // Short enough to be shown whole; only named, never created.
    const QString m_album = QStringLiteral("/home/album");
    // Copied while the test object is constructed, before the first init replaces the functions,
    // so it holds the defaults.
    const SettingDialogs m_defaultDialogs = SettingDialogs::instance();
    QVector<DialogCall> m_calls;
    // Empty after init, which means cancelled until a test sets a path.
    QString m_answer;
};

void TestDocSettingWidget::init()
{
    m_own = std::make_unique<OwnSettings>();
    m_calls.clear();
    m_answer.clear();
    // Captures this and reads m_answer at the time of the call, so a test can change the answer
    // between two clicks.
    const auto question = [this](QWidget *, const QString &caption, const QString &start, const QString &filter) {
        m_calls.append({ caption, start, filter });
        return m_answer;
    };
    SettingDialogs &dialogs = SettingDialogs::instance();
    dialogs.openFileName = question;
    // Takes its own copy of question, because the stored function outlives this local variable.
    dialogs.existingDirectory = [question](QWidget *parent, const QString &caption, const QString &start) {
        return question(parent, caption, start, QString());
    };
    SystemSettings &settings = m_own->settings;
    settings.setLogo(QString());
    settings.setCompany(QStringLiteral("Acme"));
    settings.setAlbumDir(m_album);
}

void TestDocSettingWidget::cleanup()
{
    // SettingDialogs is one shared instance, and its replaced functions point into this object.
    SettingDialogs::instance() = m_defaultDialogs;
}

void TestDocSettingWidget::onlyFirstLoadFills()
{
    DocSettingWidget page(ReportSettings(m_own->settings), FolderSettings(m_own->settings));
    page.loadSettings();
    auto *company = child<QLineEdit>(page, "companyEdit");
    QCOMPARE(company->text(), QStringLiteral("Acme"));
    m_own->settings.setCompany(QStringLiteral("Other"));
    m_own->settings.setAlbumDir(QStringLiteral("/elsewhere"));
    // A second load must not overwrite what the page shows: both settings have changed, yet the
    // field keeps "Acme" and the label the first album path.
    page.loadSettings();
    QCOMPARE(company->text(), QStringLiteral("Acme"));
    QCOMPARE(child<QLabel>(page, "albumPathLabel")->text(), m_album);
}

void TestDocSettingWidget::longPathsElidedInTheMiddle_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("maxWidth");
    // The second column is the widest text allowed in that label, in pixels.
    QTest::newRow("ftp") << "ftpPathLabel" << 460;
    QTest::newRow("multi-image") << "mimgPathLabel" << 360;
}

void TestDocSettingWidget::longPathsElidedInTheMiddle()
{
    QFETCH(QString, label);
    QFETCH(int, maxWidth);
    // 6 + 30 + 7 + 60 + 8 = 111 characters, which overrun even 460 pixels once they average more
    // than about 4.1 pixels each.
    const QString path = QStringLiteral("/start") + QString(30, QLatin1Char('x')) + QStringLiteral("/middle")
        + QString(60, QLatin1Char('y')) + QStringLiteral("/the-end");
    m_own->settings.setFtpDir(path);
    m_own->settings.setMImgDir(path);
    DocSettingWidget page(ReportSettings(m_own->settings), FolderSettings(m_own->settings));
    page.loadSettings();
    // The temporary from toLatin1 lives until the end of the statement, long enough for the
    // lookup; a pointer kept in a variable would dangle.
    const QString shown = child<QLabel>(page, label.toLatin1().constData())->text();
    QVERIFY(shown != path);
    // U+2026 is the ellipsis. Together with the kept start and end it shows that the cut was made
    // in the middle.
    QVERIFY(shown.contains(QChar(0x2026)));
    QVERIFY(shown.startsWith(QStringLiteral("/start")));
    QVERIFY(shown.endsWith(QStringLiteral("/the-end")));
    QVERIFY(page.fontMetrics().horizontalAdvance(shown) <= maxWidth);
    // Shortening is for display only; the stored path stays whole.
    QCOMPARE(m_own->stored("ftpDir").toString(), path);

    // A short path is shown whole.
    page.showElidedPath(child<QLabel>(page, label.toLatin1().constData()), QStringLiteral("/short"));
    QCOMPARE(child<QLabel>(page, label.toLatin1().constData())->text(), QStringLiteral("/short"));
}

void TestDocSettingWidget::logoFromResourceOrDialog()
{
    DocSettingWidget page(ReportSettings(m_own->settings), FolderSettings(m_own->settings));
    page.loadSettings();
    auto *logo = child<QPushButton>(page, "logoBtn");
    QCOMPARE(defaultReportLogoPath(), QStringLiteral(":/pdf/ic_qvo_logo.png"));
    // Without this check a missing resource would give two empty icons, and the comparison below
    // would still pass.
    QVERIFY(QFile::exists(defaultReportLogoPath()));
    QVERIFY(logo->text().isEmpty());
    QCOMPARE(iconImage(logo->icon()), iconImage(QIcon(defaultReportLogoPath())));

    // Cancelled: nothing changes.
    const qint64 iconKey = logo->icon().cacheKey();
    QTest::mouseClick(logo, Qt::LeftButton);
    QCOMPARE(m_calls.size(), 1);
    QCOMPARE(m_calls[0].filter, QStringLiteral("(*.jpg *.png *.bmp)"));
    QCOMPARE(m_calls[0].start, m_album);
    // An icon loaded again, even from the same file, would have a new cache key, so an equal key
    // means the icon was left alone.
    QCOMPARE(logo->icon().cacheKey(), iconKey);
    QCOMPARE(m_own->stored("logo").toString(), QString());

    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::green);
    m_answer = m_home.filePath(QStringLiteral("logo.png"));
    QVERIFY(picture.save(m_answer));
    QTest::mouseClick(logo, Qt::LeftButton);
    QCOMPARE(m_own->stored("logo").toString(), m_answer);
    QCOMPARE(iconImage(logo->icon()), iconImage(QIcon(m_answer)));
}

void TestDocSettingWidget::foldersChosenOrCancelled()
{
    m_own->settings.setPdfDir(QStringLiteral("/old/pdf"));
    DocSettingWidget page(ReportSettings(m_own->settings), FolderSettings(m_own->settings));
    page.loadSettings();
    auto *button = child<AutoWidthBtn>(page, "pdfPathModify");
    auto *label = child<QLabel>(page, "pdfPathLabel");
    // m_answer is still empty: the dialog starts at the stored folder, and neither the label nor
    // the file changes.
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(m_calls.size(), 1);
    QCOMPARE(m_calls[0].start, QStringLiteral("/old/pdf"));
    QCOMPARE(label->text(), QStringLiteral("/old/pdf"));
    QCOMPARE(m_own->stored("pdfDir").toString(), QStringLiteral("/old/pdf"));

    m_answer = QStringLiteral("/new/pdf");
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(label->text(), QStringLiteral("/new/pdf"));
    QCOMPARE(m_own->stored("pdfDir").toString(), QStringLiteral("/new/pdf"));
    // The same answer serves a second row, to show that its button writes its own key and label.
    QTest::mouseClick(child<AutoWidthBtn>(page, "cloudPathModify"), Qt::LeftButton);
    QCOMPARE(m_own->stored("cloudDir").toString(), QStringLiteral("/new/pdf"));
    QCOMPARE(child<QLabel>(page, "cloudPathLabel")->text(), QStringLiteral("/new/pdf"));
}

void TestDocSettingWidget::editsWriteWhenFinished()
{
    DocSettingWidget page(ReportSettings(m_own->settings), FolderSettings(m_own->settings));
    page.loadSettings();
    auto *company = child<QLineEdit>(page, "companyEdit");
    company->clear();
    // Changing the text writes nothing yet; the Return key below finishes the edit and triggers
    // the write.
    QCOMPARE(m_own->stored("company").toString(), QStringLiteral("Acme"));
    QTest::keyClick(company, Qt::Key_Return);
    // toString gives an empty text for a missing key too, so isValid is needed to tell a stored
    // empty company from a removed one.
    QVERIFY(m_own->stored("company").isValid());
    QCOMPARE(m_own->stored("company").toString(), QString());

    auto *title = child<QLineEdit>(page, "reportNameEdit");
    title->setText(QStringLiteral("  Survey  "));
    QTest::keyClick(title, Qt::Key_Return);
    // The blanks at both ends are kept; the title is not trimmed.
    QCOMPARE(m_own->stored("reportTitle").toString(), QStringLiteral("  Survey  "));
    for (const char *name : { "reportPersonEdit", "reviewerEdit" }) {
        auto *edit = child<QLineEdit>(page, name);
        // Each field gets its own object name as text, so swapped keys would show up.
        edit->setText(QLatin1String(name));
        QTest::keyClick(edit, Qt::Key_Return);
    }
    QCOMPARE(m_own->stored("reportPerson").toString(), QStringLiteral("reportPersonEdit"));
    QCOMPARE(m_own->stored("reviewer").toString(), QStringLiteral("reviewerEdit"));
}

void TestDocSettingWidget::sizesFollowFont()
{
    DocSettingWidget page(ReportSettings(m_own->settings), FolderSettings(m_own->settings));
    page.setNewFont(fontOfHeight(20));
    QCOMPARE(child<QPushButton>(page, "logoBtn")->size(), QSize(80, 80));
    QCOMPARE(child<QLabel>(page, "albumPathLabel")->height(), 30);
    QCOMPARE(child<QLineEdit>(page, "companyEdit")->maximumHeight(), 30);
    // Sizes are worked out anew from the font height: the logo is four times as high, 80 at 20 and
    // 96 at 24, and the labels are 10 higher, 30 and 34.
    page.setNewFont(fontOfHeight(24));
    QCOMPARE(child<QPushButton>(page, "logoBtn")->size(), QSize(96, 96));
    QCOMPARE(child<QLabel>(page, "mimgPathLabel")->size(), QSize(400, 34));
    auto *button = child<AutoWidthBtn>(page, "ftpPathModify");
    // Measured with the button's own font; the button adds 20 pixels to the width of its text and
    // 4 to the height.
    const QRect text = button->fontMetrics().boundingRect(button->btnText());
    QCOMPARE(button->size(), QSize(text.width() + 20, text.height() + 4));
}

QTEST_MAIN(TestDocSettingWidget)
#include "tst_docsettingwidget.moc"
