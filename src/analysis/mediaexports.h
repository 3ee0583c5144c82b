#pragma once

// What the media analysis page hands out of the open file: save-as, a radiometric photo of the shown
// recording frame, the report hand-off, the CSV export of a recording's tool temperatures on a thread
// of its own, the full-screen image and the tool choice of a temperature export. GUI thread only; the
// CSV worker runs on its own QThread and is reached by a queued signal and a direct cancel.

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QDateTime;
struct MediaAnalysisForm;
struct MediaAnalysisSeams;
struct MediaAnalysisState;

class MediaExports final : public QObject {
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;

    MediaExports(MediaAnalysisForm &ui, MediaAnalysisState &state, const MediaAnalysisSeams &seams,
                 QObject *parent = nullptr);

    // The local time of the screenshot and CSV names; tests set a fixed one.
    void setClock(Clock clock) { m_clock = std::move(clock); }

    void delSave();
    void delPhoto();
    void delPdfExport();
    void handleExportChartExcel(const QStringList &exportToolNames);
    void setFullScreen(bool on);
    void toSelectExportKtrTemp();

signals:
    void openPdf(const QString &filePath, int pdfTemplateType);
    void exportExcel(const QString &excelFilePath, const QStringList &exportToolNames);
    void toGetTempInfo(const QStringList &selectToolName, const QList<QColor> &selectToolColor, bool isContainG);
    void showTip(const QString &message);

private:
    QStringList diffNames() const;

    MediaAnalysisForm &ui;
    MediaAnalysisState &state;
    const MediaAnalysisSeams &seams;
    Clock m_clock;
};
