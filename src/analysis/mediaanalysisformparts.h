#pragma once

// The widgets each panel of the media analysis page drives, taken from the page's form. GUI thread.

struct MediaAnalysisForm;
struct MediaExportsParts;
struct MediaOpenedFilesParts;
struct MediaPageLayoutParts;
struct MediaToolBarParts;
struct MediaToolResultsParts;

MediaToolResultsParts toolResultsParts(const MediaAnalysisForm &form);
MediaOpenedFilesParts openedFilesParts(const MediaAnalysisForm &form);
MediaExportsParts exportsParts(const MediaAnalysisForm &form);
MediaToolBarParts toolBarParts(const MediaAnalysisForm &form);
MediaPageLayoutParts pageLayoutParts(const MediaAnalysisForm &form);
