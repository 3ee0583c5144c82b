/*
 * Moves calibration values between a saved calibration record and the plain block that the
 * conversions read. A block starts from built-in defaults, is overwritten by fillFromAdjustParam
 * and goes back into a record through writeToAdjustParam.
 */
#include "tempcalc/tempcalibparams.h"

#include "base/devicefamily.h"
#include "records/savetempadjustparam.h"

// setTemp and recTemp pair up by index, so the set point 80 belongs to the recorded 76.73. envTemp
// is left empty here.
TempCalibParams::TempCalibParams()
    : lenGray({ 3000, 4500, 10000, 13000, 3000, 4500, 10000, 13000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 })
    , diffTable(SaveTempAdjustParam::defaultDiffTable())
    , envCompensation(SaveTempAdjustParam::kEnvCompensationCount, 0.0f)
    , setTemp({ -10, 20, 80, 120, 0, 0, 0, 0, 0, 0 })
    , recTemp({ -8, 20.3f, 76.73f, 114.35f, 0, 0, 0, 0, 0, 0 })
    , bDiffTable(SaveTempAdjustParam::defaultBDiffTable())
    , baseTempCom(SaveTempAdjustParam::kBaseTempComCount, 0.0f)
    , bGaryCompensation(SaveTempAdjustParam::kMaxGaryCompensationRead, 0.0f)
{ }

// For device types outside the 384-pixel scheme, calCount, baseGrayCorr and envTemp keep whatever
// the block held before, so a reused block carries them over from its previous record.
void TempCalibParams::fillFromAdjustParam(int devType, const SaveTempAdjustParam &param)
{
    lenGray = param.lenGrays();
    envCompensation = param.envCompensations();
    diffTable = param.diffTables();
    setTemp = param.setTemps();
    recTemp = param.recTemps();
    bDiffTable = param.bDiffTable();
    baseTemp = param.baseTemp();
    calFPA = param.calFPA();
    caliDistance = param.caliDistance();
    calEnvitemper = param.calEnvitemper();
    calHum = param.calHum();
    calLongDistTrans = param.calLongDistTrans();
    longDistTrans = param.longDistTrans();
    calemis = param.calemis();
    calAtmosTemper = param.calAtmosTemper();
    calReftemper = param.calReftemper();
    // Replaces a value given through setRealFpaTemp, so a frame's own FPA temperature has to be
    // set after the fill.
    realFpaTemp = param.realFpaTemp();
    bEnable = param.bEnable();
    baseTempCom = param.baseTempComs();
    bGaryCompensation = param.bGaryCompensations();
    if (isFamilyC384(devType)) {
        calCount = param.calCount();
        baseGrayCorr = param.baseGrayCorr();
        envTemp = param.envTemps();
    }
}

void TempCalibParams::writeToAdjustParam(SaveTempAdjustParam &param) const
{
    param.setLenGrays(lenGray);
    param.setEnvCompensations(envCompensation);
    param.setDiffTables(diffTable);
    param.setSetTemps(setTemp);
    param.setRecTemps(recTemp);
    param.setBDiffTable(bDiffTable);
    param.setBaseTemp(baseTemp);
    param.setCalFPA(calFPA);
    param.setCaliDistance(caliDistance);
    param.setCalEnvitemper(calEnvitemper);
    param.setCalHum(calHum);
    param.setCalLongDistTrans(calLongDistTrans);
    param.setLongDistTrans(longDistTrans);
    param.setCalemis(calemis);
    param.setCalAtmosTemper(calAtmosTemper);
    param.setCalReftemper(calReftemper);
    param.setBEnable(bEnable);
    param.setBaseTempComs(baseTempCom);
    param.setBGaryCompensations(bGaryCompensation);
    // No device type is checked here: a fresh block filled for another type writes 0, 0 and an
    // empty list.
    param.setCalCount(calCount);
    param.setBaseGrayCorr(baseGrayCorr);
    param.setEnvTemps(envTemp);
}
