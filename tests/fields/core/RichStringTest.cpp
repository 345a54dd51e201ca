#include "fields/core/RichString.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "fields/core/RichStringBehaviour.h"
#include "fields/core/RichStringBuilder.h"
#include "fields/core/RichStringUtils.h"

namespace Quiren::Tarnel::Fields {
namespace {

String Text16(const char16_t* text) {
    return String(std::u16string_view(text));
}

Ref<RunPr> Bold() {
    Ref<RunPr> runPr = RunPr::Create();
    runPr->SetAttr(RunPr::kBold, AttrValue::FromBoolEx(AttrBoolEx(AttrBoolEx::kTrue)));
    return runPr;
}

TEST(RichStringTest, ChunksFollowEqualFormattingNotIdentity) {
    RichStringBuilder builder;
    builder.Append(u'a', Bold()).Append(u'b', RunPr::Create());
    auto chunks = builder.ToRichString()->ToChunks();
    ASSERT_EQ(chunks.size(), 2u);
    EXPECT_EQ(chunks[0].Value, String(u"a"));
    EXPECT_EQ(chunks[1].Value, String(u"b"));

    RichStringBuilder equal;
    equal.Append(u'a', Bold()).Append(u'b', Bold());
    chunks = equal.ToRichString()->ToChunks();
    ASSERT_EQ(chunks.size(), 1u);
    EXPECT_EQ(chunks[0].Value, String(u"ab"));

    chunks = RichString::Empty()->ToChunks();
    ASSERT_EQ(chunks.size(), 1u);
    EXPECT_EQ(chunks[0].Value, String(u""));
    EXPECT_EQ(chunks[0].RunPr, nullptr);
}

TEST(RichStringTest, ReplaceResumesAfterEachReplacementAndTakesTheReplacedFormatting) {
    Ref<RunPr> first = Bold();
    Ref<RunPr> rest = RunPr::Create();
    RichStringBuilder builder;
    builder.Append(u'a', first).Append(u"aa", rest);
    builder.Replace(u"a", u"aa");
    Ref<RichString> result = builder.ToRichString();
    EXPECT_EQ(result->ToSystemString(), String(u"aaaaaa"));
    EXPECT_EQ(result->At(0)->RunPr(), first.Get());
    EXPECT_EQ(result->At(1)->RunPr(), first.Get());
    EXPECT_EQ(result->At(2)->RunPr(), rest.Get());

    builder.Replace(u"", u"x");
    EXPECT_EQ(builder.ToRichString()->ToSystemString(), String(u"aaaaaa"));
}

TEST(RichStringTest, BuilderLengthInsertAndRanges) {
    RichStringBuilder builder;
    builder.Append(u"xy", RunPr::Create());
    builder.SetLength(4);
    EXPECT_EQ(builder.At(3)->Character(), u'\0');
    EXPECT_EQ(builder.At(3)->RunPr()->Count(), 0);
    builder.SetLength(0);

    Ref<RunPr> bold = Bold();
    RichChar source(u'q', bold);
    Common::IChar* sources[] = {&source};
    builder.Insert(0, u"ab", 3, sources);
    Ref<RichString> text = builder.ToRichString();
    EXPECT_EQ(text->ToSystemString(), String(u"ababab"));
    EXPECT_EQ(text->At(1)->RunPr(), bold.Get());
    EXPECT_NE(text->At(2)->RunPr(), bold.Get());
    EXPECT_EQ(text->At(2)->RunPr(), text->At(3)->RunPr());
    EXPECT_NE(text->At(3)->RunPr(), text->At(4)->RunPr());

    EXPECT_THROW((void)text->At(6), IndexOutOfRangeException);
    EXPECT_THROW((void)text->Substring(5, 2), IndexOutOfRangeException);
    EXPECT_THROW(builder.Remove(-1, 1), IndexOutOfRangeException);
}

TEST(RichStringTest, TrimKeepsFormattingAndSharesEmpty) {
    Ref<RunPr> bold = Bold();
    RichStringBuilder builder;
    builder.Append(u' ', RunPr::Create()).Append(u'x', bold).Append(u' ', RunPr::Create());
    Ref<RichString> trimmed = builder.ToRichString()->Trim();
    EXPECT_EQ(trimmed->ToSystemString(), String(u"x"));
    EXPECT_EQ(trimmed->At(0)->RunPr(), bold.Get());
    EXPECT_EQ(RichString::CreateFromString(u"  ")->Trim().Get(), RichString::Empty());
    EXPECT_EQ(RichString::Empty()->Trim().Get(), RichString::Empty());
    EXPECT_EQ(RichString::CreateFromString(String()), nullptr);
}

TEST(RichStringTest, TrimFormatClonesWithoutTheKeys) {
    Ref<RunPr> runPr = Bold();
    runPr->SetAttr(RunPr::kRsidR, AttrValue::FromInt32(7));
    Ref<RichString> text = RichString::CreateFromString(u"ab", runPr);
    const int32_t keys[] = {RunPr::kRsidR};
    Ref<RichString> trimmed = text->TrimFormat(keys);
    EXPECT_NE(trimmed->At(0)->RunPr(), runPr.Get());
    EXPECT_FALSE(trimmed->At(0)->RunPr()->ContainsKey(RunPr::kRsidR));
    EXPECT_TRUE(trimmed->At(0)->RunPr()->ContainsKey(RunPr::kBold));
    EXPECT_TRUE(runPr->ContainsKey(RunPr::kRsidR));
}

TEST(RichStringTest, CaseConversions) {
    struct Case {
        CharCase charCase;
        const char16_t* input;
        const char16_t* expected;
    };
    const Case cases[] = {
        {CharCase::Title, u"hELLO wORLD-foo", u"Hello World-Foo"},
        {CharCase::FirstCapital, u"  hello world", u"  Hello world"},
        {CharCase::FirstCapital, u" - ", u" - "},
        {CharCase::Upper, u"abc", u"ABC"},
        {CharCase::Lower, u"ABC", u"abc"},
        {CharCase::FullWidth, u"A b!\u00E9", u"\uFF21\u3000\uFF42\uFF01\u00E9"},
        {CharCase::None, u"aB", u"aB"},
    };
    Ref<RunPr> bold = Bold();
    for (const Case& c : cases) {
        SCOPED_TRACE(Text16(c.input).ToUtf8());
        Ref<RichString> input = RichString::CreateFromString(Text16(c.input), bold);
        Ref<RichString> output = RichStringUtils::FormatCharCase(input.Get(), c.charCase);
        EXPECT_EQ(output->ToSystemString(), Text16(c.expected));
        EXPECT_EQ(output->At(0)->RunPr(), bold.Get());
    }
    Ref<RichString> text = RichString::CreateFromString(u"a");
    try {
        (void)RichStringUtils::FormatCharCase(text.Get(), static_cast<CharCase>(6));
        FAIL();
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), String(u"Unknown char case specified."));
    }
    EXPECT_THROW((void)RichStringUtils::CapitalizeWords(nullptr), ArgumentNullException);
    EXPECT_EQ(RichStringUtils::ToFullWidth(nullptr).Get(), RichString::Empty());
}

TEST(RichStringTest, BehaviourMakesRichStrings) {
    RichStringBehaviour* behaviour = RichStringBehaviour::Behaviour();
    EXPECT_TRUE(behaviour->IsNullOrEmpty(nullptr));
    EXPECT_TRUE(behaviour->IsNullOrEmpty(behaviour->EmptyString().Get()));
    Ref<Common::IString> text = behaviour->CreateString(u"ab");
    EXPECT_NE(dynamic_cast<RichString*>(text.Get()), nullptr);
    Ref<Common::IString> replaced = text->Replace(u"b", u"cd");
    EXPECT_EQ(replaced->ToSystemString(), String(u"acd"));
    EXPECT_EQ(text->Remove(0, 1)->ToSystemString(), String(u"b"));
    Ref<Common::IStringBuilder> builder = behaviour->CreateBuilder(4);
    builder->Append(u'z', text->Item(0));
    EXPECT_EQ(static_cast<RichChar*>(builder->Item(0))->RunPr(),
              static_cast<RichChar*>(text->Item(0))->RunPr());
}

}  // namespace
}  // namespace Quiren::Tarnel::Fields
