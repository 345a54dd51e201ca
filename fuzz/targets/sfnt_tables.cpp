// An sfnt font (or a TrueType collection): the directory, every table this library reads through
// its class, written back where the class writes, and the glyph store built from the cmap.
#include "fuzz/FuzzStreams.h"
#include "text/fonts/sfnt/Cmap.h"
#include "text/fonts/sfnt/ColorTables.h"
#include "text/fonts/sfnt/CvtTable.h"
#include "text/fonts/sfnt/FontHeader.h"
#include "text/fonts/sfnt/FontMetrics.h"
#include "text/fonts/sfnt/HdmxTable.h"
#include "text/fonts/sfnt/HorizontalHeader.h"
#include "text/fonts/sfnt/HorizontalMetrics.h"
#include "text/fonts/sfnt/MaximumProfile.h"
#include "text/fonts/sfnt/PostScript.h"
#include "text/fonts/sfnt/SfntReader.h"
#include "text/fonts/sfnt/TTFontNames.h"
#include "text/fonts/sfnt/TTGlyphHashtable.h"
#include "text/fonts/sfnt/TtcReader.h"

using namespace Quiren;
using namespace Quiren::Fonts;

namespace {

// Runs one table's read; a damaged table leaves the others to be read.
template <typename Read>
void Table(SfntReader& sfnt, std::u16string_view name, Read&& read) {
    String tag(name);
    if (!sfnt.HasTable(tag))
        return;
    try {
        sfnt.SeekToTable(tag);
        read(sfnt.BinaryReader(), static_cast<int32_t>(sfnt.FindEntry(tag)->Length));
    } catch (const Exception&) {
    }
}

}  // namespace

QUIREN_FUZZ_TARGET(sfnt_tables) {
    Ref<MemoryStream> source = Fuzz::StreamOver(input);
    IO::BigEndianBinaryReader binary(source.Get());
    TtcReader collection(binary);
    if (collection.TryReadHeader())
        collection.SeekToFont(0);
    else
        source->SetPosition(0);
    SfntReader sfnt(source.Get());
    if (!sfnt.TryReadHeader())
        return;
    for (const String& tag : sfnt.TableRecordEntries().Keys())
        (void)sfnt.ReadTable(tag);
    int32_t glyphs = 0;
    int32_t longMetrics = 0;
    Ref<HorizontalMetrics> hmtx;
    Table(sfnt, u"head", [](auto& r, int32_t) { (void)FontHeader::Read(r)->ToByteArray(); });
    Table(sfnt, u"maxp", [&](auto& r, int32_t) { glyphs = MaximumProfile(r).NumGlyphs; });
    Table(sfnt, u"hhea", [&](auto& r, int32_t) { longMetrics = HorizontalHeader(r).NumberOfMetrics; });
    Table(sfnt, u"hmtx", [&](auto& r, int32_t) { hmtx = HorizontalMetrics::Read(r, longMetrics, glyphs); });
    Table(sfnt, u"OS/2", [](auto& r, int32_t) { (void)FontMetrics(r).ToByteArray(); });
    Table(sfnt, u"post", [](auto& r, int32_t length) { (void)PostScript(r, length).ToByteArray(); });
    Table(sfnt, u"name", [](auto& r, int32_t) { (void)TTFontNames::Read(r)->GetFontSpecificName(256); });
    Table(sfnt, u"cvt ", [](auto& r, int32_t length) { (void)CvtTable::Read(r, length)->ToByteArray(); });
    Table(sfnt, u"hdmx", [&](auto& r, int32_t) { (void)HdmxTable::Read(r, glyphs)->ToByteArray(); });
    Table(sfnt, u"vmtx",
          [&](auto& r, int32_t) { (void)VerticalMetrics(r, longMetrics, glyphs).GetVMetric(0); });
    Table(sfnt, u"COLR", [](auto& r, int32_t) { (void)ColrTable(r); });
    Table(sfnt, u"CPAL", [](auto& r, int32_t) { (void)CpalTable(r); });
    Table(sfnt, u"cmap", [&](auto& r, int32_t) {
        Ref<Cmap> cmap = Cmap::Read(r);
        (void)cmap->ToByteArray();
        if (hmtx)
            (void)cmap->BuildGlyphs(*hmtx, nullptr, glyphs)->CharCodeToGlyphId(0x41);
    });
}
