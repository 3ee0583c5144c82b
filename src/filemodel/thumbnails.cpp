#include "filemodel/thumbnails.h"

#include "filemodel/containerio.h"
#include "filemodel/fileprobe.h"
#include "filemodel/modeltag.h"
#include "filemodel/photocontainer.h"
#include "filemodel/videofirstframe.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QSize>
#include <QString>
#include <QTime>

// Q_INIT_RESOURCE declares the initialiser in the enclosing scope, so this must stay at global scope.
static void initFilemodelResources()
{
    Q_INIT_RESOURCE(filemodel);
}

namespace {

constexpr qreal kCornerRadius = 6.0;
// Pictures up to this length are read into memory in one piece before they are decoded.
constexpr qint64 kMaxHeldPicture = 64 * 1024 * 1024;

QImage resourceImage(const char *name)
{
    static const bool initialised = (initFilemodelResources(), true);
    Q_UNUSED(initialised);
    return QImage(QString::fromLatin1(name));
}

QImage errorPicture()
{
    return resourceImage(":/browsing/ic_load_err_img.png");
}

enum class DurationText { None, Shown };

// The source scaled to fit (or, when null, the fallback at its own size on a canvas of the
// requested size), clipped to rounded corners; centred when the canvas has the requested size.
QImage framed(const QImage &source, const QImage &fallback, const QSize &size, QImage::Format format, DurationText text,
              qint64 durationSeconds)
{
    QImage picture = fallback;
    QSize canvasSize = size;
    if (!source.isNull()) {
        picture = source.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        canvasSize = picture.size();
    }
    QImage canvas(canvasSize, format);
    if (canvas.isNull())
        return canvas;
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(canvas.rect()), kCornerRadius, kCornerRadius);
    painter.setClipPath(clip);
    if (canvasSize == size)
        painter.drawImage((canvas.width() - picture.width()) / 2, (canvas.height() - picture.height()) / 2, picture);
    else
        painter.drawImage(0, 0, picture);
    if (text == DurationText::Shown) {
        const QString timeText = thumbnailTimeText(durationSeconds);
        if (!timeText.isEmpty()) {
            painter.setPen(Qt::white);
            painter.drawText(QRect(10, canvas.height() - 36, canvas.width(), 30), Qt::AlignLeft | Qt::AlignBottom,
                             timeText);
        }
    }
    return canvas;
}

QImage videoThumbnail(const QImage &source, const QSize &size, qint64 durationSeconds)
{
    return framed(source, errorPicture(), size, QImage::Format_ARGB32_Premultiplied, DurationText::Shown,
                  durationSeconds);
}

// The bytes at the start of the file that hold its picture: a radiometric photo's picture ends
// where its document begins.
qint64 pictureLength(QFile &file)
{
    return ModelTag::readTrailingTag(file) != -1 ? photoPictureLength(file) : file.size();
}

// The picture at path. It is decoded from memory when it fits there: the JPEG decoder then takes
// it in one piece rather than in small reads, which keep it off its fast path. A JPEG larger
// than size is decoded straight to the size that fits it (libjpeg's scaled decode), sparing the
// full-size picture a thumbnail never shows.
QImage pictureToFit(const QString &path, const QSize &size)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    QByteArray bytes;
    QBuffer held(&bytes);
    QIODevice *source = &file;
    const qint64 length = pictureLength(file);
    if (length <= kMaxHeldPicture && ContainerIo::readExact(file, 0, length, bytes) && held.open(QIODevice::ReadOnly))
        source = &held;
    else if (!file.seek(0))
        return QImage();
    QImageReader reader(source);
    const QSize full = reader.size();
    if (reader.format() == "jpeg" && full.width() > size.width() && full.height() > size.height()
        && reader.supportsOption(QImageIOHandler::ScaledSize))
        reader.setScaledSize(full.scaled(size, Qt::KeepAspectRatio));
    return reader.read();
}

} // namespace

QImage fileThumbnail(const QString &path, const QSize &size)
{
    // The picture is read first: reading it sets the length that is drawn on it.
    qint64 durationSeconds = 0;
    if (path.endsWith(QLatin1String(".mp4"))) {
        const QImage firstFrame = videoFirstFrameImage(path, durationSeconds);
        return videoThumbnail(firstFrame, size, durationSeconds);
    }
    if (path.endsWith(QLatin1String(".ktr"))) {
        const QImage preview = readEmbeddedPreview(path, durationSeconds);
        return videoThumbnail(preview, size, durationSeconds);
    }
    if (path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        return framed(QImage(), resourceImage(":/browsing/ic_pdf_thumbnail.png"), size, QImage::Format_ARGB32,
                      DurationText::None, 0);
    const QImage picture = path == QLatin1String("?") ? QImage() : pictureToFit(path, size);
    if (!picture.isNull())
        return framed(picture, QImage(), size, QImage::Format_ARGB32, DurationText::None, 0);
    const QImage fallback = path == QLatin1String("?") ? resourceImage(":/base/ic_subdir.svg") : errorPicture();
    return framed(QImage(), fallback, size, QImage::Format_ARGB32, DurationText::None, 0);
}

QString thumbnailTimeText(qint64 durationSeconds)
{
    if (durationSeconds < 0)
        return QString();
    const QTime time(int((durationSeconds / 3600) % 60), int((durationSeconds / 60) % 60), int(durationSeconds % 60));
    return time.isValid() ? time.toString(QStringLiteral("hh:mm:ss")) : QString();
}

QImage ktrThumbnail(const QString &path, const QSize &size, float &scale)
{
    if (!path.endsWith(QLatin1String(".ktr")))
        return fileThumbnail(path, size);
    qint64 durationSeconds = 0;
    const QImage preview = readEmbeddedPreviewScaled(path, durationSeconds, scale);
    return videoThumbnail(preview, size, durationSeconds);
}
