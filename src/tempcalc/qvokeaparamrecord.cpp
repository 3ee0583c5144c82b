/*
 * Converts the record to and from its 214-byte form. Reader and writer use one table of offsets,
 * so a change of layout has to touch the table and both methods together. The reserved words are
 * carried through unchanged, so reading and rewriting a file keeps them.
 */
#include "tempcalc/qvokeaparamrecord.h"

#include "tempcalc/littleendian.h"

namespace {

// Each offset is the previous one plus that field's size: 20 floats from 44 end at 44 + 80 = 124,
// where the bands begin.
enum Offset : std::size_t {
    Reserved0 = 0,
    BlackCount = 4,
    Reserved8 = 8,
    Emissivity = 12,
    Distance = 16,
    CalDistance = 20,
    ReflectedTemp = 24,
    Humidity = 28,
    AmbientTemp = 32,
    AirTemp = 36,
    CalFpaTemp = 40,
    EnvCompensations = 44,
    EnvBands = 124,
    BlackTemps = 140,
    DistanceTable = 172,
    FixedBase = 204,
    // The one-byte flag before it leaves this float unaligned, so it must go through the byte-wise
    // reader and writer. The second flag puts the last float at 210, ending at 214.
    FixedBaseTemp = 205,
    FastenFpa = 209,
    FastenFpaTemp = 210,
};

} // namespace

QvoKeAParamRecord QvoKeAParamRecord::fromBytes(const Bytes &bytes)
{
    // The fixed size of Bytes stands in for the length check the reader leaves to its caller.
    const LittleEndianReader in(bytes.data());
    QvoKeAParamRecord r;
    r.reserved0 = in.word(Reserved0);
    r.blackCount = in.integer(BlackCount);
    r.reserved8 = in.word(Reserved8);
    r.emissivity = in.real(Emissivity);
    r.distance = in.real(Distance);
    r.calDistance = in.real(CalDistance);
    r.reflectedTemp = in.real(ReflectedTemp);
    r.humidity = in.integer(Humidity);
    r.ambientTemp = in.real(AmbientTemp);
    r.airTemp = in.real(AirTemp);
    r.calFpaTemp = in.real(CalFpaTemp);
    in.reals(EnvCompensations, r.envCompensations.data(), r.envCompensations.size());
    in.reals(EnvBands, r.envBands.data(), r.envBands.size());
    in.reals(BlackTemps, r.blackTemps.data(), r.blackTemps.size());
    in.reals(DistanceTable, r.distanceTable.data(), r.distanceTable.size());
    r.fixedBase = bytes[FixedBase] != 0;
    r.fixedBaseTemp = in.real(FixedBaseTemp);
    r.fastenFpa = bytes[FastenFpa] != 0;
    r.fastenFpaTemp = in.real(FastenFpaTemp);
    return r;
}

QvoKeAParamRecord::Bytes QvoKeAParamRecord::toBytes() const
{
    Bytes bytes {};
    const LittleEndianWriter out(bytes.data());
    out.word(Reserved0, reserved0);
    out.integer(BlackCount, blackCount);
    out.word(Reserved8, reserved8);
    out.real(Emissivity, emissivity);
    out.real(Distance, distance);
    out.real(CalDistance, calDistance);
    out.real(ReflectedTemp, reflectedTemp);
    out.integer(Humidity, humidity);
    out.real(AmbientTemp, ambientTemp);
    out.real(AirTemp, airTemp);
    out.real(CalFpaTemp, calFpaTemp);
    out.reals(EnvCompensations, envCompensations.data(), envCompensations.size());
    out.reals(EnvBands, envBands.data(), envBands.size());
    out.reals(BlackTemps, blackTemps.data(), blackTemps.size());
    out.reals(DistanceTable, distanceTable.data(), distanceTable.size());
    // A flag byte of 2 in a file comes back as 1, so such a file is not reproduced byte for byte.
    bytes[FixedBase] = fixedBase ? 1 : 0;
    out.real(FixedBaseTemp, fixedBaseTemp);
    bytes[FastenFpa] = fastenFpa ? 1 : 0;
    out.real(FastenFpaTemp, fastenFpaTemp);
    return bytes;
}
