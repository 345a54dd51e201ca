// A font the font sources supply, as a font-substitution warning names it.
#pragma once

#include "base/core/Object.h"
#include "base/core/String.h"
#include "model/fonts/FontEmbeddingLicensingRights.h"
#include "text/fonts/sfnt/TTFont.h"

namespace Quiren::Tarnel::Fonts {

class PhysicalFontInfo : public Object {
public:
    explicit PhysicalFontInfo(String fontFamilyName) noexcept : fontFamilyName_(std::move(fontFamilyName)) {}
    PhysicalFontInfo(String fontFamilyName, String fullFontName, String version, String filePath) noexcept
        : fontFamilyName_(std::move(fontFamilyName)),
          fullFontName_(std::move(fullFontName)),
          version_(std::move(version)),
          filePath_(std::move(filePath)) {}
    // The names, version and embedding rights of the font; the file path is null for fonts from
    // memory or streams.
    static Ref<PhysicalFontInfo> FromTTFont(const Quiren::Fonts::TTFont& font) {
        auto info = MakeRef<PhysicalFontInfo>(font.FamilyName, font.FullFontName, font.VersionString,
                                              font.Data() != nullptr ? font.Data()->GetFilePath() : String());
        info->rights_ = MakeRef<FontEmbeddingLicensingRights>(font.FsType ? font.FsType->Value() : 0);
        return info;
    }

    [[nodiscard]] const String& FontFamilyName() const noexcept { return fontFamilyName_; }
    [[nodiscard]] const String& FullFontName() const noexcept { return fullFontName_; }
    [[nodiscard]] const String& Version() const noexcept { return version_; }
    [[nodiscard]] const String& FilePath() const noexcept { return filePath_; }
    // Null for an info not made from a font.
    [[nodiscard]] FontEmbeddingLicensingRights* EmbeddingLicensingRights() const noexcept {
        return rights_.Get();
    }

private:
    String fontFamilyName_;
    String fullFontName_;
    String version_;
    String filePath_;
    Ref<FontEmbeddingLicensingRights> rights_;
};

}  // namespace Quiren::Tarnel::Fonts
