#pragma once

// The live page's bottom-bar captures: the freeze, photo and video buttons turned into radiometric
// photos, countdowns and timed series (through the page's TimingPhotoWidget), plain MP4 screen
// recordings and radiometric recordings (through a VideoRecordWidget made for each recording), the
// free-space watch, the one-hour split of unlimited recordings and the conversion into ".ktr" when a
// recording stops. GUI thread only.
//
// Capture names never replace a file: a taken photo name moves on by a millisecond, a taken
// recording base (".mp4", ".temp", ".config" or ".ktr") by a second. While a conversion runs in its
// nested loop, the capture buttons are off and a second finish or start is ignored.

#include "base/colorpaletteunit.h"
#include "base/settingsviews.h"

#include <QDateTime>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class ColorPaletteShowBtn;
class QAbstractButton;
class QTimer;
class QWidget;
class RtAnalysisView;
struct SaveKtrFileData;
class TimingPhotoWidget;
class VideoRecordWidget;

// The widgets of the live page the captures drive; all set by the page, none owned.
struct RtCaptureParts {
    QWidget *page = nullptr;
    QWidget *optWidget = nullptr;
    RtAnalysisView *view = nullptr;
    QAbstractButton *frozenBtn = nullptr;
    QAbstractButton *photoBtn = nullptr;
    QAbstractButton *videoBtn = nullptr;
    QWidget *imgModelWidget = nullptr;
    QWidget *fitScreenBtn = nullptr;
    QWidget *fullscreenBtn = nullptr;
    QAbstractButton *focusAdjustBtn = nullptr;
    QWidget *vexoAutoAdjustBtn = nullptr;
    ColorPaletteShowBtn *colorPaletteBtn = nullptr;
    TimingPhotoWidget *timingPhotoWidget = nullptr;
    // The comparison pairs of photos and recordings; none when empty.
    std::function<QStringList()> diffPairs;
    // The connected device type, -1 while none is.
    std::function<int()> connectedDevType;
};

// What the captures ask the world; replaceable by tests.
struct RtCaptureSeams {
    // QStorageInfo::bytesAvailable of the volume holding the folder.
    std::function<qint64(const QString &folder)> bytesAvailable;
    // TwoChoiceDialog over the page: 1 yes.
    std::function<int(QWidget *page, const QString &question)> askYesNo;
    // The widget the freeze wait covers; the main window, else the page.
    std::function<QWidget *(QWidget *page)> waitParent;
    // Local time of the capture names.
    std::function<QDateTime()> clock;
    // A recorder overlay with the page as parent.
    std::function<VideoRecordWidget *(QWidget *page)> makeRecorder;
    // Converts a finished radiometric recording of the base path into base + ".ktr" (0 on success);
    // RtAnalysisView::convertRecordToKtr when empty.
    std::function<int(const QString &basePath, const QMap<int, ColorPaletteUnit> &customPalettes,
                      const SaveKtrFileData &data)>
        convertRecording;

    static RtCaptureSeams standard();
};

class RtCapturePanel final : public QObject {
    Q_OBJECT
public:
    static constexpr int kFreezeWaitMs = 600;
    static constexpr int kLowSpaceStopDelayMs = 500;
    static constexpr int kSplitRestartDelayMs = 200;

    // The settings are read at each click.
    RtCapturePanel(const RtCaptureParts &parts, CaptureSettings settings, RtCaptureSeams seams,
                   QObject *parent = nullptr);
    ~RtCapturePanel() override;

    VideoRecordWidget *recorder() const { return m_recorder; }

    // Saves a radiometric photo, waiting up to 600 ms for a frozen frame first unless the picture is
    // frozen or freezeFirst is false. The path, empty when nothing was written; then
    // photoFailure() says why.
    QString takePhoto(bool freezeFirst);
    const QString &photoFailure() const { return m_photoFailure; }
    // Stops a running series or recording, resets the chart and popups, leaves focus mode, cancels
    // the tool operation (keeping comparisons with keepDiff) and releases the freeze.
    void captureStopStep(bool keepDiff);
    // False (with the tip) while a photo series or a recording runs.
    bool mayChangeAlbumCategory();

public slots:
    void delPhotoClicked();
    void delVideoClicked();
    void saveTimingPhoto();
    void deltimedPhotoOver();
    void delRecordOver();
    void onDurationChanged(qlonglong duration);
    void frozenClicked(bool isChecked);

signals:
    void showTip(const QString &message);
    void showTipAndView(const QString &message, const QString &filePath, bool isAdd);
    void enableFreezeFlag(bool isChecked, bool isNotStopVimg);
    // The capture stop step closes the chart and the tool popups.
    void closeChartAndPopups();

private:
    bool hasCaptureFolder(QAbstractButton *button);
    void placeOverlay(QWidget *overlay) const;
    void stopSeries();
    void startRecording(int devType);
    bool startPlain(VideoRecordWidget &recorder, int maxSeconds, int countdown);
    bool startRadiometric(VideoRecordWidget &recorder, int devType, int maxSeconds, int countdown);
    void finishRecording();
    void finishRadiometric(const VideoRecordWidget &recorder);
    int convert(const QString &basePath, const SaveKtrFileData &data);
    void setCaptureButtonsEnabled(bool enabled);
    QStringList diffNames() const;
    QMap<int, ColorPaletteUnit> customPalettes() const;

    RtCaptureParts m_ui;
    CaptureSettings m_settings;
    RtCaptureSeams m_seams;
    QTimer *m_freezeTimer = nullptr;
    VideoRecordWidget *m_recorder = nullptr; // a child of the page; deleted later at the finish
    QString m_recordingBase;
    bool m_converting = false;
    bool m_finishArmed = false; // a low-space stop or the hourly split is on its way
    QString m_photoFailure;
};
