#pragma once

// Compare mode of the image view: each newly selected tool is paired with the one selected before
// it. Shields take no part; selecting the same tool again pairs nothing.

#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

class CompareList final {
public:
    // Empties the list and starts it with the selected tool, when there is one that is no shield.
    void restart(const QString &selectedToolName);
    // The pair (previous, selected) to compare, if the selection makes one.
    std::optional<QPair<QString, QString>> select(const QString &selectedToolName);

private:
    QStringList m_names; // at most one name between two selections
};
