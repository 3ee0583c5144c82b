/*
 * Caches the capture time as milliseconds when a key is built, so that ordering compares plain
 * integers before any path.
 */
#include "multiimg/mimgimagerecord.h"

MImgImageKey::MImgImageKey(const QString &path, const QDateTime &time)
    : m_path(path)
    , m_time(time)
    , m_timeMs(time.toMSecsSinceEpoch())
{ }

bool MImgImageKey::operator<(const MImgImageKey &other) const
{
    if (m_timeMs != other.m_timeMs)
        return m_timeMs < other.m_timeMs;
    return QString::compare(m_path, other.m_path, Qt::CaseSensitive) < 0;
}
