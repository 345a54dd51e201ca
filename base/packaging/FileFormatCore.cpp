#include "base/packaging/FileFormatCore.h"

#include <initializer_list>
#include <map>
#include <string_view>

namespace Quiren::Common {
namespace {

struct Row {
    FileFormat format;
    std::u16string_view name;
    std::initializer_list<std::u16string_view> contentTypes;
    std::initializer_list<std::u16string_view> extensions;
};

struct IgnoreCase {
    bool operator()(const String& a, const String& b) const noexcept {
        return String::CompareOrdinalIgnoreCase(a, b) < 0;
    }
};

struct Tables {
    std::map<int32_t, String> names;
    std::map<int32_t, String> contentTypes;
    std::map<int32_t, String> extensions;
    std::map<String, FileFormat, IgnoreCase> byContentType;
    std::map<String, FileFormat, IgnoreCase> byExtension;
};

const Tables& GetTables() {
    static const Tables tables = [] {
        using F = FileFormat;
        // Registration order decides which code a shared key resolves to.
        const Row rows[] = {
            {F::Xml, u"Xml", {u"text/xml", u"application/xml"}, {}},
            {F::Tiff, u"Tiff", {u"image/tiff"}, {u"tif", u"tiff"}},
            {F::Bmp, u"Bmp", {u"image/bmp"}, {u"bmp"}},
            {F::Png, u"Png", {u"image/png"}, {u"png"}},
            {F::Jpeg, u"Jpeg", {u"image/jpeg"}, {u"jpeg", u"jpg"}},
            {F::Emf, u"Emf", {u"image/x-emf"}, {u"emf"}},
            {F::Wmf, u"Wmf", {u"image/x-wmf"}, {u"wmf"}},
            {F::Pict, u"Pict", {u"image/x-pict"}, {u"pict", u"pct"}},
            {F::Gif, u"Gif", {u"image/gif"}, {u"gif"}},
            {F::WebP, u"WebP", {u"image/webp"}, {u"webp"}},
            {F::Xps, u"Xps", {u"application/vnd.ms-xpsdocument"}, {u"xps"}},
            {F::OpenXps, u"Oxps", {u"application/oxps"}, {u"oxps"}},
            {F::Pdf, u"Pdf", {u"application/pdf"}, {u"pdf"}},
            {F::Ps, u"Ps", {u"application/postscript"}, {u"ps"}},
            {F::Eps, u"Eps", {u"image/x-eps"}, {u"eps"}},
            {F::Pcl, u"Pcl", {u"application/pcl"}, {u"pcl"}},
            {F::Svg, u"Svg", {u"image/svg+xml"}, {u"svg"}},
            {F::Epub, u"Epub", {u"application/epub+zip"}, {u"epub"}},
            {F::Azw3, u"Azw3", {u"application/x-mobi8-ebook"}, {u"azw3"}},
            {F::Html, u"Html", {u"text/html"}, {u"html", u"htm", u"xhtml"}},
            {F::HtmlFixed, u"HtmlFixed", {}, {u"html"}},
            {F::Txt, u"Txt", {u"text/plain"}, {u"txt"}},
            {F::Markdown,
             u"Md",
             {u"text/markdown"},
             {u"md", u"markdown", u"markdn", u"mdown", u"mdwn", u"mkdn", u"mkd"}},
            {F::Doc, u"Doc", {u"application/msword"}, {u"doc"}},
            {F::Dot, u"Dot", {u"application/msword"}, {u"dot"}},
            {F::DocPreWord97, u"DocPreWord97", {}, {u"doc"}},
            {F::Rtf, u"Rtf", {u"application/rtf"}, {u"rtf"}},
            {F::WordML, u"WordML", {u"text/xml"}, {u"wml", u"wordml", u"xml"}},
            {F::Mhtml, u"Mhtml", {u"multipart/related"}, {u"mht", u"mhtml", u"mhtm", u"msg", u"eml"}},
            {F::Mobi, u"Mobi", {u"application/x-mobipocket-ebook"}, {u"mobi", u"prc"}},
            {F::Chm, u"Chm", {u"application/vnd.ms-htmlhelp"}, {u"chm"}},
            {F::Docx,
             u"Docx",
             {u"application/vnd.openxmlformats-officedocument.wordprocessingml.document"},
             {u"docx"}},
            {F::Docm, u"Docm", {u"application/vnd.ms-word.document.macroEnabled.12"}, {u"docm"}},
            {F::Dotx,
             u"Dotx",
             {u"application/vnd.openxmlformats-officedocument.wordprocessingml.template"},
             {u"dotx"}},
            {F::Dotm, u"Dotm", {u"application/vnd.ms-word.template.macroEnabled.12"}, {u"dotm"}},
            {F::Odt, u"Odt", {u"application/vnd.oasis.opendocument.text"}, {u"odt"}},
            {F::Ott, u"Ott", {u"application/vnd.oasis.opendocument.text-template"}, {u"ott"}},
            {F::FlatOpc,
             u"FlatOpc",
             {u"application/vnd.openxmlformats-officedocument.wordprocessingml.document+xml"},
             {u"fopc"}},
            {F::FlatOpcMacroEnabled,
             u"FlatOpcMacroEnabled",
             {u"application/vnd.ms-word.document.macroEnabled.main+xml"},
             {u"fopc"}},
            {F::FlatOpcTemplate,
             u"FlatOpcTemplate",
             {u"application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml"},
             {u"fopc"}},
            {F::FlatOpcTemplateMacroEnabled,
             u"FlatOpcTemplateMacroEnabled",
             {u"application/vnd.ms-word.template.macroEnabledTemplate.main+xml"},
             {u"fopc"}},
            {F::XamlFlow, u"XamlFlow", {u"application/xaml+xml"}, {u"xaml"}},
            {F::XamlFlowPack, u"XamlFlowPack", {u"application/xaml+xml"}, {u"xamlpack"}},
            {F::XamlFixed, u"XamlFixed", {u"application/xml"}, {u"xaml"}},
            {F::Mov, u"QuickTimeMovie", {u"application/movie"}, {u"mov"}},
            {F::Ico, u"Ico", {u"image/x-icon"}, {u"ico"}},
            {F::Odttf,
             u"Odttf",
             {u"application/vnd.openxmlformats-officedocument.obfuscatedFont"},
             {u"odttf"}},
            {F::Xlsx,
             u"Xlsx",
             {u"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"},
             {u"xlsx"}},
            {F::MsWorks, u"Wps", {}, {u"wps"}},
            {F::Docling, u"Docling", {u"application/json"}, {u"json"}},
        };
        Tables t;
        for (const Row& row : rows) {
            auto code = static_cast<int32_t>(row.format);
            t.names.emplace(code, String(row.name));
            for (auto type : row.contentTypes) {
                t.contentTypes.emplace(code, String(type));
                t.byContentType.emplace(String(type), row.format);
            }
            for (auto ext : row.extensions) {
                t.extensions.emplace(code, String(ext));
                t.byExtension.emplace(String(ext), row.format);
            }
        }
        return t;
    }();
    return tables;
}

String Lookup(const std::map<int32_t, String>& map, FileFormat format) {
    auto it = map.find(static_cast<int32_t>(format));
    return it == map.end() ? String() : it->second;
}

FileFormat Lookup(const std::map<String, FileFormat, IgnoreCase>& map, const String& key) {
    if (key.IsEmpty())
        return FileFormat::Unknown;
    auto it = map.find(key);
    return it == map.end() ? FileFormat::Unknown : it->second;
}

}  // namespace

FileFormat FileFormatCore::FromContentType(const String& contentType) {
    return Lookup(GetTables().byContentType, contentType);
}

FileFormat FileFormatCore::FromExt(const String& extension) {
    return Lookup(GetTables().byExtension, extension.StartsWith(u'.') ? extension.Substring(1) : extension);
}

String FileFormatCore::ToContentType(FileFormat format) {
    return Lookup(GetTables().contentTypes, format);
}
String FileFormatCore::ToExt(FileFormat format) {
    return Lookup(GetTables().extensions, format);
}
String FileFormatCore::ToString(FileFormat format) {
    return Lookup(GetTables().names, format);
}

}  // namespace Quiren::Common
