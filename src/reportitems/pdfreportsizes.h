#pragma once

#include <cmath>

// Report sizes derived from a page's dots per inch (24, 34, 15 and 7 px at 100 dpi).
namespace PdfReportSizes {

inline int rowHeight(double dpi)
{
    return int(std::ceil(dpi * 0.236));
}

inline int titleHeight(double dpi)
{
    return rowHeight(dpi) + 10;
}

inline int titleFontSize(double dpi)
{
    return int(std::ceil(dpi * 0.145));
}

inline int titlePadding(double dpi)
{
    return int(dpi * 0.0748);
}

} // namespace PdfReportSizes
