#pragma once

#include "widgets/framelesswindowagent.h"

#include <QWidget>

// Base of the system's own frameless top-level dialogs, used over QDialog. The dialog's widgets cover
// the whole window; a 5-pixel band along the edges resizes it (where its size limits allow) and the title
// bar, if one is set, moves it. Key handling stays the dialog's own (Escape rejects, Return activates the
// default button). Declares no meta-object of its own.
template<typename Base> class NativeWindowTemplate : public Base {
public:
    explicit NativeWindowTemplate(QWidget *parent = nullptr)
        : Base(parent)
    {
        Base::setWindowFlags(Base::windowFlags() | Qt::FramelessWindowHint);
        setResizeable(true);
    }

    void setResizeable(bool resizeable) { m_agent->setResizeable(resizeable); }
    bool isResizeable() const { return m_agent->isResizeable(); }

    // Every caller passes its form's title widget and LabelsAsCaption::Yes.
    void setTitleBar(QWidget *titleBar, FramelessWindowAgent::LabelsAsCaption labels)
    {
        m_agent->setTitleBar(titleBar, labels);
    }

    windowhit::HitCode hitTest(QPoint globalPos) const { return m_agent->hitTest(globalPos); }

private:
    static constexpr int borderWidth = 5;
    FramelessWindowAgent *m_agent = new FramelessWindowAgent(this, borderWidth);
};
