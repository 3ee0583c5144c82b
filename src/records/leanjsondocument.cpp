/*
 * Parses JSON while keeping large plain strings out of the JSON parser. Scanner walks the text
 * once, copies it without the contents of strings at the wanted paths, and notes where each one
 * lay; QJsonDocument then parses the reduced text. The getters look a path up in the parsed object
 * and, on finding an empty string, fetch the contents from the original bytes by the noted offset.
 * If the scan fails, the whole text is parsed and nothing is cut. The original bytes must
 * therefore live as long as the offsets.
 */
#include "records/leanjsondocument.h"

#include "base/simdlevel.h"

#include <QJsonDocument>
#include <QJsonValue>

#include <cstring>

#if defined(THERMAL_AVX2_KERNELS)
#include <immintrin.h>
#endif

namespace {

// QJsonDocument's own nesting limit: deeper documents fail there as here.
constexpr int kMaxDepth = 1024;

#if defined(THERMAL_AVX2_KERNELS)
// The first byte of data[i, size) that is a quote, a backslash or outside 0x20..0x7e; size when
// there is none. One pass, 32 bytes a step.
__attribute__((target("avx2"))) int plainRunEnd(const char *data, int i, int size)
{
    const __m256i space = _mm256_set1_epi8(0x20);
    const __m256i del = _mm256_set1_epi8(0x7f);
    const __m256i quote = _mm256_set1_epi8('"');
    const __m256i backslash = _mm256_set1_epi8('\\');
    // The bound keeps each 32-byte load inside the buffer. With i = 0 and size 70 the steps start
    // at 0 and 32, and the loop below takes bytes 64 to 69.
    for (; i + 32 <= size; i += 32) {
        // An unaligned load, since a string can start at any byte.
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(data + i));
        // Signed compare: bytes from 0x80 up are below the space too.
        const __m256i outside = _mm256_or_si256(_mm256_cmpgt_epi8(space, v), _mm256_cmpeq_epi8(v, del));
        const __m256i ends = _mm256_or_si256(_mm256_cmpeq_epi8(v, quote), _mm256_cmpeq_epi8(v, backslash));
        // Bit k stands for byte i + k, so the lowest set bit is the first stop: a quote at byte 5
        // of the step gives a trailing zero count of 5.
        const auto mask = unsigned(_mm256_movemask_epi8(_mm256_or_si256(outside, ends)));
        if (mask != 0)
            return i + __builtin_ctz(mask);
    }
    for (; i < size; ++i) {
        const auto c = static_cast<unsigned char>(data[i]);
        if (c < 0x20 || c > 0x7e || c == '"' || c == '\\')
            return i;
    }
    return size;
}
#endif

// The slash after each name keeps the joins apart: "ab", "c" gives "ab/c/" and "a", "bc" gives
// "a/bc/". cutIfWanted builds its keys the same way, and the two must match.
QByteArray pathKey(const LeanJsonDocument::Path &path)
{
    QByteArray key;
    for (const QLatin1String &name : path)
        key += QByteArray(name.data(), name.size()) + '/';
    return key;
}

// Walks the text once, copying it to out except the contents of plain strings at the wanted paths
// (printable ASCII without escapes, so their Latin-1 form is their bytes). Fails on anything it does
// not follow; the caller then parses the whole text.
class Scanner final {
public:
    Scanner(const QByteArray &bytes, const QVector<LeanJsonDocument::Path> &paths, SimdLevel level)
        : m_data(bytes.constData())
        , m_size(bytes.size())
        , m_simdLevel(level)
    {
        for (const LeanJsonDocument::Path &path : paths) {
            m_wanted.append(pathKey(path));
            // Below this depth no path can match, so keys there need not be recorded.
            m_maxPathDepth = std::max(m_maxPathDepth, int(path.size()));
        }
        m_out.reserve(64 * 1024);
    }

    bool run()
    {
        skipSpace();
        if (!value(0))
            return false;
        // Copies what follows the last cut, including any text after the top value, so that
        // QJsonDocument still judges it.
        m_out.append(m_data + m_copied, m_size - m_copied);
        return true;
    }

    const QByteArray &reduced() const { return m_out; }
    QMap<QByteArray, QPair<int, int>> &cuts() { return m_cuts; }

private:
    void skipSpace()
    {
        while (m_pos < m_size) {
            const char c = m_data[m_pos];
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
                return;
            ++m_pos;
        }
    }

    // At an opening quote: moves past the closing one. plain tells whether the contents are
    // printable ASCII without a backslash.
    bool string(bool &plain)
    {
        // The contents start after the opening quote; start may equal m_size when the text ends
        // there.
        const int start = ++m_pos;
#if defined(THERMAL_AVX2_KERNELS)
        // A plain string, the bulk's kind, in one pass; anything else as below.
        if (m_simdLevel == SimdLevel::Avx2) {
            // The AVX2 function may run only on a processor that has it, hence the level check
            // around it. A stop at anything but a quote falls through and scans again from start.
            const int end = plainRunEnd(m_data, start, m_size);
            if (end < m_size && m_data[end] == '"') {
                plain = true;
                m_pos = end + 1;
                return true;
            }
        }
#endif
        // The first quote is the closing one only if no backslash stands before it, which the loop
        // below finds out.
        const void *quote = std::memchr(m_data + start, '"', std::size_t(m_size - start));
        if (!quote)
            return false;
        const int end = int(static_cast<const char *>(quote) - m_data);
        // One pass the compiler vectorises: bytes outside 0x20..0x7e, and backslashes.
        unsigned char bad = 0;
        unsigned char escaped = 0;
        for (int i = start; i < end; ++i) {
            const auto c = static_cast<unsigned char>(m_data[i]);
            // The subtraction wraps, so one comparison covers both bounds: 0x1f becomes 0xff and
            // 0x7f becomes 0x5f, both above 0x5e, while 0x7e becomes 0x5e and passes.
            bad |= static_cast<unsigned char>(static_cast<unsigned char>(c - 0x20) > 0x5e);
            escaped |= static_cast<unsigned char>(c == '\\');
        }
        plain = bad == 0 && escaped == 0;
        if (escaped == 0) {
            m_pos = end + 1;
            return true;
        }
        // Escapes: walk them one by one.
        for (int i = start; i < m_size; ++i) {
            // Skips the byte after the backslash, so an escaped quote does not end the string and
            // a double backslash does not escape the quote behind it.
            if (m_data[i] == '\\') {
                ++i;
            } else if (m_data[i] == '"') {
                m_pos = i + 1;
                return true;
            }
        }
        return false;
    }

    // Expects m_pos at the first byte of the value and leaves it just past the end. depth counts
    // the enclosing objects and arrays, 0 for the top value.
    bool value(int depth)
    {
        if (m_pos >= m_size || depth > kMaxDepth)
            return false;
        const char c = m_data[m_pos];
        if (c == '{')
            return object(depth + 1);
        if (c == '[')
            return array(depth + 1);
        if (c == '"') {
            const int start = m_pos + 1;
            bool plain = false;
            if (!string(plain))
                return false;
            // string() has moved past the closing quote, so that quote is at m_pos - 1 and the
            // contents end before it.
            cutIfWanted(depth, start, m_pos - 1, plain);
            return true;
        }
        // Numbers and literals: QJsonDocument checks them when it parses the reduced text.
        const int start = m_pos;
        while (m_pos < m_size) {
            const char d = m_data[m_pos];
            if (d == ',' || d == '}' || d == ']' || d == ' ' || d == '\t' || d == '\n' || d == '\r')
                break;
            ++m_pos;
        }
        // False when nothing was there, as for the second element of "[1,]".
        return m_pos > start;
    }

    bool object(int depth)
    {
        ++m_pos;
        skipSpace();
        if (m_pos < m_size && m_data[m_pos] == '}') {
            ++m_pos;
            return true;
        }
        while (m_pos < m_size) {
            if (m_data[m_pos] != '"')
                return false;
            const int keyStart = m_pos + 1;
            bool plain = false;
            if (!string(plain))
                return false;
            if (depth <= m_maxPathDepth) {
                // Shrinking to this depth drops the keys left by a deeper object that has just
                // ended.
                m_keys.resize(depth);
                // A lone backslash stands for a key that is not plain. Plain keys hold no
                // backslash, so it cannot be mistaken for one, and strings below it are not cut as
                // long as no wanted name is a backslash.
                m_keys[depth - 1] = plain ? QByteArray(m_data + keyStart, m_pos - 1 - keyStart) : QByteArray("\\");
            }
            skipSpace();
            if (m_pos >= m_size || m_data[m_pos] != ':')
                return false;
            ++m_pos;
            skipSpace();
            if (!value(depth))
                return false;
            skipSpace();
            if (m_pos >= m_size)
                return false;
            if (m_data[m_pos] == '}') {
                ++m_pos;
                return true;
            }
            if (m_data[m_pos] != ',')
                return false;
            ++m_pos;
            skipSpace();
        }
        return false;
    }

    bool array(int depth)
    {
        ++m_pos;
        skipSpace();
        if (m_pos < m_size && m_data[m_pos] == ']') {
            ++m_pos;
            return true;
        }
        if (depth <= m_maxPathDepth) {
            // No path runs through an array.
            m_keys.resize(depth);
            m_keys[depth - 1] = QByteArray("\\");
        }
        while (m_pos < m_size) {
            if (!value(depth))
                return false;
            skipSpace();
            if (m_pos >= m_size)
                return false;
            if (m_data[m_pos] == ']') {
                ++m_pos;
                return true;
            }
            if (m_data[m_pos] != ',')
                return false;
            ++m_pos;
            skipSpace();
        }
        return false;
    }

    // The string contents [start, end) of a value at depth (its key is m_keys[depth - 1]).
    void cutIfWanted(int depth, int start, int end, bool plain)
    {
        // Strings with escapes or bytes outside printable ASCII stay in the text, because their
        // raw bytes are not their value.
        if (depth == 0 || depth > m_maxPathDepth || !plain)
            return;
        QByteArray key;
        for (int i = 0; i < depth; ++i)
            key += m_keys.at(i) + '/';
        if (!m_wanted.contains(key))
            return;
        // Copies up to and including the opening quote and resumes at the closing one, leaving an
        // empty string. For {"a":"xyz"} with "a" wanted, start is 6 and end 9: the cut is (6, 3)
        // and the reduced text {"a":""}.
        m_out.append(m_data + m_copied, start - m_copied);
        m_copied = end;
        // A repeated key overwrites the earlier entry, so the last occurrence counts.
        m_cuts.insert(key, { start, end - start });
    }

    const char *m_data;
    const int m_size;
    const SimdLevel m_simdLevel;
    int m_pos = 0;
    // Everything before this offset is either in m_out or cut.
    int m_copied = 0;
    int m_maxPathDepth = 0;
    QVector<QByteArray> m_wanted;
    QVector<QByteArray> m_keys;
    QByteArray m_out;
    QMap<QByteArray, QPair<int, int>> m_cuts;
};

} // namespace

bool LeanJsonDocument::parse(const QByteArray &bytes, const QVector<Path> &paths, SimdLevel level)
{
    // Shares the buffer that the offsets in m_cut refer to; cutText reads from it later.
    m_bytes = bytes;
    m_object = QJsonObject();
    m_cut.clear();
    Scanner scanner(bytes, paths, level);
    QJsonDocument document;
    if (scanner.run()) {
        document = QJsonDocument::fromJson(scanner.reduced());
        // Taken over only after a complete scan. After a failed one the strings are still in the
        // parsed text, and leftover cuts would be wrong.
        m_cut.swap(scanner.cuts());
    } else {
        document = QJsonDocument::fromJson(bytes);
    }
    m_null = document.isNull();
    m_isObject = document.isObject();
    // The result of a failed parse. A top-level array is not null: it returns true with m_isObject
    // false and an empty m_object.
    if (m_null) {
        m_bytes.clear();
        m_cut.clear();
        return false;
    }
    m_object = document.object();
    return true;
}

// Wraps an object that is already parsed. It has no bytes and no cuts, so an empty string in it is
// simply empty.
LeanJsonDocument LeanJsonDocument::whole(const QJsonObject &object)
{
    LeanJsonDocument document;
    document.m_object = object;
    document.m_null = false;
    document.m_isObject = true;
    return document;
}

// Follows all names but the last through nested objects and looks up the last one there. A missing
// step, or one that is not an object, gives Undefined. A cut string shows up here as empty.
QJsonValue LeanJsonDocument::valueAt(const Path &path) const
{
    if (path.isEmpty())
        return QJsonValue(QJsonValue::Undefined);
    QJsonObject object = m_object;
    for (int i = 0; i + 1 < path.size(); ++i) {
        const QJsonValue inner = object.value(path.at(i));
        if (!inner.isObject())
            return QJsonValue(QJsonValue::Undefined);
        object = inner.toObject();
    }
    return object.value(path.constLast());
}

QByteArray LeanJsonDocument::cutText(const Path &path, Bytes bytes) const
{
    const auto cut = m_cut.constFind(pathKey(path));
    if (cut == m_cut.constEnd())
        return QByteArray("");
    // The view points into m_bytes, so it must not outlive this document or be used after the next
    // parse; mid gives a result with its own lifetime.
    return bytes == Bytes::Viewed ? QByteArray::fromRawData(m_bytes.constData() + cut->first, cut->second)
                                  : m_bytes.mid(cut->first, cut->second);
}

QByteArray LeanJsonDocument::textAt(const Path &path, Bytes bytes) const
{
    const QJsonValue value = valueAt(path);
    if (!value.isString())
        return QByteArray();
    const QString parsed = value.toString();
    // Empty means either cut or truly empty, and cutText settles which. A string left in place,
    // for example one with escapes, comes from the parser already unescaped.
    return parsed.isEmpty() ? cutText(path, bytes) : parsed.toLatin1();
}

QByteArray LeanJsonDocument::text(const Path &path) const
{
    return textAt(path, Bytes::Copied);
}

QByteArray LeanJsonDocument::textView(const Path &path) const
{
    return textAt(path, Bytes::Viewed);
}

QString LeanJsonDocument::string(const Path &path) const
{
    const QJsonValue value = valueAt(path);
    if (!value.isString())
        return QString();
    const QString parsed = value.toString();
    // A view is enough here because fromLatin1 copies the characters. Cut strings are plain ASCII,
    // so the conversion is exact.
    return parsed.isEmpty() ? QString::fromLatin1(cutText(path, Bytes::Viewed)) : parsed;
}
