/*
 * Keeps palette JSON texts in an SQLite table, looked up by colorIndex. The constructor hands the
 * path and the table definition to SqliteStore, and loadAll() and save() do their work inside
 * withConnection(). The texts are not parsed here.
 */
#include "base/colorpalettedb.h"

#include <QSqlRecord>

// colorIndex has no UNIQUE constraint; save() keeps to one row per palette by updating before it
// inserts.
ColorPaletteDb::ColorPaletteDb(const QString &databasePath)
    : SqliteStore(databasePath, QStringLiteral("colorpalette"), QStringLiteral("ColorPalette"),
                  QStringLiteral("CREATE TABLE IF NOT EXISTS ColorPalette (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                                 "colorIndex INTEGER NOT NULL, colorPaletteData TEXT NOT NULL)"))
{ }

ColorPaletteDb &ColorPaletteDb::instance()
{
    static ColorPaletteDb store(appDataFilePath(QStringLiteral("colorpalette.db")));
    return store;
}

void ColorPaletteDb::loadAll(QMap<int, QString> &palettes) const
{
    withConnection([&](SqliteConnection &connection) {
        QSqlQuery query = prepare(connection, QStringLiteral("SELECT * FROM %1"));
        if (!query.exec())
            return;
        // Columns are found by name because SELECT * leaves their order to the table.
        const int indexColumn = query.record().indexOf(QStringLiteral("colorIndex"));
        const int dataColumn = query.record().indexOf(QStringLiteral("colorPaletteData"));
        while (query.next())
            palettes.insert(query.value(indexColumn).toInt(), query.value(dataColumn).toString());
    });
}

void ColorPaletteDb::save(int colorIndex, const QString &paletteJson)
{
    if (paletteJson.isEmpty())
        return;
    withConnection([&](SqliteConnection &connection) {
        QSqlQuery update
            = prepare(connection, QStringLiteral("UPDATE %1 SET colorPaletteData = ? WHERE colorIndex = ?"));
        update.addBindValue(paletteJson);
        update.addBindValue(colorIndex);
        // SQLite counts a matched row as changed even when the text is the same, so saving an
        // unchanged palette adds no second row. The insert is for an id not stored yet.
        if (execChangedRows(update))
            return;
        QSqlQuery insert
            = prepare(connection, QStringLiteral("INSERT INTO %1 (colorIndex, colorPaletteData) VALUES (?, ?)"));
        insert.addBindValue(colorIndex);
        insert.addBindValue(paletteJson);
        insert.exec();
    });
}
