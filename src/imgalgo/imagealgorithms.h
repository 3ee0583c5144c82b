#pragma once

/*
 * The image-algorithm library: alignment and fusion of infrared and visible-light images, x2
 * super-resolution, infrared detail enhancement, temperature-difference balance, stripe removal and
 * sketch edges, with classical methods on OpenCV.
 *
 * Handles: an IaInstance is opaque; every function checks its handle and pointers at entry and fails
 * (false, outputs untouched) on a null one. One instance is not safe for concurrent calls: callers that
 * share an instance serialise every call and the copy of its output.
 *
 * Images: AlignImageDesc describes caller memory for inputs (read only, never kept past the call) and
 * instance memory for outputs. Output pixels stay valid until the next call on the same instance or
 * its deletion; callers copy what they need. Inputs and outputs never share memory, so a caller may
 * pass the pixels of the previous output as the next input.
 * 8-bit gray images have bytesPerPixel 1; colour images are 24-bit with bytesPerPixel 3 (the
 * infrared image is the rendered thermal picture, R, G, B). stride >= width * bytesPerPixel.
 *
 * Alignment: an instance keeps an alignment rectangle (x, y, width, height, in visible-image pixels:
 * the part of the visible image that the infrared field of view covers) and left/top offsets (visible
 * pixels, added to the rectangle's position). The "current" offsets come from the configuration file
 * and from ia_saveAlignResult; ia_imageAlign moves "working" offsets that start from the current ones.
 * The configuration file is exactly four lines, each ended by a line feed:
 *   %YAML:1.0
 *   ImgAlignRect:[ X, Y, W, H]
 *   ImgLeftOffset:L
 *   ImgTopOffset:T
 * with decimal integers without leading zeros: 0 <= X, Y <= 65535, 1 <= W, H <= 65535 and
 * -65535 <= L, T <= 65535. Anything else is refused and the instance keeps its previous values.
 * Without a file the rectangle is 0, 0, 640, 512 and both offsets 0.
 *
 * Results: every function returns false on a bad argument, on an internal failure and where noted.
 */

#include <stdbool.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct IaInstance IaInstance;

typedef struct AlignImageDesc {
    uint16_t width; /* pixels per row */
    uint16_t height; /* rows */
    uint16_t bytesPerPixel; /* 1 gray, 3 RGB */
    uint16_t stride; /* bytes per row */
    uint8_t *data; /* first pixel */
} AlignImageDesc;

/* A point in image pixels. */
typedef struct IaPoint {
    uint16_t x;
    uint16_t y;
} IaPoint;

/* One closed outline: pointCount points at points (owned by the instance, as output pixels are). */
typedef struct IaContour {
    uint32_t pointCount;
    uint32_t padding;
    IaPoint *points;
} IaContour;

/* Creates an instance into *handle. configPath: a configuration file (local 8-bit path) or NULL for the
 * defaults. Fails, leaving *handle NULL, when the file cannot be read or is malformed. */
bool ia_createInstance(IaInstance **handle, const char *configPath);

/* Releases *handle (NULL is allowed) and sets it to NULL. Every output of the instance becomes invalid. */
void ia_deleteInstance(IaInstance **handle);

/* Reloads the alignment configuration; current and working offsets both take the file's values. On any
 * failure the instance keeps its previous configuration. */
bool ia_replaceConfigFile(IaInstance *handle, const char *configPath);

/* Loads the super-resolution model: modelPath holds the up-scaling record, paramPath the sharpening
 * record (UTF-8 paths; formats in srmodel.h). threadCount (1 to 64) is a hint that this implementation
 * leaves to OpenCV's shared pool; sharpen applies the unsharp mask of the parameter record; useGpu and
 * halfPrecision must be false and device must be "cpu" (nothing else exists here). Fails when a file
 * is missing, has the wrong size, magic, version or checksum, or holds a value out of range; a failed
 * load leaves no model loaded. */
bool ia_initSuperRes(IaInstance *handle, const char *modelPath, const char *paramPath, int threadCount, bool sharpen,
                     bool useGpu, bool halfPrecision, const char *device);

/* x2 super-resolution of an 8-bit gray image: bicubic up-scaling and the model's unsharp mask, saturated
 * to 8 bits. *output is 2 * width by 2 * height. Fails without a loaded model or when the output does
 * not fit the descriptor fields. */
bool ia_imageSuperRes(IaInstance *handle, const AlignImageDesc *input, AlignImageDesc *output);

/* Detail enhancement of an 8-bit gray image by an unsharp mask whose amount grows with level (0 copies
 * the image, 10 is the strongest). *output has the input's size. */
bool ia_imageIREdge(IaInstance *handle, const AlignImageDesc *input, AlignImageDesc *output, int level);

/* Temperature-difference balance of an 8-bit gray image: contrast-limited adaptive histogram equalisation
 * (8 x 8 tiles). *output has the input's size. */
bool ia_imageTWB(IaInstance *handle, const AlignImageDesc *input, AlignImageDesc *output);

/* The visible image aligned to the infrared frame: the alignment rectangle moved by the current offsets
 * plus (x, y) is cut from the visible image and scaled to the infrared image's size (parts outside the
 * visible image are black). smooth: bilinear rather than nearest-neighbour sampling. *output is RGB
 * of the infrared image's size, so callers can blend it with the infrared image pixel by pixel. */
bool ia_imagePip(IaInstance *handle, const AlignImageDesc *infrared, const AlignImageDesc *visible,
                 AlignImageDesc *output, int x, int y, bool smooth);

/* Fusion of the infrared image with the aligned visible image (as ia_imagePip): mode 1 adds the visible
 * image's fine detail (its luminance minus a blurred copy) to every infrared channel; mode 0 mixes the
 * two half and half. *output is RGB of the infrared image's size. */
bool ia_imageFusion(IaInstance *handle, const AlignImageDesc *infrared, const AlignImageDesc *visible,
                    AlignImageDesc *output, int mode, int x, int y, bool smooth);

/* One alignment step on the working offsets, then the half-and-half mix at the working alignment into
 * *output (RGB, infrared size). mode 0: automatic, by phase correlation of the gradient magnitudes of both
 * images (direction is ignored; a too weak correlation leaves the offsets). mode 1: the infrared layer
 * moves one visible pixel: direction 0 down, 1 up, 2 right, 3 left. Offsets stay within +-65535. */
bool ia_imageAlign(IaInstance *handle, const AlignImageDesc *infrared, const AlignImageDesc *visible,
                   AlignImageDesc *output, int mode, int direction);

/* The working offsets become the current ones. */
bool ia_saveAlignResult(IaInstance *handle);

/* The current offsets, in visible pixels. */
bool ia_getAlignResult(IaInstance *handle, int *x, int *y);

/* Sets both the current and the working offsets (within +-65535), keeping the rectangle. */
bool ia_setAlignResult(IaInstance *handle, int x, int y);

/* Outlines of the warm objects inside the user's rough outline (seeds, at least 3 points, in pixels of the
 * 8-bit gray input): Otsu threshold over the outline's bounding box, masked by the outline, opened by a
 * 3 x 3 square, external contours. *contours and *contourCount receive the outlines (in input pixels).
 * Fails when no outline is found, also when the pixels inside the outline span fewer than 4 gray levels. */
bool ia_imageAutoSketchEdge(IaInstance *handle, const AlignImageDesc *input, const IaPoint *seeds, int seedCount,
                            const IaContour **contours, int *contourCount);

/* Removal of column and row stripes from an 8-bit gray image: each column's mean, minus a local linear fit
 * of the column means, is taken off the column; then the same for rows. width and height must be the
 * input's. *output has the input's size. */
bool ia_imageRemovalStripe8b(IaInstance *handle, const AlignImageDesc *input, AlignImageDesc *output, int width,
                             int height);

#ifdef __cplusplus
}
#endif
