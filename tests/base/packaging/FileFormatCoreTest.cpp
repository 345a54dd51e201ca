#include "base/packaging/FileFormatCore.h"

#include <gtest/gtest.h>

namespace Quiren::Common {
namespace {

TEST(FileFormatCoreTest, LookupsFollowTheFirstRegistration) {
    struct Case {
        const char16_t* key;
        FileFormat format;
    };
    for (Case c :
         {Case{u".DOCX", FileFormat::Docx}, Case{u"docx", FileFormat::Docx}, Case{u"DocX", FileFormat::Docx},
          Case{u"", FileFormat::Unknown}, Case{u"abc", FileFormat::Unknown}, Case{u"xml", FileFormat::WordML},
          Case{u"doc", FileFormat::Doc}, Case{u"html", FileFormat::Html}, Case{u"xaml", FileFormat::XamlFlow},
          Case{u"fopc", FileFormat::FlatOpc}}) {
        EXPECT_EQ(FileFormatCore::FromExt(String(std::u16string_view(c.key))), c.format)
            << String(std::u16string_view(c.key)).ToUtf8();
    }
    EXPECT_EQ(FileFormatCore::FromExt(String()), FileFormat::Unknown);
    EXPECT_EQ(FileFormatCore::FromContentType(u"TEXT/HTML"), FileFormat::Html);
    EXPECT_EQ(FileFormatCore::FromContentType(u"text/xml"), FileFormat::Xml);
    EXPECT_EQ(FileFormatCore::FromContentType(u"application/xml"), FileFormat::Xml);
    EXPECT_EQ(FileFormatCore::FromContentType(u"application/msword"), FileFormat::Doc);
    EXPECT_EQ(FileFormatCore::FromContentType(u"application/xaml+xml"), FileFormat::XamlFlow);
}

TEST(FileFormatCoreTest, CanonicalValuesAndNames) {
    EXPECT_EQ(FileFormatCore::ToExt(FileFormat::Jpeg), u"jpeg");
    EXPECT_EQ(FileFormatCore::ToExt(FileFormat::Tiff), u"tif");
    EXPECT_EQ(FileFormatCore::ToExt(FileFormat::Markdown), u"md");
    EXPECT_TRUE(FileFormatCore::ToExt(FileFormat::Xml).IsNull());
    EXPECT_EQ(FileFormatCore::ToString(FileFormat::Mov), u"QuickTimeMovie");
    EXPECT_EQ(FileFormatCore::ToString(FileFormat::MsWorks), u"Wps");
    EXPECT_EQ(FileFormatCore::ToString(FileFormat::OpenXps), u"Oxps");
    EXPECT_EQ(FileFormatCore::ToString(FileFormat::Markdown), u"Md");
    EXPECT_TRUE(FileFormatCore::ToString(FileFormat::Unknown).IsNull());
    for (FileFormat f : {FileFormat::DocPreWord97, FileFormat::HtmlFixed, FileFormat::MsWorks}) {
        EXPECT_TRUE(FileFormatCore::ToContentType(f).IsNull());
    }
}

}  // namespace
}  // namespace Quiren::Common
