#pragma once

#include <QValidator>

// File or folder name: at most 220 characters, none of \ / : * ? " < > |. Such characters, and an
// over-long text, cannot be typed. ".", "..", and a name with leading or trailing spaces or dots stay
// intermediate: they can be typed on the way to a valid name but are not acceptable. Empty is acceptable
// (the caller decides what an empty name means).
class FileNameValidator final : public QValidator {
    Q_OBJECT
public:
    explicit FileNameValidator(QObject *parent = nullptr);

    State validate(QString &input, int &pos) const override;

    static constexpr int maxLength = 220;
};

// Free text: at most 500 characters of any kind.
class FreeTextValidator final : public QValidator {
    Q_OBJECT
public:
    explicit FreeTextValidator(QObject *parent = nullptr);

    State validate(QString &input, int &pos) const override;

    static constexpr int maxLength = 500;
};
