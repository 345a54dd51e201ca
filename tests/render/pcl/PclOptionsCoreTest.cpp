#include "render/pcl/PclOptionsCore.h"

#include <gtest/gtest.h>

#include "model/document/Document.h"
#include "model/saving/PclSaveOptions.h"

namespace Quiren::Rendering::Pcl {
namespace {

TEST(PclOptionsCoreTest, ToCoreTakesFontsAndRasterising) {
    auto document = MakeRef<Tarnel::Document>();
    auto options = MakeRef<Tarnel::Saving::PclSaveOptions>();
    options->AddPrinterFont(u"Courier New", u"Courier");
    options->SetFallbackFontName(u"Times New Roman");
    options->SetRasterizeTransformedElements(false);
    options->MetafileRenderingOptions()->SetRenderingMode(Tarnel::Saving::MetafileRenderingMode::Vector);
    Ref<PclOptionsCore> core = options->ToCore(*document);
    ASSERT_EQ(core->PrinterFonts().size(), 1u);
    EXPECT_EQ(core->PrinterFonts().at(u"Courier New"), u"Courier");
    EXPECT_EQ(core->FallbackFontName(), u"Times New Roman");
    EXPECT_FALSE(core->RasterizeTransformedElements());
    EXPECT_EQ(core->MetafileRenderingOptions()->RenderingMode(),
              Tarnel::Saving::MetafileRenderingMode::Vector);

    auto fresh = MakeRef<PclOptionsCore>(document->RenderingContext());
    EXPECT_EQ(fresh->FallbackFontName(), u"Arial");
    EXPECT_TRUE(fresh->RasterizeTransformedElements());
}

}  // namespace
}  // namespace Quiren::Rendering::Pcl
