/*
 * Takes the open photo or recording out to files, to the report and to full screen. The save paths
 * gather the same three extras from the side widgets, namely the diff row names, the custom
 * palettes and the remark, and pass them to the engine, which does the writing. File and template
 * questions go through the seams, and short messages leave as tipRequested. The CSV export freezes
 * its input in a snapshot, then lets a worker run on another thread while a dialog holds the GUI
 * side. Full screen keeps the hidden window and the old flags between its on and off calls.
 */
#include "analysis/mediaexports.h"

#include "analysis/analysislog.h"
#include "analysis/analysiswidget.h"
#include "analysis/exportktrexcelworker.h"
#include "analysis/ktrexportsnapshot.h"
#include "analysis/measuringtoolchartwidget.h"
#include "analysis/mediaanalysisstate.h"
#include "analysis/toolchartselectdialog.h"
#include "analysis/toolchartselectwidget.h"
#include "base/devicefamily.h"
#include "base/workerthread.h"
#include "colorpalette/ui/colorpaletteshowbtn.h"
#include "measurecore/mediaanalysisrules.h"
#include "measurecore/templistitem.h"
#include "measurepanels/diffmeasuringinfo.h"
#include "media/ui/remarksetting.h"
#include "widgets/exportdialogs.h"
#include "widgets/mainwindowlookup.h"
#include "widgets/svgbuttons.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QTimer>

#include <memory>

namespace {

// setFullScreen clears 0x12 and sets Qt::Window (0x01) on entry; on leaving it clears the whole
// 0x13 and puts the saved bits back. The mask must therefore cover the cleared bits plus
// Qt::Window: a view saved with 0x00 goes to 0x01 and returns to 0x00.
constexpr int kWindowTypeMask = 0x13;
constexpr int kClearedWindowBits = 0x12;

// What the export thread reads, taken now on the GUI thread.
KtrExportSnapshot exportSnapshot(const MeasuringToolChartWidget &chart, const AnalysisWidget &engine,
                                 const QStringList &toolNames)
{
    KtrExportSnapshot snapshot;
    snapshot.chart = chart.exportPoints(toolNames);
    snapshot.info = engine.analysisImgInfo();
    snapshot.width = snapshot.info.tempWidth();
    snapshot.height = snapshot.info.tempHeight();
    const QVector<uchar> shields = engine.shieldMatrix();
    // The constructor with a length copies the bytes, so the mask stays valid once shields goes
    // out of scope, and zero bytes do not end it early.
    snapshot.shieldMask = QByteArray(reinterpret_cast<const char *>(shields.constData()), shields.size());
    snapshot.tools = engine.tempToolInfosByNames(toolNames);
    const int devType = snapshot.info.devType();
    // Family C gets its calibration filled from the engine's parameters; other devices hand over a
    // file device, whose ownership passes into the snapshot's shared pointer.
    if (isFamilyC(devType))
        snapshot.calib.fillFromAdjustParam(devType, engine.adjustParam());
    else
        snapshot.recording = std::shared_ptr<QIODevice>(engine.ktrFileDevice().release());
    return snapshot;
}

} // namespace

// The tool records and the seams are kept as references, so both must outlive this object; parts
// is copied.
MediaExports::MediaExports(const MediaExportsParts &parts, FolderSettings folders, const MediaToolRecords &toolRecords,
                           const MediaAnalysisSeams &pageSeams, QObject *parent)
    : QObject(parent)
    , ui(parts)
    , m_folders(folders)
    , records(toolRecords)
    , seams(pageSeams)
    , m_clock([] { return QDateTime::currentDateTime(); })
{ }

QStringList MediaExports::diffNames() const
{
    QStringList names;
    for (const TempListItem *row : ui.diffToolInfo->items())
        names.append(row->name);
    return names;
}

// Passes the engine the same names, palettes and remark that saveOpenPhoto writes. An extra added
// to one call belongs in the other too, or the question and the save would disagree.
bool MediaExports::hasUnsavedPhoto() const
{
    return ui.analysisWidget->hasUnsavedPhoto(diffNames(), ui.colorPaletteBtn->customColorPalettes(),
                                              ui.remarkWidget->remarkText());
}

bool MediaExports::saveOpenPhoto()
{
    AnalysisWidget *engine = ui.analysisWidget;
    return engine->saveImageFile(engine->filePath(), diffNames(), ui.colorPaletteBtn->customColorPalettes(),
                                 ui.remarkWidget->remarkText());
}

// Does nothing while devType() is -1. The suffix tests are case sensitive, and a path ending in
// neither jpg nor ktr is left alone without a tip.
void MediaExports::delSave()
{
    AnalysisWidget *engine = ui.analysisWidget;
    if (engine->devType() == -1)
        return;
    const QString path = engine->filePath();
    const auto palettes = ui.colorPaletteBtn->customColorPalettes();
    const QString remark = ui.remarkWidget->remarkText();
    if (path.endsWith(QLatin1String("jpg"))) {
        const QString answer
            = seams.saveFileName(ui.page, tr("保存"), saveAsStartName(path), QStringLiteral("(*.jpg)"));
        if (!answer.isEmpty())
            emit tipRequested(engine->saveImageFile(answer, diffNames(), palettes, remark) ? tr("保存成功")
                                                                                           : tr("保存失败"));
        return;
    }
    if (!path.endsWith(QLatin1String("ktr")))
        return;
    const QString proposed = freeSaveAsName(path, [](const QString &name) { return QFileInfo::exists(name); });
    const QString answer = seams.saveFileName(ui.page, tr("另存为"), proposed, QStringLiteral("(*.ktr)"));
    if (answer.isEmpty())
        return;
    if (answer == path) {
        emit tipRequested(tr("当前文件正在分析无法保存"));
        return;
    }
    // Space is asked for the target's folder, as it may lie on another volume than the open
    // recording: D:/out/a.ktr gives D:/out.
    const QString folder = answer.left(answer.lastIndexOf(QLatin1Char('/')));
    if (!hasRoomForCopy(seams.bytesAvailable(folder), QFileInfo(path).size())) {
        emit tipRequested(tr("空间不足"));
        return;
    }
    engine->saveFile(answer, diffNames(), palettes, remark);
}

void MediaExports::delPhoto()
{
    const QString path = ui.analysisWidget->filePath();
    // Every way out of delPhoto calls this, so the button springs back after a refusal as well as
    // after a shot.
    const auto uncheck = [this] {
        if (ui.photoBtn->isChecked())
            ui.photoBtn->setChecked(false);
    };
    if (!path.endsWith(QLatin1String("ktr"))) {
        uncheck();
        return;
    }
    const QString album = m_folders.albumDir();
    if (album.isEmpty() || !QDir(album).exists()) {
        uncheck();
        emit tipRequested(tr("相册文件夹不存在") + QStringLiteral("!"));
        return;
    }
    const QString target
        = screenshotPath(album, m_clock(), [](const QString &candidate) { return QFileInfo::exists(candidate); });
    const bool saved = ui.analysisWidget->saveImageFile(target, diffNames(), ui.colorPaletteBtn->customColorPalettes(),
                                                        ui.remarkWidget->remarkText());
    emit tipRequested(saved ? tr("截图成功") : tr("保存失败"));
    uncheck();
}

void MediaExports::delPdfExport()
{
    const QString path = ui.analysisWidget->filePath();
    if (path.isEmpty())
        return;
    if (path.endsWith(QLatin1String("ktr"))) {
        emit tipRequested(tr("KTR视频无法导出Pdf"));
        return;
    }
    ui.analysisWidget->confirmSaveChanges(ui.remarkWidget->remarkText(), ui.colorPaletteBtn->customColorPalettes(),
                                          diffNames());
    // A choice is remembered, so later exports skip the question until setPdfSelectTemplateType
    // sets -1 again. Closing the dialog keeps -1 and emits nothing.
    if (m_pdfTemplateType == -1) {
        const int chosen = seams.pdfTemplateChoice(ui.page);
        if (chosen == -1)
            return;
        m_pdfTemplateType = chosen;
    }
    emit openPdf(path, m_pdfTemplateType);
}

void MediaExports::handleExportChartExcel(const QStringList &exportToolNames)
{
    const QString startName = m_folders.albumDir() + QStringLiteral("/") + tr("测温统计") + QStringLiteral("_")
        + m_clock().toString(QStringLiteral("yyyyMMdd"));
    const QString answer = seams.saveFileName(ui.page, tr("导出"), startName, QStringLiteral("(*.csv)"));
    if (answer.isEmpty())
        return;
    // The global entry is dropped from the names the snapshot looks up, while exportExcel below
    // passes the unfiltered list, so the worker still learns that it was chosen.
    QStringList toolNames = exportToolNames;
    toolNames.removeAll(ToolChartSelectWidget::kGlobalName);

    // The worker is deleted here once its thread has ended.
    WorkerThread thread;
    auto worker
        = std::make_unique<ExportKtrExcelWorker>(exportSnapshot(*ui.chartWidget, *ui.analysisWidget, toolNames));
    worker->moveToThread(&thread);
    thread.start(QThread::InheritPriority);

    ExportDialog dialog(ui.page);
    const auto resultConnection
        = connect(worker.get(), &ExportKtrExcelWorker::exportExcelResult, &dialog, &ExportDialog::handleExportResult);
    // Direct, so the cancel runs on the GUI thread at once, alongside the export. Queued, it would
    // wait in the worker's event loop until exportExcel had returned.
    connect(&dialog, &ExportDialog::cancelExport, worker.get(), &ExportKtrExcelWorker::cancelExport,
            Qt::DirectConnection);
    // The worker lives in another thread, so the emit below is queued and returns at once; it has
    // to precede the dialog, which blocks here.
    const auto exportConnection
        = connect(this, &MediaExports::exportExcel, worker.get(), &ExportKtrExcelWorker::exportExcel);
    emit exportExcel(answer, exportToolNames);
    seams.runExportDialog(dialog);

    // Cut first, so a result emitted while the thread winds down is not sent to the closed dialog.
    disconnect(exportConnection);
    disconnect(resultConnection);
    thread.stop();
    worker.reset();
}

void MediaExports::setFullScreen(bool on)
{
    AnalysisWidget *engine = ui.analysisWidget;
    if (on) {
        m_savedTopWindow = ui.showWidget->window();
        m_savedTopWindow->hide();
        // Read before setParent(nullptr), which resets the window type bits. Calls must alternate:
        // a second on would save the full-screen bits over the earlier ones.
        m_savedWindowFlags = int(engine->windowFlags()) & kWindowTypeMask;
        ui.showLayout->removeWidget(engine);
        engine->setParent(nullptr);
        engine->setWindowFlags(Qt::WindowFlags((int(engine->windowFlags()) & ~kClearedWindowBits) | Qt::Window));
        engine->showFullScreen();
        engine->delFitScreen();
        engine->setFullScreenMode(true);
        return;
    }
    if (m_savedTopWindow)
        m_savedTopWindow->show();
    engine->setParent(ui.showWidget);
    engine->setWindowFlags(Qt::WindowFlags((int(engine->windowFlags()) & ~kWindowTypeMask) | m_savedWindowFlags));
    engine->setFullScreenMode(false);
    ui.showLayout->insertWidget(1, engine, 1);
    engine->show();
    ui.fullscreenBtn->setChecked(false);
    // Delayed so the event loop can lay the view out in showLayout before it is fitted; with
    // engine as context, the call is dropped if the view is destroyed first.
    QTimer::singleShot(100, engine, &AnalysisWidget::delFitScreen);
}

void MediaExports::toSelectExportKtrTemp()
{
    ToolChartSelectDialog dialog(records.toolNames, findMainWindow());
    const int ret = dialog.exec();
    qCDebug(lcAnalysis) << "ret" << ret;
    if (ret > 0)
        emit toGetTempInfo(dialog.selectToolName(), dialog.selectToolColor(), dialog.isContainG());
}
