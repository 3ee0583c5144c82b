#pragma once

// The media analysis page, page 2 of the main window: the list of opened radiometric photos and
// recordings and the one analysed in the engine, surrounded by the result, parameter and detail
// panels, the colour bar, the video bar and the trend chart. The page builds its form and connects
// the parts; the work is done by its panels: opened files, tool results, exports, the tool bar and
// the layout. GUI thread only.

#include "analysis/mediaanalysisstate.h"

#include <QColor>
#include <QImage>
#include <QMap>
#include <QStringList>
#include <QWidget>

#include <memory>

class AnalysisWidget;
class MediaExports;
class MediaOpenedFiles;
class MediaPageLayout;
class MediaToolBar;
class MediaToolResults;
struct AnalysisObjItem;
struct MediaAnalysisForm;
struct TempToolAllInfo;

// The settings the analysis page and its parts read.
struct MediaPageSettings {
    ImageSettings image;
    UnitSettings units;
    FolderSettings folders;
};

class MediaAnalyisWidget final : public QWidget {
    Q_OBJECT
public:
    explicit MediaAnalyisWidget(const MediaPageSettings &settings, QWidget *parent = nullptr);
    // Uses the given seams instead of the real dialogs, free space and file choice.
    MediaAnalyisWidget(const MediaPageSettings &settings, MediaAnalysisSeams seams, QWidget *parent);
    ~MediaAnalyisWidget() override;

    AnalysisWidget *analysisWidget() const;
    MediaAnalysisForm &form() const { return *ui; }
    MediaAnalysisState &pageState() { return state; }
    MediaExports &exports() const { return *m_exports; }

    bool addAnalysisItem(const QString &path);
    void openAnalysisFile(const QString &path, float scale);
    void setPanelsEnabled(bool enabled);

signals:
    void showTip(const QString &message);
    void showTipAndView(const QString &message, const QString &filePath, bool isAdd);
    void toUpdateImgThumbnail(const QString &filepath, const QImage &img);
    void toAddModifyDir(const QString &dir, int type);
    void openPdf(const QString &filePath, int pdfTemplateType);
    void exportExcel(const QString &excelFilePath, const QStringList &exportToolNames);
    void toGetTempInfo(const QStringList &selectToolName, const QList<QColor> &selectToolColor, bool isContainG);
    void colorScaleSeekValueChanged(int isoModeIndex, double seekDown, double seekUp);
    void temperatureToolOpt(int optId, bool isOpenExtend);
    void doodleOptChange(int optId);
    void customColorPaletteImgChange(int colorPaletteId, const QImage &img);

public slots:
    // Opened files.
    void delAnalysis(const QString &filePath);
    void delAnalysiss(const QStringList &filePaths);
    void addAnalyObjItem();
    void remAnalyObjItem();
    void thumbnailListViewAnalysisClicked(AnalysisObjItem *item);
    void toUpdateUi(int frameIndex, qlonglong timeStamp);
    void playStateChanged(int state);
    void delUpdateImgThumbnail(const QString &filepath, const QImage &img);

    // Tool results and comparison groups.
    void updateToolInfoWidget(const TempToolAllInfo &tempToolInfo, qlonglong timestamp);
    void temperatureInfoSortTypeChanged(int sortType);
    void currentSelectTempTool(const QString &toolName, float ems);
    void deleteTemperatureToolSuccess(const QString &toolName);
    void delClearToolSignal();
    void delDiffToolNames(const QString &diffNameA, const QString &diffNameB);
    void delSendGlobalTemps(double gMaxTemp, double gMinTemp, double gCenterTemp, double gAvgTemp, qlonglong timestamp);
    void delSendIsoMaxMinTemp(double maxIsoTemp, double minIsoTemp);

    // Exports and full screen.
    void delSave();
    void delPhoto();
    void delPdfExport();
    void setPdfSelectTemplateType(int newPdfSelectTemplateType);
    void handleExportChartExcel(const QStringList &exportToolNames);
    void delFullScreen();
    void delExitFullScreenSignal();
    void toSelectExportKtrTemp();

    // Tool bar and view controls.
    void delTemperatureToolOpt(int optId);
    void deldoodleBtnClicked(bool isCheck);
    void delDoodleOptChange(int optId);
    void delChangeOtherOptBtnCheckState(int btnType, bool isCheck);
    void delExtendChartFullScreen(bool on);
    void delRequsetEditCustomColorPalette(int customColorPaletteId, const QString &customColorName);

    // Layout, DPI and units.
    void dpiToChangedUI(float targetDpi, int fontSize);
    void repositionSideBarButton();
    void applyUnitSettings();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void construct();
    void connectControls();
    void connectEngine();
    void connectChart();
    void fitPanelLabels();
    void applyFonts(const QFont &font);

    MediaPageSettings m_settings;
    std::unique_ptr<MediaAnalysisForm> ui;
    MediaAnalysisState state;
    MediaAnalysisSeams seams;
    std::unique_ptr<MediaToolResults> m_results;
    std::unique_ptr<MediaOpenedFiles> m_files;
    std::unique_ptr<MediaExports> m_exports;
    std::unique_ptr<MediaToolBar> m_toolBar;
    std::unique_ptr<MediaPageLayout> m_layout;
};
