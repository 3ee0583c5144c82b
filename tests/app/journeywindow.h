#pragma once

// The real main window as the journeys go through it: the settings a journey starts from, the
// window opened at the screen's size, its pages reached through the navigation bar, files opened
// from the album grid, points on an image view's drawing overlay and the rows of a result list.
// Header-only.

#include "journeydriver.h"

#include "albumparts/lazyfilebrowselistwidget.h"
#include "albumparts/lazyfileobjitem.h"
#include "albumparts/lazyfileobjmodel.h"
#include "analysis/analysiswidget.h"
#include "analysis/mediaanalyiswidget.h"
#include "app/mainwindow.h"
#include "base/favoritejson.h"
#include "base/markjson.h"
#include "base/systemsettings.h"
#include "graphics/drawwidget.h"
#include "graphics/graphicsview.h"
#include "measurecore/templistitem.h"
#include "measurepanels/temperaturemeasuringinfo.h"
#include "measurepanels/templistwidget.h"
#include "widgets/autowidthbtn.h"
#include "widgets/pdftemplateselectdialog.h"
#include "widgets/twochoicedialog.h"

#include <QStackedWidget>

#include <memory>

namespace Journey {

// A journey's settings: the album and its capture folder in album, Celsius, metres, Chinese, and the
// favourites and marks stores in the folder stores.
inline void useAlbum(const QString &album, const QString &stores)
{
    SystemSettings &settings = SystemSettings::instance();
    settings.setAlbumDir(album);
    settings.setAlbumCategoryDir(album);
    settings.setTempUnit(QStringLiteral("℃"));
    settings.setDistanceUnit(QStringLiteral("m"));
    settings.setLanguage(QStringLiteral("chinese"));
    FavoriteJson::instance().load(QDir(stores).filePath(QStringLiteral("favorites")));
    MarkJson::instance().load(QDir(stores).filePath(QStringLiteral("marks")));
}

// The main window shown at 1920 x 1040 and exposed; null after a failed check.
inline std::unique_ptr<MainWindow> openMainWindow()
{
    auto window = std::make_unique<MainWindow>();
    window->setGeometry(0, 0, 1920, 1040);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return nullptr;
    return window;
}

inline QStackedWidget *pages(MainWindow &window)
{
    return child<QStackedWidget>(&window, "stackedWidget");
}

inline MediaAnalyisWidget *mediaPage(MainWindow &window)
{
    return child<MediaAnalyisWidget>(&window, "mediaAnalysisPage");
}

// Clicks the navigation button and waits until its page is shown.
inline void clickNav(MainWindow &window, const char *button, MainWindow::Page page)
{
    QTest::mouseClick(child<QWidget>(&window, button), Qt::LeftButton);
    QTRY_COMPARE(pages(window)->currentIndex(), int(page));
}

// The album grid's row of the file; -1 while it is not listed.
inline int albumRow(MainWindow &window, const QString &path)
{
    const QList<LazyFileObjItem *> items = child<LazyFileBrowseListWidget>(&window, "lazyWidget")->items();
    for (int row = 0; row < items.size(); ++row) {
        if (items.at(row)->filePath == path)
            return row;
    }
    return -1;
}

// The album page's grid item of the file, or null.
inline const LazyFileObjItem *albumItem(MainWindow &window, const QString &path)
{
    const int row = albumRow(window, path);
    return row < 0 ? nullptr : child<LazyFileBrowseListWidget>(&window, "lazyWidget")->items().at(row);
}

// The album grid's cell of the file, in the grid's viewport; (-1, -1) while it is not listed.
inline QPoint albumCell(MainWindow &window, const QString &path)
{
    const int row = albumRow(window, path);
    if (row < 0)
        return QPoint(-1, -1);
    auto *grid = child<LazyFileBrowseListWidget>(&window, "lazyWidget");
    return grid->visualRect(grid->model()->index(row, 0)).center();
}

// A double click on the file in the album; waits until the analysis page shows it.
inline void openFromAlbum(MainWindow &window, const QString &path)
{
    clickNav(window, "browsingBtn", MainWindow::AlbumPage);
    QPoint cell;
    QTRY_VERIFY_WITH_TIMEOUT((cell = albumCell(window, path)).x() >= 0, 10000);
    auto *grid = child<LazyFileBrowseListWidget>(&window, "lazyWidget");
    doubleClick(grid->viewport(), cell);
    QTRY_COMPARE(pages(window)->currentIndex(), int(MainWindow::MediaAnalysisPage));
    QTRY_COMPARE(mediaPage(window)->analysisWidget()->filePath(), path);
    QTRY_VERIFY(!mediaPage(window)->analysisWidget()->displayImage().isNull());
}

// The point of the view's drawing overlay over sensor pixel (x, y) of an image whose scene units
// are sensor pixels.
inline QPoint overlayPoint(GraphicsView *view, const QPointF &pixel)
{
    // The overlay lies over the view's viewport.
    return view->drawWidget()->mapFrom(view,
                                       view->viewport()->mapTo(view, view->mapFromScene(pixel + QPointF(0.5, 0.5))));
}

// The row of the tool in a result list, or null.
inline const TempListItem *resultRow(TemperatureMeasuringInfo *results, const QString &name)
{
    for (const TempListItem *row : results->listWidget()->items()) {
        if (row->name == name)
            return row;
    }
    return nullptr;
}

// The media analysis page's result row of the tool; null while there is none.
inline const TempListItem *resultRow(MainWindow &window, const QString &name)
{
    return resultRow(child<TemperatureMeasuringInfo>(mediaPage(window), "tempToolInfo"), name);
}

// The analysis page's report button on a photo unchanged since it was opened or saved: no question
// whether to save it comes; the report takes the first template; waits until the report page is shown.
inline void sendToReport(MainWindow &window)
{
    ModalAnswers answers;
    answers.then([](QWidget *modal) {
        if (qobject_cast<TwoChoiceDialog *>(modal)) {
            QTest::qFail("asked to save an unchanged photo", __FILE__, __LINE__);
            return false;
        }
        auto *dialog = qobject_cast<PdfTemplateSelectDialog *>(modal);
        if (!dialog)
            return false;
        QTest::mouseClick(dialog->templateButton(0), Qt::LeftButton);
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        return true;
    });
    QTest::mouseClick(child<QWidget>(mediaPage(window), "pdfBtn"), Qt::LeftButton);
    QVERIFY(answers.waitDone());
    QTRY_COMPARE(pages(window)->currentIndex(), int(MainWindow::ReportPage));
}

} // namespace Journey
