#pragma once

// One external smart-meter reading: the meter's name and address and parallel lists of icon
// codes and value texts. Read and written as whole lists.

#include <QJsonArray>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVector>

class SmartMeterJson final {
    Q_GADGET
public:
    // Refills readings from the array; readings without a name are dropped.
    static void readJson(QVector<SmartMeterJson> &readings, const QJsonArray &array);
    // Appends one object per reading.
    static void writeJson(const QVector<SmartMeterJson> &readings, QJsonArray &array);

    QString name() const { return m_name; }
    void setName(const QString &value) { m_name = value; }
    QString mac() const { return m_mac; }
    void setMac(const QString &value) { m_mac = value; }
    QVector<int> icons() const { return m_icons; }
    void setIcons(const QVector<int> &value) { m_icons = value; }
    QStringList values() const { return m_values; }
    void setValues(const QStringList &value) { m_values = value; }

private:
    QString m_name;
    QString m_mac;
    QVector<int> m_icons;
    QStringList m_values;
};
