#pragma once

// Base64 texts of the photo documents (megabytes each) decoded as QByteArray::fromBase64 decodes
// them with its default options, characters outside the alphabet (padding included) skipped, but
// four digits at a time, and 32 at a time with AVX2. Any thread.

#include "base/simdlevel.h"

#include <QByteArray>

#include <cstddef>
#include <type_traits>
#include <vector>

// The decoded bytes of text.
QByteArray decodeBase64Text(const QByteArray &text, SimdLevel level = hostSimdLevel());

// The most bytes a text of size characters decodes to.
std::size_t base64DecodedCapacity(std::size_t size);
// The decoded bytes of text written to out, which holds base64DecodedCapacity(text.size()) bytes;
// returns their count.
std::size_t decodeBase64To(const QByteArray &text, unsigned char *out, SimdLevel level = hostSimdLevel());

// The decoded bytes of text written to the front of buffer's storage; returns their count. buffer
// only grows, so one kept across texts is not reallocated. Elements wider than a byte hold the
// bytes in memory order, so that a frame of 16-bit values is read where it was decoded.
template<class Element>
std::size_t decodeBase64Into(const QByteArray &text, std::vector<Element> &buffer, SimdLevel level = hostSimdLevel())
{
    static_assert(std::is_trivially_copyable<Element>::value, "the bytes are the elements' representation");
    const std::size_t bytes = base64DecodedCapacity(std::size_t(text.size()));
    const std::size_t elements = (bytes + sizeof(Element) - 1) / sizeof(Element);
    if (buffer.size() < elements)
        buffer.resize(elements);
    return decodeBase64To(text, reinterpret_cast<unsigned char *>(buffer.data()), level);
}
