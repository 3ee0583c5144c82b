#pragma once

// Raw-frame conversion of families B and C: raw 16-bit sensor counts (as floats, or as counts) to
// temperatures in degrees Celsius through the calibration chain of a TempCalibParams block.
// Runs on the caller's thread; block, raw and out must not be touched by another thread during
// the call. out holds width x height floats owned by the caller and may not alias raw.
//
// Every function writes pairCount, pointCount, baseGray and grayOffset of the block and reads
// every other field. A frame of zero pixels leaves out untouched. A frame whose values are all
// whole counts 0..65535 is converted through a per-frame table over the range of counts present,
// bit-identical to running the chain on every pixel; any other frame runs the chain per pixel.

#include <cstdint>

struct TempCalibParams;

// Calibrated temperatures as the camera sees the scene. The general chain uses distance
// (metres) and transmittance, the chain of the 384-pixel family C types humidity (percent) and
// distance; the reflected, ambient and air temperatures do not change the result.
void grayFrameToTemps(TempCalibParams &block, const float *raw, int width, int height, float *out, int devType,
                      float reflectedTemp, float ambientTemp, float airTemp, float humidity, float distance,
                      float transmittance);

// grayFrameToTemps followed by correctFrameTemps with the same parameters (airTemp as the
// atmosphere temperature, ambientTemp for the transmittance), in one pass.
void grayFrameToTempsEx(TempCalibParams &block, const float *raw, int width, int height, float *out, int devType,
                        float emissivity, float reflectedTemp, float ambientTemp, float airTemp, float humidity,
                        float distance, float transmittance);

// grayFrameToTempsEx on whole 16-bit counts, bit-identical to it on the counts as floats; the
// counts need no conversion to floats first.
void grayCountsToTempsEx(TempCalibParams &block, const std::uint16_t *counts, int width, int height, float *out,
                         int devType, float emissivity, float reflectedTemp, float ambientTemp, float airTemp,
                         float humidity, float distance, float transmittance);

// The live path: whole 16-bit counts through grayFrameToTemps into out and, corrected as
// correctFrameTemps(block, width, height, out, corrected, devType, emissivity, reflectedTemp,
// atmosphereTemp, humidity, ambientTemp) corrects them, into corrected; in one pass over the
// frame. Both bit-identical to those two calls on the counts as floats.
void grayCountsToTemps(TempCalibParams &block, const std::uint16_t *counts, int width, int height, float *out,
                       float *corrected, int devType, float humidity, float distance, float transmittance,
                       float emissivity, float reflectedTemp, float atmosphereTemp, float ambientTemp);
