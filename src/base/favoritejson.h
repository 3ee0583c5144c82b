#pragma once

// The album's favourites: favorite<i>.conf files with "FavoriteBase" and "favoriteFiles".

#include "base/pathliststore.h"

class FavoriteJson final : public PathListStore {
public:
    FavoriteJson();
    static FavoriteJson &instance();
};
