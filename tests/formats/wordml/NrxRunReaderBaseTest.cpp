#include "formats/wordml/NrxRunReaderBase.h"

#include <gtest/gtest.h>

#include <string>

#include "base/core/Exceptions.h"
#include "formats/vml/VmlShapeReader.h"
#include "formats/wordml/NrxRunReaderTestUtil.h"
#include "model/fonts/FontInfoCollection.h"
#include "model/nodes/AbsolutePositionTab.h"
#include "model/nodes/SpecialChar.h"
#include "model/styles/Style.h"
#include "model/styles/StyleCollection.h"
#include "model/styles/StyleIdentifier.h"

namespace Quiren::Tarnel::WordML {
namespace {

using RunTesting::Load;
using RunTesting::LoadSettings;

TEST(NrxRunReaderBaseTest, RunContent) {
    struct Case {
        const char16_t* xml;
        const char16_t* nodes;
    };
    const Case cases[] = {
        {u"<r><t>  a&#9;b  </t></r>", u"a b"},
        {u"<r><t xml:space='preserve'>  a&#9;b  </t></r>", u"  a\tb  "},
        {u"<r><instrText>  a&#9;b  </instrText></r>", u"  a\tb  "},
        {u"<r><t>&#10;abc&#13;&#10;d</t></r>", u"abc d"},
        {u"<r><t>a&#13;b</t></r>", u"a b"},
        {u"<r><t>x</t><t>&#x2002;</t><t>y</t></r>", u"x|<2002>|y"},
        {u"<r><t>a</t><tab/><t>b</t><cr/><softHyphen/><noBreakHyphen/></r>", u"a\tb\r\x1f\x1e"},
        // A tab inside an unknown wrapper is dropped, a carriage return kept.
        {u"<r><wrap><tab/><cr/></wrap></r>", u"\r"},
        {u"<r><t>a</t><br type='page'/><br type='xyz'/><br/><br type='column'/></r>", u"a\x0c \x0b\x0e"},
        {u"<r><t>x</t><ptab alignment='right'/></r>", u"x|\t"},
        {u"<r><separator/><continuationSeparator/><footnoteRef/><annotationRef/></r>", u"<3>|<4>|<2>|<5>"},
        {u"<r><rPr><b/></rPr></r>", u""},
        {u"<r><t>a<unknown>b<noBreakHyphen/></unknown></t></r>", u"ab\x1e"},
        {u"<r><t>a</t><pgNum/><t>b</t></r>", u"a|<FieldStart>|PAGE|<FieldSeparator>|XXX|<FieldEnd>|b"},
        {u"<r><t>a</t><drawing><anchor/></drawing><t>b</t></r>", u"a|<Shape>|b"},
        {u"<r><t>a</t><pict><textbox><p><r><t>x</t></r></p></textbox></pict></r>", u"a|<Shape>"},
        {u"<r><sectPr><pgSz/></sectPr><t>a</t></r>", u"a"},
        {u"<r><sym font='Wingdings' char='F04A'/><sym char='00A0'/></r>", u"\xF04A|\xA0"},
    };
    for (const Case& c : cases) {
        Load load(c.xml);
        EXPECT_EQ(load.Nodes(), c.nodes) << "case " << (&c - cases);
    }
}

TEST(NrxRunReaderBaseTest, PropertiesMidRunStartASecondRunAndRsidsFollowTheParagraphDefault) {
    Load load(u"<r rsidR='00A1' rsidRPr='0B'><t>a</t><rPr><b/></rPr><t>b</t></r>", 0x22);
    ASSERT_EQ(load.Nodes(), u"a|b");
    const RunPr* first = load.RunPrOf(0);
    const RunPr* second = load.RunPrOf(1);
    EXPECT_EQ(first->RsidR(), 0xA1);
    EXPECT_TRUE(first->Contains(RunPr::kRsidRPr));
    EXPECT_FALSE(first->Bold().ToBool());
    EXPECT_FALSE(second->Contains(RunPr::kRsidR));
    EXPECT_TRUE(second->Bold().ToBool());

    Load sameAsDefault(u"<r rsidR='00A1'><t>a</t></r>", 0xA1);
    EXPECT_FALSE(sameAsDefault.RunPrOf(0)->Contains(RunPr::kRsidR));
    Load notHex(u"<r rsidR='zz'><t>a</t></r>");
    EXPECT_FALSE(notHex.RunPrOf(0)->Contains(RunPr::kRsidR));
}

TEST(NrxRunReaderBaseTest, BreakClearGoesOnTheRunProperties) {
    Load load(u"<r><t>a</t><br clear='all'/></r>");
    EXPECT_EQ(load.RunPrOf(0)->LineBreakClear(), LineBreakClear::All);
}

TEST(NrxRunReaderBaseTest, CustomNoteMarks) {
    Load load(u"<r><footnoteReference id='1' customMarkFollows='1'/><t> * </t></r>");
    ASSERT_EQ(load.Child(0)->NodeType(), NodeType::Footnote);
    auto* note = static_cast<Notes::Footnote*>(load.Child(0));
    EXPECT_FALSE(note->IsAuto());
    EXPECT_EQ(note->ReferenceMark(), u" * ");
    EXPECT_EQ(load.Child(1), nullptr);

    Load plain(u"<r><endnoteReference id='2'/></r>");
    auto* endnote = static_cast<Notes::Footnote*>(plain.Child(0));
    EXPECT_TRUE(endnote->IsAuto());
    EXPECT_EQ(endnote->FootnoteType(), Notes::FootnoteType::Endnote);

    Load missing(u"<r><footnoteReference id='3' customMarkFollows='1'/></r>");
    ASSERT_EQ(missing.warnings->Count(), 1);
    EXPECT_EQ(missing.warnings->Item(0)->Description(),
              u"Custom footnote mark '3' without reference mark, ignored.");
    EXPECT_EQ(missing.warnings->Item(0)->WarningType(), WarningType::DataLoss);
    EXPECT_EQ(missing.warnings->Item(0)->Source(), WarningSource::Docx);

    try {
        Load drawing(u"<r><footnoteReference id='1' customMarkFollows='1'/><drawing/></r>");
        ADD_FAILURE();
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), u"Unsupported footnote reference mark.");
    }
}

TEST(NrxRunReaderBaseTest, ACommentReferencedTwiceIsPlacedOnce) {
    Load load(u"<r><commentReference id='7'/><t>x</t><commentReference id='7'/></r>");
    EXPECT_EQ(load.Child(0), load.runReader->comment.Get());
    EXPECT_EQ(load.Child(1)->GetText(), u"x");
    EXPECT_EQ(load.Child(2), nullptr);
    ASSERT_EQ(load.warnings->Count(), 1);
    EXPECT_EQ(load.warnings->Item(0)->Description(), u"Custom comment with id=7 was already added");
    EXPECT_EQ(load.warnings->Item(0)->WarningType(), WarningType::DataLoss);
}

TEST(NrxRunReaderBaseTest, AfterTheLoadFormattingOneNodeLeavesItsNeighbours) {
    Testing::SmallDocument small;
    RunTesting::FakeRunPrReader runPrReader;
    RunTesting::FakeRunReader runReader{runPrReader, nullptr};
    Testing::NrxFragmentReader reader(small.doc.Get(), u"<r><t>a</t><ptab/><t>b</t></r>");
    reader.SetCurContainer(small.paragraph);
    runReader.Read(reader);
    auto* a = static_cast<Inline*>(small.paragraph->FirstChild());
    auto* tab = static_cast<Inline*>(a->NextSibling());
    auto* b = static_cast<Inline*>(small.paragraph->LastChild());
    ASSERT_EQ(tab->NextSibling(), b);
    EXPECT_EQ(a->RunPr(), tab->RunPr());
    reader.RunPostReadPasses();
    a->RunPr()->SetBold(AttrBoolEx::FromBool(true));
    EXPECT_TRUE(a->RunPr()->Bold().ToBool());
    EXPECT_FALSE(tab->RunPr()->Bold().ToBool());
    EXPECT_FALSE(b->RunPr()->Bold().ToBool());
}

TEST(NrxRunReaderBaseTest, LoadSettingsReachTheRunReader) {
    LoadSettings preserve;
    preserve.preserveSpace = true;
    EXPECT_EQ(Load(u"<r><t> a </t></r>", preserve).Nodes(), u" a ");

    LoadSettings skip;
    skip.skipFormatting = true;
    Load skipped(u"<r rsidR='00A1' rsidRPr='0B'><t>a</t></r>", skip);
    EXPECT_FALSE(skipped.RunPrOf(0)->Contains(RunPr::kRsidR));
    EXPECT_FALSE(skipped.RunPrOf(0)->Contains(RunPr::kRsidRPr));

    LoadSettings equation;
    equation.equation = true;
    Load inEquation(u"<r><commentReference id='7'/><t>x</t></r>", equation);
    EXPECT_EQ(inEquation.Nodes(), u"x");
    EXPECT_EQ(inEquation.runReader->comment, nullptr);
}

TEST(NrxRunReaderBaseTest, FontsDirectlyInARunGoToTheRunPropertiesReader) {
    Load load(u"<r><rFonts ascii='Arial'><x/></rFonts><t>a</t></r>");
    ASSERT_EQ(load.Nodes(), u"a");
    EXPECT_EQ(load.RunPrOf(0)->NameAscii(), u"Arial");
}

TEST(NrxRunReaderBaseTest, ASymbolIsARunOfItsOwnWithACopyOfTheProperties) {
    Load load(u"<r><rPr><b/></rPr><t>a</t><sym font='Wingdings' char='F04A'/><t>b</t></r>");
    ASSERT_EQ(load.Nodes(), u"a|\xF04A|b");
    const RunPr* text = load.RunPrOf(0);
    const RunPr* symbol = load.RunPrOf(1);
    const RunPr* after = load.RunPrOf(2);
    EXPECT_NE(text, symbol);
    EXPECT_NE(symbol, after);
    EXPECT_NE(text, after);
    EXPECT_TRUE(symbol->GetDirectAttr(RunPr::kIsSymbol).AsBool());
    EXPECT_EQ(symbol->NameAscii(), u"Wingdings");
    EXPECT_TRUE(symbol->Bold().ToBool());
    EXPECT_FALSE(text->Contains(RunPr::kIsSymbol));
    EXPECT_TRUE(after->Bold().ToBool());
}

TEST(NrxRunReaderBaseTest, SymbolsExtendACustomNoteMarkUpToTenCharacters) {
    // A custom mark given by a symbol, then eleven more symbols of the same font and style: nine
    // extend the mark to ten characters, the last two become runs.
    Load load(u"<r/>");
    const int32_t istd = load.small.doc->Styles()
                             ->GetBySti(static_cast<int32_t>(StyleIdentifier::FootnoteReference), true)
                             ->Istd();
    std::u16string xml = u"<r><rPr><rStyle val='" + String::FromAscii(std::to_string(istd)).ToU16String() +
                         u"'/></rPr><footnoteReference id='1' customMarkFollows='1'/>";
    for (int i = 0; i < 12; ++i)
        xml += u"<sym font='Symbol' char='F04" + std::u16string(1, static_cast<char16_t>(u'0' + i % 10)) +
               u"'/>";
    xml += u"</r>";
    load.Read(xml, {});
    ASSERT_EQ(load.Child(0)->NodeType(), NodeType::Footnote);
    auto* note = static_cast<Notes::Footnote*>(load.Child(0));
    EXPECT_EQ(note->ReferenceMark(), u"\xF040\xF041\xF042\xF043\xF044\xF045\xF046\xF047\xF048\xF049");
    EXPECT_EQ(load.Nodes(), u"<Footnote>|\xF040|\xF041");

    // Without the note reference style nothing is extended.
    Load unstyled(
        u"<r><footnoteReference id='1' customMarkFollows='1'/><sym char='F041'/><sym char='F042'/></r>");
    EXPECT_EQ(static_cast<Notes::Footnote*>(unstyled.Child(0))->ReferenceMark(), u"\xF041");
    EXPECT_EQ(unstyled.Nodes(), u"<Footnote>|\xF042");
}

TEST(NrxRunReaderBaseTest, FontTableLooksUpSymbolFontsIgnoringCase) {
    Load load(u"<r/>");
    Fonts::FontInfoCollection* fonts = load.small.doc->FontInfos();
    auto symbol = MakeRef<Fonts::FontInfo>(String(u"Wingdings"));
    symbol->SetCharset(Fonts::FontInfo::kSymbolCharset);
    fonts->Add(symbol);
    fonts->Add(MakeRef<Fonts::FontInfo>(String(u"Arial")));
    EXPECT_EQ(fonts->Item(String(u"WINGDINGS")), symbol.Get());
    EXPECT_EQ(fonts->Item(String(u"Times")), nullptr);
    EXPECT_EQ(fonts->Item(String()), nullptr);
    fonts->Add(MakeRef<Fonts::FontInfo>(String(u"wingdings")));
    EXPECT_EQ(fonts->Count(), 2);
    EXPECT_EQ(fonts->Item(String(u"Wingdings"))->Charset(), 0);
    EXPECT_THROW(fonts->Add(nullptr), ArgumentNullException);

    // A symbol in a symbol-set font still reads (its code maps to itself until the symbol tables
    // exist).
    fonts->Add(symbol);
    load.Read(u"<r><sym font='Wingdings' char='F04A'/></r>", {});
    EXPECT_EQ(load.Nodes(), u"\xF04A");
}

TEST(NrxRunReaderBaseTest, ObjectsAndDrawingsTakeTheRunProperties) {
    Load drawing(u"<r><t>a</t><drawing/></r>");
    ASSERT_EQ(drawing.Nodes(), u"a|<Shape>");
    // A drawing takes the run's own properties object, a VML object a copy.
    EXPECT_EQ(static_cast<Drawing::ShapeBase*>(drawing.Child(1))->RunPr(), drawing.RunPrOf(0));

    Load vml(u"<r><rPr><b/></rPr><pict/><t>b</t></r>");
    ASSERT_EQ(vml.Nodes(), u"<Shape>|b");
    RunPr* shapePr = static_cast<Drawing::ShapeBase*>(vml.Child(0))->RunPr();
    EXPECT_NE(shapePr, vml.RunPrOf(1));
    EXPECT_TRUE(shapePr->Bold().ToBool());

    // Without a VML reader the object is an unknown wrapper: the text box's paragraph pours into
    // the body.
    LoadSettings noVml;
    noVml.withVml = false;
    Load poured(u"<r><pict><textbox><p><r><t>x</t></r></p></textbox></pict></r>", noVml);
    ASSERT_EQ(poured.small.body->Count(), 2);
    EXPECT_EQ(poured.Nodes(static_cast<CompositeNode*>(poured.small.body->FirstChild())), u"x");

    // The stand-in VML reader skips the object with a warning, so nothing pours in.
    Vml::VmlShapeReader standIn;
    LoadSettings withStandIn;
    withStandIn.vmlReader = &standIn;
    Load skipped(u"<r><t>a</t><object><textbox><p><r><t>x</t></r></p></textbox></object></r>", withStandIn);
    EXPECT_EQ(skipped.Nodes(), u"a");
    ASSERT_EQ(skipped.warnings->Count(), 1);
    EXPECT_EQ(skipped.Warning(0),
              u"Import of element 'object' is not supported in Docx format by Quiren.Tarnel.");
    EXPECT_EQ(skipped.warnings->Item(0)->WarningType(), WarningType::MinorFormattingLoss);
}

TEST(NrxRunReaderBaseTest, AnnotationAndMathElementsGoToTheDocumentReaderAfterAFlush) {
    Load load(
        u"<r><t>a</t><bookmarkStart/><commentRangeStart/><t>b</t><oMath/><bookmarkEnd/>"
        u"<commentRangeEnd/></r>");
    // Each hook notes how many nodes the paragraph had when it was called: bookmarks, comment
    // ranges and math flush the text before them (else it would open the equation's first run).
    const std::vector<std::u16string> expected = {u"bookmarkStart@1", u"commentRangeStart@1", u"oMath@2",
                                                  u"bookmarkEnd@2", u"commentRangeEnd@2"};
    EXPECT_EQ(load.hooks, expected);
    EXPECT_EQ(load.Nodes(), u"a|b");

    // The base reader skips them, and a drawing, with the not-supported warning.
    LoadSettings base;
    base.hooked = false;
    Load skipped(u"<r><bookmarkStart/><oMath><r><t>x</t></r></oMath><drawing/><commentRangeEnd/></r>", base);
    EXPECT_EQ(skipped.Nodes(), u"");
    ASSERT_EQ(skipped.warnings->Count(), 4);
    EXPECT_EQ(skipped.Warning(1),
              u"Import of element 'oMath' is not supported in Docx format by Quiren.Tarnel.");
}

TEST(NrxRunReaderBaseTest, NestedRunsAtTheDepthLimitReadAndOnePastAreRefused) {
    const auto nested = [](int32_t depth) {
        std::u16string xml;
        for (int32_t i = 0; i < depth; ++i)
            xml += u"<r>";
        xml += u"<cr/>";
        for (int32_t i = 0; i < depth; ++i)
            xml += u"</r>";
        return xml;
    };
    EXPECT_EQ(Load(nested(NrxDocumentReaderBase::kMaxNestingDepth)).Nodes(), u"\r");
    EXPECT_THROW(Load(nested(NrxDocumentReaderBase::kMaxNestingDepth + 1)), FileCorruptedException);
}

}  // namespace
}  // namespace Quiren::Tarnel::WordML
