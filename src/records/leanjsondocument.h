#pragma once

// A JSON document read without its bulk. The string values at the given paths (a photo's Base64
// pictures and raw frame, nearly all of its bytes) are not parsed: the rest of the text is parsed
// by QJsonDocument with each of them cut down to an empty string, and their texts stay bytes of
// the document. The record readers read object() as they read the whole document, except that
// those values are empty; text() gives each of them as the Latin-1 bytes that QString::toLatin1
// of the whole document's value gives. Plain value; any thread.

#include "base/simdlevel.h"

#include <QByteArray>
#include <QJsonObject>
#include <QLatin1String>
#include <QMap>
#include <QVector>

class LeanJsonDocument final {
public:
    // Object keys from the top-level object down, such as {"saveImage", "tempData"}.
    using Path = QVector<QLatin1String>;

    // False, with a null document, when bytes are not a JSON document (where QJsonDocument::fromJson
    // fails). A document that is not an object gives an empty object(). level: the widest vector
    // instructions the scan may use.
    bool parse(const QByteArray &bytes, const QVector<Path> &paths, SimdLevel level = hostSimdLevel());
    // A document parsed whole: nothing is set aside, text() gives the object's own strings.
    static LeanJsonDocument whole(const QJsonObject &object);

    bool isNull() const { return m_null; }
    bool isObject() const { return m_isObject; }
    const QJsonObject &object() const { return m_object; }
    // The string at path as Latin-1 bytes; null when there is no string there.
    QByteArray text(const Path &path) const;
    // text() without copying a value that was cut: its bytes are then the document's own
    // (QByteArray::fromRawData), valid while the document lives and is not parsed again.
    QByteArray textView(const Path &path) const;
    // The string at path as the whole document gives it; null when there is none.
    QString string(const Path &path) const;

private:
    enum class Bytes { Copied, Viewed };

    QJsonValue valueAt(const Path &path) const;
    QByteArray textAt(const Path &path, Bytes bytes) const;
    // The last value cut at path; empty when none was.
    QByteArray cutText(const Path &path, Bytes bytes) const;

    QByteArray m_bytes;
    QJsonObject m_object;
    bool m_null = true;
    bool m_isObject = false;
    // Offset and length in m_bytes of the last value cut at each path.
    QMap<QByteArray, QPair<int, int>> m_cut;
};
