/*
 * Puts a C interface over the image methods in imgalgo. An image call checks its arguments, wraps
 * the caller's pixels in a matrix header without copying them and runs the method under guarded,
 * which keeps its exceptions from the C caller. Image results go through publish, which stores
 * them in the instance and fills the descriptor. The instance holds two pairs of offsets:
 * ia_imagePip and ia_imageFusion read the current pair in config, ia_imageAlign moves the working
 * pair, and ia_saveAlignResult copies working to current.
 */
#include "imgalgo/imagealgorithms.h"

#include "imgalgo/alignconfig.h"
#include "imgalgo/imagemethods.h"
#include "imgalgo/srmodel.h"

#include <opencv2/core.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <optional>
#include <vector>

using imgalgo::AlignConfig;

// The layouts callers rely on (64-bit pointers).
static_assert(sizeof(void *) != 8 || sizeof(AlignImageDesc) == 16, "AlignImageDesc is 16 bytes");
static_assert(sizeof(void *) != 8 || sizeof(IaContour) == 16, "IaContour is 16 bytes");
static_assert(sizeof(IaPoint) == 4, "IaPoint is 4 bytes");

// State behind the opaque handle. config holds the current offsets, workingLeft and workingTop
// those being adjusted; the output members own the memory that the caller's descriptors and
// contours point into.
struct IaInstance {
    AlignConfig config;
    int workingLeft = 0;
    int workingTop = 0;
    std::optional<imgalgo::SuperResModel> model;
    bool sharpen = true;
    // Outputs, valid until the next call.
    cv::Mat output;
    // The entries of contours point into this vector, so it must not grow or shrink once they are
    // built.
    std::vector<IaPoint> contourPoints;
    std::vector<IaContour> contours;

    // Overwrites both pairs of offsets, so an unsaved alignment is dropped.
    void takeConfig(const AlignConfig &loaded)
    {
        config = loaded;
        workingLeft = loaded.leftOffset;
        workingTop = loaded.topOffset;
    }
};

namespace {

constexpr int kFieldMax = 65535;

// The caller's pixels as a matrix header (never written), or nothing when the descriptor is unusable.
std::optional<cv::Mat> wrapInput(const AlignImageDesc *desc, int bytesPerPixel)
{
    // The product is computed as int and does not wrap at 16 bits. A stride wider than the row is
    // accepted and becomes the matrix step.
    if (!desc || !desc->data || desc->width == 0 || desc->height == 0 || desc->bytesPerPixel != bytesPerPixel
        || desc->stride < desc->width * bytesPerPixel)
        return std::nullopt;
    return cv::Mat(desc->height, desc->width, CV_8UC(bytesPerPixel), desc->data, desc->stride);
}

// The last test bounds the stride: at 3 bytes per pixel the widest image is 21845 pixels, whose
// rows take 65535 bytes.
bool fitsDescriptor(int width, int height, int bytesPerPixel)
{
    return width > 0 && height > 0 && width <= kFieldMax && height <= kFieldMax && width * bytesPerPixel <= kFieldMax;
}

// Keeps result as the instance's output and describes it.
bool publish(IaInstance *instance, cv::Mat result, AlignImageDesc *output)
{
    // A window into a wider matrix keeps that matrix's step; the clone packs the rows, so the
    // stride matches the width checked below.
    if (!result.isContinuous())
        result = result.clone();
    const int bytesPerPixel = static_cast<int>(result.elemSize());
    if (!fitsDescriptor(result.cols, result.rows, bytesPerPixel))
        return false;
    // Replacing the old output releases its pixels. This comes after the method has produced its
    // result, which is why the previous output can serve as input.
    instance->output = std::move(result);
    output->width = static_cast<uint16_t>(instance->output.cols);
    output->height = static_cast<uint16_t>(instance->output.rows);
    output->bytesPerPixel = static_cast<uint16_t>(bytesPerPixel);
    output->stride = static_cast<uint16_t>(instance->output.step[0]);
    output->data = instance->output.data;
    return true;
}

// Runs body, turning every exception (OpenCV errors, allocation failures) into false.
template<typename Body> bool guarded(Body &&body) noexcept
{
    // The callers are C functions, and an exception leaving this noexcept function would end the
    // program.
    try {
        return body();
    } catch (...) {
        return false;
    }
}

int clampOffset(long value)
{
    return static_cast<int>(std::clamp<long>(value, -imgalgo::kMaxOffset, imgalgo::kMaxOffset));
}

// Shared checks and wrapping of the two colour inputs.
struct ColourPair {
    cv::Mat infrared;
    cv::Mat visible;

    // The visible image at the alignment rectangle moved by (left, top), scaled to the infrared size.
    cv::Mat alignedAt(const AlignConfig &config, int left, int top, bool smooth) const
    {
        // The offsets may push the region outside the image: rectX 100 with left -120 starts at
        // -20.
        const cv::Rect region(config.rectX + left, config.rectY + top, config.rectWidth, config.rectHeight);
        return imgalgo::alignedVisible(visible, infrared.size(), region, smooth);
    }
};

// Checks the handle, the output and both colour inputs, then runs body(pair) guarded; body publishes.
template<typename Body>
bool colourOperation(IaInstance *handle, const AlignImageDesc *infrared, const AlignImageDesc *visible,
                     AlignImageDesc *output, Body &&body)
{
    if (!handle || !output)
        return false;
    const auto ir = wrapInput(infrared, 3);
    const auto vis = wrapInput(visible, 3);
    if (!ir || !vis)
        return false;
    const ColourPair pair { *ir, *vis };
    return guarded([&] { return body(pair); });
}

// For methods that need nothing but the gray image; those with more parameters make the same
// checks themselves and capture the values in a lambda.
bool grayOperation(IaInstance *handle, const AlignImageDesc *input, AlignImageDesc *output,
                   cv::Mat (*method)(const cv::Mat &))
{
    if (!handle || !output)
        return false;
    const auto gray = wrapInput(input, 1);
    if (!gray)
        return false;
    return guarded([&] { return publish(handle, method(*gray), output); });
}

} // namespace

extern "C" {

bool ia_createInstance(IaInstance **handle, const char *configPath)
{
    if (!handle)
        return false;
    *handle = nullptr;
    // The file is parsed before the instance is allocated, so a refused file leaves nothing to
    // free.
    AlignConfig config;
    if (configPath) {
        const auto loaded = imgalgo::loadAlignConfig(configPath);
        if (!loaded)
            return false;
        config = *loaded;
    }
    auto *instance = new (std::nothrow) IaInstance;
    if (!instance)
        return false;
    instance->takeConfig(config);
    *handle = instance;
    return true;
}

void ia_deleteInstance(IaInstance **handle)
{
    if (!handle)
        return;
    delete *handle;
    *handle = nullptr;
}

bool ia_replaceConfigFile(IaInstance *handle, const char *configPath)
{
    if (!handle || !configPath)
        return false;
    const auto loaded = imgalgo::loadAlignConfig(configPath);
    if (!loaded)
        return false;
    // Reached after a complete parse, so a bad file changes nothing; the loaded model and the last
    // output stay.
    handle->takeConfig(*loaded);
    return true;
}

bool ia_initSuperRes(IaInstance *handle, const char *modelPath, const char *paramPath, int threadCount, bool sharpen,
                     bool useGpu, bool halfPrecision, const char *device)
{
    if (!handle || !modelPath || !paramPath || !device)
        return false;
    // Comes before the remaining checks: a bad thread count or device also unloads the earlier
    // model, while a null pointer above leaves it in place.
    handle->model.reset();
    if (threadCount < 1 || threadCount > 64 || useGpu || halfPrecision || std::strcmp(device, "cpu") != 0)
        return false;
    handle->model = imgalgo::loadSuperResModel(modelPath, paramPath);
    handle->sharpen = sharpen;
    return handle->model.has_value();
}

bool ia_imageSuperRes(IaInstance *handle, const AlignImageDesc *input, AlignImageDesc *output)
{
    if (!handle || !output || !handle->model)
        return false;
    const auto gray = wrapInput(input, 1);
    // Checked before the work is done. At scale 2 a width of 32767 gives 65534 and passes; 32768
    // gives 65536 and is refused.
    if (!gray || !fitsDescriptor(gray->cols * handle->model->scale, gray->rows * handle->model->scale, 1))
        return false;
    return guarded(
        [&] { return publish(handle, imgalgo::superResolve(*gray, *handle->model, handle->sharpen), output); });
}

bool ia_imageIREdge(IaInstance *handle, const AlignImageDesc *input, AlignImageDesc *output, int level)
{
    if (!handle || !output || level < 0 || level > imgalgo::kMaxEdgeLevel)
        return false;
    const auto gray = wrapInput(input, 1);
    if (!gray)
        return false;
    return guarded([&] { return publish(handle, imgalgo::enhanceEdges(*gray, level), output); });
}

bool ia_imageTWB(IaInstance *handle, const AlignImageDesc *input, AlignImageDesc *output)
{
    return grayOperation(handle, input, output, &imgalgo::balanceTemperatureDifference);
}

bool ia_imageRemovalStripe8b(IaInstance *handle, const AlignImageDesc *input, AlignImageDesc *output, int width,
                             int height)
{
    // input is read here, ahead of the null check inside grayOperation, so it needs its own.
    if (!input || width != input->width || height != input->height)
        return false;
    return grayOperation(handle, input, output, &imgalgo::removeStripes);
}

bool ia_imagePip(IaInstance *handle, const AlignImageDesc *infrared, const AlignImageDesc *visible,
                 AlignImageDesc *output, int x, int y, bool smooth)
{
    return colourOperation(handle, infrared, visible, output, [&](const ColourPair &pair) {
        // The config is read inside the body, after the handle has been checked. x and y shift
        // this one result and are not stored.
        const AlignConfig &config = handle->config;
        return publish(handle, pair.alignedAt(config, config.leftOffset + x, config.topOffset + y, smooth), output);
    });
}

bool ia_imageFusion(IaInstance *handle, const AlignImageDesc *infrared, const AlignImageDesc *visible,
                    AlignImageDesc *output, int mode, int x, int y, bool smooth)
{
    if (mode != 0 && mode != 1)
        return false;
    return colourOperation(handle, infrared, visible, output, [&](const ColourPair &pair) {
        const AlignConfig &config = handle->config;
        const cv::Mat aligned = pair.alignedAt(config, config.leftOffset + x, config.topOffset + y, smooth);
        const cv::Mat fused
            = mode == 1 ? imgalgo::fuseDetail(pair.infrared, aligned) : imgalgo::mixHalf(pair.infrared, aligned);
        return publish(handle, fused, output);
    });
}

bool ia_imageAlign(IaInstance *handle, const AlignImageDesc *infrared, const AlignImageDesc *visible,
                   AlignImageDesc *output, int mode, int direction)
{
    if (mode < 0 || mode > 1 || (mode == 1 && (direction < 0 || direction > 3)))
        return false;
    return colourOperation(handle, infrared, visible, output, [&](const ColourPair &pair) {
        const AlignConfig &config = handle->config;
        if (mode == 1) {
            // Indexed by direction, a step of the region in visible pixels: direction 2 turns a
            // working left of 5 into 6 and leaves the top alone.
            static constexpr int kStepX[] = { 0, 0, 1, -1 };
            static constexpr int kStepY[] = { 1, -1, 0, 0 };
            handle->workingLeft = clampOffset(long(handle->workingLeft) + kStepX[direction]);
            handle->workingTop = clampOffset(long(handle->workingTop) + kStepY[direction]);
        } else if (const auto shift = imgalgo::gradientShift(
                       pair.infrared, pair.alignedAt(config, handle->workingLeft, handle->workingTop, true))) {
            // Infrared pixels to visible pixels of the region.
            const double dx = shift->x * config.rectWidth / pair.infrared.cols;
            const double dy = shift->y * config.rectHeight / pair.infrared.rows;
            // The shift was measured at the present working offsets, so it is added to them. With
            // a region 1280 wide and an infrared image 640 wide, a shift of 2 moves the left
            // offset by 4.
            handle->workingLeft = clampOffset(handle->workingLeft + std::lround(dx));
            handle->workingTop = clampOffset(handle->workingTop + std::lround(dy));
        }
        // Cut again because the offsets may just have moved; when no shift is found, the mix at
        // the old offsets is still published.
        const cv::Mat aligned = pair.alignedAt(config, handle->workingLeft, handle->workingTop, true);
        return publish(handle, imgalgo::mixHalf(pair.infrared, aligned), output);
    });
}

bool ia_saveAlignResult(IaInstance *handle)
{
    if (!handle)
        return false;
    handle->config.leftOffset = handle->workingLeft;
    handle->config.topOffset = handle->workingTop;
    return true;
}

// Reports the saved pair: a position found by ia_imageAlign shows up here once ia_saveAlignResult
// has run.
bool ia_getAlignResult(IaInstance *handle, int *x, int *y)
{
    if (!handle || !x || !y)
        return false;
    *x = handle->config.leftOffset;
    *y = handle->config.topOffset;
    return true;
}

bool ia_setAlignResult(IaInstance *handle, int x, int y)
{
    if (!handle || x < -imgalgo::kMaxOffset || x > imgalgo::kMaxOffset || y < -imgalgo::kMaxOffset
        || y > imgalgo::kMaxOffset)
        return false;
    // Setting both pairs makes the next alignment step start from here.
    handle->config.leftOffset = handle->workingLeft = x;
    handle->config.topOffset = handle->workingTop = y;
    return true;
}

bool ia_imageAutoSketchEdge(IaInstance *handle, const AlignImageDesc *input, const IaPoint *seeds, int seedCount,
                            const IaContour **contours, int *contourCount)
{
    if (!handle || !seeds || seedCount < 3 || !contours || !contourCount)
        return false;
    const auto gray = wrapInput(input, 1);
    if (!gray)
        return false;
    return guarded([&] {
        std::vector<cv::Point> outline;
        outline.reserve(static_cast<std::size_t>(seedCount));
        for (int i = 0; i < seedCount; ++i)
            outline.emplace_back(seeds[i].x, seeds[i].y);
        const auto found = imgalgo::sketchEdges(*gray, outline);
        if (found.empty())
            return false;
        // The earlier contours are kept until new ones have been found.
        handle->contourPoints.clear();
        handle->contours.clear();
        for (const auto &contour : found) {
            for (const cv::Point &p : contour)
                handle->contourPoints.push_back({ static_cast<uint16_t>(p.x), static_cast<uint16_t>(p.y) });
        }
        // Taken after the last push_back, since growth may move the points. Contours of 5 and 8
        // points share one array of 13, the second starting at index 5.
        IaPoint *next = handle->contourPoints.data();
        for (const auto &contour : found) {
            handle->contours.push_back({ static_cast<uint32_t>(contour.size()), 0, next });
            next += contour.size();
        }
        *contours = handle->contours.data();
        *contourCount = static_cast<int>(handle->contours.size());
        return true;
    });
}

} // extern "C"
