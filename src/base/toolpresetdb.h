#pragma once

// Saved layouts of measurement tools, two slots (preset types 1 and 2) per device type, one
// table row per tool in perset.db. Safe to use from any thread: every operation opens its own
// connection.

#include "base/sqliteconnection.h"

#include <QList>
#include <QPolygonF>
#include <QString>
#include <QVector>

// One tool of a preset. Geometry in infrared image pixels.
struct ToolPresetRecord {
    int presetType = 0; // set only for rows moved by the schema upgrade
    int toolType = 0;
    int toolIndex = 0;
    QPolygonF toolRect;
    float ems = -1.0f; // 0 to 1, or -1 when the tool has no emissivity of its own
    QList<QPolygonF> znmbList;
    QVector<bool> znmbBools;
};

class ToolPresetDb final : public SqliteStore {
public:
    static constexpr int kSchemaVersion = 1;

    // Opens the database, creating the table or moving a version-0 table to the current layout.
    explicit ToolPresetDb(const QString &databasePath);
    // The store on the application-data folder's perset.db.
    static ToolPresetDb &instance();

    // Appends the stored tools of the device type's preset slot.
    void presets(int devType, int presetType, QList<ToolPresetRecord> &records) const;
    // Replaces the stored tools of the slot by the list, all or nothing; an empty list changes nothing.
    // True when the new tools were stored.
    bool replacePresets(int devType, int presetType, const QList<ToolPresetRecord> &records);

private:
    // presetType -1 takes each record's own presetType.
    bool insertPresets(const SqliteConnection &connection, int devType, const QList<ToolPresetRecord> &records,
                       int presetType) const;
    void upgradeSchema(SqliteConnection &connection, int userVersion) const;
    static bool setUserVersion(const SqliteConnection &connection, int version);
};
