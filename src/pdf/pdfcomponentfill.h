#pragma once

#include "reportitems/pdfcomponentinfo.h"

class PdfProxyWidget;

// The two records a page makes of an item, chosen by the item's stored item type; an item of an unknown type
// leaves the record unchanged. Both leave type and rect as the caller set them. GUI thread.

// What an item needs to be rebuilt on another page.
void componentInfoOf(const PdfProxyWidget *item, PdfComponentInfo &info);
// What the item's property panel edits.
void selectionInfoOf(const PdfProxyWidget *item, PdfComponentInfo &info);
