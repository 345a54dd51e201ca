// What an HTML save tells the caller's font callback about one exported font, and what the
// callback may change: whether to export and subset it, its file name and its stream.
#pragma once

#include <cstdint>

#include "base/core/String.h"
#include "model/saving/UserStreamWrapper.h"

namespace Quiren::Tarnel {
class Document;
}

namespace Quiren::Tarnel::Saving {

class FontSavingArgs : public UserStreamArgs {
public:
    FontSavingArgs(Tarnel::Document* document, String fontFamilyName, bool bold, bool italic,
                   String originalFileName, int32_t originalFileSize, bool isSubsettingNeeded,
                   String fontFileName) noexcept
        : document_(document),
          fontFamilyName_(std::move(fontFamilyName)),
          bold_(bold),
          italic_(italic),
          originalFileName_(std::move(originalFileName)),
          originalFileSize_(originalFileSize),
          isSubsettingNeeded_(isSubsettingNeeded),
          fontFileName_(std::move(fontFileName)) {}

    [[nodiscard]] Tarnel::Document* Document() const noexcept { return document_; }
    [[nodiscard]] const String& FontFamilyName() const noexcept { return fontFamilyName_; }
    [[nodiscard]] bool Bold() const noexcept { return bold_; }
    [[nodiscard]] bool Italic() const noexcept { return italic_; }
    [[nodiscard]] const String& OriginalFileName() const noexcept { return originalFileName_; }
    [[nodiscard]] int32_t OriginalFileSize() const noexcept { return originalFileSize_; }
    [[nodiscard]] bool IsExportNeeded() const noexcept { return isExportNeeded_; }
    void SetIsExportNeeded(bool value) noexcept { isExportNeeded_ = value; }
    [[nodiscard]] bool IsSubsettingNeeded() const noexcept { return isSubsettingNeeded_; }
    void SetIsSubsettingNeeded(bool value) noexcept { isSubsettingNeeded_ = value; }
    [[nodiscard]] const String& FontFileName() const noexcept { return fontFileName_; }
    void SetFontFileName(String value) noexcept { fontFileName_ = std::move(value); }
    [[nodiscard]] Quiren::Stream* FontStream() const noexcept { return UserStream(); }
    void SetFontStream(Ref<Quiren::Stream> value) noexcept { SetUserStream(std::move(value)); }
    [[nodiscard]] bool KeepFontStreamOpen() const noexcept { return KeepUserStreamOpen(); }
    void SetKeepFontStreamOpen(bool value) noexcept { SetKeepUserStreamOpen(value); }

private:
    Tarnel::Document* document_;  // the saved document, outlives the callback
    String fontFamilyName_;
    bool bold_ = false;
    bool italic_ = false;
    String originalFileName_;
    int32_t originalFileSize_ = 0;
    bool isExportNeeded_ = true;
    bool isSubsettingNeeded_ = false;
    String fontFileName_;
};

class IFontSavingCallback : public Object {
public:
    virtual void FontSaving(FontSavingArgs& args) = 0;
};

}  // namespace Quiren::Tarnel::Saving
