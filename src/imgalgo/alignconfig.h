#pragma once

#include <optional>
#include <string_view>

namespace imgalgo {

// The alignment an instance keeps (see imagealgorithms.h for the file and the ranges).
struct AlignConfig {
    int rectX = 0;
    int rectY = 0;
    int rectWidth = 640;
    int rectHeight = 512;
    int leftOffset = 0;
    int topOffset = 0;
};

inline constexpr int kMaxOffset = 65535;

// The configuration in text, or nothing when the text is not exactly the four-line form with values
// in range.
std::optional<AlignConfig> parseAlignConfig(std::string_view text);

// Reads and parses a file of at most a few hundred bytes.
std::optional<AlignConfig> loadAlignConfig(const char *path);

} // namespace imgalgo
