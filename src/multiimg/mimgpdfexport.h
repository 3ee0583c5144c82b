#pragma once

// The statistics page's PDF report command: the report dialog over the page's series, note and the first
// and last photo, run modally; its tips come out of this object. GUI thread only.

#include "multiimg/exportmimgpdfdialog.h"
#include "multiimg/mimgimagerecord.h"
#include "reportitems/mimgchartseries.h"

#include <QObject>
#include <QStringList>
#include <QVector>

class QWidget;

// The first photo's path and, with more than one photo, the last one's, in the records' order.
QStringList mimgReportPicturePaths(const MImgImageRecords &records);

class MImgPdfExport final : public QObject {
    Q_OBJECT
public:
    // page: the dialog's parent.
    MImgPdfExport(const MImgReportSettings &settings, QWidget *page);

    // Nothing without photos. series must outlive the call.
    void run(double scale, const QVector<MImgChartSeries> &series, const QString &note,
             const MImgImageRecords &records);

signals:
    // The dialog exists from here until run returns (tests close it).
    void dialogOpened(ExportMimgPdfDialog *dialog);
    void showTip(const QString &message);
    void showTipAndView(const QString &message, const QString &filePath, bool isAdd);

private:
    MImgReportSettings m_settings;
    QWidget *m_page = nullptr;
};
