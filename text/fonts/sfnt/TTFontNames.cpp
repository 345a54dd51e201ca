#include "text/fonts/sfnt/TTFontNames.h"

#include <algorithm>

#include "base/core/Stream.h"
#include "base/io/BigEndianBinaryReader.h"
#include "text/fonts/sfnt/TTEncoding.h"

namespace Quiren::Fonts {

namespace {

constexpr int32_t kLanguageUsEnglish = 1033;
constexpr int32_t kLanguageMacEnglish = 0;
constexpr int32_t kEncodingPrc = 3;

bool HasPlatform(const std::vector<Ref<TTFontNameRecord>>& records, int32_t platform) {
    return std::any_of(records.begin(), records.end(),
                       [&](const auto& r) { return r->PlatformId == platform; });
}

}  // namespace

Ref<TTFontNameRecord> TTFontNameRecord::Read(IO::BigEndianBinaryReader& reader, int64_t tableStart,
                                             int32_t stringOffset) {
    int32_t platformId = reader.ReadUInt16();
    int32_t encodingId = reader.ReadUInt16();
    int32_t languageId = reader.ReadUInt16();
    int32_t nameId = reader.ReadUInt16();
    int32_t length = reader.ReadUInt16();
    int32_t offset = reader.ReadUInt16();
    TTEncoding* encoding = TTEncoding::GetEncoding(platformId, encodingId);
    if (!encoding)
        return nullptr;
    Stream* stream = reader.BaseStream();
    int64_t back = stream->Position();
    stream->SetPosition(tableStart + stringOffset + offset);
    ByteArray bytes = reader.ReadBytes(length);
    stream->SetPosition(back);
    if (bytes.Length() != length)
        throw EndOfStreamException();
    String text = encoding->GetString(bytes);
    if (text.Length() == 0)
        return nullptr;
    return MakeRef<TTFontNameRecord>(platformId, encodingId, languageId, nameId, std::move(text));
}

Ref<TTFontNames> TTFontNames::Read(IO::BigEndianBinaryReader& reader) {
    int64_t tableStart = reader.BaseStream()->Position();
    if (reader.ReadUInt16() != 0)
        throw InvalidOperationException(u"Unsupported Name table format.");
    int32_t count = reader.ReadUInt16();
    int32_t stringOffset = reader.ReadUInt16();
    Records family, subFamily, full, version, postScript;
    Ref<TTFontNames> names = MakeRef<TTFontNames>();
    for (int32_t i = 0; i < count; ++i) {
        Ref<TTFontNameRecord> record = TTFontNameRecord::Read(reader, tableStart, stringOffset);
        if (!record)
            continue;
        switch (record->NameId) {
            case 1:
                family.push_back(record);
                break;
            case 2:
                subFamily.push_back(record);
                break;
            case 4:
                full.push_back(record);
                break;
            case 5:
                version.push_back(record);
                break;
            case 6:
                postScript.push_back(record);
                break;
            default:
                break;
        }
        if (record->IsFontSpecificName())
            names->fontSpecificNames_.push_back(record);
    }
    names->familyName_ = ChooseName(family);
    names->subFamilyName_ = ChooseName(subFamily);
    names->fullFontName_ = ChooseName(full);
    names->postScriptName_ = ChooseName(postScript);
    names->versionString_ = ChooseName(version);
    names->familyNames_ = ChooseAllLanguages(family);
    names->fullNames_ = ChooseAllLanguages(full);
    if (names->familyName_.IsNull() || names->subFamilyName_.IsNull() || names->fullFontName_.IsNull())
        throw InvalidOperationException(u"Font do not have required names.");
    return names;
}

String TTFontNames::ChooseName(const Records& records) {
    int32_t language = -1;
    if (HasPlatform(records, kPlatformWindows))
        language = kLanguageUsEnglish;
    else if (HasPlatform(records, kPlatformMacintosh))
        language = kLanguageMacEnglish;
    else if (!HasPlatform(records, kPlatformUnicode))
        return String();
    Records candidates;
    for (const auto& record : records)
        if (!(record->PlatformId == kPlatformWindows && record->EncodingId == kEncodingPrc))
            candidates.push_back(record);
    if (candidates.empty())
        candidates = records;
    if (language >= 0)
        for (const auto& record : candidates)
            if (record->LanguageId == language)
                return record->Name;
    return candidates.front()->Name;
}

std::vector<String> TTFontNames::ChooseAllLanguages(const Records& records) {
    for (int32_t platform : {kPlatformWindows, kPlatformMacintosh, kPlatformUnicode}) {
        std::vector<String> texts;
        for (const auto& record : records)
            if (record->PlatformId == platform)
                texts.push_back(record->Name);
        if (!texts.empty())
            return texts;
    }
    return {};
}

String TTFontNames::GetFontSpecificName(int32_t nameId) const {
    if (fontSpecificNames_.empty() || !TTFontNameRecord::IsFontSpecificNameId(nameId))
        return String();
    auto find = [&](auto match) -> const TTFontNameRecord* {
        for (const auto& record : fontSpecificNames_)
            if (record->NameId == nameId && match(*record))
                return record.Get();
        return nullptr;
    };
    const TTFontNameRecord* record = find([](const TTFontNameRecord& r) {
        return r.PlatformId == kPlatformWindows && r.LanguageId == kLanguageUsEnglish;
    });
    if (!record)
        record = find([](const TTFontNameRecord& r) {
            return r.PlatformId == kPlatformMacintosh && r.LanguageId == kLanguageMacEnglish;
        });
    if (!record)
        record = find([](const TTFontNameRecord&) { return true; });
    return record ? record->Name : String();
}

}  // namespace Quiren::Fonts
