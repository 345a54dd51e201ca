#include "render/ps/PsOptionsCore.h"

#include <gtest/gtest.h>

#include "model/document/Document.h"
#include "model/rw/BuildVersionInfo.h"
#include "model/saving/ImageSaveOptions.h"
#include "model/saving/PsSaveOptions.h"

namespace Quiren::Rendering::Ps {
namespace {

TEST(PsOptionsCoreTest, GeneratorNameFromPostScriptAndImageOptions) {
    auto document = MakeRef<Tarnel::Document>();
    auto options = MakeRef<Tarnel::Saving::PsSaveOptions>();
    options->SetExportGeneratorName(false);
    options->SetJpegQuality(70);
    Ref<PsOptionsCore> core = options->ToCore(*document);
    // PostScript output always names its producer.
    EXPECT_EQ(core->GeneratorName(), Tarnel::BuildVersionInfo::ProducerText());
    EXPECT_EQ(core->JpegQuality(), 70);

    auto image = MakeRef<Tarnel::Saving::ImageSaveOptions>(Tarnel::SaveFormat::Eps);
    image->SetExportGeneratorName(false);
    Ref<PsOptionsCore> pages = image->ToPsSaveOptionsCore(document->RenderingContext());
    EXPECT_TRUE(pages->GeneratorName().IsNull());
    EXPECT_EQ(pages->JpegQuality(), image->JpegQuality());
}

}  // namespace
}  // namespace Quiren::Rendering::Ps
