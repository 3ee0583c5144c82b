#pragma once

// The analysis view's worker. Constructed by the view, moved to a QThread of its own and reached
// only through queued calls: every slot and every method marked "worker thread" runs there.
//
// It owns the frame buffers of the open file (allocated once for 1280 × 1024 pixels), turns raw
// sensor values into temperatures, renders the false-colour picture, computes the statistics of
// the tools and of the whole frame, keeps the shield mask and runs the smart outline.
//
// What crosses to the GUI thread: images, records and byte arrays by value in queued signals;
// temperature frames as read-only TemperatureFrame handles from a pool of three buffers (the
// worker writes only a buffer that no handle refers to); the shield mask as a copy. The per-file
// state is shared through SharedAnalysisImgInfo, never locked across a computation.

#include "base/storepaths.h"
#include "base/temperatureframe.h"
#include "base/temptooltypes.h"
#include "records/imgtempparameterjson.h"
#include "records/savetempadjustparam.h"
#include "tempcalc/qvokeatempcalculautil.h"
#include "tempcalc/tempcalibparams.h"

#include "measurecore/temperatureframepool.h"

#include <QByteArray>
#include <QFuture>
#include <QImage>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPoint>
#include <QPolygonF>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QVector>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class AnalysisImgInfo;
class KtrLoader;
class QFile;
struct PhotoLoadResult;
class SharedAnalysisImgInfo;
template<typename T> class QFutureWatcher;

// One consistent copy of the frame a saver writes, taken on the worker's thread.
struct WorkerFrameCopy {
    QVector<quint16> raw16; // pixel count values
    TemperatureFrame temperatures;
    bool isOpenSuper = false;
    bool irEdge = false;
    bool isOpenTWB = false;
    float realFpaTemp = 0.0f;
    // Family A: the engine's parameters (real FPA and board temperature, lens gray, device
    // record and configuration block).
    ImgTempParameterJson familyAParams;
};

class AnalysisThread final : public QObject {
    Q_OBJECT

public:
    static constexpr int kMaxWidth = 1280;
    static constexpr int kMaxHeight = 1024;
    static constexpr int kMaxPixels = kMaxWidth * kMaxHeight;

    // The outline finder of the image-algorithm library, replaceable for tests.
    using SketchEdge = std::function<void(const uchar *picture, int width, int height, const QPolygonF &region,
                                          QList<QPolygonF> *polygons, QRectF *bounds, qint64 *pointCount)>;

    // info is not owned and must outlive the worker; the loaders write their files to the folders
    // of paths.
    AnalysisThread(SharedAnalysisImgInfo *info, const StorePaths &paths, QObject *parent = nullptr);
    ~AnalysisThread() override;

    // Any thread: the temperature frame last published (null before the first one).
    TemperatureFrame temperatureFrame() const;
    // Any thread: a copy of the shield mask, width × height bytes, 1 where a pixel is excluded.
    QVector<uchar> shieldMatrix() const;

    // Worker thread, for the loaders. A size of 0 or beyond 1280 × 1024 fails. A new size forgets
    // the frame, the picture and the shields of the previous one.
    bool setFrameSize(int width, int height);
    int frameWidth() const { return m_width; }
    int frameHeight() const { return m_height; }
    // The 8-bit picture, exactly width × height bytes (else refused), enhanced as switched; not rendered.
    bool setPicture(const QByteArray &y8);
    // Raw 16-bit little-endian sensor values, exactly two bytes per pixel (else refused).
    bool setRawFrame(const QByteArray &littleEndian16);
    // Published temperatures of a family A or S file; count must equal the pixel count. For family
    // S, frameEmissivity is the emissivity the values were computed with.
    bool setFrameTemperatures(const float *values, int count, float frameEmissivity);
    // The block and the calibration record it was filled from; saving starts from that record.
    void setCalibParams(const TempCalibParams &params, const SaveTempAdjustParam &record = SaveTempAdjustParam())
    {
        m_calibParams = params;
        m_calibRecord = record;
    }
    QvoKeATempCalculaUtil &familyACalc() { return m_familyACalc; }
    // Takes ownership of the open recording container.
    void setKtrFile(QFile *file);
    // The calibration block as a record for saving. The fields the block takes only for the
    // 384-pixel scheme (calCount, baseGray_corr, envTemp) keep the record's values for other types.
    SaveTempAdjustParam toAdjustParam() const;
    float calibRealFpaTemp() const { return m_calibParams.realFpaTemp; }
    // The open recording's loader; its first-frame and path accessors may be read from any thread.
    const KtrLoader &recordingLoader() const { return *m_ktrLoader; }
    // The enhancement switches, without re-rendering.
    void setEnhancementSwitches(bool isOpenSuper, bool irEdge, bool isOpenTWB);
    // Replaces every custom palette strip (palette id to strip).
    void setPaletteStrips(const QMap<int, QImage> &strips) { m_paletteStrips = strips; }
    // Marks a saved shield rectangle without a name: pixels int(left) .. left + width and
    // int(top) .. top + height, far edges included, clipped to the frame.
    void markSavedShield(const QRectF &rect);
    // Converts the raw frame of a family B or C file with the state's parameters; false when no
    // buffer is free.
    bool convertLoadedRawFrame();
    // Publishes a frame without temperatures: every value NaN.
    void publishEmptyFrame();
    // Whole-frame statistics of the current frame into the state (with positions); false without
    // a frame.
    bool storeFrameStatistics();
    // Worker thread: the raw frame, temperatures and switches of the frame on screen.
    WorkerFrameCopy frameCopy() const;
    // Worker thread: the signals that end a photo load (records for saving, then loadImgResult).
    void finishPhotoLoad(const PhotoLoadResult &result);

    // Worker thread, test seams: the outline finder and the ideal thread count (0: the machine's).
    void setSketchEdge(SketchEdge sketchEdge) { m_sketchEdge = std::move(sketchEdge); }
    void setIdealThreadCount(int count) { m_idealThreadCount = count; }
    // Tasks of the last smart outline.
    int outlineTaskCount() const { return m_outlineTaskDone.size(); }

public slots:
    void delSendIrY8Data(const QByteArray &irY8Data);
    void delSendIrTempY16Data(const QByteArray &irTempY16Data, float realFPATemp, double tempPts);
    void imageAnalysisUpdate();
    void temperatureCalculate(const SendTempToolInfo &toolInfo);
    void allTemperatureCalculate(const QVector<SendTempToolInfo> &toolInfos, qlonglong timestamp);
    void updateTempFrame(const QVector<SendTempToolInfo> &toolInfos, qlonglong timestamp);
    void delCustomColorPaletteImgChange(int colorPaletteId, const QImage &img);
    void colorPaletteIdChanged(int colorPaletteId);
    void flipColorPaletteStateChanged(bool isflip);
    void colorScaleSeekValueChanged(int isoModeIndex, double seekDown, double seekUp);
    void setBrightness(int brightness);
    void setContrast(int contrast);
    void setSharpness(int sharpness);
    void setIsOpenSuper(bool newIsOpenSuper);
    void setIsOpenIrEdgeAndTWB(bool newIrEdge, bool newIsOpenTWB);
    void setIsOpenIrEdgeAndTWBAndUpdate(bool newIrEdge, bool newIsOpenTWB);
    void openQvoAlgorithm();
    void updateRedackShieldMatrix(const QString &shieldName, const QRect &shieldRect);
    void restorShieldMatrix();
    void calculateTempFrameInterval(double duration);
    void closeKtrFile();
    void delSendPointsForZNMBCompute(const QPolygonF &points);
    void delCountContaintPointOver();
    // Opens a radiometric photo; answers with loadImgResult.
    void loadImgAnalysisData(const QString &filePath);
    // Opens a radiometric recording; answers with loadKtrResult (KtrLoader).
    void loadKtrAnalysisData(const QString &filePath, float scale);
    // The player's position in seconds; the latest of a burst is handled.
    void positionChanged(double position);

signals:
    void updateIrImage(const QImage &irImg);
    void updateTempData(const TemperatureFrame &temperatureData);
    void resultReady(int toolType, int toolIndex, QPoint minPos, QPoint maxPos, float max, float min, float avg,
                     const QVector<STempDataStruct> &tempDatas, qlonglong timestamp);
    void allTempsReady(const QVector<SendTempToolResult> &allToolInfoResults, float ems);
    void updateGlobalTemps(QPoint gMaxTempPos, QPoint gMinTempPos, double gMaxTemp, double gMinTemp, double gCenterTemp,
                           double gAvgTemp, qlonglong timeStamp);
    void toUpdateUi(int frameIndex, qlonglong timeStamp);
    void loadKtrResult(bool isLoadFlag);
    // vImg is the decoded visible picture, null when the photo has none; shownVImg the same picture
    // as RGB32 when the load made one (null otherwise); picture the infrared picture as
    // imageAnalysisUpdate renders it (null when the load failed).
    void loadImgResult(bool isLoadFlag, const QImage &vImg, const QImage &shownVImg, const QImage &picture);
    void toCreateZNMBTool(const QList<QPolygonF> &pointsList, const QRectF &boundingRect,
                          const QVector<bool> &isContineMatrix);
    void showTip(const QString &message);
    void sendSaveY8ByteArray(const QByteArray &y8);
    void toSaveQvoKgXTemperatureCalculationObj(const SaveTempAdjustParam &tempAdjustParam);
    void toSaveRealFPA(float realFPATemp);

private:
    void applyImageEnhancements();
    void applyBrightnessContrast();
    void resetShieldState();
    void markShield(const QRect &rect);
    void unpackRawPairs(const char *bytes);
    // Converts the raw values of a family B or C frame into a fresh published frame.
    bool convertRawFrame(const AnalysisImgInfo &state);
    // Publishes an acquired pool buffer as the current frame.
    void publishFrame(float *buffer);
    // The current frame's temperatures when it matches the frame size, else null.
    const float *currentTemps() const;
    // The picture in the state's palette and range; null without a picture.
    QImage renderedPicture() const;
    const uchar *shield() const { return m_shieldMask.constData(); }
    void clearOutlineTasks();

    SharedAnalysisImgInfo *m_info = nullptr;
    const StorePaths m_paths;
    std::vector<uchar> m_y8Buffer;
    std::vector<uchar> m_adjustedY8Buffer;
    TemperatureFramePool m_tempPool;
    TemperatureFrame m_frame;
    mutable std::mutex m_frameMutex; // guards m_frame against temperatureFrame()
    std::vector<float> m_firstStageTempBuffer;
    bool m_hasFirstStage = false;
    std::vector<float> m_rawFloatBuffer;
    std::vector<quint16> m_raw16Buffer;
    QByteArray m_y8;
    QByteArray m_auxBytes;
    QByteArray m_rawFrameBytes;
    QVector<uchar> m_shieldMask;
    mutable std::mutex m_shieldMutex; // guards writes of the mask and the size against shieldMatrix()
    bool m_isOpenSuper = false;
    bool m_irEdge = false;
    bool m_isOpenTWB = false;
    TempCalibParams m_calibParams;
    SaveTempAdjustParam m_calibRecord;
    QvoKeATempCalculaUtil m_familyACalc;
    QFile *m_ktrFile = nullptr;
    int m_width = 640;
    int m_height = 512;
    int m_pixelCount = 640 * 512;
    int m_pictureWidth = 0; // the enhanced picture in m_y8Buffer, doubled after super-resolution
    int m_pictureHeight = 0;
    float m_frameEmissivity = 0.95f;
    QMap<int, QImage> m_paletteStrips;
    QMap<QString, QRect> m_namedShields;

    QVector<bool> m_outlineTaskDone;
    QVector<bool> m_containMatrix;
    QList<QPolygonF> m_outlinePointsList;
    QRectF m_outlineRect;
    QRectF m_resultRect; // the rectangle the matrix covers, as the result names it
    QVector<QFuture<int>> m_outlineFutures;
    QVector<QFutureWatcher<int> *> m_outlineWatchers;
    // Counts finished containment tasks; the release and acquire order their matrix writes before its reads.
    std::atomic<int> m_outlineTasksFinished { 0 };
    SketchEdge m_sketchEdge;
    int m_idealThreadCount = 0;
    std::unique_ptr<KtrLoader> m_ktrLoader;
};
