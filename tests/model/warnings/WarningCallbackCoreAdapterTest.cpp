#include "model/warnings/WarningCallbackCoreAdapter.h"

#include <gtest/gtest.h>

#include "model/warnings/WarningInfoCollection.h"

namespace Quiren::Tarnel {
namespace {

TEST(WarningCallbackCoreAdapterTest, MapsKindCodes) {
    const std::pair<int32_t, WarningType> cases[] = {
        {0, WarningType::DataLoss},
        {1, WarningType::MajorFormattingLoss},
        {2, WarningType::MinorFormattingLoss},
        {3, WarningType::FontSubstitution},
        {4, WarningType::UnexpectedContent},
        {5, WarningType::MinorFormattingLoss},
        {-1, WarningType::MinorFormattingLoss},
    };
    auto warnings = MakeRef<WarningInfoCollection>();
    WarningCallbackCoreAdapter adapter(warnings);
    for (const auto& [code, type] : cases) {
        adapter.Warn(code, 1, u"t");
        EXPECT_EQ(warnings->Item(warnings->Count() - 1)->WarningType(), type) << code;
    }
}

TEST(WarningCallbackCoreAdapterTest, MapsSourceCodes) {
    const std::pair<int32_t, WarningSource> cases[] = {
        {0, WarningSource::Unknown},  {1, WarningSource::Shapes},   {2, WarningSource::DrawingML},
        {3, WarningSource::Metafile}, {4, WarningSource::Xps},      {5, WarningSource::Pdf},
        {6, WarningSource::Image},    {7, WarningSource::Unknown},  {8, WarningSource::Unknown},
        {9, WarningSource::Unknown},  {10, WarningSource::Unknown}, {11, WarningSource::Svm},
        {12, WarningSource::Font},    {13, WarningSource::Unknown}, {-5, WarningSource::Unknown},
    };
    auto warnings = MakeRef<WarningInfoCollection>();
    WarningCallbackCoreAdapter adapter(warnings);
    for (const auto& [code, source] : cases) {
        adapter.Warn(0, code, u"t");
        EXPECT_EQ(warnings->Item(warnings->Count() - 1)->Source(), source) << code;
    }
}

TEST(WarningCallbackCoreAdapterTest, FormatsTheOneArgumentFormOnlyWithACallback) {
    auto warnings = MakeRef<WarningInfoCollection>();
    WarningCallbackCoreAdapter adapter(warnings);
    Warnings::IWarningCallbackCore& core = adapter;
    core.Warn(3, 12, u"Font '{0}' missing.", FormatArg(u"Arial"));
    ASSERT_EQ(warnings->Count(), 1);
    EXPECT_EQ(warnings->Item(0)->Description(), u"Font 'Arial' missing.");
    EXPECT_EQ(warnings->Item(0)->WarningType(), WarningType::FontSubstitution);
    EXPECT_EQ(warnings->Item(0)->Source(), WarningSource::Font);

    WarningCallbackCoreAdapter silent(nullptr);
    silent.Warn(0, 0, u"{5}", FormatArg(1));  // dropped unformatted: a faulty format does not fail
    silent.Warn(0, 0, u"text");
}

}  // namespace
}  // namespace Quiren::Tarnel
