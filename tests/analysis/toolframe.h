#pragma once

// A live page's tool map for one trend-chart sample: tool name → TempToolInfo, owned here.

#include "base/temptooltypes.h"

#include <QMap>
#include <QString>

#include <memory>
#include <vector>

struct ToolFrame {
    QMap<QString, TempToolInfo *> map;
    std::vector<std::unique_ptr<TempToolInfo>> owned;

    void set(const QString &name, float max, float min, float avg)
    {
        owned.push_back(std::make_unique<TempToolInfo>());
        TempToolInfo *info = owned.back().get();
        info->name = name;
        info->maxTemp = max;
        info->minTemp = min;
        info->avgTemp = avg;
        map.insert(name, info);
    }
};
