#include "text/fonts/subsetting/PsUtil.h"

#include <algorithm>
#include <array>
#include <string>

#include "base/core/Format.h"
#include "base/core/MemoryStream.h"
#include "base/io/BigEndianBinaryWriter.h"
#include "base/platform/FormatterPal.h"
#include "text/fonts/sfnt/SfntBuilder.h"
#include "text/fonts/sfnt/SfntOffsetTable.h"
#include "text/fontsources/data/FontUtil.h"

namespace Quiren::Fonts {

namespace {

// ISOLatin1Encoding from 0x90; below that the ASCII names come from `kAscii`.
constexpr std::array<const char*, 112> kHigh = {"dotlessi",
                                                "grave",
                                                "acute",
                                                "circumflex",
                                                "tilde",
                                                "macron",
                                                "breve",
                                                "dotaccent",
                                                "dieresis",
                                                ".notdef",
                                                "ring",
                                                "cedilla",
                                                ".notdef",
                                                "hungarumlaut",
                                                "ogonek",
                                                "caron",
                                                "space",
                                                "exclamdown",
                                                "cent",
                                                "sterling",
                                                "currency",
                                                "yen",
                                                "brokenbar",
                                                "section",
                                                "dieresis",
                                                "copyright",
                                                "ordfeminine",
                                                "guillemotleft",
                                                "logicalnot",
                                                "hyphen",
                                                "registered",
                                                "macron",
                                                "degree",
                                                "plusminus",
                                                "twosuperior",
                                                "threesuperior",
                                                "acute",
                                                "mu",
                                                "paragraph",
                                                "periodcentered",
                                                "cedilla",
                                                "onesuperior",
                                                "ordmasculine",
                                                "guillemotright",
                                                "onequarter",
                                                "onehalf",
                                                "threequarters",
                                                "questiondown",
                                                "Agrave",
                                                "Aacute",
                                                "Acircumflex",
                                                "Atilde",
                                                "Adieresis",
                                                "Aring",
                                                "AE",
                                                "Ccedilla",
                                                "Egrave",
                                                "Eacute",
                                                "Ecircumflex",
                                                "Edieresis",
                                                "Igrave",
                                                "Iacute",
                                                "Icircumflex",
                                                "Idieresis",
                                                "Eth",
                                                "Ntilde",
                                                "Ograve",
                                                "Oacute",
                                                "Ocircumflex",
                                                "Otilde",
                                                "Odieresis",
                                                "multiply",
                                                "Oslash",
                                                "Ugrave",
                                                "Uacute",
                                                "Ucircumflex",
                                                "Udieresis",
                                                "Yacute",
                                                "Thorn",
                                                "germandbls",
                                                "agrave",
                                                "aacute",
                                                "acircumflex",
                                                "atilde",
                                                "adieresis",
                                                "aring",
                                                "ae",
                                                "ccedilla",
                                                "egrave",
                                                "eacute",
                                                "ecircumflex",
                                                "edieresis",
                                                "igrave",
                                                "iacute",
                                                "icircumflex",
                                                "idieresis",
                                                "eth",
                                                "ntilde",
                                                "ograve",
                                                "oacute",
                                                "ocircumflex",
                                                "otilde",
                                                "odieresis",
                                                "divide",
                                                "oslash",
                                                "ugrave",
                                                "uacute",
                                                "ucircumflex",
                                                "udieresis",
                                                "yacute",
                                                "thorn",
                                                "ydieresis"};

// 0x20 to 0x7E.
constexpr std::array<const char*, 95> kAscii = {"space",       "exclam",
                                                "quotedbl",    "numbersign",
                                                "dollar",      "percent",
                                                "ampersand",   "quoteright",
                                                "parenleft",   "parenright",
                                                "asterisk",    "plus",
                                                "comma",       "minus",
                                                "period",      "slash",
                                                "zero",        "one",
                                                "two",         "three",
                                                "four",        "five",
                                                "six",         "seven",
                                                "eight",       "nine",
                                                "colon",       "semicolon",
                                                "less",        "equal",
                                                "greater",     "question",
                                                "at",          "A",
                                                "B",           "C",
                                                "D",           "E",
                                                "F",           "G",
                                                "H",           "I",
                                                "J",           "K",
                                                "L",           "M",
                                                "N",           "O",
                                                "P",           "Q",
                                                "R",           "S",
                                                "T",           "U",
                                                "V",           "W",
                                                "X",           "Y",
                                                "Z",           "bracketleft",
                                                "backslash",   "bracketright",
                                                "asciicircum", "underscore",
                                                "quoteleft",   "a",
                                                "b",           "c",
                                                "d",           "e",
                                                "f",           "g",
                                                "h",           "i",
                                                "j",           "k",
                                                "l",           "m",
                                                "n",           "o",
                                                "p",           "q",
                                                "r",           "s",
                                                "t",           "u",
                                                "v",           "w",
                                                "x",           "y",
                                                "z",           "braceleft",
                                                "bar",         "braceright",
                                                "asciitilde"};

String PerEm(int32_t value, int32_t em) {
    return Common::FormatterPal::FloatAsDoubleToStr8Decimals(static_cast<float>(value) /
                                                             static_cast<float>(em));
}

// Backslash before every backslash and parenthesis.
String PsString(const String& text) {
    std::u16string out;
    for (char16_t c : text.View()) {
        if (c == u'\\' || c == u'(' || c == u')')
            out.push_back(u'\\');
        out.push_back(c);
    }
    return String(out);
}

// Lines end in CR LF; the text is UTF-8.
class PsWriter {
public:
    explicit PsWriter(Stream* stream) : stream_(stream) {}
    void Line(const String& text) {
        std::string utf8 = text.ToUtf8();
        utf8 += "\r\n";
        stream_->Write(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(utf8.data()), utf8.size()));
    }
    // "<", 36 bytes a line in lower-case hex, padded with zeros to a multiple of 4, then ">".
    void HexString(std::span<const uint8_t> data) {
        std::string text = "<\r\n";
        AppendHex(text, data, (data.size() + 3) & ~size_t{3});
        text += ">\r\n";
        Write(text);
    }
    // 36 bytes a line in lower-case hex, unpadded, each line ended.
    void HexLines(std::span<const uint8_t> data) {
        std::string text;
        AppendHex(text, data, data.size());
        text += "\r\n";
        Write(text);
    }

private:
    static void AppendHex(std::string& text, std::span<const uint8_t> data, size_t padded) {
        static constexpr char kDigits[] = "0123456789abcdef";
        text.reserve(text.size() + padded * 2 + padded / 18 + 8);
        for (size_t i = 0; i < padded; ++i) {
            uint8_t b = i < data.size() ? data[i] : 0;
            text.push_back(kDigits[b >> 4]);
            text.push_back(kDigits[b & 15]);
            if (i % 36 == 35 && i + 1 < padded)
                text += "\r\n";
        }
    }
    void Write(const std::string& text) {
        stream_->Write(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    }

    Stream* stream_;
};

}  // namespace

void PsUtil::WriteCffFontSet(const TTFont& font, const ByteArray& cff, Stream* output) {
    const String name = FontUtil::ValidatePostscriptName(font.TtFontKey());
    static constexpr std::string_view kStartData = "StartData\r\n";
    std::vector<uint8_t> block(kStartData.begin(), kStartData.end());
    block.insert(block.end(), cff.begin(), cff.end());
    PsWriter out(output);
    out.Line(u"/FontSetInit /ProcSet findresource begin");
    out.Line(Format(u"/{0} {1}", name, static_cast<int64_t>(block.size())));
    out.Line(u"currentfile /ASCIIHexDecode filter cvx exec");
    out.HexLines(block);
    out.Line(u">");
    output->Flush();
}

String PsUtil::GetGlyphName(int32_t code) {
    if (code == 0 || code == 0xFFFF)
        return u".notdef";
    if (code >= 0x20 && code <= 0x7E)
        return String::FromAscii(kAscii[static_cast<size_t>(code - 0x20)]);
    if (code >= 0x90 && code < 0x100)
        return String::FromAscii(kHigh[static_cast<size_t>(code - 0x90)]);
    if (code < 0x100)
        return u".notdef";
    return Format(u"uni{0:X4}", code);
}

std::vector<PsCMapEntry> PsUtil::GetUsedIndices(const GlyphMap& charMap) {
    std::vector<PsCMapEntry> entries;
    entries.reserve(static_cast<size_t>(charMap.Count()));
    for (int32_t i = 0; i < charMap.Count(); ++i)
        entries.push_back({charMap.GetKey(i), charMap.GetByIndex(i)});
    std::stable_sort(entries.begin(), entries.end(),
                     [](const PsCMapEntry& a, const PsCMapEntry& b) { return a.Index < b.Index; });
    return entries;
}

ByteArray Type42Builder::GetOffsetTableData() const {
    Ref<MemoryStream> stream = MemoryStream::Create();
    IO::BigEndianBinaryWriter writer(stream.Get());
    int32_t count = tables_->Count();
    SfntBuilder::SearchFields search = SfntBuilder::ComputeSearchFields(count);
    writer.WriteUInt32(version_);
    writer.WriteUInt16(static_cast<uint16_t>(count));
    writer.WriteUInt16(static_cast<uint16_t>(search.SearchRange));
    writer.WriteUInt16(static_cast<uint16_t>(search.EntrySelector));
    writer.WriteUInt16(static_cast<uint16_t>(search.RangeShift));
    int64_t offset = 12 + 16 * int64_t{count};
    for (int32_t i = 0; i < count; ++i) {
        const ByteArray& bytes = tables_->GetByIndex(i);
        WriteTag(writer, tables_->GetKey(i));
        writer.WriteUInt32(SfntTableRecordEntry::CalculateChecksum(bytes));
        writer.WriteUInt32(static_cast<uint32_t>(offset));
        writer.WriteUInt32(static_cast<uint32_t>(bytes.Length()));
        offset += (bytes.Length() + 3) & ~3;
    }
    return stream->ToArray();
}

std::vector<std::pair<int32_t, int32_t>> Type42Builder::GlyfPieces(const ByteArray& glyf) const {
    std::vector<std::pair<int32_t, int32_t>> pieces;
    int32_t locaIndex = tables_->IndexOfKey(u"loca");
    int32_t headIndex = tables_->IndexOfKey(u"head");
    if (glyf.Length() <= kMaxStringLength || locaIndex < 0 || headIndex < 0 ||
        tables_->GetByIndex(headIndex).Length() < 52) {
        pieces.emplace_back(0, glyf.Length());
        return pieces;
    }
    const ByteArray& head = tables_->GetByIndex(headIndex);
    const ByteArray& loca = tables_->GetByIndex(locaIndex);
    bool isShort = head[51] == 0;
    int32_t entrySize = isShort ? 2 : 4;
    int32_t start = 0;
    int32_t last = 0;  // the last glyph boundary seen
    for (int32_t i = 0; (i + 1) * entrySize <= loca.Length(); ++i) {
        int64_t at = 0;
        for (int32_t k = 0; k < entrySize; ++k)
            at = at << 8 | loca[i * entrySize + k];
        if (isShort)
            at *= 2;
        // Boundaries outside the table or going back cannot cut it.
        // Only 4-aligned cuts: each string is padded to 4 bytes.
        if (at <= last || at > glyf.Length() || at % 4 != 0)
            continue;
        if (at - start > kMaxStringLength && last > start) {
            pieces.emplace_back(start, last - start);
            start = last;
        }
        last = static_cast<int32_t>(at);
    }
    // A single glyph longer than the limit stays whole.
    pieces.emplace_back(start, glyf.Length() - start);
    return pieces;
}

ByteArray Type42Builder::WriteFileToByteArray() {
    Ref<MemoryStream> stream = MemoryStream::Create();
    WriteFileToStream(stream.Get());
    return stream->ToArray();
}

void Type42Builder::WriteFileToStream(Stream* stream) {
    PsWriter out(stream);
    int32_t em = font_->EmHeight;
    out.Line(u"%!PS-TrueType font");
    out.Line(u"<<");
    out.Line(u"/FontType 42");
    out.Line(u"/FontMatrix [ 1 0 0 1 0 0 ]");
    out.Line(Format(u"/FontName /{0}", font_->PostscriptName));
    out.Line(Format(u"/FontBBox [{0} {1} {2} {3}]", PerEm(font_->XMin, em), PerEm(font_->YMin, em),
                    PerEm(font_->XMax, em), PerEm(font_->YMax, em)));
    out.Line(u"/PaintType 0");
    out.Line(u"/FontInfo");
    out.Line(u"<<");
    out.Line(Format(u"/FamilyName ({0})", PsString(font_->FamilyName)));
    out.Line(Format(u"/FullName ({0})", PsString(font_->FullFontName)));
    out.Line(Format(u"/UnderlinePosition {0}", PerEm(post_->UnderlinePosition, em)));
    out.Line(Format(u"/UnderlineThickness {0}", PerEm(post_->UnderlineThickness, em)));
    float angle = static_cast<float>(post_->ItalicAngle) / 65536.0f;
    out.Line(Format(u"/ItalicAngle {0}", Common::FormatterPal::FloatAsDoubleToStr8Decimals(angle)));
    out.Line(Format(u"/isFixedPitch {0}", post_->IsFixedPitch > 0 ? u"true" : u"false"));
    out.Line(u">>");
    out.Line(u"/Encoding ISOLatin1Encoding");
    out.Line(u"/CharStrings <<");
    for (const PsCMapEntry& entry : entries_)
        out.Line(
            Format(u"/{0} {1}", PsUtil::GetGlyphName(entry.Index == 0 ? 0 : entry.CharCode), entry.Index));
    out.Line(u">>");
    out.Line(u"/sfnts [");
    ByteArray header = GetOffsetTableData();
    out.HexString(header.Span());
    for (int32_t i = 0; i < tables_->Count(); ++i) {
        const ByteArray& bytes = tables_->GetByIndex(i);
        if (tables_->GetKey(i).View() == u"glyf") {
            // Pieces start on glyph boundaries, which are 4-byte aligned in a table this writer's
            // subsets produce, so the strings still join into the same file.
            for (auto [start, length] : GlyfPieces(bytes))
                out.HexString(bytes.Span().subspan(static_cast<size_t>(start), static_cast<size_t>(length)));
        } else {
            out.HexString(bytes.Span());
        }
    }
    out.Line(u"]");
    out.Line(u">>");
    out.Line(u"begin FontName currentdict end definefont pop");
}

}  // namespace Quiren::Fonts
