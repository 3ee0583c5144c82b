#pragma once

// CSV export of a recording's tool temperatures: one row per frame with the frame's time and the chosen
// statistics of the whole image and of each listed tool. A frame the chart has plotted is copied from the
// chart's values; every other frame is read from the recording and computed. Lives on a thread made for one
// export: the page moves it there and invokes exportExcel; cancelExport may be called from any thread. It
// reads nothing but its snapshot, which it owns.

#include "analysis/ktrexportsnapshot.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

class QIODevice;

class ExportKtrExcelWorker final : public QObject {
    Q_OBJECT
public:
    // Writes one line of bytes to the device; returns the bytes written or -1. Tests replace it.
    using LineWriter = std::function<qint64(QIODevice &device, const QByteArray &line)>;

    explicit ExportKtrExcelWorker(KtrExportSnapshot snapshot, QObject *parent = nullptr);
    ~ExportKtrExcelWorker() override;

    void setLineWriter(LineWriter writer) { m_writeLine = std::move(writer); }

public slots:
    // exportToolNames as the chart emits it, "G" first when the whole image is chosen. The file is replaced
    // only when the export commits: after the last frame, after a cancel, or with the rows written before a
    // read problem. The result is false when the file cannot be written or the recording cannot be read.
    void exportExcel(const QString &excelFilePath, const QStringList &exportToolNames);
    void cancelExport();

signals:
    void exportExcelResult(bool isSuccess);

private:
    KtrExportSnapshot m_snapshot;
    std::atomic<bool> cancelRequested { false };
    LineWriter m_writeLine;
};
