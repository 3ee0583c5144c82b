#pragma once

// Pure rules of the analysis view's slots: which state field a measurement parameter or a mark
// code writes, the doodle colours, and the displayed frame turned as the image view shows it.
// Any thread.

#include <QColor>
#include <QSize>
#include <QTransform>
#include <QVector>

class AnalysisImgInfo;
class TemperatureFrame;

// Stores value under the IrParamType code; false when the code is unknown or the value equals the
// stored one (compared as floats), so that nothing needs recomputing.
bool storeIrParam(AnalysisImgInfo &info, int paramType, float value);
// Stores a MarkType code's switch (0 centre, 1 maximum, 2 minimum, 3 value texts); other codes
// change nothing.
void storeMarkState(AnalysisImgInfo &info, int markType, bool open);
// The doodle colour of options 0 to 4; invalid for every other option.
QColor doodleColour(int optId);
// The frame (width × height) into out in the orientation of transform, unless identity; gives the
// size of the result. A frame of another size gives width × height values that are not a number.
QSize turnedTemperatures(const TemperatureFrame &frame, int width, int height, const QTransform &transform,
                         bool identity, QVector<float> &out);
