#include "text/fontsources/FontFallbackSettingsCore.h"

#include <map>

#include <gtest/gtest.h>

#include "base/core/MemoryStream.h"
#include "tests/text/fontsources/FontSourcesTestUtil.h"
#include "text/fontsources/ExternalFontCache.h"

namespace Quiren {
namespace {

using Testing::ScratchFolder;

std::string Saved(const FontFallbackSettingsCore& settings) {
    auto stream = MemoryStream::Create();
    settings.SaveXml(*stream);
    return Testing::StreamText(*stream);
}

std::vector<std::string> ApplicableFonts(const FontFallbackSettingsCore& settings, const String& base,
                                         int32_t c) {
    std::vector<std::string> fonts;
    for (const FontFallbackRule& rule : settings.Rules())
        if (rule.Check(base, c))
            for (const String& font : rule.FallbackFonts)
                fonts.push_back(font.ToUtf8());
    return fonts;
}

TEST(FontFallbackSettingsCoreTest, Presets) {
    Ref<FontFallbackSettingsCore> office = FontFallbackSettingsCore::CreateMsOfficeSettings();
    EXPECT_EQ(office->Rules().size(), 46u);
    EXPECT_EQ(FontFallbackSettingsCore::CreateNotoSettings()->Rules().size(), 148u);
    EXPECT_EQ(ApplicableFonts(*office, u"times new roman", 0x0915),
              (std::vector<std::string>{"Kokila", "Nirmala UI", "Mangal", "Nirmala UI", "Arial Unicode MS"}));
    EXPECT_EQ(ApplicableFonts(*office, u"Arial", 0x0915),
              (std::vector<std::string>{"Mangal", "Nirmala UI", "Arial Unicode MS"}));
    // A character in no range reaches only the last rule.
    EXPECT_EQ(ApplicableFonts(*office, u"Arial", 0x0890), (std::vector<std::string>{"Arial Unicode MS"}));
}

TEST(FontFallbackSettingsCoreTest, ReadingRanges) {
    Ref<FontFallbackSettingsCore> settings = FontFallbackSettingsCore::LoadXml(*Testing::XmlStream(
        "<FontFallbackSettings><FallbackTable><Rule Ranges='0001'/></FallbackTable><FallbackTable>"
        "<Rule Ranges=' 0041 , , 1F300-1F6FF,0020 - 007E' FallbackFonts=' A ,,\tB\n' BaseFonts='C'/>"
        "<Rule/><Other Ranges='zz'/><Rule Ranges='0042-0041'/></FallbackTable></FontFallbackSettings>"));
    ASSERT_EQ(settings->Rules().size(), 3u);
    const FontFallbackRule& first = settings->Rules()[0];
    ASSERT_EQ(first.Ranges.size(), 3u);
    EXPECT_EQ(first.Ranges[0].RangeStart, 0x41);
    EXPECT_EQ(first.Ranges[0].RangeEnd, 0x41);
    EXPECT_EQ(first.Ranges[1].RangeEnd, 0x1F6FF);
    EXPECT_EQ(first.FallbackFonts, (std::vector<String>{u"A", u"B"}));
    EXPECT_TRUE(first.Check(u"c", 0x41));
    EXPECT_FALSE(first.Check(u"D", 0x41));
    EXPECT_TRUE(settings->Rules()[1].Check(u"Any", 0x10FFFF));
    EXPECT_FALSE(settings->Rules()[2].CheckRanges(0x41));  // start above end

    try {
        (void)FontFallbackSettingsCore::LoadXml(*Testing::XmlStream(
            "<FontFallbackSettings><FallbackTable><Rule Ranges='0041-0042-0043'/></FallbackTable>"
            "</FontFallbackSettings>"));
        FAIL();
    } catch (const InvalidOperationException& error) {
        EXPECT_EQ(error.Message(), u"Invalid fallback ranges format.");
    }
    for (const char* ranges : {"00G1", "0041-", "FFFFFFFFF"})
        EXPECT_ANY_THROW((void)FontFallbackSettingsCore::LoadXml(
            *Testing::XmlStream(std::string("<FontFallbackSettings><FallbackTable><Rule Ranges='") + ranges +
                                "'/></FallbackTable></FontFallbackSettings>")))
            << ranges;

    EXPECT_EQ(
        Saved(*settings),
        "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\"?>\r\n"
        "<FontFallbackSettings xmlns=\"Quiren.Tarnel\">\r\n"
        "\t<FallbackTable>\r\n"
        "\t\t<Rule Ranges=\"0041, 1F300-1F6FF, 0020-007E\" FallbackFonts=\"A, B\" BaseFonts=\"C\" />\r\n"
        "\t\t<Rule />\r\n"
        "\t\t<Rule Ranges=\"0042-0041\" />\r\n"
        "\t</FallbackTable>\r\n"
        "</FontFallbackSettings>");
    // The presets survive a round trip.
    Ref<FontFallbackSettingsCore> office = FontFallbackSettingsCore::CreateMsOfficeSettings();
    std::string xml = Saved(*office);
    EXPECT_EQ(Saved(*FontFallbackSettingsCore::LoadXml(*Testing::XmlStream(xml))), xml);
}

// Fonts by name from a font cache, without substitution.
class CacheProvider final : public IFontProvider {
public:
    explicit CacheProvider(ExternalFontCache& cache) : cache_(cache) {}
    Ref<Fonts::TTFont> GetTTFont(const String& name, int32_t style) override {
        asked.push_back(name.ToUtf8());
        return cache_.GetFont(name, style);
    }
    Ref<Fonts::TTFont> FetchTTFont(const String& name, int32_t style) override {
        return GetTTFont(name, style);
    }
    Ref<Fonts::TTFont> GetFallbackFont(const Fonts::TTFont&, int32_t, bool) override { return nullptr; }
    std::vector<std::string> asked;

private:
    ExternalFontCache& cache_;
};

TEST(FontFallbackSettingsCoreTest, FallbackFontHasTheGlyph) {
    ScratchFolder folder;
    Testing::CopySampleFonts(folder);
    FontSourceList sources = {MakeRef<Testing::FolderSource>(folder.Path())};
    auto cache = MakeRef<ExternalFontCache>(&sources);
    CacheProvider provider(*cache);
    Ref<FontFallbackSettingsCore> settings = FontFallbackSettingsCore::LoadXml(*Testing::XmlStream(
        "<FontFallbackSettings><FallbackTable>"
        "<Rule Ranges='0041-005A' FallbackFonts='DejaVu Sans' BaseFonts='Other'/>"
        "<Rule Ranges='10A0-10FF, 0041' FallbackFonts='Missing, Liberation Sans, DejaVu Sans'/>"
        "</FallbackTable></FontFallbackSettings>"));
    Ref<Fonts::TTFont> base = cache->GetFont(u"Fanwood", 0);
    ASSERT_TRUE(base);
    // Georgian: Liberation Sans lacks it, DejaVu Sans has it.
    Ref<Fonts::TTFont> georgian = settings->GetFallbackFont(*base, 0x10D0, true, provider);
    ASSERT_TRUE(georgian);
    EXPECT_EQ(georgian->FamilyName, u"DejaVu Sans");
    EXPECT_EQ(provider.asked, (std::vector<std::string>{"Missing", "Liberation Sans", "DejaVu Sans"}));
    // "A": the first rule is for another base font; Liberation Sans has it.
    EXPECT_EQ(settings->GetFallbackFont(*base, 0x41, true, provider)->FamilyName, u"Liberation Sans");
    EXPECT_FALSE(settings->GetFallbackFont(*base, 0x0E01, true, provider));
    // Symbol fonts never fall back.
    auto symbol = MakeRef<Fonts::TTFont>();
    symbol->FamilyName = u"Wingdings";
    EXPECT_FALSE(settings->GetFallbackFont(*symbol, 0x10D0, true, provider));

    // Built from the fonts at hand: each covered block names its first font.
    Ref<FontFallbackSettingsCore> scanned =
        FontFallbackSettingsCore::ScanAvailableFonts(cache->FontSearchInfos());
    ASSERT_FALSE(scanned->Rules().empty());
    EXPECT_EQ(scanned->Rules()[0].Ranges[0].RangeStart, 0);
    EXPECT_EQ(scanned->Rules()[0].Ranges[0].RangeEnd, 0x7F);
    EXPECT_EQ(scanned->Rules()[0].FallbackFonts.size(), 1u);
    EXPECT_TRUE(FontFallbackSettingsCore::ScanAvailableFonts({})->Rules().empty());
    Ref<Fonts::TTFont> scannedGeorgian = scanned->GetFallbackFont(*base, 0x10D0, true, provider);
    ASSERT_TRUE(scannedGeorgian);
    EXPECT_EQ(scannedGeorgian->FamilyName, u"DejaVu Sans");
}

}  // namespace
}  // namespace Quiren
