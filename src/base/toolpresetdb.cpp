#include "base/toolpresetdb.h"

#include "base/sqliteconnection.h"

#include <QDebug>
#include <QMap>
#include <QSqlRecord>
#include <QtEndian>

#include <cmath>
#include <cstring>

namespace {

// Tools of this device type keep no emissivity and no outline of their own.
constexpr int kDevTypeWithoutToolEms = 16;
// x and y of the point between two polygons of an outline list.
constexpr quint64 kSeparatorBits = 0xFFF8000000000000ULL;

void appendDoubleBits(QByteArray &bytes, quint64 bits)
{
    const quint64 little = qToLittleEndian(bits);
    bytes.append(reinterpret_cast<const char *>(&little), sizeof little);
}

void appendPoints(QByteArray &bytes, const QPolygonF &points)
{
    for (const QPointF &point : points) {
        for (const double value : { point.x(), point.y() }) {
            quint64 bits = 0;
            std::memcpy(&bits, &value, sizeof bits);
            appendDoubleBits(bytes, bits);
        }
    }
}

double doubleAt(const char *data)
{
    const quint64 bits = qFromLittleEndian<quint64>(data);
    double value = 0.0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Consecutive 16-byte points; a partial point at the end is ignored.
QPolygonF readPoints(const QByteArray &bytes)
{
    QPolygonF points;
    for (int offset = 0; offset + 16 <= bytes.size(); offset += 16)
        points.append(QPointF(doubleAt(bytes.constData() + offset), doubleAt(bytes.constData() + offset + 8)));
    return points;
}

QByteArray encodePolygons(const QList<QPolygonF> &polygons)
{
    QByteArray bytes;
    for (int i = 0; i < polygons.size(); ++i) {
        if (i > 0) {
            appendDoubleBits(bytes, kSeparatorBits);
            appendDoubleBits(bytes, kSeparatorBits);
        }
        appendPoints(bytes, polygons.at(i));
    }
    return bytes;
}

// A point with a NaN coordinate closes the current polygon, even an empty one.
QList<QPolygonF> decodePolygons(const QByteArray &bytes)
{
    QList<QPolygonF> polygons;
    QPolygonF current;
    for (const QPointF &point : readPoints(bytes)) {
        if (std::isnan(point.x()) || std::isnan(point.y())) {
            polygons.append(current);
            current.clear();
        } else {
            current.append(point);
        }
    }
    if (!current.isEmpty())
        polygons.append(current);
    return polygons;
}

QByteArray encodeBools(const QVector<bool> &values)
{
    QByteArray bytes;
    for (const bool value : values)
        bytes.append(value ? '\1' : '\0');
    return bytes;
}

QVector<bool> decodeBools(const QByteArray &bytes)
{
    QVector<bool> values;
    for (const char byte : bytes)
        values.append(byte != 0);
    return values;
}

QByteArray base64Column(const QSqlQuery &query, int column)
{
    return QByteArray::fromBase64(query.value(column).toByteArray());
}

// Base64 of the bytes; an empty list is stored as an empty text.
QVariant optionalBlob(const QByteArray &bytes)
{
    return bytes.isEmpty() ? QVariant(QStringLiteral("")) : QVariant(bytes.toBase64());
}

int userVersion(const SqliteConnection &connection)
{
    QSqlQuery query = connection.query();
    if (!query.exec(QStringLiteral("PRAGMA user_version;")) || !query.next())
        return -1;
    return query.value(0).toInt();
}

// Runs the work inside one transaction: committed when it succeeds, rolled back otherwise.
template<typename Work> bool inTransaction(SqliteConnection &connection, Work work)
{
    QSqlDatabase &db = connection.database();
    if (!db.transaction())
        return false;
    if (work() && db.commit())
        return true;
    db.rollback();
    return false;
}

} // namespace

ToolPresetDb::ToolPresetDb(const QString &databasePath)
    : m_databasePath(databasePath)
    , m_ready(open())
{ }

ToolPresetDb &ToolPresetDb::instance()
{
    static ToolPresetDb store(appDataFilePath(QStringLiteral("perset.db")));
    return store;
}

bool ToolPresetDb::open()
{
    SqliteConnection connection(m_connectionName, m_databasePath);
    if (!connection.isOpen())
        return false;
    if (connection.hasTable(m_tableName)) {
        upgradeSchema(connection, userVersion(connection));
        return true;
    }
    if (!connection.exec(m_createStatement))
        return false;
    setUserVersion(connection, kSchemaVersion);
    return true;
}

bool ToolPresetDb::setUserVersion(const SqliteConnection &connection, int version)
{
    return connection.exec(QStringLiteral("PRAGMA user_version = %1").arg(version));
}

// A version-0 table keeps only kind, index, geometry, device type and slot of its rows. The
// rebuild runs in one transaction, so a failure leaves the old table to be moved at the next start.
void ToolPresetDb::upgradeSchema(SqliteConnection &connection, int version) const
{
    if (version != 0)
        return;
    QMap<int, QList<ToolPresetRecord>> byDevType;
    {
        QSqlQuery query = connection.query();
        if (!query.exec(QStringLiteral("SELECT * FROM %1").arg(m_tableName)))
            return;
        const QSqlRecord columns = query.record();
        const int toolTypeColumn = columns.indexOf(QStringLiteral("toolType"));
        const int toolIndexColumn = columns.indexOf(QStringLiteral("toolIndex"));
        const int toolRectColumn = columns.indexOf(QStringLiteral("toolRect"));
        const int devTypeColumn = columns.indexOf(QStringLiteral("devType"));
        const int presetTypeColumn = columns.indexOf(QStringLiteral("presetType"));
        while (query.next()) {
            ToolPresetRecord record;
            record.presetType = query.value(presetTypeColumn).toInt();
            record.toolType = query.value(toolTypeColumn).toInt();
            record.toolIndex = query.value(toolIndexColumn).toInt();
            record.toolRect = readPoints(base64Column(query, toolRectColumn));
            byDevType[query.value(devTypeColumn).toInt()].append(record);
        }
    }
    inTransaction(connection, [&] {
        const QString drop = QStringLiteral("DROP TABLE IF EXISTS %1").arg(m_tableName);
        const bool dropped = connection.exec(drop);
        qDebug() << "delTableQuery" << drop;
        if (!dropped || !connection.exec(m_createStatement) || !setUserVersion(connection, kSchemaVersion))
            return false;
        for (auto it = byDevType.cbegin(); it != byDevType.cend(); ++it) {
            if (!insertPresets(connection, it.key(), it.value(), -1))
                return false;
        }
        return true;
    });
}

bool ToolPresetDb::insertPresets(const SqliteConnection &connection, int devType,
                                 const QList<ToolPresetRecord> &records, int presetType) const
{
    const QString statement = QStringLiteral("INSERT INTO %1 (toolType, toolIndex, toolRect, devType, presetType,"
                                             "ems, znmbList, znmbBools) VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
                                  .arg(m_tableName);
    for (const ToolPresetRecord &record : records) {
        QByteArray rect;
        appendPoints(rect, record.toolRect);
        QSqlQuery query = connection.query();
        query.prepare(statement);
        query.addBindValue(record.toolType);
        query.addBindValue(record.toolIndex);
        query.addBindValue(rect.isEmpty() ? QByteArray("") : rect.toBase64()); // NOT NULL even without points
        query.addBindValue(devType);
        query.addBindValue(presetType == -1 ? record.presetType : presetType);
        query.addBindValue(double(record.ems));
        query.addBindValue(optionalBlob(encodePolygons(record.znmbList)));
        query.addBindValue(optionalBlob(encodeBools(record.znmbBools)));
        if (!query.exec())
            return false;
    }
    return true;
}

void ToolPresetDb::presets(int devType, int presetType, QList<ToolPresetRecord> &records) const
{
    if (!m_ready)
        return;
    const SqliteConnection connection(m_connectionName, m_databasePath);
    if (!connection.isOpen())
        return;
    QSqlQuery query = connection.query();
    query.prepare(QStringLiteral("SELECT * FROM %1 WHERE devType=? and presetType=?").arg(m_tableName));
    query.addBindValue(devType);
    query.addBindValue(presetType);
    if (!query.exec())
        return;
    const QSqlRecord columns = query.record();
    const int toolTypeColumn = columns.indexOf(QStringLiteral("toolType"));
    const int toolIndexColumn = columns.indexOf(QStringLiteral("toolIndex"));
    const int toolRectColumn = columns.indexOf(QStringLiteral("toolRect"));
    const int emsColumn = columns.indexOf(QStringLiteral("ems"));
    const int znmbListColumn = columns.indexOf(QStringLiteral("znmbList"));
    const int znmbBoolsColumn = columns.indexOf(QStringLiteral("znmbBools"));
    while (query.next()) {
        ToolPresetRecord record;
        record.toolType = query.value(toolTypeColumn).toInt();
        record.toolIndex = query.value(toolIndexColumn).toInt();
        record.toolRect = readPoints(base64Column(query, toolRectColumn));
        if (devType != kDevTypeWithoutToolEms) {
            const float ems = query.value(emsColumn).toFloat();
            record.ems = ems >= 0.0f && ems <= 1.0f ? ems : -1.0f;
            record.znmbList = decodePolygons(base64Column(query, znmbListColumn));
            record.znmbBools = decodeBools(base64Column(query, znmbBoolsColumn));
        }
        records.append(record);
    }
}

void ToolPresetDb::replacePresets(int devType, int presetType, const QList<ToolPresetRecord> &records)
{
    if (records.isEmpty() || !m_ready)
        return;
    SqliteConnection connection(m_connectionName, m_databasePath);
    if (!connection.isOpen())
        return;
    inTransaction(connection, [&] {
        QSqlQuery remove = connection.query();
        remove.prepare(QStringLiteral("DELETE FROM %1 WHERE devType=? and presetType=?").arg(m_tableName));
        remove.addBindValue(devType);
        remove.addBindValue(presetType);
        return remove.exec() && insertPresets(connection, devType, records, presetType);
    });
}
