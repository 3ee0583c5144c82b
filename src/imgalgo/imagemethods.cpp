/*
 * Implements the pixel operations as free functions built on a few shared helpers: one unsharp
 * mask serves enlargement and edge enhancement, one column destriper runs twice through a
 * transpose, and one gradient magnitude feeds the shift estimate. For a visible picture the order
 * of calls matters. alignedVisible first brings it to the infrared size, and fuseDetail, mixHalf
 * and gradientShift take that result because they combine the two images pixel by pixel.
 */
#include "imgalgo/imagemethods.h"

#include "imgalgo/srmodel.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>

namespace imgalgo {
namespace {

// Smallest spread between the darkest and the brightest pixel inside an outline that sketchEdges
// still splits; a spread of exactly 4 passes.
constexpr double kMinSketchContrast = 4.0; // gray levels

cv::Mat unsharpMask(const cv::Mat &gray, double amount, double sigma)
{
    cv::Mat blurred;
    // The empty kernel size makes OpenCV derive it from sigma, so sigma must be positive.
    cv::GaussianBlur(gray, blurred, cv::Size(), sigma);
    cv::Mat sharpened;
    // The weights add up to 1, so flat areas keep their level. With amount 0.4, a pixel of 120
    // over a blurred value of 100 becomes 1.4 * 120 - 0.4 * 100 = 128.
    cv::addWeighted(gray, 1.0 + amount, blurred, -amount, 0.0, sharpened, CV_8U);
    return sharpened;
}

// Per-entry stripe component of a profile of means: each mean minus the least-squares line through
// its neighbourhood (halfWindow on each side, cut at the ends), evaluated there. A line keeps ramps
// and slow gradients out of the correction, also at the ends.
std::vector<double> stripeComponent(const std::vector<double> &means, int halfWindow)
{
    const int count = static_cast<int>(means.size());
    std::vector<double> component(means.size(), 0.0);
    for (int i = 0; i < count; ++i) {
        const int from = std::max(0, i - halfWindow);
        const int to = std::min(count - 1, i + halfWindow);
        const int n = to - from + 1;
        // One point defines no line and would make the denominator 0; the component stays 0, so a
        // one-column image passes unchanged.
        if (n < 2)
            continue;
        double sumX = 0, sumY = 0, sumXX = 0, sumXY = 0;
        for (int j = from; j <= to; ++j) {
            // Positions are counted from i, so the fitted value at i is simply the intercept.
            const double x = j - i;
            sumX += x;
            sumY += means[j];
            sumXX += x * x;
            sumXY += x * means[j];
        }
        const double denominator = n * sumXX - sumX * sumX;
        const double slope = (n * sumXY - sumX * sumY) / denominator;
        // Means 10, 10, 16, 10, 10 around the middle entry give slope 0 and a fit of 56 / 5 =
        // 11.2, hence a stripe component of 4.8.
        const double fitAtI = (sumY - slope * sumX) / n;
        component[i] = means[i] - fitAtI;
    }
    return component;
}

std::vector<double> columnMeans(const cv::Mat &gray)
{
    cv::Mat means;
    // Dimension 0 collapses the rows into a single row; the double type keeps fractions of a gray
    // level that an 8-bit mean would round away.
    cv::reduce(gray, means, 0, cv::REDUCE_AVG, CV_64F);
    return std::vector<double>(means.begin<double>(), means.end<double>());
}

cv::Mat subtractColumnStripes(const cv::Mat &gray)
{
    constexpr int kHalfWindow = 8;
    const std::vector<double> stripes = stripeComponent(columnMeans(gray), kHalfWindow);
    cv::Mat result(gray.size(), CV_8UC1);
    for (int y = 0; y < gray.rows; ++y) {
        const uchar *in = gray.ptr<uchar>(y);
        uchar *out = result.ptr<uchar>(y);
        // The difference is formed in double and rounded once per pixel: 100 minus a stripe of 4.8
        // gives 95.
        for (int x = 0; x < gray.cols; ++x)
            out[x] = cv::saturate_cast<uchar>(in[x] - stripes[x]);
    }
    return result;
}

cv::Mat toGray(const cv::Mat &rgb)
{
    cv::Mat gray;
    cv::cvtColor(rgb, gray, cv::COLOR_RGB2GRAY);
    return gray;
}

cv::Mat gradientMagnitude(const cv::Mat &rgb)
{
    cv::Mat gray;
    // Float input lets the Sobel results keep negative slopes, and cv::magnitude accepts
    // floating-point matrices only.
    toGray(rgb).convertTo(gray, CV_32F);
    cv::Mat dx, dy, magnitude;
    cv::Sobel(gray, dx, CV_32F, 1, 0, 3);
    cv::Sobel(gray, dy, CV_32F, 0, 1, 3);
    cv::magnitude(dx, dy, magnitude);
    return magnitude;
}

} // namespace

cv::Mat superResolve(const cv::Mat &gray, const SuperResModel &model, bool sharpen)
{
    cv::Mat enlarged;
    cv::resize(gray, enlarged, cv::Size(), model.scale, model.scale, cv::INTER_CUBIC);
    // With amount 0 the mask would return its input, so the blur is skipped.
    if (!sharpen || model.amount == 0.0f)
        return enlarged;
    return unsharpMask(enlarged, model.amount, model.sigma);
}

cv::Mat enhanceEdges(const cv::Mat &gray, int level)
{
    constexpr double kAmountPerLevel = 0.2;
    constexpr double kSigma = 1.5;
    // Returning gray itself would share its pixels with the caller's matrix, since copying a
    // cv::Mat copies only the header.
    if (level == 0)
        return gray.clone();
    return unsharpMask(gray, kAmountPerLevel * level, kSigma);
}

cv::Mat balanceTemperatureDifference(const cv::Mat &gray)
{
    cv::Mat balanced;
    // Equalising per tile lifts small differences within one area that a histogram of the whole
    // frame would leave flat; the clip limit holds back amplified noise.
    cv::createCLAHE(2.0, cv::Size(8, 8))->apply(gray, balanced);
    return balanced;
}

cv::Mat removeStripes(const cv::Mat &gray)
{
    const cv::Mat columnsDone = subtractColumnStripes(gray);
    // Transposing turns rows into columns for the same helper, and the second transpose restores
    // the orientation. The row profile is taken after the column stripes are gone.
    return subtractColumnStripes(columnsDone.t()).t();
}

cv::Mat alignedVisible(const cv::Mat &visible, cv::Size infraredSize, const cv::Rect &region, bool smooth)
{
    // Visible pixels per infrared pixel; both sides of infraredSize are divisors and must not be
    // 0.
    const double sx = double(region.width) / infraredSize.width;
    const double sy = double(region.height) / infraredSize.height;
    // Output pixel centres mapped onto the region (inverse map, visible pixels).
    const cv::Matx23d toVisible(sx, 0.0, region.x + 0.5 * sx - 0.5, 0.0, sy, region.y + 0.5 * sy - 0.5);
    cv::Mat aligned;
    const int interpolation = smooth ? cv::INTER_LINEAR : cv::INTER_NEAREST;
    // WARP_INVERSE_MAP says that the matrix already leads from output to input; without it OpenCV
    // would invert it first.
    cv::warpAffine(visible, aligned, toVisible, infraredSize, interpolation | cv::WARP_INVERSE_MAP, cv::BORDER_CONSTANT,
                   cv::Scalar::all(0));
    return aligned;
}

cv::Mat fuseDetail(const cv::Mat &infrared, const cv::Mat &aligned)
{
    constexpr double kDetailSigma = 2.0;
    const cv::Mat gray = toGray(aligned);
    cv::Mat blurred;
    cv::GaussianBlur(gray, blurred, cv::Size(), kDetailSigma);
    cv::Mat fused(infrared.size(), CV_8UC3);
    // All rows are indexed by the infrared size, so aligned must have the same size.
    for (int y = 0; y < infrared.rows; ++y) {
        const uchar *ir = infrared.ptr<uchar>(y);
        const uchar *g = gray.ptr<uchar>(y);
        const uchar *b = blurred.ptr<uchar>(y);
        uchar *out = fused.ptr<uchar>(y);
        for (int x = 0; x < infrared.cols; ++x) {
            // The same signed detail goes to all three channels, which keeps the palette colour
            // apart from saturation: 130 over a blurred 120 turns (200, 100, 250) into (210, 110,
            // 255).
            const int detail = int(g[x]) - int(b[x]);
            for (int c = 0; c < 3; ++c)
                out[3 * x + c] = cv::saturate_cast<uchar>(ir[3 * x + c] + detail);
        }
    }
    return fused;
}

cv::Mat mixHalf(const cv::Mat &infrared, const cv::Mat &aligned)
{
    cv::Mat mixed;
    cv::addWeighted(infrared, 0.5, aligned, 0.5, 0.0, mixed);
    return mixed;
}

std::optional<cv::Point2d> gradientShift(const cv::Mat &infrared, const cv::Mat &aligned)
{
    constexpr double kMinResponse = 0.03;
    // Edges are compared instead of brightness, because a warm object may be bright or dark in the
    // visible image.
    const cv::Mat irGradient = gradientMagnitude(infrared);
    const cv::Mat visGradient = gradientMagnitude(aligned);
    cv::Mat window;
    // The window fades both images toward their borders, which would otherwise act as strong edges
    // in the Fourier transform.
    cv::createHanningWindow(window, irGradient.size(), CV_32F);
    double response = 0.0;
    // The argument order fixes the sign of the shift; swapping the images would reverse it.
    const cv::Point2d shift = cv::phaseCorrelate(irGradient, visGradient, window, &response);
    // The negated comparison also rejects a NaN response.
    if (!(response >= kMinResponse))
        return std::nullopt;
    return shift;
}

std::vector<std::vector<cv::Point>> sketchEdges(const cv::Mat &gray, const std::vector<cv::Point> &outline)
{
    // Clipping to the image keeps the sub-matrices below valid; an outline wholly outside leaves
    // an empty box and no contours.
    const cv::Rect box = cv::boundingRect(outline) & cv::Rect(0, 0, gray.cols, gray.rows);
    if (box.width < 2 || box.height < 2)
        return {};
    cv::Mat inside = cv::Mat::zeros(box.size(), CV_8UC1);
    std::vector<cv::Point> local;
    local.reserve(outline.size());
    for (const cv::Point &p : outline)
        local.push_back(p - box.tl());
    cv::fillPoly(inside, std::vector<std::vector<cv::Point>> { local }, cv::Scalar(255));
    // Without contrast inside the outline there is no warm object to separate.
    double coldest = 0, warmest = 0;
    cv::minMaxLoc(gray(box), &coldest, &warmest, nullptr, nullptr, inside);
    if (warmest - coldest < kMinSketchContrast)
        return {};
    cv::Mat warm;
    // Otsu derives the threshold from the histogram of the whole box and ignores the 0 passed; the
    // polygon mask is applied only afterwards.
    cv::threshold(gray(box), warm, 0, 255, cv::THRESH_BINARY | cv::THRESH_OTSU);
    cv::bitwise_and(warm, inside, warm);
    // Opening removes warm specks that cannot hold a 3 x 3 square, so they yield no contours of
    // their own.
    cv::morphologyEx(warm, warm, cv::MORPH_OPEN, cv::getStructuringElement(cv::MORPH_RECT, cv::Size(3, 3)));
    std::vector<std::vector<cv::Point>> contours;
    // The offset moves the contours from box coordinates back to image coordinates.
    cv::findContours(warm, contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE, box.tl());
    return contours;
}

} // namespace imgalgo
