#include "model/validation/ValidationFonts.h"

#include <gtest/gtest.h>

#include "model/document/Document.h"

namespace Quiren::Tarnel {
namespace {

// Start-up registers the documents' own fonts: a font the document finds covers what it has
// glyphs for and measures text; a font it does not find covers nothing and measures 0.
TEST(ValidationFontsTest, TheRegisteredFontsAreTheDocumentsOwn) {
    IValidationFonts* fonts = GetValidationFonts();
    ASSERT_NE(fonts, nullptr);
    auto doc = MakeRef<Document>();
    EXPECT_TRUE(fonts->HasGlyphs(*doc, u"DejaVu Sans", u"abc"));
    EXPECT_FALSE(fonts->HasGlyphs(*doc, u"DejaVu Sans", u"a\U0010FFFD"));
    EXPECT_FALSE(fonts->HasGlyphs(*doc, u"No Such Face", u"a"));
    EXPECT_GT(fonts->MeasureText(*doc, u"DejaVu Sans", 10, false, false, u"abc"), 0.0);
    EXPECT_EQ(fonts->MeasureText(*doc, u"No Such Face", 10, false, false, u"abc"), 0.0);
}

}  // namespace
}  // namespace Quiren::Tarnel
