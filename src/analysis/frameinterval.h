#pragma once

// Seconds per frame of a recording from its duration and frame count.

// The quotient snapped to the nearest 1 / i (i = 1 .. 30) when that lies within 2 % of it, so a
// recording of 25 frames per second keeps 0.04 s; any other quotient is kept as it is. A quotient
// that is not finite or not positive is returned unchanged.
double snapFrameInterval(double quotient);
