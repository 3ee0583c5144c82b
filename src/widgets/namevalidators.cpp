/*
 * Validators for line edits. Invalid makes the edit refuse the change, while Intermediate lets the
 * text stand but does not count as acceptable input.
 */
#include "widgets/namevalidators.h"

namespace {

bool isEdgeCharacter(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('.');
}

} // namespace

FileNameValidator::FileNameValidator(QObject *parent)
    : QValidator(parent)
{ }

QValidator::State FileNameValidator::validate(QString &input, int &) const
{
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|");
    if (input.size() > maxLength)
        return Invalid;
    // qAsConst keeps the loop from detaching the shared string.
    for (const QChar c : qAsConst(input)) {
        if (forbidden.contains(c))
            return Invalid;
    }
    // Must come before the edge check, since front and back need a non-empty string.
    if (input.isEmpty())
        return Acceptable;
    // "a." is intermediate, "a.b" acceptable.
    if (isEdgeCharacter(input.front()) || isEdgeCharacter(input.back()))
        return Intermediate;
    return Acceptable;
}

FreeTextValidator::FreeTextValidator(QObject *parent)
    : QValidator(parent)
{ }

QValidator::State FreeTextValidator::validate(QString &input, int &) const
{
    return input.size() > maxLength ? Invalid : Acceptable;
}
