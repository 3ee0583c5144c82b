#pragma once

// Album thumbnails: a small picture with rounded corners for every album file kind, with the
// length of videos and recordings. Runs on the caller's thread (needs a QGuiApplication for the
// duration text).

#include <QImage>
#include <QString>

class QSize;

// ".mp4" (case-sensitive): first video frame; ".ktr" (case-sensitive): the recording's preview;
// ".pdf" (any case): the PDF picture; anything else: the file loaded as an image, the folder
// picture for the placeholder path "?", the error picture when nothing loads.
QImage fileThumbnail(const QString &path, const QSize &size);
// "hh:mm:ss" of a duration (hours taken modulo 60); empty when the hours reach 24 or the
// duration is negative.
QString thumbnailTimeText(qint64 durationSeconds);
// As fileThumbnail; for a ".ktr" also the preview's scale (preview width / sensor width).
QImage ktrThumbnail(const QString &path, const QSize &size, float &scale);
