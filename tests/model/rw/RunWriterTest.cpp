#include "model/rw/RunWriter.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "model/formatting/Font.h"
#include "model/settings/CompatibilityOptions.h"
#include "tests/model/rw/RecordingRunWriterHandler.h"

namespace Quiren::Tarnel {
namespace {

using Calls = std::vector<std::string>;

// Ascii 3, FarEast 1 in the recorded category.
Calls Write(const String& text, Font& font, int32_t flags = RunWriter::kSplitOnFontName,
            const Settings::CompatibilityOptions* options = nullptr, bool yen = false,
            bool handleBackslash = false) {
    RecordingRunWriterHandler handler;
    handler.handleBackslash = handleBackslash;
    RunWriter writer(&handler, options, flags, yen);
    writer.ProcessText(text, &font);
    return handler.calls;
}

TEST(RunWriterTest, SpecialCharactersFlushTheGatheredTextThenReachTheirOperation) {
    const struct {
        char16_t ch;
        const char* call;
    } cases[] = {
        {0x0009, "Tab"},
        {0x000B, "LineBreak"},
        {0x000C, "PageBreak"},
        {0x000D, "InlineParagraphBreak"},
        {0x000E, "ColumnBreak"},
        {0x001E, "NonBreakingHyphen"},
        {0x001F, "OptionalHyphen"},
        {0x00A0, "NonBreakingSpace"},
        {0x2002, "NonBreakingSpace"},
        {0x00AD, "UnicodeOptionalHyphen"},
        {0x200E, "Marks(ltr)"},
        {0x200F, "Marks(rtl)"},
    };
    Ref<Font> font = Font::MakeFont();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        const char16_t text[] = {u'a', u' ', c.ch, u'b', 0};
        EXPECT_EQ(Write(String(std::u16string_view(text)), *font),
                  (Calls{"Text(a ,3)", c.call, "Text(b,3)"}));
    }
    EXPECT_EQ(Write(u"a\u0002b", *font), (Calls{"Text(ab,3)"}));
    EXPECT_TRUE(Write(u"", *font).empty());
}

TEST(RunWriterTest, RefusesANullHandler) {
    try {
        RunWriter writer(nullptr, nullptr, 1, false);
        FAIL();
    } catch (const ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), u"handler");
    }
}

TEST(RunWriterTest, BackslashGoesToItsOperationOnlyWhenTheHandlerAsksAndToTheYenSignOnlyForJapanese) {
    Ref<Font> font = Font::MakeFont();
    auto options = MakeRef<Settings::CompatibilityOptions>();
    EXPECT_EQ(Write(u"a\\b", *font, 1, nullptr, false, true), (Calls{"Text(a,3)", "Backslash", "Text(b,3)"}));
    EXPECT_EQ(Write(u"a\\b", *font, 1, options.Get(), true), (Calls{"Text(a\\b,3)"}));

    font->SetLocaleIdFarEast(1041);
    EXPECT_EQ(Write(u"a\\b", *font, 1, options.Get(), true), (Calls{"Text(a\\b,3)"}));
    options->SetDoNotLeaveBackslashAlone(true);
    EXPECT_EQ(Write(u"a\\b", *font, 1, options.Get(), false), (Calls{"Text(a\\b,3)"}));
    EXPECT_EQ(Write(u"a\\b", *font, 1, options.Get(), true), (Calls{"Text(a\u00A5b,3)"}));
    // The handler's own treatment wins over the replacement.
    EXPECT_EQ(Write(u"\\", *font, 1, options.Get(), true, true), (Calls{"Backslash"}));
    font->SetLocaleIdFarEast(2052);
    EXPECT_EQ(Write(u"a\\b", *font, 1, options.Get(), true), (Calls{"Text(a\\b,3)"}));
}

TEST(RunWriterTest, PiecesSplitOnFontNameOrLanguageChangeButNotOnScriptAlone) {
    Ref<Font> font = Font::MakeFont();
    font->SetName(u"Same");
    const String mixed = u"ab\u65E5\u672Ccd";
    // One name for every script: one piece spanning scripts, reporting its last character's.
    EXPECT_EQ(Write(mixed, *font), (Calls{"Text(ab\u65E5\u672Ccd,3)"}));
    EXPECT_EQ(Write(u"ab\u65E5", *font), (Calls{"Text(ab\u65E5,1)"}));

    font->SetNameFarEast(u"EastFont");
    EXPECT_EQ(Write(mixed, *font), (Calls{"Text(ab,3)", "Text(\u65E5\u672C,1)", "Text(cd,3)"}));
    EXPECT_EQ(Write(mixed, *font, 0), (Calls{"Text(ab\u65E5\u672Ccd,3)"}));

    font->SetName(u"Same");
    font->SetLocaleId(1033);
    font->SetLocaleIdFarEast(1041);
    EXPECT_EQ(Write(mixed, *font, RunWriter::kSplitOnFontName), (Calls{"Text(ab\u65E5\u672Ccd,3)"}));
    const Calls split{"Text(ab,3)", "Text(\u65E5\u672C,1)", "Text(cd,3)"};
    EXPECT_EQ(Write(mixed, *font, RunWriter::kSplitOnLanguage), split);
    EXPECT_EQ(Write(mixed, *font, RunWriter::kSplitOnFontName | RunWriter::kSplitOnLanguage), split);
}

TEST(RunWriterTest, SurrogatePairsAreOneCharacterAndALoneSurrogateNeverReadsPastTheEnd) {
    Ref<Font> font = Font::MakeFont();
    font->SetName(u"Same");
    font->SetNameFarEast(u"EastFont");
    const char16_t pair[] = {u'a', 0xD840, 0xDC00, 0};  // U+20000, an East Asian ideograph
    EXPECT_EQ(Write(String(std::u16string_view(pair)), *font), (Calls{"Text(a,3)", "Text(\U00020000,1)"}));
    for (const std::u16string& lone :
         {std::u16string{u'a', char16_t(0xD840)}, std::u16string{char16_t(0xDC00), u'a'}}) {
        RecordingRunWriterHandler handler;
        RunWriter writer(&handler, nullptr, 1, false);
        writer.ProcessText(String(lone), font.Get());
        EXPECT_EQ(handler.texts, std::vector<std::u16string>{lone});
    }
}

}  // namespace
}  // namespace Quiren::Tarnel
