// Where a font settings object finds fonts: one file, a folder, bytes in memory, a stream the
// caller supplies, or the system's font folders. Each source lists its font data for the font
// cache, which ranks equal faces by the sources' priorities.
#pragma once

#include <cstdint>

#include "base/core/Array.h"
#include "base/core/Enum.h"
#include "base/core/Stream.h"
#include "base/util/IWarningCallbackCore.h"
#include "model/warnings/IWarningCallback.h"
#include "text/fontsources/data/IFontSource.h"

namespace Quiren::Tarnel::Fonts {

#define QUIREN_FONT_SOURCE_TYPE(X) \
    X(FontFile, 0) X(FontsFolder, 1) X(MemoryFont, 2) X(SystemFonts, 3) X(FontStream, 4)
QUIREN_ENUM(FontSourceType, QUIREN_FONT_SOURCE_TYPE)

class FileFontSource;
class FolderFontSource;
class MemoryFontSource;
class StreamFontSource;
class SystemFontSource;

class FontSourceBase : public Quiren::IFontSource {
public:
    [[nodiscard]] int32_t Priority() const noexcept { return priority_; }
    // Receives the warnings of folder and system enumeration; nothing in the library sets it.
    [[nodiscard]] IWarningCallback* WarningCallback() const noexcept { return warningCallback_.Get(); }
    [[nodiscard]] virtual FontSourceType Type() const = 0;

    // The same object as that kind; a source of another kind is the invalid-cast error.
    [[nodiscard]] Ref<FileFontSource> AsFileFontSource();
    [[nodiscard]] Ref<FolderFontSource> AsFolderFontSource();
    [[nodiscard]] Ref<MemoryFontSource> AsMemoryFontSource();
    [[nodiscard]] Ref<StreamFontSource> AsStreamFontSource();
    [[nodiscard]] Ref<SystemFontSource> AsSystemFontSource();

    // IFontSource:
    [[nodiscard]] int32_t PriorityInternal() const override { return priority_; }

protected:
    explicit FontSourceBase(int32_t priority) noexcept : priority_(priority) {}
    // The warning callback as the font enumeration's sink (dropping everything without one).
    [[nodiscard]] Ref<Quiren::Warnings::IWarningCallbackCore> WarningSink() const;

private:
    int32_t priority_;
    Ref<IWarningCallback> warningCallback_;
};

class FileFontSource final : public FontSourceBase {
public:
    explicit FileFontSource(String filePath, int32_t priority = 0, String cacheKey = String())
        : FontSourceBase(priority), filePath_(std::move(filePath)), cacheKey_(std::move(cacheKey)) {}

    [[nodiscard]] const String& FilePath() const noexcept { return filePath_; }
    [[nodiscard]] const String& CacheKey() const noexcept { return cacheKey_; }
    [[nodiscard]] FontSourceType Type() const override { return FontSourceType::FontFile; }
    // One file's data, keyed by the cache key or, without one, by the path.
    [[nodiscard]] std::vector<Ref<IFontData>> GetFontDataInternal() override;

private:
    String filePath_;
    String cacheKey_;
};

class FolderFontSource final : public FontSourceBase {
public:
    FolderFontSource(String folderPath, bool scanSubfolders, int32_t priority = 0)
        : FontSourceBase(priority), folderPath_(std::move(folderPath)), scanSubfolders_(scanSubfolders) {}

    [[nodiscard]] const String& FolderPath() const noexcept { return folderPath_; }
    [[nodiscard]] bool ScanSubfolders() const noexcept { return scanSubfolders_; }
    [[nodiscard]] FontSourceType Type() const override { return FontSourceType::FontsFolder; }
    [[nodiscard]] std::vector<Ref<IFontData>> GetFontDataInternal() override;

private:
    String folderPath_;
    bool scanSubfolders_;
};

class MemoryFontSource final : public FontSourceBase {
public:
    explicit MemoryFontSource(ByteArray fontData, int32_t priority = 0, String cacheKey = String())
        : FontSourceBase(priority), fontData_(std::move(fontData)), cacheKey_(std::move(cacheKey)) {}

    [[nodiscard]] const ByteArray& FontData() const noexcept { return fontData_; }
    [[nodiscard]] const String& CacheKey() const noexcept { return cacheKey_; }
    [[nodiscard]] FontSourceType Type() const override { return FontSourceType::MemoryFont; }
    // Nothing without bytes.
    [[nodiscard]] std::vector<Ref<IFontData>> GetFontDataInternal() override;

private:
    ByteArray fontData_;
    String cacheKey_;
};

class SystemFontSource final : public FontSourceBase {
public:
    explicit SystemFontSource(int32_t priority = 0) : FontSourceBase(priority) {}

    [[nodiscard]] FontSourceType Type() const override { return FontSourceType::SystemFonts; }
    [[nodiscard]] std::vector<Ref<IFontData>> GetFontDataInternal() override;
    // The folders in which the operating system keeps its fonts.
    [[nodiscard]] static Array<String> GetSystemFontFolders();
};

// A font file that the deriving class opens anew each time it is asked; every stream it returns
// is closed here. Its one font data item reads the stream on the caller's thread only.
class StreamFontSource : public FontSourceBase {
public:
    [[nodiscard]] const String& CacheKey() const noexcept { return cacheKey_; }
    [[nodiscard]] bool IsEmbedded() const noexcept { return false; }
    // The size of the copy made at the last opening; 0 before the first.
    [[nodiscard]] int32_t RecordedSize() const noexcept { return size_; }
    [[nodiscard]] FontSourceType Type() const override { return FontSourceType::FontStream; }
    [[nodiscard]] std::vector<Ref<IFontData>> GetFontDataInternal() override;

    // A new readable stream over the font file.
    [[nodiscard]] virtual Ref<Stream> OpenFontStream() = 0;

    // As font data: the whole stream copied into memory at position 0 (the size recorded), and
    // the whole content as bytes.
    [[nodiscard]] Ref<Stream> OpenStream();
    [[nodiscard]] ByteArray GetFontBytes();

protected:
    explicit StreamFontSource(int32_t priority = 0, String cacheKey = String())
        : FontSourceBase(priority), cacheKey_(std::move(cacheKey)) {}

private:
    String cacheKey_;
    int32_t size_ = 0;
};

}  // namespace Quiren::Tarnel::Fonts
