/*
 * Stores tool layouts as rows of one SQLite table, packing points and outlines as little-endian
 * doubles and flags as bytes, each then written as base64 text. The constructor first brings the
 * table to the current layout; after that, loading and replacing a slot each run on a connection
 * handed to them by withConnection. Reading goes from a row through PresetColumns and readTool to
 * the decoders. Writing goes through insertPresets, which slot replacement and the schema upgrade
 * share, both inside inTransaction. Encoders and decoders must stay exact mirrors, or rows already
 * stored would no longer read back.
 */
#include "base/toolpresetdb.h"

#include "base/baselog.h"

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

// Takes a bit pattern instead of a double, so the separator's NaN is written bit for bit.
void appendDoubleBits(QByteArray &bytes, quint64 bits)
{
    // The fixed byte order makes the stored bytes independent of the host; doubleAt reverses it.
    const quint64 little = qToLittleEndian(bits);
    bytes.append(reinterpret_cast<const char *>(&little), sizeof little);
}

// Each point takes 16 bytes, x before y. No count is written, so the length alone tells readPoints
// how many there are: three points give 48 bytes.
void appendPoints(QByteArray &bytes, const QPolygonF &points)
{
    for (const QPointF &point : points) {
        for (const double value : { point.x(), point.y() }) {
            quint64 bits = 0;
            // Copying the bytes gets at the representation without a pointer cast that would break
            // the aliasing rules.
            std::memcpy(&bits, &value, sizeof bits);
            appendDoubleBits(bytes, bits);
        }
    }
}

// Needs 8 readable bytes at data, which may be unaligned; the caller checks the length.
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
    // With 40 bytes, the points at offsets 0 and 16 are read; one at 32 would need 48 bytes, so
    // the last 8 are dropped.
    for (int offset = 0; offset + 16 <= bytes.size(); offset += 16)
        points.append(QPointF(doubleAt(bytes.constData() + offset), doubleAt(bytes.constData() + offset + 8)));
    return points;
}

// Separators stand only between polygons and take the room of one point: outlines of 3 and 4
// points give 48 + 16 + 64 = 128 bytes.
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
        // A NaN of any bit pattern counts, in either coordinate, so stored polygons must not
        // contain one: it would split its polygon in two and that point would be lost.
        if (std::isnan(point.x()) || std::isnan(point.y())) {
            polygons.append(current);
            current.clear();
        } else {
            current.append(point);
        }
    }
    // No separator follows the last polygon, so the remaining points are added here. Empty input
    // leaves nothing over and gives an empty list.
    if (!current.isEmpty())
        polygons.append(current);
    return polygons;
}

// One byte per flag in list order, so the byte count is also the flag count.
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
    // Every non-zero byte reads as true, not just the 1 that encodeBools writes.
    for (const char byte : bytes)
        values.append(byte != 0);
    return values;
}

// A NULL, an empty text or a column position of -1 all end as an empty byte array, which the
// decoders turn into empty lists.
QByteArray base64Column(const QSqlQuery &query, int column)
{
    return QByteArray::fromBase64(query.value(column).toByteArray());
}

// Column positions of a "SELECT *" result; -1 for a column the table lacks.
struct PresetColumns {
    // Looks the positions up by name once per result, because the column order of "SELECT *"
    // follows the table's own definition, which may be an older one.
    explicit PresetColumns(const QSqlRecord &record)
        : toolType(record.indexOf(QStringLiteral("toolType")))
        , toolIndex(record.indexOf(QStringLiteral("toolIndex")))
        , toolRect(record.indexOf(QStringLiteral("toolRect")))
        , devType(record.indexOf(QStringLiteral("devType")))
        , presetType(record.indexOf(QStringLiteral("presetType")))
        , ems(record.indexOf(QStringLiteral("ems")))
        , znmbList(record.indexOf(QStringLiteral("znmbList")))
        , znmbBools(record.indexOf(QStringLiteral("znmbBools")))
    { }
    const int toolType;
    const int toolIndex;
    const int toolRect;
    const int devType;
    const int presetType;
    const int ems;
    const int znmbList;
    const int znmbBools;
};

// Kind, index and geometry of the current row; ems -1 and no outline.
ToolPresetRecord readTool(const QSqlQuery &query, const PresetColumns &columns)
{
    ToolPresetRecord record;
    record.toolType = query.value(columns.toolType).toInt();
    record.toolIndex = query.value(columns.toolIndex).toInt();
    record.toolRect = readPoints(base64Column(query, columns.toolRect));
    return record;
}

// Base64 of the bytes; an empty list is stored as an empty text.
QVariant optionalBlob(const QByteArray &bytes)
{
    return bytes.isEmpty() ? QVariant(QStringLiteral("")) : QVariant(bytes.toBase64());
}

// SQLite reports 0 for a database whose version was never set. A failed read gives -1, which
// upgradeSchema leaves alone, so a table of unknown version is not rebuilt.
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
    // Without a transaction the work is not started, so there is nothing to undo.
    if (!db.transaction())
        return false;
    // The commit is tried only after the work succeeded; a failed commit also falls through to the
    // rollback.
    if (work() && db.commit())
        return true;
    db.rollback();
    return false;
}

} // namespace

ToolPresetDb::ToolPresetDb(const QString &databasePath)
    : SqliteStore(databasePath, QStringLiteral("perset"), QStringLiteral("Perset"),
                  QStringLiteral("CREATE TABLE IF NOT EXISTS Perset (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                                 "toolType INTEGER NOT NULL, toolIndex INTEGER NOT NULL, toolRect BLOB NOT NULL, "
                                 "devType INTEGER NOT NULL, presetType INTEGER NOT NULL, ems REAL, znmbList BLOB, "
                                 "znmbBools BLOB)"))
{
    withConnection([this](SqliteConnection &connection) {
        // A table just created already has the current layout and needs only its version. Without
        // that stamp it would read as version 0 and be rebuilt at the next start.
        if (tableState() == TableState::Created)
            setUserVersion(connection, kSchemaVersion);
        else
            upgradeSchema(connection, userVersion(connection));
    });
}

ToolPresetDb &ToolPresetDb::instance()
{
    // Built on the first call, which C++ makes thread-safe for a local static; the path is fixed
    // at that moment.
    static ToolPresetDb store(appDataFilePath(QStringLiteral("perset.db")));
    return store;
}

bool ToolPresetDb::setUserVersion(const SqliteConnection &connection, int version)
{
    return connection.exec(QStringLiteral("PRAGMA user_version = %1").arg(version));
}

// A version-0 table keeps only kind, index, geometry, device type and slot of its rows. The
// rebuild runs in one transaction, so a failure leaves the old table to be moved at the next start.
void ToolPresetDb::upgradeSchema(SqliteConnection &connection, int version) const
{
    // Only 0 marks the old layout. The current version, any other number and the -1 of a failed
    // read leave the table as it is.
    if (version != 0)
        return;
    // Holds the rows while the table is dropped. They are grouped by device type because a record
    // has no such field and insertPresets takes one device type per call.
    QMap<int, QList<ToolPresetRecord>> byDevType;
    {
        // The enclosing block ends this query before the drop, since SQLite refuses to drop a
        // table that a SELECT is still reading.
        QSqlQuery query = prepare(connection, QStringLiteral("SELECT * FROM %1"));
        if (!query.exec())
            return;
        const PresetColumns columns(query.record());
        while (query.next()) {
            ToolPresetRecord record = readTool(query, columns);
            record.presetType = query.value(columns.presetType).toInt();
            byDevType[query.value(columns.devType).toInt()].append(record);
        }
    }
    inTransaction(connection, [&] {
        QSqlQuery drop = prepare(connection, QStringLiteral("DROP TABLE IF EXISTS %1"));
        const bool dropped = drop.exec();
        qCDebug(lcBase) << "delTableQuery" << drop.lastQuery();
        drop.finish();
        // The version is part of the database, so it is rolled back with the table. Layout and
        // version therefore change together or not at all.
        if (!dropped || !connection.exec(createStatement()) || !setUserVersion(connection, kSchemaVersion))
            return false;
        for (auto it = byDevType.cbegin(); it != byDevType.cend(); ++it) {
            // The -1 keeps the slot each record was read with, as one device type can have rows of
            // several slots.
            if (!insertPresets(connection, it.key(), it.value(), -1))
                return false;
        }
        return true;
    });
}

// Stops at the first row that fails, leaving the earlier ones inserted. Callers must run it in a
// transaction and roll back on false, as both do here.
bool ToolPresetDb::insertPresets(const SqliteConnection &connection, int devType,
                                 const QList<ToolPresetRecord> &records, int presetType) const
{
    const QString statement = QStringLiteral("INSERT INTO %1 (toolType, toolIndex, toolRect, devType, presetType,"
                                             "ems, znmbList, znmbBools) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    for (const ToolPresetRecord &record : records) {
        QByteArray rect;
        appendPoints(rect, record.toolRect);
        QSqlQuery query = prepare(connection, statement);
        query.addBindValue(record.toolType);
        query.addBindValue(record.toolIndex);
        query.addBindValue(rect.isEmpty() ? QByteArray("") : rect.toBase64()); // NOT NULL even without points
        query.addBindValue(devType);
        query.addBindValue(presetType == -1 ? record.presetType : presetType);
        // Widening to double is exact, so toFloat in presets gets the same value back; -1 is
        // stored as it is.
        query.addBindValue(double(record.ems));
        query.addBindValue(optionalBlob(encodePolygons(record.znmbList)));
        query.addBindValue(optionalBlob(encodeBools(record.znmbBools)));
        if (!query.exec())
            return false;
    }
    return true;
}

// Adds to the caller's list without clearing it. A failed query leaves the list unchanged and is
// not reported.
void ToolPresetDb::presets(int devType, int presetType, QList<ToolPresetRecord> &records) const
{
    withConnection([&](SqliteConnection &connection) {
        QSqlQuery query = prepare(connection, QStringLiteral("SELECT * FROM %1 WHERE devType=? and presetType=?"));
        query.addBindValue(devType);
        query.addBindValue(presetType);
        if (!query.exec())
            return;
        const PresetColumns columns(query.record());
        while (query.next()) {
            ToolPresetRecord record = readTool(query, columns);
            // For this device type the record keeps ems -1 and empty lists, whatever its row
            // holds.
            if (devType != kDevTypeWithoutToolEms) {
                const float ems = query.value(columns.ems).toFloat();
                // 0.95 stays, while 1.2 becomes -1; so does NaN, because it fails both
                // comparisons.
                record.ems = ems >= 0.0f && ems <= 1.0f ? ems : -1.0f;
                record.znmbList = decodePolygons(base64Column(query, columns.znmbList));
                record.znmbBools = decodeBools(base64Column(query, columns.znmbBools));
            }
            records.append(record);
        }
    });
}

bool ToolPresetDb::replacePresets(int devType, int presetType, const QList<ToolPresetRecord> &records)
{
    // Returns before the DELETE, so an empty list cannot be used to clear a slot.
    if (records.isEmpty())
        return false;
    // Stays false unless the transaction below runs and commits.
    bool stored = false;
    withConnection([&](SqliteConnection &connection) {
        stored = inTransaction(connection, [&] {
            QSqlQuery remove = prepare(connection, QStringLiteral("DELETE FROM %1 WHERE devType=? and presetType=?"));
            remove.addBindValue(devType);
            remove.addBindValue(presetType);
            // The delete must come first, because the new rows match its condition too. A false
            // from either step rolls back the delete, so the old tools remain.
            return remove.exec() && insertPresets(connection, devType, records, presetType);
        });
    });
    return stored;
}
