/*
 * Collects a save's input from the view and runs the saver on a pool thread while a wait box is
 * shown. ktrSaveInputOf must run first, on the GUI thread, because it reads widgets and the
 * worker's loader. runKtrSave then gives the pool task its own copy of that input and returns the
 * saver's result.
 */
#include "analysis/ktrsavetask.h"

#include "analysis/analysisthread.h"
#include "analysis/analysiswidget.h"
#include "analysis/ktrloader.h"
#include "base/devicefamily.h"
#include "graphics/graphicsview.h"
#include "measurecore/imagecomposer.h"
#include "widgets/waitingbox.h"

#include <QFutureWatcher>
#include <QThreadPool>
#include <QtConcurrent>

KtrSaveInput ktrSaveInputOf(const AnalysisWidget &view, const QString &targetPath, const QStringList &diffs,
                            const QMap<int, ColorPaletteUnit> &palettes, const QString &remarks)
{
    KtrSaveInput input;
    input.state = view.analysisImgInfo();
    input.targetPath = targetPath;
    input.diffs = diffs;
    input.palettes = palettes;
    input.remarks = remarks;
    view.imageView()->collectTempToolInfos(input.tools);
    view.imageView()->collectDoodles(input.doodles);
    input.orientationTransform = view.imageView()->orientationTransform();
    input.pipBlendRect = view.pipBlendRect();
    input.tempUnit = view.tempUnit();
    input.visibleImage = view.visibleImage();
    const KtrLoader &loader = view.worker()->recordingLoader();
    input.rawFrameBytes = loader.firstRawFrame();
    input.auxBytes = loader.firstVideoY8();
    // The picture of the file's image mode, composed from values copied here.
    ComposeInput compose;
    compose.imageMode = input.state.imageMode();
    compose.sensorSize = irSize(input.state.devType());
    compose.mixTrans = input.state.mixTrans();
    compose.pipTrans = input.state.pipTrans();
    compose.pipBlendRect = input.pipBlendRect;
    // The closure holds its own copy of the settings and no reference to the view, so the pool
    // thread can call it. Each call fills a fresh copy with the two pictures.
    input.composeImage = [compose](const QImage &infrared, const QImage &visible) {
        ComposeInput picture = compose;
        picture.infrared = infrared;
        picture.visible = visible;
        return composeDisplayImage(picture, libraryAlignFunctions());
    };
    return input;
}

int runKtrSave(QWidget *boxParent, const KtrSaveInput &input)
{
    auto *box = new EWaitingBox(boxParent, 0, 0);
    QFutureWatcher<int> watcher;
    // Connected before setFuture, so that the finish of a very short save is not missed.
    QObject::connect(&watcher, &QFutureWatcher<int>::finished, box, [box] { box->cancelExec(); });
    // The player's decoders hold pool threads while a recording is open; one more thread for the
    // save, so that it never waits for them (given back below).
    QThreadPool *pool = QThreadPool::globalInstance();
    pool->releaseThread();
    watcher.setFuture(QtConcurrent::run(pool, [input] { return saveKtrRecording(input); }));
    // The finished signal is delivered through the event loop, so a save that ends between this
    // test and exec still closes the box.
    if (!watcher.isFinished())
        box->exec();
    box->close();
    // Makes sure the result exists even if the box returned before the save was done.
    watcher.waitForFinished();
    // Pairs with releaseThread above; a return added between the two would leave the pool's limit
    // raised.
    pool->reserveThread();
    return watcher.result();
}
