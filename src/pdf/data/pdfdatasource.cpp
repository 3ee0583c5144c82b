#include "pdf/data/pdfdatasource.h"

#include "base/devicefamily.h"
#include "base/units.h"

#include <QCoreApplication>

#include <cmath>

namespace {

constexpr char kContext[] = "PdfDataSource";
constexpr int kHistogramBins = 9;
const QString kWholeImageName = QStringLiteral("G");
const QString kDiffSeparator = QStringLiteral("\u25b3");

QString translated(const char *source)
{
    return QCoreApplication::translate(kContext, source);
}

bool selected(const QString &name, const QSet<QString> &include, const QSet<QString> &exclude)
{
    return include.contains(name) && (exclude.isEmpty() || !exclude.contains(name));
}

} // namespace

QString PdfDataSource::formatted(double celsius) const
{
    return formatTemperatureText(celsius, m_tempUnit, m_rangeLow, m_rangeHigh);
}

QString PdfDataSource::infoFieldName(int row) const
{
    switch (row) {
    case 0:
        return translated(QT_TRANSLATE_NOOP("PdfDataSource", "设备型号"));
    case 1:
        return translated(QT_TRANSLATE_NOOP("PdfDataSource", "序列号"));
    case 2:
        return translated(QT_TRANSLATE_NOOP("PdfDataSource", "红外分辨率"));
    case 3:
        return translated(QT_TRANSLATE_NOOP("PdfDataSource", "图像大小"));
    case 4:
        return translated(QT_TRANSLATE_NOOP("PdfDataSource", "拍摄时间"));
    case 5:
        return translated(QT_TRANSLATE_NOOP("PdfDataSource", "报告时间"));
    case 6:
        return translated(QT_TRANSLATE_NOOP("PdfDataSource", "最高温"));
    case 7:
        return translated(QT_TRANSLATE_NOOP("PdfDataSource", "最低温"));
    case 8:
        return translated(QT_TRANSLATE_NOOP("PdfDataSource", "平均温"));
    case 9:
        return translated(QT_TRANSLATE_NOOP("PdfDataSource", "发射率"));
    default:
        return QString();
    }
}

QString PdfDataSource::infoFieldValue(int row) const
{
    switch (row) {
    case 0:
        return m_deviceModel;
    case 1:
        return m_serialNumber;
    case 2:
        return m_irResolution;
    case 3:
        return m_imageSize;
    case 4:
        return m_shootingTime;
    case 5:
        return m_reportTime;
    case 6:
        return formatted(m_maxTemp);
    case 7:
        return formatted(m_minTemp);
    case 8:
        return formatted(m_avgTemp);
    case 9:
        return QString::number(m_emissivity, 'f', 2);
    default:
        return QString();
    }
}

QString PdfDataSource::paramFieldName(int row) const
{
    switch (row) {
    case 0:
        return translated(QT_TRANSLATE_NOOP("PdfDataSource", "发射率"));
    case 1:
        return translated(QT_TRANSLATE_NOOP("PdfDataSource", "反射温度"));
    case 2:
        return translated(QT_TRANSLATE_NOOP("PdfDataSource", "环境温度"));
    case 3:
        return translated(QT_TRANSLATE_NOOP("PdfDataSource", "相对湿度"));
    case 4:
        return translated(QT_TRANSLATE_NOOP("PdfDataSource", "目标距离"));
    case 5:
        return translated(QT_TRANSLATE_NOOP("PdfDataSource", "露点温度"));
    case 6:
        return translated(QT_TRANSLATE_NOOP("PdfDataSource", "大气透过率"));
    default:
        return QString();
    }
}

QString PdfDataSource::paramFieldValue(int row) const
{
    switch (row) {
    case 0:
        return QString::number(m_emissivity, 'f', 2);
    case 1:
        return temperatureText(m_reflectedTemp, m_tempUnit);
    case 2:
        return temperatureText(m_ambientTemp, m_tempUnit);
    case 3:
        return QString::number(m_humidity, 'f', 1) + QStringLiteral("%RH");
    case 4:
        return distanceText(m_distance, m_distanceUnit);
    case 5:
        return temperatureText(m_dewPointTemp, m_tempUnit);
    case 6:
        return QString::number(m_transmittance, 'f', 2);
    default:
        return QString();
    }
}

SendTempToolResult PdfDataSource::toolResult(const QString &name) const
{
    return m_toolResults.value(name, SendTempToolResult());
}

QList<PdfStatRow> PdfDataSource::toolTableRows(const QSet<QString> &include, const QSet<QString> &exclude) const
{
    QList<PdfStatRow> rows;
    if (selected(kWholeImageName, include, exclude))
        rows.append({ translated(QT_TRANSLATE_NOOP("PdfDataSource", "全图")), formatted(m_maxTemp),
                      formatted(m_minTemp), formatted(m_avgTemp) });
    for (const QString &name : m_toolNames) {
        if (!selected(name, include, exclude))
            continue;
        const SendTempToolResult result = toolResult(name);
        rows.append({ name, formatted(result.max), formatted(result.min), formatted(result.avg) });
    }
    return rows;
}

QList<PdfStatRow> PdfDataSource::diffTableRows(const QSet<QString> &include, const QSet<QString> &exclude) const
{
    QList<PdfStatRow> rows;
    for (const QString &entry : m_diffNames) {
        if (!selected(entry, include, exclude))
            continue;
        const QStringList parts = entry.split(kDiffSeparator, Qt::KeepEmptyParts);
        if (parts.size() != 2)
            continue;
        const SendTempToolResult a = toolResult(parts.at(0));
        const SendTempToolResult b = toolResult(parts.at(1));
        const auto difference = [this](float first, float second) {
            return unitTemperatureText(tempUnitDifference(first, second, m_tempUnit), m_tempUnit);
        };
        rows.append({ entry, difference(a.max, b.max), difference(a.min, b.min), difference(a.avg, b.avg) });
    }
    return rows;
}

PdfHistogramData PdfDataSource::histogramData(const QString &toolName) const
{
    PdfHistogramData data;
    const auto found = m_toolResults.constFind(toolName);
    if (found == m_toolResults.constEnd())
        return data;
    const SendTempToolResult &result = found.value();
    data.minText = formatted(result.min);
    data.maxText = formatted(result.max);
    data.avgText = formatted(result.avg);
    data.toolName = toolName;
    const float range = result.max - result.min;
    // A tool without measured extremes has no bins to lay out.
    if (isNoTemperature(result.max) || isNoTemperature(result.min) || !std::isfinite(range))
        return data;

    const bool narrow = range < 0.08f;
    // Whole hundredths; ceil already gives the integer part, so no huge span reaches an int.
    const float width = narrow ? 0.01f : std::ceil(range * 0.125f * 100.0f) / 100.0f;
    const float middle = result.min + range * 0.5f;
    float lower[kHistogramBins];
    float upper[kHistogramBins];
    for (int i = 0; i < kHistogramBins; ++i) {
        const float centre = narrow ? float(i - 4) * width + middle : result.min + float(i) * width;
        lower[i] = centre - width / 2.0f;
        upper[i] = centre + width / 2.0f;
        if (i % 2 == 0)
            data.tickLabels.append(QString::number(celsiusToTempUnit(centre, m_tempUnit), 'f', 2));
    }

    int counts[kHistogramBins] = {};
    for (const STempDataStruct &sample : result.tempDatas) {
        for (int i = 0; i < kHistogramBins; ++i) {
            if (lower[i] <= sample.temp && sample.temp < upper[i])
                ++counts[i];
        }
    }
    const int samples = result.tempDatas.size();
    for (int i = 0; i < kHistogramBins; ++i) {
        data.keys.append(i + 1);
        const double value = samples > 0 ? counts[i] * 100.0 / samples : 0.0;
        data.values.append(value);
        data.maxValue = std::max(data.maxValue, value);
    }
    return data;
}

PdfLineChartData PdfDataSource::lineChartData(const QString &toolName) const
{
    PdfLineChartData data;
    const auto found = m_toolResults.constFind(toolName);
    if (found == m_toolResults.constEnd())
        return data;
    const SendTempToolResult &result = found.value();
    data.keys.reserve(result.tempDatas.size());
    data.values.reserve(result.tempDatas.size());
    for (int i = 0; i < result.tempDatas.size(); ++i) {
        data.keys.append(i);
        data.values.append(celsiusToTempUnit(result.tempDatas.at(i).temp, m_tempUnit));
    }
    data.unitText = tempUnitSymbol(m_tempUnit);
    if (isNoTemperature(result.min) || isNoTemperature(result.max))
        return data;
    data.yLower = celsiusToTempUnit(double(result.min) - 0.2, m_tempUnit);
    data.yUpper = celsiusToTempUnit(double(result.max) + 0.2, m_tempUnit);
    return data;
}

void PdfDataSource::setDeviceType(int type)
{
    m_deviceType = type;
    m_displaySize = ::displaySize(type);
    m_irSize = ::irSize(type);
    m_centerPos = QPoint(m_displaySize.width() / 2, m_displaySize.height() / 2);
}

void PdfDataSource::setToolNames(const QStringList &names)
{
    m_toolNames = names;
    m_lineToolNames.clear();
    for (const QString &name : names) {
        if (name.startsWith(QLatin1Char('L')))
            m_lineToolNames.append(name);
    }
}

void PdfDataSource::setUnits(int tempUnit, int distanceUnit)
{
    m_tempUnit = tempUnit;
    m_distanceUnit = distanceUnit;
}
