#pragma once

#include <optional>

namespace imgalgo {

// The super-resolution "model" is two small records of our own, little-endian, each ended by the
// 32-bit FNV-1a checksum of the bytes before it:
//   model file (16 bytes):  "TCSR", u32 version 1, u32 scale factor (2), u32 checksum
//   parameter file (20 bytes): "TCSP", u32 version 1, f32 unsharp amount (0 to 3),
//                              f32 unsharp Gaussian sigma in output pixels (0.1 to 5), u32 checksum
struct SuperResModel {
    int scale = 2;
    float amount = 0.0f;
    float sigma = 1.0f;
};

// Both records read and checked, or nothing.
std::optional<SuperResModel> loadSuperResModel(const char *modelPath, const char *paramPath);

} // namespace imgalgo
