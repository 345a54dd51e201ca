#include "model/saving/UserStreamWrapper.h"

#include <gtest/gtest.h>

#include "base/core/MemoryStream.h"
#include "model/saving/CssSavingArgs.h"
#include "model/saving/FontSavingArgs.h"
#include "model/saving/ImageSavingArgs.h"
#include "model/saving/PageSavingArgs.h"
#include "model/saving/ResourceSavingArgs.h"

namespace Quiren::Tarnel::Saving {
namespace {

TEST(UserStreamWrapperTest, EndClosesTheStreamUnlessKeptOpen) {
    for (bool keepOpen : {false, true}) {
        SCOPED_TRACE(keepOpen);
        auto stream = MemoryStream::Create();
        UserStreamWrapper wrapper(stream, keepOpen);
        ASSERT_EQ(wrapper.BeginUserStream(), stream.Get());
        wrapper.BeginUserStream()->WriteByte(7);
        wrapper.EndUserStream();
        EXPECT_EQ(stream->IsClosed(), !keepOpen);
        wrapper.EndUserStream();  // a second end is harmless
    }
    UserStreamWrapper none(nullptr, false);
    EXPECT_EQ(none.BeginUserStream(), nullptr);
    none.EndUserStream();
}

// The writers' side of each callback: call it, then act on what it answered.
struct CssCallback : ICssSavingCallback {
    Ref<MemoryStream> stream = MemoryStream::Create();
    void CssSaving(CssSavingArgs& args) override {
        args.SetCssStream(stream);
        args.SetKeepCssStreamOpen(true);
    }
};
struct FontCallback : IFontSavingCallback {
    void FontSaving(FontSavingArgs& args) override {
        args.SetIsExportNeeded(!args.Bold());
        args.SetFontFileName(args.FontFamilyName() + std::u16string_view(u".ttf"));
        args.SetIsSubsettingNeeded(true);
    }
};
struct ImageCallback : IImageSavingCallback {
    Ref<MemoryStream> stream = MemoryStream::Create();
    void ImageSaving(ImageSavingArgs& args) override {
        args.SetImageFileName(u"renamed.png");
        args.SetImageStream(stream);
    }
};
struct PageCallback : IPageSavingCallback {
    void PageSaving(PageSavingArgs& args) override {
        args.SetPageFileName(String(u"page") + static_cast<char16_t>(u'0' + args.PageIndex()));
    }
};

TEST(UserStreamWrapperTest, CallbacksAnswerThroughTheirArguments) {
    CssCallback css;
    CssSavingArgs cssArgs(nullptr);
    EXPECT_TRUE(cssArgs.IsExportNeeded());
    css.CssSaving(cssArgs);
    Ref<UserStreamWrapper> cssWrapper = cssArgs.CreateUserStreamWrapper();
    cssWrapper->EndUserStream();
    EXPECT_FALSE(css.stream->IsClosed());

    FontCallback font;
    FontSavingArgs bold(nullptr, u"Serif", true, false, u"/fonts/serif.ttf", 1000, false, u"a.ttf");
    font.FontSaving(bold);
    EXPECT_FALSE(bold.IsExportNeeded());
    EXPECT_TRUE(bold.IsSubsettingNeeded());
    EXPECT_EQ(bold.FontFileName(), u"Serif.ttf");
    EXPECT_EQ(bold.OriginalFileSize(), 1000);

    ImageCallback image;
    ImageSavingArgs imageArgs(nullptr, true, u"image001.png");
    image.ImageSaving(imageArgs);
    EXPECT_EQ(imageArgs.ImageFileName(), u"renamed.png");
    ASSERT_TRUE(imageArgs.HasUserStream());
    imageArgs.CreateUserStreamWrapper()->EndUserStream();
    EXPECT_TRUE(image.stream->IsClosed());

    PageCallback page;
    PageSavingArgs pageArgs(3, u"out.svg");
    page.PageSaving(pageArgs);
    EXPECT_EQ(pageArgs.PageFileName(), u"page3");
}

struct ResourceCallback : IResourceSavingCallback {
    bool setUri = false;
    Ref<MemoryStream> stream = MemoryStream::Create();
    void ResourceSaving(ResourceSavingArgs& args) override {
        args.SetResourceFileName(std::u16string_view(u"r-") + args.ResourceFileName());
        if (setUri)
            args.SetResourceFileUri(u"https://cdn/x");
        args.SetResourceStream(stream);
        args.SetKeepResourceStreamOpen(true);
    }
};

TEST(UserStreamWrapperTest, ResourceAdapterCopiesTheAnswersBack) {
    Warnings::ResourceSavingArgsCore untouched(u"a.png", u"res/a.png");
    ResourceSavingCallbackCoreAdapter(nullptr, nullptr).ResourceSaving(untouched);
    EXPECT_EQ(untouched.ResourceFileName(), u"a.png");
    EXPECT_EQ(untouched.ResourceStream(), nullptr);

    for (bool setUri : {false, true}) {
        SCOPED_TRACE(setUri);
        auto callback = MakeRef<ResourceCallback>();
        callback->setUri = setUri;
        Warnings::ResourceSavingArgsCore core(u"a.png", u"res/a.png");
        ResourceSavingCallbackCoreAdapter(callback, nullptr).ResourceSaving(core);
        EXPECT_EQ(core.ResourceFileName(), u"r-a.png");
        EXPECT_EQ(core.ResourceFileUri(), setUri ? u"https://cdn/x" : u"res/a.png");
        EXPECT_EQ(core.HasUserResourceFileUri(), setUri);
        EXPECT_EQ(core.ResourceStream().Get(), callback->stream.Get());
        EXPECT_TRUE(core.KeepResourceStreamOpen());
    }
}

// A callback cannot send a resource outside the resources folder.
struct EscapingCallback : IResourceSavingCallback {
    void ResourceSaving(ResourceSavingArgs& args) override { args.SetResourceFileName(u"../../etc/x.png"); }
};

TEST(UserStreamWrapperTest, ResourceAdapterRefusesAFileNameWithAPath) {
    Warnings::ResourceSavingArgsCore core(u"a.png", u"res/a.png");
    try {
        ResourceSavingCallbackCoreAdapter(MakeRef<EscapingCallback>(), nullptr).ResourceSaving(core);
        ADD_FAILURE() << "path accepted";
    } catch (const ArgumentException& e) {
        EXPECT_EQ(e.Message(), u"ResourceFileName must be a file name without path.");
    }
    EXPECT_EQ(core.ResourceFileName(), u"a.png");
}

}  // namespace
}  // namespace Quiren::Tarnel::Saving
