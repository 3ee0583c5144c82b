/*
 * Copies widget pointers from one filled form into five separate bundles, so that a panel can work
 * from its own bundle instead of the whole form. Each function reads the form through a const
 * reference, fills a local struct and returns it by value; no widget is created, shown or deleted
 * on the way. The bundles overlap: showWidget and chartWidget are in all five, so a change one
 * holder makes to either is seen by the others. The form's pointers start out null and are not
 * checked here, so the form has to be set up before any of these calls.
 */
#include "analysis/mediaanalysisformparts.h"

#include "analysis/analysiswidget.h"
#include "analysis/measuringtoolchartwidget.h"
#include "analysis/mediaanalysisform.h"
#include "analysis/mediaexports.h"
#include "analysis/medialayout.h"
#include "analysis/mediaopenedfiles.h"
#include "analysis/mediatoolbar.h"
#include "analysis/mediatoolresults.h"
#include "measurepanels/isothermmodelwidget.h"
#include "measurepanels/list/analysislistwidget.h"
#include "measurepanels/temptoolirparamsetting.h"
#include "media/ui/vplayerwidget.h"
#include "widgets/svgbuttons.h"
#include "widgets/switches.h"

#include <QHBoxLayout>
#include <QLabel>

// Takes the result column's three info widgets together with the column itself and its layout.
// Unlike the opened-files, exports and toolbar bundles it carries neither the page nor the
// analysis widget; the device type is reached through a callback instead.
MediaToolResultsParts toolResultsParts(const MediaAnalysisForm &form)
{
    // Fields are assigned by name, so reordering the struct cannot swap widgets of the same type,
    // such as leftWidget and showWidget. A field added to the struct but not assigned here still
    // compiles and keeps its default value.
    MediaToolResultsParts parts;
    parts.tempToolInfo = form.tempToolInfo;
    parts.diffToolInfo = form.diffToolInfo;
    parts.gTemperatureMarkInfo = form.gTemperatureMarkInfo;
    parts.toolIrSetting = form.toolIrSetting;
    parts.colorBar = form.colorBar;
    parts.chartWidget = form.chartWidget;
    parts.toolChartSelectWidget = form.toolChartSelectWidget;
    parts.leftWidget = form.leftWidget;
    parts.leftSideBarLayout = form.leftSideBarLayout;
    parts.leftSideWidget = form.leftSideWidget;
    parts.optWidget = form.optWidget;
    parts.showWidget = form.showWidget;
    parts.bottomOptBar = form.bottomOptBar;
    // The init-capture copies the analysis widget's pointer, not the reference to the form, so the
    // callback does not depend on the form object after this function returns. It asks for the
    // device type at every call, so a later change of device is picked up. The widget must be
    // non-null and still alive whenever the callback runs.
    parts.devType = [engine = form.analysisWidget] { return engine->devType(); };
    return parts;
}

// The only bundle with the player, irSetting, measurementFileInfo and qrCodeWidget. It also holds
// all three page overlays, as the toolbar bundle does, so both can act on the same overlay.
MediaOpenedFilesParts openedFilesParts(const MediaAnalysisForm &form)
{
    MediaOpenedFilesParts parts;
    parts.page = form.page;
    parts.thumbnailListView = form.thumbnailListView;
    parts.analysisWidget = form.analysisWidget;
    parts.optWidget = form.optWidget;
    parts.leftContent = form.leftContent;
    parts.rightContent = form.rightContent;
    parts.widget = form.widget;
    parts.leftOptBar = form.leftOptBar;
    parts.showWidget = form.showWidget;
    parts.bottomOptBar = form.bottomOptBar;
    parts.playerWidget = form.playerWidget;
    parts.photoBtn = form.photoBtn;
    parts.toolOptWidget = form.toolOptWidget;
    parts.doodleBtn = form.doodleBtn;
    parts.doodleOptWidget = form.doodleOptWidget;
    parts.otherOptWidget = form.otherOptWidget;
    parts.imageAdjustSetting = form.imageAdjustSetting;
    parts.markToolWidget = form.markToolWidget;
    parts.imgModelWidget = form.imgModelWidget;
    parts.isothermModelWidget = form.isothermModelWidget;
    parts.isoMenuBtn = form.isoMenuBtn;
    parts.colorPaletteBtn = form.colorPaletteBtn;
    parts.colorBar = form.colorBar;
    parts.superOnBtn = form.superOnBtn;
    parts.superOnName = form.superOnName;
    parts.tempToolInfo = form.tempToolInfo;
    parts.diffToolInfo = form.diffToolInfo;
    parts.toolIrSetting = form.toolIrSetting;
    parts.chartWidget = form.chartWidget;
    parts.toolChartSelectWidget = form.toolChartSelectWidget;
    parts.irSetting = form.irSetting;
    parts.measurementFileInfo = form.measurementFileInfo;
    parts.remarkWidget = form.remarkWidget;
    parts.qrCodeWidget = form.qrCodeWidget;
    return parts;
}

// The only bundle that takes showLayout along with showWidget. The save and PDF buttons are not
// here despite the name; they go to pageLayoutParts.
MediaExportsParts exportsParts(const MediaAnalysisForm &form)
{
    MediaExportsParts parts;
    parts.page = form.page;
    parts.analysisWidget = form.analysisWidget;
    parts.colorPaletteBtn = form.colorPaletteBtn;
    parts.remarkWidget = form.remarkWidget;
    parts.diffToolInfo = form.diffToolInfo;
    parts.chartWidget = form.chartWidget;
    parts.photoBtn = form.photoBtn;
    parts.fullscreenBtn = form.fullscreenBtn;
    parts.showWidget = form.showWidget;
    parts.showLayout = form.showLayout;
    return parts;
}

// Shares the analysis widget, the overlays and the colour bar with openedFilesParts, so state set
// on these widgets through one bundle is visible through the other.
MediaToolBarParts toolBarParts(const MediaAnalysisForm &form)
{
    MediaToolBarParts parts;
    parts.page = form.page;
    parts.analysisWidget = form.analysisWidget;
    parts.toolOptWidget = form.toolOptWidget;
    parts.doodleBtn = form.doodleBtn;
    parts.doodleOptWidget = form.doodleOptWidget;
    parts.otherOptWidget = form.otherOptWidget;
    parts.imageAdjustSetting = form.imageAdjustSetting;
    parts.chartWidget = form.chartWidget;
    parts.toolChartSelectWidget = form.toolChartSelectWidget;
    parts.colorPaletteBtn = form.colorPaletteBtn;
    parts.colorBar = form.colorBar;
    parts.isothermModelWidget = form.isothermModelWidget;
    parts.isoMenuBtn = form.isoMenuBtn;
    parts.thumbnailListView = form.thumbnailListView;
    parts.leftWidget = form.leftWidget;
    parts.leftOptBar = form.leftOptBar;
    parts.showWidget = form.showWidget;
    parts.bottomOptBar = form.bottomOptBar;
    return parts;
}

// Carries no page and no analysis widget, so its user gets the columns, bars and buttons but no
// direct handle on the image engine.
MediaPageLayoutParts pageLayoutParts(const MediaAnalysisForm &form)
{
    MediaPageLayoutParts parts;
    parts.leftSideWidget = form.leftSideWidget;
    parts.listviewOptWidget = form.listviewOptWidget;
    parts.addObjBtn = form.addObjBtn;
    parts.removeObjBtn = form.removeObjBtn;
    parts.thumbnailListView = form.thumbnailListView;
    parts.widget_5 = form.widget_5;
    parts.addItemBtn = form.addItemBtn;
    parts.splitter_main = form.splitter_main;
    parts.headWidget = form.headWidget;
    parts.optWidget = form.optWidget;
    parts.resultExpandBtn = form.resultExpandBtn;
    parts.rightExpandBtn = form.rightExpandBtn;
    parts.bodyWidget = form.bodyWidget;
    parts.line_2 = form.line_2;
    parts.splitter = form.splitter;
    parts.rightTitle = form.rightTitle;
    parts.rightScrollArea = form.rightScrollArea;
    parts.showWidget = form.showWidget;
    parts.bottomOptBar = form.bottomOptBar;
    parts.chartWidget = form.chartWidget;
    parts.superOnBtn = form.superOnBtn;
    parts.photoBtn = form.photoBtn;
    parts.fitScreenBtn = form.fitScreenBtn;
    parts.fullscreenBtn = form.fullscreenBtn;
    parts.saveBtn = form.saveBtn;
    parts.pdfBtn = form.pdfBtn;
    parts.mouseTrackBtn = form.mouseTrackBtn;
    // The one field taken from a container rather than a single pointer. It reflects the vector as
    // it is at this call, so separators appended to the form afterwards do not show up here.
    parts.separators = form.separators;
    parts.toolOptWidget = form.toolOptWidget;
    parts.isothermModelWidget = form.isothermModelWidget;
    parts.otherOptWidget = form.otherOptWidget;
    parts.transformOptWidget = form.transformOptWidget;
    parts.isoMenuBtn = form.isoMenuBtn;
    parts.moreTransformMenuBtn = form.moreTransformMenuBtn;
    parts.colorPaletteBtn = form.colorPaletteBtn;
    parts.leftOptBar = form.leftOptBar;
    parts.markToolWidget = form.markToolWidget;
    parts.leftBarSeparator1 = form.leftBarSeparator1;
    parts.imgModelWidget = form.imgModelWidget;
    parts.leftBarSeparator2 = form.leftBarSeparator2;
    parts.doodleBtn = form.doodleBtn;
    parts.doodleOptWidget = form.doodleOptWidget;
    parts.imageAdjustSetting = form.imageAdjustSetting;
    return parts;
}
