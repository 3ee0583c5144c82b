#pragma once

// The image pane of the media analysis page: the thermal image with its tools (GraphicsView), the
// visible picture beside it, and with OpenGL support a TexCoordGLWidget that draws the picture.
// Owns the per-file state, the worker on its own thread and the recording player; relays the side
// panels' requests to them, composes the displayed picture by image mode and opens and saves
// photos. GUI thread only; every call to the worker is a queued connection.

#include "analysis/sharedanalysisimginfo.h"
#include "base/settingsviews.h"
#include "base/temperatureframe.h"
#include "base/temptooltypes.h"
#include "base/workerthread.h"
#include "records/savetempadjustparam.h"

#include <QImage>
#include <QMap>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class AnalysisThread;
class ToolOperations;
class ColorPaletteUnit;
class EWaitingBox;
class GraphicsView;
class KtrPlayer;
class QFile;
class QIODevice;
class QPushButton;
class SvgPushButton;
class TexCoordGLWidget;
class TransparencyWidget;
class VImgGraphicsView;
struct AnalysisWidgetForm;
struct StorePaths;
struct WorkerFrameCopy;

class AnalysisWidget final : public QWidget {
    Q_OBJECT

public:
    // The worker's loaders write their files to the folders of paths.
    explicit AnalysisWidget(const StorePaths &paths, QWidget *parent = nullptr);
    ~AnalysisWidget() override;

    // Asks "是否保存" for an open photo that was changed first; false when the path is the open one, the
    // photo could not be saved or the load fails.
    bool openImageFile(const QString &path, const QStringList &diffToolNames,
                       const QMap<int, ColorPaletteUnit> &customPalettes, const QString &remarkText);
    // The saved tools, shields, outlines, doodles, marks and smart-meter readings of the open file.
    void restoreToolsAndMarks();
    bool loadVexoParam();
    // Writes the open file as an analysed photo to path; false when nothing was replaced.
    bool saveImageFile(const QString &path, const QStringList &diffToolNames,
                       const QMap<int, ColorPaletteUnit> &customPalettes, const QString &remarkText);
    // Asks "是否保存" when the open photo was changed since it was opened or saved, and saves it in place.
    void confirmSaveChanges(const QString &remarkText, const QMap<int, ColorPaletteUnit> &customPalettes,
                            const QStringList &diffToolNames);
    // The open photo as the page shows it now counts as saved: called once the page has applied a photo
    // it opened. Saving in place marks it too.
    void markPhotoSaved(const QStringList &diffToolNames, const QMap<int, ColorPaletteUnit> &customPalettes,
                        const QString &remarkText);
    bool hasUnsavedChanges(const QStringList &diffToolNames, const QMap<int, ColorPaletteUnit> &customPalettes,
                           const QString &remarkText) const;
    // A photo is open and hasUnsavedChanges: what the save question asks about.
    bool hasUnsavedPhoto(const QStringList &diffToolNames, const QMap<int, ColorPaletteUnit> &customPalettes,
                         const QString &remarkText) const;
    // Opens a radiometric recording and starts playing it; scale goes to the family B record reader.
    bool openKtrFile(const QString &path, const float *scale);
    // Saves the open recording under path with the current analysis, behind a wait box.
    void saveFile(const QString &path, const QStringList &diffToolNames,
                  const QMap<int, ColorPaletteUnit> &customPalettes, const QString &remarkText);
    // A read-only file of the caller's own on the recording open for seeking; null when none is open.
    std::unique_ptr<QFile> ktrFileDevice() const;

    void refreshTemperatures(qint64 timestamp);
    // Shows no file: the empty view, no path; emits fileClosed.
    void closeAnalysisFile();
    AnalysisImgInfo analysisImgInfo() const { return m_imgInfo.snapshot(); }
    // The state behind its lock, for the loaders and savers of this view.
    SharedAnalysisImgInfo &sharedImgInfo() { return m_imgInfo; }
    int devType() const;
    QString filePath() const;
    QVector<SendTempToolInfo> tempToolInfosByNames(const QStringList &names) const;
    QVector<uchar> shieldMatrix() const;
    TemperatureFrame temperatureFrame() const;
    // One consistent copy of the worker's frame, taken on its thread (blocks until it answers).
    WorkerFrameCopy workerFrameCopy() const;
    void displayedTemperatures(QVector<float> *out, int *width, int *height, bool *invert, int *paletteId) const;
    QImage composeImage(const QImage &infrared, const QImage &visible) const;
    void setFullScreenMode(bool on);
    void clearTempTools();
    void cancelDiffMode();
    void cancelToolOpt();
    void selectToolByName(const QString &name);
    void setTimeTextVisible(bool visible);
    // The OpenGL probe, read at the first show; without settings the view draws without OpenGL.
    void setImageSettings(ImageSettings settings) { m_imageSettings = settings; }
    void setTempUnitType(int unit);
    void setIrEdgeAndTwb(bool edge, bool twb);
    void applyFont(const QFont &font);

    GraphicsView *imageView() const { return m_graphicsView; }
    TransparencyWidget *transparencyPanel() const { return m_transparencyWidget; }
    KtrPlayer *ktrPlayer() const { return m_player; }
    AnalysisThread *worker() const { return m_worker; }
    QImage irImage() const { return m_irImage; }
    QImage visibleImage() const { return m_vImage; }
    QImage displayImage() const { return m_displayImage; }
    QRect pipBlendRect() const { return m_pipBlendRect; }
    QByteArray y8Bytes() const { return m_y8Bytes; }
    SaveTempAdjustParam adjustParam() const { return m_adjustParam; }
    int tempUnit() const { return m_tempUnit; }
    bool isVisiblePanelShown() const;

    // Test seam: the answer of the save question (1 yes, 0 no); the default runs TwoChoiceDialog.
    using ChoiceProvider = std::function<int(const QString &question, QWidget *parent)>;
    void setChoiceProvider(ChoiceProvider provider) { m_choice = std::move(provider); }

public slots:
    void delSendMarkOpenState(int markType, bool isOpen);
    void delColorPaletteIdChanged(int colorPaletteId);
    void imgModelChange(int imgModel);
    void temperatureToolOpt(int optId, bool isOpenExtend);
    void pipGeoUpdate(const QRectF &pipGeo);
    void delCreateToolSuccess(bool isSuccess);
    void transformTypeChanged(int type);
    void delDoodleOptChange(int optId);
    void delIrSettingParamValueChanged(int paramType, double value);
    void updateGlobalTemps(QPoint gMaxTempPos, QPoint gMinTempPos, double gMaxTemp, double gMinTemp, double gCenterTemp,
                           double gAvgTemp, qlonglong timeStamp);
    void delFitScreen();
    void saveVoiceRecordPath(const QString &filePath);
    void fuseValueChanged(int fuseValue);
    void delSendSaveY8ByteArray(const QByteArray &y8);
    void vexoAdjustClicked(bool isCheck);
    void delToUpdateUi(int frameIndex, qlonglong timeStamp);
    void delToSaveQvoKgXTemperatureCalculationObj(const SaveTempAdjustParam &obj);
    void delToSaveRealFPA(float realFPATemp);
    void setImageDisplay(const QImage &irImg);
    void saveDisplayImg(const QImage &displayImg);
    void setVimg(const QImage &newVimg);

signals:
    void imageAnalysisUpdate();
    void sendDisplayImg(const QImage &displayImg);
    void mouseTrackingOpenStateChange(bool isOpen);
    void customColorPaletteImgChange(int colorPaletteId, const QImage &img);
    void colorPaletteIdChanged(int colorPaletteId);
    void flipColorPaletteStateChanged(bool isflip);
    void colorScaleSeekValueChanged(int isoModeIndex, double seekDown, double seekUp);
    void clearTemperatureToolCheckState();
    void updateToolInfoWidget(const TempToolAllInfo &tempToolInfo, qlonglong timestamp);
    void currentSelectTempTool(const QString &toolName, float ems);
    void sendTip(const QString &message);
    void sendDiffToolNames(const QString &diffNameA, const QString &diffNameB);
    void deleteTemperatureToolSuccess(const QString &toolName);
    void brightnessValueChanged(int value);
    void ratioValueChanged(int value);
    void sharpnessValueChanged(int value);
    void clearToolSignal();
    void updateTempFrame(const QVector<SendTempToolInfo> &toolInfos, qlonglong timestamp);
    void sendGlobalTemps(double gMaxTemp, double gMinTemp, double gCenterTemp, double gAvgTemp, qlonglong timestamp);
    void sendIsoMaxMinTemp(double maxIsoTemp, double minIsoTemp);
    void exitFullScreenSignal();
    void durationChanged(double duration);
    void positionChanged(double position);
    void playStateChanged(int state);
    void videoseek(double position);
    void viodplay();
    void videopause();
    void sendStartPlay();
    void toUpdateUi(int frameIndex, qlonglong timeStamp);
    void showTip(const QString &message);
    void toLoadImgAnalysisData(const QString &filePath);
    void toLoadKtrAnalysisData(const QString &filePath, float scale);
    void toCloseKtrFile();
    void toolEmsParamValueChanged(const QString &toolName, double value);
    void setIsOpenSuper(bool newIsOpenSuper);
    void toUpdateImgThumbnail(const QString &filepath, const QImage &img);
    void toAddModifyDir(const QString &dir, int type);
    void setIsOpenIrEdgeAndTWB(bool newIrEdge, bool newIsOpenTWB);
    void setIsOpenIrEdgeAndTWBUpdate(bool newIrEdge, bool newIsOpenTWB);
    void toSelectExportKtrTemp();
    // Nothing of the file open before is shown any more: it was closed, or another is being opened.
    void fileClosed();

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QByteArray editState(const QStringList &diffToolNames, const QMap<int, ColorPaletteUnit> &customPalettes,
                         const QString &remarkText) const;
    void connectParts();
    void connectWorker();
    // The OpenGL widget takes the picture over from the canvas, when OpenGL is supported.
    void attachGlWidget();
    // Infrared panel shown, visible panel hidden.
    void showInfraredPanelOnly();
    void showTransparencyFor(int imageMode, int mixTrans, int pipTrans);
    void showPipFrameFor(int imageMode);
    // After a successful load: the image view, the visible view and the mode's frames (steps 6-11).
    // shown: the visible picture as RGB32 when the load gave one, spared a conversion.
    void setUpOpenedPhoto(const QImage &visible, const QImage &shown = QImage());
    bool askToSave(const QString &question);
    // The reset every open and close goes through: the empty view, no path, no frame drawn until
    // an open succeeds.
    void showNoFile();
    // Runs the wait box until the worker's answer; a failed load is told with the failure text.
    bool waitForLoad(EWaitingBox *box);
    QImage scaledIrImage() const;

    AnalysisWidgetForm *m_ui = nullptr;
    SvgPushButton *m_vexoAdjustBtn = nullptr;
    AnalysisThread *m_worker = nullptr; // deleted once its thread has ended
    WorkerThread m_workerThread;
    // Where the worker leaves the copy workerFrameCopy() asks for, under a standard lock.
    mutable std::mutex m_frameCopyMutex;
    std::unique_ptr<WorkerFrameCopy> m_frameCopySlot;
    GraphicsView *m_graphicsView = nullptr;
    VImgGraphicsView *m_vImgView = nullptr;
    // Added at the first show; null before and without OpenGL support.
    TexCoordGLWidget *m_glWidget = nullptr;
    bool m_glChecked = false;
    std::optional<ImageSettings> m_imageSettings;
    QMetaObject::Connection m_displayOnCanvas;
    QPushButton *m_exitFullScreenBtn = nullptr;
    TransparencyWidget *m_transparencyWidget = nullptr;
    KtrPlayer *m_player = nullptr;
    ToolOperations *m_toolActions = nullptr;
    SharedAnalysisImgInfo m_imgInfo;
    QByteArray m_y8Bytes;
    QImage m_irImage;
    QImage m_vImage;
    QImage m_extraImage2;
    QImage m_displayImage;
    bool m_fileShown = false; // frames are drawn only from a successful open until the next reset
    QRect m_pipBlendRect;
    int m_tempUnit = 0;
    SaveTempAdjustParam m_adjustParam;
    ChoiceProvider m_choice;
    // The edit state of the open photo when it was opened or last saved in place.
    QByteArray m_savedEditState;
};
