#pragma once

// The multi-image report preview: a column of A4 pages filled from the statistics page's series, note and
// pictures, edited in place and printed into one PDF. GUI thread only; the dialog runs modally.

#include "base/settingsviews.h"
#include "multiimg/mimgpdfcomponentinfo.h"
#include "reportitems/mimgchartseries.h"
#include "widgets/nativewindowtemplate.h"

#include <QDate>
#include <QDialog>
#include <QList>
#include <QStringList>
#include <QVector>

class MImgPdfGraphicsView;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

// What the report reads: the header and title, the tables' temperature unit and the folder proposed for
// the PDF.
struct MImgReportSettings {
    ReportSettings report;
    UnitSettings units;
    FolderSettings folders;
};

class ExportMimgPdfDialog final : public NativeWindowTemplate<QDialog> {
    Q_OBJECT
public:
    ExportMimgPdfDialog(const MImgReportSettings &settings, double scale, QWidget *parent = nullptr);
    ~ExportMimgPdfDialog() override;

    // Builds the report once: title, header, chart, table, note, then one picture per path.
    void setData(const QVector<MImgChartSeries> *series, const QString &note, const QStringList &pictures);
    void addPage();
    const QList<MImgPdfGraphicsView *> &pages() const { return m_pages; }
    QWidget *mainWidget() const { return m_mainWidget; }

    // pdfDir/<title>_yyyyMMdd, the title's "/" and "\" made "_"; the date alone for an empty title.
    QString proposedPath(const QDate &date) const;
    // Prints every page into path through a temporary file in its folder;
    // emits showTipAndView on success, showTip on failure. Returns whether the file was written.
    bool exportTo(const QString &path);

signals:
    void showTip(const QString &message);
    void showTipAndView(const QString &message, const QString &filePath, bool isAdd);

public slots:
    void delReadjustFordown(const MImgPdfMoveComponetsInfo &moveInfo);
    void on_exportPdf_clicked();
    void on_closeBtn_clicked();

private:
    void buildForm();
    MImgPdfGraphicsView *lastPage() const { return m_pages.isEmpty() ? nullptr : m_pages.last(); }

    MImgReportSettings m_settings;
    double m_scale = 1.0;
    QList<MImgPdfGraphicsView *> m_pages;
    const QVector<MImgChartSeries> *m_series = nullptr;
    QString m_note;

    QWidget *m_titleWidget = nullptr;
    QLabel *m_titleLabel = nullptr;
    QPushButton *m_closeBtn = nullptr;
    QPushButton *m_exportPdf = nullptr;
    QScrollArea *m_scrollArea = nullptr;
    QWidget *m_mainWidget = nullptr;
    QVBoxLayout *m_mainLayout = nullptr;
};
