#pragma once

// Driving the real main window as a user does: answering the modal dialogs the pages open
// (file dialogs, message boxes, choice dialogs) while their event loop runs, dragging on a widget
// through its window, and saving screenshots. Header-only; every wait has a time limit.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include "analysis/temperaturemeasuringinfo.h"
#include "analysis/templistitem.h"
#include "analysis/templistwidget.h"
#include "app/mainwindow.h"
#include "browsing/lazyfilebrowselistwidget.h"
#include "browsing/lazyfileobjitem.h"
#include "browsing/lazyfileobjmodel.h"
#include "graphics/drawwidget.h"
#include "graphics/graphicsview.h"
#include "widgets/overlaypopup.h"

#include <functional>
#include <memory>

namespace Journey {

// The widget that blocks the user now: a modal window, or else a popup laid over a page.
inline QWidget *blockingWidget()
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget *widget : widgets) {
        if (qobject_cast<OverlayPopup *>(widget) && widget->isVisible())
            return widget;
    }
    return nullptr;
}

// Answers modal widgets in order as they come up: each step runs once on the first modal widget
// that it accepts (returns true for). Steps left when the driver is destroyed count as missed.
class ModalAnswers final {
public:
    using Step = std::function<bool(QWidget *modal)>;

    ModalAnswers()
    {
        m_timer.setInterval(30);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { poll(); });
        m_timer.start();
    }

    void then(Step step) { m_steps.append(std::move(step)); }
    int pending() const { return m_steps.size(); }
    // Waits until every step ran.
    bool waitDone(int timeoutMs = 20000)
    {
        QElapsedTimer clock;
        clock.start();
        while (!m_steps.isEmpty() && clock.elapsed() < timeoutMs)
            QTest::qWait(30);
        return m_steps.isEmpty();
    }

private:
    void poll()
    {
        if (m_steps.isEmpty() || m_busy)
            return;
        QWidget *modal = blockingWidget();
        if (!modal || modal == m_last)
            return;
        m_busy = true;
        // A step that drives the dialog may run a nested event loop; its own timer ticks are skipped.
        const Step step = m_steps.first();
        if (step(modal)) {
            m_steps.removeFirst();
            m_last = modal;
        }
        m_busy = false;
    }

    QTimer m_timer;
    QList<Step> m_steps;
    QPointer<QWidget> m_last;
    bool m_busy = false;
};

// Chooses the path in a file dialog and accepts it once the step returned.
inline ModalAnswers::Step fileDialogAnswer(const QString &path)
{
    return [path](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        if (!dialog)
            return false;
        dialog->selectFile(path);
        // Accepting may ask whether to replace the file in a box of its own, which a later step answers.
        QTimer::singleShot(0, dialog, [dialog] { QMetaObject::invokeMethod(dialog, "accept"); });
        return true;
    };
}

// Clicks the message box's button of that role (the overwrite question of a file dialog).
inline ModalAnswers::Step messageBoxAnswer(QMessageBox::StandardButton button)
{
    return [button](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box || !box->button(button))
            return false;
        QTest::mouseClick(box->button(button), Qt::LeftButton);
        return true;
    };
}

// Runs act on the modal widget when it is of class T.
template<typename T> ModalAnswers::Step widgetAnswer(std::function<void(T *)> act)
{
    return [act](QWidget *modal) {
        T *widget = qobject_cast<T *>(modal);
        if (!widget)
            return false;
        act(widget);
        return true;
    };
}

template<typename T> T *child(QObject *parent, const char *name)
{
    T *found = parent->findChild<T *>(QLatin1String(name));
    if (!found)
        qWarning("no %s named %s", T::staticMetaObject.className(), name);
    return found;
}

// A click given after the current step returned: for buttons that open a modal dialog of their own.
inline void clickLater(QAbstractButton *button)
{
    QTimer::singleShot(0, button, [button] { QTest::mouseClick(button, Qt::LeftButton); });
}

// A drag with the left button along the points, in the widget's coordinates, through its window
// so that the buttons stay held across the moves.
inline void drag(QWidget *widget, const QVector<QPoint> &path)
{
    QWindow *window = widget->window()->windowHandle();
    const auto at = [widget](const QPoint &p) { return widget->mapTo(widget->window(), p); };
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at(path.first()));
    for (int i = 1; i < path.size(); ++i)
        QTest::mouseMove(window, at(path.at(i)), 10);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at(path.last()), 10);
}

// A double click at the point, through the widget (item views open on the second press).
inline void doubleClick(QWidget *widget, const QPoint &pos)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, pos);
    QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, pos);
}

// The window as the screen shows it, saved under THERMAL_SCREENSHOT_DIR (when set) as name.
inline QImage screenshot(QWidget *window, const QString &name)
{
    QCoreApplication::processEvents();
    const QImage shot = window->screen()->grabWindow(window->winId()).toImage();
    const QString folder = qEnvironmentVariable("THERMAL_SCREENSHOT_DIR");
    if (!folder.isEmpty() && QDir().mkpath(folder))
        shot.save(QDir(folder).filePath(name));
    return shot;
}

// The rectangle of widget in window coordinates.
inline QRect placeOf(const QWidget *widget, const QWidget *window)
{
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

// How many distinct colours the part of the image holds, up to limit (an empty area holds one or two).
inline int colourCount(const QImage &image, const QRect &area, int limit = 64)
{
    QSet<QRgb> colours;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); y += 3) {
        for (int x = inside.left(); x <= inside.right(); x += 3) {
            colours.insert(image.pixel(x, y));
            if (colours.size() >= limit)
                return limit;
        }
    }
    return colours.size();
}

// The main window's stack of pages.
inline QStackedWidget *pages(MainWindow &window)
{
    return child<QStackedWidget>(&window, "stackedWidget");
}

// Clicks the navigation button and waits until its page shows.
inline void clickNav(MainWindow &window, const char *button, MainWindow::Page page)
{
    QTest::mouseClick(child<QWidget>(&window, button), Qt::LeftButton);
    QTRY_COMPARE(pages(window)->currentIndex(), int(page));
}

// The album page's grid item of the file, or null.
inline const LazyFileObjItem *albumItem(MainWindow &window, const QString &path)
{
    auto *grid = child<LazyFileBrowseListWidget>(&window, "lazyWidget");
    for (const LazyFileObjItem *item : grid->items()) {
        if (item->filePath == path)
            return item;
    }
    return nullptr;
}

// The album page's grid cell of the file, in the grid's viewport; (-1, -1) when it is not there.
inline QPoint albumCell(MainWindow &window, const QString &path)
{
    auto *grid = child<LazyFileBrowseListWidget>(&window, "lazyWidget");
    const QList<LazyFileObjItem *> items = grid->items();
    for (int row = 0; row < items.size(); ++row) {
        if (items.at(row)->filePath == path)
            return grid->visualRect(grid->model()->index(row, 0)).center();
    }
    return QPoint(-1, -1);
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

} // namespace Journey
