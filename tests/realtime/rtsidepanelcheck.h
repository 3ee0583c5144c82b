#pragma once

// What the live page's side panel shows while no camera is connected, checked once the worker has
// handed on what it was working on.

#include "measurecore/templistitem.h"
#include "measurepanels/gtemperaturemarkinfo.h"
#include "measurepanels/temperaturemeasuringinfo.h"
#include "measurepanels/templistwidget.h"
#include "realtime/rtanalysisform.h"
#include "realtime/rtanalysisthread.h"
#include "realtime/rtanalysisview.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QStringList>
#include <QtTest>

#include <cmath>

namespace RtRig {

// "--" for the whole image's centre, maximum and minimum, no value in the whole-image row and no
// tool row.
inline void checkSidePanelEmpty(const RtAnalysisForm &form)
{
    RtAnalysisThread *worker = form.rtAnalysisView->worker();
    QTRY_VERIFY_WITH_TIMEOUT(!worker->isY8Busy() && !worker->isY16Busy(), 5000);
    // Past what the worker was given before, then past what it sent back.
    QMetaObject::invokeMethod(
        worker, [] {}, Qt::BlockingQueuedConnection);
    QCoreApplication::processEvents();
    const GTemperatureMarkInfo *marks = form.rtGTempMarkInfo;
    QCOMPARE(QStringList({ marks->centerText(), marks->maxText(), marks->minText() }),
             QStringList({ QStringLiteral("--"), QStringLiteral("--"), QStringLiteral("--") }));
    const QList<TempListItem *> rows = form.rtTempToolInfo->listWidget()->items();
    QCOMPARE(rows.size(), 1);
    QVERIFY(std::isnan(rows.first()->max) && std::isnan(rows.first()->min) && std::isnan(rows.first()->avg));
}

} // namespace RtRig
