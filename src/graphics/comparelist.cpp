/*
 * Remembers the last eligible tool name and pairs it with the next different one.
 */
#include "graphics/comparelist.h"

namespace {

bool takesPart(const QString &name)
{
    return !name.isEmpty() && !name.startsWith(QLatin1Char('S'));
}

} // namespace

void CompareList::restart(const QString &selectedToolName)
{
    m_names.clear();
    if (takesPart(selectedToolName))
        m_names.append(selectedToolName);
}

std::optional<QPair<QString, QString>> CompareList::select(const QString &selectedToolName)
{
    if (!takesPart(selectedToolName))
        return std::nullopt;
    if (!m_names.isEmpty() && m_names.first() == selectedToolName)
        return std::nullopt;
    m_names.append(selectedToolName);
    if (m_names.size() < 2)
        return std::nullopt;
    const QPair<QString, QString> pair(m_names.at(0), m_names.at(1));
    // The selected name stays as the next left side: selecting L1, R1, L2 gives (L1, R1), then
    // (R1, L2).
    m_names.removeFirst();
    return pair;
}
