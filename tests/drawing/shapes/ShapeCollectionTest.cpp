#include "drawing/shapes/ShapeCollection.h"

#include <gtest/gtest.h>

#include "drawing/shapes/GroupShape.h"
#include "model/document/Document.h"
#include "model/nodes/Body.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Section.h"

namespace Quiren::Tarnel::Drawing {
namespace {

TEST(ShapeCollectionTest, StoryShapesAreLiveAtAnyDepth) {
    auto doc = MakeRef<Document>();
    Body* body = doc->FirstSection()->Body();
    ShapeCollection* shapes = body->Shapes();
    EXPECT_EQ(shapes, body->Shapes());
    EXPECT_EQ(shapes->Count(), 0);
    auto outer = MakeRef<Shape>(doc.Get());
    body->FirstParagraph()->AppendChild(outer);
    auto inner = MakeRef<Shape>(doc.Get());
    outer->AppendChild(MakeRef<Paragraph>(doc.Get()));
    outer->FirstChild()->AsParagraph()->AppendChild(inner);
    auto group = MakeRef<GroupShape>(doc.Get());
    body->FirstParagraph()->AppendChild(group);
    group->AppendChild(MakeRef<Shape>(doc.Get()));
    EXPECT_EQ(shapes->Count(), 3);
    EXPECT_EQ(shapes->Item(1), inner.Get());
    body->DeleteShapes();
    EXPECT_EQ(shapes->Count(), 0);
    EXPECT_EQ(body->FirstParagraph()->Count(), 0);
}

}  // namespace
}  // namespace Quiren::Tarnel::Drawing
