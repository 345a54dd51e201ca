#include "formats/wordml/NrxRunWriter.h"

#include <gtest/gtest.h>

#include <string>

#include "formats/wordml/NrxFontWriter.h"
#include "formats/wordml/NrxTestUtil.h"
#include "model/fonts/FontInfo.h"
#include "model/formatting/AttrBoolEx.h"
#include "model/formatting/RunPr.h"
#include "model/nodes/NodeTestUtil.h"
#include "model/nodes/Ruby.h"
#include "model/nodes/Run.h"

namespace Quiren::Tarnel::WordML {
namespace {

// Runs as "w:r" around their text; a bold run says so.
class RubyRunWriter final : public NrxRunWriter {
public:
    explicit RubyRunWriter(INrxWriterContext& context) : context_(context) {}

protected:
    void WriteRunStart(Inline&) override { context_.Builder().StartElement(u"w:r"); }
    void WriteInline(Inline& node) override {
        NrxXmlBuilder& b = context_.Builder();
        b.StartElement(u"w:r");
        if (node.RunPr()->Bold() == AttrBoolEx::FromBool(true))
            b.WriteEmptyElement(u"w:b");
        b.WriteElement(u"w:t", node.GetText());
        b.EndElement();
    }
    void WriteRunEnd(const RunPr*) override { context_.Builder().EndElement(); }

private:
    INrxWriterContext& context_;
};

TEST(NrxRunWriterTest, RubyRunHoldsItsPropertiesTextAndBase) {
    Testing::SmallDocument small;
    auto ruby = MakeRef<Ruby>();
    ruby->SetAlignment(RubyAlignment::DistributeSpace);
    ruby->SetFontSize(10);
    ruby->SetRaise(18);
    ruby->SetBaseFontSize(21);
    ruby->SetLocaleId(1041);
    auto top = MakeRef<RubyChunk>(String(u"kan"));
    top->RunPr()->SetBold(AttrBoolEx::FromBool(true));
    ruby->Top()->Add(top);
    ruby->Base()->Add(MakeRef<RubyChunk>(String(u"K")));
    ruby->Base()->Add(MakeRef<RubyChunk>(String(u"J")));
    Tarnel::Run* run = small.AddRun(String(u"KJ"));
    run->RunPr()->SetAttr(RunPr::kRuby, AttrValue::FromObject(ruby));

    Testing::NrxMemoryWriterContext docx(true);
    docx.document = small.doc.Get();
    RubyRunWriter(docx).WriteRuby(docx, *run);
    EXPECT_EQ(docx.Inside(),
              "<w:r><w:ruby><w:rubyPr><w:rubyAlign w:val=\"distributeSpace\" /><w:hps w:val=\"10\" />"
              "<w:hpsRaise w:val=\"18\" /><w:hpsBaseText w:val=\"21\" /><w:lid w:val=\"ja-JP\" /></w:rubyPr>"
              "<w:rt><w:r><w:b /><w:t>kan</w:t></w:r></w:rt>"
              "<w:rubyBase><w:r><w:t>K</w:t></w:r><w:r><w:t>J</w:t></w:r></w:rubyBase></w:ruby></w:r>");

    Testing::NrxMemoryWriterContext wml(false);
    wml.document = small.doc.Get();
    RubyRunWriter(wml).WriteRuby(wml, *run);
    const std::string text = wml.Inside();
    EXPECT_NE(text.find("<w:lid w:val=\"JA\" />"), std::string::npos) << text;

    // A run without a guide writes nothing.
    Testing::NrxMemoryWriterContext none(true);
    none.document = small.doc.Get();
    RubyRunWriter(none).WriteRuby(none, *small.AddRun(String(u"x")));
    EXPECT_EQ(none.Inside(), "");
}

TEST(NrxRunWriterTest, FontAlternateNameStopsAtItsTerminator) {
    struct Case {
        std::u16string altName;
        const char* expected;
    };
    const Case cases[] = {
        {std::u16string(u"Arial\0junk", 10), "<w:altName w:val=\"Arial\" />"},
        {u"", ""},
        {std::u16string(u"\0x", 2), ""},
        {u"Courier", "<w:altName w:val=\"Courier\" />"},
    };
    for (const Case& c : cases) {
        Fonts::FontInfo font(String(u"Font"));
        font.SetAltName(String(std::u16string_view(c.altName)));
        Testing::NrxMemoryWriterContext context(true);
        NrxFontWriter::WriteAltName(font, context.Builder());
        EXPECT_EQ(context.Inside(), c.expected);
    }
}

}  // namespace
}  // namespace Quiren::Tarnel::WordML
