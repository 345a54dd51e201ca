#include "model/formatting/EffectiveArrayLength.h"

#include <gtest/gtest.h>

#include "model/formatting/PaperSizeAOTHelper.h"
#include "model/nodes/StoryTypeHelper.h"

namespace Quiren::Tarnel {
namespace {

TEST(EffectiveArrayLengthTest, TablesByEnumerationMustFitItsLargestValue) {
    struct Row {
        int32_t length;
        int32_t (*check)(int32_t);
        std::u16string_view name;
    };
    for (const Row& row :
         {Row{HeaderFooterTypeAOTHelper::Get(), &HeaderFooterTypeAOTHelper::Check, u"HeaderFooterType"},
          Row{PaperSizeAOTHelper::GetEffectiveArrayLength(),
              [](int32_t v) { return PaperSizeAOTHelper::GetEffectiveArrayLength(v); }, u"PaperSize"}}) {
        SCOPED_TRACE(String(row.name).ToUtf8());
        EXPECT_EQ(row.check(row.length), row.length);
        try {
            (void)row.check(row.length - 1);
            FAIL();
        } catch (const ArgumentException& e) {
            EXPECT_EQ(e.Message(),
                      Format(u"Please update defaultValue of effective array length: it should be greater "
                             u"then max value of the enum.\r\nEnum Type: {0}\r\ndefaultValue: {1}\r\n"
                             u"Calculated EffectiveArrayLength: {2}",
                             String(row.name), row.length - 1, row.length));
        }
    }
    EXPECT_EQ(HeaderFooterTypeAOTHelper::Get(), 6);
    EXPECT_EQ(PaperSizeAOTHelper::GetEffectiveArrayLength(), 20);
    EXPECT_EQ(PaperSizeAOTHelper::GetValues().back(), PaperSize::Custom);
}

}  // namespace
}  // namespace Quiren::Tarnel
