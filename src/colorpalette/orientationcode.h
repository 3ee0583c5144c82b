#pragma once

// Orientation code of an image transform: 0 upright, 1 mirrored left-right, 2 a quarter turn
// clockwise, 3 mirrored about the main diagonal, 4 half a turn, 5 mirrored top-bottom, 6 a quarter
// turn anticlockwise, 7 mirrored about the other diagonal. Named by the signs of the transform's
// linear part. Pure functions; any thread.

#include <optional>

class QTransform;

// The code named by the signs of the transform's linear part; empty when the signs name none.
std::optional<int> orientationCode(const QTransform &transform);
// The code of the transform, 0 when the signs name none.
int transformToOrientationCode(const QTransform &transform);
