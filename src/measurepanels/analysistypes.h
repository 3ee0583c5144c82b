#pragma once

// Codes that the analysis side panels emit and the pages, views and renderers act on.
// The values are part of the panels' signal contracts; they never change.

// Image mode (image-mode column).
enum ImgModelType : int {
    ImgModelIr = 0,
    ImgModelVisible = 1,
    ImgModelFusion = 2,
    ImgModelVexo = 3,
    ImgModelPip = 4,
    ImgModelDualChannel = 5,
};

// Isotherm mode (isotherm row, column and menu button).
enum IsothermModelType : int {
    IsothermAuto = 0,
    IsothermManual = 1,
    IsothermTouch = 2,
    IsothermAbove = 3,
    IsothermBelow = 4,
    IsothermInterval = 5,
};

// Marks drawn on the image (mark column).
enum MarkType : int {
    MarkCenter = 0,
    MarkMax = 1,
    MarkMin = 2,
    MarkText = 3,
};

// Codes of the measuring tool bar; 0 to 5 equal the image view's tool kinds.
enum TemperatureToolOptId : int {
    ToolOptPoint = 0,
    ToolOptLine = 1,
    ToolOptRect = 2,
    ToolOptCircle = 3,
    ToolOptShield = 4,
    ToolOptSmartOutline = 5,
    ToolOptCompare = 6,
    ToolOptDelete = 7,
    ToolOptPreset1 = 8,
    ToolOptPreset2 = 9,
};

// Alarm kinds of the global and per-tool alarm panels.
enum TemperatureAlarmType : int {
    AlarmHigh = 0,
    AlarmLow = 1,
    AlarmInterval = 2,
};

// Parameters of the measurement parameter panel; temperatures in °C, the distance in metres.
enum IrParamType : int {
    IrParamEmissivity = 0,
    IrParamReflectedTemp = 1,
    IrParamAmbientTemp = 2,
    IrParamHumidity = 3,
    IrParamDistance = 4,
    IrParamAtmosphericTemp = 5,
    IrParamTransmittance = 6,
};

// Rows of the measuring range panel; 4 is the automatic range.
enum TempRangeType : int {
    TempRangeLow = 0,
    TempRangeMid = 1,
    TempRangeHigh = 2,
    TempRangeVeryHigh = 3,
    TempRangeAuto = 4,
};

// Toggles of the option row.
enum OtherOptBtnType : int {
    OtherOptChart = 0,
    OtherOptHistogram = 1,
    OtherOpt3D = 2,
    OtherOptImageAdjust = 3,
};

// Flip buttons.
enum TransformType : int {
    TransformHorizontal = 0,
    TransformVertical = 1,
    TransformRestore = 2,
};

// Codes of the doodle options: 0 to 4 pens, then undo, clear, finish.
enum DoodleOptId : int {
    DoodleWhitePen = 0,
    DoodleRedPen = 1,
    DoodleYellowPen = 2,
    DoodleGreenPen = 3,
    DoodleBlackPen = 4,
    DoodleUndo = 5,
    DoodleClear = 6,
    DoodleFinish = 7,
};
