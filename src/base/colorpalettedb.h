#pragma once

// Custom palettes by palette id, as compact JSON texts of ColorPaletteUnit, in colorpalette.db.
// A file that does not open as the store's database is kept aside and a fresh one started.
// Safe to use from any thread: every operation opens its own connection.

#include "base/sqliteconnection.h"

#include <QMap>
#include <QString>

class ColorPaletteDb final : public SqliteStore {
public:
    explicit ColorPaletteDb(const QString &databasePath);
    // The store on the application-data folder's colorpalette.db.
    static ColorPaletteDb &instance();

    // Adds every stored palette text under its id; other entries of the map stay.
    void loadAll(QMap<int, QString> &palettes) const;
    // Stores the text as the palette of that id; an empty text changes nothing.
    void save(int colorIndex, const QString &paletteJson);
};
