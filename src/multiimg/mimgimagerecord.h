#pragma once

// One loaded photo of the multi-image statistics page and the key that orders the page's records.
// Plain values, copied freely across threads. Temperatures are degrees Celsius.

#include <QDateTime>
#include <QMap>
#include <QString>

#include <limits>

// The statistics of one tool as the photo stores them.
struct MImgToolStats {
    double maximum = 0.0;
    double minimum = 0.0;
    double average = 0.0;
};

struct MImgImageRecord {
    QString path; // the full path as it was given
    QDateTime time; // capture time
    double maximum = -1000.0; // -1000: no maximum
    double minimum = 10000.0; // 10000: no minimum
    double centre = std::numeric_limits<double>::quiet_NaN(); // mean over the centre spot; NaN: none
    QMap<QString, MImgToolStats> tools; // by tool name ("P1", "R2", ...)
};

// Capture time in milliseconds, then path (case-sensitive); equal keys name the same entry.
class MImgImageKey final {
public:
    MImgImageKey() = default;
    MImgImageKey(const QString &path, const QDateTime &time);

    QString path() const { return m_path; }
    QDateTime time() const { return m_time; }

    bool operator<(const MImgImageKey &other) const;

private:
    QString m_path;
    QDateTime m_time;
    qint64 m_timeMs = 0;
};

using MImgImageRecords = QMap<MImgImageKey, MImgImageRecord>;
