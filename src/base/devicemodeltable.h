#pragma once

// The process-wide registry of camera models, filled once in code on first use and never changed
// afterwards, so any thread may read it without locks.

#include "base/devicemodel.h"

#include <QMap>

class DeviceModelTable final {
public:
    static const DeviceModelTable &instance();

    const QMap<int, DeviceModel> &models() const { return m_models; }
    // Lower-case model designation -> device type.
    const QMap<QString, int> &nameMap() const { return m_nameMap; }
    // Device type -> address, only for rows that have one.
    const QMap<int, QString> &firstIpMap() const { return m_firstIpMap; }
    const QMap<int, QString> &secondIpMap() const { return m_secondIpMap; }
    // Device type -> USB identity, only for identities with a non-zero product id.
    const QMap<int, quint32> &firstUsbIdMap() const { return m_firstUsbIdMap; }
    const QMap<int, quint32> &secondUsbIdMap() const { return m_secondUsbIdMap; }

    bool isDomesticEdition() const { return m_domesticEdition; }
    bool isNeutralEdition() const { return m_neutralEdition; }

    DeviceModelTable(const DeviceModelTable &) = delete;
    DeviceModelTable &operator=(const DeviceModelTable &) = delete;

private:
    DeviceModelTable();
    void buildMaps();

    bool m_domesticEdition = false;
    bool m_neutralEdition = false;
    QMap<int, DeviceModel> m_models;
    QMap<QString, int> m_nameMap;
    QMap<int, QString> m_firstIpMap;
    QMap<int, QString> m_secondIpMap;
    QMap<int, quint32> m_firstUsbIdMap;
    QMap<int, quint32> m_secondUsbIdMap;
};
