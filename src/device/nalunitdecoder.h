#pragma once

// Decodes H.264 or H.265 NAL units in byte-stream form: FFmpeg's parser finds the access units,
// the decoder turns them into pictures, and each picture leaves as a packed 8-bit luma plane
// (width x height bytes, no row padding) or as an RGB888 image. Set-up failures, out-of-memory
// included, are caught here and reported as false. Caller's thread only.

#include "filemodel/ffmpegsupport.h"

#include <QByteArray>
#include <QImage>

#include <functional>
#include <memory>
#include <vector>

struct AVCodecParserContext;

class NalUnitDecoder final {
public:
    enum class Output { Luma, Rgb };
    using LumaSink = std::function<void(const QByteArray &y8, int width, int height)>;
    using ImageSink = std::function<void(const QImage &image)>;

    NalUnitDecoder(Output output, LumaSink lumaSink, ImageSink imageSink);
    ~NalUnitDecoder();
    NalUnitDecoder(const NalUnitDecoder &) = delete;
    NalUnitDecoder &operator=(const NalUnitDecoder &) = delete;

    // A new parser and decoder for H.265 or H.264; false (and nothing kept) on failure.
    bool init(bool isH265);
    void release();
    bool isReady() const { return bool(m_context); }
    // Parses and decodes the bytes, handing every finished picture to the sink.
    void decode(const QByteArray &bytes);

private:
    struct ParserCloser {
        void operator()(AVCodecParserContext *parser) const;
    };

    void receiveFrames();
    void emitFrame(const AVFrame *frame);

    Output m_output;
    LumaSink m_lumaSink;
    ImageSink m_imageSink;
    std::unique_ptr<AVCodecParserContext, ParserCloser> m_parser;
    FFmpeg::CodecPtr m_context;
    FFmpeg::PacketPtr m_packet;
    FFmpeg::FramePtr m_frame;
    FFmpeg::FrameConverter m_converter;
    // The bytes being parsed, followed by zeroed padding.
    std::vector<uint8_t> m_input;
};
