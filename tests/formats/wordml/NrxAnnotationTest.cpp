#include "formats/wordml/NrxAnnotation.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "formats/wordml/NrxAnnotationReader.h"
#include "formats/wordml/NrxEditableRangesReader.h"
#include "formats/wordml/NrxReaderBases.h"
#include "formats/wordml/NrxRunReaderTestUtil.h"
#include "formats/wordml/NrxTestUtil.h"
#include "model/formatting/AttrBoolEx.h"
#include "model/formatting/FormatRevision.h"
#include "model/formatting/ParaPr.h"
#include "model/formatting/RunPr.h"
#include "model/markup/StructuredDocumentTag.h"
#include "model/nodes/Body.h"
#include "model/nodes/BookmarkEnd.h"
#include "model/nodes/BookmarkStart.h"
#include "model/nodes/EditableRangeEnd.h"
#include "model/nodes/EditableRangeStart.h"
#include "model/nodes/NodeCollection.h"
#include "model/nodes/NodeTestUtil.h"
#include "model/nodes/Run.h"
#include "model/revisions/records/EditRevision.h"
#include "model/revisions/records/ParagraphNumberRevision.h"
#include "model/tables/Row.h"
#include "model/tables/Table.h"
#include "model/warnings/WarningInfoCollection.h"

namespace Quiren::Tarnel::WordML {
namespace {

using Markup::MarkupLevel;
using Markup::StructuredDocumentTag;

TEST(NrxAnnotationTest, ReadsBothSpellingsAndCorrectsNegativeIds) {
    Testing::SmallDocument small;
    auto warnings = MakeRef<WarningInfoCollection>();
    Testing::NrxFragmentReader reader(
        small.doc.Get(),
        u"<permStart xmlns:w='urn:w' w:id='-5' w:ed='ann' w:edGrp='editors' w:col-first='1' w:colLast='3'"
        u" w:createdate='2024-02-03T04:05:06+02:00' w:displacedByCustomXml='prev' w:type='Word.Comment'"
        u" w:unknown='x'/>",
        warnings);
    const NrxAnnotation annotation(reader.XmlReader());
    EXPECT_EQ(annotation.Id(), 5);
    EXPECT_TRUE(annotation.IsComment());
    EXPECT_EQ(annotation.SingleUser(), u"ann");
    EXPECT_EQ(annotation.EditorGroup(), EditorType::Editors);
    EXPECT_EQ(annotation.ColFirst(), 1);
    EXPECT_EQ(annotation.ColLast(), 3);
    EXPECT_EQ(annotation.DisplacedBy(), DisplacedByType::Previous);
    EXPECT_EQ(annotation.Date(), DateTime(2024, 2, 3, 4, 5, 6));
    ASSERT_EQ(warnings->Count(), 1);
    EXPECT_EQ(warnings->Item(0)->WarningType(), WarningType::UnexpectedContent);
    EXPECT_EQ(warnings->Item(0)->Source(), WarningSource::Nrx);
    EXPECT_EQ(warnings->Item(0)->Description(),
              u"Negative Ids are not supported by QN, Id was corrected to positive value");
    EXPECT_EQ(reader.XmlReader().LocalName(), u"permStart");

    // The smallest integer has no positive counterpart: no identifier, no overflow.
    Testing::NrxFragmentReader smallest(small.doc.Get(),
                                        u"<permEnd id='-2147483648' displacedByCustomXml='x'/>");
    const NrxAnnotation none(smallest.XmlReader());
    EXPECT_FALSE(none.HasId());
    EXPECT_EQ(none.DisplacedBy(), DisplacedByType::None);
    EXPECT_EQ(none.Date(), DateTime::MinValue());
}

TEST(NrxAnnotationTest, EditableRangesKeepColumnsOnlyInPairsAndNeedAnIdentifier) {
    Testing::SmallDocument small;
    auto read = [&](const std::u16string& xml, bool isStart) {
        Testing::NrxFragmentReader reader(small.doc.Get(), xml);
        reader.SetCurContainer(small.paragraph);
        if (isStart)
            NrxEditableRangesReader::ReadEditableRangeStart(reader);
        else
            NrxEditableRangesReader::ReadEditableRangeEnd(reader);
    };
    read(u"<permStart id='1' colFirst='1'/>", true);
    read(u"<permStart id='2' colFirst='0' colLast='2' edGrp='bogus'/>", true);
    read(u"<permStart/>", true);
    read(u"<permEnd id='2' displacedByCustomXml='next'/>", false);
    read(u"<permEnd/>", false);

    ASSERT_EQ(small.paragraph->GetChildNodes(NodeType::Any, false)->Count(), 3);
    auto* first = static_cast<EditableRangeStart*>(small.paragraph->FirstChild());
    EXPECT_EQ(first->Id(), 1);
    EXPECT_FALSE(first->IsColumn());
    auto* second = static_cast<EditableRangeStart*>(first->NextSibling());
    EXPECT_EQ(second->EditorGroup(), EditorType::Unspecified);
    EXPECT_TRUE(second->IsColumn());
    EXPECT_EQ(second->FirstColumn(), 0);
    EXPECT_EQ(second->LastColumn(), 2);
    auto* end = static_cast<EditableRangeEnd*>(second->NextSibling());
    EXPECT_EQ(end->Id(), 2);
    EXPECT_EQ(end->DisplacedBy(), DisplacedByType::Next);
}

struct Placement {
    Testing::SmallDocument small;
    Testing::NrxFragmentReader reader{small.doc.Get(), u"<r/>"};

    Ref<BookmarkStart> Start(const char16_t* name, DisplacedByType displacedBy = DisplacedByType::None) {
        auto start = MakeRef<BookmarkStart>(small.doc.Get(), String(std::u16string_view(name)));
        start->SetDisplacedByCustomXml(displacedBy);
        return start;
    }
    // A block-level content control holding one new paragraph, read at the body's end.
    Ref<StructuredDocumentTag> ReadBlockControl() {
        auto control = MakeRef<StructuredDocumentTag>(small.doc.Get(), MarkupLevel::Block);
        reader.SetCurContainer(small.body);
        reader.MarkupStart(control);
        Node* paragraph = reader.AddAndPushContainer(MakeRef<Paragraph>(small.doc.Get()));
        reader.FlushPendingMarkup(paragraph);
        reader.FlushPendingCrossStructureAnnotations();
        reader.PopContainer(NodeType::Paragraph);
        reader.XmlReader().SetPossibleSdtEnd(paragraph);
        reader.MarkupEnd(*control);
        return control;
    }
};

TEST(NrxAnnotationTest, MarkersStayWhereTheTreeTakesThemAndOtherwiseOpenTheNextParagraph) {
    Placement p;
    // A row holds markers: the start stays there and is where a control ending now may end.
    auto table = MakeRef<Tables::Table>(p.small.doc.Get());
    auto row = MakeRef<Tables::Row>(p.small.doc.Get());
    table->AppendChildForLoad(row.Get());
    p.reader.SetCurContainer(row.Get());
    auto inRow = p.Start(u"row");
    p.reader.AddCrossStructureAnnotation(inRow);
    EXPECT_EQ(inRow->ParentNode(), row.Get());
    EXPECT_EQ(p.reader.XmlReader().PossibleSdtEnd(), inRow.Get());

    // A section takes no marker: it waits and opens the next paragraph read, in order.
    p.reader.SetCurContainer(p.small.section);
    p.reader.AddCrossStructureAnnotation(p.Start(u"a"));
    p.reader.AddCrossStructureAnnotation(p.Start(u"b"));
    EXPECT_EQ(p.reader.PendingCrossStructureAnnotations().size(), 2u);
    p.reader.SetCurContainer(p.small.body);
    auto next = MakeRef<Paragraph>(p.small.doc.Get());
    p.reader.AddAndPushContainer(next);
    p.reader.FlushPendingCrossStructureAnnotations();
    p.reader.AddChild(MakeRef<Tarnel::Run>(p.small.doc.Get(), String(u"x")));
    EXPECT_TRUE(p.reader.PendingCrossStructureAnnotations().empty());
    EXPECT_EQ(static_cast<BookmarkStart*>(next->FirstChild())->Name(), u"a");
    EXPECT_EQ(static_cast<BookmarkStart*>(next->FirstChild()->NextSibling())->Name(), u"b");
    EXPECT_EQ(next->LastChild()->NodeType(), NodeType::Run);
}

TEST(NrxAnnotationTest, MarkersDisplacedByAControlGoIntoItsLastParagraph) {
    // "prev" right after a block-level control: the end of the control's last paragraph.
    Placement p;
    auto control = p.ReadBlockControl();
    Node* last = p.small.body->LastChild();
    auto end = MakeRef<BookmarkEnd>(p.small.doc.Get(), String(u"m"));
    end->SetDisplacedByCustomXml(DisplacedByType::Previous);
    p.reader.AddCrossStructureAnnotation(end);
    EXPECT_EQ(end->ParentNode(), last);
    EXPECT_EQ(end->DisplacedByCustomXml(), DisplacedByType::None);

    // "next" markers queued while a control's content is read move to its end when it closes.
    Placement q;
    auto control2 = MakeRef<StructuredDocumentTag>(q.small.doc.Get(), MarkupLevel::Block);
    q.reader.SetCurContainer(q.small.body);
    CompositeNode* inside = q.reader.AddAndPushContainer(MakeRef<Paragraph>(q.small.doc.Get()));
    q.reader.PopContainer(NodeType::Paragraph);
    q.reader.MarkupStart(control2);
    q.reader.FlushPendingMarkup(inside);
    q.reader.SetCurContainer(q.small.section);
    q.reader.AddCrossStructureAnnotation(q.Start(u"n", DisplacedByType::Next));
    q.reader.AddCrossStructureAnnotation(q.Start(u"k"));
    q.reader.SetCurContainer(q.small.body);
    q.reader.XmlReader().SetPossibleSdtEnd(inside);
    q.reader.MarkupEnd(*control2);
    ASSERT_EQ(q.reader.PendingCrossStructureAnnotations().size(), 1u);
    EXPECT_EQ(static_cast<BookmarkStart*>(inside->LastChild())->Name(), u"n");
    EXPECT_EQ(static_cast<BookmarkStart*>(inside->LastChild())->DisplacedByCustomXml(),
              DisplacedByType::Next);
}

TEST(NrxAnnotationTest, ABodyEndsWithAParagraphHoldingWhatStillWaits) {
    Placement p;
    p.reader.SetCurContainer(p.small.section);
    p.reader.AddCrossStructureAnnotation(p.Start(u"late"));
    p.reader.SetCurContainer(p.small.body);
    p.reader.PopContainer(NodeType::Body);
    EXPECT_TRUE(p.reader.PendingCrossStructureAnnotations().empty());
    auto* closing = static_cast<Paragraph*>(p.small.body->LastChild());
    ASSERT_NE(closing, p.small.paragraph);
    EXPECT_EQ(closing->FirstChild()->NodeType(), NodeType::BookmarkStart);
}

// A story reader whose content leaves one marker waiting (read where no container takes it).
class MarkerStoryReader final : public NrxStoryReaderBase {
public:
    explicit MarkerStoryReader(Section& section) : section_(section) {}
    void Read(NrxDocumentReaderBase& reader, CompositeNode& story) override { reader.ReadStory(story); }
    void ReadChildren(NrxDocumentReaderBase& reader) override {
        CompositeNode* story = reader.CurContainer();
        reader.SetCurContainer(&section_);
        reader.AddCrossStructureAnnotation(MakeRef<BookmarkStart>(reader.Document(), String(u"inside")));
        reader.SetCurContainer(story);
        reader.XmlReader().IgnoreElementNoWarn();
    }
    void ReadChild(NrxDocumentReaderBase& reader) override { reader.XmlReader().IgnoreElementNoWarn(); }

private:
    Section& section_;
};

TEST(NrxAnnotationTest, AStoryTakesTheMarkersItsContentLeavesWaitingAndNotThoseBeforeIt) {
    Testing::SmallDocument small;
    MarkerStoryReader stories(*small.section);
    Testing::NrxFragmentReader reader(small.doc.Get(), u"<w><txbx/></w>", nullptr, true, nullptr, nullptr,
                                      &stories);
    reader.SetCurContainer(small.section);
    reader.AddCrossStructureAnnotation(MakeRef<BookmarkStart>(small.doc.Get(), String(u"before")));
    reader.SetCurContainer(small.paragraph);
    ASSERT_TRUE(reader.XmlReader().ReadChild(String(u"w")));
    auto story = MakeRef<Body>(small.doc.Get());
    reader.ReadStory(*story);
    EXPECT_TRUE(reader.PendingCrossStructureAnnotations().empty());
    EXPECT_EQ(static_cast<BookmarkStart*>(small.paragraph->LastChild())->Name(), u"before");
    ASSERT_NE(story->FirstChild(), nullptr);
    EXPECT_EQ(static_cast<BookmarkStart*>(static_cast<Paragraph*>(story->FirstChild())->FirstChild())->Name(),
              u"inside");
}

TEST(NrxAnnotationTest, OriginalNumberingText) {
    struct Case {
        const char16_t* original;
        std::u16string format;
        std::vector<int32_t> locations, values;
    };
    const Case cases[] = {
        {u"%1:1:0:.%2:3:0:.", std::u16string(u"\u0000.\u0001.", 4), {1, 3}, {1, 3}},
        {u"%1:1", u"", {}, {}},
        {u"%1:2:4:%2:5:0:-x", std::u16string(u"\u0000\u0001-", 3), {1, 2}, {2, 5}},
        {u"x%1:1:0:", u"", {}, {}},
        // Ten groups: the revision has nine levels, the tenth is not read.
        {u"%1:1:0:%1:1:0:%1:1:0:%1:1:0:%1:1:0:%1:1:0:%1:1:0:%1:1:0:%1:1:0:%1:1:0:",
         std::u16string(9, u'\0'),
         {1, 2, 3, 4, 5, 6, 7, 8, 9},
         {1, 1, 1, 1, 1, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(String(std::u16string_view(c.original)).ToUtf8());
        Revisions::ParagraphNumberRevision revision;
        const String format =
            NrxAnnotationReader::ReadOriginal(revision, String(std::u16string_view(c.original)));
        EXPECT_EQ(format.ToU16String(), c.format);
        EXPECT_EQ(revision.NumberFormat().ToU16String(), c.format);
        for (size_t i = 0; i < c.locations.size(); ++i) {
            EXPECT_EQ(revision.NumberLocations()[static_cast<int32_t>(i)], c.locations[i]);
            EXPECT_EQ(revision.NumberValues()[static_cast<int32_t>(i)], c.values[i]);
        }
        EXPECT_EQ(revision.NumberStyles()[0],
                  c.locations.empty() ? 0 : String(std::u16string_view(c.original))[5] - u'0');
    }
}

TEST(NrxAnnotationTest, RunPropertyChangeKeepsMarksAndSaveIdsAndRecordsTheCurrentProperties) {
    Testing::SmallDocument small;
    Testing::NrxFragmentReader reader(small.doc.Get(),
                                      u"<rPrChange author='ann'><rPr><b/></rPr></rPrChange>");
    RunTesting::FakeRunPrReader runPrReader;
    const NrxAnnotation annotation(reader.XmlReader());
    reader.XmlReader().ReadChild(String(u"rPrChange"));
    Ref<RunPr> target = RunPr::Create();
    target->SetItalic(AttrBoolEx::FromBool(true));
    target->SetAttr(RunPr::kRsidR, AttrValue::FromInt32(9));
    target->SetInsertRevision(MakeRef<Revisions::EditRevision>(Revisions::EditRevision::kInsert));
    Testing::NrxSkippingSectPrReader sectPrReader;
    Testing::NrxPlainParaPrReader paraPrReader(runPrReader, sectPrReader);
    NrxAnnotationReader(runPrReader, paraPrReader).ReadRunPr(reader, *target, annotation);

    EXPECT_TRUE(target->ContainsKey(RunPr::kBold));
    EXPECT_FALSE(target->ContainsKey(RunPr::kItalic));
    EXPECT_EQ(target->GetDirectAttr(RunPr::kRsidR).AsInt32(), 9);
    EXPECT_TRUE(target->HasInsertRevision());
    ASSERT_NE(target->FormatRevision(), nullptr);
    EXPECT_EQ(target->FormatRevision()->Author(), u"ann");
    const AttrCollection* current = target->FormatRevision()->RevPr();
    EXPECT_TRUE(current->ContainsKey(RunPr::kItalic));
    EXPECT_FALSE(current->ContainsKey(RunPr::kRsidR));
    EXPECT_FALSE(current->ContainsKey(WordAttrCollection::kInsertRevisionKey));
}

TEST(NrxAnnotationTest, ParagraphPropertyChangeKeepsNumberingChangeAndSaveId) {
    Testing::SmallDocument small;
    Testing::NrxFragmentReader reader(small.doc.Get(),
                                      u"<pPrChange author='bo'><pPr><keepNext/></pPr></pPrChange>");
    RunTesting::FakeRunPrReader runPrReader;
    Testing::NrxSkippingSectPrReader sectPrReader;
    Testing::NrxPlainParaPrReader paraPrReader(runPrReader, sectPrReader);
    const NrxAnnotation annotation(reader.XmlReader());
    reader.XmlReader().ReadChild(String(u"pPrChange"));
    Ref<ParaPr> target = ParaPr::Create();
    target->SetAlignment(ParagraphAlignment::Center);
    target->SetAttr(ParaPr::kRsidP, AttrValue::FromInt32(5));
    auto numbering = MakeRef<Revisions::ParagraphNumberRevision>();
    target->SetNumberRevision(numbering);
    Ref<RunPr> mark = RunPr::Create();
    NrxAnnotationReader(runPrReader, paraPrReader).ReadParaPr(reader, *target, *mark, annotation);

    EXPECT_TRUE(target->GetDirectAttr(ParaPr::kKeepWithNext).AsBool());
    EXPECT_FALSE(target->ContainsKey(ParaPr::kAlignment));
    EXPECT_EQ(target->GetDirectAttr(ParaPr::kRsidP).AsInt32(), 5);
    EXPECT_EQ(target->NumberRevision(), numbering.Get());
    ASSERT_NE(target->FormatRevision(), nullptr);
    EXPECT_EQ(target->FormatRevision()->Author(), u"bo");
    const AttrCollection* current = target->FormatRevision()->RevPr();
    EXPECT_TRUE(current->ContainsKey(ParaPr::kAlignment));
    EXPECT_FALSE(current->ContainsKey(ParaPr::kRsidP));
    EXPECT_FALSE(current->ContainsKey(ParaPr::kNumberRevision));
}

}  // namespace
}  // namespace Quiren::Tarnel::WordML
