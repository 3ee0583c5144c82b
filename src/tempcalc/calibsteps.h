#pragma once

// Numeric steps of the family B and C calibration chain. Each step is one pass over a flat
// float frame of width x height values; input and output may be the same array. Temperatures
// are in degrees Celsius. No step allocates per pixel or reports an error: a table that does
// not qualify leaves the frame unchanged by that step. Pure functions, any thread.

#include "base/simdlevel.h"

#include <cstddef>

// Calibration scheme of a step: the general one of families B and C, or the one of device
// types 9 and 15, whose calibration states its point count and FPA band thresholds.
enum class CalibScheme { General, FamilyC384 };

constexpr int kLensTableSize = 24;
constexpr int kCalibPointTableSize = 10;
constexpr int kMaxCalibPoints = 10;
constexpr int kMaxSegments = kMaxCalibPoints - 1;
constexpr int kGrayCompensationSize = 10;
constexpr int kFpaCompensationSize = 20;
constexpr int kFpaBandCount = 4;
constexpr int kDistanceCoefSize = 8;
constexpr int kBaseTempDriftSize = 2;
constexpr int kPairCount = 24;

// Thresholds of the FPA compensation bands of the general scheme, degrees of FPA difference.
constexpr float kGeneralFpaBands[kFpaBandCount] = { 5.0f, 15.0f, 20.0f, 25.0f };

// One segment of a piecewise-linear map: y = slope * x + intercept.
struct Segment {
    float slope = 0.0f;
    float intercept = 0.0f;
};

// Number of points (3 to 10) that entries 3..9 of a ten-value table declare: an entry of
// magnitude <= 0.01 is unset, one >= 1.01 is set, and the set ones must come first.
// Returns 0 for any other pattern.
int calibPointCount(const float *table10);

// Lens gray map: lenGray holds 12 corrected gray levels, then the 12 raw levels of the same
// points. Without a valid point count in the raw half, or with raw levels that do not
// strictly increase, the raw values are copied through.
void mapLensGray(const float *raw, float *out, int width, int height, const float *lenGray);

// Gray-domain FPA compensation by a cubic polynomial of ten coefficients; only switch 1 applies it.
void compensateGrayFpa(float *frame, int width, int height, const float *coefs, float calFpa, float frameFpa,
                       int enableSwitch);

// v -> v * (2 - t), in double precision.
void scaleGrayByTransmittance(float *frame, int width, int height, float transmittance);

// Base temperature shifted by the FPA drift when calibration and frame FPA differ by 5 degrees or more.
float fpaAdjustedBaseTemp(float baseTemp, float calFpa, float frameFpa, const float *drift);

// Gray levels to temperatures through pairCount (temperature, gray step) pairs. The general
// scheme leaves the frame as it is (copied to out) unless every temperature is not lower
// than its predecessor. pairCount below 2 copies the frame through. Every SIMD level gives the
// same bits.
void grayToTempByPairs(const float *in, float *out, int width, int height, float baseTemp, float baseGray,
                       float grayOffset, const float *pairs, int pairCount, CalibScheme scheme,
                       SimdLevel level = hostSimdLevel());

// Temperature-domain FPA compensation with 20 gain/offset values and four band thresholds.
void compensateTempFpa(float *frame, int width, int height, const float *envCompensation, float calFpa, float frameFpa,
                       const float *bandThresholds);

// Apparent temperatures of the first pointCount calibration points under the calibration's
// emissivity, reflected and atmosphere temperatures and transmittance. pointCount <= 0 writes nothing.
void apparentSetTemps(const float *setTemps, float *apparent, float emissivity, float reflectedTemp,
                      float atmosphereTemp, float transmittance, int pointCount);

// Segment table of pointCount points (x[i], y[i]); writes pointCount - 1 segments, none for fewer than 2 points.
void segmentLines(const float *y, const float *x, int pointCount, Segment *segments);

// Maps every value through the segment of the points x[0..pointCount-1] that contains it,
// extending the end segments. Fewer than 2 points leave the frame unchanged.
void remapBySegments(float *frame, int width, int height, const float *x, const Segment *segments, int pointCount,
                     CalibScheme scheme);

// Distance polynomial of eight coefficients at target distance metres; neutral below 0 m and
// within 1 mm of the calibration distance (the general scheme also within 1 mm of 0).
void correctDistance(float *frame, int width, int height, float distance, float calibDistance, const float *coefs,
                     CalibScheme scheme);
