#pragma once

// Custom palettes by palette id, as compact JSON texts of ColorPaletteUnit, in colorpalette.db.
// Safe to use from any thread: every operation opens its own connection.

#include <QMap>
#include <QString>

class ColorPaletteDb final {
public:
    explicit ColorPaletteDb(const QString &databasePath);
    // The store on the application-data folder's colorpalette.db.
    static ColorPaletteDb &instance();

    bool isReady() const { return m_ready; }
    // Adds every stored palette text under its id; other entries of the map stay.
    void loadAll(QMap<int, QString> &palettes) const;
    // Stores the text as the palette of that id; an empty text changes nothing.
    void save(int colorIndex, const QString &paletteJson);

private:
    const QString m_databasePath;
    const QString m_tableName = QStringLiteral("ColorPalette");
    const QString m_connectionName = QStringLiteral("colorpalette");
    const QString m_createStatement = QStringLiteral(
        "CREATE TABLE IF NOT EXISTS ColorPalette (id INTEGER PRIMARY KEY AUTOINCREMENT, colorIndex INTEGER NOT NULL, "
        "colorPaletteData TEXT NOT NULL)");
    const bool m_ready = false;
};
