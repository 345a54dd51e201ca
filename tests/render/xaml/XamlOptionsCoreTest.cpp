#include "render/xaml/XamlOptionsCore.h"

#include <gtest/gtest.h>

#include "base/platform/DocumentInfo.h"
#include "base/util/ResourceSavingArgsCore.h"
#include "model/document/Document.h"
#include "model/saving/XamlFixedSaveOptions.h"

namespace Quiren::Rendering::Xaml {
namespace {

struct RenamingCallback : Tarnel::Saving::IResourceSavingCallback {
    Tarnel::Document* seen = nullptr;
    void ResourceSaving(Tarnel::Saving::ResourceSavingArgs& args) override {
        seen = args.Document();
        args.SetResourceFileName(u"renamed.png");
    }
};

TEST(XamlOptionsCoreTest, ToCoreTakesFoldersCallbackAndGeneratorName) {
    auto document = MakeRef<Tarnel::Document>();
    auto options = MakeRef<Tarnel::Saving::XamlFixedSaveOptions>();
    options->SetResourcesFolder(u"/out/res");
    options->SetResourcesFolderAlias(u"res");
    auto callback = MakeRef<RenamingCallback>();
    options->SetResourceSavingCallback(callback);
    auto info = MakeRef<::Quiren::Common::DocumentInfo>();
    info->SetGeneratorName(u"gen 1.0");

    Ref<XamlOptionsCore> core = options->ToCore(*document, *info);
    EXPECT_EQ(core->ResourcesFolderPath(), u"/out/res");
    EXPECT_EQ(core->ResourcesFolderAlias(), u"res");
    EXPECT_EQ(core->GeneratorName(), u"gen 1.0");
    EXPECT_EQ(core->JpegQuality(), 95);
    Warnings::ResourceSavingArgsCore args(u"a.png", u"res/a.png");
    core->GetResourceSavingCallback()->ResourceSaving(args);
    EXPECT_EQ(args.ResourceFileName(), u"renamed.png");
    EXPECT_EQ(callback->seen, document.Get());

    options->SetExportGeneratorName(false);
    EXPECT_TRUE(options->ToCore(*document, *info)->GeneratorName().IsNull());
    // Without a callback of its own the core hands out the one that changes nothing.
    auto fresh = MakeRef<XamlOptionsCore>(document->RenderingContext());
    ASSERT_NE(fresh->GetResourceSavingCallback(), nullptr);
}

}  // namespace
}  // namespace Quiren::Rendering::Xaml
