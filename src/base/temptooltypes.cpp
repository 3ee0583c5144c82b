/*
 * Converts between tool type numbers and tool names through one letter table, and registers the
 * tool and frame types with Qt's meta-type system so that queued signals can carry them.
 */
#include "base/temptooltypes.h"

#include "base/temperatureframe.h"

namespace {
// The position is the tool type, so reordering changes both directions; kLetterCount must match
// the length.
const char *const kLetters[] = { "P", "L", "R", "C", "S", "O" };
constexpr int kLetterCount = 6;
} // namespace

QString toolKindLetter(int toolType)
{
    if (toolType < 0 || toolType >= kLetterCount)
        return QString();
    return QString::fromLatin1(kLetters[toolType]);
}

QString toolName(int toolType, int toolIndex)
{
    const QString letter = toolKindLetter(toolType);
    if (letter.isEmpty())
        return QString();
    // Type 1 with index 3 gives "L3".
    return letter + QString::number(toolIndex);
}

int toolTypeFromName(const QString &name)
{
    for (int kind = 0; kind < kLetterCount; ++kind) {
        // Only the leading capital counts: "R12" gives 2, while "r12" or an empty name falls
        // through to -1.
        if (name.startsWith(QLatin1String(kLetters[kind])))
            return kind;
    }
    return -1;
}

void registerTempToolMetaTypes()
{
    qRegisterMetaType<SendTempToolInfo>("SendTempToolInfo");
    qRegisterMetaType<QVector<SendTempToolInfo>>("QVector<SendTempToolInfo>");
    qRegisterMetaType<QVector<SendTempToolResult>>("QVector<SendTempToolResult>");
    qRegisterMetaType<QVector<STempDataStruct>>("QVector<STempDataStruct>");
    qRegisterMetaType<QVector<bool>>("QVector<bool>");
    qRegisterMetaType<QVector<float>>("QVector<float>");
    qRegisterMetaType<QList<QPolygonF>>("QList<QPolygonF>");
    qRegisterMetaType<TemperatureFrame>("TemperatureFrame");
}
