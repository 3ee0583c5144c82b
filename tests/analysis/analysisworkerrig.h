#pragma once

// An analysis worker on a real QThread of its own, as the analysis view runs it: calls reach it
// queued; run() waits for a call to finish on the worker's thread. Its signals reach the test's
// thread queued, through the same signals of relay, where spies can watch them.

#include "analysis/analysisthread.h"
#include "analysis/sharedanalysisimginfo.h"
#include "base/systemsettings.h"
#include "base/temptooltypes.h"

#include <QImage>
#include <QMetaObject>
#include <QObject>
#include <QThread>

#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>

class WorkerSignals final : public QObject {
    Q_OBJECT

signals:
    void updateIrImage(const QImage &irImg);
    void updateTempData(const TemperatureFrame &temperatureData);
    void resultReady(int toolType, int toolIndex, QPoint minPos, QPoint maxPos, float max, float min, float avg,
                     const QVector<STempDataStruct> &tempDatas, qlonglong timestamp);
    void allTempsReady(const QVector<SendTempToolResult> &allToolInfoResults, float ems);
    void updateGlobalTemps(QPoint gMaxTempPos, QPoint gMinTempPos, double gMaxTemp, double gMinTemp, double gCenterTemp,
                           double gAvgTemp, qlonglong timeStamp);
    void toUpdateUi(int frameIndex, qlonglong timeStamp);
    void toCreateZNMBTool(const QList<QPolygonF> &pointsList, const QRectF &boundingRect,
                          const QVector<bool> &isContineMatrix);
    void showTip(const QString &message);
    void toSaveRealFPA(float realFPATemp);
};

// Runs calls handed over under a standard mutex on the worker's thread. The handover is visible to
// ThreadSanitizer, which cannot see the locks of Qt's event queue.
class WorkerCalls final : public QObject {
    Q_OBJECT

public:
    void add(std::function<void()> call)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_calls.push_back(std::move(call));
    }
    // Queues call on the thread this object lives on without waiting.
    void post(std::function<void()> call)
    {
        add(std::move(call));
        QMetaObject::invokeMethod(this, "runNext", Qt::QueuedConnection);
    }
    // Queues call on that thread and waits until it has run.
    void run(const std::function<void()> &call)
    {
        auto done = std::make_shared<std::promise<void>>();
        std::future<void> finished = done->get_future();
        post([call, done] {
            call();
            done->set_value();
        });
        finished.wait();
    }

public slots:
    void runNext()
    {
        std::function<void()> call;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            call = std::move(m_calls.front());
            m_calls.pop_front();
        }
        call();
    }

private:
    std::mutex m_mutex;
    std::deque<std::function<void()>> m_calls;
};

class AnalysisWorkerRig final {
public:
    AnalysisWorkerRig()
    {
        registerTempToolMetaTypes();
        worker = new AnalysisThread(&info, paths);
        worker->moveToThread(&thread);
        calls.moveToThread(&thread);
        QObject::connect(worker, &AnalysisThread::updateIrImage, &relay, &WorkerSignals::updateIrImage);
        QObject::connect(worker, &AnalysisThread::updateTempData, &relay, &WorkerSignals::updateTempData);
        QObject::connect(worker, &AnalysisThread::resultReady, &relay, &WorkerSignals::resultReady);
        QObject::connect(worker, &AnalysisThread::allTempsReady, &relay, &WorkerSignals::allTempsReady);
        QObject::connect(worker, &AnalysisThread::updateGlobalTemps, &relay, &WorkerSignals::updateGlobalTemps);
        QObject::connect(worker, &AnalysisThread::toUpdateUi, &relay, &WorkerSignals::toUpdateUi);
        QObject::connect(worker, &AnalysisThread::toCreateZNMBTool, &relay, &WorkerSignals::toCreateZNMBTool);
        QObject::connect(worker, &AnalysisThread::showTip, &relay, &WorkerSignals::showTip);
        QObject::connect(worker, &AnalysisThread::toSaveRealFPA, &relay, &WorkerSignals::toSaveRealFPA);
        thread.start();
    }
    ~AnalysisWorkerRig() { stop(); }

    // Queues call on the worker's thread and waits until it has run.
    template<typename Call> void run(Call call) { calls.run(call); }
    // Queues call on the worker's thread without waiting.
    template<typename Call> void post(Call call) { calls.post(std::move(call)); }

    // Deletes the worker on its thread, then ends the thread.
    void stop()
    {
        if (worker) {
            run([this] { delete worker; });
            worker = nullptr;
        }
        thread.quit();
        thread.wait();
    }

    SharedAnalysisImgInfo info;
    const StorePaths paths = SystemSettings::instance().storePaths();
    WorkerSignals relay;
    WorkerCalls calls;
    QThread thread;
    AnalysisThread *worker = nullptr;
};
