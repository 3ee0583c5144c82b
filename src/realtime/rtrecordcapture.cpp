// RtAnalysisView: a finished recording handed to its conversion on the global thread pool.

#include "realtime/rtanalysisview.h"

#include "base/devicefamily.h"
#include "graphics/graphicsview.h"
#include "realtime/rtrecordconvert.h"

#include <QEventLoop>
#include <QFutureWatcher>
#include <QtConcurrent>

RtRecordState RtAnalysisView::recordState(const SaveKtrFileData &recordData,
                                          const QMap<int, ColorPaletteUnit> &customPalettes) const
{
    RtRecordState state;
    state.view = photoState(recordData.diffNames, customPalettes, recordData.remarks, m_clock());
    m_irView->collectDoodles(state.doodles);
    state.tempUnit = m_tempUnit;
    state.realRangeMin = m_imgInfo.realRangeMin;
    state.realRangeMax = m_imgInfo.realRangeMax;
    state.compose = composeSettings();
    state.align = m_align;
    return state;
}

int RtAnalysisView::convertRecordToKtr(const QString &basePath, const QMap<int, ColorPaletteUnit> &customPalettes,
                                       const SaveKtrFileData &recordData)
{
    const int devType = m_imgInfo.devType;
    if (!isFamilyB(devType) && !isFamilyA(devType) && !isFamilyC(devType))
        return RecordNoFamily;
    // Everything the job reads is copied here, on the GUI thread.
    const RtRecordState state = recordState(recordData, customPalettes);
    QFutureWatcher<int> watcher;
    QEventLoop loop;
    connect(&watcher, &QFutureWatcher<int>::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(
        QtConcurrent::run([basePath, recordData, state] { return convertLiveRecording(basePath, recordData, state); }));
    if (!watcher.isFinished())
        loop.exec();
    return watcher.result();
}
