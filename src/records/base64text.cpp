#include "records/base64text.h"

#include <algorithm>
#include <array>

#if defined(THERMAL_AVX2_KERNELS)
#include <immintrin.h>
#endif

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

// Where a decode stands: bytes written, and the bits of an unfinished byte.
struct DecodeState {
    std::size_t length = 0;
    unsigned bits = 0;
    int bitCount = 0;
};

// Decodes chars [begin, end) into out after the bytes state has written.
void decodeScalar(const unsigned char *chars, std::size_t begin, std::size_t end, unsigned char *out,
                  DecodeState &state)
{
    std::size_t i = begin;
    while (i < end) {
        // Four whole digits on a byte boundary give three bytes.
        if (state.bitCount == 0 && i + 4 <= end) {
            const int a = kDigits[chars[i]];
            const int b = kDigits[chars[i + 1]];
            const int c = kDigits[chars[i + 2]];
            const int d = kDigits[chars[i + 3]];
            if ((a | b | c | d) >= 0) {
                const unsigned v = unsigned(a) << 18 | unsigned(b) << 12 | unsigned(c) << 6 | unsigned(d);
                out[state.length] = static_cast<unsigned char>(v >> 16);
                out[state.length + 1] = static_cast<unsigned char>(v >> 8);
                out[state.length + 2] = static_cast<unsigned char>(v);
                state.length += 3;
                i += 4;
                continue;
            }
        }
        const int digit = kDigits[chars[i++]];
        if (digit < 0)
            continue;
        state.bits = state.bits << 6 | unsigned(digit);
        state.bitCount += 6;
        if (state.bitCount >= 8) {
            state.bitCount -= 8;
            out[state.length++] = static_cast<unsigned char>(state.bits >> state.bitCount);
            state.bits &= (1u << state.bitCount) - 1;
        }
    }
}

#if defined(THERMAL_AVX2_KERNELS)
constexpr std::size_t kBlockChars = 32;
constexpr std::size_t kBlockBytes = 24;

// The digit values of 32 characters into values; false when one of them is not a Base64 digit.
// A character is a digit when one of the sets holding its low nibble is the set its high nibble
// names: set 1 holds the low nibbles B and F (after high nibble 2: '+', '/'), set 2 holds 0-9
// (after 3: '0'-'9'), set 4 holds 1-F (after 4 and 6: 'A'-'O', 'a'-'o'), set 8 holds 0-A (after 5
// and 7: 'P'-'Z', 'p'-'z'). Characters from 0x80 up are in no set.
__attribute__((target("avx2"), always_inline)) inline bool digitValues(__m256i chars, __m256i &values)
{
    const __m256i lowSets = _mm256_broadcastsi128_si256(
        _mm_setr_epi8(0x0a, 0x0e, 0x0e, 0x0e, 0x0e, 0x0e, 0x0e, 0x0e, 0x0e, 0x0e, 0x0c, 0x05, 0x04, 0x04, 0x04, 0x05));
    const __m256i highSets = _mm256_broadcastsi128_si256(_mm_setr_epi8(0, 0, 1, 2, 4, 8, 4, 8, 0, 0, 0, 0, 0, 0, 0, 0));
    // What a digit adds to its character by high nibble, bytes wrapping: '+' -> 62, '0' -> 52, 'A' -> 0,
    // 'a' -> 26; '/' adds 3 less than '+'.
    const __m256i highOffsets = _mm256_broadcastsi128_si256(
        _mm_setr_epi8(0, 0, 62 - '+', 52 - '0', -'A', -'A', 26 - 'a', 26 - 'a', 0, 0, 0, 0, 0, 0, 0, 0));
    const __m256i high = _mm256_and_si256(_mm256_srli_epi16(chars, 4), _mm256_set1_epi8(0x0f));
    // The shuffle gives 0 for a character with its top bit set.
    const __m256i sets = _mm256_and_si256(_mm256_shuffle_epi8(lowSets, chars), _mm256_shuffle_epi8(highSets, high));
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi8(sets, _mm256_setzero_si256())) != 0)
        return false;
    const __m256i slash = _mm256_and_si256(_mm256_cmpeq_epi8(chars, _mm256_set1_epi8('/')), _mm256_set1_epi8(-3));
    values = _mm256_add_epi8(chars, _mm256_add_epi8(_mm256_shuffle_epi8(highOffsets, high), slash));
    return true;
}

// The 24 bytes of 32 digit values, each four of them a <<18 | b <<12 | c <<6 | d, high byte first.
__attribute__((target("avx2"), always_inline)) inline void packValues(__m256i values, unsigned char *out)
{
    // Pairs of digits into 12 bits (a * 64 + b), pairs of those into 24 bits per 32-bit lane.
    const __m256i pairs = _mm256_maddubs_epi16(values, _mm256_set1_epi32(0x01400140));
    const __m256i groups = _mm256_madd_epi16(pairs, _mm256_set1_epi32(0x00011000));
    // Each lane's three bytes high first, twelve bytes at the start of each 128-bit half, then the halves
    // joined.
    const __m128i halfOrder = _mm_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1);
    const __m256i order = _mm256_broadcastsi128_si256(halfOrder);
    const __m256i packed
        = _mm256_permutevar8x32_epi32(_mm256_shuffle_epi8(groups, order), _mm256_setr_epi32(0, 1, 2, 4, 5, 6, 7, 7));
    // Exactly 24 bytes: out holds no more than the scalar decode writes.
    _mm_storeu_si128(reinterpret_cast<__m128i *>(out), _mm256_castsi256_si128(packed));
    _mm_storel_epi64(reinterpret_cast<__m128i *>(out + 16), _mm256_extracti128_si256(packed, 1));
}

// Decodes blocks of 32 characters from chars while they are all digits; returns the characters
// consumed, 32 for every 24 bytes written to out.
__attribute__((target("avx2"))) std::size_t decodeBlocksAvx2(const unsigned char *chars, std::size_t size,
                                                             unsigned char *out)
{
    std::size_t i = 0;
    for (; i + kBlockChars <= size; i += kBlockChars) {
        __m256i values;
        if (!digitValues(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(chars + i)), values))
            break;
        packValues(values, out);
        out += kBlockBytes;
    }
    return i;
}

// Blocks of digits on a byte boundary go through the vector kernel, the block with anything else
// and the tail through the scalar decode.
std::size_t decodeAvx2(const unsigned char *chars, std::size_t size, unsigned char *out)
{
    DecodeState state;
    std::size_t i = 0;
    while (i < size) {
        if (state.bitCount == 0) {
            const std::size_t done = decodeBlocksAvx2(chars + i, size - i, out + state.length);
            i += done;
            state.length += done / kBlockChars * kBlockBytes;
        }
        const std::size_t end = std::min(size, i + kBlockChars);
        decodeScalar(chars, i, end, out, state);
        i = end;
    }
    return state.length;
}
#endif

} // namespace

std::size_t base64DecodedCapacity(std::size_t size)
{
    return size / 4 * 3 + 3;
}

QByteArray decodeBase64Text(const QByteArray &text, SimdLevel level)
{
    QByteArray bytes(int(base64DecodedCapacity(std::size_t(text.size()))), Qt::Uninitialized);
    bytes.truncate(int(decodeBase64To(text, reinterpret_cast<unsigned char *>(bytes.data()), level)));
    return bytes;
}

std::size_t decodeBase64To(const QByteArray &text, unsigned char *out, SimdLevel level)
{
    const auto *chars = reinterpret_cast<const unsigned char *>(text.constData());
    const std::size_t size = std::size_t(text.size());
#if defined(THERMAL_AVX2_KERNELS)
    if (level == SimdLevel::Avx2)
        return decodeAvx2(chars, size, out);
#else
    static_cast<void>(level);
#endif
    DecodeState state;
    decodeScalar(chars, 0, size, out, state);
    return state.length;
}
