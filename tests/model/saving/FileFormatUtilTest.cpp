#include "model/saving/FileFormatUtil.h"

#include <gtest/gtest.h>

namespace Quiren::Tarnel {
namespace {

using Drawing::ImageType;

TEST(FileFormatUtilTest, ImageKindsMapByMemberNotByNumber) {
    // The numbers of the two enumerations agree from Emf to Bmp only.
    const std::tuple<FileFormat, ImageType, SaveFormat> cases[] = {
        {FileFormat::Emf, ImageType::Emf, SaveFormat::Emf},
        {FileFormat::Wmf, ImageType::Wmf, SaveFormat::Unknown},
        {FileFormat::Pict, ImageType::Pict, SaveFormat::Unknown},
        {FileFormat::Jpeg, ImageType::Jpeg, SaveFormat::Jpeg},
        {FileFormat::Png, ImageType::Png, SaveFormat::Png},
        {FileFormat::Bmp, ImageType::Bmp, SaveFormat::Bmp},
        {FileFormat::Gif, ImageType::Gif, SaveFormat::Gif},
        {FileFormat::Eps, ImageType::Eps, SaveFormat::Eps},
        {FileFormat::WebP, ImageType::WebP, SaveFormat::WebP},
    };
    for (const auto& [file, image, save] : cases) {
        SCOPED_TRACE(static_cast<int>(file));
        EXPECT_EQ(FileFormatUtil::ToImageType(file), image);
        EXPECT_EQ(FileFormatUtil::FromImageType(image), file);
        EXPECT_EQ(FileFormatUtil::ToSaveFormat(file), save);
        if (save != SaveFormat::Unknown) {
            EXPECT_EQ(FileFormatUtil::FromSaveFormat(save), file);
        }
    }
    EXPECT_EQ(static_cast<int>(FileFormatUtil::ToImageType(FileFormat::Gif)), 10);
    EXPECT_EQ(static_cast<int>(FileFormatUtil::ToSaveFormat(FileFormat::Gif)), 105);
    EXPECT_EQ(static_cast<int>(FileFormatUtil::ToSaveFormat(FileFormat::Tiff)), 100);
    EXPECT_EQ(static_cast<int>(FileFormatUtil::ToSaveFormat(FileFormat::Emf)), 103);
    EXPECT_EQ(static_cast<int>(FileFormatUtil::ToSaveFormat(FileFormat::Wmf)), 0);
    for (FileFormat other : {FileFormat::Unknown, FileFormat::Tiff, FileFormat::Docx, FileFormat::Svg})
        EXPECT_EQ(FileFormatUtil::ToImageType(other), ImageType::Unknown) << static_cast<int>(other);
    EXPECT_EQ(FileFormatUtil::ToSaveFormat(FileFormat::Docx), SaveFormat::Unknown);
    EXPECT_EQ(FileFormatUtil::FromImageType(ImageType::NoImage), FileFormat::Unknown);
    EXPECT_EQ(FileFormatUtil::FromImageType(ImageType::Unknown), FileFormat::Unknown);
}

TEST(FileFormatUtilTest, UnsupportedFormatErrorNamesTheMember) {
    EXPECT_EQ(FileFormatUtil::UnsupportedFormatError(LoadFormat::Pdf).Message(),
              u"Unsupported file format: Pdf");
    EXPECT_EQ(FileFormatUtil::UnsupportedFormatError(LoadFormat::Unknown).Message(),
              u"Unsupported file format: Unknown");
    EXPECT_EQ(FileFormatUtil::UnsupportedFormatError(static_cast<LoadFormat>(99)).Message(),
              u"Unsupported file format: 99");
}

TEST(FileFormatUtilTest, EveryFormatHasAnExtensionThatLeadsBackToIt) {
    // Formats that share an extension with another: the lookup answers with the one named here.
    const std::pair<SaveFormat, SaveFormat> shared[] = {
        {SaveFormat::FlatOpcMacroEnabled, SaveFormat::FlatOpc},
        {SaveFormat::FlatOpcTemplate, SaveFormat::FlatOpc},
        {SaveFormat::FlatOpcTemplateMacroEnabled, SaveFormat::FlatOpc},
        {SaveFormat::WordML, SaveFormat::FlatOpc},
        {SaveFormat::HtmlFixed, SaveFormat::Html},
        {SaveFormat::XamlFixed, SaveFormat::XamlFlow},
        {SaveFormat::XamlFlowPack, SaveFormat::Unknown},
    };
    for (const auto& member : Enum::Members<SaveFormat>()) {
        auto format = static_cast<SaveFormat>(member.value);
        if (format == SaveFormat::Unknown)
            continue;
        String extension = FileFormatUtil::SaveFormatToExtension(format);
        SCOPED_TRACE(extension.ToUtf8());
        ASSERT_TRUE(extension.StartsWith(u'.')) << member.value;
        SaveFormat expected = format;
        for (const auto& [from, to] : shared)
            if (from == format)
                expected = to;
        EXPECT_EQ(FileFormatUtil::ExtensionToSaveFormat(extension), expected);
    }
    EXPECT_EQ(FileFormatUtil::SaveFormatToExtension(SaveFormat::Unknown), u"");
    EXPECT_EQ(FileFormatUtil::ExtensionToSaveFormat(u"DOCX"), SaveFormat::Docx);
    EXPECT_EQ(FileFormatUtil::ExtensionToSaveFormat(u"jpg"), SaveFormat::Jpeg);
    EXPECT_EQ(FileFormatUtil::ExtensionToSaveFormat(u"."), SaveFormat::Unknown);
    EXPECT_EQ(FileFormatUtil::ExtensionToSaveFormat(String()), SaveFormat::Unknown);
    EXPECT_EQ(FileFormatUtil::LoadFormatToExtension(LoadFormat::Docx), u".docx");
    EXPECT_EQ(FileFormatUtil::LoadFormatToExtension(LoadFormat::Chm), u".chm");
    EXPECT_EQ(FileFormatUtil::LoadFormatToExtension(LoadFormat::Auto), u"");
    EXPECT_EQ(FileFormatUtil::LoadFormatToExtension(LoadFormat::Unknown), u"");
}

TEST(FileFormatUtilTest, LoadAndSaveFormatsPairByMemberNotByNumber) {
    const std::pair<LoadFormat, SaveFormat> pairs[] = {
        {LoadFormat::Doc, SaveFormat::Doc},
        {LoadFormat::Docx, SaveFormat::Docx},
        {LoadFormat::FlatOpcTemplate, SaveFormat::FlatOpcTemplate},
        {LoadFormat::Pdf, SaveFormat::Pdf},
        {LoadFormat::Text, SaveFormat::Text},
        {LoadFormat::Markdown, SaveFormat::Markdown},
        {LoadFormat::Epub, SaveFormat::Epub},
        {LoadFormat::Mobi, SaveFormat::Mobi},
        {LoadFormat::Azw3, SaveFormat::Azw3},
        {LoadFormat::Odt, SaveFormat::Odt},
    };
    for (const auto& [load, save] : pairs) {
        EXPECT_EQ(FileFormatUtil::LoadFormatToSaveFormat(load), save) << static_cast<int>(load);
        EXPECT_EQ(FileFormatUtil::SaveFormatToLoadFormat(save), load) << static_cast<int>(save);
    }
    for (LoadFormat load : {LoadFormat::Auto, LoadFormat::Chm, LoadFormat::MsWorks, LoadFormat::DocPreWord60,
                            LoadFormat::Xml, LoadFormat::Unknown})
        EXPECT_EQ(FileFormatUtil::LoadFormatToSaveFormat(load), SaveFormat::Unknown)
            << static_cast<int>(load);
    for (SaveFormat save : {SaveFormat::Unknown, SaveFormat::Xps, SaveFormat::Png, SaveFormat::Xlsx})
        EXPECT_EQ(FileFormatUtil::SaveFormatToLoadFormat(save), LoadFormat::Unknown)
            << static_cast<int>(save);
    EXPECT_EQ(FileFormatUtil::FromLoadFormat(LoadFormat::Text), FileFormat::Txt);
    EXPECT_EQ(FileFormatUtil::FromLoadFormat(LoadFormat::Auto), FileFormat::Unknown);
}

TEST(FileFormatUtilTest, ContentTypesOfThePackageFormats) {
    const std::tuple<const char16_t*, LoadFormat, SaveFormat> cases[] = {
        {u"application/vnd.openxmlformats-officedocument.wordprocessingml.document", LoadFormat::Docx,
         SaveFormat::Docx},
        {u"application/vnd.ms-word.document.macroEnabled.12", LoadFormat::Docm, SaveFormat::Docm},
        {u"APPLICATION/VND.OPENXMLFORMATS-OFFICEDOCUMENT.WORDPROCESSINGML.TEMPLATE", LoadFormat::Dotx,
         SaveFormat::Dotx},
        {u"application/vnd.ms-word.template.macroEnabled.12", LoadFormat::Dotm, SaveFormat::Dotm},
        {u"text/plain", LoadFormat::Unknown, SaveFormat::Unknown},
        {u"", LoadFormat::Unknown, SaveFormat::Unknown},
    };
    for (const auto& [type, load, save] : cases) {
        String contentType{std::u16string_view(type)};
        EXPECT_EQ(FileFormatUtil::ContentTypeToLoadFormat(contentType), load) << contentType.ToUtf8();
        EXPECT_EQ(FileFormatUtil::ContentTypeToSaveFormat(contentType), save) << contentType.ToUtf8();
    }
}

TEST(FileFormatUtilTest, NamesAndKindsOfFormats) {
    EXPECT_EQ(FileFormatUtil::SaveFormatToString(SaveFormat::Docx), u"Docx");
    EXPECT_EQ(FileFormatUtil::SaveFormatToString(SaveFormat::FlatOpcMacroEnabled), u"FlatOpcMacroEnabled");
    EXPECT_EQ(FileFormatUtil::SaveFormatToString(static_cast<SaveFormat>(999)), u"999");
    EXPECT_EQ(FileFormatUtil::ImageTypeToExtension(ImageType::Png), u".png");
    EXPECT_EQ(FileFormatUtil::ImageTypeToExtension(ImageType::Gif), u".gif");
    EXPECT_EQ(FileFormatUtil::ImageTypeToExtension(ImageType::NoImage), u"");
    EXPECT_EQ(FileFormatUtil::ImageTypeToExtension(ImageType::Unknown), u"");
    for (LoadFormat xml :
         {LoadFormat::FlatOpc, LoadFormat::FlatOpcTemplateMacroEnabled, LoadFormat::WordML, LoadFormat::Xml})
        EXPECT_TRUE(FileFormatUtil::IsXmlBasedFormat(xml)) << static_cast<int>(xml);
    for (LoadFormat other : {LoadFormat::Docx, LoadFormat::Html, LoadFormat::Rtf, LoadFormat::Auto})
        EXPECT_FALSE(FileFormatUtil::IsXmlBasedFormat(other)) << static_cast<int>(other);
}

}  // namespace
}  // namespace Quiren::Tarnel
