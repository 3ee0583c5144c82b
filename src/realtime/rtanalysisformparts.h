#pragma once

// The widgets each panel of the live page drives, taken from the page's form. GUI thread.

#include <QStringList>

#include <functional>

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
RtCaptureParts captureParts(const RtAnalysisForm &form, std::function<QStringList()> diffPairs,
                            std::function<int()> connectedDevType);
