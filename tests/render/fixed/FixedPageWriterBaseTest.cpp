#include "render/fixed/FixedPageWriterBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/core/MemoryStream.h"
#include "model/document/Document.h"
#include "model/document/PageLayoutHook.h"
#include "model/document/SaveInfo.h"
#include "model/formatting/pagesetup/PageSetup.h"
#include "model/nodes/Section.h"
#include "model/properties/BuiltInDocumentProperties.h"
#include "model/properties/CustomDocumentProperties.h"
#include "model/rw/BuildVersionInfo.h"
#include "model/saving/PdfSaveOptions.h"
#include "model/saving/SaveOutputParameters.h"
#include "model/saving/SvgSaveOptions.h"
#include "model/saving/TxtSaveOptions.h"
#include "model/saving/XpsSaveOptions.h"
#include "render/xaml/XamlOptionsCore.h"

namespace Quiren::Tarnel::Rendering {
namespace {

// Three pages of A4; booklet sides record what they were asked for.
class FakeBuilder : public LayoutZunBuilder {
public:
    using LayoutZunBuilder::LayoutZunBuilder;
    std::vector<std::string>* calls = nullptr;
    int32_t PageCount() const override { return 3; }
    Ref<ZunPage> BuildPage(int32_t pageIndex) override {
        return MakeRef<ZunPage>(pageIndex, Quiren::Drawing::SizeF{595, 842});
    }
    Ref<ZunPage> BuildBookletPage(const Layout::BookletSignature& signature, Quiren::Drawing::SizeF sheetSize,
                                  int32_t paperTray) override {
        calls->push_back("sheet " + std::to_string(signature.Page0()) + "/" +
                         std::to_string(signature.Page1()) + " tray " + std::to_string(paperTray));
        return LayoutZunBuilder::BuildBookletPage(signature, sheetSize, paperTray);
    }
};

// Records the calls the base makes.
class FakeWriter : public FixedPageWriterBase {
public:
    std::vector<std::string> calls;
    std::vector<Quiren::Drawing::SizeF> sizes;
    Ref<Common::DocumentInfo> info;
    Ref<Saving::SaveOutputParameters> result =
        MakeRef<Saving::SaveOutputParameters>(String(u"application/x-fake"));

protected:
    Ref<LayoutZunBuilder> CreateLayoutZunBuilder(SaveInfo& saveInfo) override {
        calls.push_back("builder");
        auto builder = MakeRef<FakeBuilder>(saveInfo.Document());
        builder->calls = &calls;
        return builder;
    }
    void DoStartDocument(SaveInfo&, Common::DocumentInfo& documentInfo) override {
        calls.push_back("start");
        info = Ref<Common::DocumentInfo>(&documentInfo);
    }
    void DoRenderPage(ZunPage& page) override {
        calls.push_back("page " + std::to_string(page.PageIndex()));
        sizes.push_back(page.Size());
    }
    Ref<Saving::SaveOutputParameters> DoEndDocument() override {
        calls.push_back("end");
        return result;
    }
};

TEST(FixedPageWriterBaseTest, RendersThePageSetInItsOrderBetweenStartAndEnd) {
    auto document = MakeRef<Document>();
    auto options = MakeRef<Saving::PdfSaveOptions>();
    options->SetPageSet(MakeRef<Saving::PageSet>(std::vector<int32_t>{2, 0}));
    options->SetExportGeneratorName(false);
    auto stream = MemoryStream::Create();
    SaveInfo saveInfo(*document, stream.Get(), u"", *options);
    auto writer = MakeRef<FakeWriter>();
    Ref<Saving::SaveOutputParameters> result = writer->SaveToStream(saveInfo);
    EXPECT_EQ(result.Get(), writer->result.Get());
    EXPECT_EQ(writer->calls, (std::vector<std::string>{"builder", "start", "page 2", "page 0", "end"}));
    EXPECT_TRUE(writer->info->GeneratorName().IsNull());
}

// Puts back the page-layout hook a test replaced.
class HookGuard {
public:
    explicit HookGuard(PageLayoutHook::Builder builder)
        : previous_(PageLayoutHook::Set(std::move(builder))) {}
    ~HookGuard() { PageLayoutHook::Set(std::move(previous_)); }
    HookGuard(const HookGuard&) = delete;
    HookGuard& operator=(const HookGuard&) = delete;

private:
    PageLayoutHook::Builder previous_;
};

TEST(FixedPageWriterBaseTest, LaysTheDocumentOutThroughTheHookFirst) {
    auto document = MakeRef<Document>();
    auto options = MakeRef<Saving::XpsSaveOptions>();
    options->SetOptimizeOutput(true);
    SaveInfo saveInfo(*document, nullptr, u"", *options);
    auto writer = MakeRef<FakeWriter>();
    Document* laidOut = nullptr;
    HookGuard guard([&](Document& target) {
        laidOut = &target;
        writer->calls.push_back("layout");
    });
    (void)writer->SaveToStream(saveInfo);
    EXPECT_EQ(laidOut, document.Get());
    EXPECT_EQ(writer->calls,
              (std::vector<std::string>{"layout", "builder", "start", "page 0", "page 1", "page 2", "end"}));
}

TEST(FixedPageWriterBaseTest, BookFoldDocumentsGiveOneOutputPagePerSheetSide) {
    auto document = MakeRef<Document>();
    PageSetup& pageSetup = *document->FirstSection()->PageSetup();
    pageSetup.SetPageWidth(600);
    pageSetup.SetPageHeight(800);
    pageSetup.SetOtherPagesTray(7);
    auto options = MakeRef<Saving::PdfSaveOptions>();
    // Options that do not ask for booklets print the pages of a book-fold document as they are.
    pageSetup.SetMultiplePages(MultiplePagesType::BookFoldPrinting);
    EXPECT_FALSE(FixedPageWriterBase::IsBookletRequired(*options));
    options->SetPageSet(MakeRef<Saving::PageSet>(std::vector<int32_t>{1}));
    {
        SaveInfo saveInfo(*document, nullptr, u"", *options);
        auto writer = MakeRef<FakeWriter>();
        (void)writer->SaveToStream(saveInfo);
        EXPECT_EQ(writer->calls, (std::vector<std::string>{"builder", "start", "page 1", "end"}));
    }
    // Booklets take every page, whatever the page set: three pages fill one sheet, the fourth half
    // is blank.
    options->SetUseBookFoldPrintingSettings(true);
    EXPECT_TRUE(FixedPageWriterBase::IsBookletRequired(*options));
    SaveInfo saveInfo(*document, nullptr, u"", *options);
    auto writer = MakeRef<FakeWriter>();
    (void)writer->SaveToStream(saveInfo);
    EXPECT_EQ(writer->calls, (std::vector<std::string>{"builder", "start", "sheet 3/0 tray 7", "page -1",
                                                       "sheet 1/2 tray 7", "page -1", "end"}));
    ASSERT_EQ(writer->sizes.size(), 2u);
    EXPECT_EQ(writer->sizes[0], (Quiren::Drawing::SizeF{1200, 800}));
    // Reverse book-fold swaps the halves; XPS options ask the same way.
    pageSetup.SetMultiplePages(MultiplePagesType::BookFoldPrintingReverse);
    auto xps = MakeRef<Saving::XpsSaveOptions>();
    xps->SetUseBookFoldPrintingSettings(true);
    SaveInfo xpsInfo(*document, nullptr, u"", *xps);
    auto xpsWriter = MakeRef<FakeWriter>();
    (void)xpsWriter->SaveToStream(xpsInfo);
    EXPECT_EQ(xpsWriter->calls[2], "sheet 0/3 tray 7");
    // Other fixed-page options never ask for booklets.
    EXPECT_FALSE(FixedPageWriterBase::IsBookletRequired(*MakeRef<Saving::SvgSaveOptions>()));
}

TEST(FixedPageWriterBaseTest, OptionsOfAnotherKindRenderEveryPage) {
    auto document = MakeRef<Document>();
    auto options = MakeRef<Saving::TxtSaveOptions>();
    SaveInfo saveInfo(*document, nullptr, u"", *options);
    auto writer = MakeRef<FakeWriter>();
    (void)writer->SaveToStream(saveInfo);
    EXPECT_EQ(writer->calls,
              (std::vector<std::string>{"builder", "start", "page 0", "page 1", "page 2", "end"}));
    EXPECT_EQ(writer->info->GeneratorName(), BuildVersionInfo::ProducerText());
}

TEST(FixedPageWriterBaseTest, CreateDocumentInfoMapsTheProperties) {
    auto document = MakeRef<Document>();
    Properties::BuiltInDocumentProperties& builtIn = *document->BuiltInDocumentProperties();
    builtIn.SetTitle(u"T");
    builtIn.SetComments(u"about it");
    builtIn.SetLastSavedBy(u"Ann");
    builtIn.SetRevisionNumber(42);
    builtIn.SetNameOfApplication(u"Editor");
    builtIn.SetCreatedTime(DateTime(2024, 5, 6));
    document->CustomDocumentProperties()->Add(u"Client", String(u"Acme"));

    Ref<Common::DocumentInfo> info =
        FixedPageWriterBase::CreateDocumentInfo(builtIn, document->CustomDocumentProperties(), false, false);
    EXPECT_EQ(info->Title(), u"T");
    EXPECT_EQ(info->Description(), u"about it");
    EXPECT_EQ(info->LastModifiedBy(), u"Ann");
    EXPECT_EQ(info->Revision(), u"42");
    EXPECT_EQ(info->Creator(), u"Editor");
    EXPECT_EQ(info->CreationDate(), DateTime(2024, 5, 6));
    EXPECT_TRUE(info->GeneratorName().IsNull());
    EXPECT_EQ(info->CustomProperties().Count(), 0);

    info = FixedPageWriterBase::CreateDocumentInfo(builtIn, document->CustomDocumentProperties(), true, true);
    EXPECT_EQ(info->GeneratorName(), BuildVersionInfo::ProducerText());
    EXPECT_NE(info->CustomProperties().Get(u"client"), nullptr);
}

TEST(FixedPageWriterBaseTest, ResolvesDefaultResourcesFolderAndAlias) {
    struct Row {
        const char16_t* folder;
        const char16_t* alias;
        const char16_t* fileName;
        const char16_t* expectedFolder;
        const char16_t* expectedAlias;
    };
    const Row rows[] = {
        {u"", u"", u"/t/a.svg", u"/t/a", u"/t/a"},  {u"res", u"", u"/t/a.svg", u"res", u"res"},
        {u"res", u"", u"", u"res", u"res"},         {u"", u"", u"", u"", u""},
        {u"", u"web", u"out.html", u"out", u"web"}, {u"", u"", u"name", u"name", u"name"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::u16string(row.fileName).size());
        String folder{std::u16string_view(row.folder)}, alias{std::u16string_view(row.alias)};
        FixedPageWriterBase::ResolveDefaultResourcesFolderAndAlias(folder, alias,
                                                                   String(std::u16string_view(row.fileName)));
        EXPECT_EQ(folder, String(std::u16string_view(row.expectedFolder)));
        EXPECT_EQ(alias, String(std::u16string_view(row.expectedAlias)));
    }
}

TEST(FixedPageWriterBaseTest, ResolvesTheFoldersOfAWritersOptions) {
    auto document = MakeRef<Document>();
    auto options = MakeRef<::Quiren::Rendering::Xaml::XamlOptionsCore>(document->RenderingContext());
    FixedPageWriterBase::ResolveDefaultResourcesFolderAndAlias(*options, u"/t/a.xaml");
    EXPECT_EQ(options->ResourcesFolderPath(), u"/t/a");
    EXPECT_EQ(options->ResourcesFolderAlias(), u"/t/a");
    options->SetResourcesFolderAlias(u"web");
    FixedPageWriterBase::ResolveDefaultResourcesFolderAndAlias(*options, u"/u/b.xaml");
    EXPECT_EQ(options->ResourcesFolderPath(), u"/t/a");
    EXPECT_EQ(options->ResourcesFolderAlias(), u"web");
}

}  // namespace
}  // namespace Quiren::Tarnel::Rendering
