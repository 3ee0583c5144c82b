#pragma once

#include <QPointer>
#include <QVariant>
#include <QWidget>

#include "widgets/loaddingwidget.h"
class QEventLoop;

// Transparent overlay over a parent with a busy indicator in its middle (offset by dx, dy). It takes the
// pointer input of the parent's other children while shown. Deletes itself on close. Showing and hiding
// it repaints nothing of the parent but the indicator.
class WaitingBox final : public QWidget {
    Q_OBJECT
public:
    WaitingBox(QWidget *parent, int dx, int dy);
    ~WaitingBox() override;

    void hideBox();
    // Processes events as they come, sleeping between them, until msec have elapsed. Always true.
    bool waitFor(int msec);

    LoaddingWidget *indicator() const { return m_indicator; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // The parent may delete the indicator before the box (a box closed later, or reordered by raise).
    QPointer<LoaddingWidget> m_indicator;
    bool m_indicatorShown = true;
};

// The same overlay running its own nested event loop until a cancel slot ends it, optionally carrying
// back a boolean result. Hidden after construction; deletes itself on close. No time-out: owners connect
// a cancel slot before exec.
class EWaitingBox final : public QWidget {
    Q_OBJECT
public:
    EWaitingBox(QWidget *parent, int dx, int dy);
    ~EWaitingBox() override;

    int exec();
    // True while a box runs its loop, that is while the work it waits for goes on.
    static bool anyRunning();
    // Invalid when the box ended through cancelExec.
    QVariant result() const { return m_result; }

public slots:
    void cancelExec();
    void cancelExecBoolResult(bool flag);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QPointer<LoaddingWidget> m_indicator;
    QEventLoop *m_loop = nullptr;
    QVariant m_result;
};
