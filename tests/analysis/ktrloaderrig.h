#pragma once

// A worker on its own thread with a recording loader, as the analysis view runs them; the load
// and seek signals reach the test's thread through LoadSignals.

#include "analysisworkerrig.h"

#include "analysis/ktrloader.h"

#include <QSignalSpy>

#include <memory>

constexpr int kLoadWait = 20000;

// The worker's load and seek signals, received on the test's thread.
class LoadSignals final : public QObject {
    Q_OBJECT
signals:
    void loadKtrResult(bool ok);
    void toUpdateUi(int frame, qlonglong stamp);
    void toSaveRealFPA(float fpa);
    void calibration();
};

// A worker on its own thread with a loader, as the analysis view runs them.
struct LoaderRig {
    LoaderRig()
    {
        qRegisterMetaType<SaveTempAdjustParam>();
        rig.run([this] { loader = std::make_unique<KtrLoader>(*rig.worker, rig.info, rig.paths); });
        QObject::connect(rig.worker, &AnalysisThread::loadKtrResult, &relay, &LoadSignals::loadKtrResult);
        QObject::connect(rig.worker, &AnalysisThread::toUpdateUi, &relay, &LoadSignals::toUpdateUi);
        QObject::connect(rig.worker, &AnalysisThread::toSaveRealFPA, &relay, &LoadSignals::toSaveRealFPA);
        QObject::connect(rig.worker, &AnalysisThread::toSaveQvoKgXTemperatureCalculationObj, &relay,
                         &LoadSignals::calibration);
    }
    ~LoaderRig()
    {
        rig.run([this] { loader.reset(); });
    }
    bool load(const QString &path)
    {
        QSignalSpy results(&relay, &LoadSignals::loadKtrResult);
        rig.run([&] { loader->load(path, 1.0f); });
        return results.wait(kLoadWait) && results.first().first().toBool();
    }
    void seek(double position)
    {
        rig.run([&] { loader->seek(position); });
    }
    AnalysisImgInfo state() { return rig.info.snapshot(); }
    void setFrameInterval(double seconds)
    {
        rig.info.update([&](AnalysisImgInfo &info) { info.setFrameInterval(seconds); });
    }

    AnalysisWorkerRig rig;
    LoadSignals relay;
    std::unique_ptr<KtrLoader> loader;
};
