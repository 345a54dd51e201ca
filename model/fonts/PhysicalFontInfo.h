// A font the font sources supply, as a font-substitution warning names it.
// FIXME: the embedding licensing rights join when the document font table describes them.
#pragma once

#include "base/core/Object.h"
#include "base/core/String.h"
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
    // The names and version of the font; the file path is null for fonts from memory or streams.
    static Ref<PhysicalFontInfo> FromTTFont(const Quiren::Fonts::TTFont& font) {
        return MakeRef<PhysicalFontInfo>(font.FamilyName, font.FullFontName, font.VersionString,
                                         font.Data() != nullptr ? font.Data()->GetFilePath() : String());
    }

    [[nodiscard]] const String& FontFamilyName() const noexcept { return fontFamilyName_; }
    [[nodiscard]] const String& FullFontName() const noexcept { return fullFontName_; }
    [[nodiscard]] const String& Version() const noexcept { return version_; }
    [[nodiscard]] const String& FilePath() const noexcept { return filePath_; }

private:
    String fontFamilyName_;
    String fullFontName_;
    String version_;
    String filePath_;
};

}  // namespace Quiren::Tarnel::Fonts
