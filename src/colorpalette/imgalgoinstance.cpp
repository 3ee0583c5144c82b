/*
 * Serialises access to one library handle with a mutex. Inputs are converted and described before
 * the lock is taken; the library call and the copy of its output then happen under it, because the
 * output stays in library memory that another call could change. Colour operations share one
 * template, and gray ones follow the same describe, call and copy steps. The configuration file is
 * written before the library is told to load it, both at construction and on each save.
 */
#include "colorpalette/imgalgoinstance.h"

#include "colorpalette/alignconfigfile.h"
#include "colorpalette/imgalgoimage.h"
#include "imgalgo/imagealgorithms.h"

#include <QFile>
#include <QImage>
#include <QMutexLocker>

#include <algorithm>
#include <vector>

namespace {

constexpr int kFusionDetail = 1;

uint16_t toSeedCoordinate(qreal value)
{
    // Truncation, kept inside the 16-bit range (a negative or huge value is undefined to convert).
    return static_cast<uint16_t>(std::clamp<qreal>(value, 0.0, 65535.0));
}

} // namespace

ImgAlgoInstance::ImgAlgoInstance(const QString &configPath)
    : m_configPath(configPath)
{
    if (m_configPath.isEmpty() || !writeAlignConfig(m_configPath, defaultAlignConfigText())) {
        // Unwritable folder: the same default alignment, held in memory only.
        ia_createInstance(&m_handle, nullptr);
        return;
    }
    // The encoded name is a temporary that lives until the call returns, which is long enough for
    // the library to read the path during the call.
    ia_createInstance(&m_handle, QFile::encodeName(m_configPath).constData());
}

ImgAlgoInstance::~ImgAlgoInstance()
{
    release();
}

bool ImgAlgoInstance::isValid() const
{
    // The answer holds only for this moment, as another thread may call release() afterwards; the
    // operations therefore test the handle again under their own lock.
    QMutexLocker locker(&m_mutex);
    return m_handle != nullptr;
}

void ImgAlgoInstance::release()
{
    // Waits for a running operation to finish, so the handle is not deleted during a library call
    // or while its output is being copied.
    QMutexLocker locker(&m_mutex);
    ia_deleteInstance(&m_handle);
}

bool ImgAlgoInstance::saveAlignConfig(const Alignment &alignment)
{
    QMutexLocker locker(&m_mutex);
    return saveAlignConfigLocked(alignment);
}

// The caller must already hold m_mutex. The mutex is not recursive, so callWithColourPair would
// deadlock if it called the public saveAlignConfig instead.
bool ImgAlgoInstance::saveAlignConfigLocked(const Alignment &alignment)
{
    if (!m_handle || m_configPath.isEmpty()
        || !writeAlignConfig(m_configPath, alignConfigText(alignment.rect, alignment.left, alignment.top)))
        return false;
    return ia_replaceConfigFile(m_handle, QFile::encodeName(m_configPath).constData());
}

// Describes both images and runs call(handle, infrared, visible, output) under the lock, after saving
// the alignment when one is given; the output is copied before the lock is released.
template<typename Call>
QImage ImgAlgoInstance::callWithColourPair(const QImage &infrared, const QImage &visible, const Alignment *alignment,
                                           Call call)
{
    // Converted outside the lock to keep it short. These locals own the pixels that the
    // descriptors point to, so they must stay alive until the library call has returned.
    const QImage ir = describableRgbImage(infrared);
    const QImage vis = describableRgbImage(visible);
    QMutexLocker locker(&m_mutex);
    // The save comes last in this chain, so a missing instance or an unusable image leaves the
    // configuration file untouched. Saving under the same lock keeps another thread from changing
    // the alignment before the call below.
    if (!m_handle || ir.isNull() || vis.isNull() || (alignment && !saveAlignConfigLocked(*alignment)))
        return QImage();
    const AlignImageDesc irDesc = describeRgbImage(ir);
    const AlignImageDesc visDesc = describeRgbImage(vis);
    AlignImageDesc output {};
    if (!call(m_handle, &irDesc, &visDesc, &output))
        return QImage();
    return copyRgbOutput(output);
}

QImage ImgAlgoInstance::imagePip(const QImage &infrared, const QImage &visible, int x, int y,
                                 const Alignment *alignment)
{
    return callWithColourPair(infrared, visible, alignment,
                              [x, y](IaInstance *h, const AlignImageDesc *ir, const AlignImageDesc *vis,
                                     AlignImageDesc *out) { return ia_imagePip(h, ir, vis, out, x, y, true); });
}

QImage ImgAlgoInstance::imageFusion(const QImage &infrared, const QImage &visible, int x, int y,
                                    const Alignment *alignment)
{
    return callWithColourPair(
        infrared, visible, alignment,
        [x, y](IaInstance *h, const AlignImageDesc *ir, const AlignImageDesc *vis, AlignImageDesc *out) {
            return ia_imageFusion(h, ir, vis, out, kFusionDetail, x, y, true);
        });
}

QImage ImgAlgoInstance::imageAlign(const QImage &infrared, const QImage &visible, AlignMode mode, int direction)
{
    // No alignment is passed, so the step works from the state the instance already holds and the
    // file is not rewritten.
    return callWithColourPair(
        infrared, visible, nullptr,
        [mode, direction](IaInstance *h, const AlignImageDesc *ir, const AlignImageDesc *vis, AlignImageDesc *out) {
            return ia_imageAlign(h, ir, vis, out, static_cast<int>(mode), direction);
        });
}

bool ImgAlgoInstance::alignResult(int *x, int *y)
{
    QMutexLocker locker(&m_mutex);
    // The order matters: the result is first made current, then read back. Null pointers end the
    // chain before the library is touched.
    return m_handle && x && y && ia_saveAlignResult(m_handle) && ia_getAlignResult(m_handle, x, y);
}

bool ImgAlgoInstance::setAlignResult(int x, int y)
{
    QMutexLocker locker(&m_mutex);
    return m_handle && ia_setAlignResult(m_handle, x, y);
}

bool ImgAlgoInstance::initSuperRes(const QString &modelPath, const QString &paramPath)
{
    QMutexLocker locker(&m_mutex);
    return m_handle
        && ia_initSuperRes(m_handle, modelPath.toUtf8().constData(), paramPath.toUtf8().constData(), 11, true, false,
                           false, "cpu");
}

bool ImgAlgoInstance::imageSuperRes(const uchar *frame, int width, int height, uchar *target, int *outWidth,
                                    int *outHeight)
{
    if (!outWidth || !outHeight)
        return false;
    *outWidth = 0;
    *outHeight = 0;
    // Describing only records the pointer and size, so it needs no lock; a rejected frame is
    // noticed in the condition below.
    const auto input = describeGrayFrame(frame, width, height);
    QMutexLocker locker(&m_mutex);
    AlignImageDesc output {};
    if (!m_handle || !input || !target || !ia_imageSuperRes(m_handle, &*input, &output))
        return false;
    // Computed in 64 bits so large frames cannot overflow. A 640 x 480 frame allows 1228800 bytes,
    // exactly a 1280 x 960 result.
    const qint64 capacity = 4 * qint64(width) * height;
    // The capacity test must precede the copy, since target has no length of its own. Passing the
    // output's own size makes the size comparison in copyGrayOutput always succeed, leaving its
    // validity checks.
    if (qint64(output.width) * output.height > capacity
        || !copyGrayOutput(output, QSize(output.width, output.height), target))
        return false;
    *outWidth = output.width;
    *outHeight = output.height;
    return true;
}

bool ImgAlgoInstance::imageIREdge(const uchar *frame, int width, int height, uchar *target, int level)
{
    const auto input = describeGrayFrame(frame, width, height);
    QMutexLocker locker(&m_mutex);
    AlignImageDesc output {};
    // Requiring the input's size bounds the copy to width x height bytes, and a result of another
    // size leaves target unchanged.
    return m_handle && input && ia_imageIREdge(m_handle, &*input, &output, level)
        && copyGrayOutput(output, QSize(width, height), target);
}

bool ImgAlgoInstance::imageTWB(const uchar *frame, int width, int height, uchar *target)
{
    const auto input = describeGrayFrame(frame, width, height);
    QMutexLocker locker(&m_mutex);
    AlignImageDesc output {};
    return m_handle && input && ia_imageTWB(m_handle, &*input, &output)
        && copyGrayOutput(output, QSize(width, height), target);
}

// Here target comes before width and height, unlike in the other gray operations.
bool ImgAlgoInstance::removeStripe(const uchar *frame, uchar *target, int width, int height)
{
    const auto input = describeGrayFrame(frame, width, height);
    QMutexLocker locker(&m_mutex);
    AlignImageDesc output {};
    return m_handle && input && ia_imageRemovalStripe8b(m_handle, &*input, &output, width, height)
        && copyGrayOutput(output, QSize(width, height), target);
}

bool ImgAlgoInstance::imageAutoSketchEdge(const uchar *frame, int width, int height, const QPolygonF &seeds,
                                          QList<QPolygonF> *outlines, QRectF *bounds, qint64 *pointTotal)
{
    // Results are reset before any early return, so a failed call cannot leave old values behind.
    // The outlines list is not cleared; new polygons are appended to what it holds.
    if (pointTotal)
        *pointTotal = 0;
    if (bounds)
        *bounds = QRectF();
    const auto input = describeGrayFrame(frame, width, height);
    if (!input || !outlines || !bounds)
        return false;
    std::vector<IaPoint> seedPoints;
    seedPoints.reserve(size_t(seeds.size()));
    for (const QPointF &p : seeds)
        seedPoints.push_back({ toSeedCoordinate(p.x()), toSeedCoordinate(p.y()) });

    QMutexLocker locker(&m_mutex);
    // The contours are read through a library pointer, so the lock is held until every point has
    // been copied into polygons.
    const IaContour *contours = nullptr;
    int contourCount = 0;
    if (!m_handle
        || !ia_imageAutoSketchEdge(m_handle, &*input, seedPoints.data(), int(seedPoints.size()), &contours,
                                   &contourCount)
        || !contours)
        return false;
    // Start values no kept point leaves in place: the minimums lie beyond the frame and the
    // maximums below zero, so the first point replaces all four.
    int minX = width + 1, minY = height + 1, maxX = -1, maxY = -1;
    for (int c = 0; c < contourCount; ++c) {
        const IaContour &contour = contours[c];
        // Fewer than three points enclose no area; such a contour affects neither the bounds nor
        // the total.
        if (contour.pointCount < 3 || !contour.points)
            continue;
        QPolygonF polygon;
        polygon.reserve(int(contour.pointCount));
        for (uint32_t i = 0; i < contour.pointCount; ++i) {
            const IaPoint &p = contour.points[i];
            polygon.append(QPointF(p.x, p.y));
            minX = std::min<int>(minX, p.x);
            minY = std::min<int>(minY, p.y);
            maxX = std::max<int>(maxX, p.x);
            maxY = std::max<int>(maxY, p.y);
        }
        outlines->append(polygon);
        // Outlines of 5 and 8 points add 4 and 7, giving 11.
        if (pointTotal)
            *pointTotal += polygon.size() - 1;
    }
    // When every contour was skipped the bounds stay empty, yet the call still returns true.
    // Otherwise they run from point to point: x from 10 to 30 gives a width of 20, not 21.
    if (minX != width + 1 && minY != height + 1 && maxX != -1 && maxY != -1)
        *bounds = QRectF(QPointF(minX, minY), QPointF(maxX, maxY));
    return true;
}
