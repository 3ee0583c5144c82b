/*
 * Turns float temperatures into CSV text and prepares the grids that go into it. The row and grid
 * writers share one field formatter, build the whole text in a single buffer sized for the longest
 * field, and hand it to the device in one write. The grid helpers work in memory only: they
 * rearrange, collect or blank cells, and their results can then be passed to a writer. The file
 * saver opens a guarded file, lets a callback fill it and commits only when the callback returns
 * true.
 */
#include "graphics/tempcsvexport.h"

#include "base/units.h"
#include "base/writeguard.h"
#include "tempcalc/frametransform.h"

#include <QByteArray>
#include <QIODevice>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

namespace tempcsvexport {

namespace {

// Enough for any float in "%.2f" and its comma.
constexpr int kFieldCapacity = 64;

// Below this magnitude value × 100 fits an integer; beyond it snprintf formats the value.
constexpr double kDirectLimit = 1e15;

// Appends "v," to out, exactly as "%.2f," would write it; returns the new end. A float times 100 is
// exact in double, so rounding it half to even gives printf's rounding of the value itself.
char *appendField(char *out, float celsius, int unit)
{
    // Narrowing back to float after the conversion keeps the later product exact: 24 significant
    // bits times 100, a 7-bit number, need at most 31 of a double's 53.
    const float value = float(celsiusToTempUnit(double(celsius), unit));
    if (std::isnan(value)) {
        std::memcpy(out, "nan,", 4);
        return out + 4;
    }
    const double v = double(value);
    // Infinities also take this branch. The largest float has 39 integer digits, so with sign,
    // point, decimals and comma it still fits the field capacity.
    if (!(std::abs(v) < kDirectLimit))
        return out + std::snprintf(out, kFieldCapacity, "%.2f,", v);
    // The sign bit is tested instead of v < 0 so that negative zero and tiny negatives keep their
    // minus: -0.001 gives "-0.00", as printf does.
    if (std::signbit(v))
        *out++ = '-';
    // In the default rounding mode ties go to the even digit: 36.625 becomes 3662.5, then 3662,
    // and is written as "36.62".
    auto hundredths = static_cast<unsigned long long>(std::nearbyint(std::abs(v) * 100.0));
    char digits[24];
    int n = 0;
    digits[n++] = char('0' + hundredths % 10);
    hundredths /= 10;
    digits[n++] = char('0' + hundredths % 10);
    hundredths /= 10;
    // Digits are collected from the lowest up. Running at least once supplies the zero before the
    // point: 5 hundredths give the digits 5, 0, 0 and the text "0.05".
    do {
        digits[n++] = char('0' + hundredths % 10);
        hundredths /= 10;
    } while (hundredths != 0);
    while (n > 2)
        *out++ = digits[--n];
    *out++ = '.';
    *out++ = digits[1];
    *out++ = digits[0];
    *out++ = ',';
    return out;
}

bool writeAll(QIODevice &device, const QByteArray &text)
{
    // A short write counts as a failure too, not only the device's -1.
    return device.write(text) == text.size();
}

} // namespace

bool writeRow(QIODevice &device, const float *values, int count, int unit)
{
    // A count of zero or less still leaves room for the line feed, so the row becomes an empty
    // line.
    QByteArray text(qMax(count, 0) * kFieldCapacity + 1, Qt::Uninitialized);
    char *out = text.data();
    for (int i = 0; i < count; ++i)
        out = appendField(out, values[i], unit);
    *out++ = '\n';
    text.truncate(int(out - text.constData()));
    return writeAll(device, text);
}

bool writeGrid(QIODevice &device, const QVector<float> &values, int width, int height, const QTransform &orientation,
               int unit)
{
    // Only the size comes from the transform; the values must already be laid out in it. A 4 × 3
    // grid under a quarter turn is read as 3 columns by 4 rows.
    const QSize size = orientation.mapRect(QRect(0, 0, width, height)).size();
    const qint64 cells = qint64(size.width()) * size.height();
    if (size.width() < 0 || size.height() < 0 || cells > values.size())
        return false;
    QByteArray text(int(cells * kFieldCapacity + size.height()), Qt::Uninitialized);
    char *out = text.data();
    const float *row = values.constData();
    for (int i = 0; i < size.height(); ++i, row += size.width()) {
        for (int j = 0; j < size.width(); ++j)
            out = appendField(out, row[j], unit);
        *out++ = '\n';
    }
    text.truncate(int(out - text.constData()));
    return writeAll(device, text);
}

QSize orientGrid(const QVector<float> &values, int width, int height, const QTransform &orientation,
                 QVector<float> &dest)
{
    // The cells are moved bit for bit as 32-bit integers.
    static_assert(sizeof(float) == sizeof(qint32), "float cells travel as 32-bit integers");
    // Copying the bytes into an integer vector avoids reading floats through an integer pointer,
    // which the aliasing rules forbid.
    QVector<qint32> bits(values.size());
    std::memcpy(bits.data(), values.constData(), std::size_t(values.size()) * sizeof(float));
    QVector<qint32> turned;
    const QSize size = transformIntBuffer(bits.constData(), width, height, orientation, turned);
    dest.resize(turned.size());
    std::memcpy(dest.data(), turned.constData(), std::size_t(turned.size()) * sizeof(float));
    return size;
}

AreaGrid areaGrid(const QVector<STempDataStruct> &samples)
{
    AreaGrid grid;
    if (samples.isEmpty())
        return grid;
    grid.rows = 1;
    for (int i = 1; i < samples.size(); ++i) {
        if (samples.at(i).y != samples.at(i - 1).y)
            ++grid.rows;
    }
    // There are never more rows than samples, so this is at least 1. Seven samples in two rows
    // give 3 columns, and the seventh sample is left out.
    grid.columns = samples.size() / grid.rows;
    const int cells = grid.columns * grid.rows;
    grid.values.resize(cells);
    for (int i = 0; i < cells; ++i)
        grid.values[i] = samples.at(i).temp;
    return grid;
}

void blankShields(QVector<float> &frame, int width, int height, const QVector<QRectF> &shields, const SceneScale &scale)
{
    // Positive scales are needed for the divisions below, and the size check keeps the row writes
    // inside the frame.
    if (frame.size() < qint64(width) * height || scale.sx <= 0 || scale.sy <= 0)
        return;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The first and last cell whose position (i × step) lies in [low, high].
    const auto range = [](double low, double high, double step, int count) {
        // The quotient may be off by a rounding error, so the search starts one cell early and
        // steps by the exact test. For [10, 20] and step 4 it starts at 2 (position 8) and stops
        // at 3 (position 12).
        int first = int(qBound(0.0, std::ceil(low / step) - 1, double(count)));
        while (first < count && first * step < low)
            ++first;
        // Likewise from one cell late: 6 (position 24) steps back to 5 (position 20). A range left
        // of cell 0 ends at -1 and one beyond the last cell starts at count, so the fill loops
        // then do nothing.
        int last = int(qBound(-1.0, std::floor(high / step) + 1, double(count - 1)));
        while (last >= 0 && last * step > high)
            --last;
        return std::make_pair(first, last);
    };
    for (const QRectF &shield : shields) {
        const QRectF r = shield.normalized();
        const auto [x0, x1] = range(r.left(), r.right(), double(scale.sx), width);
        const auto [y0, y1] = range(r.top(), r.bottom(), double(scale.sy), height);
        for (int y = y0; y <= y1; ++y) {
            float *row = frame.data() + qint64(y) * width;
            for (int x = x0; x <= x1; ++x)
                row[x] = nan;
        }
    }
}

bool saveWhole(const QString &path, const std::function<bool(QIODevice &)> &write)
{
    GuardedSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!write(file)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace tempcsvexport
