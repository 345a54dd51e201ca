// Typed, cached access to the tables of one font (a plain file, or a face of a collection) over a
// borrowed stream.
#pragma once

#include "base/core/Array.h"
#include "base/core/Object.h"
#include "base/core/String.h"
#include "text/fonts/sfnt/SfntReader.h"
#include "text/fonts/sfnt/TtcPhysicalFontData.h"
#include "text/fonts/variations/OtfvFontInfo.h"

namespace Quiren::Fonts {

class CffData;
class Cmap;
class ColrTable;
class CpalTable;
class CvtTable;
class FontHeader;
class FontMetrics;
class GlyphDataFiler;
class HorizontalHeader;
class HorizontalMetrics;
class MaximumProfile;
class PostScript;
class GlyphDataFilerBase;

class TTFontNames;
class TTTable;
class VerticalHeader;
class VerticalMetrics;

// Each table is read once and kept; an optional table that is absent reads as null. The stream
// belongs to the caller and must outlive the reader.
class OpenTypeReader : public Object {
public:
    explicit OpenTypeReader(Stream* stream);
    ~OpenTypeReader() override;

    // A collection face reader for collection data, otherwise a plain reader.
    [[nodiscard]] static Ref<OpenTypeReader> Create(Stream* stream, const PhysicalFontData& fontData);
    // A face reader when the stream is a collection with a face of that full name (the stream is
    // put back at 0), otherwise a plain reader.
    [[nodiscard]] static Ref<OpenTypeReader> Create(Stream* stream, const Ref<IFontData>& fileData,
                                                    const String& fullName);

    // Reads the directory on the first call: true when it is valid and has 'glyf' and 'loca', or
    // 'CFF '. Later calls answer true.
    [[nodiscard]] virtual bool TryReadHeader();
    // `TryReadHeader`, raising `InvalidDataMessage` where it gives false.
    void ReadHeader();
    // The descriptor to keep in the built font instead of the one given; null for the same.
    [[nodiscard]] virtual Ref<PhysicalFontData> GetUpdatedFontData() const { return nullptr; }
    [[nodiscard]] virtual String InvalidDataMessage() const {
        return u"The file is not recognized as a valid font.";
    }
    // The named instance this reader reads a variable font at; null for a plain font.
    [[nodiscard]] virtual Ref<OtfvNamedInstance> GetVariationInstance() const { return nullptr; }

    [[nodiscard]] bool ContainsTable(const String& tag) const { return sfnt_.HasTable(tag); }
    // Null when the directory has no such table.
    [[nodiscard]] virtual ByteArray GetTableData(const String& tag);
    [[nodiscard]] virtual Ref<GlyphDataFilerBase> CreateGlyphDataFiler();

    // Required tables: "Cannot find table '{0}' in the font file." when absent.
    FontHeader& Head();
    HorizontalHeader& Hhea();
    MaximumProfile& Maxp();
    TTFontNames& Name();
    FontMetrics& Os2();
    HorizontalMetrics& Hmtx();
    Cmap& GetCmap();
    PostScript& Post();
    // Optional tables.
    VerticalHeader* Vhea();
    // Null unless both 'vhea' and 'vmtx' exist.
    VerticalMetrics* Vmtx();
    CvtTable* Cvt();
    CffData* Cff();
    ColrTable* Colr();
    CpalTable* Cpal();

    [[nodiscard]] SfntReader& Sfnt() noexcept { return sfnt_; }
    [[nodiscard]] IO::BigEndianBinaryReader& BinaryReader() noexcept { return sfnt_.BinaryReader(); }

protected:
    // The plain directory read at the stream's position.
    bool TryReadDirectory();
    // Each table as the getters keep it, read at its position; a variable font's reader adjusts
    // them to its instance.
    [[nodiscard]] virtual Ref<FontMetrics> ReadOs2(IO::BigEndianBinaryReader& reader);
    [[nodiscard]] virtual Ref<HorizontalHeader> ReadHhea(IO::BigEndianBinaryReader& reader);
    [[nodiscard]] virtual Ref<VerticalHeader> ReadVhea(IO::BigEndianBinaryReader& reader);
    [[nodiscard]] virtual Ref<PostScript> ReadPost(IO::BigEndianBinaryReader& reader);
    [[nodiscard]] virtual Ref<CvtTable> ReadCvt(IO::BigEndianBinaryReader& reader);
    [[nodiscard]] virtual Ref<HorizontalMetrics> ReadHmtx(IO::BigEndianBinaryReader& reader,
                                                          int32_t numberOfMetrics, int32_t numGlyphs);
    [[nodiscard]] virtual Ref<VerticalMetrics> ReadVmtx(IO::BigEndianBinaryReader& reader,
                                                        int32_t numberOfMetrics, int32_t numGlyphs);
    // The kept tables, read or not, for the serialised form of adjusted ones.
    [[nodiscard]] TTTable* KeptTable(const String& tag) const;

    SfntReader sfnt_;

private:
    // The kept table, else `read` at the table (which must exist).
    template <typename T, typename Read>
    T& Required(Ref<T>& slot, const String& tag, Read read) {
        if (!slot) {
            sfnt_.SeekToTable(tag);
            slot = read(BinaryReader());
        }
        return *slot;
    }
    // The kept table, else `read` at the table; null when the font lacks it.
    template <typename T, typename Read>
    T* Optional(Ref<T>& slot, const String& tag, Read read) {
        if (!slot && sfnt_.HasTable(tag))
            Required(slot, tag, read);
        return slot.Get();
    }

    bool headerRead_ = false;
    bool headerValid_ = false;
    Ref<FontHeader> head_;
    Ref<HorizontalHeader> hhea_;
    Ref<VerticalHeader> vhea_;
    Ref<MaximumProfile> maxp_;
    Ref<TTFontNames> name_;
    Ref<FontMetrics> os2_;
    Ref<HorizontalMetrics> hmtx_;
    Ref<VerticalMetrics> vmtx_;
    Ref<Cmap> cmap_;
    Ref<PostScript> post_;
    Ref<CvtTable> cvt_;
    Ref<CffData> cff_;
    Ref<ColrTable> colr_;
    Ref<CpalTable> cpal_;
};

// One face of a collection, chosen by index or by full name (ordinal, ignoring case, in any
// language the face names itself in).
class TtcOpenTypeReader final : public OpenTypeReader {
public:
    TtcOpenTypeReader(Stream* stream, Ref<TtcPhysicalFontData> fontData);

    bool TryReadHeader() override;
    [[nodiscard]] Ref<PhysicalFontData> GetUpdatedFontData() const override;
    [[nodiscard]] String InvalidDataMessage() const override { return u"The TTC font is invalid."; }
    // The first face whose full names hold the name, or -1.
    [[nodiscard]] int32_t FindTtcFontIndex(class TtcReader& ttc, const String& fullName);

private:
    bool CheckFontName(const String& fullName);

    Ref<TtcPhysicalFontData> fontData_;
    int32_t faceIndex_ = -1;
    bool tried_ = false;
    bool result_ = false;
};

}  // namespace Quiren::Fonts
