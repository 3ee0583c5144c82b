#pragma once

// The multi-image statistics page, page 3 of the main window: photos ordered by capture time with
// their maximum, minimum and centre temperature and the tools they all share, in the image table
// and the statistics table, trimmed to a time range. GUI thread only; a load reads the photos on
// one thread of the global pool and hands its records back through its future.

#include "base/settingsviews.h"
#include "multiimg/mimgimageloader.h"
#include "multiimg/mimgimagerecord.h"
#include "reportitems/mimgchartseries.h"

#include <QFuture>
#include <QSet>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <memory>

class MImgDialogs;
class MImgPdfExport;
class MImgStatisticForm;
class MImgThumbnailStrip;
class MImgTrendChart;
class QButtonGroup;

class MultiImgStatisticWidget final : public QWidget {
    Q_OBJECT
public:
    // The unit is read at start and by updateTempUnit, the folders when a dialog opens, the report
    // header when a report is made.
    MultiImgStatisticWidget(UnitSettings units, FolderSettings folders, ReportSettings report,
                            QWidget *parent = nullptr);
    // Waits for a running load.
    ~MultiImgStatisticWidget() override;

    // Reads the photos not loaded yet behind the waiting overlay, then refreshes the page. Returns
    // when that is done; a call while a load runs is ignored.
    void loadFiles(const QStringList &paths);
    // Replaces the file-selection and date-time dialogs (tests).
    void setDialogs(std::unique_ptr<MImgDialogs> dialogs);

    const MImgImageRecords &imageRecords() const { return m_imageRecords; }
    const QSet<QString> &loadedPaths() const { return m_loadedPaths; }
    const QStringList &commonToolNames() const { return m_commonToolNames; }
    const QVector<MImgChartSeries> &chartSeries() const { return m_chartSeries; }
    int displayChoice() const { return m_displayChoice; }
    const MImgStatisticForm &form() const { return *m_form; }
    MImgPdfExport &pdfExport() const { return *m_pdfExport; }
    const MImgTrendChart &trendChart() const { return *m_chart; }
    double scaleFactor() const { return m_scaleFactor; }

signals:
    void showTip(const QString &message);
    void showTipAndView(const QString &message, const QString &filePath, bool isAdd);

public slots:
    void addAnalysisObjItem();
    void delAnalysisObjItem();
    void saveFileClicked();
    void toSaveFileClicked();
    void readFileClicked();
    void execlCliked();
    // The PDF report of the loaded photos; nothing without photos.
    void exportPdfClicked();
    void setStartTimeClicked();
    void setEndTimeClicked();
    void dpiToChangedUI(float targetDpi, int fontSize);
    void updateTempUnit();
    // Shows or hides the chart graph of a statistics-table row.
    void delRowCheckStateChange(int row, bool checked);
    // Selects photo pos (from 1) in the image table and the strip; -1 clears both selections.
    void posChanged(int pos);

protected:
    void changeEvent(QEvent *event) override;
    // From 1920 px wide the side panel opens 100 ms later, below it closes.
    void resizeEvent(QResizeEvent *event) override;

private:
    // The refreshes that wait while a load runs, each run once afterwards.
    enum PendingRefresh { PendingUnit = 1, PendingDpi = 2, PendingLanguage = 4 };

    void initChart();
    void applyScaleLayout();
    // Opens the side panel to its maximum width, or closes it.
    void setSidePanelExpanded(bool expand);
    void splitterMoved(int pos, int index);
    void initTables();
    void displayChanged(int id);
    void mergeLoad(const MImgLoadResult &result);
    void runPendingRefreshes();
    void applyDpi();
    void applyLanguage();
    void refitTexts();
    // Rows 0 .. 2 of the statistics table named in the current language.
    void renameBaseRows();
    void refreshAfterChange();

    void updateCommonToolNames();
    void buildChartSeries();
    void refreshImageTable();
    void refreshThumbnailList();
    void setImageTableColumnWidths();
    void setRightPanelWidth();
    void refreshChart();
    QStringList imageTableHeaders() const;
    QStringList countTableHeaders() const;
    QStringList baseSeriesNames() const;
    void setTrimmedTime(bool start);
    // Writes the configuration file of the loaded photos; false (and a tip) when it was not saved.
    bool saveConfigFile(const QString &path);
    QString configFileFilter() const;

    UnitSettings m_units;
    FolderSettings m_folders;
    ReportSettings m_report;
    std::unique_ptr<MImgStatisticForm> m_form;
    std::unique_ptr<MImgThumbnailStrip> m_thumbnails;
    MImgTrendChart *m_chart = nullptr;
    std::unique_ptr<MImgDialogs> m_dialogs;
    QButtonGroup *m_displayGroup = nullptr;
    MImgPdfExport *m_pdfExport = nullptr;
    double m_scaleFactor = 1.0;
    int m_fontPixelSize = 0;
    int m_displayChoice = 0;
    int m_tempUnit = 0;
    QString m_configPath;

    MImgImageRecords m_imageRecords;
    QSet<QString> m_loadedPaths;
    QStringList m_commonToolNames;
    QVector<MImgChartSeries> m_chartSeries;

    QFuture<MImgLoadResult> m_loadTask;
    bool m_loading = false;
    int m_pendingRefreshes = 0;
};
