#include "text/fonts/subsetting/FontSubset.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "base/core/MemoryStream.h"
#include "tests/text/fonts/FontTestFiles.h"
#include "text/fonts/sfnt/TTFontBuilder.h"
#include "text/fontsources/data/MemoryFontData.h"

namespace Quiren::Fonts {
namespace {

Ref<TTFont> Load(const std::string& path) {
    return TTFontBuilder::Read(MakeRef<PhysicalFontData>(MakeRef<FileFontData>(String::FromUtf8(path))));
}

ByteArray Write(FontSubsetBase& subset) {
    Ref<MemoryStream> out = MemoryStream::Create();
    subset.WriteToStream(out.Get());
    return out->ToArray();
}

// The font tools' reading of a font: glyph order with advances, the cmap, composite components.
std::string Judge(const ByteArray& font) {
    Testing::ScratchFolder folder;
    std::string path = folder.File("subset.ttf");
    Testing::WriteFile(path, font);
    std::string out = folder.File("out.txt");
    EXPECT_TRUE(Testing::RunFontToolsScript(
        folder,
        "from fontTools.ttLib import TTFont\n"
        "f = TTFont(sys.argv[1])\n"
        "order = f.getGlyphOrder()\n"
        "print(len(order))\n"
        "print(' '.join(f'{n}:{f[\"hmtx\"][n][0]}' for n in order[:8]))\n"
        "cmap = f.getBestCmap()\n"
        "print(' '.join(f'{c:X}:{order.index(n)}' for c, n in sorted(cmap.items()) if c < 0x10000))\n"
        "g = f['glyf'][order[1]] if len(order) > 1 else None\n"
        "print(' '.join(str(order.index(c.glyphName)) for c in g.components) if g is not None and "
        "g.isComposite() else '-')\n",
        {path}, out));
    return Testing::ReadText(out);
}

TEST(FontSubsetTest, CompactHelloReadsBackInFontTools) {
    if (!Testing::HasFontTools())
        GTEST_SKIP();
    Ref<FontSubsetBase> subset = FontSubsetBase::Create(Load(Testing::kLiberationSans), false);
    EXPECT_FALSE(subset->IsFullFontEmbedded());
    subset->AddText(u"Hello");
    EXPECT_EQ(Judge(Write(*subset)), "5\n.notdef:1536 H:1479 e:1139 l:455 o:1139\n48:1 65:2 6C:3 6F:4\n-\n");
}

TEST(FontSubsetTest, CompactCompositeBringsItsComponents) {
    if (!Testing::HasFontTools())
        GTEST_SKIP();
    Ref<FontSubsetBase> subset = FontSubsetBase::Create(Load(Testing::kLiberationSans), false, false, true);
    EXPECT_EQ(subset->AddChar(0xC4), 1);
    std::string judged = Judge(Write(*subset));
    EXPECT_NE(judged.find("\nC4:1\n2 3\n"), std::string::npos) << judged;
    EXPECT_EQ(subset->Glyphs().Count(), 4);  // the components joined the map
}

TEST(FontSubsetTest, GlyphIdsByKind) {
    Ref<TTFont> font = Load(Testing::kLiberationSans);
    Ref<FontSubsetBase> compact = FontSubsetBase::Create(font, false);
    EXPECT_EQ(compact->AddGlyph(5), 1);
    EXPECT_EQ(compact->AddGlyph(3), 2);
    EXPECT_EQ(compact->AddGlyph(5), 1);
    EXPECT_EQ(compact->AddGlyph(99999), 0);  // not in the font: the missing glyph's id
    EXPECT_EQ(compact->CharMap().Item(0xFFFF), 0);

    Ref<FontSubsetBase> simple = FontSubsetBase::CreateSimple(font, false);
    EXPECT_EQ(simple->AddGlyph(5), 5);
    Ref<FontSubsetBase> full = FontSubsetBase::Create(font, true);
    EXPECT_TRUE(full->IsFullFontEmbedded());
    EXPECT_EQ(full->Glyphs().Count(), 2620);
    EXPECT_EQ(full->CharMap().Item(u'H'), font->Glyphs->CharCodeToGlyphId(u'H'));

    for (FontSubsetBase* kind : {simple.Get(), full.Get()}) {
        try {
            kind->WriteToStreamAsPostScript(MemoryStream::Create().Get());
            ADD_FAILURE() << "no error";
        } catch (const NotSupportedException& e) {
            EXPECT_EQ(e.Message(),
                      u"True Type simple subset is not supported in PostScript use True Type Compact subset "
                      u"instead.");
        }
    }
}

TEST(FontSubsetTest, SimpleKeepsEverySlotAndFullCopiesTheFile) {
    Ref<TTFont> font = Load(Testing::kLiberationSans);
    Ref<FontSubsetBase> simple = FontSubsetBase::CreateSimple(font, false);
    simple->AddText(u"Hello");
    ByteArray simpleBytes = Write(*simple);
    Ref<TTFont> back = TTFontBuilder::Read(MakeRef<PhysicalFontData>(MakeRef<MemoryFontData>(simpleBytes)));
    EXPECT_EQ(back->Glyphs->Glyphs().size(), 2620u);
    EXPECT_EQ(back->GetCharAdvanceWidthDesignUnits(u'H'), 1479);
    if (Testing::HasFontTools()) {
        EXPECT_EQ(Judge(simpleBytes).substr(0, 5), "2620\n");
    }

    ByteArray original = Testing::ReadFile(Testing::kLiberationSans);
    ByteArray copied = Write(*FontSubsetBase::Create(font, true));
    ASSERT_EQ(copied.Length(), original.Length());
    EXPECT_TRUE(std::equal(copied.Data(), copied.Data() + copied.Length(), original.Data()));
}

TEST(FontSubsetTest, CffKindKeepsEverySlot) {
    Ref<TTFont> font = Load(Testing::kFanwood);
    Ref<FontSubsetBase> subset = FontSubsetBase::Create(font, false);
    ASSERT_NE(dynamic_cast<FontSubsetCff*>(subset.Get()), nullptr);
    ASSERT_NE(dynamic_cast<FontSubsetCff*>(FontSubsetBase::CreateSimple(font, false).Get()), nullptr);
    EXPECT_EQ(subset->AddChar(u'A'), 34);
    const ByteArray sfnt = Write(*subset);
    Ref<TTFont> back = TTFontBuilder::Read(MakeRef<PhysicalFontData>(MakeRef<MemoryFontData>(sfnt)));
    EXPECT_TRUE(back->IsCff);
    EXPECT_EQ(back->GetCharAdvanceWidthDesignUnits(u'A'), font->GetCharAdvanceWidthDesignUnits(u'A'));

    Ref<FontSubsetBase> bare = FontSubsetBase::Create(font, false, true, false);
    (void)bare->AddChar(u'A');
    const ByteArray cff = Write(*bare);
    ASSERT_GT(cff.Length(), 4);
    EXPECT_EQ(cff[0], 1);  // the CFF header, no sfnt around it

    // The FontSet's length counts the "StartData" line with the CFF data.
    Ref<MemoryStream> ps = MemoryStream::Create();
    bare->WriteToStreamAsPostScript(ps.Get());
    const ByteArray text = ps->ToArray();
    const std::string lines(reinterpret_cast<const char*>(text.Data()), static_cast<size_t>(text.Length()));
    EXPECT_EQ(lines.substr(0, lines.find("cvx exec")),
              "/FontSetInit /ProcSet findresource begin\r\n/Fanwood-Fanwood-0 " +
                  std::to_string(11 + cff.Length()) + "\r\ncurrentfile /ASCIIHexDecode filter ");
    EXPECT_EQ(lines.substr(lines.size() - 3), ">\r\n");
    const size_t hexStart = lines.find("exec\r\n") + 6;
    EXPECT_EQ(lines.substr(hexStart, 24),
              "537461727444617461"
              "0d0a01");  // "StartData" CR LF, header

    if (!Testing::HasFontTools())
        GTEST_SKIP() << "font tools not installed";
    Testing::ScratchFolder folder;
    std::string sfntPath = folder.File("subset.otf");
    std::string cffPath = folder.File("subset.cff");
    Testing::WriteFile(sfntPath, sfnt);
    Testing::WriteFile(cffPath, cff);
    std::string out = folder.File("out.txt");
    ASSERT_TRUE(Testing::RunFontToolsScript(folder, R"(
import io
from fontTools.ttLib import TTFont
from fontTools.cffLib import CFFFontSet
from fontTools.pens.recordingPen import RecordingPen
def drawn(f, name):
    pen = RecordingPen()
    f.getGlyphSet()[name].draw(pen)
    return pen.value
sub, src = TTFont(sys.argv[1]), TTFont(sys.argv[3])
strings = sub['CFF '].cff[0].CharStrings
order = sub.getGlyphOrder()
stubs = 0
for i, name in enumerate(order):
    strings[name].compile()
    if strings[name].bytecode == b'':
        stubs += 1
    elif i not in (0, 34):
        print('kept', i)
print(len(order), stubs, drawn(sub, order[34]) == drawn(src, order[34]))
bare = CFFFontSet()
bare.decompile(io.BytesIO(open(sys.argv[2], 'rb').read()), None)
print(len(bare[bare.fontNames[0]].CharStrings))
)",
                                            {sfntPath, cffPath, Testing::kFanwood}, out));
    EXPECT_EQ(Testing::ReadText(out), "925 923 True\n925\n");
}

}  // namespace
}  // namespace Quiren::Fonts
