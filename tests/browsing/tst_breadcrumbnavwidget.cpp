/*
 * Tests the navigation bar that builds a path from folder names, and the widget that takes dropped
 * folders and files. For the bar, folders are pushed, its buttons clicked, and the path announced
 * after each step is compared with the names still held. Its sizes are checked against a font of
 * known height. For drops, files and folders are made in a temporary directory, and drag events
 * are sent straight to the widget, which answers with a signal for a folder or for a file. Nothing
 * has to be shown on screen.
 */
#include "browsing/breadcrumbnavwidget.h"
#include "browsing/folderdropwidget.h"
#include "widgets/svgbuttons.h"

#include <QButtonGroup>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

class TestBreadcrumbNavWidget : public QObject {
    Q_OBJECT
private slots:
    void pushAndGoBack();
    void metricsFollowTheFont();
    void drops_data();
    void drops();
};

void TestBreadcrumbNavWidget::pushAndGoBack()
{
    BreadcrumbNavWidget bar;
    // The root is a URL and not a local folder. The bar joins names to it as text, so no server is
    // contacted.
    bar.setRootPath(QStringLiteral("ftp://127.0.0.1:2121/pic_thumbnail"));
    QSignalSpy changed(&bar, &BreadcrumbNavWidget::currentPathChanged);
    for (const char *name : { "DCIM", "100", "day" })
        bar.pushDir(QLatin1String(name));
    QCOMPARE(changed.size(), 3);
    QCOMPARE(changed.last()[0].toString(), QStringLiteral("ftp://127.0.0.1:2121/pic_thumbnail/DCIM/100/day"));
    // One button for the root and one for each pushed folder, so the id of a button is its level:
    // 1 is "DCIM", 3 is "day".
    QCOMPARE(bar.buttonGroup()->buttons().size(), 4);
    QVERIFY(bar.buttonGroup()->button(3)->isChecked());

    bar.buttonGroup()->button(3)->click(); // the last level: nothing removed, same path again
    QCOMPARE(changed.last()[0].toString(), QStringLiteral("ftp://127.0.0.1:2121/pic_thumbnail/DCIM/100/day"));
    QCOMPARE(bar.dirNames().size(), 3);

    // Going back to a level drops the ones after it: "100" and "day" go, "DCIM" stays.
    bar.buttonGroup()->button(1)->click();
    QCOMPARE(bar.dirNames(), QStringList { QStringLiteral("DCIM") });
    QCOMPARE(changed.last()[0].toString(), QStringLiteral("ftp://127.0.0.1:2121/pic_thumbnail/DCIM"));
    QCOMPARE(bar.buttonGroup()->buttons().size(), 2);

    bar.homeButton()->click();
    QCOMPARE(changed.last()[0].toString(), bar.rootPath());
    QVERIFY(bar.dirNames().isEmpty());
    // Deferred deletions wait for an event loop, which doesn't run in this test. Without this
    // line, labels already given up would still be found as children.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(bar.findChildren<QLabel *>().size(), 0);
}

void TestBreadcrumbNavWidget::metricsFollowTheFont()
{
    BreadcrumbNavWidget bar;
    QFont font = bar.font();
    font.setPixelSize(24);
    // Height and pixel size differ from font to font, so the size is searched for: up until the
    // height reaches 30, then down if it went past. The limits of 60 and 10 end the search for a
    // font that never gets there, and the comparison below then fails with a clear reason, as the
    // expected sizes hold for a height of 30.
    int pixelSize = 24;
    // A font 30 pixels high.
    while (QFontMetrics(font).height() < 30 && pixelSize < 60)
        font.setPixelSize(++pixelSize);
    while (QFontMetrics(font).height() > 30 && pixelSize > 10)
        font.setPixelSize(--pixelSize);
    QCOMPARE(QFontMetrics(font).height(), 30);
    bar.setNavFont(font);
    QCOMPARE(bar.iconSide(), 24);
    QCOMPARE(bar.homeButton()->size(), QSize(28, 28));
    auto *layout = static_cast<QHBoxLayout *>(bar.layout());
    QCOMPARE(layout->spacing(), 12);
    QCOMPARE(layout->contentsMargins().left(), 24);
    QCOMPARE(bar.height(), 40);
}

// Paths are relative to the temporary directory. An empty folder or file column means that the
// signal for it must not come.
void TestBreadcrumbNavWidget::drops_data()
{
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("file");
    QTest::newRow("folder") << QStringList { QStringLiteral("plain") } << "plain"
                            << "";
    // Dots are ordinary in Linux folder names, hidden folders included.
    QTest::newRow("dotted folder") << QStringList { QStringLiteral("photos.2024/site"), QStringLiteral("a.jpg") }
                                   << "photos.2024/site"
                                   << "";
    QTest::newRow("under a hidden folder") << QStringList { QStringLiteral(".hidden/2024.05") } << ".hidden/2024.05"
                                           << "";
    // The first path that exists decides, so the folder behind the file is left out.
    QTest::newRow("file first") << QStringList { QStringLiteral("a.jpg"), QStringLiteral("plain") } << ""
                                << "a.jpg";
    // A path that isn't on disk is passed over and the next one is taken.
    QTest::newRow("missing then folder") << QStringList { QStringLiteral("missing"), QStringLiteral("plain") }
                                         << "plain"
                                         << "";
}

void TestBreadcrumbNavWidget::drops()
{
    QFETCH(QStringList, paths);
    QFETCH(QString, folder);
    QFETCH(QString, file);
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/dropXXXXXX"));
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("plain"))));
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("photos.2024/site"))));
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral(".hidden/2024.05"))));
    QFile jpg(dir.filePath(QStringLiteral("a.jpg")));
    QVERIFY(jpg.open(QIODevice::WriteOnly));
    // An empty file is enough, since the kind is told by what is on disk and not by the contents.
    jpg.close();
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls << QUrl::fromLocalFile(dir.filePath(path));
    // Has to outlive both events, which keep a pointer to it.
    QMimeData data;
    data.setUrls(urls);
    FolderDropWidget target;
    QSignalSpy folders(&target, &FolderDropWidget::folderDropped);
    QSignalSpy files(&target, &FolderDropWidget::fileDropped);
    // Qt delivers a drop only to a widget that accepted the drag, so the acceptance is part of
    // what is tested.
    QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &drop);
    QCOMPARE(folders.size(), folder.isEmpty() ? 0 : 1);
    QCOMPARE(files.size(), file.isEmpty() ? 0 : 1);
    if (!folder.isEmpty())
        QCOMPARE(folders[0][0].toString(), dir.filePath(folder));
    if (!file.isEmpty())
        QCOMPARE(files[0][0].toString(), dir.filePath(file));
}

QTEST_MAIN(TestBreadcrumbNavWidget)
#include "tst_breadcrumbnavwidget.moc"
