/*
 * Moves a calibration record between its members and flat JSON keys, where a table entry has a key
 * of its own made of a prefix and an index. The small helpers build those keys and loop over the
 * tables, and readJson and writeJson apply them in the same order, so a new field needs a line in
 * both. Fixed tables pass through fittedTable in their setters and are read in place, which keeps
 * their length constant. The two open lists, bGaryCompensation and envTemp, take their length from
 * the data instead.
 */
#include "records/savetempadjustparam.h"

#include "records/recordjson.h"

using namespace RecordJson::Literals;

namespace {

// Joins prefix and index without padding or separator: "setTemp" and 3 give "setTemp3".
QByteArray indexedKey(const char *prefix, int index)
{
    return QByteArray(prefix) + QByteArray::number(index);
}

// The table is stored flat but keyed as pair and position: entry 5 becomes "diffTable_2_1", and
// the last entry, 47, becomes "diffTable_23_1".
QByteArray diffTableKey(int entry)
{
    return "diffTable_" + QByteArray::number(entry / 2) + '_' + QByteArray::number(entry % 2);
}

// Keeps the table at its count: a longer vector is cut, a shorter one padded from the defaults.
QVector<float> fittedTable(const QVector<float> &values, const QVector<float> &defaults)
{
    // Starting from the defaults fixes the length of the result. An empty input returns them
    // unchanged; three values for a table of ten replace entries 0 to 2.
    QVector<float> table = defaults;
    const int count = qMin(values.size(), defaults.size());
    for (int i = 0; i < count; ++i)
        table[i] = values.at(i);
    return table;
}

void readTable(const QJsonObject &object, const char *prefix, QVector<float> &table)
{
    // Loops over the table's own size, so the file cannot lengthen or shorten it. The
    // QLatin1String only points into the temporary key, which lives to the end of the statement;
    // keeping it in a variable would leave it dangling.
    for (int i = 0; i < table.size(); ++i)
        RecordJson::takeFloat(object, QLatin1String(indexedKey(prefix, i)), table[i]);
}

void writeTable(QJsonObject &object, const char *prefix, const QVector<float> &table)
{
    for (int i = 0; i < table.size(); ++i)
        object.insert(QLatin1String(indexedKey(prefix, i)), RecordJson::number(table.at(i)));
}

// Entries 0 to maxCount - 1 that are present, in index order, without gaps.
QVector<float> readOpenList(const QJsonObject &object, const char *prefix, int maxCount)
{
    QVector<float> values;
    // A gap does not end the loop, but later values move up. With only "envTemp0" and "envTemp2"
    // present the list has two values, and the second is written back as "envTemp1".
    for (int i = 0; i < maxCount; ++i) {
        float value = 0.0f;
        if (RecordJson::takeFloat(object, QLatin1String(indexedKey(prefix, i)), value))
            values.append(value);
    }
    return values;
}

} // namespace

SaveTempAdjustParam::SaveTempAdjustParam() = default;

QVector<float> SaveTempAdjustParam::defaultDiffTable()
{
    // Pairs of a value from -50 to 180 in steps of 10 and its counterpart: entries 10 and 11 are 0
    // and 344, stored as "diffTable_5_0" and "diffTable_5_1". The length of this list sets the
    // table size, so it must stay in step with kDiffTableCount.
    return { -50.0f, 0.0f,    -40.0f, 114.0f,  -30.0f, 172.0f,  -20.0f, 229.0f,  -10.0f, 287.0f,  0.0f,   344.0f,
             10.0f,  401.0f,  20.0f,  459.0f,  30.0f,  507.0f,  40.0f,  562.0f,  50.0f,  609.0f,  60.0f,  674.0f,
             70.0f,  735.0f,  80.0f,  792.0f,  90.0f,  818.0f,  100.0f, 878.0f,  110.0f, 939.0f,  120.0f, 1000.0f,
             130.0f, 1049.0f, 140.0f, 1098.0f, 150.0f, 1148.0f, 160.0f, 1196.0f, 170.0f, 1244.0f, 180.0f, 1292.0f };
}

QVector<float> SaveTempAdjustParam::defaultBDiffTable()
{
    // Its eight entries set the length that setBDiffTable fits to, so it must match
    // kBDiffTableCount.
    return { -4.9340296f,     2.2898655f,   1.0313154f,   -0.45753798f,
             -0.00036094862f, 0.015996488f, 0.023253165f, -8.118051e-05f };
}

void SaveTempAdjustParam::setEnvCompensations(const QVector<float> &values)
{
    m_envCompensation = fittedTable(values, QVector<float>(kEnvCompensationCount, 0.0f));
}

void SaveTempAdjustParam::setDiffTables(const QVector<float> &values)
{
    m_diffTable = fittedTable(values, defaultDiffTable());
}

void SaveTempAdjustParam::setSetTemps(const QVector<float> &values)
{
    m_setTemp = fittedTable(values, QVector<float>(kSetTempCount, 0.0f));
}

void SaveTempAdjustParam::setRecTemps(const QVector<float> &values)
{
    m_recTemp = fittedTable(values, QVector<float>(kRecTempCount, 0.0f));
}

void SaveTempAdjustParam::setLenGrays(const QVector<float> &values)
{
    m_lenGray = fittedTable(values, QVector<float>(kLenGrayCount, 0.0f));
}

void SaveTempAdjustParam::setBDiffTable(const QVector<float> &values)
{
    m_bDiffTable = fittedTable(values, defaultBDiffTable());
}

void SaveTempAdjustParam::setBaseTempComs(const QVector<float> &values)
{
    m_baseTempCom = fittedTable(values, QVector<float>(kBaseTempComCount, 0.0f));
}

// Does not touch m_realFpaTemp, which keeps its value across a read.
void SaveTempAdjustParam::readJson(const QJsonObject &object)
{
    using namespace RecordJson;
    readTable(object, "envCompensation", m_envCompensation);
    for (int i = 0; i < m_diffTable.size(); ++i)
        takeFloat(object, QLatin1String(diffTableKey(i)), m_diffTable[i]);
    readTable(object, "setTemp", m_setTemp);
    readTable(object, "recTemp", m_recTemp);
    readTable(object, "lenGray", m_lenGray);
    readTable(object, "bDiffTable", m_bDiffTable);

    takeFloat(object, "calFPA"_l1, m_calFPA);
    takeFloat(object, "caliDistance"_l1, m_caliDistance);
    takeFloat(object, "baseTemp"_l1, m_baseTemp);
    takeFloat(object, "calemis"_l1, m_calemis);
    takeFloat(object, "calEnvitemper"_l1, m_calEnvitemper);
    takeFloat(object, "calHum"_l1, m_calHum);
    takeFloat(object, "calLongDist_trans"_l1, m_calLongDistTrans);
    takeFloat(object, "calAtmosTemper"_l1, m_calAtmosTemper);
    takeFloat(object, "calReftemper"_l1, m_calReftemper);
    // Two spellings of the key feed one member. The capitalized one is read last, so it wins when
    // both are present.
    takeFloat(object, "longDistTrans"_l1, m_longDistTrans);
    takeFloat(object, "LongDistTrans"_l1, m_longDistTrans);

    // From here on a missing key gives the stated default and not the value held before, so
    // reading into a used record resets these fields.
    m_bEnable = intOr(object, "bEnable"_l1, 0);
    // Indexes 0 and 1 directly, which relies on the table holding exactly two entries.
    m_baseTempCom[0] = floatOr(object, "baseTempCom0"_l1, 0.0f);
    m_baseTempCom[1] = floatOr(object, "baseTempCom1"_l1, 0.0f);
    // Replaces the list. Without any such key it ends up empty, not as the ten zeros of a new
    // record.
    m_bGaryCompensation = readOpenList(object, "bGaryCompensation", kMaxGaryCompensationRead);
    m_calCount = intOr(object, "calCount"_l1, 3);
    // Falls back in two steps: "baseGray_corr", then "baseGray", then 16383. A file with only
    // "baseGray" 8000 gives 8000; writeJson stores it under "baseGray_corr" alone.
    m_baseGrayCorr = floatOr(object, "baseGray_corr"_l1, floatOr(object, "baseGray"_l1, 16383.0f));
    m_envTemp = readOpenList(object, "envTemp", kMaxEnvTempRead);
}

// Inserts into the object it is given and removes nothing. If that object already holds longer
// open lists, their higher entries stay, so pass a fresh one.
void SaveTempAdjustParam::writeJson(QJsonObject &object) const
{
    writeTable(object, "envCompensation", m_envCompensation);
    for (int i = 0; i < m_diffTable.size(); ++i)
        object.insert(QLatin1String(diffTableKey(i)), RecordJson::number(m_diffTable.at(i)));
    writeTable(object, "setTemp", m_setTemp);
    writeTable(object, "recTemp", m_recTemp);
    writeTable(object, "lenGray", m_lenGray);
    writeTable(object, "bDiffTable", m_bDiffTable);

    object.insert("calFPA"_l1, RecordJson::number(m_calFPA));
    object.insert("caliDistance"_l1, RecordJson::number(m_caliDistance));
    object.insert("baseTemp"_l1, RecordJson::number(m_baseTemp));
    object.insert("calemis"_l1, RecordJson::number(m_calemis));
    object.insert("calEnvitemper"_l1, RecordJson::number(m_calEnvitemper));
    object.insert("calHum"_l1, RecordJson::number(m_calHum));
    object.insert("calLongDist_trans"_l1, RecordJson::number(m_calLongDistTrans));
    object.insert("calAtmosTemper"_l1, RecordJson::number(m_calAtmosTemper));
    object.insert("calReftemper"_l1, RecordJson::number(m_calReftemper));
    // Writes both spellings with the same value, so the order in which readJson takes them makes
    // no difference for files written here.
    object.insert("longDistTrans"_l1, RecordJson::number(m_longDistTrans));
    object.insert("LongDistTrans"_l1, RecordJson::number(m_longDistTrans));

    object.insert("bEnable"_l1, m_bEnable);
    writeTable(object, "baseTempCom", m_baseTempCom);
    // Open lists are written at the length they have, while readJson takes back at most 10 entries
    // here and 4 of envTemp.
    writeTable(object, "bGaryCompensation", m_bGaryCompensation);
    object.insert("calCount"_l1, m_calCount);
    object.insert("baseGray_corr"_l1, RecordJson::number(m_baseGrayCorr));
    writeTable(object, "envTemp", m_envTemp);
}
