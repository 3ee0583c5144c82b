/*
 * Checks how tool presets are kept in an SQLite file: schema version, byte layout of the columns,
 * replacement, rollback, recovery from a damaged file and upgrade of an old table. The tests work
 * from two sides: they write through the store and look at the raw rows with SQL, or put raw rows
 * in with SQL and load them through the store. Presets are grouped by device type and preset type,
 * and a replacement affects just one such pair. Each test uses its own temporary directory, so no
 * rows carry over.
 */
#include "base/toolpresetdb.h"

#include "filetestutil.h"
#include "sqlitecheck.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {

// The default ems of -1 is also what loading returns for a stored value outside 0 to 1. The
// outline lists stay empty unless the caller fills them.
ToolPresetRecord tool(int toolType, int toolIndex, const QPolygonF &rect, float ems = -1.0f)
{
    ToolPresetRecord record;
    record.toolType = toolType;
    record.toolIndex = toolIndex;
    record.toolRect = rect;
    record.ems = ems;
    return record;
}

// Four different coordinates, so swapped points or swapped x and y would show in the stored bytes.
const QPolygonF kRect(QVector<QPointF> { QPointF(1, 2), QPointF(3, 4) });

// Returns the column of the row with the lowest id. value(0) yields an empty value when there is
// no row, so a missing row appears as an empty array and fails the comparison instead of crashing.
// The name is pasted into the statement because SQL cannot bind a column name.
QByteArray column(const QString &path, const char *name)
{
    return sqliteRows(path, QStringLiteral("SELECT %1 FROM Perset ORDER BY id").arg(QLatin1String(name)))
        .value(0)
        .value(0)
        .toByteArray();
}

// Keeps the load order, so comparing the result checks the order and number of rows along with
// their indexes.
QList<int> indexes(const QList<ToolPresetRecord> &records)
{
    QList<int> result;
    for (const ToolPresetRecord &record : records)
        result.append(record.toolIndex);
    return result;
}

// The old layout lacks the ems, znmbList and znmbBools columns and has one named extra. Nothing
// sets user_version, which SQLite then reports as 0.
const char *const kVersionZeroTable
    = "CREATE TABLE Perset (id INTEGER PRIMARY KEY AUTOINCREMENT, toolType INTEGER NOT NULL, toolIndex INTEGER NOT "
      "NULL, "
      "toolRect BLOB NOT NULL, devType INTEGER NOT NULL, presetType INTEGER NOT NULL, extra TEXT)";

} // namespace

class TestToolPresetDb final : public QObject {
    Q_OBJECT
private slots:
    void freshDatabaseGetsCurrentVersion()
    {
        QTemporaryDir dir;
        // The AppData folder does not exist yet. SQLite does not create folders, so the store has
        // to do it before it can become ready.
        const QString path = dir.filePath(QStringLiteral("AppData/perset.db"));
        // The temporary store is destroyed at the end of this statement, before the file is read
        // with plain SQL.
        QVERIFY(ToolPresetDb(path).isReady());
        QCOMPARE(sqliteRows(path, QStringLiteral("PRAGMA user_version")).value(0).value(0).toInt(), 1);
    }

    // Points as little-endian doubles, outline polygons split by NaN points, one byte per mask flag.
    void byteLayouts()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("perset.db"));
        ToolPresetDb store(path);
        ToolPresetRecord outline = tool(5, 1, kRect, 0.5f);
        outline.znmbList
            = { QPolygonF(QVector<QPointF> { QPointF(0, 0), QPointF(1, 0), QPointF(1, 1) }),
                QPolygonF(QVector<QPointF> { QPointF(5, 5), QPointF(6, 5), QPointF(6, 6), QPointF(5, 6) }) };
        // Three flags go with two polygons: the flags are stored by themselves and their number
        // need not match.
        outline.znmbBools = { true, false, true };
        store.replacePresets(13, 1, { outline });

        // The columns hold Base64 text. Decoded, each point is x then y, 8 bytes each with the low
        // byte first, so 1.0 (0x3FF0000000000000) starts with six zero bytes and ends in f0 3f.
        QCOMPARE(QByteArray::fromBase64(column(path, "toolRect")),
                 QByteArray::fromHex("000000000000f03f000000000000004000000000000008400000000000001040"));
        const QByteArray list = QByteArray::fromBase64(column(path, "znmbList"));
        // Three points, one separator and four points make 8 entries of 16 bytes, 128 in all.
        QCOMPARE(list.size(), 128);
        // The separator follows the first three points, at byte 3 * 16 = 48, and has NaN in both
        // coordinates.
        QCOMPARE(list.mid(48, 16), QByteArray::fromHex("000000000000f8ff000000000000f8ff"));
        QCOMPARE(QByteArray::fromBase64(column(path, "znmbBools")), QByteArray::fromHex("010001"));

        QList<ToolPresetRecord> loaded;
        store.presets(13, 1, loaded);
        QCOMPARE(loaded.size(), 1);
        QCOMPARE(loaded.at(0).toolType, 5);
        QCOMPARE(loaded.at(0).toolRect, kRect);
        QCOMPARE(loaded.at(0).ems, 0.5f);
        QCOMPARE(loaded.at(0).znmbList, outline.znmbList);
        QCOMPARE(loaded.at(0).znmbBools, outline.znmbBools);
    }

    void emptyOutlineColumnsAreEmptyTexts()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("perset.db"));
        ToolPresetDb(path).replacePresets(4, 2, { tool(1, 1, kRect) });
        // typeof() tells an empty text from NULL, which would read as "null". Comparing the values
        // alone could miss that difference.
        const QVariantList row
            = sqliteRows(path, QStringLiteral("SELECT typeof(znmbList), znmbList, typeof(znmbBools) FROM Perset"))
                  .value(0);
        QCOMPARE(row, QVariantList({ QStringLiteral("text"), QString(QLatin1String("")), QStringLiteral("text") }));
    }

    void readsStoredColumns_data()
    {
        QTest::addColumn<int>("devType");
        QTest::addColumn<QString>("ems");
        QTest::addColumn<QByteArray>("toolRectBytes");
        QTest::addColumn<QByteArray>("listBytes");
        QTest::addColumn<float>("expectedEms");
        QTest::addColumn<int>("pointCount");
        QTest::addColumn<QList<int>>("polygonSizes");
        const QByteArray p = QByteArray::fromHex("000000000000f03f000000000000f03f");
        const QByteArray sep = QByteArray::fromHex("000000000000f8ff000000000000f8ff");
        // Only y is NaN here, x is 0, and the NaN has other bits than the one the store writes.
        // One NaN coordinate of any form must be enough to end a polygon.
        const QByteArray otherNan = QByteArray::fromHex("0000000000000000010000000000f87f");
        QTest::newRow("ems above 1") << 13 << "1.5" << p << p << -1.0f << 1 << QList<int> { 1 };
        QTest::newRow("ems below 0") << 13 << "-0.2" << p << p << -1.0f << 1 << QList<int> { 1 };
        QTest::newRow("ems 0") << 13 << "0" << p << p << 0.0f << 1 << QList<int> { 1 };
        QTest::newRow("ems 1") << 13 << "1" << p << p << 1.0f << 1 << QList<int> { 1 };
        // A missing ems loads as 0, not as the -1 that an out-of-range value gives.
        QTest::newRow("ems null") << 13 << "NULL" << p << p << 0.0f << 1 << QList<int> { 1 };
        // Nothing lies between the two separators, which gives an empty polygon in the middle:
        // sizes 1, 0, 1.
        QTest::newRow("two separators") << 13 << "1" << p << (p + sep + sep + p) << 1.0f << 1 << QList<int> { 1, 0, 1 };
        QTest::newRow("any nan separates") << 13 << "1" << p << (p + otherNan + p) << 1.0f << 1 << QList<int> { 1, 1 };
        // A separator at the very end adds no empty polygon after it.
        QTest::newRow("trailing separator") << 13 << "1" << p << (p + sep) << 1.0f << 1 << QList<int> { 1 };
        // 16 + 16 + 3 bytes hold two whole points, and the last 3 bytes are dropped.
        QTest::newRow("partial point ignored") << 13 << "1" << (p + p + "abc") << p << 1.0f << 2 << QList<int> { 1 };
        // For device type 16 the stored ems, polygons and flags are all passed over: ems loads as
        // -1 and both lists are empty. The rectangle is still read.
        QTest::newRow("device 16") << 16 << "0.5" << p << p << -1.0f << 1 << QList<int> {};
    }
    void readsStoredColumns()
    {
        QFETCH(int, devType);
        QFETCH(QString, ems);
        QFETCH(QByteArray, toolRectBytes);
        QFETCH(QByteArray, listBytes);
        QFETCH(float, expectedEms);
        QFETCH(int, pointCount);
        QFETCH(QList<int>, polygonSizes);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("perset.db"));
        // Opening the store creates the table that the plain INSERT below needs.
        ToolPresetDb store(path);
        // Each arg() call fills the lowest markers left: %1 the rectangle, %2 the device type,
        // then %3 and %4 together. The ems text goes in without quotes so that NULL becomes an SQL
        // null and not a word.
        sqliteRows(path,
                   QStringLiteral("INSERT INTO Perset (toolType, toolIndex, toolRect, devType, presetType, ems, "
                                  "znmbList, znmbBools) VALUES (5, 1, '%1', %2, 1, %3, '%4', 'AQ==')")
                       .arg(QLatin1String(toolRectBytes.toBase64()))
                       .arg(devType)
                       .arg(ems, QLatin1String(listBytes.toBase64())));
        QList<ToolPresetRecord> loaded;
        store.presets(devType, 1, loaded);
        QCOMPARE(loaded.size(), 1);
        QCOMPARE(loaded.at(0).ems, expectedEms);
        QCOMPARE(loaded.at(0).toolRect.size(), pointCount);
        QList<int> sizes;
        for (const QPolygonF &polygon : loaded.at(0).znmbList)
            sizes.append(polygon.size());
        QCOMPARE(sizes, polygonSizes);
        // The inserted row has the same flags text in every case, which loads as one flag except
        // for device type 16.
        QCOMPARE(loaded.at(0).znmbBools.size(), devType == 16 ? 0 : 1);
    }

    void replacementKeepsOtherSlots()
    {
        QTemporaryDir dir;
        ToolPresetDb store(dir.filePath(QStringLiteral("perset.db")));
        store.replacePresets(
            13, 1, { tool(0, 1, kRect), tool(0, 2, kRect), tool(1, 1, kRect), tool(2, 1, kRect), tool(3, 1, kRect) });
        // These two share either the device type or the preset type with the pair under test, but
        // not both, so a replacement that matched on one of them alone would delete their rows.
        store.replacePresets(13, 2, { tool(0, 9, kRect) });
        store.replacePresets(4, 1, { tool(0, 8, kRect) });
        store.replacePresets(13, 1, { tool(2, 5, kRect), tool(2, 6, kRect) });
        // An empty list changes nothing: the rows 5 and 6 written just before must still be there.
        // It is not a way to clear a preset.
        store.replacePresets(13, 1, {});

        QList<ToolPresetRecord> loaded;
        store.presets(13, 1, loaded);
        QCOMPARE(indexes(loaded), QList<int>({ 5, 6 }));
        // presets() appends to the list it is given, so old entries have to be cleared first. The
        // two calls below rely on this to collect 9 and then 8 in one list.
        loaded.clear();
        store.presets(13, 2, loaded);
        store.presets(4, 1, loaded);
        QCOMPARE(indexes(loaded), QList<int>({ 9, 8 }));
    }

    // The second insert fails: the whole replacement is undone.
    void failedReplacementKeepsTheOldPreset()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("perset.db"));
        ToolPresetDb store(path);
        store.replacePresets(13, 1, { tool(0, 1, kRect), tool(0, 2, kRect) });
        // The trigger refuses only index 99, so the record with index 3 goes in before the
        // failure. ABORT undoes just the failing statement and leaves a transaction open, so the
        // old rows 1 and 2 come back without 3 only if the whole transaction is rolled back.
        sqliteRows(path,
                   QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON Perset WHEN NEW.toolIndex = 99 "
                                  "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        store.replacePresets(13, 1, { tool(0, 3, kRect), tool(0, 99, kRect) });
        QList<ToolPresetRecord> loaded;
        store.presets(13, 1, loaded);
        QCOMPARE(indexes(loaded), QList<int>({ 1, 2 }));
    }

    // A file that does not open as a database is kept aside with its bytes; the fresh database has
    // the current version and keeps the next preset.
    void damagedDatabaseIsKeptAside()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("perset.db"));
        const QByteArray damaged = writeDamagedDatabase(path);
        ToolPresetDb store(path);
        QVERIFY(store.isReady());
        store.replacePresets(13, 1, { tool(2, 1, kRect) });
        QList<ToolPresetRecord> loaded;
        // A second store on the same path reads the row, which shows that it reached the new file
        // and not just the first store's memory.
        ToolPresetDb(path).presets(13, 1, loaded);
        QCOMPARE(indexes(loaded), QList<int> { 1 });
        QCOMPARE(sqliteRows(path, QStringLiteral("PRAGMA user_version")).value(0).value(0).toInt(), 1);
        // Exactly one file may be kept aside, with the same bytes as were written.
        QCOMPARE(keptAsideBytes(path), QList<QByteArray> { damaged });
    }

    void upgradesVersionZeroTable()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("perset.db"));
        // The same bytes that byteLayouts() expects for kRect, so the upgraded row must load as
        // kRect.
        const QString rect = QString::fromLatin1(
            QByteArray::fromHex("000000000000f03f000000000000004000000000000008400000000000001040").toBase64());
        sqliteRows(path, QLatin1String(kVersionZeroTable));
        // Rows of devices 13 and 4 alternate, so the order after the upgrade shows how the rows
        // were moved.
        sqliteRows(path,
                   QStringLiteral("INSERT INTO Perset (toolType, toolIndex, toolRect, devType, presetType, extra) "
                                  "VALUES (2, 1, '%1', 13, 1, 'x'), (0, 2, '%1', 4, 2, 'y'), (3, 3, '%1', 13, 2, "
                                  "'z'), (1, 4, '%1', 4, 1, 'w')")
                       .arg(rect));

        ToolPresetDb store(path);
        QVERIFY(store.isReady());
        QCOMPARE(sqliteRows(path, QStringLiteral("PRAGMA user_version")).value(0).value(0).toInt(), 1);
        const QList<QVariantList> rows = sqliteRows(
            path,
            QStringLiteral("SELECT devType, presetType, toolIndex, ems, znmbList, znmbBools FROM Perset ORDER BY id"));
        const QString empty = QLatin1String("");
        // The upgrade puts the rows of device 4 before those of device 13 and keeps the old order
        // within each device: index 2 stays before 4 although its preset type is higher. The added
        // columns get ems -1 and empty texts, not NULL.
        QCOMPARE(rows,
                 QList<QVariantList>({ { 4, 2, 2, -1.0, empty, empty },
                                       { 4, 1, 4, -1.0, empty, empty },
                                       { 13, 1, 1, -1.0, empty, empty },
                                       { 13, 2, 3, -1.0, empty, empty } }));
        QList<ToolPresetRecord> loaded;
        store.presets(13, 1, loaded);
        QCOMPARE(loaded.size(), 1);
        QCOMPARE(loaded.at(0).toolType, 2);
        QCOMPARE(loaded.at(0).toolRect, kRect);
        QCOMPARE(loaded.at(0).ems, -1.0f);

        // A second start finds version 1 and leaves the rows alone.
        QVERIFY(ToolPresetDb(path).isReady());
        QCOMPARE(sqliteRows(path, QStringLiteral("SELECT id FROM Perset")).size(), 4);
    }
};

QTEST_APPLESS_MAIN(TestToolPresetDb)
#include "tst_toolpresetdb.moc"
