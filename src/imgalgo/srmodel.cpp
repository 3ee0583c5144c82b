/*
 * Reads two small fixed-size records and yields a model only when both pass every check. The
 * loader takes the bytes of both files, verifies the frame of each, then decodes the fields and
 * tests their ranges; any failure gives an empty optional without telling which step refused.
 */
#include "imgalgo/srmodel.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace imgalgo {
namespace {

constexpr std::uint32_t kVersion = 1;

template<std::size_t N> std::optional<std::array<unsigned char, N>> readExactly(const char *path)
{
    std::FILE *file = std::fopen(path, "rb");
    if (!file)
        return std::nullopt;
    // One spare byte exposes files that are too long: for a 16-byte record, a longer file reads 17
    // bytes and is refused.
    std::array<unsigned char, N + 1> bytes {};
    const std::size_t read = std::fread(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    if (read != N)
        return std::nullopt;
    std::array<unsigned char, N> exact {};
    std::memcpy(exact.data(), bytes.data(), N);
    return exact;
}

std::uint32_t u32At(const unsigned char *bytes)
{
    // Assembling by shifts gives the same value on any host byte order; the casts come first so
    // that no signed int is shifted into its sign bit.
    return std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 | std::uint32_t(bytes[2]) << 16
        | std::uint32_t(bytes[3]) << 24;
}

float f32At(const unsigned char *bytes)
{
    const std::uint32_t bits = u32At(bytes);
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::uint32_t fnv1a(const unsigned char *bytes, std::size_t count)
{
    std::uint32_t hash = 2166136261u;
    for (std::size_t i = 0; i < count; ++i) {
        hash ^= bytes[i];
        // Unsigned overflow wraps modulo 2^32, which the hash relies on.
        hash *= 16777619u;
    }
    return hash;
}

// Magic, version and trailing checksum of one record.
template<std::size_t N> bool hasValidFrame(const std::array<unsigned char, N> &bytes, const char (&magic)[5])
{
    // The array of 5 is four letters plus the terminating NUL, which is not compared.
    return std::memcmp(bytes.data(), magic, 4) == 0 && u32At(bytes.data() + 4) == kVersion
        && u32At(bytes.data() + N - 4) == fnv1a(bytes.data(), N - 4);
}

} // namespace

std::optional<SuperResModel> loadSuperResModel(const char *modelPath, const char *paramPath)
{
    const auto model = readExactly<16>(modelPath);
    const auto params = readExactly<20>(paramPath);
    if (!model || !params || !hasValidFrame(*model, "TCSR") || !hasValidFrame(*params, "TCSP"))
        return std::nullopt;
    SuperResModel result;
    result.scale = static_cast<int>(u32At(model->data() + 8));
    result.amount = f32At(params->data() + 8);
    result.sigma = f32At(params->data() + 12);
    // Comparisons written so that NaN fails them.
    if (result.scale != 2 || !(result.amount >= 0.0f && result.amount <= 3.0f)
        || !(result.sigma >= 0.1f && result.sigma <= 5.0f))
        return std::nullopt;
    return result;
}

} // namespace imgalgo
