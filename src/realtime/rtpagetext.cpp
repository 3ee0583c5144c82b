/*
 * Derives the projection button's tooltip from its present state, so it must run again after
 * enabling or checking changes.
 */
#include "realtime/rtpagetext.h"

#include <QAbstractButton>

void refreshProjectionToolTip(QAbstractButton &projectModeBtn)
{
    if (!projectModeBtn.isEnabled())
        projectModeBtn.setToolTip(QString());
    else
        projectModeBtn.setToolTip(projectModeBtn.isChecked() ? RtPageText::tr("退出投屏模式")
                                                             : RtPageText::tr("进入投屏模式"));
}
