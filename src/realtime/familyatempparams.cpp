/*
 * Gathers the small mappings around the family A parameter files: the download source from the
 * settings, the file names, the range of a gear and the record taken from a calculator. No
 * function here does any transfer or file access.
 */
#include "realtime/familyatempparams.h"

#include "base/systemsettings.h"
#include "records/imgtempparameterjson.h"
#include "tempcalc/qvokeatempcalculautil.h"

FamilyAParamSource defaultFamilyAParamSource()
{
    const SystemSettings &settings = SystemSettings::instance();
    FamilyAParamSource source;
    // The transfer limits are not touched and keep their defaults.
    source.folderUrl = QStringLiteral("ftp://") + settings.loginIp() + QStringLiteral("/userdata/apply/");
    source.credentials = settings.familyAParamFtpUser() + QLatin1Char(':') + settings.familyAParamFtpPassword();
    return source;
}

FamilyATempParamFiles familyATempParamFiles(const QString &folder, int tempType, int lensType)
{
    const QString prefix = folder + QLatin1Char('/');
    // Range 0 with lens 2 gives "temp_jx_param_1_2.txt" in the folder. The numbers are filled in
    // before the prefix is joined, so a percent sign in the folder path is left alone.
    return { prefix + QStringLiteral("temp_jx_param_%1_%2.txt").arg(tempType + 1).arg(lensType),
             prefix + QStringLiteral("temp_alg_param_%1_%2.txt").arg(tempType + 1).arg(lensType) };
}

int tempTypeOfGear(int tempGear)
{
    // Gears 2 and 102 give 1; any other value, such as 1 or 101, falls back to 0.
    return tempGear == 102 || tempGear == 2 ? 1 : 0;
}

ImgTempParameterJson familyAParamRecord(const QvoKeATempCalculaUtil &calc)
{
    ImgTempParameterJson record;
    record.setFRealFPA(double(calc.realFpaTemp()));
    record.setFBoardTemp(double(calc.boardTemp()));
    record.setLensGray(calc.lensGray());
    record.setFromDeviceParams(calc.paramRecordBytes(), calc.devType());
    // Base64 is pure ASCII, so the Latin-1 conversion loses nothing.
    record.setQvoKeAFristCalData(QString::fromLatin1(calc.config().toBase64()));
    return record;
}
