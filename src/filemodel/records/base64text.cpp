/*
 * Decodes Base64 text in one pass over a 256-entry digit table, three bytes at a time where four
 * digits stand together and digit by digit elsewhere. Both entry points size their buffer for the
 * worst case, decode into it and report how many bytes were really produced, one by truncating,
 * the other by returning the count.
 */
#include "filemodel/records/base64text.h"

#include <array>

namespace {

// The value of a Base64 digit; -1 for any other character.
constexpr std::array<signed char, 256> base64Digits()
{
    std::array<signed char, 256> digits {};
    for (int c = 0; c < 256; ++c) {
        digits[std::size_t(c)] = c >= 'A' && c <= 'Z' ? c - 'A'
            : c >= 'a' && c <= 'z'                    ? c - 'a' + 26
            : c >= '0' && c <= '9'                    ? c - '0' + 52
            : c == '+'                                ? 62
            : c == '/'                                ? 63
                                                      : -1;
    }
    return digits;
}

constexpr std::array<signed char, 256> kDigits = base64Digits();

// Decodes size characters into out, which holds at least size / 4 * 3 + 3 bytes.
std::size_t decode(const unsigned char *chars, std::size_t size, unsigned char *out)
{
    std::size_t length = 0;
    unsigned bits = 0;
    int bitCount = 0;
    std::size_t i = 0;
    while (i < size) {
        // Four whole digits on a byte boundary give three bytes.
        if (bitCount == 0 && i + 4 <= size) {
            const int a = kDigits[chars[i]];
            const int b = kDigits[chars[i + 1]];
            const int c = kDigits[chars[i + 2]];
            const int d = kDigits[chars[i + 3]];
            // Since -1 has all its bits set, one skipped character makes the whole OR negative.
            // TWFu gives 19, 22, 5 and 46, which pack into the three bytes of Man.
            if ((a | b | c | d) >= 0) {
                const unsigned v = unsigned(a) << 18 | unsigned(b) << 12 | unsigned(c) << 6 | unsigned(d);
                out[length] = static_cast<unsigned char>(v >> 16);
                out[length + 1] = static_cast<unsigned char>(v >> 8);
                out[length + 2] = static_cast<unsigned char>(v);
                length += 3;
                i += 4;
                continue;
            }
        }
        // Skipped characters leave the pending bits alone, so the digits on both sides join. After
        // four digits taken here the bit count is back at 0 (6, 4, 2, 0) and the fast path can
        // resume.
        const int digit = kDigits[chars[i++]];
        if (digit < 0)
            continue;
        bits = bits << 6 | unsigned(digit);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            out[length++] = static_cast<unsigned char>(bits >> bitCount);
            bits &= (1u << bitCount) - 1;
        }
    }
    // Fewer than 8 leftover bits are dropped: TQ== holds 12 bits and yields one byte.
    return length;
}

std::size_t capacityFor(std::size_t size)
{
    // Seven digits carry 42 bits, so 5 bytes; the formula allows 6.
    return size / 4 * 3 + 3;
}

} // namespace

QByteArray decodeBase64Text(const QByteArray &text)
{
    const std::size_t size = std::size_t(text.size());
    QByteArray bytes(int(capacityFor(size)), Qt::Uninitialized);
    const std::size_t length = decode(reinterpret_cast<const unsigned char *>(text.constData()), size,
                                      reinterpret_cast<unsigned char *>(bytes.data()));
    bytes.truncate(int(length));
    return bytes;
}

std::size_t decodeBase64Into(const QByteArray &text, std::vector<unsigned char> &bytes)
{
    const std::size_t size = std::size_t(text.size());
    // The vector can be longer than the result, so only the returned count tells where the decoded
    // bytes end.
    if (bytes.size() < capacityFor(size))
        bytes.resize(capacityFor(size));
    return decode(reinterpret_cast<const unsigned char *>(text.constData()), size, bytes.data());
}
