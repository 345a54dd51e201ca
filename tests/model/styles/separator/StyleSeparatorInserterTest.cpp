#include "model/styles/separator/StyleSeparatorInserter.h"

#include <gtest/gtest.h>

#include "drawing/shapes/Shape.h"
#include "model/builder/DocumentBuilder.h"
#include "model/formatting/RunPr.h"
#include "model/markup/StructuredDocumentTag.h"
#include "model/nodes/Footnote.h"
#include "model/nodes/HeaderFooter.h"
#include "model/warnings/WarningInfoCollection.h"
#include "tests/model/nodes/NodeTestUtil.h"
#include "tests/model/tables/TableFixture.h"

namespace Quiren::Tarnel {
namespace {

// A body of paragraphs with the given texts; the builder at the end of the first.
struct Body2 {
    Testing::SmallDocument d;
    std::vector<Paragraph*> paragraphs;
    Ref<DocumentBuilder> builder;

    explicit Body2(std::initializer_list<const char16_t*> texts) {
        bool first = true;
        for (const char16_t* text : texts) {
            Paragraph* paragraph =
                first ? d.paragraph
                      : static_cast<Paragraph*>(d.body->AppendChild(MakeRef<Paragraph>(d.doc.Get()).Get()));
            first = false;
            if (*text)
                paragraph->AppendChild(
                    MakeRef<Tarnel::Run>(d.doc.Get(), String(std::u16string_view(text))).Get());
            paragraphs.push_back(paragraph);
        }
        builder = MakeRef<DocumentBuilder>(d.doc.Get());
        builder->MoveTo(paragraphs[0]);
    }
    [[nodiscard]] std::u16string RunTexts(const Paragraph* paragraph) const {
        std::u16string texts;
        for (Node* child = paragraph->FirstChild(); child; child = child->NextSibling())
            if (auto* run = dynamic_cast<Tarnel::Run*>(child))
                texts += u"[" + run->Text().ToU16String() + u"]";
        return texts;
    }
};

bool MarkIsSeparator(const Paragraph* paragraph) {
    const RunPr* mark = paragraph->ParagraphBreakRunPr();
    return mark->GetDirectAttr(RunPr::kSpecVanish).AsBoolEx().Value() == AttrBoolEx::kTrue &&
           mark->GetDirectAttr(RunPr::kHidden).AsBoolEx().Value() == AttrBoolEx::kTrue;
}

TEST(StyleSeparatorInserterTest, TheNextParagraphContinuesTheLineAfterASpace) {
    Body2 body({u"First", u"Next"});
    body.builder->InsertStyleSeparator();
    Paragraph* p1 = body.paragraphs[0];
    Paragraph* p2 = body.paragraphs[1];
    EXPECT_TRUE(MarkIsSeparator(p1));
    EXPECT_TRUE(p1->BreakIsStyleSeparator());
    EXPECT_EQ(body.RunTexts(p2), u"[ ][Next]");
    EXPECT_EQ(body.builder->CurrentParagraph(), p2);
    EXPECT_EQ(body.builder->CurrentNode(), p2->LastChild());
    EXPECT_FALSE(p2->BreakIsStyleSeparator());
}

TEST(StyleSeparatorInserterTest, ANextParagraphBeginningWithASpaceGetsNoRun) {
    Body2 body({u"First", u" Next"});
    body.builder->InsertStyleSeparator();
    Paragraph* p2 = body.paragraphs[1];
    EXPECT_EQ(body.RunTexts(p2), u"[ Next]");
    EXPECT_EQ(body.builder->CurrentNode(), p2->FirstChild());
}

TEST(StyleSeparatorInserterTest, TheLastParagraphOfASectionGetsANewParagraphAfterIt) {
    Body2 body({u"Only"});
    body.builder->InsertStyleSeparator();
    Paragraph* p1 = body.paragraphs[0];
    auto* added = dynamic_cast<Paragraph*>(p1->NextSibling());
    ASSERT_NE(added, nullptr);
    EXPECT_TRUE(p1->BreakIsStyleSeparator());
    EXPECT_EQ(body.RunTexts(added), u"[ ]");
    EXPECT_EQ(body.builder->CurrentParagraph(), added);
    EXPECT_EQ(body.builder->CurrentNode(), nullptr);
}

TEST(StyleSeparatorInserterTest, AnExistingSeparatorPassesTheJobToTheNextParagraph) {
    Body2 body({u"One", u"Two", u"Three"});
    StyleSeparatorInserter::ApplyStyleSeparatorProperties(body.paragraphs[0]);
    body.builder->InsertStyleSeparator();
    EXPECT_TRUE(body.paragraphs[1]->BreakIsStyleSeparator());
    EXPECT_EQ(body.RunTexts(body.paragraphs[0]), u"[One]");
    EXPECT_EQ(body.RunTexts(body.paragraphs[2]), u"[ ][Three]");
    // The cursor was not in the separator paragraph: it stays.
    EXPECT_EQ(body.builder->CurrentParagraph(), body.paragraphs[0]);
}

TEST(StyleSeparatorInserterTest, TheLastParagraphOfACellChangesNothing) {
    auto doc = MakeRef<Document>();
    Tables::Table* table = Tables::AppendTable(doc.Get(), {{0, 0}});
    Paragraph* inCell = table->GetCell(0, 0)->FirstParagraph();
    inCell->AppendChild(MakeRef<Tarnel::Run>(doc.Get(), String(u"cell")).Get());
    DocumentBuilder builder(doc.Get());
    builder.MoveTo(inCell);
    builder.InsertStyleSeparator();
    EXPECT_FALSE(inCell->ParagraphBreakRunPr()->ContainsKey(RunPr::kHidden));
    EXPECT_EQ(inCell->Count(), 1);
    EXPECT_EQ(builder.CurrentParagraph(), inCell);
}

TEST(StyleSeparatorInserterTest, ABlockContentControlAfterTheParagraphGetsANewParagraphBeforeIt) {
    Body2 body({u"Text"});
    Document* doc = body.d.doc.Get();
    auto sdt = MakeRef<Markup::StructuredDocumentTag>(doc, Markup::MarkupLevel::Block);
    auto inside = MakeRef<Paragraph>(doc);
    inside->AppendChild(MakeRef<Tarnel::Run>(doc, String(u"inside")).Get());
    sdt->AppendChild(inside.Get());
    body.d.body->AppendChild(sdt.Get());
    body.d.body->AppendChild(MakeRef<Paragraph>(doc).Get());
    body.builder->InsertStyleSeparator();
    auto* added = dynamic_cast<Paragraph*>(body.paragraphs[0]->NextSibling());
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->NextSibling(), sdt.Get());
    EXPECT_EQ(body.RunTexts(added), u"[ ]");
    EXPECT_EQ(body.RunTexts(inside.Get()), u"[inside]");
    EXPECT_EQ(body.builder->CurrentParagraph(), added);
    EXPECT_EQ(body.builder->CurrentNode(), nullptr);
}

TEST(StyleSeparatorInserterTest, OutsideTheMainTextOnlyAWarning) {
    auto doc = MakeRef<Document>();
    auto warnings = MakeRef<WarningInfoCollection>();
    doc->SetWarningCallback(warnings);
    Paragraph* body = doc->FirstSection()->Body()->FirstParagraph();

    auto header = MakeRef<HeaderFooter>(doc.Get(), HeaderFooterType::HeaderPrimary);
    doc->FirstSection()->AppendChild(header.Get());
    auto inHeader = MakeRef<Paragraph>(doc.Get());
    header->AppendChild(inHeader.Get());

    auto footnote = MakeRef<Notes::Footnote>(doc.Get(), Notes::FootnoteType::Footnote);
    body->AppendChild(footnote.Get());
    auto inFootnote = MakeRef<Paragraph>(doc.Get());
    footnote->AppendChild(inFootnote.Get());

    auto shape = MakeRef<Drawing::Shape>(doc.Get());
    body->AppendChildForLoad(shape);
    auto inShape = MakeRef<Paragraph>(doc.Get());
    shape->AppendChildForLoad(inShape);

    DocumentBuilder builder(doc.Get());
    int32_t expected = 0;
    for (Paragraph* paragraph : {inHeader.Get(), inFootnote.Get(), inShape.Get()}) {
        builder.MoveTo(paragraph);
        builder.InsertStyleSeparator();
        ++expected;
        ASSERT_EQ(warnings->Count(), expected);
        Ref<WarningInfo> info = warnings->Item(expected - 1);
        EXPECT_EQ(info->WarningType(), WarningType::UnexpectedContent);
        EXPECT_EQ(info->Source(), WarningSource::Unknown);
        EXPECT_EQ(info->Description(), u"Insertion of style separator allowed in the main text story.");
        EXPECT_FALSE(paragraph->ParagraphBreakRunPr()->ContainsKey(RunPr::kHidden));
        EXPECT_EQ(paragraph->Count(), 0);
    }
    EXPECT_EQ(body->ParagraphBreakRunPr()->Count(), 0);
}

TEST(DocumentBuilderTest, CursorStartsAtTheFirstParagraphAndMovesWithinItsDocument) {
    Body2 body({u"a", u"b"});
    DocumentBuilder builder(body.d.doc.Get());
    EXPECT_EQ(builder.CurrentParagraph(), body.paragraphs[0]);
    EXPECT_EQ(builder.CurrentNode(), body.paragraphs[0]->FirstChild());
    builder.MoveTo(body.paragraphs[1]->FirstChild());
    EXPECT_EQ(builder.CurrentParagraph(), body.paragraphs[1]);
    auto other = MakeRef<Document>();
    try {
        builder.MoveTo(other->FirstSection()->Body()->FirstParagraph());
        FAIL();
    } catch (const ArgumentException& e) {
        EXPECT_EQ(e.Message(), u"The node belongs to a different document.");
    }
    EXPECT_EQ(builder.CurrentParagraph(), body.paragraphs[1]);
}

}  // namespace
}  // namespace Quiren::Tarnel
