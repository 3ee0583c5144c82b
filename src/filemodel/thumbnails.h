#pragma once

// Album thumbnails: a small picture with rounded corners for every album file kind, with the
// length of videos and recordings. Runs on the caller's thread (needs a QGuiApplication for the
// duration text).

#include <QImage>

class QSize;
class QString;

// ".mp4" (case-sensitive): first video frame; ".ktr" (case-sensitive): the recording's preview;
// ".pdf" (any case): the PDF picture; anything else: the file loaded as an image, the folder
// picture for the placeholder path "?", the error picture when nothing loads.
QImage fileThumbnail(const QString &path, const QSize &size);
// As fileThumbnail; for a ".ktr" also the preview's scale (preview width / sensor width).
QImage ktrThumbnail(const QString &path, const QSize &size, float &scale);
