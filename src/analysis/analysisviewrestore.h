#pragma once

// Recreating what a file saved on the image view, and showing a freshly opened file's frame.
// GUI thread only.

class AnalysisImgInfo;
class GraphicsView;
class TemperatureFrame;

// The frame and global markers, the time stamp of a recording, the four marks, the shields,
// tools, outlines, doodles and smart-meter readings of the state.
void restoreToolsAndMarks(GraphicsView &view, const AnalysisImgInfo &info, const TemperatureFrame &frame);

// A fresh scene for the opened file: sizes and emissivity, range, unit, markers and the frame,
// drawing off. False when the device type has no scene.
bool showOpenedFrame(GraphicsView &view, const AnalysisImgInfo &info, const TemperatureFrame &frame, int tempUnit);
