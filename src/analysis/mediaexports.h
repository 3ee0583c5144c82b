#pragma once

// What the media analysis page hands out of the open file: save-as, a radiometric photo of the shown
// recording frame, the report hand-off, the CSV export of a recording's tool temperatures on a thread
// of its own, the full-screen image and the tool choice of a temperature export. GUI thread only; the
// CSV worker runs on its own QThread and is reached by a queued signal and a direct cancel.

#include "base/settingsviews.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class AnalysisWidget;
class ColorPaletteShowBtn;
class DiffMeasuringInfo;
class MeasuringToolChartWidget;
class QAbstractButton;
class QBoxLayout;
class QDateTime;
class QWidget;
class RemarkSetting;
struct MediaAnalysisSeams;
struct MediaToolRecords;

// The widgets of the analysis page the exports drive; all set by the page, none owned.
struct MediaExportsParts {
    // The parent of the dialogs.
    QWidget *page = nullptr;
    AnalysisWidget *analysisWidget = nullptr;
    ColorPaletteShowBtn *colorPaletteBtn = nullptr;
    RemarkSetting *remarkWidget = nullptr;
    DiffMeasuringInfo *diffToolInfo = nullptr;
    MeasuringToolChartWidget *chartWidget = nullptr;
    QAbstractButton *photoBtn = nullptr;
    QAbstractButton *fullscreenBtn = nullptr;
    // Where the analysis view lives while it is not full screen, at index 1 of showLayout.
    QWidget *showWidget = nullptr;
    QBoxLayout *showLayout = nullptr;
};

class MediaExports final : public QObject {
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;

    // folders: where screenshots and CSV files go; records: the tool results, read; seams: not owned.
    MediaExports(const MediaExportsParts &parts, FolderSettings folders, const MediaToolRecords &toolRecords,
                 const MediaAnalysisSeams &pageSeams, QObject *parent = nullptr);

    // The local time of the screenshot and CSV names; tests set a fixed one.
    void setClock(Clock clock) { m_clock = std::move(clock); }

    // The open photo holds a change the save question asks about.
    bool hasUnsavedPhoto() const;
    // Saves the open photo over itself; false when that failed.
    bool saveOpenPhoto();
    void delSave();
    void delPhoto();
    void delPdfExport();
    // The report template of the next hand-off; -1 asks for one.
    void setPdfSelectTemplateType(int type) { m_pdfTemplateType = type; }
    void handleExportChartExcel(const QStringList &exportToolNames);
    void setFullScreen(bool on);
    void toSelectExportKtrTemp();

signals:
    void openPdf(const QString &filePath, int pdfTemplateType);
    void exportExcel(const QString &excelFilePath, const QStringList &exportToolNames);
    void toGetTempInfo(const QStringList &selectToolName, const QList<QColor> &selectToolColor, bool isContainG);
    void tipRequested(const QString &message);

private:
    QStringList diffNames() const;

    MediaExportsParts ui;
    FolderSettings m_folders;
    const MediaToolRecords &records;
    const MediaAnalysisSeams &seams;
    Clock m_clock;
    int m_pdfTemplateType = -1;
    // The window hidden while the view is full screen, and the view's window type bits before.
    QWidget *m_savedTopWindow = nullptr;
    int m_savedWindowFlags = 0;
};
