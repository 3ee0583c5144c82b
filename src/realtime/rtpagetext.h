#pragma once

// Texts the live page's panels show, translated in the page's context. GUI thread only.

#include <QCoreApplication>

class QAbstractButton;

struct RtPageText {
    Q_DECLARE_TR_FUNCTIONS(RtAnalysisWidget)
};

// "退出投屏模式" while checked, "进入投屏模式" while not, empty while disabled.
void refreshProjectionToolTip(QAbstractButton &projectModeBtn);
