// Compact Font Format data of an OpenType font ("CFF " table): the header, INDEXes, DICTs,
// charset, encoding and FDSelect of one name-keyed or CID-keyed font.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "base/collections/SortedIntegerListGeneric.h"
#include "drawing/paths/DrPath.h"
#include "text/fonts/cff/CffIndex.h"

namespace Quiren {
class Stream;
}

namespace Quiren::Fonts {

class CffHeader {
public:
    [[nodiscard]] static CffHeader Read(CffReader& reader);
    void Write(IO::BigEndianBinaryWriter& writer) const;
    [[nodiscard]] int32_t Size() const noexcept { return bytes_.Length(); }

private:
    ByteArray bytes_ = ByteArray(0);
};

// Glyph id -> SID (or CID), glyph 0 -> 0 first; the raw bytes are kept for writing back.
class CffCharset : public Object {
public:
    // "Unknown CFF charset format." for a format other than 0, 1 and 2.
    [[nodiscard]] static Ref<CffCharset> Read(CffReader& reader, int32_t glyphCount);
    void Write(IO::BigEndianBinaryWriter& writer) const;
    [[nodiscard]] const Collections::Generic::SortedIntegerListGeneric<int32_t>& GidToSidMap()
        const noexcept {
        return *map_;
    }
    [[nodiscard]] int32_t Size() const noexcept { return raw_.Length(); }

private:
    Ref<Collections::Generic::SortedIntegerListGeneric<int32_t>> map_ =
        MakeRef<Collections::Generic::SortedIntegerListGeneric<int32_t>>();
    ByteArray raw_ = ByteArray(0);
};

class CffEncoding : public Object {
public:
    // 0 and 1 are the predefined encodings; anything else an offset. "Unknown CFF encoding format."
    [[nodiscard]] static Ref<CffEncoding> Read(CffReader& reader, int32_t operand);
    [[nodiscard]] virtual int32_t GetTopDictValue(int32_t offset) const = 0;
    virtual void WriteData(IO::BigEndianBinaryWriter& writer) const = 0;
    [[nodiscard]] virtual int32_t DataSize() const = 0;
};

class CffEncodingPredefined final : public CffEncoding {
public:
    explicit CffEncodingPredefined(int32_t id) : id_(id) {}
    [[nodiscard]] int32_t GetTopDictValue(int32_t) const override { return id_; }
    void WriteData(IO::BigEndianBinaryWriter&) const override {}
    [[nodiscard]] int32_t DataSize() const override { return 0; }
    [[nodiscard]] int32_t Id() const noexcept { return id_; }
    // The SID of a Standard Encoding code, 0 for none.
    [[nodiscard]] static int32_t GetStandardSid(int32_t code) noexcept;

private:
    int32_t id_ = 0;
};

class CffEncodingData final : public CffEncoding {
public:
    explicit CffEncodingData(ByteArray raw) : raw_(std::move(raw)) {}
    [[nodiscard]] int32_t GetTopDictValue(int32_t offset) const override { return offset; }
    void WriteData(IO::BigEndianBinaryWriter& writer) const override;
    [[nodiscard]] int32_t DataSize() const override { return raw_.Length(); }

private:
    ByteArray raw_;
};

class CffFdSelect : public Object {
public:
    // "Unknown CFF FDSelect format.", "Incorrect Format 3 FDSelect.".
    [[nodiscard]] static Ref<CffFdSelect> Read(CffReader& reader, int32_t glyphCount);
    [[nodiscard]] virtual int32_t Size() const = 0;
    virtual void Write(IO::BigEndianBinaryWriter& writer) const = 0;
    // A glyph without an entry raises "Invalid CFF data.".
    [[nodiscard]] virtual int32_t GetFd(int32_t glyphId) const = 0;
};

class CffData : public Object {
public:
    // One font per block ("CFF data with multiple fonts is not supported."); missing structures
    // and offsets outside the data raise "Invalid CFF data.".
    [[nodiscard]] static Ref<CffData> Read(IO::BigEndianBinaryReader& reader);

    [[nodiscard]] virtual bool IsCid() const = 0;
    // Keeps the listed glyphs (ids inside the CharStrings INDEX) and the subroutines they call;
    // every other charstring becomes endchar and every unused subroutine return, so glyph ids,
    // subroutine numbers and biases stay valid. Changes this object for good.
    virtual void Subset(const std::vector<int32_t>& glyphIds) = 0;
    // Writes the font with every offset recomputed; writing twice gives the same bytes.
    void WriteToStream(Stream* output);
    [[nodiscard]] ByteArray WriteToBytes();
    // `index` with its item count kept, each item not in `kept` replaced by `placeholder`; with
    // nothing kept, null when `allowNone`, else an empty INDEX. Null stays null.
    [[nodiscard]] static Ref<CffIndex> SubsetIndex(const CffIndex* index, const std::vector<bool>& kept,
                                                   const ByteArray& placeholder, bool allowNone);
    // Glyph id -> outline in font units, y down; see each kind for what a failed glyph gives.
    [[nodiscard]] virtual std::map<int32_t, Ref<Drawing::DrPath>> GetGlyphOutlines(
        const std::vector<int32_t>& glyphIds) = 0;

    CffHeader Header;
    Ref<CffIndex> NameIndex;
    Ref<CffDict> TopDict;
    Ref<CffIndex> StringIndex;
    Ref<CffIndex> GlobalSubrIndex;
    Ref<CffIndex> CharStringsIndex;
    Ref<CffCharset> Charset;
    Ref<CffEncoding> Encoding;

protected:
    virtual void WriteData(IO::BigEndianBinaryWriter& writer) = 0;
    void WriteTopDictIndex(IO::BigEndianBinaryWriter& writer) const;
    // An empty INDEX when there is none.
    void WriteGlobalSubrIndex(IO::BigEndianBinaryWriter& writer) const;
    // Header, Name, Top DICT, String and Global Subr INDEX sizes: where the data after them starts.
    [[nodiscard]] int32_t LeadingSize() const;
};

class Type1FontCffData final : public CffData {
public:
    [[nodiscard]] bool IsCid() const override { return false; }
    // A failed glyph maps to null; accented glyphs are composed from their base and accent, which
    // get entries of their own.
    [[nodiscard]] std::map<int32_t, Ref<Drawing::DrPath>> GetGlyphOutlines(
        const std::vector<int32_t>& glyphIds) override;
    // The glyph a Standard Encoding code names, or -1.
    [[nodiscard]] int32_t SeacCharToGid(int32_t code) const;
    // Accented glyphs keep their base and accent glyphs.
    void Subset(const std::vector<int32_t>& glyphIds) override;

    Ref<CffDict> PrivateDict;
    Ref<CffIndex> LocalSubrIndex;

protected:
    void WriteData(IO::BigEndianBinaryWriter& writer) override;

private:
    struct SubsetState;
    void ProcessGlyphForSubset(int32_t glyphId, SubsetState& state);
    void AddGlyphOutlines(int32_t glyphId, std::map<int32_t, Ref<Drawing::DrPath>>& result);
    // The glyphs being composed, so an accent that reaches its own glyph ends.
    std::vector<int32_t> composing_;
};

class CidFontCffData final : public CffData {
public:
    [[nodiscard]] bool IsCid() const override { return true; }
    // Failed and accented glyphs get no entry.
    [[nodiscard]] std::map<int32_t, Ref<Drawing::DrPath>> GetGlyphOutlines(
        const std::vector<int32_t>& glyphIds) override;

    // Accent compositions are not followed.
    void Subset(const std::vector<int32_t>& glyphIds) override;

    Ref<CffFdSelect> FdSelect;
    std::vector<Ref<CffDict>> FontDicts;
    std::vector<Ref<CffDict>> PrivateDicts;
    std::vector<Ref<CffIndex>> LocalSubrIndexes;

protected:
    void WriteData(IO::BigEndianBinaryWriter& writer) override;

private:
    void WriteFdArrayIndex(IO::BigEndianBinaryWriter& writer) const;
};

}  // namespace Quiren::Fonts
