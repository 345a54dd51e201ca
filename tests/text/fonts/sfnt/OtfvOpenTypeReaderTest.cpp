#include "text/fonts/sfnt/OtfvOpenTypeReader.h"

#include <gtest/gtest.h>

#include <sstream>

#include "base/core/Exceptions.h"
#include "base/core/MemoryStream.h"
#include "tests/text/fonts/FontTestFiles.h"
#include "tests/text/fonts/variations/VariableFontTestUtil.h"
#include "text/fonts/sfnt/FontStyle.h"
#include "text/fonts/sfnt/TTFontBuilder.h"
#include "text/fonts/sfnt/TTFontFiler.h"
#include "text/fonts/subsetting/FontSubset.h"
#include "text/fontsources/data/MemoryFontData.h"

namespace Quiren::Fonts {
namespace {

Ref<IFontData> InterFile() {
    return MakeRef<FileFontData>(String::FromUtf8(Testing::kInterVariable));
}

Ref<TTFont> OpenInstance(const String& name) {
    return TTFontBuilder::Read(MakeRef<OtfvPhysicalFontData>(InterFile(), name));
}

TEST(OtfvOpenTypeReaderTest, SearchListsTheDefaultThenEveryNamedInstance) {
    if (!std::filesystem::exists(Testing::kInterVariable))
        GTEST_SKIP() << "variable sample font missing";
    std::vector<Ref<FontSearchInfo>> entries;
    TTFontFiler().ExtractFontSearchInfo(entries, InterFile(), 0);
    std::vector<std::string> names;
    for (const auto& entry : entries)
        names.push_back(entry->FontFullName.ToUtf8());
    EXPECT_EQ(names, (std::vector<std::string>{"Inter", "Inter Thin", "Inter Extra Light", "Inter Light",
                                               "Inter", "Inter Medium", "Inter Semi Bold", "Inter Bold",
                                               "Inter Extra Bold", "Inter Black"}));
    ASSERT_EQ(entries.size(), 10u);
    EXPECT_FALSE(entries[0]->IsVariation());
    EXPECT_EQ(entries[0]->VariationStyle, nullptr);
    for (size_t i = 1; i < entries.size(); ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_TRUE(entries[i]->IsVariation());
        // Semi Bold (600) and heavier are bold.
        EXPECT_EQ((entries[i]->Style & FontStyle::Bold) != 0, i >= 6);
        EXPECT_EQ(entries[i]->VariationStyle->IsRegularInstance(), i == 4);
        EXPECT_EQ(entries[i]->VariationStyle->IsBoldInstance(), i == 7);
        EXPECT_FALSE(entries[i]->VariationStyle->IsItalicInstance());
    }
    EXPECT_EQ(static_cast<OtfvPhysicalFontData&>(*entries[7]->FontData).InstanceName(), u"Bold");
}

TEST(OtfvOpenTypeReaderTest, AnInstanceOpensWithItsNamesWeightAndMetrics) {
    if (!std::filesystem::exists(Testing::kInterVariable))
        GTEST_SKIP() << "variable sample font missing";
    Ref<TTFont> bold = OpenInstance(u"bold");  // instance names match ignoring case
    EXPECT_EQ(bold->FullFontName, u"Inter Bold");
    EXPECT_EQ(bold->PostscriptName, u"Inter-Bold");
    EXPECT_EQ(bold->WeightClass, 700);
    EXPECT_EQ(bold->Style & FontStyle::Bold, FontStyle::Bold);
    ASSERT_NE(bold->VariationInstance, nullptr);
    EXPECT_EQ(bold->VariationInstance->VariationsInfo(), bold->VariationsInfo.Get());
    EXPECT_EQ(bold->GetCharAdvanceWidthDesignUnits(u'H'), 2101);
    Ref<TTFont> plain = TTFontBuilder::Read(MakeRef<PhysicalFontData>(InterFile()));
    EXPECT_EQ(plain->GetCharAdvanceWidthDesignUnits(u'H'), 2084);
    EXPECT_EQ(plain->VariationInstance, nullptr);
    try {
        (void)OpenInstance(u"Heavy");
        ADD_FAILURE() << "no error";
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), u"The Open Type Variations font is invalid.");
    }
}

// The whole-font output of an instance is a static font: the font tools find no variation table
// and the instance's outline and advance.
TEST(OtfvOpenTypeReaderTest, TheInstanceWrittenWholeIsStatic) {
    if (!Testing::HasVariableSample())
        GTEST_SKIP() << "font tools or the variable sample font missing";
    Ref<FontSubsetBase> full = FontSubsetBase::Create(OpenInstance(u"Bold"), true);
    Ref<MemoryStream> out = MemoryStream::Create();
    full->WriteToStream(out.Get());
    Testing::ScratchFolder folder;
    std::string path = folder.File("bold.ttf");
    Testing::WriteFile(path, out->ToArray());
    std::string judged = folder.File("judged.txt");
    ASSERT_TRUE(Testing::RunFontToolsScript(folder, R"(
from fontTools.ttLib import TTFont
from fontTools.varLib import instancer
ours, source = TTFont(sys.argv[1]), TTFont(sys.argv[2])
print(' '.join(t for t in ('fvar', 'gvar', 'HVAR', 'avar', 'MVAR') if t in ours) or '-')
name = ours.getBestCmap()[0x48]
bold = [i for i in source['fvar'].instances if source['name'].getDebugName(i.subfamilyNameID) == 'Bold'][0]
theirs = instancer.instantiateVariableFont(source, bold.coordinates)
print(ours['hmtx'][name][0], theirs['hmtx'][name][0], ours['OS/2'].usWeightClass)
a, b = ours['glyf'][name].coordinates, theirs['glyf'][name].coordinates
print(len(a) == len(b) and all(abs(x - u) <= 1 and abs(y - v) <= 1 for (x, y), (u, v) in zip(a, b)))
)",
                                            {path, Testing::kInterVariable}, judged));
    EXPECT_EQ(Testing::ReadText(judged), "-\n2101 2101 700\nTrue\n");
}

}  // namespace
}  // namespace Quiren::Fonts
