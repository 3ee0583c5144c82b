#pragma once

// Turning and mirroring of 32-bit frames by an affine transform. Pure; any thread.

#include <QVector>

class QSize;
class QTransform;

// Maps the rectangle (0, 0, width - 1, height - 1) through the affine part of the transform to
// R and fills dest, resized to (R.width + 1) x (R.height + 1) values row by row, with the
// source value at the whole-pixel position to which the inverse transform takes (R.x + k, R.y + j);
// positions outside the source give 0. Returns the destination size; empty for an empty source
// or a transform without inverse. For flips and quarter turns this is the frame turned or mirrored.
QSize transformIntBuffer(const qint32 *src, int width, int height, const QTransform &transform, QVector<qint32> &dest);
