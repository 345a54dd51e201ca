#include "drawing/shapes/ShapeTypeLibrary.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "base/core/Exceptions.h"
#include "base/core/Format.h"
#include "drawing/shapes/ShapePr.h"
#include "tests/TestPaths.h"

namespace Quiren::Tarnel::Drawing {
namespace {

constexpr std::u16string_view kPictureFrameStart =
    u"<v:shapetype id=\"_x0000_t75\" coordsize=\"21600,21600\" o:spt=\"75\" o:preferrelative=\"t\"";

// Installs a reader for one test and takes it away again, with the parsed sets it made.
class ReaderScope {
public:
    explicit ReaderScope(ShapeTypeLibrary::ShapeTypeReader reader) {
        ShapeTypeLibrary::ClearParsedForTesting();
        previous_ = ShapeTypeLibrary::RegisterShapeTypeReader(std::move(reader));
    }
    ~ReaderScope() {
        ShapeTypeLibrary::RegisterShapeTypeReader(std::move(previous_));
        ShapeTypeLibrary::ClearParsedForTesting();
    }

private:
    ShapeTypeLibrary::ShapeTypeReader previous_;
};

TEST(ShapeTypeLibraryTest, LinesByNumber) {
    EXPECT_TRUE(ShapeTypeLibrary::GetShapeTypeXml(-2).View().starts_with(kPictureFrameStart));
    EXPECT_EQ(ShapeTypeLibrary::GetShapeTypeXml(-2), ShapeTypeLibrary::GetShapeTypeXml(75));
    EXPECT_TRUE(ShapeTypeLibrary::GetShapeTypeXml(1).View().starts_with(
        u"<v:shapetype id=\"_x0000_t1\" coordsize=\"21600,21600\" o:spt=\"1\"><v:stroke joinstyle=\"miter\" "
        u"/>"
        u"<v:path gradientshapeok=\"t\" /></v:shapetype><!--"));
    EXPECT_EQ(ShapeTypeLibrary::GetShapeTypeXml(100), u"");
    EXPECT_TRUE(ShapeTypeLibrary::GetShapeTypeXml(203).IsNull());
    EXPECT_TRUE(ShapeTypeLibrary::GetShapeTypeXml(-3).IsNull());
    // Every type names itself in its element.
    for (int32_t type : {-1, 0, 5, 136, 201, 202}) {
        const String spt = Format(u"o:spt=\"{0}\"", type);
        EXPECT_NE(ShapeTypeLibrary::GetShapeTypeXml(type).View().find(spt.View()), std::u16string_view::npos)
            << type;
    }
}

TEST(ShapeTypeLibraryTest, LinesByTrailingNumber) {
    EXPECT_EQ(ShapeTypeLibrary::GetShapeTypeXml(String(u"_x0000_t202")),
              ShapeTypeLibrary::GetShapeTypeXml(202));
    EXPECT_EQ(ShapeTypeLibrary::GetShapeTypeXml(String(u"#_x0000_t202")),
              ShapeTypeLibrary::GetShapeTypeXml(202));
    // The minus sign is no digit.
    EXPECT_EQ(ShapeTypeLibrary::GetShapeTypeXml(String(u"_x0000_t-1")), ShapeTypeLibrary::GetShapeTypeXml(1));
    EXPECT_TRUE(ShapeTypeLibrary::GetShapeTypeXml(String(u"_x0000_t")).IsNull());
    EXPECT_TRUE(ShapeTypeLibrary::GetShapeTypeXml(String(u"_x0000_t99999999999999999999")).IsNull());
    EXPECT_TRUE(ShapeTypeLibrary::GetShapeTypeXml(String()).IsNull());
}

TEST(ShapeTypeLibraryTest, ResourceIsAsciiWithCrLfLines) {
    std::ifstream file(Testing::SourceRoot() + "/resources/ShapeTypes.txt", std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    size_t lines = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        ASSERT_LT(static_cast<unsigned char>(text[i]), 0x80);
        if (text[i] == '\n') {
            ASSERT_GT(i, 0u);
            ASSERT_EQ(text[i - 1], '\r');
            ++lines;
        }
    }
    EXPECT_EQ(lines, 205u);
    EXPECT_TRUE(text.ends_with("\r\n"));
}

TEST(ShapeTypeLibraryTest, ParsedSetsComeFromTheRegisteredReaderOnce) {
    {
        ReaderScope none{ShapeTypeLibrary::ShapeTypeReader()};
        EXPECT_EQ(ShapeTypeLibrary::GetShapeTypePr(1), nullptr);
    }
    int32_t calls = 0;
    ReaderScope scope{[&calls](const String& definition) {
        ++calls;
        if (definition.View().find(u"o:spt=\"4\"") != std::u16string_view::npos)
            throw FormatException(u"bad definition");
        Ref<ShapePr> pr = ShapePr::Create();
        pr->SetAttr(ShapePr::kCoordSizeWidth, AttrValue::FromInt32(1000));
        return pr;
    }};
    const ShapePr* first = ShapeTypeLibrary::GetShapeTypePr(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ShapeTypeLibrary::GetShapeTypePr(1), first);
    EXPECT_EQ(first->FetchAttr(ShapePr::kCoordSizeWidth).AsInt32(), 1000);
    EXPECT_EQ(ShapeTypeLibrary::GetShapeTypePr(100), nullptr);
    EXPECT_EQ(ShapeTypeLibrary::GetShapeTypePr(300), nullptr);
    // A definition that fails to parse stays absent without another try.
    EXPECT_EQ(ShapeTypeLibrary::GetShapeTypePr(4), nullptr);
    EXPECT_EQ(ShapeTypeLibrary::GetShapeTypePr(4), nullptr);
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace Quiren::Tarnel::Drawing
