#pragma once

#include <QWidget>

class QAbstractButton;
class QEventLoop;

// Base of the popups that cover the asking page and block the caller in a local event loop: a child
// widget over the whole parent, painting nothing, with a content frame in its middle. A press outside
// the frame ends it with the refusal result. With two choice buttons set, Left/Right moves the focus
// between them, Return clicks the focused one and every other key on them is consumed (so Escape does
// nothing). GUI thread only; the local loop processes all application events while the caller waits.
class OverlayPopup : public QWidget {
    Q_OBJECT
public:
    // Shows the popup and returns its result once it has been closed.
    int exec();
    int result() const { return m_result; }

protected:
    OverlayPopup(QWidget *parent, int refusalResult);

    void setContentFrame(QWidget *frame) { m_contentFrame = frame; }
    QWidget *contentFrame() const { return m_contentFrame; }
    void setChoiceButtons(QAbstractButton *first, QAbstractButton *second);
    void setResult(int result) { m_result = result; }
    // The widget that receives the keyboard focus each time the popup opens.
    void setInitialFocus(QWidget *widget) { m_initialFocus = widget; }
    // Stores the result and closes the popup.
    void finish(int result);

    void closeEvent(QCloseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QEventLoop *m_loop = nullptr;
    QWidget *m_contentFrame = nullptr;
    QAbstractButton *m_first = nullptr;
    QAbstractButton *m_second = nullptr;
    QWidget *m_initialFocus = nullptr;
    int m_refusalResult = 0;
    int m_result = 0;
};
