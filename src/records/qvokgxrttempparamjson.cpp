/*
 * Fills the message from one JSON object, handing the nested calibration to its own reader.
 */
#include "records/qvokgxrttempparamjson.h"

#include "records/recordjson.h"

using namespace RecordJson::Literals;

void QvoKgXRtTempParamJson::readJson(const QJsonObject &object)
{
    const QJsonValue lensInfo = object.value("lensInfo"_l1);
    // Without an object here, the calibration held so far stays.
    if (lensInfo.isObject())
        m_lensInfo.readJson(lensInfo.toObject());
    m_lensType = RecordJson::wholeNumber(object.value("lensType"_l1));
    m_tempMode = RecordJson::wholeNumber(object.value("tempMode"_l1));
}
