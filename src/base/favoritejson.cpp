/*
 * Sets up PathListStore with the favourites' names and provides one shared instance.
 */
#include "base/favoritejson.h"

FavoriteJson::FavoriteJson()
    : PathListStore({ QStringLiteral("favorite"), QStringLiteral("FavoriteBase"), QStringLiteral("favoriteFiles") })
{ }

FavoriteJson &FavoriteJson::instance()
{
    static FavoriteJson store;
    return store;
}
