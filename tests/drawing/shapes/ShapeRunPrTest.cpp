// The shape's anchor run: formatting, the Font facade and revision marks.
#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "drawing/shapes/Shape.h"
#include "model/document/Document.h"
#include "model/formatting/Font.h"
#include "model/formatting/resolution/InlineHelper.h"
#include "model/nodes/Body.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Section.h"
#include "model/revisions/records/EditRevision.h"
#include "model/styles/StyleCollection.h"

namespace Quiren::Tarnel::Drawing {
namespace {

struct ShapeInParagraph {
    Ref<Document> doc = MakeRef<Document>(false);
    Paragraph* paragraph = nullptr;
    Shape* shape = nullptr;

    ShapeInParagraph() {
        auto* section = doc->AppendChildForLoad(MakeRef<Section>(doc.Get()));
        auto* body = section->AppendChildForLoad(MakeRef<Body>(doc.Get()));
        paragraph = body->AppendChildForLoad(MakeRef<Paragraph>(doc.Get()));
        shape = paragraph->AppendChildForLoad(MakeRef<Shape>(doc.Get(), ShapeType::Rectangle));
    }
};

TEST(ShapeRunPrTest, FormattingIsReadThroughTheDocumentAndWrittenToTheShape) {
    ShapeInParagraph d;
    d.doc->Styles()->DefaultRunPr()->SetSize(30);
    Shape& shape = *d.shape;
    ASSERT_EQ(shape.RunPr(), nullptr);
    // Without formatting of its own the shape inherits, and reading creates nothing.
    EXPECT_TRUE(shape.GetDirectRunAttr(RunPr::kSize).IsNull());
    EXPECT_EQ(shape.FetchInheritedRunAttr(RunPr::kSize).AsInt32(), 30);
    EXPECT_EQ(
        shape.GetExpandedRunPr(InlineHelper::kUseDocumentDefaults)->GetDirectAttr(RunPr::kSize).AsInt32(),
        30);
    Tarnel::Font* font = shape.Font();
    EXPECT_EQ(font, shape.Font());
    EXPECT_EQ(font->Size(), 15);
    EXPECT_FALSE(font->Bold());
    shape.RemoveRunAttr(RunPr::kSize);
    shape.ClearRunAttrs();
    EXPECT_EQ(shape.RunPr(), nullptr);

    // The first write gives the shape a RunPr of its own.
    font->SetSize(12);
    font->SetBold(true);
    ASSERT_NE(shape.RunPr(), nullptr);
    EXPECT_EQ(shape.GetDirectRunAttr(RunPr::kSize).AsInt32(), 24);
    EXPECT_EQ(shape.GetDirectRunAttr(RunPr::kSize, RevisionsView::Final).AsInt32(), 24);
    EXPECT_TRUE(font->Bold());
    EXPECT_EQ(shape.GetExpandedRunPr(0)->GetDirectAttr(RunPr::kSize).AsInt32(), 24);
    shape.RemoveRunAttr(RunPr::kSize);
    EXPECT_EQ(font->Size(), 15);
    shape.ClearRunAttrs();
    EXPECT_FALSE(font->Bold());

    // A second shape without formatting still reads empty: nothing leaked into a shared set.
    auto other = MakeRef<Shape>(d.doc.Get(), ShapeType::Rectangle);
    EXPECT_TRUE(other->GetDirectRunAttr(RunPr::kBold).IsNull());
    EXPECT_EQ(other->FacadeDocument(), d.doc.Get());
}

TEST(ShapeRunPrTest, FontFacadeKeepsItsShapeAliveAndCopiesMakeTheirOwn) {
    auto doc = MakeRef<Document>(false);
    Ref<Tarnel::Font> font;
    Ref<Node> copy;
    {
        auto shape = MakeRef<Shape>(doc.Get(), ShapeType::Rectangle);
        font = Ref<Tarnel::Font>(shape->Font());
        font->SetItalic(true);
        copy = shape->Clone(true);
    }
    // The handle alone keeps the shape and its formatting.
    EXPECT_TRUE(font->Italic());
    auto* copied = static_cast<Shape*>(copy.Get());
    ASSERT_NE(copied->RunPr(), nullptr);
    EXPECT_NE(copied->Font(), font.Get());
    copied->Font()->SetItalic(false);
    EXPECT_TRUE(font->Italic());
    EXPECT_FALSE(copied->Font()->Italic());
}

TEST(ShapeRunPrTest, RevisionsLiveInTheAnchorFormatting) {
    ShapeInParagraph d;
    Shape& shape = *d.shape;
    EXPECT_FALSE(shape.IsInsertRevision() || shape.IsDeleteRevision() || shape.IsMoveFromRevision() ||
                 shape.IsMoveToRevision());
    shape.RemoveMoveRevisions();  // nothing to remove, nothing created
    EXPECT_EQ(shape.RunPr(), nullptr);

    using Revisions::EditRevision;
    using Revisions::MoveRevision;
    shape.SetInsertRevision(
        MakeRef<EditRevision>(EditRevision::kInsert, String(u"Ann"), DateTime(2020, 1, 2)));
    shape.SetDeleteRevision(
        MakeRef<EditRevision>(EditRevision::kDelete, String(u"Bob"), DateTime(2020, 1, 3)));
    shape.SetMoveFromRevision(
        MakeRef<MoveRevision>(MoveRevision::kMoveFrom, String(u"Cy"), DateTime(2020, 1, 4)));
    shape.SetMoveToRevision(
        MakeRef<MoveRevision>(MoveRevision::kMoveTo, String(u"Di"), DateTime(2020, 1, 5)));
    EXPECT_TRUE(shape.IsInsertRevision() && shape.IsDeleteRevision() && shape.IsMoveFromRevision() &&
                shape.IsMoveToRevision());
    EXPECT_EQ(shape.InsertRevision()->Author(), u"Ann");
    EXPECT_EQ(shape.RunPr()->DeleteRevision()->Author(), u"Bob");
    EXPECT_TRUE(shape.RunPr()->HasMoveFromRevision());
    EXPECT_EQ(shape.MoveToRevision()->Author(), u"Di");

    shape.RemoveMoveRevisions();
    EXPECT_FALSE(shape.IsMoveFromRevision() || shape.IsMoveToRevision());
    EXPECT_TRUE(shape.IsInsertRevision() && shape.IsDeleteRevision());
    shape.SetInsertRevision(nullptr);
    EXPECT_FALSE(shape.IsInsertRevision());

    // The revision machinery sees a shape as a tracked node.
    auto* trackable = dynamic_cast<Revisions::ITrackableNode*>(static_cast<Node*>(&shape));
    ASSERT_NE(trackable, nullptr);
    EXPECT_EQ(trackable->DeleteRevision()->Author(), u"Bob");
}

TEST(ShapeRunPrTest, ShapesInsertedWhileTrackingAreMarkedInserted) {
    ShapeInParagraph d;
    d.doc->StartTrackRevisions(String(u"Ann"), DateTime(2020, 1, 2));
    auto* added = d.paragraph->AppendChild(MakeRef<Shape>(d.doc.Get(), ShapeType::Rectangle));
    ASSERT_TRUE(added->IsInsertRevision());
    EXPECT_EQ(added->InsertRevision()->Author(), u"Ann");
    EXPECT_FALSE(d.shape->IsInsertRevision());
}

}  // namespace
}  // namespace Quiren::Tarnel::Drawing
