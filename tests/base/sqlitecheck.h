#pragma once

// Looks into a store's database through a connection of the test's own.

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariantList>

// Runs the statement and returns the rows it gives, each as the list of its column values.
inline QList<QVariantList> sqliteRows(const QString &databasePath, const QString &statement)
{
    const QString name = QStringLiteral("sqlitecheck");
    QList<QVariantList> rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(databasePath);
        if (db.open()) {
            QSqlQuery query(db);
            query.exec(statement);
            while (query.next()) {
                QVariantList row;
                for (int i = 0; i < query.record().count(); ++i)
                    row.append(query.value(i));
                rows.append(row);
            }
        }
    }
    QSqlDatabase::removeDatabase(name);
    return rows;
}
