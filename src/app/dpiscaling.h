#pragma once

// The DPI rules of the main window.

// The DPI factor of a logical DPI: dpi / 96, at most 2.0, no lower bound.
float dpiFactor(double logicalDpi);
// Fixed width of the title bar's logo for a DPI factor.
int logoWidth(float dpiScale);
