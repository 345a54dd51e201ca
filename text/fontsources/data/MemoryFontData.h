// Font data over a byte array, and font data read from a file.
#pragma once

#include "text/fontsources/data/IFontData.h"

namespace Quiren {

// The stream's whole content from position 0; the stream is closed on every path. A null stream
// is the argument-null error naming "stream".
ByteArray ReadFontStreamAndClose(const Ref<Stream>& stream);

// Keeps the array it is given (not a copy).
class MemoryFontData final : public IFontData {
public:
    explicit MemoryFontData(ByteArray bytes) : bytes_(std::move(bytes)) {}
    MemoryFontData(ByteArray bytes, String cacheKey, bool isEmbedded)
        : bytes_(std::move(bytes)), cacheKey_(std::move(cacheKey)), isEmbedded_(isEmbedded) {}

    [[nodiscard]] Ref<Stream> OpenStream() const override;
    [[nodiscard]] int32_t GetSize() const override { return bytes_.Length(); }
    [[nodiscard]] String GetFilePath() const override { return String(); }
    [[nodiscard]] String GetCacheKeyInternal() const override { return cacheKey_; }
    [[nodiscard]] ByteArray GetFontBytes() const override { return bytes_; }
    [[nodiscard]] bool IsEmbedded() const override { return isEmbedded_; }

private:
    ByteArray bytes_;
    String cacheKey_;
    bool isEmbedded_ = false;
};

// The file is opened read-only for every stream; the cache key is the file name unless given.
class FileFontData final : public IFontData, public IFileFontData {
public:
    // The largest file read as a font; a larger one fails to open with the IO error.
    static constexpr int64_t kMaxFontFileSize = 0x7FFFFFFF;

    explicit FileFontData(String fileName) : fileName_(fileName), cacheKey_(std::move(fileName)) {}
    FileFontData(String fileName, String cacheKey)
        : fileName_(std::move(fileName)), cacheKey_(std::move(cacheKey)) {}

    [[nodiscard]] Ref<Stream> OpenStream() const override;
    [[nodiscard]] int32_t GetSize() const override;
    [[nodiscard]] String GetFilePath() const override { return fileName_; }
    [[nodiscard]] String GetCacheKeyInternal() const override { return cacheKey_; }
    [[nodiscard]] ByteArray GetFontBytes() const override;
    [[nodiscard]] bool IsEmbedded() const override { return false; }
    [[nodiscard]] String FileName() const override { return fileName_; }

private:
    String fileName_;
    String cacheKey_;
};

}  // namespace Quiren
