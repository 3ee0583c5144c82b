/*
 * Gives PathListStore the names of the mark list and offers one shared store, built on first use.
 */
#include "base/markjson.h"

MarkJson::MarkJson()
    : PathListStore({ QStringLiteral("mark"), QStringLiteral("MarkBase"), QStringLiteral("markFiles") })
{ }

MarkJson &MarkJson::instance()
{
    static MarkJson store;
    return store;
}
