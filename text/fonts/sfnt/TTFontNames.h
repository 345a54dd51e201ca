// A font's naming table: every record with a known encoding decoded once, and one name per kind
// chosen by a fixed platform and language preference.
#pragma once

#include <cstdint>
#include <vector>

#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren::IO {
class BigEndianBinaryReader;
}

namespace Quiren::Fonts {

class TTFontNameRecord : public Object {
public:
    TTFontNameRecord(int32_t platformId, int32_t encodingId, int32_t languageId, int32_t nameId, String name)
        : PlatformId(platformId),
          EncodingId(encodingId),
          LanguageId(languageId),
          NameId(nameId),
          Name(std::move(name)) {}

    // Reads one 12-byte record and its text from the string storage, leaving the reader after the
    // record. Null when the platform and encoding have no known text encoding or the text is empty.
    // Text outside the stream raises the end-of-stream error.
    [[nodiscard]] static Ref<TTFontNameRecord> Read(IO::BigEndianBinaryReader& reader, int64_t tableStart,
                                                    int32_t stringOffset);
    [[nodiscard]] static bool IsFontSpecificNameId(int32_t nameId) noexcept {
        return nameId >= 256 && nameId <= 32767;
    }
    [[nodiscard]] bool IsFontSpecificName() const noexcept { return IsFontSpecificNameId(NameId); }

    const int32_t PlatformId;
    const int32_t EncodingId;
    const int32_t LanguageId;
    const int32_t NameId;
    const String Name;
};

class TTFontNames : public Object {
public:
    static constexpr int32_t kPlatformUnicode = 0;
    static constexpr int32_t kPlatformMacintosh = 1;
    static constexpr int32_t kPlatformWindows = 3;

    // Reads the table from the reader's position. A format other than 0 raises "Unsupported Name
    // table format."; no family, subfamily or full name "Font do not have required names." (both
    // invalid-operation errors).
    [[nodiscard]] static Ref<TTFontNames> Read(IO::BigEndianBinaryReader& reader);

    [[nodiscard]] const String& FamilyName() const noexcept { return familyName_; }
    [[nodiscard]] const String& SubFamilyName() const noexcept { return subFamilyName_; }
    [[nodiscard]] const String& FullFontName() const noexcept { return fullFontName_; }
    [[nodiscard]] const String& VersionString() const noexcept { return versionString_; }
    [[nodiscard]] const String& PostScriptName() const noexcept { return postScriptName_; }
    [[nodiscard]] const std::vector<String>& FamilyNamesAllLanguages() const noexcept { return familyNames_; }
    [[nodiscard]] const std::vector<String>& FullFontNamesAllLanguages() const noexcept { return fullNames_; }
    [[nodiscard]] const std::vector<Ref<TTFontNameRecord>>& FontSpecificNames() const noexcept {
        return fontSpecificNames_;
    }
    // Null outside 256-32767 or without such a record; prefers Windows US English, then Macintosh
    // English, then the first record of the id.
    [[nodiscard]] String GetFontSpecificName(int32_t nameId) const;

private:
    using Records = std::vector<Ref<TTFontNameRecord>>;
    static String ChooseName(const Records& records);
    static std::vector<String> ChooseAllLanguages(const Records& records);

    String familyName_;
    String subFamilyName_;
    String fullFontName_;
    String versionString_;
    String postScriptName_;
    std::vector<String> familyNames_;
    std::vector<String> fullNames_;
    Records fontSpecificNames_;
};

}  // namespace Quiren::Fonts
