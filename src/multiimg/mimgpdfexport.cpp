/*
 * Picks the photos for the report and runs the dialog on the stack, so the series pointer it
 * receives is needed only while run blocks.
 */
#include "mimgpdfexport.h"

#include "multiimg/exportmimgpdfdialog.h"

#include <QWidget>

QStringList mimgReportPicturePaths(const MImgImageRecords &records)
{
    if (records.isEmpty())
        return {};
    // A single photo is listed once, since first and last would be the same record.
    QStringList paths { records.first().path };
    if (records.size() > 1)
        paths.append(records.last().path);
    return paths;
}

MImgPdfExport::MImgPdfExport(const MImgReportSettings &settings, QWidget *page)
    : QObject(page)
    , m_settings(settings)
    , m_page(page)
{ }

void MImgPdfExport::run(double scale, const QVector<MImgChartSeries> &series, const QString &note,
                        const MImgImageRecords &records)
{
    const QStringList pictures = mimgReportPicturePaths(records);
    if (pictures.isEmpty())
        return;
    ExportMimgPdfDialog dialog(m_settings, scale, m_page);
    dialog.setData(&series, note, pictures);
    // Connected before exec, which blocks until the dialog closes, so tips raised meanwhile are
    // passed on.
    connect(&dialog, &ExportMimgPdfDialog::showTipAndView, this, &MImgPdfExport::showTipAndView);
    connect(&dialog, &ExportMimgPdfDialog::showTip, this, &MImgPdfExport::showTip);
    emit dialogOpened(&dialog);
    dialog.exec();
}
