#pragma once

// The widgets each panel of the live page drives, taken from the page's form. GUI thread.

#include <functional>

class RtToolListPanel;
struct RtAnalysisForm;
struct RtCaptureParts;
struct RtConnectFlowParts;
struct RtDeviceControlsParts;
struct RtPageLayoutParts;
struct RtToolListParts;

RtPageLayoutParts pageLayoutParts(const RtAnalysisForm &form);
RtConnectFlowParts connectFlowParts(const RtAnalysisForm &form);
RtDeviceControlsParts deviceControlsParts(const RtAnalysisForm &form, std::function<int()> connectedDevType);
RtToolListParts toolListParts(const RtAnalysisForm &form, std::function<int()> connectedDevType);
RtCaptureParts captureParts(const RtAnalysisForm &form, RtToolListPanel *toolList,
                            std::function<int()> connectedDevType);
