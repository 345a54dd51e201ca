#include "model/validation/ComplexScriptRunUpdater.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/builder/DocumentBuilder.h"
#include "model/document/Document.h"
#include "model/formatting/Font.h"
#include "model/nodes/Body.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Run.h"
#include "model/nodes/Section.h"
#include "model/validation/ValidationFonts.h"

namespace Quiren::Tarnel {
namespace {

// Fonts that have no Thai or emoji glyphs, except "Thai Font".
class FakeScriptFonts final : public IValidationFonts {
public:
    FakeScriptFonts() noexcept : previous_(SetValidationFonts(this)) {}
    ~FakeScriptFonts() override { SetValidationFonts(previous_); }
    FakeScriptFonts(const FakeScriptFonts&) = delete;
    FakeScriptFonts& operator=(const FakeScriptFonts&) = delete;

    bool HasGlyphs(DocumentBase&, const String& fontName, const String& text) override {
        asked.push_back(fontName);
        if (fontName == String(u"Thai Font"))
            return true;
        for (int32_t i = 0; i < text.Length(); ++i)
            if ((text[i] >= 0x0E00 && text[i] <= 0x0E7F) || (text[i] >= 0xD800 && text[i] <= 0xDFFF))
                return false;
        return true;
    }
    double MeasureText(DocumentBase&, const String&, double, bool, bool, const String&) override { return 0; }

    std::vector<String> asked;

private:
    IValidationFonts* previous_;
};

std::vector<Tarnel::Run*> Runs(Paragraph* paragraph) {
    std::vector<Tarnel::Run*> runs;
    for (Node* node = paragraph->FirstChild(); node; node = node->NextSibling())
        runs.push_back(static_cast<Tarnel::Run*>(node));
    return runs;
}

Tarnel::Run* AppendRun(Document& doc, const String& text) {
    Paragraph* paragraph = doc.FirstSection()->Body()->FirstParagraph();
    auto run = MakeRef<Tarnel::Run>(&doc, text);
    paragraph->AppendChild(run);
    return run.Get();
}

TEST(ComplexScriptRunUpdaterTest, BuilderCutsThaiIntoAComplexScriptRun) {
    FakeScriptFonts fonts;
    auto doc = MakeRef<Document>();
    DocumentBuilder builder(doc.Get());
    builder.Font()->SetName(u"Times New Roman");
    builder.Font()->SetSize(11);
    builder.Font()->SetBold(true);
    builder.Write(u"abc\u0E01\u0E02\u0E03");
    std::vector<Tarnel::Run*> runs = Runs(doc->FirstSection()->Body()->FirstParagraph());
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0]->Text(), String(u"abc"));
    EXPECT_FALSE(runs[0]->Font()->ComplexScript());
    EXPECT_EQ(runs[0]->Font()->Name(), String(u"Times New Roman"));
    EXPECT_EQ(runs[1]->Text(), String(u"\u0E01\u0E02\u0E03"));
    EXPECT_TRUE(runs[1]->Font()->ComplexScript());
    EXPECT_EQ(runs[1]->Font()->LocaleIdBi(), 1054);
    EXPECT_EQ(runs[1]->Font()->Name(), String(u"Angsana New"));
    EXPECT_EQ(runs[1]->Font()->NameBi(), String(u"Angsana New"));
    EXPECT_DOUBLE_EQ(runs[1]->Font()->SizeBi(), 11);
    EXPECT_TRUE(runs[1]->Font()->BoldBi());
}

TEST(ComplexScriptRunUpdaterTest, AFontWithTheGlyphsStaysAndNoFontsMeansLacking) {
    auto doc = MakeRef<Document>();
    {
        FakeScriptFonts fonts;
        Tarnel::Run* run = AppendRun(*doc, u"\u0E01\u0E02");
        run->Font()->SetName(u"Thai Font");
        ComplexScriptRunUpdater::DoProcess(*run);
        EXPECT_TRUE(run->Font()->ComplexScript());
        EXPECT_EQ(run->Font()->LocaleIdBi(), 1054);
        EXPECT_EQ(run->Font()->Name(), String(u"Thai Font"));
        // A run that was complex script already is tested against its complex-script font.
        Tarnel::Run* before = AppendRun(*doc, u"\u0E01");
        before->Font()->SetName(u"Plain");
        before->Font()->SetNameBi(u"Thai Font");
        before->Font()->SetComplexScript(true);
        fonts.asked.clear();
        ComplexScriptRunUpdater::DoProcess(*before);
        ASSERT_EQ(fonts.asked.size(), 1u);
        EXPECT_EQ(fonts.asked[0], String(u"Thai Font"));
        EXPECT_EQ(before->Font()->NameAscii(), String(u"Plain"));
    }
    // With no fonts registered at all, every font lacks the character.
    IValidationFonts* registered = SetValidationFonts(nullptr);
    Tarnel::Run* unknown = AppendRun(*doc, u"\u0E01");
    unknown->Font()->SetName(u"Thai Font");
    ComplexScriptRunUpdater::DoProcess(*unknown);
    EXPECT_EQ(unknown->Font()->Name(), String(u"Angsana New"));
    SetValidationFonts(registered);
}

TEST(ComplexScriptRunUpdaterTest, TablesDecideTheStretches) {
    FakeScriptFonts fonts;
    struct Case {
        const char16_t* text;
        std::vector<std::u16string> pieces;
    };
    const Case cases[] = {
        {u"plain latin", {u"plain latin"}},
        {u"ab\u2060cd", {u"ab", u"\u2060", u"cd"}},
        {u"x\U0001F600y", {u"x", u"\U0001F600", u"y"}},
        {u"x\U0001F680y", {u"x\U0001F680y"}},  // outside the emoji block
        {u"\u1780\u1781a", {u"\u1780\u1781", u"a"}},
        {u"\u0E01a\u0E02", {u"\u0E01", u"a", u"\u0E02"}},
    };
    for (const Case& c : cases) {
        auto doc = MakeRef<Document>();
        Tarnel::Run* run = AppendRun(*doc, String(std::u16string_view(c.text)));
        ComplexScriptRunUpdater::DoProcess(*run);
        std::vector<Tarnel::Run*> runs = Runs(doc->FirstSection()->Body()->FirstParagraph());
        ASSERT_EQ(runs.size(), c.pieces.size()) << String(std::u16string_view(c.text)).ToUtf8();
        for (size_t i = 0; i < runs.size(); ++i)
            EXPECT_EQ(runs[i]->Text(), String(std::u16string_view(c.pieces[i])));
        EXPECT_EQ(runs.back(), run);
    }
    // Khmer: only the font, no complex-script flag or language.
    auto doc = MakeRef<Document>();
    Tarnel::Run* khmer = AppendRun(*doc, u"\u1780");
    ComplexScriptRunUpdater::DoProcess(*khmer);
    EXPECT_FALSE(khmer->RunPr()->ContainsKey(RunPr::kComplexScript));
    EXPECT_FALSE(khmer->RunPr()->ContainsKey(RunPr::kLocaleIdBi));
    Tarnel::Run* emoji = AppendRun(*doc, u"\U0001F600");
    ComplexScriptRunUpdater::DoProcess(*emoji);
    EXPECT_EQ(emoji->Font()->Name(), String(u"Segoe UI Emoji"));
    // Latin text is neither split nor changed.
    Tarnel::Run* latin = AppendRun(*doc, u"abc");
    const int32_t keys = latin->RunPr()->Count();
    ComplexScriptRunUpdater::DoProcess(*latin);
    EXPECT_EQ(latin->RunPr()->Count(), keys);
}

TEST(ComplexScriptRunUpdaterTest, BuilderCutsTextAgainstTheFontDirection) {
    auto doc = MakeRef<Document>();
    DocumentBuilder builder(doc.Get());
    builder.Write(u"abc \u05D0\u05D1\u05D2");
    std::vector<Tarnel::Run*> runs = Runs(doc->FirstSection()->Body()->FirstParagraph());
    ASSERT_GE(runs.size(), 2u);
    EXPECT_FALSE(runs.front()->Font()->Bidi());
    EXPECT_TRUE(runs.back()->Font()->Bidi());
    EXPECT_EQ(runs.back()->Text(), String(u"\u05D0\u05D1\u05D2"));
    auto plain = MakeRef<Document>();
    DocumentBuilder latin(plain.Get());
    latin.Write(u"abc def");
    EXPECT_EQ(Runs(plain->FirstSection()->Body()->FirstParagraph()).size(), 1u);
}

}  // namespace
}  // namespace Quiren::Tarnel
