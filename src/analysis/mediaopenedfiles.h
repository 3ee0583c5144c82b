#pragma once

// The opened files of the media analysis page: the list of paths (each at most once), opening one in
// the analysis engine with the page reset first, pushing the opened file's record and every shown
// frame into the panels, and removing files. The file records live in the page state and are written
// here only. GUI thread only.

#include "base/settingsviews.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class AnalysisImgInfo;
class AnalysisListWidget;
class AnalysisWidget;
class ColorPaletteShowBtn;
class DiffMeasuringInfo;
class DoodleOptWidget;
class FunScale;
class IRParamSetting;
class ImageAdjustSetting;
class ImgModelWidget;
class IsoMenuBtn;
class IsothermModelWidget;
class MarkToolWidget;
class MeasurementFileInfo;
class MeasuringToolChartWidget;
class OtherOptWidget;
class QAbstractButton;
class QWidget;
class QrCodeImageShow;
class RemarkSetting;
class TemperatureMeasuringInfo;
class TemperatureToolOptWidget;
class Toggle;
class ToolChartSelectWidget;
struct MediaAnalysisSeams;
struct MediaFileRecords;
struct MediaPageView;
struct MediaToolRecords;

// The widgets of the analysis page the opened files drive; all set by the page, none owned.
struct MediaOpenedFilesParts {
    // The parent of the file dialog.
    QWidget *page = nullptr;
    AnalysisListWidget *thumbnailListView = nullptr;
    AnalysisWidget *analysisWidget = nullptr;
    // Enabled while a file is open.
    QWidget *optWidget = nullptr;
    QWidget *leftContent = nullptr;
    QWidget *rightContent = nullptr;
    QWidget *widget = nullptr;
    QWidget *leftOptBar = nullptr;
    // Shown for an open file; the player only for a recording.
    QWidget *showWidget = nullptr;
    QWidget *bottomOptBar = nullptr;
    QWidget *playerWidget = nullptr;
    QWidget *photoBtn = nullptr;
    // The tool bar's controls reset for each file.
    TemperatureToolOptWidget *toolOptWidget = nullptr;
    QAbstractButton *doodleBtn = nullptr;
    DoodleOptWidget *doodleOptWidget = nullptr;
    OtherOptWidget *otherOptWidget = nullptr;
    ImageAdjustSetting *imageAdjustSetting = nullptr;
    MarkToolWidget *markToolWidget = nullptr;
    ImgModelWidget *imgModelWidget = nullptr;
    IsothermModelWidget *isothermModelWidget = nullptr;
    IsoMenuBtn *isoMenuBtn = nullptr;
    ColorPaletteShowBtn *colorPaletteBtn = nullptr;
    FunScale *colorBar = nullptr;
    Toggle *superOnBtn = nullptr;
    QWidget *superOnName = nullptr;
    // The result and chart panels cleared for each file.
    TemperatureMeasuringInfo *tempToolInfo = nullptr;
    DiffMeasuringInfo *diffToolInfo = nullptr;
    QWidget *toolIrSetting = nullptr;
    MeasuringToolChartWidget *chartWidget = nullptr;
    ToolChartSelectWidget *toolChartSelectWidget = nullptr;
    // The file's parameters, details, note and code.
    IRParamSetting *irSetting = nullptr;
    MeasurementFileInfo *measurementFileInfo = nullptr;
    RemarkSetting *remarkWidget = nullptr;
    QrCodeImageShow *qrCodeWidget = nullptr;
    // The tool results' records, read for the whole-image values a frame shows.
    std::function<const MediaToolRecords &()> toolRecords;
};

class MediaOpenedFiles final : public QObject {
    Q_OBJECT
public:
    // folders: the album a file's location is told against; image: the date-and-time mark. records:
    // written here only; view: the page's values, read; seams: not owned.
    MediaOpenedFiles(const MediaOpenedFilesParts &parts, FolderSettings folders, ImageSettings image,
                     MediaFileRecords &records, const MediaPageView &pageView, const MediaAnalysisSeams &pageSeams,
                     QObject *parent = nullptr);

    const MediaFileRecords &records() const { return state; }

    // A row for the file; a photo's thumbnail follows with fillThumbnailsSoon, called after the open
    // that follows the adding.
    bool addAnalysisItem(const QString &path);
    // The thumbnails of the photos added since, read at the next turn of the event loop.
    void fillThumbnailsSoon();
    void delAnalysis(const QString &filePath);
    void delAnalysiss(const QStringList &filePaths);
    void addAnalyObjItem();
    void remAnalyObjItem();
    void openAnalysisFile(const QString &path, float scale);
    void applyFileInfo(const AnalysisImgInfo &info);
    void applyFrameInfo(const AnalysisImgInfo &info, qint64 timeStamp);
    void delUpdateImgThumbnail(const QString &filepath, const QImage &img);
    void setPanelsEnabled(bool enabled);
    // The list's height: its row count times its row height.
    void fitListHeight();
    // The gear text of the file details in the page's unit.
    void updateGearText();
    // The location text again in the current language (its folder part kept).
    void retranslateLocation();

signals:
    void tipRequested(const QString &message);
    void toUpdateImgThumbnail(const QString &filepath, const QImage &img);
    // For the tool results, emitted where they are to act at once: the histogram panel goes, the tool
    // rows are emptied, and the whole-image values are shown (NaN for none).
    void histogramRemovalRequested();
    void toolResultsCleared();
    void wholeImageTempsChanged(double gMax, double gMin, double gCenter, double gAvg);

private:
    // The tool bar, chart and popups as for a new file.
    void resetControls();
    // Empties every field a file filled, when the engine shows no file any more.
    void clearFileFields();
    void applyRange();
    void showWholeImageValues(const AnalysisImgInfo &info);
    void applyPalettes(const AnalysisImgInfo &info);
    void applyFileDetails(const AnalysisImgInfo &info);
    void applyAlbumOnlyValues(const AnalysisImgInfo &info);
    void showLens(const AnalysisImgInfo &info);

    MediaOpenedFilesParts ui;
    FolderSettings m_folders;
    ImageSettings m_image;
    MediaFileRecords &state;
    const MediaPageView &view;
    const MediaAnalysisSeams &seams;
    QStringList m_thumbnailsDue;
};
