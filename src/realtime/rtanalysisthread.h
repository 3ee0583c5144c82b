#pragma once

// The live view's worker. Created by RtAnalysisView without parent, moved to the view's worker
// thread and reached only through queued calls: every slot runs on that thread. It colours the 8-bit
// preview frames, converts the raw 16-bit frames into temperatures by the camera family's path,
// computes every live tool and the whole frame on each temperature frame, keeps the shield mask,
// implements freeze and builds the containment matrix of smart outlines on the global pool.
//
// What crosses to the GUI thread: images, records and byte arrays by value in queued signals;
// temperature frames as read-only TemperatureFrame handles from a pool of three buffers (the worker
// never writes a buffer a handle refers to); the capture snapshot of each converted frame. The busy
// and freeze flags are atomic; the parameters come from the view's RtAnalysisImgInfo.

#include "base/temperatureframe.h"
#include "base/temptooltypes.h"
#include "colorpalette/paletterenderparam.h"
#include "measurecore/temperatureframepool.h"
#include "realtime/familyatempparams.h"
#include "realtime/rtcapturesnapshot.h"
#include "records/imgtempparameterjson.h"
#include "records/savetempadjustparam.h"
#include "tempcalc/tempcalibparams.h"
#include "tempcalc/toolstats.h"

#include <QByteArray>
#include <QDateTime>
#include <QFuture>
#include <QImage>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPoint>
#include <QPolygonF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QVariant>
#include <QVector>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class QvoKeATempCalculaUtil;
class RtAnalysisImgInfo;
template<typename T> class QFutureWatcher;

class RtAnalysisThread final : public QObject {
    Q_OBJECT

public:
    static constexpr std::size_t kY8BufferBytes = 1310720; // 640 × 512 × 4
    static constexpr std::size_t kFrameBufferBytes = 5242880; // 1280 × 1024 × 4
    static constexpr int kMaxPixels = 1280 * 1024;

    // The outline finder of the image-algorithm library, replaceable for tests.
    using SketchEdge = std::function<void(const uchar *picture, int width, int height, const QPolygonF &seeds,
                                          QList<QPolygonF> *outlines, QRectF *bounds)>;
    using Clock = std::function<QDateTime()>;
    using ParamSourceProvider = std::function<FamilyAParamSource()>;

    // info is not owned and must outlive the worker.
    explicit RtAnalysisThread(RtAnalysisImgInfo *info, QObject *parent = nullptr);
    ~RtAnalysisThread() override;

    // Before the worker's thread starts: the format of the coloured picture while it is shown as it
    // is (RGB888 or RGB32, the canvas's own; RGB888 at first).
    // Any thread; frames made after the call take it.
    void setShownFormat(QImage::Format format) { m_shownFormat.store(format); }

    // Any thread.
    bool isY8Busy() const { return m_isY8Busy.load(); }
    bool isY16Busy() const { return m_isY16Busy.load(); }
    // The freeze switch (any thread): on or off, with nothing taken yet.
    void setFreeze(bool freeze);

    // Worker thread, test seams: the outline finder, the ideal thread count (0: the machine's), the
    // clock of frame and photo times and the source of the family A parameter files.
    void setSketchEdge(SketchEdge sketchEdge) { m_sketchEdge = std::move(sketchEdge); }
    void setIdealThreadCount(int count) { m_idealThreadCount = count; }
    void setClock(Clock clock) { m_clock = std::move(clock); }
    void setParamSource(ParamSourceProvider source) { m_paramSource = std::move(source); }

    // Worker thread: state for tests and the capture of later frames.
    const std::vector<uchar> &shieldMatrix() const { return m_shieldMatrix; }
    int outlineJobCount() const { return m_znmbJobDone.size(); }
    int lensType() const { return m_lensType; }
    int tempType() const { return m_tempType; }
    const TempCalibParams &tempCalibParams() const { return m_tempCalibParams; }
    int familyALoadCount() const { return m_familyALoadCount; }
    // Frames refused for their size since the worker was made.
    int droppedFrameCount() const { return m_droppedFrames; }

    // Worker thread: the family A parameter files synchronised and the pair of the current range
    // and lens loaded into a fresh calculator, which replaces the current one only when it loads.
    void loadDeviceTempParams();

public slots:
    void delSendIrY8Data(const QByteArray &irY8Data);
    void delSendIrTempY16Data(const QByteArray &irTempY16Data, float boardTemp, float realFPATemp);
    void delSendLensType(int devType, int type);
    void delSendTempType(int devType, int type);
    void setLensAndTempGearManual(int devType, int lensType, int tempGear, const QString &irPropertiesDir);
    void delSendLensCompensationData(const QVector<float> &lensGrayData);
    void delSendRtTempParam(const QVariant &jsonVariant);
    void setIsOpenSuper(bool newIsOpenSuper);
    void setIsOpenIrEdgeAndTWB(bool newIrEdge, bool newIsOpenTWB);
    void delSendTemperature(const SendTempToolInfo &info);
    void deleteTemperatureTool(const QString &toolName);
    void delClearToolSignal();
    void updateRedackShieldMatrix(const QString &shieldName, const QRect &shieldRect);
    void restorShieldMatrix();
    void delSendPointsForZNMBCompute(const QPolygonF &points);
    void delCountContaintPointOver();
    void delFps();
    // The device reset queued by the view: sensor size (at most 1280 × 1024, else 0 × 0, which
    // drops every frame), shields and freeze released, the parameter folder.
    void resetForDevice(const QSize &sensorSize, const QString &irPropertiesDir);
    // The sensor size alone (the view learnt it from the connection's first frame); the
    // shields, freeze and parameters stay.
    void setSensorSize(const QSize &sensorSize);

signals:
    // In the shown format, or RGB888 while the image mode blends it with the visible picture (2 to 4).
    void updateIrImage(const QImage &irImg);
    void sendSaveY8ByteArray(const QByteArray &y8);
    void toSavePhotoTime(const QDateTime &time);
    void updateTempData(const TemperatureFrame &temperatureData, bool isFreeze, const QDateTime &dateTime);
    void allTempsReady(const QVector<SendTempToolResult> &allToolInfoResults, float ems);
    void updateGlobalTemps(QPoint gMaxTempPos, QPoint gMinTempPos, double gMaxTemp, double gMinTemp, double gCenterTemp,
                           double gAvgTemp);
    void toSaveRealFPA(float boardTemp, float realFPATemp);
    void toSaveQvoKgXTempParam(const SaveTempAdjustParam &tempAdjustParam, int lensType, int tempType);
    void toSaveQvoKeATempParam(const ImgTempParameterJson &imgTempParameterJson, int lensType, int tempType);
    void toCreateZNMBTool(const QList<QPolygonF> &pointsList, const QRectF &boundingRect,
                          const QVector<bool> &isContineMatrix);
    void sendTip(const QString &message);
    void toShowFps(int y8Fps, int tempFps);
    void toStopRevVimg();
    void captureSnapshotReady(const RtCaptureSnapshot &snapshot);
    // The family A parameter pair (its two file names) did not load; the previous pair stays.
    void tempParamsNotLoaded(const QString &fileNames);
    // resetForDevice ran: what the worker sends from here on belongs to the new device.
    void deviceResetTaken();

private:
    void prepareY8Frame();
    // The prepared preview picture of irWidth × irHeight bytes.
    const uchar *preparedPicture() const;
    void renderY8Frame();
    // Converts the frame into a fresh published temperature frame; false when not converted.
    bool convertY16Frame(const QByteArray &frame, float boardTemp, float realFPATemp);
    void computeFrameTools(bool frameFrozen, const QDateTime &now);
    void unpackRawPairs(const char *bytes);
    void markShield(const QRect &rect);
    void waitForOutlineJobs();
    void clearOutlineJobs();
    QDateTime now() const { return m_clock ? m_clock() : QDateTime::currentDateTime(); }

    RtAnalysisImgInfo *m_info = nullptr;
    std::vector<uchar> m_y8Buffer;
    std::vector<uchar> m_srBuffer;
    std::vector<uchar> m_grayBuffer;
    std::vector<quint16> m_raw16Buffer;
    std::vector<float> m_uncorrectedTempBuffer;
    TemperatureFramePool m_tempPool;
    TemperatureFrame m_frame; // the last published temperatures
    QByteArray m_irY8Data;
    // The prepared frame when it is the picture as it stands; null while y8Buffer holds the picture.
    QByteArray m_pictureFrame;
    std::vector<uchar> m_shieldMatrix;
    TempCalibParams m_tempCalibParams;
    std::unique_ptr<QvoKeATempCalculaUtil> m_tempCalculaUtil;
    int m_irWidth = 640;
    int m_irHeight = 512;
    int m_irPixelCount = 640 * 512;
    int m_pictureWidth = 0; // of the prepared picture, doubled after super-resolution
    int m_pictureHeight = 0;
    QString m_irPropertiesDir;
    bool m_isOpenSuper = false;
    bool m_isOpenIrEdge = false;
    bool m_isOpenTWB = false;
    QMap<QString, QRect> m_shieldRects;
    // Sample lists of published results, reused once the GUI thread holds them no longer.
    ToolSampleRecycler m_sampleRecycler;
    PaletteRenderParam m_renderParam;
    std::atomic<QImage::Format> m_shownFormat { QImage::Format_RGB888 };
    std::atomic<bool> m_isY8Busy { false };
    std::atomic<bool> m_isY16Busy { false };
    int m_lensType = 0;
    int m_tempType = 0;
    std::atomic<bool> m_isFreeze { false };
    std::atomic<bool> m_isFrozen { false };
    std::atomic<bool> m_takeFrozenY8 { false };
    int m_y8FrameCount = 0;
    int m_tempFrameCount = 0;
    int m_droppedFrames = 0;
    int m_familyALoadCount = 0;

    QVector<bool> m_znmbJobDone;
    QVector<bool> m_znmbContainMatrix;
    QList<QPolygonF> m_znmbPolygons;
    QRectF m_znmbBoundingRect;
    QVector<QFuture<int>> m_znmbFutures;
    QVector<QFutureWatcher<int> *> m_znmbWatchers;
    // Finished jobs; the release and acquire order their matrix writes before its reads.
    std::atomic<int> m_znmbJobsFinished { 0 };
    SketchEdge m_sketchEdge;
    int m_idealThreadCount = 0;
    Clock m_clock;
    ParamSourceProvider m_paramSource;
};
