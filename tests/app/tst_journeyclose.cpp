// Closing the window as a window manager asks it to (the close request of the window's handle): work
// not yet saved or exported is asked about first, answered in the real question box with the keys a
// user presses, and a close that comes while a save runs waits for it.

#include "journeywindow.h"

#include "../analysis/photofixtures.h"

#include "analysis/analysiswidget.h"
#include "analysis/mediaanalyiswidget.h"
#include "app/mainwindow.h"
#include "base/systemsettings.h"
#include "base/temptooltypes.h"
#include "graphics/drawwidget.h"
#include "graphics/graphicsview.h"
#include "pdf/imagepdfoptwidget.h"
#include "pdf/pdfeditwidget.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

#include <memory>

namespace {

constexpr int kPhotoType = 4;
const QRect kHotArea(100, 100, 40, 40);

// What the close question showed, answered with a key.
struct CloseQuestion {
    QString text;
    QMessageBox::StandardButtons buttons;
};

Journey::ModalAnswers::Step closeAnswer(Qt::Key key, CloseQuestion *seen)
{
    return [key, seen](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box || !box->isVisible() || box->objectName() != QLatin1String("closeQuestion"))
            return false;
        *seen = { box->text(), box->standardButtons() };
        static int shots = 0;
        Journey::screenshot(box, QStringLiteral("journey-close-question-%1.png").arg(++shots));
        QTest::keyClick(box, key);
        return true;
    };
}

} // namespace

class TestJourneyClose final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void unsavedPhotoIsAskedAbout();
    void unexportedReportIsAskedAbout();

private:
    void openWindow();
    // The window manager's close request; true when the window closed.
    bool requestClose();
    QString photo(const QString &name) const;
    MediaAnalyisWidget *mediaPage() const { return Journey::mediaPage(*m_window); }

    QTemporaryDir m_dir;
    QString m_album;
    std::unique_ptr<MainWindow> m_window;
};

void TestJourneyClose::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    // The journeys open a window again after one closed.
    QApplication::setQuitOnLastWindowClosed(false);
    SystemSettings::instance().loadSettings();
    const QString reports = m_dir.filePath(QStringLiteral("reports"));
    QVERIFY(QDir().mkpath(reports));
    SystemSettings::instance().setPdfDir(reports);
}

void TestJourneyClose::init()
{
    m_album = m_dir.filePath(QString::fromLatin1(QTest::currentTestFunction()));
    QVERIFY(QDir().mkpath(m_album));
    Journey::useAlbum(m_album, m_dir.path());
}

void TestJourneyClose::cleanup()
{
    m_window.reset();
}

void TestJourneyClose::openWindow()
{
    m_window = Journey::openMainWindow();
    QVERIFY(m_window);
}

bool TestJourneyClose::requestClose()
{
    return m_window->windowHandle()->close();
}

QString TestJourneyClose::photo(const QString &name) const
{
    const QString path = QDir(m_album).filePath(name);
    return PhotoFixtures::writeFamilyBC(path, PhotoFixtures::hotAreaDocument(kPhotoType, kHotArea), kPhotoType)
        ? path
        : QString();
}

// A rectangle drawn on a photo: the close asks whether to save it; Escape keeps the program running
// with the rectangle, Enter saves it, and the photo opened again holds it.
void TestJourneyClose::unsavedPhotoIsAskedAbout()
{
    const QString path = photo(QStringLiteral("IMG20240305101112.jpg"));
    QVERIFY(!path.isEmpty());
    openWindow();
    Journey::openFromAlbum(*m_window, path);
    if (QTest::currentTestFailed())
        return;
    GraphicsView *view = mediaPage()->analysisWidget()->imageView();
    QTest::mouseClick(Journey::child<QWidget>(mediaPage(), "rectTool"), Qt::LeftButton);
    QTRY_VERIFY(view->drawWidget()->isVisible());
    Journey::drag(view->drawWidget(),
                  { Journey::overlayPoint(view, { 90, 90 }), Journey::overlayPoint(view, { 120, 120 }),
                    Journey::overlayPoint(view, { 150, 150 }) });
    QTRY_VERIFY(Journey::resultRow(*m_window, QStringLiteral("R1")));

    CloseQuestion seen;
    Journey::ModalAnswers answers;
    answers.then(closeAnswer(Qt::Key_Escape, &seen));
    QVERIFY(!requestClose());
    QVERIFY(answers.waitDone());
    QCOMPARE(seen.text, QStringLiteral("是否保存"));
    QCOMPARE(seen.buttons, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    QVERIFY(m_window->isVisible());
    QVERIFY(Journey::resultRow(*m_window, QStringLiteral("R1")));

    answers.then(closeAnswer(Qt::Key_Return, &seen));
    QVERIFY(requestClose());
    QVERIFY(answers.waitDone());
    QVERIFY(!m_window->isVisible());

    m_window.reset();
    openWindow();
    Journey::openFromAlbum(*m_window, path);
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY(Journey::resultRow(*m_window, QStringLiteral("R1")));
}

// A report not exported since it was made, or changed since its export: the close asks whether to close
// without exporting; Escape keeps it, Enter closes. Right after an export the close asks nothing.
void TestJourneyClose::unexportedReportIsAskedAbout()
{
    const QString path = photo(QStringLiteral("IMG20240305101113.jpg"));
    QVERIFY(!path.isEmpty());
    openWindow();
    Journey::openFromAlbum(*m_window, path);
    if (QTest::currentTestFailed())
        return;
    Journey::sendToReport(*m_window);
    if (QTest::currentTestFailed())
        return;
    auto *report = Journey::child<PdfEditWidget>(m_window.get(), "pdfEditPage");
    QTRY_VERIFY(report->currentDocument() && !report->isWaiting());

    CloseQuestion seen;
    Journey::ModalAnswers answers;
    answers.then(closeAnswer(Qt::Key_Escape, &seen));
    QVERIFY(!requestClose());
    QVERIFY(answers.waitDone());
    QCOMPARE(seen.buttons, QMessageBox::Ok | QMessageBox::Cancel);
    QVERIFY(m_window->isVisible());
    QCOMPARE(report->documents().size(), 1);

    // Exported: nothing to ask about, until a page is added.
    const QString reports = SystemSettings::instance().pdfDir();
    QTest::mouseClick(Journey::child<QWidget>(report, "saveBtn"), Qt::LeftButton);
    QTRY_COMPARE(QDir(reports).entryList({ QStringLiteral("*.pdf") }).size(), 1);
    QVERIFY(!report->hasUnexportedChanges());
    const int pages = report->currentDocument()->pageCount();
    QTest::mouseClick(Journey::child<QWidget>(report->currentDocument(), "addBlank"), Qt::LeftButton);
    QCOMPARE(report->currentDocument()->pageCount(), pages + 1);
    answers.then(closeAnswer(Qt::Key_Return, &seen));
    QVERIFY(requestClose());
    QVERIFY(answers.waitDone());
    QVERIFY(!m_window->isVisible());
}

QTEST_MAIN(TestJourneyClose)
#include "tst_journeyclose.moc"
