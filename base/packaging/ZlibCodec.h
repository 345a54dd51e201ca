// Thin RAII wrappers over zlib's deflate and inflate, in raw (kind 0) or zlib-framed (kind 1)
// form. Everything compressed or decompressed in the library passes through these two classes.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <zlib.h>

namespace Quiren {
class Stream;
}

namespace Quiren::Common {

// Compresses pieces of input into a growing output vector.
class ZlibDeflater {
public:
    // zlib's default level, which the compressing streams use.
    static constexpr int32_t kDefaultLevel = 6;

    // `kind` 0 raw deflate, 1 zlib framing; `level` 0..9.
    ZlibDeflater(int32_t kind, int32_t level);
    ~ZlibDeflater();
    ZlibDeflater(const ZlibDeflater&) = delete;
    ZlibDeflater& operator=(const ZlibDeflater&) = delete;

    // Appends the compressed form of `input` to `output`; `finish` ends the stream.
    void Compress(std::span<const uint8_t> input, bool finish, std::vector<uint8_t>& output);

private:
    z_stream stream_{};
};

// Decompresses from a fixed input span, or from a stream read in pieces, filling each request
// completely until the data ends.
class ZlibInflater {
public:
    ZlibInflater(int32_t kind, std::span<const uint8_t> input);
    // Reads the compressed data from `source` (borrowed) as it is needed.
    ZlibInflater(int32_t kind, Stream* source);
    ~ZlibInflater();
    ZlibInflater(const ZlibInflater&) = delete;
    ZlibInflater& operator=(const ZlibInflater&) = delete;

    // Fills `output` as far as the data goes; returns the count written (0 at the end). Corrupt
    // data raises `ZipException` with zlib's message.
    size_t Read(std::span<uint8_t> output);
    [[nodiscard]] bool Finished() const { return finished_; }

private:
    void Refill();

    z_stream stream_{};
    std::span<const uint8_t> input_;
    Stream* source_ = nullptr;  // borrowed
    std::vector<uint8_t> sourceBuffer_;
    bool finished_ = false;
};

}  // namespace Quiren::Common
