/*
 * Scales by DPI over 96; 96 DPI gives a 161-pixel logo.
 */
#include "app/dpiscaling.h"

#include "base/devicefamily.h"

float dpiFactor(double logicalDpi)
{
    return clampDpiScale(static_cast<float>(logicalDpi / 96.0));
}

int logoWidth(float dpiScale)
{
    return static_cast<int>(dpiScale * 202 * 0.8);
}
