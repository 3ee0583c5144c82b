#pragma once

// One image-algorithm library instance and the lock that serialises it. Thread-safe: every operation
// holds the lock for the library call and for the copy out of the library's output, so threads that
// share an instance (the analysis worker and the blend alignment dialog) never see each other's output.
// Every operation does nothing (null image, false, targets untouched) without a library instance.

#include <QList>
#include <QMutex>
#include <QPolygonF>
#include <QRect>
#include <QRectF>
#include <QString>

class QImage;
struct IaInstance;

class ImgAlgoInstance final {
public:
    enum class AlignMode { Automatic = 0, Manual = 1 };
    // Direction codes of a manual step: the infrared layer moves by one visible pixel.
    enum AlignDirection { MoveDown = 0, MoveUp = 1, MoveRight = 2, MoveLeft = 3, NoDirection = -1 };

    // An alignment configuration: rectangle in visible-image pixels, offsets added to its position.
    struct Alignment {
        QRect rect;
        int left = 0;
        int top = 0;
    };

    // Without a path: an instance with the default alignment and no configuration file. With a path:
    // the default configuration text is written there (replacing an earlier file) and loaded.
    explicit ImgAlgoInstance(const QString &configPath = QString());
    ~ImgAlgoInstance();
    ImgAlgoInstance(const ImgAlgoInstance &) = delete;
    ImgAlgoInstance &operator=(const ImgAlgoInstance &) = delete;

    bool isValid() const;
    QString configPath() const { return m_configPath; }

    // Rewrites the configuration file with the rectangle and offsets and has the instance reload it.
    // False without an instance or a path, when the file cannot be written or the library refuses it;
    // the instance then keeps its previous alignment.
    bool saveAlignConfig(const Alignment &alignment);

    // 24-bit RGB results of the infrared size (the infrared image first, the visible image second);
    // x, y: extra offsets in visible pixels. Null when an image cannot be described or the call fails.
    // With an alignment, it is saved first under the same lock; a failed save gives a null image.
    QImage imagePip(const QImage &infrared, const QImage &visible, int x, int y, const Alignment *alignment = nullptr);
    QImage imageFusion(const QImage &infrared, const QImage &visible, int x, int y,
                       const Alignment *alignment = nullptr);
    QImage imageAlign(const QImage &infrared, const QImage &visible, AlignMode mode, int direction);
    // Makes the alignment found by imageAlign the current one and reads its offsets.
    bool alignResult(int *x, int *y);
    // Sets the current offsets, e.g. to an image's stored alignment.
    bool setAlignResult(int x, int y);

    // Loads the super-resolution model (UTF-8 paths).
    bool initSuperRes(const QString &modelPath, const QString &paramPath);
    // Deletes the library instance; every later operation does nothing.
    void release();

    // 8-bit frames of width x height bytes. frame and target may be the same buffer.
    // Super-resolution: *outWidth and *outHeight are set to 0, then, when the result is at most four times
    // the input, to its size, and its bytes are copied to target (sized for four times the input).
    bool imageSuperRes(const uchar *frame, int width, int height, uchar *target, int *outWidth, int *outHeight);
    // The result is copied into target (width x height bytes) only when it has the input's size.
    bool imageIREdge(const uchar *frame, int width, int height, uchar *target, int level);
    bool imageTWB(const uchar *frame, int width, int height, uchar *target);
    bool removeStripe(const uchar *frame, uchar *target, int width, int height);

    // Outlines of warm objects inside seeds (the user's rough outline, frame pixels). outlines gets every
    // outline of at least 3 points; *pointTotal (when given) grows by each one's point count minus 1;
    // *bounds spans all their points, or stays empty. False when the library finds nothing.
    bool imageAutoSketchEdge(const uchar *frame, int width, int height, const QPolygonF &seeds,
                             QList<QPolygonF> *outlines, QRectF *bounds, qint64 *pointTotal);

private:
    template<typename Call>
    QImage callWithColourPair(const QImage &infrared, const QImage &visible, const Alignment *alignment, Call call);
    bool saveAlignConfigLocked(const Alignment &alignment);

    const QString m_configPath;
    mutable QMutex m_mutex;
    IaInstance *m_handle = nullptr;
};
