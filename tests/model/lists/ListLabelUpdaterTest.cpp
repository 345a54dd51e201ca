#include "model/lists/ListLabelUpdater.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/shapes/Shape.h"
#include "fields/core/FieldEnd.h"
#include "fields/core/FieldSeparator.h"
#include "fields/core/FieldStart.h"
#include "model/document/Document.h"
#include "model/lists/ListCollection.h"
#include "model/lists/ListFormat.h"
#include "model/lists/ListLabel.h"
#include "model/markup/StructuredDocumentTag.h"
#include "model/nodes/Body.h"
#include "model/nodes/Comment.h"
#include "model/nodes/Footnote.h"
#include "model/nodes/HeaderFooter.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Run.h"
#include "model/nodes/Section.h"
#include "model/revisions/records/RevisionTrackingUtil.h"
#include "model/settings/DocPr.h"
#include "model/tables/Cell.h"
#include "model/tables/Row.h"
#include "model/tables/Table.h"
#include "model/tables/properties/CellPr.h"

namespace Quiren::Tarnel::Lists {
namespace {

// A document of sections built paragraph by paragraph, every list paragraph in `list` unless told.
struct Walk {
    Ref<Document> doc = MakeRef<Document>(false);
    List* list = doc->Lists()->Add(ListTemplate::OutlineLegal);
    Body* body = nullptr;

    Walk() { AddSection(); }
    Section* AddSection() {
        auto* section = static_cast<Section*>(doc->AppendChildForLoad(MakeRef<Section>(doc.Get()).Get()));
        body = static_cast<Body*>(section->AppendChildForLoad(MakeRef<Body>(doc.Get()).Get()));
        return section;
    }
    Paragraph* Add(CompositeNode* parent, int32_t level, const String& text = u"x", List* in = nullptr) {
        auto* p = static_cast<Paragraph*>(parent->AppendChildForLoad(MakeRef<Paragraph>(doc.Get()).Get()));
        if (!String::IsNullOrEmpty(text))
            p->AppendChildForLoad(MakeRef<Run>(doc.Get(), text).Get());
        if (level >= 0) {
            p->ParaPr()->SetListId((in ? in : list)->ListId());
            p->ParaPr()->SetAttr(ParaPr::kListLevel, AttrValue::FromInt32(level));
        }
        return p;
    }
    Paragraph* Add(int32_t level, const String& text = u"x") { return Add(body, level, text); }
    static std::string Label(Paragraph* p) { return p->ListLabel()->LabelStringOriginal().ToUtf8(); }
    static std::string Final(Paragraph* p) { return p->ListLabel()->LabelStringFinal().ToUtf8(); }
};

TEST(ListLabelUpdaterTest, AreasCountApart) {
    Walk w;
    Paragraph* first = w.Add(0);
    auto* header = static_cast<HeaderFooter*>(w.body->ParentNode()->AppendChildForLoad(
        MakeRef<HeaderFooter>(w.doc.Get(), HeaderFooterType::HeaderPrimary).Get()));
    Paragraph* inHeader = w.Add(header, 0);
    Paragraph* second = w.Add(0);
    auto* footnote = static_cast<Notes::Footnote*>(second->AppendChildForLoad(
        MakeRef<Notes::Footnote>(w.doc.Get(), Notes::FootnoteType::Footnote).Get()));
    Paragraph* inFootnote = w.Add(footnote, 0);
    auto* comment = static_cast<Comment*>(second->AppendChildForLoad(MakeRef<Comment>(w.doc.Get(), 1).Get()));
    Paragraph* inComment = w.Add(comment, 0);
    auto* shape =
        static_cast<Drawing::Shape*>(second->AppendChildForLoad(MakeRef<Drawing::Shape>(w.doc.Get()).Get()));
    Paragraph* inShape = w.Add(shape, 0);
    Paragraph* third = w.Add(0);
    Paragraph* secondInComment = w.Add(comment, 0);

    w.doc->UpdateListLabels();
    EXPECT_EQ(Walk::Label(first), "1.");
    EXPECT_EQ(Walk::Label(second), "2.");
    EXPECT_EQ(Walk::Label(third), "3.");
    for (Paragraph* p : {inHeader, inFootnote, inComment, inShape})
        EXPECT_EQ(Walk::Label(p), "1.");
    EXPECT_EQ(Walk::Label(secondInComment), "2.");
}

TEST(ListLabelUpdaterTest, RestartAtEachSection) {
    Walk w;
    w.list->ListDef()->SetIsRestartAtEachSection(true);
    w.Add(0);
    w.Add(0);
    w.Add(0);
    w.AddSection();
    Paragraph* nested = w.Add(1);
    w.AddSection();
    Paragraph* top = w.Add(0);
    w.doc->UpdateListLabels();
    EXPECT_EQ(Walk::Label(nested), "3.1.");
    EXPECT_EQ(Walk::Label(top), "1.");
}

TEST(ListLabelUpdaterTest, EmptyAndPageBreakParagraphs) {
    Walk w;
    Paragraph* emptyMiddle = w.Add(0, u"");
    Paragraph* sectionEnd = w.Add(0, u"");
    w.AddSection();
    auto* sdt = static_cast<Markup::StructuredDocumentTag*>(w.body->AppendChildForLoad(
        MakeRef<Markup::StructuredDocumentTag>(w.doc.Get(), Markup::MarkupLevel::Block).Get()));
    Paragraph* inSdtEnd = w.Add(sdt, 0, u"");
    w.AddSection();
    Paragraph* pageBreak = w.Add(0, u"\f");
    Paragraph* after = w.Add(0);
    auto* table = w.body->AppendChildForLoad(MakeRef<Tables::Table>(w.doc.Get()).Get());
    auto* row =
        static_cast<CompositeNode*>(table)->AppendChildForLoad(MakeRef<Tables::Row>(w.doc.Get()).Get());
    auto* cell = static_cast<CompositeNode*>(
        static_cast<CompositeNode*>(row)->AppendChildForLoad(MakeRef<Tables::Cell>(w.doc.Get()).Get()));
    Paragraph* breakInCell = w.Add(cell, 0, u"\f");
    auto* merged = static_cast<Tables::Cell*>(
        static_cast<CompositeNode*>(row)->AppendChildForLoad(MakeRef<Tables::Cell>(w.doc.Get()).Get()));
    merged->CellPr()->SetVerticalMerge(Tables::CellMerge::Previous);
    Paragraph* inMergedCell = w.Add(merged, 0);
    Paragraph* documentEnd = w.Add(0, u"");

    w.doc->UpdateListLabels();
    EXPECT_EQ(Walk::Label(emptyMiddle), "1.");
    EXPECT_EQ(Walk::Label(sectionEnd), "");
    EXPECT_FALSE(sectionEnd->ListLabel()->HasChars());
    EXPECT_EQ(Walk::Label(inSdtEnd), "2.");
    EXPECT_EQ(Walk::Label(pageBreak), "");
    EXPECT_EQ(Walk::Label(after), "4.");
    EXPECT_EQ(Walk::Label(breakInCell), "5.");
    EXPECT_EQ(Walk::Label(inMergedCell), "");
    EXPECT_EQ(Walk::Label(documentEnd), "6.");

    w.doc->DocPr()->CompatibilityOptions().SetSplitPgBreakAndParaMark(true);
    w.doc->UpdateListLabels();
    EXPECT_EQ(Walk::Label(pageBreak), "3.");
}

TEST(ListLabelUpdaterTest, TrackedParagraphMarksNumberInOneViewOnly) {
    Walk w;
    Paragraph* deleted = w.Add(0);
    Revisions::RevisionTrackingUtil::AddDeleteRevision(*deleted, nullptr);
    Paragraph* inserted = w.Add(0);
    Revisions::RevisionTrackingUtil::AddInsertRevision(*inserted, nullptr);
    Paragraph* last = w.Add(0);
    w.doc->UpdateListLabels();
    EXPECT_EQ(Walk::Label(deleted), "1.");
    EXPECT_EQ(Walk::Final(deleted), "");
    EXPECT_EQ(Walk::Label(inserted), "");
    EXPECT_EQ(Walk::Final(inserted), "1.");
    EXPECT_EQ(Walk::Label(last), "2.");
    EXPECT_EQ(Walk::Final(last), "2.");
}

TEST(ListLabelUpdaterTest, DocumentWithoutRevisionsFillsBothViewsInOneWalk) {
    Walk w;
    Paragraph* p = w.Add(0);
    w.doc->UpdateListLabels();
    ListLabel* label = p->ListLabel();
    EXPECT_EQ(Walk::Final(p), "1.");
    ASSERT_NE(label->NumberState(), nullptr);
    EXPECT_NE(label->NumberState(), label->NumberStateFinal());
    EXPECT_EQ(label->LabelValue(), 1);
    EXPECT_EQ(label->TrailingCharacter(), ListTrailingCharacter::Tab);
}

TEST(ListLabelUpdaterTest, ACopiedParagraphTakesOverTheLabel) {
    Walk w;
    Paragraph* p = w.Add(0);
    w.Add(0);
    w.doc->UpdateListLabels();
    auto copy = MakeRef<Paragraph>(w.doc.Get());
    copy->CloneListLabelStringAndValueIfNeeded(*p);
    EXPECT_EQ(Walk::Label(copy.Get()), "1.");
    EXPECT_EQ(Walk::Final(copy.Get()), "1.");
    EXPECT_NE(copy->ListLabel()->NumberState(), p->ListLabel()->NumberState());
    auto unlabelled = MakeRef<Paragraph>(w.doc.Get());
    copy->CloneListLabelStringAndValueIfNeeded(*unlabelled);
    EXPECT_EQ(Walk::Label(copy.Get()), "1.");
}

TEST(ListLabelUpdaterTest, ParagraphsInsideAFieldCodeKeepTheirLabels) {
    Walk w;
    Paragraph* first = w.Add(0);
    first->AppendChildForLoad(MakeRef<Fields::FieldStart>(w.doc.Get()).Get());
    Paragraph* inCode = w.Add(0);
    Paragraph* separatorHere = w.Add(0);
    separatorHere->AppendChildForLoad(MakeRef<Fields::FieldSeparator>(w.doc.Get()).Get());
    Paragraph* inResult = w.Add(0);
    Paragraph* ending = w.Add(0);
    ending->AppendChildForLoad(MakeRef<Fields::FieldEnd>(w.doc.Get()).Get());
    Paragraph* afterField = w.Add(0);

    inCode->ListLabel()->SetLabelStringAndValue(Array<String>(std::vector<String>{String(u"old")}),
                                                Array<String>(), nullptr, false);
    w.doc->UpdateListLabels();
    EXPECT_EQ(Walk::Label(first), "1.");
    EXPECT_EQ(Walk::Label(inCode), "old");
    EXPECT_EQ(Walk::Label(separatorHere), "");  // begins in the code and ends before the field does
    EXPECT_EQ(Walk::Label(inResult), "2.");
    EXPECT_EQ(Walk::Label(ending), "3.");
    EXPECT_EQ(Walk::Label(afterField), "4.");
}

}  // namespace
}  // namespace Quiren::Tarnel::Lists
