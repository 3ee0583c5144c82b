/*
 * Parses the alignment file in one walk through its text: a fixed table pairs each literal with
 * the integer that follows it, and both helpers cut what they accept off the front of the same
 * view. The first mismatch ends the parse, so callers get a complete configuration or none.
 */
#include "imgalgo/alignconfig.h"

#include <cstdio>
#include <string>

namespace imgalgo {
namespace {

// Longer than any valid file; a bigger file is refused without reading it whole.
constexpr std::size_t kMaxFileBytes = 256;

// Reads a decimal integer without leading zeros (an optional minus when negative is allowed) at the
// front of text and removes it.
std::optional<int> takeInt(std::string_view &text, int minValue, int maxValue)
{
    std::size_t pos = 0;
    const bool negative = pos < text.size() && text[pos] == '-';
    if (negative)
        ++pos;
    const std::size_t digitsStart = pos;
    long value = 0;
    // Stopping after six digits keeps value at 999999 or less, which fits a 32-bit long; a seventh
    // digit is refused below.
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && pos - digitsStart < 6) {
        value = value * 10 + (text[pos] - '0');
        ++pos;
    }
    const std::size_t digits = pos - digitsStart;
    if (digits == 0 || (pos < text.size() && text[pos] >= '0' && text[pos] <= '9'))
        return std::nullopt;
    if (digits > 1 && text[digitsStart] == '0')
        return std::nullopt;
    // Refuses -0, so that zero has one spelling.
    if (negative && value == 0)
        return std::nullopt;
    if (negative)
        value = -value;
    if (value < minValue || value > maxValue)
        return std::nullopt;
    text.remove_prefix(pos);
    return static_cast<int>(value);
}

bool takeLiteral(std::string_view &text, std::string_view literal)
{
    // substr shortens itself to the text that is left, so a text that ends early compares unequal
    // instead of being read past its end.
    if (text.substr(0, literal.size()) != literal)
        return false;
    text.remove_prefix(literal.size());
    return true;
}

} // namespace

std::optional<AlignConfig> parseAlignConfig(std::string_view text)
{
    constexpr int kMaxCoord = 65535;
    AlignConfig config;
    struct Field {
        std::string_view before;
        int *value;
        int minValue;
        int maxValue;
    };
    const Field fields[] = {
        { "%YAML:1.0\nImgAlignRect:[ ", &config.rectX, 0, kMaxCoord },
        { ", ", &config.rectY, 0, kMaxCoord },
        { ", ", &config.rectWidth, 1, kMaxCoord },
        { ", ", &config.rectHeight, 1, kMaxCoord },
        { "]\nImgLeftOffset:", &config.leftOffset, -kMaxOffset, kMaxOffset },
        { "\nImgTopOffset:", &config.topOffset, -kMaxOffset, kMaxOffset },
    };
    for (const Field &field : fields) {
        if (!takeLiteral(text, field.before))
            return std::nullopt;
        const std::optional<int> value = takeInt(text, field.minValue, field.maxValue);
        if (!value)
            return std::nullopt;
        *field.value = *value;
    }
    // After the last value exactly one line feed must remain; a carriage return or an extra blank
    // line fails here.
    if (text != "\n")
        return std::nullopt;
    return config;
}

std::optional<AlignConfig> loadAlignConfig(const char *path)
{
    std::FILE *file = std::fopen(path, "rb");
    if (!file)
        return std::nullopt;
    // One byte more than allowed: if it gets filled, the file is too long. Valid text takes at
    // most 94 bytes.
    std::string text(kMaxFileBytes + 1, '\0');
    const std::size_t read = std::fread(text.data(), 1, text.size(), file);
    std::fclose(file);
    if (read > kMaxFileBytes)
        return std::nullopt;
    // Drops the zero padding, which would fail the check for the final line feed.
    text.resize(read);
    return parseAlignConfig(text);
}

} // namespace imgalgo
