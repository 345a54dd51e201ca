#include "render/xps/XpsOptionsCore.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "model/document/Document.h"
#include "model/saving/XpsSaveOptions.h"

namespace Quiren::Rendering::Xps {
namespace {

TEST(XpsOptionsCoreTest, ToCoreConvertsTheXpsOptions) {
    auto document = MakeRef<Tarnel::Document>();
    auto options = MakeRef<Tarnel::Saving::XpsSaveOptions>(Tarnel::SaveFormat::OpenXps);
    options->SetJpegQuality(60);
    options->SetOptimizeOutput(true);
    options->OutlineOptions()->SetExpandedOutlineLevels(4);
    Ref<XpsOptionsCore> core = options->ToCore(*document);
    EXPECT_TRUE(core->IsOpenXps());
    EXPECT_EQ(core->JpegQuality(), 60);
    EXPECT_TRUE(core->MetafileRenderingOptions()->OptimizeOutput());
    EXPECT_EQ(core->OutlineOptions()->ExpandedOutlineLevels(), 4);
    EXPECT_FALSE(MakeRef<Tarnel::Saving::XpsSaveOptions>()->ToCore(*document)->IsOpenXps());

    auto fresh = MakeRef<XpsOptionsCore>(document->RenderingContext());
    EXPECT_EQ(fresh->JpegQuality(), 95);
    EXPECT_THROW(fresh->SetJpegQuality(-1), ArgumentException);
    EXPECT_THROW(fresh->SetMetafileRenderingOptions(nullptr), ArgumentNullException);
    fresh->SetOutlineOptions(nullptr);
    EXPECT_NE(fresh->OutlineOptions(), nullptr);
}

}  // namespace
}  // namespace Quiren::Rendering::Xps
