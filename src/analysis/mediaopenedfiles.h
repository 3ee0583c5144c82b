#pragma once

// The opened files of the media analysis page: the list of paths (each at most once), opening one in
// the analysis engine with the page reset first, pushing the opened file's record and every shown
// frame into the panels, and removing files. GUI thread only.

#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>

class AnalysisImgInfo;
class MediaToolResults;
class QWidget;
struct MediaAnalysisForm;
struct MediaAnalysisSeams;
struct MediaAnalysisState;

class MediaOpenedFiles final : public QObject {
    Q_OBJECT
public:
    MediaOpenedFiles(MediaAnalysisForm &ui, MediaAnalysisState &state, const MediaAnalysisSeams &seams,
                     MediaToolResults &results, QObject *parent = nullptr);

    bool addAnalysisItem(const QString &path);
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
    // The gear text of the file details in the state's unit.
    void updateGearText();
    // The location text again in the current language (its folder part kept).
    void retranslateLocation();

signals:
    void showTip(const QString &message);
    void toUpdateImgThumbnail(const QString &filepath, const QImage &img);

private:
    void resetForOpen();
    void applyRange();
    void showWholeImageValues(const AnalysisImgInfo &info);
    void applyPalettes(const AnalysisImgInfo &info);
    void applyFileDetails(const AnalysisImgInfo &info);
    void applyAlbumOnlyValues(const AnalysisImgInfo &info);
    void showLens(const AnalysisImgInfo &info);

    MediaAnalysisForm &ui;
    MediaAnalysisState &state;
    const MediaAnalysisSeams &seams;
    MediaToolResults &results;
};

// Enables the isotherm bar and menu unless the palette is one of the alarm palettes 7 to 9.
void setIsothermControlsForPalette(QWidget &isothermBar, QWidget &isothermMenu, int paletteId);
