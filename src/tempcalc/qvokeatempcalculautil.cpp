/*
 * Turns raw counts into temperatures by running a KX engine and then correcting its output. A
 * configuration block sets up the engine; a parameter record supplies the base temperature, the
 * atmosphere and the later stages. calculate copies the counts, lets the engine convert them,
 * drops its header, then applies the environment, black-body and distance corrections, each to the
 * result of the one before. The engine keeps its state between calls, so a frame's board and
 * focal-plane temperatures must be set before it is converted, as calculateWithFrameTemps does.
 */
#include "tempcalc/qvokeatempcalculautil.h"

#include "records/imgtempparameterjson.h"
#include "tempcalc/blackbodycorrection.h"
#include "tempcalc/distancepolynomial.h"
#include "tempcalc/kxinternal.h"
#include "tempcalc/tempcalclog.h"
#include "tempcalc/tempengine.h"
#include "tempcalc/truncation.h"

#include <QFile>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace {

// Must match the number of floats KXGetTemp puts before the temperatures.
constexpr int kHeaderSize = 20;
const QVector<float> kIdentityLensGray { 3500.0f, 4500.0f, 10000.0f, 3500.0f, 4500.0f, 10000.0f };

// The first values of from, as many as fit into to.
template<std::size_t N> void copyPrefix(const QVector<float> &from, std::array<float, N> &to)
{
    // A shorter list leaves the rest of to at its earlier values; a longer one is cut.
    std::copy_n(from.constBegin(), std::min<int>(from.size(), int(N)), to.begin());
}

// Gain and offset of the environment compensation for a reference focal-plane temperature r
// and the frame's p.
struct EnvCompensation {
    float gain = 0.0f;
    float offset = 0.0f;
    bool referenceAbove = false;
};

// The pairs run from the widest band with r above p (index 0) to the narrowest (8), then from the
// narrowest with r below p (10) to the widest (18). With limits 2, 5, 10, 20 and p = 24, r = 30
// differs by 6, which is band 2 and index 8 - 4 = 4; r = 18 gives index 10 + 4 = 14.
EnvCompensation envCompensationFor(const QvoKeAParamRecord &record, float r, float p)
{
    const double delta = std::fabs(double(r) - double(p));
    const std::array<float, 4> &bands = record.envBands;
    // Starts past the last limit, so a difference beyond all limits, or a NaN, uses an outermost
    // pair. The first limit not exceeded wins, so the limits need ascending order.
    int band = int(bands.size());
    for (int i = 0; i < int(bands.size()); ++i) {
        if (delta <= double(bands[i])) {
            band = i;
            break;
        }
    }
    const std::array<float, 20> &e = record.envCompensations;
    EnvCompensation c;
    c.referenceAbove = band == 0 ? r >= p : r > p;
    const int index = c.referenceAbove ? 8 - 2 * band : 10 + 2 * band;
    c.gain = e[index];
    c.offset = e[index + 1];
    return c;
}

} // namespace

QvoKeATempCalculaUtil::QvoKeATempCalculaUtil(QObject *parent)
    : QObject(parent)
{
    KXCreateInstance(&m_engine);
    // Needs the engine created above, since the table is handed straight to it.
    setLensGray(kIdentityLensGray);
}

QvoKeATempCalculaUtil::~QvoKeATempCalculaUtil()
{
    if (m_engine)
        KX_DeleteInstance(&m_engine);
}

// The result speaks for the configuration file alone: a missing or short parameter file keeps the
// present record. The engine does not see a newly read record until setGlobalParameters and
// applyBaseTemp pass its values on.
bool QvoKeATempCalculaUtil::loadConfigFiles(const QString &configPath, const QString &paramPath, int devType)
{
    m_devType = devType;
    bool ok = false;
    QFile configFile(configPath);
    if (configFile.open(QIODevice::ReadOnly)) {
        m_config = configFile.readAll();
        ok = readConfigTwice();
    }

    QFile paramFile(paramPath);
    if (paramFile.open(QIODevice::ReadOnly)) {
        QvoKeAParamRecord::Bytes bytes {};
        const qint64 got = paramFile.read(reinterpret_cast<char *>(bytes.data()), QvoKeAParamRecord::kSize);
        if (got == QvoKeAParamRecord::kSize) {
            // These four fields are the ones setGlobalParameters writes, so values set earlier
            // outlive the loading of a file.
            const QvoKeAParamRecord kept = m_record;
            m_record = QvoKeAParamRecord::fromBytes(bytes);
            m_record.emissivity = kept.emissivity;
            m_record.distance = kept.distance;
            m_record.reflectedTemp = kept.reflectedTemp;
            m_record.humidity = kept.humidity;
        }
    }
    return ok;
}

bool QvoKeATempCalculaUtil::init(const QByteArray &config, const QVector<float> &envCompensations,
                                 const QVector<float> &blackTemps, const QVector<float> &distanceTable,
                                 const QVector<float> &lensGray, const QVector<float> &envBands, int devType,
                                 bool fixedBase, float fixedBaseTemp, bool fastenFpa, float fastenFpaTemp,
                                 int blackCount, float boardTemp, float realFpaTemp, float calDistance,
                                 float calFpaTemp, float emissivity, float reflectedTemp, float ambientTemp,
                                 float airTemp, float humidity, float distance)
{
    // Both values are ignored, here and in setGlobalParameters, so the zeros passed to it below
    // have no effect; the engine gets the record's ambientTemp and airTemp.
    Q_UNUSED(ambientTemp)
    Q_UNUSED(airTemp)
    m_devType = devType;
    m_record.fixedBase = fixedBase;
    m_record.fixedBaseTemp = fixedBaseTemp;
    m_record.fastenFpa = fastenFpa;
    m_record.blackCount = blackCount;
    m_record.fastenFpaTemp = fastenFpaTemp;
    m_config = config;
    // Read before the lens, atmosphere and base temperature calls, which thus have the last word
    // in the engine. A refused block does not stop the remaining setup.
    const bool ok = readConfigTwice();
    copyPrefix(envCompensations, m_record.envCompensations);
    copyPrefix(blackTemps, m_record.blackTemps);
    copyPrefix(distanceTable, m_record.distanceTable);
    // Any length but four keeps the previous limits, as a partly replaced set could lose its
    // ascending order.
    if (envBands.size() == int(m_record.envBands.size()))
        copyPrefix(envBands, m_record.envBands);
    m_record.calFpaTemp = calFpaTemp;
    m_record.calDistance = calDistance;
    setLensGray(lensGray);
    m_record.distance = distance;
    setGlobalParameters(emissivity, reflectedTemp, 0.0f, 0.0f, humidity, distance);
    m_boardTemp = boardTemp;
    m_realFpaTemp = realFpaTemp;
    // Comes last because it reads the board and focal-plane temperatures and the record's fixed
    // base.
    applyBaseTemp();
    return ok;
}

bool QvoKeATempCalculaUtil::initFromPhotoParameters(const ImgTempParameterJson &p)
{
    // fromBase64 skips invalid characters by default, so damaged text is noticed, if at all, when
    // the block is parsed.
    const QByteArray config = QByteArray::fromBase64(p.qvoKeAFristCalData().toUtf8());
    return init(config, p.fEnvCompensations(), p.fBlackTemps(), p.fDistanceTables(), p.lensGray(), p.fenvValue(),
                p.devType(), p.bFixedBaseTemp(), p.fFixedBaseTemp(), p.bIsFastenFpa(), p.fFastenFpa(), p.nblackTemp(),
                float(p.fBoardTemp()), float(p.fRealFPA()), float(p.fCalDistance()), float(p.fCalFPA()), float(p.ems()),
                float(p.reflexTemp()), float(p.ambientTemp()), float(p.airTemp()), float(p.humidity()),
                float(p.targetDistance()));
}

QByteArray QvoKeATempCalculaUtil::paramRecordBytes() const
{
    const QvoKeAParamRecord::Bytes bytes = m_record.toBytes();
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), int(bytes.size()));
}

void QvoKeATempCalculaUtil::setGlobalParameters(float emissivity, float reflectedTemp, float ambientTemp, float airTemp,
                                                float humidity, float distance)
{
    Q_UNUSED(ambientTemp)
    Q_UNUSED(airTemp)
    m_record.emissivity = emissivity;
    m_record.reflectedTemp = reflectedTemp;
    m_record.humidity = truncateToInt(humidity);
    m_record.distance = distance;
    // The distance is not passed on: the engine's transmittance stays at 1 m, and
    // m_record.distance acts only in applyCorrections.
    KXSetGlobalParameters3(m_engine, m_record.ambientTemp, float(m_record.humidity), m_record.emissivity,
                           m_record.reflectedTemp, m_record.airTemp);
}

bool QvoKeATempCalculaUtil::isUsableLensGray(const QVector<float> &values)
{
    if (values.size() < 6)
        return false;
    const std::optional<std::array<float, 4>> coefs = TempEngine::lensCoefficients(values.constData(), values.size());
    // Without coefficients there are no lines to check, so the table is accepted.
    if (!coefs)
        return true;
    const auto usable = [](float slope, float offset) {
        // The sum bounds slope x count + offset for every 16-bit count, whatever the signs: slope
        // 1 and offset -200 give 65735. A NaN fails the comparison and is refused.
        return slope != 0.0f && std::fabs(slope) * 65535.0f + std::fabs(offset) < kCountTruncationLimit;
    };
    const std::array<float, 4> &k = *coefs;
    return usable(k[0], k[1]) && usable(k[2], k[3]);
}

void QvoKeATempCalculaUtil::setLensGray(const QVector<float> &values)
{
    // A refused table leaves the former one in force, both in m_lensGray and in the engine.
    if (!isUsableLensGray(values)) {
        qCDebug(lcTempCalc) << "lens table refused:" << values;
        return;
    }
    m_lensGray = values;
    KXSetLensGray(m_engine, m_lensGray.constData(), m_lensGray.size());
}

void QvoKeATempCalculaUtil::calculateWithFrameTemps(const uint16_t *raw, int width, int height, float boardTemp,
                                                    float realFpaTemp, float *out)
{
    m_boardTemp = boardTemp;
    m_realFpaTemp = realFpaTemp;
    applyBaseTemp();
    calculate(raw, width, height, out);
}

void QvoKeATempCalculaUtil::calculate(const uint16_t *raw, int width, int height, float *out)
{
    if (!raw || !out || width <= 0 || height <= 0)
        return;
    // Widened before multiplying, so the product cannot overflow int.
    const int64_t pixels = int64_t(width) * height;
    // The engine may rewrite its counts, and raw is const, so it works on a copy. Both buffers are
    // members, so later frames can reuse their memory.
    m_rawCopy.assign(raw, raw + pixels);
    m_engineOut.assign(std::size_t(kHeaderSize + pixels), 0.0f);
    KXGetTemp(m_engine, m_rawCopy.data(), width, height, m_engineOut.data());
    std::copy(m_engineOut.begin() + kHeaderSize, m_engineOut.end(), out);
    applyCorrections(out, pixels);
}

bool QvoKeATempCalculaUtil::readConfigTwice()
{
    const auto *block = reinterpret_cast<const unsigned char *>(m_config.constData());
    const auto size = std::size_t(m_config.size());
    // The second read settles the curve on the block's own reference temperature.
    kxReadDataSized(m_engine, block, size);
    // The bytes are the same, so a block refused by the first read is refused again and its
    // message appears twice.
    return kxReadDataSized(m_engine, block, size);
}

void QvoKeATempCalculaUtil::applyBaseTemp()
{
    // Without a fixed base, a board at 30 degrees gives a base temperature of 44.
    const float base = m_record.fixedBase ? m_record.fixedBaseTemp : m_boardTemp + 14.0f;
    KXSetBaseTemp(m_engine, base, m_realFpaTemp);
}

void QvoKeATempCalculaUtil::applyCorrections(float *temps, int64_t pixels) const
{
    const float r = m_record.fastenFpa ? m_record.fastenFpaTemp : m_record.calFpaTemp;
    const float p = m_realFpaTemp;
    const EnvCompensation env = envCompensationFor(m_record, r, p);
    const float g = env.gain;
    const float c = env.offset;
    // The branch carries the sign, so diff is not negative in either: t becomes t + diff x (t x g
    // + c). With diff 6, g 0.01 and c 0.1, 50 becomes 50 + 3 + 0.6 = 53.6.
    if (env.referenceAbove) {
        const float diff = r - p;
        for (int64_t i = 0; i < pixels; ++i)
            temps[i] = diff * temps[i] * g + temps[i] + diff * c;
    } else {
        const float diff = p - r;
        for (int64_t i = 0; i < pixels; ++i)
            temps[i] = temps[i] * diff * g + temps[i] + diff * c;
    }

    const int count = m_record.blackCount;
    // blackCount counts values, two per point, so 4 means two points. Any other count, 0 included,
    // skips the stage.
    if (count == 2 || count == 4 || count == 6 || count == 8) {
        const BlackBodyCorrection black
            = BlackBodyCorrection::fromTable(m_record.blackTemps.data(), count / 2, count / 2);
        for (int64_t i = 0; i < pixels; ++i)
            temps[i] = black.apply(temps[i]);
    }

    // Built anew for each frame, so a changed distance acts from the next calculate on.
    const DistancePolynomial distance(m_record.distanceTable, m_record.distance, m_record.calDistance);
    if (distance.isOn()) {
        for (int64_t i = 0; i < pixels; ++i)
            temps[i] = distance.apply(temps[i]);
    }
}
