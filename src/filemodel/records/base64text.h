#pragma once

// Base64 texts of the photo documents (megabytes each) decoded as QByteArray::fromBase64 decodes
// them with its default options, characters outside the alphabet (padding included) skipped, but
// four digits at a time, and 32 at a time with AVX2. Any thread.

#include "base/simdlevel.h"

#include <QByteArray>

#include <cstddef>
#include <vector>

// The decoded bytes of text.
QByteArray decodeBase64Text(const QByteArray &text, SimdLevel level = hostSimdLevel());
// The decoded bytes of text written to the front of bytes; returns their count. bytes only grows,
// so a buffer kept across texts is not reallocated.
std::size_t decodeBase64Into(const QByteArray &text, std::vector<unsigned char> &bytes,
                             SimdLevel level = hostSimdLevel());
