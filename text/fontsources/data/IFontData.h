// The bytes of one font file, wherever they live, and the descriptor of one face in them.
#pragma once

#include <cstdint>

#include "base/core/Array.h"
#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren {

class Stream;

class IFontData : public Object {
public:
    // A new seekable stream at position 0; the caller disposes of it.
    [[nodiscard]] virtual Ref<Stream> OpenStream() const = 0;
    [[nodiscard]] virtual int32_t GetSize() const = 0;
    // Null for data that has no file.
    [[nodiscard]] virtual String GetFilePath() const = 0;
    [[nodiscard]] virtual String GetCacheKeyInternal() const = 0;
    [[nodiscard]] virtual ByteArray GetFontBytes() const = 0;
    // True when the data came embedded in a document.
    [[nodiscard]] virtual bool IsEmbedded() const = 0;
};

// Font data backed by a file; `FileName` is that file's name.
class IFileFontData {
public:
    virtual ~IFileFontData() = default;
    [[nodiscard]] virtual String FileName() const = 0;
};

// Where one font comes from: its file data; collection faces and variation instances derive.
class PhysicalFontData : public Object {
public:
    explicit PhysicalFontData(Ref<IFontData> fileData) : fileData_(std::move(fileData)) {}

    [[nodiscard]] const Ref<IFontData>& FileData() const noexcept { return fileData_; }
    [[nodiscard]] virtual bool IsTtc() const { return false; }
    [[nodiscard]] virtual bool IsVariation() const { return false; }

private:
    Ref<IFontData> fileData_;
};

}  // namespace Quiren
