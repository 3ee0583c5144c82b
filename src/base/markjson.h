#pragma once

// The album's marked files: mark<i>.conf files with "MarkBase" and "markFiles".

#include "base/pathliststore.h"

class MarkJson final : public PathListStore {
public:
    MarkJson();
    static MarkJson &instance();
};
