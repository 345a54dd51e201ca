#include "render/svg/SvgOptionsCore.h"

#include <gtest/gtest.h>

#include "model/document/Document.h"
#include "model/rw/BuildVersionInfo.h"
#include "model/saving/ImageSaveOptions.h"
#include "model/saving/SvgSaveOptions.h"

namespace Quiren::Rendering::Svg {
namespace {

using Tarnel::Saving::SvgTextOutputMode;

TEST(SvgOptionsCoreTest, FromSvgOptionsAndFromImageOptions) {
    auto document = MakeRef<Tarnel::Document>();
    auto options = MakeRef<Tarnel::Saving::SvgSaveOptions>();
    options->SetTextOutputMode(SvgTextOutputMode::UseSvgFonts);
    options->SetFitToViewPort(true);
    options->SetMaxImageResolution(300);
    options->SetIdPrefix(u"p-");
    options->SetExportEmbeddedImages(true);
    options->SetShowPageBorder(false);
    options->SetPrettyFormat(true);
    Ref<SvgOptionsCore> core = options->ToCore(*document);
    EXPECT_EQ(core->TextOutputMode(), 0);
    EXPECT_TRUE(core->FitToViewPort());
    EXPECT_EQ(core->MaxImageResolution(), 300);
    EXPECT_EQ(core->IdPrefix(), u"p-");
    EXPECT_TRUE(core->ExportEmbeddedImages());
    EXPECT_FALSE(core->ShowPageBorder());
    EXPECT_TRUE(core->PrettyFormat());
    EXPECT_TRUE(core->CropPage());
    EXPECT_FALSE(core->WorkAroundCssFontFaceResolution());

    auto image = MakeRef<Tarnel::Saving::ImageSaveOptions>(Tarnel::SaveFormat::Svg);
    Ref<SvgOptionsCore> pages = image->ToSvgSaveOptionsCore(document->RenderingContext());
    EXPECT_EQ(pages->TextOutputMode(), 2);
    EXPECT_TRUE(pages->ExportEmbeddedImages());
    EXPECT_FALSE(pages->ShowPageBorder());
    EXPECT_FALSE(pages->CropPage());
    EXPECT_EQ(pages->GeneratorName(), Tarnel::BuildVersionInfo::ProducerText());
    image->SetExportGeneratorName(false);
    EXPECT_TRUE(image->ToSvgSaveOptionsCore(document->RenderingContext())->GeneratorName().IsNull());
}

}  // namespace
}  // namespace Quiren::Rendering::Svg
