#pragma once

// The pixel methods of the library, on OpenCV matrices. Gray images are CV_8UC1, colour images CV_8UC3
// in R, G, B order. Every function returns a new matrix and never writes its inputs.

#include <opencv2/core.hpp>

#include <optional>
#include <vector>

namespace imgalgo {

struct SuperResModel;

// Bicubic x scale, then (with sharpen) the model's unsharp mask; 8-bit saturated.
cv::Mat superResolve(const cv::Mat &gray, const SuperResModel &model, bool sharpen);

inline constexpr int kMaxEdgeLevel = 10;
// Unsharp mask with amount 0.2 x level (0 <= level <= kMaxEdgeLevel).
cv::Mat enhanceEdges(const cv::Mat &gray, int level);

// CLAHE, clip limit 2, 8 x 8 tiles.
cv::Mat balanceTemperatureDifference(const cv::Mat &gray);

// Column, then row profile destriping (see ia_imageRemovalStripe8b).
cv::Mat removeStripes(const cv::Mat &gray);

// The region of the visible image, scaled to infraredSize; black outside the visible image.
cv::Mat alignedVisible(const cv::Mat &visible, cv::Size infraredSize, const cv::Rect &region, bool smooth);

// Infrared plus the aligned visible image's fine luminance detail, per channel, saturated.
cv::Mat fuseDetail(const cv::Mat &infrared, const cv::Mat &aligned);

// Half infrared, half aligned visible.
cv::Mat mixHalf(const cv::Mat &infrared, const cv::Mat &aligned);

// The shift, in infrared pixels, by which the aligned visible image's content lies beside the
// infrared content (positive: right/down), from the phase correlation of both gradient magnitudes;
// nothing when the correlation peak is too weak to trust.
std::optional<cv::Point2d> gradientShift(const cv::Mat &infrared, const cv::Mat &aligned);

// External outlines of the warm (Otsu-bright) pixels inside the outline polygon, in image pixels.
std::vector<std::vector<cv::Point>> sketchEdges(const cv::Mat &gray, const std::vector<cv::Point> &outline);

} // namespace imgalgo
