#pragma once

// Atmospheric transmittance model shared by the temperature engine and the calibration
// chain: twelve tables over air temperatures 20, 30 and 40 degrees Celsius and relative
// humidities 5, 25, 50 and 100 %, each sampled at the same twelve points of a distance axis
// (1, 3, 10, 30, 100, 300, 500, 1000, 2250, 3000, 5000, 10000).
//
// axisDistance is the raw value on that axis, not metres: the engine passes metres x 100,
// the calibration chain passes metres unchanged. Values below 1 give the first table value,
// 10000 or more the last; a NaN axis value gives NaN.
// airTemp is in degrees Celsius and is clamped to 20..40. humidity is in percent and is
// clamped to 5..100. The air-temperature blend is computed in double precision and rounded
// to single, everything else in single precision; the result never depends on the build's
// floating-point contraction.
float transmittanceAtAxis(float airTemp, float humidity, float axisDistance);
