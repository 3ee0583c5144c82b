#pragma once

// The controls of the media analysis page that act on the open file: the measuring-tool bar with its
// limit, presets and delete confirmation, mouse tracking, doodles with their pen panel, the other
// options (trend chart, histogram, 3-D view, image adjustment), the chart's extended mode and the
// palette button with the custom palette editor. GUI thread only.

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QString>

class MediaToolResults;
struct MediaAnalysisForm;
struct MediaAnalysisSeams;
struct MediaAnalysisState;

class MediaToolBar final : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxToolRecords = 1000;

    MediaToolBar(MediaAnalysisForm &ui, MediaAnalysisState &state, const MediaAnalysisSeams &seams,
                 MediaToolResults &results, QObject *parent = nullptr);

    void delTemperatureToolOpt(int optId);
    void mouseTrackClicked(bool checked);
    void deldoodleBtnClicked(bool isCheck);
    void delDoodleOptChange(int optId);
    void positionDoodlePanel();
    void delChangeOtherOptBtnCheckState(int btnType, bool isCheck);
    void delExtendChartFullScreen(bool on);
    void colorPaletteChosen(int paletteId);
    void delRequsetEditCustomColorPalette(int customColorPaletteId, const QString &customColorName);
    // The popup's own close request: the image-adjust button unchecked and the popup hidden.
    void closeImageAdjust();
    // Where the image-adjust popup opens: beside and below the other-options bar.
    QPoint imageAdjustPosition() const;

signals:
    void temperatureToolOpt(int optId, bool isOpenExtend);
    void doodleOptChange(int optId);
    void customColorPaletteImgChange(int colorPaletteId, const QImage &img);
    void showTip(const QString &message);

private:
    void toggleChart(bool isCheck);
    void toggleHistogram(bool isCheck);
    void show3D();

    MediaAnalysisForm &ui;
    MediaAnalysisState &state;
    const MediaAnalysisSeams &seams;
    MediaToolResults &results;
};
