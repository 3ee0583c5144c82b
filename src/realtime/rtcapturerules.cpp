/*
 * Answers how large, how fast and how long a recording may be and whether the volume has room for
 * it, from arguments and constants alone. The functions keep no state and do not call one another,
 * so the caller measures free space and elapsed time itself.
 */
#include "realtime/rtcapturerules.h"

#include "base/devicefamily.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kFpsReferencePixels = 327680.0;
constexpr int kMinPlainFps = 15;
constexpr int kMaxPlainFps = 30;

} // namespace

QSize plainRecordSize(QSize shown)
{
    const auto even = [](int side) { return side % 2 != 0 ? side - 1 : side; };
    return { even(std::max(0, shown.width())), even(std::max(0, shown.height())) };
}

int plainRecordFps(QSize size)
{
    const double pixels = double(size.width()) * double(size.height());
    if (!(pixels > 0.0))
        return kMaxPlainFps;
    // 640 × 512 gives exactly 30; 800 × 600 gives 20.48, cut to 20; 1920 × 1080 gives 4, raised to
    // 15.
    const double rate = std::trunc(kFpsReferencePixels / pixels * 30.0);
    return int(std::clamp(rate, double(kMinPlainFps), double(kMaxPlainFps)));
}

int recordTimeLimitSeconds(int vModel, int vDuration)
{
    if (vModel == 0)
        return INT_MAX;
    // Widened before multiplying, since more than 35,791,394 minutes would overflow an int; a
    // negative duration becomes 0.
    return int(std::clamp(qint64(vDuration) * 60, qint64(0), qint64(INT_MAX)));
}

bool lacksRoomToStart(bool radiometric, qint64 bytesAvailable)
{
    return bytesAvailable < (radiometric ? kRadiometricRecordMinFreeBytes : kPlainRecordMinFreeBytes);
}

bool lowSpaceWhileRecording(bool radiometric, qlonglong seconds, qint64 bytesAvailable, qint64 recordedBytes)
{
    if (radiometric)
        return seconds % kRadiometricSpaceCheckSeconds == 0
            && bytesAvailable < recordedBytes + kRadiometricRecordMinFreeBytes;
    return seconds % kPlainSpaceCheckSeconds == 0 && bytesAvailable < kPlainRecordMinFreeBytes;
}

RadiometricRecordPlan radiometricRecordPlan(int devType)
{
    // A type of none of the three families keeps the defaults, so its call stays None.
    RadiometricRecordPlan plan;
    if (isFamilyB(devType)) {
        plan.call = RadiometricRecordPlan::Call::SideFile;
        plan.secondStream = QSize(1024, 738);
        plan.recordEvery = 15;
    } else if (isFamilyA(devType)) {
        plan.call = RadiometricRecordPlan::Call::SideFile;
        plan.recordEvery = 2;
    } else if (isFamilyC(devType)) {
        plan.call = RadiometricRecordPlan::Call::Sei;
        plan.secondStream = QSize(960, 720);
        plan.recordEvery = 2;
    }
    return plan;
}
