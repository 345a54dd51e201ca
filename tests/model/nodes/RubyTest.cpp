#include "model/nodes/Ruby.h"

#include <gtest/gtest.h>

#include "model/nodes/NodeTestUtil.h"
#include "model/nodes/PhoneticGuide.h"

namespace Quiren::Tarnel {
namespace {

using Testing::SmallDocument;

Ref<Ruby> MakeRuby(std::initializer_list<const char16_t*> base, const char16_t* top) {
    auto ruby = MakeRef<Ruby>();
    for (const char16_t* text : base)
        ruby->Base()->Add(MakeRef<RubyChunk>(String(std::u16string_view(text))));
    ruby->Top()->Add(MakeRef<RubyChunk>(String(std::u16string_view(top))));
    return ruby;
}

TEST(RubyTest, TextAndPhoneticGuide) {
    SmallDocument d;
    auto* plain = d.AddRun(u"a");
    EXPECT_FALSE(plain->IsPhoneticGuide());
    EXPECT_EQ(plain->PhoneticGuide()->Ruby(), nullptr);
    EXPECT_EQ(plain->PhoneticGuide()->BaseText(), u"");
    EXPECT_EQ(plain->PhoneticGuide()->RubyText(), u"");

    Ref<Ruby> ruby = MakeRuby({u"ba", u"se"}, u"ruby");
    EXPECT_EQ(ruby->GetText(), u"base(ruby)");
    auto* run = d.AddRun(u"base");
    run->RunPr()->SetAttr(RunPr::kRuby, AttrValue::FromObject(ruby));
    EXPECT_TRUE(run->IsPhoneticGuide());
    EXPECT_EQ(run->PhoneticGuide()->BaseText(), u"base");
    EXPECT_EQ(run->PhoneticGuide()->RubyText(), u"ruby");

    // A copy of the run reads its own ruby through its own guide.
    Ref<Node> copy = run->Clone(false);
    auto* copied = static_cast<Tarnel::Run*>(copy.Get());
    EXPECT_NE(copied->PhoneticGuide(), run->PhoneticGuide());
    EXPECT_NE(copied->PhoneticGuide()->Ruby(), ruby.Get());
    EXPECT_EQ(copied->PhoneticGuide()->RubyText(), u"ruby");
    EXPECT_EQ(copied->PhoneticGuide()->Ruby()->GetHashCode(), ruby->GetHashCode());

    ruby->SetAlignment(static_cast<RubyAlignment>(9));
    EXPECT_EQ(ruby->Alignment(), RubyAlignment::Center);
}

TEST(RubyTest, ValidateCutsLongTextsIntoAPlainRunBefore) {
    SmallDocument d;
    String base(u"0123456789012345678901234567890");  // 31 characters
    Ref<Ruby> ruby = MakeRuby({u"0123456789012345", u"678901234567890"}, u"T");
    ruby->Top()->Item(0)->RunPr()->SetSize(10);
    auto* run = d.AddRun(base);
    run->RunPr()->SetSize(40);
    run->RunPr()->SetAttr(RunPr::kRuby, AttrValue::FromObject(ruby));
    ruby->Validate(*run);
    ASSERT_EQ(d.paragraph->Count(), 2);
    auto* before = static_cast<Tarnel::Run*>(run->PreviousSibling());
    EXPECT_EQ(before->Text(), u"T");
    EXPECT_FALSE(before->IsPhoneticGuide());
    EXPECT_EQ(before->RunPr()->Size(), 40);
    EXPECT_EQ(ruby->Top()->Text(), u"0");
    EXPECT_EQ(ruby->Top()->Item(0)->RunPr()->Size(), 10);
    EXPECT_EQ(ruby->Base()->Text(), base.Substring(1));
    EXPECT_EQ(ruby->Base()->Count(), 1);

    // Texts of at most 30 characters, or an "EQ" ruby text, stay as they are.
    for (const char16_t* top : {u"short", u"EQ \\o"}) {
        Ref<Ruby> kept = MakeRuby({u"base"}, top);
        auto* keptRun = d.AddRun(u"base");
        keptRun->RunPr()->SetAttr(RunPr::kRuby, AttrValue::FromObject(kept));
        int32_t count = d.paragraph->Count();
        kept->Validate(*keptRun);
        EXPECT_EQ(d.paragraph->Count(), count);
        EXPECT_EQ(kept->Top()->Text(), String(std::u16string_view(top)));
    }

    // A ruby text over 30 characters gives up its front.
    Ref<Ruby> longTop = MakeRuby({u"b"}, u"abcdefghijklmnopqrstuvwxyz0123456");
    EXPECT_EQ(longTop->CutToMaxLength(), u"abc");
    EXPECT_EQ(longTop->Top()->Text().Length(), 30);
}

}  // namespace
}  // namespace Quiren::Tarnel
