#include "text/fonts/sfnt/TTFontFiler.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "base/core/Exceptions.h"
#include "base/core/Format.h"
#include "base/core/Stream.h"
#include "text/fonts/cff/CffData.h"
#include "text/fonts/sfnt/FontHeader.h"
#include "text/fonts/sfnt/FontMetrics.h"
#include "text/fonts/sfnt/FontStyle.h"
#include "text/fonts/sfnt/GlyfTable.h"
#include "text/fonts/sfnt/GlyphDataFiler.h"
#include "text/fonts/sfnt/GlyphMetrics.h"
#include "text/fonts/sfnt/OpenTypeReader.h"
#include "text/fonts/sfnt/OtfvOpenTypeReader.h"
#include "text/fonts/sfnt/SfntBuilder.h"
#include "text/fonts/sfnt/TTFontBuilder.h"
#include "text/fonts/sfnt/TTFontNames.h"
#include "text/fonts/sfnt/TtcReader.h"
#include "text/fonts/variations/OtfvPhysicalFontData.h"

namespace Quiren::Fonts {

namespace {

const String kInvalidTtc = u"The TTC font is invalid.";

// Closes the stream however the scope ends.
struct StreamCloser {
    Stream* stream;
    ~StreamCloser() {
        try {
            stream->Close();
        } catch (...) {
        }
    }
};

// Unique ignoring case (the first spelling stays), sorted ordinally ignoring case.
std::vector<String> SortedUnique(const std::vector<String>& names) {
    std::vector<String> sorted;
    sorted.reserve(names.size());
    for (const String& name : names)
        sorted.push_back(name);
    auto less = [](const String& a, const String& b) { return String::CompareOrdinalIgnoreCase(a, b) < 0; };
    std::stable_sort(sorted.begin(), sorted.end(), less);
    auto same = [](const String& a, const String& b) { return String::CompareOrdinalIgnoreCase(a, b) == 0; };
    sorted.erase(std::unique(sorted.begin(), sorted.end(), same), sorted.end());
    return sorted;
}

}  // namespace

void TTFontFiler::ExtractFontSearchInfo(std::vector<Ref<FontSearchInfo>>& result,
                                        const Ref<IFontData>& fontData, int32_t sourcePriority) {
    try {
        Ref<Stream> stream = fontData->OpenStream();
        StreamCloser closer{stream.Get()};
        reader_.emplace(stream.Get());
        TtcReader ttc(reader_->BinaryReader());
        if (ttc.TryReadHeader()) {
            for (int32_t i = 0; i < ttc.NumberOfFonts(); ++i) {
                ttc.SeekToFont(i);
                reader_->ReadHeader();
                reader_->SeekToTable(u"name");
                names_ = TTFontNames::Read(reader_->BinaryReader());
                auto face = MakeRef<TtcPhysicalFontData>(fontData, i, names_->FullFontName());
                result.push_back(ReadFontSearchInfo(face, sourcePriority));
            }
        } else if (TryReadTtfTableDirectoryEntries(0)) {
            Ref<FontSearchInfo> base =
                ReadFontSearchInfo(MakeRef<PhysicalFontData>(fontData), sourcePriority);
            result.push_back(base);
            if (reader_->HasTable(u"fvar"))
                AppendInstanceEntries(result, fontData, *base);
        }
    } catch (const std::exception&) {
        // A file that fails part-way keeps the faces listed before the failure.
    }
    // The stream is closed: no reader may outlive it.
    reader_.reset();
}

Ref<FontSearchInfo> TTFontFiler::ReadFontSearchInfo(Ref<PhysicalFontData> fontData, int32_t sourcePriority) {
    reader_->SeekToTable(u"head");
    Ref<FontHeader> head = FontHeader::Read(reader_->BinaryReader());
    reader_->SeekToTable(u"name");
    names_ = TTFontNames::Read(reader_->BinaryReader());
    reader_->SeekToTable(u"OS/2");
    auto os2 = MakeRef<FontMetrics>(reader_->BinaryReader());

    auto info = MakeRef<FontSearchInfo>();
    info->FontData = std::move(fontData);
    info->FontFullName = names_->FullFontName();
    info->FontFamilyName = names_->FamilyName();
    info->FontFullNamesAllLanguages = SortedUnique(names_->FullFontNamesAllLanguages());
    info->FontFamilyNamesAllLanguages = SortedUnique(names_->FamilyNamesAllLanguages());
    info->Style = TTFontBuilder::SelectFontStyle(*os2, *head, names_->FamilyName());
    info->IsCff = reader_->HasTable(u"CFF ");
    info->FontSourcePriority = sourcePriority;
    info->Version = names_->VersionString();
    info->Panose = os2->Panose;
    info->UnicodeRanges = os2->UnicodeRanges;
    info->CodepageRanges = os2->CodepageRanges;
    info->FsType = os2->FsType;
    return info;
}

Ref<OtfvFontInfo> TTFontFiler::BuildVariationsInfo() {
    if (!reader_->HasTable(u"fvar"))
        return nullptr;
    reader_->SeekToTable(u"name");
    names_ = TTFontNames::Read(reader_->BinaryReader());
    return OtfvOpenTypeReader::ReadVariationsInfo(*reader_, *names_);
}

const Ref<OtfvNamedInstance>& TTFontFiler::ChooseVariationStyleInstance(
    int32_t style, const Ref<OtfvNamedInstance>& held, const Ref<OtfvNamedInstance>& candidate) {
    const OtfvFontInfo& info = *held->VariationsInfo();
    // Nearer the target on the axis wins; equal distances (or no such axis) decide nothing.
    auto nearer = [&](int32_t axis, double target) -> int32_t {
        if (axis < 0)
            return 0;
        const double heldDistance =
            std::fabs(held->Coordinates()[static_cast<size_t>(axis)].DoubleValue() - target);
        const double candidateDistance =
            std::fabs(candidate->Coordinates()[static_cast<size_t>(axis)].DoubleValue() - target);
        return heldDistance < candidateDistance ? -1 : candidateDistance < heldDistance ? 1 : 0;
    };
    int32_t choice = nearer(info.GetWeightAxisIndex(), (style & FontStyle::Bold) ? 700.0 : 400.0);
    if (choice == 0)
        choice = nearer(info.GetItalicAxisIndex(), (style & FontStyle::Italic) ? 1.0 : 0.0);
    if (choice != 0)
        return choice < 0 ? held : candidate;
    auto fromDefault = [&](const OtfvNamedInstance& instance) {
        double sum = 0;
        const auto& coordinates = instance.Instance->NormalizedCoordinates;
        const OtfvNamedInstance* origin = info.DefaultInstance().Get();
        for (size_t i = 0; i < coordinates.size(); ++i) {
            const double base = origin ? origin->Instance->NormalizedCoordinates[i].DoubleValue() : 0.0;
            sum += std::fabs(base - coordinates[i].DoubleValue());
        }
        return sum;
    };
    return fromDefault(*candidate) > fromDefault(*held) ? held : candidate;
}

void TTFontFiler::AppendInstanceEntries(std::vector<Ref<FontSearchInfo>>& result,
                                        const Ref<IFontData>& fontData, const FontSearchInfo& base) {
    Ref<OtfvFontInfo> info = BuildVariationsInfo();
    if (!info)
        return;
    std::map<int32_t, Ref<OtfvNamedInstance>> byStyle;
    for (const Ref<OtfvNamedInstance>& instance : info->NamedInstances()) {
        // An instance without a name can be neither listed nor found again when opened.
        if (!instance->SubfamilyName)
            continue;
        const int32_t style = OtfvUtils::GetVariationStyle(base.Style, *instance);
        auto held = byStyle.find(style);
        byStyle[style] =
            held == byStyle.end() ? instance : ChooseVariationStyleInstance(style, held->second, instance);
    }
    auto is = [&](int32_t style, const Ref<OtfvNamedInstance>& instance) {
        auto found = byStyle.find(style);
        return found != byStyle.end() && found->second == instance;
    };
    for (const Ref<OtfvNamedInstance>& instance : info->NamedInstances()) {
        if (!instance->SubfamilyName)
            continue;
        const String& name = *instance->SubfamilyName;
        auto entry = MakeRef<FontSearchInfo>();
        entry->FontData = MakeRef<OtfvPhysicalFontData>(fontData, name);
        entry->FontFullName = OtfvUtils::BuildVariationFullName(base.FontFamilyName, name);
        entry->FontFamilyName = base.FontFamilyName;
        for (const String& family : base.FontFamilyNamesAllLanguages)
            entry->FontFullNamesAllLanguages.push_back(OtfvUtils::BuildVariationFullName(family, name));
        entry->FontFamilyNamesAllLanguages = base.FontFamilyNamesAllLanguages;
        entry->Style = OtfvUtils::GetVariationStyle(base.Style, *instance);
        entry->IsCff = base.IsCff;
        entry->FontSourcePriority = base.FontSourcePriority;
        entry->Version = base.Version;
        entry->Panose = base.Panose;
        entry->UnicodeRanges = base.UnicodeRanges;
        entry->CodepageRanges = base.CodepageRanges;
        entry->FsType = base.FsType;
        entry->VariationStyle = MakeRef<FontSearchInfoVariationStyle>(
            is(FontStyle::Regular, instance), is(FontStyle::Bold, instance), is(FontStyle::Italic, instance),
            is(FontStyle::Bold | FontStyle::Italic, instance));
        result.push_back(entry);
    }
}

bool TTFontFiler::TryReadTtfTableDirectoryEntries(int64_t position) {
    reader_->BaseStream()->SetPosition(position);
    if (!reader_->TryReadHeader())
        return false;
    return (reader_->HasTable(u"glyf") && reader_->HasTable(u"loca")) || reader_->HasTable(u"CFF ");
}

void TTFontFiler::ReadFontEntries(Stream* stream, const PhysicalFontData& fontData) {
    reader_.emplace(stream);
    int64_t position = 0;
    String failure = u"The file is not recognized as a TTF or TTC font.";
    if (fontData.IsTtc()) {
        failure = kInvalidTtc;
        auto& face = static_cast<const TtcPhysicalFontData&>(fontData);
        TtcReader ttc(reader_->BinaryReader());
        if (!ttc.TryReadHeader())
            throw InvalidOperationException(failure);
        int32_t index = face.TtcIndexPresent() ? face.TtcIndex() : FindTtcFontIndex(ttc, face.FullFontName());
        if (index >= ttc.NumberOfFonts())
            throw ArgumentOutOfRangeException(u"index");
        position = ttc.OffsetTables()[index];
    }
    if (!TryReadTtfTableDirectoryEntries(position))
        throw InvalidOperationException(failure);
}

int32_t TTFontFiler::FindTtcFontIndex(TtcReader& ttc, const String& fullName) {
    for (int32_t i = 0; i < ttc.NumberOfFonts(); ++i) {
        ttc.SeekToFont(i);
        if (CheckFontName(fullName))
            return i;
    }
    throw InvalidOperationException(kInvalidTtc);
}

bool TTFontFiler::CheckFontName(const String& fullName) {
    reader_->ReadHeader();
    reader_->SeekToTable(u"name");
    names_ = TTFontNames::Read(reader_->BinaryReader());
    for (const String& name : names_->FullFontNamesAllLanguages())
        if (String::CompareOrdinalIgnoreCase(name, fullName) == 0)
            return true;
    return false;
}

void TTFontFiler::ExtractFontFromTtc(const TTFont& font, Stream* output) {
    Ref<Stream> stream = font.Data()->OpenStream();
    StreamCloser closer{stream.Get()};
    Ref<OpenTypeReader> reader = OpenTypeReader::Create(stream.Get(), *font.PhysicalData);
    reader->ReadHeader();
    SfntBuilder builder(reader->Sfnt().OffsetTable().Version);
    for (const String& tag : reader->Sfnt().TableRecordEntries().Keys())
        builder.AddTable(tag, reader->Sfnt().ReadTable(tag));
    builder.WriteFileToStream(output);
}

std::map<int32_t, Ref<Drawing::DrPath>> TTFontFiler::GetGlyphOutlines(const TTFont& font,
                                                                      const std::vector<int32_t>& glyphIds) {
    Ref<Stream> stream = font.Data()->OpenStream();
    StreamCloser closer{stream.Get()};
    Ref<OpenTypeReader> reader = OpenTypeReader::Create(stream.Get(), *font.PhysicalData);
    reader->ReadHeader();
    if (CffData* cff = reader->Cff())
        return cff->GetGlyphOutlines(glyphIds);
    return reader->CreateGlyphDataFiler()->GetGlyphOutlines(glyphIds);
}

std::optional<std::map<int32_t, Ref<GlyphMetrics>>> TTFontFiler::GetGlyphMetrics(
    const TTFont* font, const std::vector<int32_t>* glyphIds) {
    if (font == nullptr)
        throw ArgumentNullException(u"font");
    if (glyphIds == nullptr)
        throw ArgumentNullException(u"glyphs");
    if (font->IsCff)
        return std::nullopt;
    Ref<Stream> stream = font->Data()->OpenStream();
    StreamCloser closer{stream.Get()};
    struct ReaderReset {
        std::optional<SfntReader>& reader;
        ~ReaderReset() { reader.reset(); }
    } readerReset{reader_};
    ReadFontEntries(stream.Get(), *font->PhysicalData);
    reader_->SeekToTable(u"head");
    Ref<FontHeader> head = FontHeader::Read(reader_->BinaryReader());
    const SfntTableRecordEntry* loca = reader_->FindEntry(u"loca");
    const SfntTableRecordEntry* glyf = reader_->FindEntry(u"glyf");
    if (loca == nullptr || glyf == nullptr)
        throw InvalidOperationException(
            Format(u"Cannot find table '{0}' in the font file.", loca == nullptr ? u"loca" : u"glyf"));
    GlyfTableReader table(reader_->BinaryReader(), *loca, *glyf, head->IsLocaShort());
    std::map<int32_t, Ref<GlyphMetrics>> result;
    for (int32_t id : *glyphIds) {
        TTGlyph* glyph = font->Glyphs->GetGlyphByIndex(id);
        if (glyph == nullptr || id >= table.GlyphCount())
            continue;
        Drawing::Rectangle box = table.ReadGlyphBox(id);
        result[id] = MakeRef<GlyphMetrics>(head->UnitsPerEm, glyph->AdvanceWidth(), glyph->LeftSideBearing(),
                                           box.X, box.X + box.Width, box.Y, box.Y + box.Height);
    }
    return result;
}

}  // namespace Quiren::Fonts
