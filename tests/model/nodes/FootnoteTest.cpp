#include "model/nodes/Footnote.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "model/document/Document.h"
#include "model/formatting/LineSpacing.h"
#include "model/formatting/ParaPr.h"
#include "model/nodes/Body.h"
#include "model/nodes/FootnoteIndexUpdater.h"
#include "model/nodes/FootnoteOptions.h"
#include "model/nodes/FootnoteSeparatorCollection.h"
#include "model/nodes/FootnoteUtil.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Run.h"
#include "model/nodes/Section.h"
#include "model/tables/Table.h"

namespace Quiren::Tarnel::Notes {
namespace {

Footnote* AddNote(Document& doc, Section* section, FootnoteType type, const String& mark = String::Empty()) {
    Paragraph* paragraph = section->Body()->AppendParagraph(u"text");
    auto note = MakeRef<Footnote>(&doc, type);
    if (!String::IsNullOrEmpty(mark))
        note->SetReferenceMark(mark);
    return paragraph->AppendChild(note);
}

Section* AddSection(Document& doc) {
    auto section = MakeRef<Section>(&doc);
    doc.AppendChild(section);
    section->EnsureMinimum();
    return section.Get();
}

TEST(FootnoteTest, NewNoteIsAutomaticWithoutANumber) {
    auto doc = MakeRef<Document>();
    auto note = MakeRef<Footnote>(doc.Get(), FootnoteType::Footnote);
    EXPECT_TRUE(note->IsAuto());
    EXPECT_EQ(note->ReferenceMark(), u"");
    EXPECT_EQ(note->Index(), -1);
    EXPECT_EQ(note->ActualReferenceMark(), u"");
    EXPECT_EQ(note->StoryType(), StoryType::Footnotes);
    note->SetReferenceMark(u"*");
    EXPECT_FALSE(note->IsAuto());
    EXPECT_EQ(note->ActualReferenceMark(), u"*");
    note->SetReferenceMark(u"");
    EXPECT_TRUE(note->IsAuto());
    note->SetReferenceMark(u"+");
    note->SetIsAuto(false);
    EXPECT_EQ(note->ReferenceMark(), u"");
    note->SetFootnoteType(FootnoteType::Endnote);
    EXPECT_EQ(note->StoryType(), StoryType::Endnotes);
    note->SetFootnoteType(static_cast<FootnoteType>(2));
    try {
        (void)note->StoryType();
        FAIL();
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), u"Unknown footnote type.");
    }
}

TEST(FootnoteTest, AutomaticNotesAreNumberedByKindAndStartNumber) {
    for (int32_t start : {1, 5}) {
        SCOPED_TRACE(start);
        auto doc = MakeRef<Document>();
        Section* section = doc->FirstSection();
        section->SetSectionAttr(2520, AttrValue::FromInt32(start));
        Footnote* a = AddNote(*doc, section, FootnoteType::Footnote);
        Footnote* custom = AddNote(*doc, section, FootnoteType::Footnote, u"*");
        Footnote* endnote = AddNote(*doc, section, FootnoteType::Endnote);
        Footnote* b = AddNote(*doc, section, FootnoteType::Footnote);
        Footnote* c = AddNote(*doc, section, FootnoteType::Footnote);
        doc->UpdateActualReferenceMarks();
        EXPECT_EQ(a->Index(), start);
        EXPECT_EQ(b->Index(), start + 1);
        EXPECT_EQ(c->Index(), start + 2);
        EXPECT_EQ(custom->Index(), -1);
        EXPECT_EQ(endnote->Index(), 1);
        EXPECT_EQ(endnote->ActualReferenceMark(), u"i");
        EXPECT_EQ(a->ActualReferenceMark(), start == 1 ? u"1" : u"5");
    }
}

TEST(FootnoteTest, RestartRulesCountOnlyFromOne) {
    for (int32_t start : {1, 2}) {
        SCOPED_TRACE(start);
        auto doc = MakeRef<Document>();
        Section* first = doc->FirstSection();
        Section* second = AddSection(*doc);
        // The document's options write into every section.
        doc->FootnoteOptions()->SetStartNumber(start);
        doc->FootnoteOptions()->SetRestartRule(FootnoteNumberingRule::RestartSection);
        AddNote(*doc, first, FootnoteType::Footnote);
        AddNote(*doc, first, FootnoteType::Footnote);
        Footnote* later = AddNote(*doc, second, FootnoteType::Footnote);
        doc->UpdateActualReferenceMarks();
        // Kept as the rule says: with another start number the numbering continues.
        EXPECT_EQ(later->Index(), start == 1 ? 1 : 4);
    }
}

TEST(FootnoteTest, RestartPageAsksThePageOfEachNote) {
    auto doc = MakeRef<Document>();
    Section* section = doc->FirstSection();
    section->SetSectionAttr(2510, AttrValue::FromEnum(FootnoteNumberingRule::RestartPage));
    Footnote* a = AddNote(*doc, section, FootnoteType::Footnote);
    Footnote* b = AddNote(*doc, section, FootnoteType::Footnote);
    Footnote* d = AddNote(*doc, section, FootnoteType::Footnote);
    // The note of the body's last paragraph starts the second page.
    FootnoteIndexUpdater::SetPageIndexProvider(
        [](DocumentBase*, Node* note) { return note->ParentNode()->NextSibling() == nullptr ? 1 : 0; });
    doc->UpdateActualReferenceMarks();
    FootnoteIndexUpdater::SetPageIndexProvider(nullptr);
    EXPECT_EQ(a->Index(), 1);
    EXPECT_EQ(b->Index(), 2);
    EXPECT_EQ(d->Index(), 1);
}

TEST(FootnoteTest, NotesHoldBlocksOnly) {
    auto doc = MakeRef<Document>();
    auto note = MakeRef<Footnote>(doc.Get(), FootnoteType::Footnote);
    EXPECT_THROW(note->AppendChild(MakeRef<Tarnel::Run>(doc.Get())), ArgumentException);
    EXPECT_THROW((void)MakeRef<Footnote>(doc.Get(), FootnoteType::Footnote, true, String::Empty(), nullptr),
                 ArgumentNullException);
    note->EnsureMinimum();
    ASSERT_EQ(note->Count(), 1);
    note->EnsureMinimum();
    EXPECT_EQ(note->Count(), 1);
    note->AppendChild(MakeRef<Tables::Table>(doc.Get()));
    note->EnsureMinimum();
    EXPECT_EQ(note->Count(), 3);
    EXPECT_EQ(note->LastParagraph(), note->LastChild());
    auto copy = StaticCast<Footnote>(note->Clone(true));
    EXPECT_NE(copy->RunPr(), note->RunPr());
    EXPECT_EQ(copy->Count(), 3);
    Footnote* placed = AddNote(*doc, doc->FirstSection(), FootnoteType::Footnote);
    EXPECT_EQ(placed->ParentParagraph(), placed->ParentNode());
    Ref<Font> font(placed->Font());
    EXPECT_EQ(placed->Font(), font.Get());
    font->SetSize(10.25);
    EXPECT_EQ(placed->RunPr()->Size(), 21);
    EXPECT_EQ(font->Size(), 10.5);
    EXPECT_FALSE(font->Bold());
    // Outside any section an automatic note prints nothing.
    note->SetIndex(3);
    EXPECT_EQ(note->ActualReferenceMark(), u"");
}

TEST(FootnoteTest, SeparatorsAreKeptByTypeAndCopiedWithTheDocument) {
    auto doc = MakeRef<Document>();
    FootnoteSeparatorCollection* separators = doc->FootnoteSeparators();
    auto first = MakeRef<FootnoteSeparator>(doc.Get(), FootnoteSeparatorType::EndnoteSeparator);
    first->AppendParagraph(u"-");
    separators->Add(first.Get());
    auto second = MakeRef<FootnoteSeparator>(doc.Get(), FootnoteSeparatorType::EndnoteSeparator);
    separators->Add(second.Get());
    EXPECT_EQ(separators->Item(FootnoteSeparatorType::EndnoteSeparator), second.Get());
    EXPECT_EQ(separators->ToArray().size(), 1u);
    EXPECT_EQ(second->StoryType(), StoryType::EndnoteSeparator);
    EXPECT_TRUE(second->CanInsert(MakeRef<Tarnel::Run>(doc.Get()).Get()));
    second->AppendParagraph(u"x");
    auto copy = StaticCast<Document>(doc->Clone(true));
    FootnoteSeparator* copied = copy->FootnoteSeparators()->Item(FootnoteSeparatorType::EndnoteSeparator);
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, second.Get());
    EXPECT_EQ(copied->Document(), copy.Get());
    EXPECT_EQ(copied->FirstChild()->Document(), copy.Get());
    EXPECT_EQ(copied->Count(), 1);
    doc = nullptr;
    EXPECT_EQ(copied->GetText(), second->GetText());
}

TEST(FootnoteTest, DefaultSeparatorsHoldOneParagraphFormattedAsInherited) {
    auto doc = MakeRef<Document>();
    FootnoteSeparatorCollection* separators = doc->FootnoteSeparators();
    EXPECT_TRUE(separators->IsDefault());
    auto separator = MakeRef<FootnoteSeparator>(doc.Get(), FootnoteSeparatorType::FootnoteSeparator);
    separators->Add(separator.Get());
    EXPECT_FALSE(separator->IsDefault());
    EXPECT_FALSE(separators->IsDefault());
    Paragraph* paragraph = separator->AppendParagraph(u"\u0003");
    ParaPr* pr = paragraph->ParaPr();
    pr->SetAttr(ParaPr::kSpaceAfter, AttrValue::FromInt32(0));
    pr->SetAttr(ParaPr::kLineSpacing,
                AttrValue::FromObject(MakeRef<LineSpacing>(240, LineSpacingRule::Multiple)));
    pr->SetAttr(ParaPr::kRsidP, AttrValue::FromInt32(77));
    pr->SetAttr(ParaPr::kKeepTogether, paragraph->FetchInheritedParaAttr(ParaPr::kKeepTogether));
    EXPECT_TRUE(separator->IsDefault());
    EXPECT_TRUE(separators->IsDefault());
    struct Row {
        const char* label;
        int32_t key;
        AttrValue value;
    };
    for (const Row& row :
         {Row{"space after", ParaPr::kSpaceAfter, AttrValue::FromInt32(120)},
          Row{"exact spacing", ParaPr::kLineSpacing,
              AttrValue::FromObject(MakeRef<LineSpacing>(240, LineSpacingRule::Exactly))},
          Row{"centred", ParaPr::kAlignment, AttrValue::FromEnum(ParagraphAlignment::Center)},
          Row{"numbering change", ParaPr::kNumberRevision, AttrValue::FromInt32(0)}}) {
        SCOPED_TRACE(row.label);
        AttrValue before = pr->GetDirectAttr(row.key);
        pr->SetAttr(row.key, row.value);
        EXPECT_FALSE(separator->IsDefault());
        if (before.IsNull())
            pr->Remove(row.key);
        else
            pr->SetAttr(row.key, before);
    }
    EXPECT_TRUE(separator->IsDefault());
    separator->AppendParagraph(u"");
    EXPECT_FALSE(separator->IsDefault());
}

TEST(FootnoteTest, NoteStylesByType) {
    auto doc = MakeRef<Document>();
    auto endnote = MakeRef<Footnote>(doc.Get(), FootnoteType::Endnote);
    EXPECT_EQ(FootnoteUtil::GetFootnoteReferenceStyleIdentifier(*endnote), StyleIdentifier::EndnoteReference);
    EXPECT_EQ(FootnoteUtil::GetFootnoteReferenceStyleIdentifier(FootnoteType::Footnote),
              StyleIdentifier::FootnoteReference);
    EXPECT_EQ(FootnoteUtil::GetFootnoteTextStyleIdentifier(FootnoteType::Footnote),
              StyleIdentifier::FootnoteText);
    EXPECT_EQ(FootnoteUtil::GetFootnoteTextStyleIdentifier(FootnoteType::Endnote),
              StyleIdentifier::EndnoteText);
    EXPECT_THROW((void)FootnoteUtil::GetFootnoteTextStyleIdentifier(static_cast<FootnoteType>(2)),
                 ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace Quiren::Tarnel::Notes
