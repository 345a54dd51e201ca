#include "text/fontsources/SubstitutionRules.h"

#include <gtest/gtest.h>

#include "base/core/MemoryStream.h"
#include "tests/text/fontsources/FontSourcesTestUtil.h"

namespace Quiren {
namespace {

using Testing::ScratchFolder;

std::vector<String> Names(std::initializer_list<const char16_t*> names) {
    std::vector<String> result;
    for (const char16_t* name : names)
        result.emplace_back(std::u16string_view(name));
    return result;
}

TEST(TableSubstitutionRuleCoreTest, BuiltInTables) {
    EXPECT_EQ(TableSubstitutionRuleCore::LoadWindowsSettings()->Count(), 24);
    EXPECT_EQ(TableSubstitutionRuleCore::LoadAndroidSettings()->Count(), 58);
    Ref<TableSubstitutionRuleCore> linux = TableSubstitutionRuleCore::LoadLinuxSettings();
    EXPECT_EQ(linux->Count(), 47);
    const std::vector<String>* arialCyr = linux->GetSubstitutes(u"arial cyr");
    ASSERT_NE(arialCyr, nullptr);
    EXPECT_EQ(*arialCyr, Names({u"Liberation Sans", u"FreeSans", u"Garuda", u"DejaVu Sans"}));
    EXPECT_EQ(*TableSubstitutionRuleCore::LoadWindowsSettings()->GetSubstitutes(u"ARIAL CYR"),
              Names({u"Arial"}));
    EXPECT_EQ(linux->GetSubstitutes(String()), nullptr);
    EXPECT_EQ(linux->GetSubstitutes(u"Unknown"), nullptr);
}

TEST(TableSubstitutionRuleCoreTest, ReadingAndWriting) {
    Ref<TableSubstitutionRuleCore> rule = TableSubstitutionRuleCore::Load(*Testing::XmlStream(
        "<TableSubstitutionSettings><SubstitutesTable><Item OriginalFont='X' SubstituteFonts='a,b ,  c'/>"
        "<Item SubstituteFonts='lost'/><Other OriginalFont='Y'/></SubstitutesTable>"
        "<SubstitutesTable><Item OriginalFont='Z' SubstituteFonts='q,,r'/></SubstitutesTable>"
        "</TableSubstitutionSettings>"));
    ASSERT_EQ(rule->Count(), 2);
    EXPECT_EQ(*rule->GetSubstitutes(u"x"), Names({u"a", u"b", u"c"}));
    EXPECT_EQ(*rule->GetSubstitutes(u"Z"), Names({u"q", u"", u"r"}));

    try {
        (void)TableSubstitutionRuleCore::Load(*Testing::XmlStream(
            "<TableSubstitutionSettings><SubstitutesTable><Item OriginalFont='Arial' SubstituteFonts='a'/>"
            "<Item OriginalFont='ARIAL' "
            "SubstituteFonts='b'/></SubstitutesTable></TableSubstitutionSettings>"));
        FAIL();
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(), u"A value with the specified key has already been added.");
    }
    EXPECT_ANY_THROW(
        (void)TableSubstitutionRuleCore::Load(*Testing::XmlStream("<TableSubstitutionSettings><Sub")));

    auto saved = MemoryStream::Create();
    rule->Save(*saved);
    std::string xml = Testing::StreamText(*saved);
    EXPECT_EQ(xml,
              "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\"?>\r\n"
              "<TableSubstitutionSettings xmlns=\"Quiren.Tarnel\">\r\n"
              "\t<SubstitutesTable>\r\n"
              "\t\t<Item OriginalFont=\"X\" SubstituteFonts=\"a, b, c\" />\r\n"
              "\t\t<Item OriginalFont=\"Z\" SubstituteFonts=\"q, , r\" />\r\n"
              "\t</SubstitutesTable>\r\n"
              "</TableSubstitutionSettings>");
    Ref<TableSubstitutionRuleCore> again = TableSubstitutionRuleCore::Load(*saved);
    ASSERT_EQ(again->Count(), 2);
    EXPECT_EQ(again->Entries()[0].first, u"X");
    EXPECT_EQ(again->Entries()[1].second, Names({u"q", u"", u"r"}));
}

TEST(TableSubstitutionRuleCoreTest, Editing) {
    TableSubstitutionRuleCore rule;
    std::vector<String> ab = Names({u"a", u"b"});
    std::vector<String> none;
    rule.SetSubstitutes(u"F", &ab);
    rule.AddSubstitutes(u"f", &ab);  // already listed: nothing added
    EXPECT_EQ(*rule.GetSubstitutes(u"F"), ab);
    std::vector<String> bc = Names({u"b", u"c", u"c"});
    rule.AddSubstitutes(u"F", &bc);
    EXPECT_EQ(*rule.GetSubstitutes(u"F"), Names({u"a", u"b", u"c"}));
    rule.AddSubstitutes(u"F", &none);  // a non-empty list stays
    EXPECT_EQ(rule.GetSubstitutes(u"F")->size(), 3u);
    rule.AddSubstitutes(u"G", &none);  // nothing to add: no entry
    EXPECT_EQ(rule.GetSubstitutes(u"G"), nullptr);
    rule.AddSubstitutes(u"G", &bc);
    rule.SetSubstitutes(u"F", &none);
    EXPECT_EQ(rule.GetSubstitutes(u"F"), nullptr);
    EXPECT_EQ(*rule.GetSubstitutes(u"G"), Names({u"b", u"c"}));
    rule.SetSubstitutes(u"G", nullptr);
    EXPECT_EQ(rule.Count(), 0);
    rule.SetSubstitutes(String(), &ab);
    rule.AddSubstitutes(u"", &ab);
    rule.AddSubstitutes(u"H", nullptr);
    EXPECT_EQ(rule.Count(), 0);
}

TEST(TableSubstitutionRuleCoreTest, PerformSubstitutionAsksTheCache) {
    ScratchFolder folder;
    Testing::CopySampleFonts(folder);
    FontSourceList sources = {MakeRef<Testing::FolderSource>(folder.Path())};
    auto cache = MakeRef<ExternalFontCache>(&sources);
    Ref<TableSubstitutionRuleCore> linux = TableSubstitutionRuleCore::LoadLinuxSettings();
    Ref<Fonts::TTFont> bold = linux->PerformSubstitution(u"Arial", 1, String(), *cache);
    ASSERT_TRUE(bold);
    EXPECT_EQ(bold->FamilyName, u"Liberation Sans");
    EXPECT_TRUE(bold->IsBold());
    // Comic Sans MS: DejaVu Sans; an unknown name falls to the alternative name.
    EXPECT_EQ(linux->PerformSubstitution(u"Comic Sans MS", 0, String(), *cache)->FamilyName, u"DejaVu Sans");
    EXPECT_EQ(linux->PerformSubstitution(u"Unknown", 0, u"Trebuchet MS", *cache)->FamilyName,
              u"Liberation Sans");
    EXPECT_FALSE(linux->PerformSubstitution(u"Unknown", 0, String(), *cache));
    EXPECT_FALSE(linux->PerformSubstitution(u"Georgia", 0, String(), *cache));  // no substitute is present
}

// A stand-in for the matcher that records what it was asked.
struct RecordedRun {
    std::vector<std::vector<std::string>> calls;
    std::string output;
    bool successful = true;
};

FontConfigSubstitutionRuleCore::ProcessRunner Recorder(RecordedRun& run) {
    return [&run](const String& program, const Array<String>& arguments) {
        std::vector<std::string> call{program.ToUtf8()};
        for (const String& argument : arguments)
            call.push_back(argument.ToUtf8());
        run.calls.push_back(call);
        return MakeRef<ProcessExecutionResult>(String::FromUtf8(run.output), run.successful, String(),
                                               nullptr);
    };
}

TEST(FontConfigSubstitutionRuleCoreTest, PatternAndAnswers) {
    RecordedRun run;
    run.output =
        "LiberationSans-Bold.ttf: \"Liberation Sans\" \"Bold\"\nDejaVuSans.TTF: \"Upper\" \"Book\"\n"
        "DejaVuSans.ttf: \"DejaVu Sans\" \"Book\"\n";
    FontConfigSubstitutionRuleCore rule(Recorder(run));
    auto info = MakeRef<FontSubstitutionInfo>(nullptr, nullptr, nullptr, 0, 0, 0, 700);
    std::vector<String> names = rule.GetFontConfigResult(u"Arial", 1, info.Get());
    ASSERT_EQ(run.calls.size(), 1u);
    EXPECT_EQ(run.calls[0], (std::vector<std::string>{"fc-match", "-s", "Arial:style=Bold:weight=700"}));
    EXPECT_EQ(names, Names({u"Liberation Sans", u"DejaVu Sans"}));
    // Remembered per name, whatever the style.
    EXPECT_EQ(rule.GetFontConfigResult(u"Arial", 2, nullptr), names);
    EXPECT_EQ(run.calls.size(), 1u);
    rule.ResetCache();
    (void)rule.GetFontConfigResult(u"Arial", 2, nullptr);
    EXPECT_EQ(run.calls.size(), 2u);

    auto charset = MakeRef<FontSubstitutionInfo>(nullptr, nullptr, nullptr, 0, 0, 204, 0);
    EXPECT_EQ(FontConfigSubstitutionRuleCore::BuildPattern(u"A-b:c,d\\e", 3, charset.Get()),
              u"A\\-b\\:c\\,d\\\\e:style=Bold Italic:charset=204");
    EXPECT_EQ(FontConfigSubstitutionRuleCore::ParseOutput(u"DejaVuSans.ttf: \"DejaVu Sans\" \"Book\""),
              Names({u"DejaVu Sans"}));

    // Failed or empty answers are not remembered.
    run.output = "no colon here";
    EXPECT_TRUE(rule.GetFontConfigResult(u"X", 0, nullptr).empty());
    run.successful = false;
    run.output = "a.ttf: \"A\"";
    EXPECT_TRUE(rule.GetFontConfigResult(u"Y", 0, nullptr).empty());
    EXPECT_TRUE(rule.GetFontConfigResult(String(), 0, nullptr).empty());
    size_t before = run.calls.size();
    EXPECT_TRUE(rule.GetFontConfigResult(u"Y", 0, nullptr).empty());
    EXPECT_EQ(run.calls.size(), before + 1);
}

TEST(FontConfigSubstitutionRuleCoreTest, RealMatcher) {
    if (!Testing::HasProgram("/usr/bin/fc-match"))
        GTEST_SKIP() << "fc-match not installed";
    ScratchFolder folder;
    Testing::CopySampleFonts(folder);
    FontSourceList sources = {MakeRef<Testing::FolderSource>(folder.Path())};
    auto cache = MakeRef<ExternalFontCache>(&sources);
    FontConfigSubstitutionRuleCore rule;
    EXPECT_TRUE(rule.IsFontConfigAvailable());
    Ref<Fonts::TTFont> font = rule.PerformSubstitution(u"Helvetica", 0, nullptr, *cache);
    ASSERT_TRUE(font);
    // Whatever the matcher proposes first that the folder holds.
    EXPECT_TRUE(font->FamilyName == u"Liberation Sans" || font->FamilyName == u"DejaVu Sans");
    // A name that looks like an option stays a family name.
    EXPECT_NO_THROW((void)rule.PerformSubstitution(u"--version", 0, nullptr, *cache));
}

}  // namespace
}  // namespace Quiren
