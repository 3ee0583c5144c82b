#pragma once

#include <QImage>

// A picture held in the smallest form it comes back from pixel for pixel: one of at most 256
// colours as an indexed picture, another opaque 32-bit one as 24-bit, a 32-bit one with alpha that
// is opaque outside a part of it (a picture with its colour bar beside it) as 24-bit colour channels
// with the alpha of that part only, anything else as it is. image() answers it in the format it
// was given in, so whatever is drawn or saved from it stays the same. Implicitly shared like
// QImage: copies share the held pixels.
class PackedImage {
public:
    PackedImage() = default;
    explicit PackedImage(const QImage &image);

    // The picture in its own format; a copy of the held pixels unless they are already in it.
    QImage image() const;
    bool isNull() const { return m_held.isNull(); }
    QSize size() const { return m_held.size(); }
    QImage::Format format() const { return m_format; }
    // The held form of the colours, for measuring what a picture costs.
    const QImage &held() const { return m_held; }
    // Bytes held: the colours and the alpha of the part that is not opaque.
    qsizetype heldBytes() const { return m_held.sizeInBytes() + m_alpha.sizeInBytes(); }

private:
    QImage m_held;
    // For a 32-bit picture with alpha held as 24-bit: the alpha of the smallest rectangle holding
    // every pixel that is not opaque, placed at m_alphaAt; null otherwise.
    QImage m_alpha;
    QPoint m_alphaAt;
    QImage::Format m_format = QImage::Format_Invalid;
};
