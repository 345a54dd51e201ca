#include "render/htmlfixed/HtmlFixedOptionsCore.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "model/document/Document.h"
#include "model/saving/HtmlFixedSaveOptions.h"

namespace Quiren::Rendering::HtmlFixed {
namespace {

using namespace Tarnel::Saving;

TEST(HtmlFixedOptionsCoreTest, ToCoreConvertsAndChecks) {
    auto document = MakeRef<Tarnel::Document>();
    auto options = MakeRef<HtmlFixedSaveOptions>();
    options->SetCssClassNamesPrefix(u"..my");
    options->SetFontFormat(ExportFontFormat::Ttf);
    options->SetPageHorizontalAlignment(HtmlFixedPageHorizontalAlignment::Right);
    options->SetPageMargins(4.5);
    options->SetExportEmbeddedCss(true);
    Ref<HtmlFixedOptionsCore> core = options->ToCore(*document);
    EXPECT_EQ(core->CssClassNamesPrefix(), u"my");
    EXPECT_EQ(core->FontFormat(), 1);
    EXPECT_EQ(core->PageHorizontalAlignment(), 2);
    EXPECT_EQ(core->PageMargins(), 4.5);
    EXPECT_TRUE(core->ExportEmbeddedCss());
    EXPECT_TRUE(core->ExportEmbeddedSvg());
    EXPECT_TRUE(core->ShowPageBorder());
    EXPECT_EQ(core->Encoding().GetPreamble().Length(), 3);
    EXPECT_TRUE(core->WorkAroundCssFontFaceResolution());
    EXPECT_EQ(options->ToCore(*document)->CssClassNamesPrefix(), u"my");

    auto fresh = MakeRef<HtmlFixedOptionsCore>(document->RenderingContext());
    EXPECT_EQ(fresh->CssClassNamesPrefix(), u"qn");
    EXPECT_TRUE(fresh->ExportEmbeddedCss());
    EXPECT_EQ(fresh->PageHorizontalAlignment(), 1);
    EXPECT_THROW(fresh->SetEncoding(nullptr), ArgumentNullException);
}

}  // namespace
}  // namespace Quiren::Rendering::HtmlFixed
