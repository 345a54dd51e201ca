#include "model/warnings/WarningUtil.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "model/warnings/WarningInfoCollection.h"

namespace Quiren::Tarnel {
namespace {

void ExpectWarning(WarningInfoCollection& warnings, int32_t index, WarningType type, WarningSource source,
                   std::u16string_view text) {
    Ref<WarningInfo> info = warnings.Item(index);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->WarningType(), type);
    EXPECT_EQ(info->Source(), source);
    EXPECT_EQ(info->Description(), text);
}

TEST(WarningUtilTest, EveryFormReachesTheCallback) {
    auto warnings = MakeRef<WarningInfoCollection>();
    IWarningCallback* callback = warnings.Get();
    WarningUtil::Warn(callback, WarningType::Hint, WarningSource::Odt, u"as {0} is");
    WarningUtil::Warn(callback, WarningType::FontEmbedding, WarningSource::Pdf, u"{0} of {1}", 3, u"x");
    WarningUtil::WarnUnexpected(callback, u"bad {0}", u"tag");
    WarningUtil::WarnUnexpected(callback, WarningSource::Html, u"plain {{}}");
    WarningUtil::WarnDataLoss(callback, WarningSource::Docx, u"lost {0}", 1.5);
    ASSERT_EQ(warnings->Count(), 5);
    ExpectWarning(*warnings, 0, WarningType::Hint, WarningSource::Odt, u"as {0} is");
    ExpectWarning(*warnings, 1, WarningType::FontEmbedding, WarningSource::Pdf, u"3 of x");
    ExpectWarning(*warnings, 2, WarningType::UnexpectedContent, WarningSource::Unknown, u"bad tag");
    ExpectWarning(*warnings, 3, WarningType::UnexpectedContent, WarningSource::Html, u"plain {}");
    ExpectWarning(*warnings, 4, WarningType::DataLoss, WarningSource::Docx, u"lost 1.5");
}

TEST(WarningUtilTest, NoCallbackNoFormatting) {
    // A format that would fail is never filled without a callback.
    WarningUtil::Warn(nullptr, WarningType::Hint, WarningSource::Odt, u"{1}", 1);
    WarningUtil::WarnUnexpected(nullptr, u"{1}", 1);
    WarningUtil::WarnUnexpected(nullptr, WarningSource::Html, u"{");
    WarningUtil::WarnDataLoss(nullptr, WarningSource::Docx, u"{1}", 1);
    WarningUtil::Warn(nullptr, WarningType::Hint, WarningSource::Odt, u"text");
    auto warnings = MakeRef<WarningInfoCollection>();
    EXPECT_THROW(WarningUtil::WarnDataLoss(warnings.Get(), WarningSource::Docx, u"{1}", 1), FormatException);
    EXPECT_EQ(warnings->Count(), 0);
}

}  // namespace
}  // namespace Quiren::Tarnel
