/*
 * Tests the widgets that give the user feedback: toasts with a link, the check on which files may
 * be opened, the spinner, the waiting boxes and a slim scroll bar. Files made once in a temporary
 * directory serve the link tests, and a recorder registered as the handler for file URLs receives
 * what would otherwise go to the desktop. The test that needs a desktop without any opener removes
 * that handler for a while and puts it back. Repaint tests watch paint events from outside,
 * through an event filter or a recording widget behind the box.
 */
#include "widgets/desktopopen.h"
#include "widgets/linkopenpolicy.h"
#include "widgets/loaddingwidget.h"
#include "widgets/materialscrollbar.h"
#include "widgets/tipwidget.h"
#include "widgets/waitingbox.h"

#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QPointer>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QtTest>

// A page's content: records the regions it repaints and the presses it gets.
class PaintRecorder final : public QWidget {
public:
    using QWidget::QWidget;
    // Grows with each paint event until a test resets it, so it holds the union of the repainted
    // areas.
    QRegion painted;
    int presses = 0;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        painted += event->region();
        QPainter(this).fillRect(event->rect(), Qt::darkGray);
    }
    void mousePressEvent(QMouseEvent *) override { ++presses; }
};

// Counts the paint events of the widgets it filters.
class PaintCounter final : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The comparison adds 1 for a paint event and 0 for other events.
        paints += event->type() == QEvent::Paint;
        // Returning false lets the event go on to the widget, which still paints normally.
        return false;
    }
};

// Stands in for the desktop: records the file URLs that a toast hands over.
class UrlRecorder final : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // QDesktopServices calls this by its name, "open", so it has to stay a slot that takes a QUrl.
    void open(const QUrl &url) { opened.append(url); }
};

class TestFeedback final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void toastLifecycle();
    void toastAnalysisLink();
    void toastDesktopLinks();
    void noProgramForTheFileIsSaid();
    void linkPolicy_data();
    void linkPolicy();
    void spokeShades();
    void spinnerRepaintsOncePerSpoke();
    void waitingBoxes();
    void waitingBoxRepaintsOnlyItsIndicator();
    void scrollBarHandle();

private:
    void writeFile(const QString &name, const QByteArray &content = QByteArray("x"));

    QTemporaryDir m_dir;
    UrlRecorder m_recorder;
};

void TestFeedback::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // From here on, file URLs reach the recorder and no real program is started during the tests.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_recorder, "open");
    writeFile(QStringLiteral("report.pdf"));
    writeFile(QStringLiteral("photo.JPG"));
    writeFile(QStringLiteral("run.sh"), "#!/bin/sh\necho hi\n");
    writeFile(QStringLiteral("tool.desktop"));
    writeFile(QStringLiteral("program"));
    QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("album")));
    // The name ends in .pdf but the target is a script, so a check of the link's own suffix alone
    // would be fooled.
    QVERIFY(QFile::link(m_dir.filePath(QStringLiteral("run.sh")), m_dir.filePath(QStringLiteral("fake.pdf"))));
}

void TestFeedback::cleanupTestCase()
{
    // The recorder is a member of this object, so the handler must be gone before the object is
    // destroyed.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

void TestFeedback::writeFile(const QString &name, const QByteArray &content)
{
    QFile file(m_dir.filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The QFile destructor closes and flushes the file when the helper returns, so the content is
    // on disk for the caller.
    file.write(content);
}

void TestFeedback::toastLifecycle()
{
    TipWidget toast;
    toast.resize(300, 30);
    QCOMPARE(toast.opacity(), 0.0);
    toast.setLink(false, QString());
    toast.showMessage(QStringLiteral("已保存"));
    QVERIFY(toast.isVisible());
    // Opacity rises over time, so the check polls while the event loop runs. The toast must then
    // hide without any further call and be back at opacity 0.
    QTRY_COMPARE(toast.opacity(), 1.0);
    QVERIFY(toast.isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!toast.isVisible(), 5000);
    QCOMPARE(toast.opacity(), 0.0);
    QCOMPARE(toast.tipWidth(QString()), 2 * TipWidget::linkWidth + 100);
}

void TestFeedback::toastAnalysisLink()
{
    TipWidget toast;
    toast.resize(300, 30);
    QSignalSpy analysis(&toast, &TipWidget::toAnalysis);
    // No such file is created; the link must still be handed on, through the signal and not
    // through the desktop.
    const QString photo = m_dir.filePath(QStringLiteral("IR_0001.jpg"));
    toast.setLink(true, photo);
    // The button lies against the right edge at full height: 300 - 53 = 247.
    QCOMPARE(toast.linkButton()->geometry(), QRect(247, 0, 53, 30));
    toast.show();
    QTest::mouseClick(toast.linkButton(), Qt::LeftButton);
    QTest::mouseClick(toast.linkButton(), Qt::LeftButton);
    // The first click uses up the link, so the second one emits nothing.
    QCOMPARE(analysis.count(), 1);
    QCOMPARE(analysis.at(0).at(0).toString(), photo);
    QVERIFY(m_recorder.opened.isEmpty());
}

void TestFeedback::toastDesktopLinks()
{
    // The recorder is shared by the whole test object, so URLs from earlier tests must be dropped
    // first.
    m_recorder.opened.clear();
    TipWidget toast;
    toast.resize(300, 30);
    toast.show();
    QSignalSpy analysis(&toast, &TipWidget::toAnalysis);
    for (const char *name : { "album", "report.pdf", "run.sh", "fake.pdf" }) {
        // The link is set anew for each name because a click uses it up.
        toast.setLink(true, m_dir.filePath(QLatin1String(name)));
        QTest::mouseClick(toast.linkButton(), Qt::LeftButton);
    }
    QCOMPARE(analysis.count(), 0);
    // Only the folder and the PDF arrive, in click order. The script and the link that points to
    // it are refused and do not turn into an analysis request either.
    const QList<QUrl> expected { QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("album"))),
                                 QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("report.pdf"))) };
    QCOMPARE(m_recorder.opened, expected);
}

// Without a url handler and with no opener on the PATH the desktop takes nothing: the window's toast
// names the file, for a toast's own link as for any other caller.
void TestFeedback::noProgramForTheFileIsSaid()
{
    const QString report = m_dir.filePath(QStringLiteral("report.pdf"));
    const QString said = QStringLiteral("没有可以打开此文件的程序：") + QDir::toNativeSeparators(report);
    QWidget window;
    window.resize(600, 300);
    auto windowToast = [&window] {
        // The object name tells the window's toast from the other TipWidget that is made a direct
        // child of the window below.
        return window.findChild<TipWidget *>(QStringLiteral("windowToast"), Qt::FindDirectChildrenOnly);
    };
    // While the recorder still handles file URLs, opening succeeds and no toast is created.
    QVERIFY(openOnDesktop(&window, report));
    QVERIFY(!windowToast());

    QTemporaryDir noPrograms;
    const QByteArray path = qgetenv("PATH");
    const QByteArray browser = qgetenv("BROWSER");
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    // An empty directory as PATH means that no opener program can be found.
    qputenv("PATH", QFile::encodeName(noPrograms.path()));
    qunsetenv("BROWSER");
    qunsetenv("DEFAULT_BROWSER");
    // A failing check returns from the function early, so the restoring is tied to scope exit.
    // Being declared after noPrograms, the guard runs before that directory is removed. BROWSER is
    // set again only if it had a value.
    const auto restore = qScopeGuard([this, path, browser] {
        qputenv("PATH", path);
        if (!browser.isEmpty())
            qputenv("BROWSER", browser);
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_recorder, "open");
    });
    auto *toast = new TipWidget(&window);
    toast->resize(300, 30);
    toast->setLink(true, report);
    window.show();
    QTest::mouseClick(toast->linkButton(), Qt::LeftButton);
    QVERIFY(windowToast());
    QCOMPARE(windowToast()->message(), said);

    const QString folder = m_dir.filePath(QStringLiteral("album"));
    // A direct call reports the failure through its return value, and the window's toast now names
    // the folder in place of the report.
    QVERIFY(!openOnDesktop(&window, folder));
    QCOMPARE(windowToast()->message(), QStringLiteral("没有可以打开此文件的程序：") + QDir::toNativeSeparators(folder));
}

void TestFeedback::linkPolicy_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("safe");
    QTest::newRow("folder") << "album" << true;
    QTest::newRow("own document") << "report.pdf" << true;
    QTest::newRow("suffix case") << "photo.JPG" << true;
    QTest::newRow("script") << "run.sh" << false;
    QTest::newRow("desktop entry") << "tool.desktop" << false;
    QTest::newRow("no suffix") << "program" << false;
    // The suffix is acceptable, but the target it resolves to is not.
    QTest::newRow("link to a script") << "fake.pdf" << false;
    // This name is never written to the directory.
    QTest::newRow("missing") << "gone.pdf" << false;
}

void TestFeedback::linkPolicy()
{
    QFETCH(QString, name);
    QFETCH(bool, safe);
    QCOMPARE(isSafeToOpen(m_dir.filePath(name)), safe);
}

void TestFeedback::spokeShades()
{
    // Shades go up by 18 per spoke, so spoke 11 has 11 * 18 = 198.
    QCOMPARE(LoaddingWidget::spokeGray(0, 0.0), 0);
    QCOMPARE(LoaddingWidget::spokeGray(11, 0.0), 198);
    // 35 degrees is one full step of 30, which moves the darkest shade to spoke 1. Spoke 0 becomes
    // the last in line with 198, and spoke 2 is one step on with 18.
    QCOMPARE(LoaddingWidget::spokeGray(1, 35.0), 0);
    QCOMPARE(LoaddingWidget::spokeGray(0, 35.0), 198);
    QCOMPARE(LoaddingWidget::spokeGray(2, 35.0), 18);

    LoaddingWidget indicator;
    // Sizes scale with the font height, 20 being factor 1. A height of 30 gives 1.5, so a side of
    // 129 and radii of 42 and 30.
    const double f = indicator.fontMetrics().height() / 20.0;
    QCOMPARE(indicator.size(), QSize(int(f * 86), int(f * 86)));
    QCOMPARE(indicator.outerRadius(), int(f * 28));
    QCOMPARE(indicator.innerRadius(), int(f * 20));
}

void TestFeedback::spinnerRepaintsOncePerSpoke()
{
    LoaddingWidget indicator;
    auto *turning = indicator.findChild<QPropertyAnimation *>();
    QVERIFY(turning);
    // The running animation would change the angle by itself and spoil the count; from here only
    // the test turns the spinner.
    turning->stop();
    indicator.show();
    QVERIFY(QTest::qWaitForWindowExposed(&indicator));
    PaintCounter counter;
    indicator.installEventFilter(&counter);
    // Paints still pending from showing the widget are delivered first, and then the count starts
    // at zero.
    QCoreApplication::processEvents();
    counter.paints = 0;
    // Angles within the same spoke show the same shades; the next spoke is one repaint.
    for (const double angle : { 1.0, 12.5, 29.9 }) {
        indicator.setCurrentAngle(angle);
        QCoreApplication::processEvents();
    }
    QCOMPARE(counter.paints, 0);
    // 30 is the first angle of the next spoke, and 59 below still belongs to it.
    indicator.setCurrentAngle(30.0);
    QTRY_COMPARE(counter.paints, 1);
    indicator.setCurrentAngle(59.0);
    QCoreApplication::processEvents();
    QCOMPARE(counter.paints, 1);
}

void TestFeedback::waitingBoxes()
{
    QWidget page;
    page.resize(400, 300);
    auto *box = new WaitingBox(&page, 10, 0);
    QCOMPARE(box->geometry(), page.rect());
    // The indicator is centred in the page and then shifted right by the 10 passed to the
    // constructor.
    QCOMPARE(box->indicator()->pos(),
             QPoint(10 + (400 - box->indicator()->width()) / 2, (300 - box->indicator()->height()) / 2));
    QElapsedTimer elapsed;
    elapsed.start();
    QVERIFY(box->waitFor(0));
    QVERIFY(elapsed.elapsed() < 100);
    QPointer<WaitingBox> guard(box);
    box->close();
    // Closing also deletes the box, possibly only once the event loop runs, hence the polling on
    // the guarded pointer.
    QTRY_VERIFY(guard.isNull());

    auto *boolBox = new EWaitingBox(&page, 0, 0);
    QVERIFY(!boolBox->isVisible());
    // exec() blocks, so the cancel is queued beforehand and fires inside its event loop.
    QTimer::singleShot(0, boolBox, [boolBox] { boolBox->cancelExecBoolResult(false); });
    QCOMPARE(boolBox->exec(), 0);
    QVERIFY(boolBox->result().isValid());
    // exec() returns 0 here as well as after a plain cancel, so the answer has to be read from
    // result().
    QCOMPARE(boolBox->result().toBool(), false);
    boolBox->close();

    auto *plainBox = new EWaitingBox(&page, 0, 0);
    QTimer::singleShot(0, plainBox, &EWaitingBox::cancelExec);
    QCOMPARE(plainBox->exec(), 0);
    // A plain cancel leaves the result invalid, which keeps "no answer" apart from an answer of
    // false.
    QVERIFY(!plainBox->result().isValid());
    plainBox->close();
}

void TestFeedback::waitingBoxRepaintsOnlyItsIndicator()
{
    QWidget page;
    page.resize(600, 400);
    auto *content = new PaintRecorder(&page);
    content->setGeometry(page.rect());
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QTRY_VERIFY(!content->painted.isEmpty());

    // Drops the first full paint, so that only repaints made while the box is up are recorded.
    content->painted = QRegion();
    auto *box = new EWaitingBox(&page, 0, 0);
    const auto *spinner = page.findChild<LoaddingWidget *>();
    QVERIFY(spinner);
    // Taken now because the spinner no longer exists after the box closes. The content starts at
    // the page's origin, so its painted region can be compared with this rectangle.
    const QRect turning = spinner->geometry();
    QPointer<EWaitingBox> guard(box);
    QTimer::singleShot(50, &page,
                       [&page] { QTest::mouseClick(page.windowHandle(), Qt::LeftButton, {}, QPoint(20, 20)); });
    // Leaves the spinner 300 ms to turn; the click above falls within that time.
    QTimer::singleShot(300, box, [box] { box->cancelExecBoolResult(true); });
    box->exec();
    box->close();
    QTRY_VERIFY(guard.isNull());
    // The indicator turned over the content, and nothing of the content outside it was repainted.
    QVERIFY(!content->painted.isEmpty());
    QVERIFY(turning.contains(content->painted.boundingRect()));
    QCOMPARE(content->presses, 0);
    QVERIFY(!page.findChild<LoaddingWidget *>());
}

void TestFeedback::scrollBarHandle()
{
    MaterialScrollBar bar(nullptr, 8);
    bar.setOrientation(Qt::Vertical);
    QCOMPARE(bar.sizeHint(), QSize(8, 1));
    bar.resize(8, 100);
    bar.setRange(0, 100);
    bar.setPageStep(100);
    // The handle takes pageStep / (range + pageStep) of the length: 100 / 200 of 100 pixels is 50.
    QCOMPARE(bar.handleRect(), QRect(0, 0, 8, 50));
    // At the maximum the handle starts at 100 / 200 of the length, y = 50, and so ends exactly at
    // the bottom.
    bar.setSliderPosition(100);
    QCOMPARE(bar.handleRect(), QRect(0, 50, 8, 50));
    bar.setOrientation(Qt::Horizontal);
    QCOMPARE(bar.sizeHint(), QSize(1, 8));
    // An empty span paints no handle rather than dividing by zero.
    bar.setRange(0, 0);
    bar.setPageStep(0);
    QCOMPARE(bar.handleRect().width(), 0);
}

QTEST_MAIN(TestFeedback)
#include "tst_feedback.moc"
