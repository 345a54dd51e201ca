#include "formats/vml/VmlUtil.h"

#include <gtest/gtest.h>

#include "base/core/Object.h"
#include "drawing/shapes/Shape.h"
#include "model/document/Document.h"

namespace Quiren::Tarnel::Vml {
namespace {

TEST(VmlUtilTest, DiagramHashIsTheCrcOfTheIdWithoutItsHashMarks) {
    const struct {
        const char16_t* id;
        int32_t expected;
    } cases[] = {
        {u"_s1026", -1234712424},  // a negative result stays signed
        {u"##_s1026#", -1234712424}, {u"s", 1170946250}, {u"###", 0}, {u"", 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(String(std::u16string_view(row.id)).ToUtf8());
        EXPECT_EQ(VmlUtil::CalculateDiagramHash(String(std::u16string_view(row.id))), row.expected);
    }
}

TEST(VmlUtilTest, OleObjectShapeIdIsTheNameElseTheGeneratedId) {
    auto document = MakeRef<Document>();
    auto shape = MakeRef<Drawing::Shape>(document.Get(), Drawing::ShapeType::Rectangle);
    shape->SetId(5);
    shape->SetIsInline(true);
    EXPECT_EQ(VmlUtil::GetOleObjectShapeId(*shape).ToUtf8(), "_x0000_i0005");
    shape->SetIsInline(false);
    EXPECT_EQ(VmlUtil::GetOleObjectShapeId(*shape).ToUtf8(), "_x0000_s0005");
    shape->SetName(u"Object 1");
    EXPECT_EQ(VmlUtil::GetOleObjectShapeId(*shape).ToUtf8(), "Object 1");
}

}  // namespace
}  // namespace Quiren::Tarnel::Vml
