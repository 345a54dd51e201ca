#include "model/saving/FileFormatUtil.h"

#include <array>
#include <string_view>

#include "base/core/Enum.h"
#include "base/core/Format.h"
#include "base/util/StringViewUtil.h"

namespace Quiren::Tarnel {

namespace {

using Drawing::ImageType;

// One row per document format. A row whose save or load side is Unknown exists only in the
// other direction; `byExtension` marks the row an extension lookup answers with, so that ".xml"
// means Flat OPC and ".html" flow HTML. Alias rows for other spellings come last.
struct FormatRow {
    SaveFormat save;
    LoadFormat load;
    FileFormat file;
    std::u16string_view extension;
    std::u16string_view contentType;
    bool byExtension;
};

constexpr std::u16string_view kDocxType =
    u"application/vnd.openxmlformats-officedocument.wordprocessingml.document";
constexpr std::u16string_view kDocmType = u"application/vnd.ms-word.document.macroEnabled.12";
constexpr std::u16string_view kDotxType =
    u"application/vnd.openxmlformats-officedocument.wordprocessingml.template";
constexpr std::u16string_view kDotmType = u"application/vnd.ms-word.template.macroEnabled.12";

constexpr FormatRow kFormats[] = {
    {SaveFormat::Doc, LoadFormat::Doc, FileFormat::Doc, u".doc", u"", true},
    {SaveFormat::Dot, LoadFormat::Dot, FileFormat::Dot, u".dot", u"", true},
    {SaveFormat::Unknown, LoadFormat::DocPreWord60, FileFormat::DocPreWord97, u".doc", u"", false},
    {SaveFormat::Docx, LoadFormat::Docx, FileFormat::Docx, u".docx", kDocxType, true},
    {SaveFormat::Docm, LoadFormat::Docm, FileFormat::Docm, u".docm", kDocmType, true},
    {SaveFormat::Dotx, LoadFormat::Dotx, FileFormat::Dotx, u".dotx", kDotxType, true},
    {SaveFormat::Dotm, LoadFormat::Dotm, FileFormat::Dotm, u".dotm", kDotmType, true},
    {SaveFormat::FlatOpc, LoadFormat::FlatOpc, FileFormat::FlatOpc, u".xml", kDocxType, true},
    {SaveFormat::FlatOpcMacroEnabled, LoadFormat::FlatOpcMacroEnabled, FileFormat::FlatOpcMacroEnabled,
     u".xml", kDocmType, false},
    {SaveFormat::FlatOpcTemplate, LoadFormat::FlatOpcTemplate, FileFormat::FlatOpcTemplate, u".xml",
     kDotxType, false},
    {SaveFormat::FlatOpcTemplateMacroEnabled, LoadFormat::FlatOpcTemplateMacroEnabled,
     FileFormat::FlatOpcTemplateMacroEnabled, u".xml", kDotmType, false},
    {SaveFormat::Rtf, LoadFormat::Rtf, FileFormat::Rtf, u".rtf", u"", true},
    {SaveFormat::WordML, LoadFormat::WordML, FileFormat::WordML, u".xml", u"", false},
    {SaveFormat::Pdf, LoadFormat::Pdf, FileFormat::Pdf, u".pdf", u"", true},
    {SaveFormat::Xps, LoadFormat::Unknown, FileFormat::Xps, u".xps", u"", true},
    {SaveFormat::XamlFixed, LoadFormat::Unknown, FileFormat::XamlFixed, u".xaml", u"", false},
    {SaveFormat::Svg, LoadFormat::Unknown, FileFormat::Svg, u".svg", u"", true},
    {SaveFormat::HtmlFixed, LoadFormat::Unknown, FileFormat::HtmlFixed, u".html", u"", false},
    {SaveFormat::OpenXps, LoadFormat::Unknown, FileFormat::OpenXps, u".oxps", u"", true},
    {SaveFormat::Ps, LoadFormat::Unknown, FileFormat::Ps, u".ps", u"", true},
    {SaveFormat::Pcl, LoadFormat::Unknown, FileFormat::Pcl, u".pcl", u"", true},
    {SaveFormat::Html, LoadFormat::Html, FileFormat::Html, u".html", u"", true},
    {SaveFormat::Mhtml, LoadFormat::Mhtml, FileFormat::Mhtml, u".mht", u"", true},
    {SaveFormat::Epub, LoadFormat::Epub, FileFormat::Epub, u".epub", u"", true},
    {SaveFormat::Azw3, LoadFormat::Azw3, FileFormat::Azw3, u".azw3", u"", true},
    {SaveFormat::Mobi, LoadFormat::Mobi, FileFormat::Mobi, u".mobi", u"", true},
    {SaveFormat::Odt, LoadFormat::Odt, FileFormat::Odt, u".odt", u"", true},
    {SaveFormat::Ott, LoadFormat::Ott, FileFormat::Ott, u".ott", u"", true},
    {SaveFormat::Text, LoadFormat::Text, FileFormat::Txt, u".txt", u"", true},
    {SaveFormat::XamlFlow, LoadFormat::Unknown, FileFormat::XamlFlow, u".xaml", u"", true},
    {SaveFormat::XamlFlowPack, LoadFormat::Unknown, FileFormat::XamlFlowPack, u".zip", u"", false},
    {SaveFormat::Markdown, LoadFormat::Markdown, FileFormat::Markdown, u".md", u"", true},
    {SaveFormat::Xlsx, LoadFormat::Unknown, FileFormat::Xlsx, u".xlsx", u"", true},
    {SaveFormat::Docling, LoadFormat::Unknown, FileFormat::Docling, u".json", u"", true},
    {SaveFormat::Tiff, LoadFormat::Unknown, FileFormat::Tiff, u".tiff", u"", true},
    {SaveFormat::Png, LoadFormat::Unknown, FileFormat::Png, u".png", u"", true},
    {SaveFormat::Bmp, LoadFormat::Unknown, FileFormat::Bmp, u".bmp", u"", true},
    {SaveFormat::Emf, LoadFormat::Unknown, FileFormat::Emf, u".emf", u"", true},
    {SaveFormat::Jpeg, LoadFormat::Unknown, FileFormat::Jpeg, u".jpeg", u"", true},
    {SaveFormat::Gif, LoadFormat::Unknown, FileFormat::Gif, u".gif", u"", true},
    {SaveFormat::Eps, LoadFormat::Unknown, FileFormat::Eps, u".eps", u"", true},
    {SaveFormat::WebP, LoadFormat::Unknown, FileFormat::WebP, u".webp", u"", true},
    {SaveFormat::Unknown, LoadFormat::MsWorks, FileFormat::MsWorks, u".wps", u"", false},
    {SaveFormat::Unknown, LoadFormat::Chm, FileFormat::Chm, u".chm", u"", false},
    {SaveFormat::Unknown, LoadFormat::Xml, FileFormat::Xml, u".xml", u"", false},
    // Other spellings of the same formats.
    {SaveFormat::Html, LoadFormat::Unknown, FileFormat::Unknown, u".htm", u"", true},
    {SaveFormat::Mhtml, LoadFormat::Unknown, FileFormat::Unknown, u".mhtml", u"", true},
    {SaveFormat::Jpeg, LoadFormat::Unknown, FileFormat::Unknown, u".jpg", u"", true},
    {SaveFormat::Tiff, LoadFormat::Unknown, FileFormat::Unknown, u".tif", u"", true},
};

struct ImageRow {
    ImageType image;
    FileFormat file;
    std::u16string_view extension;
};

constexpr ImageRow kImages[] = {
    {ImageType::Emf, FileFormat::Emf, u".emf"},    {ImageType::Wmf, FileFormat::Wmf, u".wmf"},
    {ImageType::Pict, FileFormat::Pict, u".pict"}, {ImageType::Jpeg, FileFormat::Jpeg, u".jpeg"},
    {ImageType::Png, FileFormat::Png, u".png"},    {ImageType::Bmp, FileFormat::Bmp, u".bmp"},
    {ImageType::Eps, FileFormat::Eps, u".eps"},    {ImageType::WebP, FileFormat::WebP, u".webp"},
    {ImageType::Gif, FileFormat::Gif, u".gif"},
};

const FormatRow* FindBySave(SaveFormat saveFormat) noexcept {
    if (saveFormat == SaveFormat::Unknown)
        return nullptr;
    for (const auto& row : kFormats)
        if (row.save == saveFormat)
            return &row;
    return nullptr;
}

const FormatRow* FindByLoad(LoadFormat loadFormat) noexcept {
    if (loadFormat == LoadFormat::Unknown)
        return nullptr;
    for (const auto& row : kFormats)
        if (row.load == loadFormat)
            return &row;
    return nullptr;
}

const FormatRow* FindByContentType(const String& contentType) noexcept {
    if (contentType.IsEmpty())
        return nullptr;
    for (const auto& row : kFormats)
        if (!row.contentType.empty() && StringViewUtil::EqualsIgnoreCase(row.contentType, contentType.View()))
            return &row;
    return nullptr;
}

// The member name, or the number for a value without one.
template <typename E>
String MemberName(E value) {
    String name = Enum::GetName(value);
    return name.IsNull() ? Format(u"{0}", static_cast<int32_t>(value)) : name;
}

bool IsImageSaveFormat(SaveFormat saveFormat) noexcept {
    return saveFormat >= SaveFormat::Tiff && saveFormat <= SaveFormat::WebP;
}

}  // namespace

LoadFormat FileFormatUtil::ContentTypeToLoadFormat(const String& contentType) {
    const FormatRow* row = FindByContentType(contentType);
    return row ? row->load : LoadFormat::Unknown;
}

SaveFormat FileFormatUtil::ContentTypeToSaveFormat(const String& contentType) {
    const FormatRow* row = FindByContentType(contentType);
    return row ? row->save : SaveFormat::Unknown;
}

String FileFormatUtil::LoadFormatToExtension(LoadFormat loadFormat) {
    const FormatRow* row = FindByLoad(loadFormat);
    return row ? String(row->extension) : String::Empty();
}

String FileFormatUtil::SaveFormatToExtension(SaveFormat saveFormat) {
    const FormatRow* row = FindBySave(saveFormat);
    return row ? String(row->extension) : String::Empty();
}

SaveFormat FileFormatUtil::ExtensionToSaveFormat(const String& extension) {
    std::u16string_view name = extension.View();
    if (!name.empty() && name.front() == u'.')
        name.remove_prefix(1);
    if (name.empty())
        return SaveFormat::Unknown;
    for (const auto& row : kFormats)
        if (row.byExtension && StringViewUtil::EqualsIgnoreCase(row.extension.substr(1), name))
            return row.save;
    return SaveFormat::Unknown;
}

LoadFormat FileFormatUtil::SaveFormatToLoadFormat(SaveFormat saveFormat) {
    const FormatRow* row = FindBySave(saveFormat);
    return row ? row->load : LoadFormat::Unknown;
}

SaveFormat FileFormatUtil::LoadFormatToSaveFormat(LoadFormat loadFormat) {
    const FormatRow* row = FindByLoad(loadFormat);
    return row ? row->save : SaveFormat::Unknown;
}

String FileFormatUtil::ImageTypeToExtension(ImageType imageType) {
    for (const auto& row : kImages)
        if (row.image == imageType)
            return String(row.extension);
    return String::Empty();
}

String FileFormatUtil::SaveFormatToString(SaveFormat saveFormat) {
    return MemberName(saveFormat);
}

bool FileFormatUtil::IsXmlBasedFormat(LoadFormat loadFormat) noexcept {
    return (loadFormat >= LoadFormat::FlatOpc && loadFormat <= LoadFormat::FlatOpcTemplateMacroEnabled) ||
           loadFormat == LoadFormat::WordML || loadFormat == LoadFormat::Xml;
}

ImageType FileFormatUtil::ToImageType(FileFormat fileFormat) noexcept {
    for (const auto& row : kImages)
        if (row.file == fileFormat)
            return row.image;
    return ImageType::Unknown;
}

FileFormat FileFormatUtil::FromImageType(ImageType imageType) noexcept {
    for (const auto& row : kImages)
        if (row.image == imageType)
            return row.file;
    return FileFormat::Unknown;
}

SaveFormat FileFormatUtil::ToSaveFormat(FileFormat fileFormat) noexcept {
    if (fileFormat == FileFormat::Unknown)
        return SaveFormat::Unknown;
    for (const auto& row : kFormats)
        if (row.file == fileFormat && IsImageSaveFormat(row.save))
            return row.save;
    return SaveFormat::Unknown;
}

FileFormat FileFormatUtil::FromSaveFormat(SaveFormat saveFormat) noexcept {
    const FormatRow* row = FindBySave(saveFormat);
    return row ? row->file : FileFormat::Unknown;
}

FileFormat FileFormatUtil::FromLoadFormat(LoadFormat loadFormat) noexcept {
    const FormatRow* row = FindByLoad(loadFormat);
    return row ? row->file : FileFormat::Unknown;
}

UnsupportedFileFormatException FileFormatUtil::UnsupportedFormatError(LoadFormat loadFormat) {
    return UnsupportedFileFormatException(
        String::Concat({u"Unsupported file format: ", MemberName(loadFormat).View()}));
}

}  // namespace Quiren::Tarnel
