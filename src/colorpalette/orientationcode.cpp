/*
 * Reduces a transform to four signs and looks them up in a table of eight rows, so scale and
 * translation play no part.
 */
#include "colorpalette/orientationcode.h"

#include <QTransform>

#include <array>

namespace {

int sign(double value)
{
    // Exact comparison without tolerance: a residue such as 1e-17 counts as 1 and can keep a
    // quarter turn from matching.
    return (value > 0) - (value < 0);
}

// Signs of m11, m12, m21, m22 per code, in the order the codes are tried.
struct OrientationRow {
    int code;
    std::array<int, 4> signs;
};
constexpr std::array<OrientationRow, 8> kOrientationRows { {
    { 0, { 1, 0, 0, 1 } },
    { 2, { 0, 1, -1, 0 } },
    { 4, { -1, 0, 0, -1 } },
    { 6, { 0, -1, 1, 0 } },
    { 1, { -1, 0, 0, 1 } },
    { 3, { 0, 1, 1, 0 } },
    { 5, { 1, 0, 0, -1 } },
    { 7, { 0, -1, -1, 0 } },
} };

} // namespace

std::optional<int> orientationCode(const QTransform &transform)
{
    const std::array<int, 4> signs { sign(transform.m11()), sign(transform.m12()), sign(transform.m21()),
                                     sign(transform.m22()) };
    // The eight sign rows are distinct, so at most one matches. Signs (0, 1, -1, 0) give code 2,
    // while a 45 degree turn has no zero and matches none.
    for (const OrientationRow &row : kOrientationRows) {
        if (row.signs == signs)
            return row.code;
    }
    return std::nullopt;
}

int transformToOrientationCode(const QTransform &transform)
{
    // Callers that must tell upright from unmatched need orientationCode, as both end as 0 here.
    return orientationCode(transform).value_or(0);
}
