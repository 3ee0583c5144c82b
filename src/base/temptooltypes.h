#pragma once

// Value records of measurement tools. They are shared by the image view, the
// workers that compute tool statistics and the file savers, so they live at the
// bottom of the tree. All are plain copyable values.

#include "base/units.h"

#include <QColor>
#include <QList>
#include <QMetaType>
#include <QPoint>
#include <QPolygonF>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QVector>

#include <cstdint>
#include <limits>

// Tool kind codes, also the draw type of the drawing overlay.
enum TempToolType : int {
    ToolPoint = 0,
    ToolLine = 1,
    ToolRect = 2,
    ToolCircle = 3,
    ToolShield = 4,
    ToolOutline = 5,
    ToolDoodle = 10,
};

// The unit of every temperature text of the image view (same codes as TemperatureUnit).
using TempUnitType = TemperatureUnit;

// Alarm numbers of a tool's alarm settings.
enum ToolAlarmNumber : int {
    HighAlarm = 0,
    LowAlarm = 1,
};

// Size of a tool's name tag as stored in saved tool records, in scene units.
constexpr qreal kNameRectWidth = 30.0;
constexpr qreal kNameRectHeight = 22.0;

// Size of each kind's name table: entry 0 is never used.
constexpr int kToolNameTableSize = 1001;
constexpr int kShieldNameTableSize = 7;

// Starting values of every extreme search.
constexpr float kMaxSearchStart = -1000.0f;
constexpr float kMinSearchStart = 10000.0f;

// "P", "L", "R", "C", "S", "O" for kinds 0 to 5; empty for every other kind.
QString toolKindLetter(int toolType);
// Letter followed by the index in decimal ("P1", "L12"); empty for kinds without a letter.
QString toolName(int toolType, int toolIndex);
// Kind named by the first letter of a name, or -1 when it starts with none of the six letters.
int toolTypeFromName(const QString &name);

// Registers the records that cross threads in queued signals under the names the connections use:
// "SendTempToolInfo", "QVector<SendTempToolInfo>", "QVector<SendTempToolResult>",
// "QVector<STempDataStruct>", "QVector<bool>", "QVector<float>", "QList<QPolygonF>" and the frame
// handle "TemperatureFrame" (base/temperatureframe.h).
// Call once on the GUI thread before the first queued connection; repeating it is harmless.
void registerTempToolMetaTypes();

struct STempDataStruct {
    int x = 0;
    int y = 0;
    float temp = std::numeric_limits<float>::quiet_NaN(); // degrees Celsius, NaN where the pixel did not count
};

// One tool's geometry in image pixels as sent to a worker.
struct SendTempToolInfo {
    int toolType = -1;
    int toolIndex = -1;
    QPolygonF polygon;
    float ems = 0.95f;
    qint64 timestamp = -1; // frame time in ms, -1 while the view has none
    QVector<bool> isContineMatrix; // outline: one flag per pixel of its frame rectangle, row by row
    QRect maskRect; // pixels isContineMatrix covers; null: the outline's own box
};

// One tool's statistics as returned by a worker.
struct SendTempToolResult {
    int toolType = -1;
    int toolIndex = -1;
    QPoint maxPos { -1, -1 };
    QPoint minPos { -1, -1 };
    float max = kMaxSearchStart;
    float min = kMinSearchStart;
    float avg = std::numeric_limits<float>::quiet_NaN();
    QVector<STempDataStruct> tempDatas;
    int sampleCount = 0;
    qint64 timestamp = -1;
};

// One tool's summary for panels, lists and trend charts.
struct TempToolAllInfo {
    QString toolName;
    float max = std::numeric_limits<float>::quiet_NaN();
    float min = std::numeric_limits<float>::quiet_NaN();
    float avg = std::numeric_limits<float>::quiet_NaN();
    QPolygonF polygon;
    QVector<STempDataStruct> tempDatas;
    bool highAlarm = false;
    bool lowAlarm = false;
};

// The latest result of one tool as the analysis and live pages keep it per tool name; read by the
// result lists, the histogram panel and the trend charts. Temperatures in degrees Celsius.
struct TempToolInfo {
    QString name;
    float maxTemp = kMaxSearchStart; // -1000 while the tool has no result
    float minTemp = kMinSearchStart; // 10000 while the tool has no result
    float avgTemp = std::numeric_limits<float>::quiet_NaN(); // NaN when the tool covered no sample
    QVector<STempDataStruct> points; // the sampled pixels of the last result
    bool maxAlarm = false;
    bool minAlarm = false;
    int alarmIconState = 0; // 0 none, 1 maximum-alarm icon, 2 minimum-alarm icon
};

// Alarm settings of one tool. Alarm number 0 is the high alarm, 1 the low alarm.
struct AlertDataItem {
    float high = 25.0f;
    float low = 25.0f;
    bool highEnabled = false;
    bool lowEnabled = false;
};

// One tool as collected for saving into a radiometric file; coordinates in scene units.
struct TempToolSaveInfo {
    int toolType = -1;
    int toolIndex = -1;
    QPolygonF polygon;
    QRectF nameRect;
    QString name;
    float max = 0.0f;
    float min = 0.0f;
    float avg = std::numeric_limits<float>::quiet_NaN();
    float ems = 0.95f;
    QList<QPolygonF> znmbList;
    QVector<bool> znmbBools;
};

// One doodle as collected for saving; polygon in scene units.
struct DoodleSaveInfo {
    QPolygonF polygon;
    QColor penColor;
    int penWidth = 1;
};

Q_DECLARE_METATYPE(STempDataStruct)
Q_DECLARE_METATYPE(SendTempToolInfo)
Q_DECLARE_METATYPE(SendTempToolResult)
Q_DECLARE_METATYPE(TempToolAllInfo)
Q_DECLARE_METATYPE(AlertDataItem)
