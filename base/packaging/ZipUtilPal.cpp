#include "base/packaging/ZipUtilPal.h"

#include <zip.h>

#include <vector>

#include "base/core/Exceptions.h"
#include "base/core/Stream.h"
#include "base/io/StreamUtil.h"
#include "base/packaging/ZlibCodec.h"
#include "base/packaging/ZlibStream.h"

namespace Quiren::Common {
namespace {

// The largest output an array can hold; decompression stops with an error beyond it.
constexpr size_t kMaxOutput = 0x7FFFFFC7;

// Without a ceiling, output beyond the largest array is an error; with one, inflating stops there.
ByteArray InflateSpan(std::span<const uint8_t> input, int32_t expectedLength, int32_t kind,
                      size_t ceiling = kMaxOutput) {
    if (input.empty() || ceiling == 0) {
        if (kind != 0 && kind != 1)
            throw InvalidOperationException(u"Unknown compression method specified.");
        return ByteArray(0);
    }
    ZlibInflater inflater(kind, input);
    size_t capacity = expectedLength > 0 ? static_cast<size_t>(expectedLength) : input.size();
    // The expected length is a hint from the caller, never trusted beyond a sane first buffer.
    std::vector<uint8_t> out(std::min(std::clamp<size_t>(capacity, 256, 1u << 24), ceiling));
    size_t used = 0;
    for (;;) {
        used += inflater.Read(std::span<uint8_t>(out).subspan(used));
        if (inflater.Finished() || used < out.size())
            break;
        if (out.size() >= ceiling) {
            if (ceiling == kMaxOutput)
                throw ZipException(u"The decompressed data is too large.");
            break;
        }
        out.resize(std::min(out.size() * 2, ceiling));
    }
    return ByteArray(std::span<const uint8_t>(out.data(), used));
}

std::vector<uint8_t> DeflateSpan(std::span<const uint8_t> input, int32_t kind) {
    std::vector<uint8_t> out;
    if (kind != 0 && kind != 1)
        throw InvalidOperationException(u"Unknown compression method specified.");
    if (input.empty())
        return out;
    ZlibDeflater deflater(kind, ZlibDeflater::kDefaultLevel);
    deflater.Compress(input, true, out);
    return out;
}

void WriteVector(Stream* output, const std::vector<uint8_t>& bytes) {
    output->Write(bytes);
}

}  // namespace

bool ZipUtilPal::IsZipFile(Stream* stream) {
    if (!stream || !stream->CanRead())
        return false;
    try {
        std::vector<uint8_t> bytes = IO::StreamUtil::ReadToEnd(stream);
        zip_error_t error;
        zip_error_init(&error);
        zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
        if (!source) {
            zip_error_fini(&error);
            return false;
        }
        zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, &error);
        zip_error_fini(&error);
        if (!archive) {
            zip_source_free(source);
            return false;
        }
        zip_discard(archive);
        return true;
    } catch (const Exception&) {
        return false;
    }
}

ByteArray ZipUtilPal::Inflate(const ByteArray& bytes, int32_t expectedLength, int32_t kind) {
    if (bytes.IsNull())
        throw ArgumentNullException(u"bytes");
    return InflateSpan(bytes.Span(), expectedLength, kind);
}

ByteArray ZipUtilPal::InflateAtMost(const ByteArray& bytes, int32_t maxLength, int32_t kind) {
    if (bytes.IsNull())
        throw ArgumentNullException(u"bytes");
    size_t ceiling = std::min(static_cast<size_t>(std::max(maxLength, 0)), kMaxOutput);
    return InflateSpan(bytes.Span(), maxLength, kind, ceiling);
}

ByteArray ZipUtilPal::Inflate(Stream* stream, int32_t expectedLength, int32_t kind) {
    std::vector<uint8_t> bytes = IO::StreamUtil::ReadToEnd(stream);
    return InflateSpan(bytes, expectedLength, kind);
}

ByteArray ZipUtilPal::Deflate(const ByteArray& bytes, int32_t kind) {
    if (bytes.IsNull())
        throw ArgumentNullException(u"bytes");
    std::vector<uint8_t> out = DeflateSpan(bytes.Span(), kind);
    return ByteArray(std::span<const uint8_t>(out));
}

ByteArray ZipUtilPal::Deflate(Stream* stream, int32_t kind) {
    std::vector<uint8_t> out = DeflateSpan(IO::StreamUtil::ReadToEnd(stream), kind);
    return ByteArray(std::span<const uint8_t>(out));
}

int64_t ZipUtilPal::Deflate(Stream* input, Stream* output, int32_t kind) {
    if (!output)
        throw ArgumentNullException(u"output");
    int64_t before = output->Position();
    WriteVector(output, DeflateSpan(IO::StreamUtil::ReadToEnd(input), kind));
    return output->Position() - before;
}

void ZipUtilPal::Deflate(const ByteArray& bytes, int32_t offset, int32_t count, Stream* output,
                         int32_t kind) {
    if (bytes.IsNull())
        throw ArgumentNullException(u"bytes");
    if (!output)
        throw ArgumentNullException(u"output");
    if (offset < 0 || count < 0 || count > bytes.Length() - offset)
        throw ArgumentOutOfRangeException(u"count");
    WriteVector(
        output,
        DeflateSpan(bytes.Span().subspan(static_cast<size_t>(offset), static_cast<size_t>(count)), kind));
}

Ref<Stream> ZipUtilPal::CreateInflaterOrDeflaterStream(int32_t kind, const Ref<Stream>& stream,
                                                       int32_t mode) {
    return ZlibStream::Create(kind, stream, mode);
}

}  // namespace Quiren::Common
