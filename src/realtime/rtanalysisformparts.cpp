/*
 * Copies widget pointers out of a filled RtAnalysisForm into five parts structs, one for each
 * consumer. Every function reads the form during the call and returns its struct by value, with no
 * null checks and no widgets created. The form's fields start as null, so setupUi has to fill them
 * before any of these calls. The structs overlap: the live view and the palette button go into all
 * five, so a change made to such a widget through one struct is seen through the others.
 */
#include "realtime/rtanalysisformparts.h"

#include "measurepanels/imgmodelwidget.h"
#include "measurepanels/isothermmodelwidget.h"
#include "measurepanels/temperaturetooloptwidget.h"
#include "realtime/rtanalysisform.h"
#include "realtime/rtcapturepanel.h"
#include "realtime/rtconnectflow.h"
#include "realtime/rtdevicecontrols.h"
#include "realtime/rtpagelayout.h"
#include "realtime/rttoollistpanel.h"
#include "widgets/autowidthbtn.h"
#include "widgets/svgbuttons.h"
#include "widgets/switches.h"

#include <QLabel>

#include <utility>

// The result is a snapshot: a pointer put into the form after this call does not reach a struct
// already returned. A further widget for the layout code therefore needs a form field, a struct
// member and an assignment here. Unlike the other four structs, this one gets no page pointer.
RtPageLayoutParts pageLayoutParts(const RtAnalysisForm &form)
{
    RtPageLayoutParts parts;
    parts.mainWidget = form.mainWidget;
    parts.splitter = form.splitter;
    parts.leftWidget = form.leftWidget;
    parts.leftTitle = form.leftTitle;
    parts.rightTitle = form.rightTitle;
    parts.connectDevBtn = form.connectDevBtn;
    parts.projectModeBtn = form.projectModeBtn;
    parts.headerWidget = form.headerWidget;
    parts.leftExpandBtn = form.leftExpandBtn;
    parts.rightExpandBtn = form.rightExpandBtn;
    parts.optWidget = form.optWidget;
    parts.showWidget = form.showWidget;
    parts.leftOptBar = form.leftOptBar;
    parts.stackedWidget = form.stackedWidget;
    parts.view = form.rtAnalysisView;
    parts.bottomOptBar = form.bottomOptBar;
    parts.frozenBtn = form.frozenBtn;
    parts.photoBtn = form.photoBtn;
    parts.videoBtn = form.videoBtn;
    parts.superOnBtn = form.superOnBtn;
    parts.fitScreenBtn = form.fitScreenBtn;
    parts.fullscreenBtn = form.fullscreenBtn;
    parts.mouseTrackBtn = form.mouseTrackBtn;
    // The vector is copied as a whole, so a separator appended to the form later would be missing
    // from this copy.
    parts.separators = form.separators;
    parts.toolOptWidget = form.toolOptWidget;
    parts.isothermModelWidget = form.isothermModelWidget;
    parts.otherOptWidget = form.otherOptWidget;
    parts.transformOptWidget = form.transformOptWidget;
    parts.isoMenuBtn = form.isoMenuBtn;
    parts.moreTransformMenuBtn = form.moreTransformMenuBtn;
    parts.colorPaletteBtn = form.colorPaletteBtn;
    parts.vexoAutoAdjustBtn = form.vexoAutoAdjustBtn;
    parts.focusAdjustBtn = form.focusAdjustBtn;
    parts.markToolWidget = form.markToolWidget;
    parts.leftBarSeparator = form.leftBarSeparator;
    parts.imgModelWidget = form.imgModelWidget;
    parts.imageAdjustSetting = form.imageAdjustSetting;
    return parts;
}

// The stack goes to this struct and to the layout one, so both consumers act on the same current
// page. No device type callback is passed here, unlike in the three functions below.
RtConnectFlowParts connectFlowParts(const RtAnalysisForm &form)
{
    RtConnectFlowParts parts;
    parts.page = form.page;
    parts.connectBtn = form.connectBtn;
    parts.connectDevName = form.connectDevName;
    parts.connectDevBtn = form.connectDevBtn;
    parts.projectModeBtn = form.projectModeBtn;
    parts.stackedWidget = form.stackedWidget;
    parts.view = form.rtAnalysisView;
    parts.markToolWidget = form.markToolWidget;
    parts.toolOptWidget = form.toolOptWidget;
    parts.rtColorBar = form.rtColorBar;
    parts.isothermModelWidget = form.isothermModelWidget;
    parts.isoMenuBtn = form.isoMenuBtn;
    parts.colorPaletteBtn = form.colorPaletteBtn;
    parts.imgModelWidget = form.imgModelWidget;
    parts.focusAdjustBtn = form.focusAdjustBtn;
    parts.vexoAutoAdjustBtn = form.vexoAutoAdjustBtn;
    parts.superOnBtn = form.superOnBtn;
    parts.superOnName = form.superOnName;
    // These two panels from the right pane go into this struct alone; the per-tool panels go to
    // toolListParts.
    parts.rtIrSetting = form.rtIrSetting;
    parts.rtTempRangeSetting = form.rtTempRangeSetting;
    return parts;
}

// The device type comes as a function, not a number, so it can be asked for at the time of use; an
// int would stay at its value from this call. An empty function is passed on unchecked, and
// calling it would throw std::bad_function_call.
RtDeviceControlsParts deviceControlsParts(const RtAnalysisForm &form, std::function<int()> connectedDevType)
{
    RtDeviceControlsParts parts;
    parts.page = form.page;
    parts.view = form.rtAnalysisView;
    parts.projectModeBtn = form.projectModeBtn;
    parts.fitScreenBtn = form.fitScreenBtn;
    parts.fullscreenBtn = form.fullscreenBtn;
    parts.toolOptWidget = form.toolOptWidget;
    parts.focusAdjustBtn = form.focusAdjustBtn;
    parts.vexoAutoAdjustBtn = form.vexoAutoAdjustBtn;
    parts.imgModelWidget = form.imgModelWidget;
    parts.rtColorBar = form.rtColorBar;
    parts.colorPaletteBtn = form.colorPaletteBtn;
    parts.isothermModelWidget = form.isothermModelWidget;
    parts.isoMenuBtn = form.isoMenuBtn;
    // The parameter is already this function's own copy, so the move avoids copying the captured
    // state again. It must not be read after this line.
    parts.connectedDevType = std::move(connectedDevType);
    return parts;
}

// Joins the value and tool lists of the left pane with the per-tool settings of the right pane and
// the chart, none of which go into another struct here.
RtToolListParts toolListParts(const RtAnalysisForm &form, std::function<int()> connectedDevType)
{
    RtToolListParts parts;
    parts.page = form.page;
    parts.leftWidget = form.leftWidget;
    parts.optWidget = form.optWidget;
    parts.showWidget = form.showWidget;
    parts.bottomOptBar = form.bottomOptBar;
    parts.view = form.rtAnalysisView;
    parts.rtTempToolInfo = form.rtTempToolInfo;
    parts.diffToolInfo = form.diffToolInfo;
    parts.rtGTempMarkInfo = form.rtGTempMarkInfo;
    parts.rtColorBar = form.rtColorBar;
    parts.rtToolIrSetting = form.rtToolIrSetting;
    parts.rtToolAlertSetting = form.rtToolAlertSetting;
    parts.toolOptWidget = form.toolOptWidget;
    parts.otherOptWidget = form.otherOptWidget;
    parts.imageAdjustSetting = form.imageAdjustSetting;
    parts.colorPaletteBtn = form.colorPaletteBtn;
    parts.chartWidget = form.chartWidget;
    parts.toolChartSelectWidget = form.toolChartSelectWidget;
    parts.frozenBtn = form.frozenBtn;
    parts.projectModeBtn = form.projectModeBtn;
    parts.connectedDevType = std::move(connectedDevType);
    return parts;
}

// Whatever the two callbacks capture must outlive the returned struct and its copies, since they
// can be called long after this function has returned.
RtCaptureParts captureParts(const RtAnalysisForm &form, std::function<QStringList()> diffPairs,
                            std::function<int()> connectedDevType)
{
    RtCaptureParts parts;
    parts.page = form.page;
    parts.optWidget = form.optWidget;
    parts.view = form.rtAnalysisView;
    parts.frozenBtn = form.frozenBtn;
    parts.photoBtn = form.photoBtn;
    parts.videoBtn = form.videoBtn;
    parts.imgModelWidget = form.imgModelWidget;
    parts.fitScreenBtn = form.fitScreenBtn;
    parts.fullscreenBtn = form.fullscreenBtn;
    parts.focusAdjustBtn = form.focusAdjustBtn;
    parts.vexoAutoAdjustBtn = form.vexoAutoAdjustBtn;
    parts.colorPaletteBtn = form.colorPaletteBtn;
    parts.timingPhotoWidget = form.timingPhotoWidget;
    parts.diffPairs = std::move(diffPairs);
    parts.connectedDevType = std::move(connectedDevType);
    return parts;
}
