#include "render/metafiles/MetafileRenderingOptionsCore.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "model/saving/MetafileRenderingOptions.h"

namespace Quiren::Rendering::Metafiles {
namespace {

using Tarnel::Saving::EmfPlusDualRenderingMode;
using Tarnel::Saving::MetafileRenderingMode;

TEST(MetafileRenderingOptionsCoreTest, ToCoreCopiesTheValuesAndTheOptimiseFlag) {
    auto options = MakeRef<Tarnel::Saving::MetafileRenderingOptions>();
    options->SetRenderingMode(MetafileRenderingMode::Bitmap);
    options->SetEmfPlusDualRenderingMode(EmfPlusDualRenderingMode::Emf);
    options->SetUseEmfEmbeddedToWmf(false);
    options->SetEmulateRasterOperations(false);
    options->SetEmulateRenderingToSizeOnPage(false);
    options->SetEmulateRenderingToSizeOnPageResolution(150);
    options->SetUseGdiRasterOperationsEmulation(true);
    Ref<Tarnel::IDocumentRenderingContext> context = MakeRef<Tarnel::DocumentRenderingContext>(nullptr);
    Ref<MetafileRenderingOptionsCore> core = options->ToCore(context, true);
    EXPECT_EQ(&core->DocumentContext(), context.Get());
    EXPECT_EQ(core->RenderingMode(), MetafileRenderingMode::Bitmap);
    EXPECT_EQ(core->EmfPlusDualRenderingMode(), EmfPlusDualRenderingMode::Emf);
    EXPECT_FALSE(core->UseEmfEmbeddedToWmf());
    EXPECT_FALSE(core->EmulateRasterOperations());
    EXPECT_FALSE(core->EmulateRenderingToSizeOnPage());
    EXPECT_EQ(core->EmulateRenderingToSizeOnPageResolution(), 150);
    EXPECT_TRUE(core->UseGdiRopRasterizer());
    EXPECT_TRUE(core->OptimizeOutput());
    EXPECT_FALSE(core->RenderToVector());
    EXPECT_FALSE(core->RenderEmfPlusDualAsEmfPlus());

    Ref<MetafileRenderingOptionsCore> clone = core->Clone();
    EXPECT_EQ(clone->EmulateRenderingToSizeOnPageResolution(), 150);
    EXPECT_EQ(&clone->DocumentContext(), context.Get());
}

TEST(MetafileRenderingOptionsCoreTest, DerivedFlagsAndRefusedModes) {
    Ref<Tarnel::IDocumentRenderingContext> context = MakeRef<Tarnel::DocumentRenderingContext>(nullptr);
    auto defaults = MakeRef<MetafileRenderingOptionsCore>(context);
    EXPECT_TRUE(defaults->RenderToVector());
    EXPECT_TRUE(defaults->FallbackToRaster());
    EXPECT_TRUE(defaults->RenderEmfPlusDualAsEmfPlus());
    EXPECT_TRUE(defaults->FallbackEmfPlusDualToEmf());
    EXPECT_EQ(defaults->EmulateRenderingToSizeOnPageResolution(), 96);

    auto options = MakeRef<Tarnel::Saving::MetafileRenderingOptions>();
    options->SetRenderingMode(static_cast<MetafileRenderingMode>(3));
    EXPECT_THROW((void)options->ToCore(context, false), ArgumentOutOfRangeException);
    options->SetRenderingMode(MetafileRenderingMode::Vector);
    options->SetEmfPlusDualRenderingMode(static_cast<EmfPlusDualRenderingMode>(-1));
    try {
        (void)options->ToCore(context, false);
        ADD_FAILURE() << "mode -1 accepted";
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), u"value");
    }
}

}  // namespace
}  // namespace Quiren::Rendering::Metafiles
