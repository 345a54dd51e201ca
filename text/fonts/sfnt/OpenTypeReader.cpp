#include "text/fonts/sfnt/OpenTypeReader.h"

#include "base/core/Exceptions.h"
#include "base/core/Format.h"
#include "base/core/Stream.h"
#include "text/fonts/cff/CffData.h"
#include "text/fonts/sfnt/Cmap.h"
#include "text/fonts/sfnt/ColorTables.h"
#include "text/fonts/sfnt/CvtTable.h"
#include "text/fonts/sfnt/FontHeader.h"
#include "text/fonts/sfnt/FontMetrics.h"
#include "text/fonts/sfnt/GlyphDataFiler.h"
#include "text/fonts/sfnt/HorizontalHeader.h"
#include "text/fonts/sfnt/HorizontalMetrics.h"
#include "text/fonts/sfnt/MaximumProfile.h"
#include "text/fonts/sfnt/OtfvOpenTypeReader.h"
#include "text/fonts/sfnt/PostScript.h"
#include "text/fonts/sfnt/TTFontNames.h"
#include "text/fonts/sfnt/TtcReader.h"

namespace Quiren::Fonts {

namespace {

const String kTagGlyf = u"glyf";
const String kTagLoca = u"loca";
const String kTagCff = u"CFF ";

}  // namespace

OpenTypeReader::OpenTypeReader(Stream* stream) : sfnt_(stream) {}

OpenTypeReader::~OpenTypeReader() = default;

Ref<OpenTypeReader> OpenTypeReader::Create(Stream* stream, const PhysicalFontData& fontData) {
    if (fontData.IsVariation()) {
        auto& instance = static_cast<const OtfvPhysicalFontData&>(fontData);
        return MakeRef<OtfvOpenTypeReader>(
            stream, MakeRef<OtfvPhysicalFontData>(instance.FileData(), instance.InstanceName()));
    }
    if (fontData.IsTtc()) {
        auto& face = static_cast<const TtcPhysicalFontData&>(fontData);
        return MakeRef<TtcOpenTypeReader>(
            stream, MakeRef<TtcPhysicalFontData>(face.FileData(), face.TtcIndex(), face.FullFontName()));
    }
    return MakeRef<OpenTypeReader>(stream);
}

Ref<OpenTypeReader> OpenTypeReader::Create(Stream* stream, const Ref<IFontData>& fileData,
                                           const String& fullName) {
    auto face = MakeRef<TtcOpenTypeReader>(stream, MakeRef<TtcPhysicalFontData>(fileData, -1, fullName));
    bool found = face->TryReadHeader();
    stream->SetPosition(0);
    if (found)
        return face;
    return MakeRef<OpenTypeReader>(stream);
}

bool OpenTypeReader::TryReadHeader() {
    if (!headerRead_) {
        headerRead_ = true;
        headerValid_ = TryReadDirectory();
    }
    return headerValid_;
}

bool OpenTypeReader::TryReadDirectory() {
    if (!sfnt_.TryReadHeader())
        return false;
    return (sfnt_.HasTable(kTagGlyf) && sfnt_.HasTable(kTagLoca)) || sfnt_.HasTable(kTagCff);
}

void OpenTypeReader::ReadHeader() {
    if (!TryReadHeader())
        throw InvalidOperationException(InvalidDataMessage());
}

ByteArray OpenTypeReader::GetTableData(const String& tag) {
    if (!sfnt_.HasTable(tag))
        return ByteArray();
    return sfnt_.ReadTable(tag);
}

Ref<GlyphDataFilerBase> OpenTypeReader::CreateGlyphDataFiler() {
    const SfntTableRecordEntry* loca = sfnt_.FindEntry(kTagLoca);
    const SfntTableRecordEntry* glyf = sfnt_.FindEntry(kTagGlyf);
    if (loca == nullptr || glyf == nullptr)
        throw InvalidOperationException(
            Format(u"Cannot find table '{0}' in the font file.", loca == nullptr ? kTagLoca : kTagGlyf));
    bool isShort = Head().IsLocaShort();
    Hmtx();
    return MakeRef<GlyphDataFiler>(BinaryReader(), *loca, *glyf, isShort, hmtx_);
}

FontHeader& OpenTypeReader::Head() {
    return Required(head_, u"head", [](auto& r) { return FontHeader::Read(r); });
}

HorizontalHeader& OpenTypeReader::Hhea() {
    return Required(hhea_, u"hhea", [this](auto& r) { return ReadHhea(r); });
}

MaximumProfile& OpenTypeReader::Maxp() {
    return Required(maxp_, u"maxp", [](auto& r) { return MakeRef<MaximumProfile>(r); });
}

TTFontNames& OpenTypeReader::Name() {
    return Required(name_, u"name", [](auto& r) { return TTFontNames::Read(r); });
}

FontMetrics& OpenTypeReader::Os2() {
    return Required(os2_, u"OS/2", [this](auto& r) { return ReadOs2(r); });
}

HorizontalMetrics& OpenTypeReader::Hmtx() {
    if (hmtx_)
        return *hmtx_;
    int32_t numberOfMetrics = Hhea().NumberOfMetrics;
    int32_t numGlyphs = Maxp().NumGlyphs;
    return Required(hmtx_, u"hmtx", [&](auto& r) { return ReadHmtx(r, numberOfMetrics, numGlyphs); });
}

Cmap& OpenTypeReader::GetCmap() {
    return Required(cmap_, u"cmap", [](auto& r) { return Cmap::Read(r); });
}

PostScript& OpenTypeReader::Post() {
    return Required(post_, u"post", [this](auto& r) { return ReadPost(r); });
}

VerticalHeader* OpenTypeReader::Vhea() {
    return Optional(vhea_, u"vhea", [this](auto& r) { return ReadVhea(r); });
}

VerticalMetrics* OpenTypeReader::Vmtx() {
    if (vmtx_ || !sfnt_.HasTable(u"vmtx") || Vhea() == nullptr)
        return vmtx_.Get();
    int32_t numberOfMetrics = Vhea()->NumberOfMetrics;
    int32_t numGlyphs = Maxp().NumGlyphs;
    return Optional(vmtx_, u"vmtx", [&](auto& r) { return ReadVmtx(r, numberOfMetrics, numGlyphs); });
}

CvtTable* OpenTypeReader::Cvt() {
    return Optional(cvt_, u"cvt ", [this](auto& r) { return ReadCvt(r); });
}

Ref<FontMetrics> OpenTypeReader::ReadOs2(IO::BigEndianBinaryReader& reader) {
    return MakeRef<FontMetrics>(reader);
}

Ref<HorizontalHeader> OpenTypeReader::ReadHhea(IO::BigEndianBinaryReader& reader) {
    return MakeRef<HorizontalHeader>(reader);
}

Ref<VerticalHeader> OpenTypeReader::ReadVhea(IO::BigEndianBinaryReader& reader) {
    return MakeRef<VerticalHeader>(reader);
}

Ref<PostScript> OpenTypeReader::ReadPost(IO::BigEndianBinaryReader& reader) {
    return MakeRef<PostScript>(reader, static_cast<int32_t>(sfnt_.FindEntry(u"post")->Length));
}

Ref<CvtTable> OpenTypeReader::ReadCvt(IO::BigEndianBinaryReader& reader) {
    return CvtTable::Read(reader, static_cast<int32_t>(sfnt_.FindEntry(u"cvt ")->Length));
}

Ref<HorizontalMetrics> OpenTypeReader::ReadHmtx(IO::BigEndianBinaryReader& reader, int32_t numberOfMetrics,
                                                int32_t numGlyphs) {
    return HorizontalMetrics::Read(reader, numberOfMetrics, numGlyphs);
}

Ref<VerticalMetrics> OpenTypeReader::ReadVmtx(IO::BigEndianBinaryReader& reader, int32_t numberOfMetrics,
                                              int32_t numGlyphs) {
    return MakeRef<VerticalMetrics>(reader, numberOfMetrics, numGlyphs);
}

TTTable* OpenTypeReader::KeptTable(const String& tag) const {
    if (tag == u"OS/2")
        return os2_.Get();
    if (tag == u"hhea")
        return hhea_.Get();
    if (tag == u"vhea")
        return vhea_.Get();
    if (tag == u"post")
        return post_.Get();
    if (tag == u"cvt ")
        return cvt_.Get();
    if (tag == u"hmtx")
        return hmtx_.Get();
    if (tag == u"vmtx")
        return vmtx_.Get();
    return nullptr;
}

CffData* OpenTypeReader::Cff() {
    return Optional(cff_, kTagCff, [](auto& r) { return CffData::Read(r); });
}

ColrTable* OpenTypeReader::Colr() {
    return Optional(colr_, u"COLR", [](auto& r) { return MakeRef<ColrTable>(r); });
}

CpalTable* OpenTypeReader::Cpal() {
    return Optional(cpal_, u"CPAL", [](auto& r) { return MakeRef<CpalTable>(r); });
}

TtcOpenTypeReader::TtcOpenTypeReader(Stream* stream, Ref<TtcPhysicalFontData> fontData)
    : OpenTypeReader(stream), fontData_(std::move(fontData)) {}

bool TtcOpenTypeReader::TryReadHeader() {
    if (tried_)
        return result_;
    tried_ = true;
    TtcReader ttc(BinaryReader());
    if (!ttc.TryReadHeader())
        return false;
    faceIndex_ = fontData_->TtcIndexPresent() ? fontData_->TtcIndex()
                                              : FindTtcFontIndex(ttc, fontData_->FullFontName());
    if (faceIndex_ < 0 || faceIndex_ >= ttc.NumberOfFonts())
        return false;
    ttc.SeekToFont(faceIndex_);
    result_ = OpenTypeReader::TryReadHeader();
    return result_;
}

Ref<PhysicalFontData> TtcOpenTypeReader::GetUpdatedFontData() const {
    return MakeRef<TtcPhysicalFontData>(fontData_->FileData(), faceIndex_, fontData_->FullFontName());
}

int32_t TtcOpenTypeReader::FindTtcFontIndex(TtcReader& ttc, const String& fullName) {
    for (int32_t i = 0; i < ttc.NumberOfFonts(); ++i) {
        ttc.SeekToFont(i);
        if (CheckFontName(fullName))
            return i;
    }
    return -1;
}

bool TtcOpenTypeReader::CheckFontName(const String& fullName) {
    SfntReader face(sfnt_.BaseStream());
    if (!face.TryReadHeader() || !face.HasTable(u"name"))
        return false;
    face.SeekToTable(u"name");
    Ref<TTFontNames> names = TTFontNames::Read(face.BinaryReader());
    for (const String& name : names->FullFontNamesAllLanguages())
        if (String::CompareOrdinalIgnoreCase(name, fullName) == 0)
            return true;
    return false;
}

}  // namespace Quiren::Fonts
