#pragma once

// Driving the real main window as a user does: answering the modal dialogs the pages open
// (file dialogs, message boxes, choice dialogs) while their event loop runs, dragging on a widget
// through its window, and saving screenshots. Header-only; every wait has a time limit.

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include "widgets/overlaypopup.h"

#include <functional>
#include <memory>

namespace Journey {

// The widget that blocks the user now: an open menu, a modal window, or else a popup laid over a page.
inline QWidget *blockingWidget()
{
    if (QWidget *menu = QApplication::activePopupWidget())
        return menu;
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

inline QImage screenshot(QWidget *window, const QString &name);

// What a save dialog showed when the user answered it.
struct SaveDialogSeen {
    QString caption;
    QString folder;
    QString proposedName;
    QStringList filters;
};

// Answers Qt's own save dialog as a user does: types the name into its name field (an empty name keeps
// the proposed one) and presses Enter there. The Enter comes once the step returned, because the dialog
// may ask whether to replace the file in a box of its own, which a later step answers.
inline ModalAnswers::Step saveDialogAnswer(const QString &typed, SaveDialogSeen *seen = nullptr)
{
    return [typed, seen](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        auto *name = dialog ? dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
        if (!name || !name->isVisible())
            return false;
        // The user's keys go to the field of the window in front; the dialog keeps the field's text only
        // while the field has the focus.
        if (!name->hasFocus()) {
            QApplication::setActiveWindow(dialog);
            name->setFocus(Qt::OtherFocusReason);
            return false;
        }
        if (seen)
            *seen = { dialog->windowTitle(), dialog->directory().absolutePath(), name->text(), dialog->nameFilters() };
        if (!typed.isEmpty()) {
            name->selectAll();
            QTest::keyClicks(name, typed);
        }
        static int shots = 0;
        screenshot(dialog, QStringLiteral("journey-save-dialog-%1.png").arg(++shots));
        QTimer::singleShot(0, name, [name] { QTest::keyClick(name, Qt::Key_Return); });
        return true;
    };
}

// Answers the question whether to replace a file with the key of a button (Qt::Key_Y, Qt::Key_N),
// keeping the question's text.
inline ModalAnswers::Step replaceAnswer(Qt::Key key, QString *question = nullptr)
{
    return [key, question](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box || !box->isVisible())
            return false;
        if (question)
            *question = box->text();
        static int shots = 0;
        screenshot(box, QStringLiteral("journey-replace-question-%1.png").arg(++shots));
        QTest::keyClick(box, key);
        return true;
    };
}

// The regular files of a folder (hidden ones too) with their size and last change, to show that a save
// changed nothing but its own file.
inline QMap<QString, QString> folderState(const QString &folder)
{
    QMap<QString, QString> state;
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &entry : entries) {
        state.insert(entry.fileName(),
                     QString::number(entry.size()) + QLatin1Char(' ')
                         + entry.lastModified().toString(Qt::ISODateWithMs));
    }
    return state;
}

// The names whose entry differs between the two states, or that only one holds.
inline QStringList changedFiles(const QMap<QString, QString> &before, const QMap<QString, QString> &after)
{
    QStringList changed;
    for (auto it = before.begin(); it != before.end(); ++it) {
        if (after.value(it.key()) != it.value())
            changed << it.key();
    }
    for (auto it = after.begin(); it != after.end(); ++it) {
        if (!before.contains(it.key()))
            changed << it.key();
    }
    changed.sort();
    return changed;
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

// Chooses the entry of an open menu with the keyboard: Down until it is the active entry, then Enter,
// given once the step returned (the entry may open a dialog of its own).
inline ModalAnswers::Step menuAnswer(const QString &entry)
{
    return [entry](QWidget *popup) {
        auto *menu = qobject_cast<QMenu *>(popup);
        if (!menu)
            return false;
        const QList<QAction *> actions = menu->actions();
        for (int i = 0; i < actions.size() && (!menu->activeAction() || menu->activeAction()->text() != entry); ++i)
            QTest::keyClick(menu, Qt::Key_Down);
        if (!menu->activeAction() || menu->activeAction()->text() != entry)
            return false;
        QTimer::singleShot(0, menu, [menu] { QTest::keyClick(menu, Qt::Key_Return); });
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

} // namespace Journey
