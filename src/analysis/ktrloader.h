#pragma once

// Opening a radiometric recording (.ktr) for the analysis worker and stepping its frames with the
// player's position. Owned by its worker (AnalysisThread) and run on the worker's thread; only
// recordingPath, firstRawFrame and firstVideoY8 may be called from any thread.
//
// The container is walked by the file model's bounded trailer walker, so every count, length and
// offset is checked against the file before anything is read. The MP4 of a raw-first recording
// is copied to a private playable copy that lives until the recording is closed or another file
// is opened.

#include "analysis/ktrloadsteps.h"
#include "base/colorpaletteunit.h"
#include "filemodel/recordingtrailer.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPolygonF>
#include <QRectF>
#include <QString>

#include <memory>
#include <mutex>

class AnalysisImgInfo;
class AnalysisThread;
class QFile;
class QSize;
class SaveTempAdjustParam;
class SharedAnalysisImgInfo;
struct StorePaths;

class KtrLoader final : public QObject {
    Q_OBJECT
public:
    // Its signals are relayed, on the emitting thread, to the worker's signals of the same names.
    // The recording's voice note and playable video go to the folders of paths.
    KtrLoader(AnalysisThread &worker, SharedAnalysisImgInfo &info, const StorePaths &paths);
    ~KtrLoader() override;

    // Loads the recording and answers through its signals: on success
    // sendSaveY8ByteArray and, for families B and C, toSaveQvoKgXTemperatureCalculationObj and
    // toSaveRealFPA; then loadKtrResult. A recording whose first 8-bit picture does not fit its
    // frame size fails. scale goes to the family B record reader.
    void load(const QString &path, float scale);
    // The same for a device type and sensor size given by the caller (types without a registry row).
    void loadAs(const QString &path, float scale, int devType, const QSize &sensorSize);

    // Positions coalesce: the latest one is handled once every position queued before it has
    // arrived, so a worker that falls behind skips the positions it was overtaken by.
    void queuePosition(double position);
    // The frame at position (seconds): record, raw frame, temperatures, toUpdateUi.
    void seek(double position);
    // Closes the recording and removes the playable copy.
    void close();

    // Any thread: the path of the recording open for seeking ("" when none), so that callers open
    // a file of their own; the first raw frame (16-bit LE) and the first video frame's 8-bit bytes.
    QString recordingPath() const;
    QByteArray firstRawFrame() const;
    QByteArray firstVideoY8() const;
    // Any thread, after loadKtrResult: the decoded visible picture (null when there is none).
    QImage firstVisible() const;

signals:
    void loadKtrResult(bool isLoadFlag);
    void toUpdateUi(int frameIndex, qlonglong timeStamp);
    void sendSaveY8ByteArray(const QByteArray &y8);
    void toSaveQvoKgXTemperatureCalculationObj(const SaveTempAdjustParam &tempAdjustParam);
    void toSaveRealFPA(float realFPATemp);

private:
    struct Loaded;
    struct SavedOverlays {
        QList<ColorPaletteUnit> palettes;
        QList<QRectF> shields;
    };
    // The file's palettes (topped up from the palette store) and shields, handed to the worker.
    SavedOverlays takeOverlays(const QList<ColorPaletteUnit> &filePalettes, const QList<QPolygonF> &shieldPolygons);
    bool loadFamilyB(QFile &file, float scale, Loaded &loaded);
    bool loadFamilyA(QFile &file, Loaded &loaded);
    bool loadFamilyC(QFile &file, Loaded &loaded);
    // The raw frame in the worker's buffers converted, with its whole-frame figures stored.
    bool convertRawFrame(const QByteArray &raw, int devType);
    void handlePendingPosition();
    void setFirstFrames(const QByteArray &raw, const QByteArray &y8);

    AnalysisThread &m_worker;
    SharedAnalysisImgInfo &m_info;
    const QString m_voiceNoteFolder;
    std::unique_ptr<QFile> m_file;
    RecordingTrailer m_trailer;
    PlayableCopy m_playableCopy;
    double m_pendingPosition = 0.0;
    bool m_positionPending = false;
    mutable std::mutex m_mutex; // guards the three values read from any thread
    QString m_recordingPath;
    QByteArray m_firstRawFrame;
    QByteArray m_firstVideoY8;
    QImage m_firstVisible;
};
