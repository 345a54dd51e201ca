#include "fields/core/FieldAppender.h"

#include <gtest/gtest.h>

#include "fields/core/Field.h"
#include "fields/core/FieldEnd.h"
#include "fields/core/FieldStart.h"
#include "model/formatting/RunPr.h"
#include "model/nodes/NodeTestUtil.h"
#include "model/nodes/Run.h"

namespace Quiren::Tarnel::FieldAppenderTesting {

using Fields::FieldAppender;

TEST(FieldAppenderTest, AFieldGoesAfterOrBeforeItsReferenceInOrderWithItsOwnRunProperties) {
    Testing::SmallDocument small;
    Tarnel::Run* first = small.AddRun(u"a");
    small.AddRun(u"z");
    auto runPr = RunPr::Create();
    runPr->SetIstd(3);

    FieldAppender::Placement after{small.paragraph, first, true};
    Ref<Fields::Field> page = FieldAppender::InsertField(String(u"PAGE"), String(u"7"), *runPr, after);
    EXPECT_EQ(small.paragraph->GetText(),
              u"a\x13PAGE\x14"
              u"7\x15z\x0c");
    EXPECT_EQ(after.reference, page->End());
    EXPECT_EQ(page->Result(), u"7");
    // Every node has its own copy.
    EXPECT_NE(page->Start()->RunPr(), runPr.Get());
    EXPECT_NE(page->Start()->RunPr(), page->End()->RunPr());
    EXPECT_EQ(page->End()->RunPr()->Istd(), 3);

    // Before no reference means before the last child.
    FieldAppender::Placement before{small.paragraph, nullptr, false};
    Ref<Fields::Field> symbol =
        FieldAppender::InsertField(Fields::FieldType::FieldSymbol, false, *runPr, before);
    EXPECT_EQ(small.paragraph->GetText(),
              u"a\x13PAGE\x14"
              u"7\x15\x13 SYMBOL \x15z\x0c");
    EXPECT_FALSE(symbol->End()->HasSeparator());
}

}  // namespace Quiren::Tarnel::FieldAppenderTesting
