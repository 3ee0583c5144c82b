#include "base/colorpalettedb.h"

#include "base/sqliteconnection.h"

#include <QSqlRecord>

ColorPaletteDb::ColorPaletteDb(const QString &databasePath)
    : m_databasePath(databasePath)
    , m_ready(prepareSqliteTable(m_connectionName, m_databasePath, m_tableName, m_createStatement))
{ }

ColorPaletteDb &ColorPaletteDb::instance()
{
    static ColorPaletteDb store(appDataFilePath(QStringLiteral("colorpalette.db")));
    return store;
}

void ColorPaletteDb::loadAll(QMap<int, QString> &palettes) const
{
    if (!m_ready)
        return;
    const SqliteConnection connection(m_connectionName, m_databasePath);
    if (!connection.isOpen())
        return;
    QSqlQuery query = connection.query();
    if (!query.exec(QStringLiteral("SELECT * FROM %1").arg(m_tableName)))
        return;
    const int indexColumn = query.record().indexOf(QStringLiteral("colorIndex"));
    const int dataColumn = query.record().indexOf(QStringLiteral("colorPaletteData"));
    while (query.next())
        palettes.insert(query.value(indexColumn).toInt(), query.value(dataColumn).toString());
}

void ColorPaletteDb::save(int colorIndex, const QString &paletteJson)
{
    if (!m_ready || paletteJson.isEmpty())
        return;
    const SqliteConnection connection(m_connectionName, m_databasePath);
    if (!connection.isOpen())
        return;
    QSqlQuery update = connection.query();
    update.prepare(QStringLiteral("UPDATE %1 SET colorPaletteData = ? WHERE colorIndex = ?").arg(m_tableName));
    update.addBindValue(paletteJson);
    update.addBindValue(colorIndex);
    if (update.exec() && update.numRowsAffected() > 0)
        return;
    QSqlQuery insert = connection.query();
    insert.prepare(QStringLiteral("INSERT INTO %1 (colorIndex, colorPaletteData) VALUES (?, ?)").arg(m_tableName));
    insert.addBindValue(colorIndex);
    insert.addBindValue(paletteJson);
    insert.exec();
}
