#include "base/packaging/ZlibCodec.h"

#include <algorithm>

#include "base/core/Exceptions.h"
#include "base/core/Stream.h"

namespace Quiren::Common {
namespace {

// zlib counts in uInt; large spans are fed in pieces of this size.
constexpr size_t kMaxPiece = 1u << 30;
// Compressed data is read from a source stream in pieces of this size.
constexpr size_t kSourcePiece = 65536;

int WindowBits(int32_t kind) {
    if (kind == 0)
        return -MAX_WBITS;
    if (kind == 1)
        return MAX_WBITS;
    throw InvalidOperationException(u"Unknown compression method specified.");
}

[[noreturn]] void ThrowZlib(const z_stream& stream, int code) {
    const char* text = stream.msg ? stream.msg : zError(code);
    throw ZipException(String::FromUtf8(text));
}

}  // namespace

ZlibDeflater::ZlibDeflater(int32_t kind, int32_t level) {
    int code = deflateInit2(&stream_, level, Z_DEFLATED, WindowBits(kind), 8, Z_DEFAULT_STRATEGY);
    if (code != Z_OK)
        ThrowZlib(stream_, code);
}

ZlibDeflater::~ZlibDeflater() {
    deflateEnd(&stream_);
}

void ZlibDeflater::Compress(std::span<const uint8_t> input, bool finish, std::vector<uint8_t>& output) {
    do {
        size_t piece = std::min(input.size(), kMaxPiece);
        stream_.next_in = const_cast<Bytef*>(input.data());
        stream_.avail_in = static_cast<uInt>(piece);
        bool last = finish && piece == input.size();
        int flush = last ? Z_FINISH : Z_NO_FLUSH;
        int code;
        do {
            size_t before = output.size();
            size_t room = std::max<size_t>(deflateBound(&stream_, stream_.avail_in), 16384);
            output.resize(before + room);
            stream_.next_out = output.data() + before;
            stream_.avail_out = static_cast<uInt>(room);
            code = deflate(&stream_, flush);
            output.resize(before + room - stream_.avail_out);
            if (code == Z_STREAM_ERROR)
                ThrowZlib(stream_, code);
        } while (stream_.avail_in > 0 || (last && code != Z_STREAM_END));
        input = input.subspan(piece);
    } while (!input.empty());
}

ZlibInflater::ZlibInflater(int32_t kind, std::span<const uint8_t> input) : input_(input) {
    int code = inflateInit2(&stream_, WindowBits(kind));
    if (code != Z_OK)
        ThrowZlib(stream_, code);
}

ZlibInflater::ZlibInflater(int32_t kind, Stream* source) : source_(source) {
    if (!source)
        throw ArgumentNullException(u"stream");
    int code = inflateInit2(&stream_, WindowBits(kind));
    if (code != Z_OK)
        ThrowZlib(stream_, code);
}

void ZlibInflater::Refill() {
    if (!source_ || !input_.empty())
        return;
    sourceBuffer_.resize(kSourcePiece);
    int32_t n = source_->Read(sourceBuffer_);
    input_ = std::span<const uint8_t>(sourceBuffer_.data(), static_cast<size_t>(std::max(n, 0)));
}

ZlibInflater::~ZlibInflater() {
    inflateEnd(&stream_);
}

size_t ZlibInflater::Read(std::span<uint8_t> output) {
    size_t produced = 0;
    while (produced < output.size() && !finished_) {
        if (stream_.avail_in == 0)
            Refill();
        if (stream_.avail_in == 0 && !input_.empty()) {
            size_t piece = std::min(input_.size(), kMaxPiece);
            stream_.next_in = const_cast<Bytef*>(input_.data());
            stream_.avail_in = static_cast<uInt>(piece);
            input_ = input_.subspan(piece);
        }
        size_t room = std::min(output.size() - produced, kMaxPiece);
        stream_.next_out = output.data() + produced;
        stream_.avail_out = static_cast<uInt>(room);
        int code = inflate(&stream_, Z_NO_FLUSH);
        size_t got = room - stream_.avail_out;
        produced += got;
        if (code == Z_STREAM_END) {
            finished_ = true;
        } else if (code == Z_BUF_ERROR || (code == Z_OK && got == 0)) {
            // No progress with no input left: the data ended before the deflate stream did.
            if (got == 0 && stream_.avail_in == 0 && input_.empty()) {
                throw ZipException(u"Unexpected end of compressed data.");
            }
        } else if (code != Z_OK) {
            ThrowZlib(stream_, code);
        }
    }
    return produced;
}

}  // namespace Quiren::Common
