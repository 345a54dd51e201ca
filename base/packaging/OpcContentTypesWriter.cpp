#include "base/packaging/OpcContentTypesWriter.h"

#include <map>

#include "base/packaging/OpcPackage.h"
#include "base/xml/AnyXmlBuilder.h"

namespace Quiren::OpcPackaging {

namespace {

// Content types that a Default entry covers for a part's extension.
bool IsDefaultContentType(const String& contentType) {
    static constexpr const char16_t* kDefaults[] = {
        u"image/bmp",
        u"image/gif",
        u"image/png",
        u"image/jpeg",
        u"image/webp",
        u"image/x-emf",
        u"image/x-pcz",
        u"image/x-wmf",
        u"application/vnd.openxmlformats-officedocument.obfuscatedFont",
        u"application/vnd.openxmlformats-package.digital-signature-origin",
        u"application/vnd.openxmlformats-package.digital-signature-certificate",
    };
    for (const char16_t* candidate : kDefaults) {
        if (contentType == std::u16string_view(candidate))
            return true;
    }
    return false;
}

void WriteEntry(Xml::AnyXmlBuilder& builder, const String& element, const String& keyName, const String& key,
                const String& contentType) {
    builder.StartElement(element);
    builder.WriteAttributeString(keyName, key);
    builder.WriteAttributeString(u"ContentType", contentType);
    builder.EndElement();
}

}  // namespace

void OpcContentTypesWriter::Write(OpcPackageBase& package, bool prettyFormat) {
    std::map<String, String> defaults;
    std::map<String, String> overrides;
    for (const auto& [name, part] : package.Parts()) {
        const String& contentType = part->ContentType();
        if (IsDefaultContentType(contentType)) {
            defaults[part->Extension()] = contentType;
        } else if (contentType != OpcPackage::kRelationshipsContentType) {
            overrides[name] = contentType.IsNull() ? String::Empty() : contentType;
        }
    }
    Ref<OpcPackagePart> part = OpcPackagePart::Create(OpcPackage::kContentTypesPartName, String::Empty());
    package.Parts().Add(part);
    Xml::AnyXmlBuilder builder(*part->GetStream(), prettyFormat);
    builder.StartDocument(u"Types");
    builder.WriteAttributeString(u"xmlns", kContentTypesNamespace);
    for (const auto& [extension, contentType] : defaults)
        WriteDefaultElement(extension, contentType, builder);
    WriteDefaultElement(u"rels", OpcPackage::kRelationshipsContentType, builder);
    WriteDefaultElement(u"xml", u"application/xml", builder);
    for (const auto& [name, contentType] : overrides)
        WriteOverrideElement(name, contentType, builder);
    builder.EndDocument();
    part->GetStream()->SetPosition(0);
}

void OpcContentTypesWriter::WriteDefaultElement(const String& extension, const String& contentType,
                                                Xml::AnyXmlBuilder& builder) {
    WriteEntry(builder, u"Default", u"Extension", extension, contentType);
}

void OpcContentTypesWriter::WriteOverrideElement(const String& partName, const String& contentType,
                                                 Xml::AnyXmlBuilder& builder) {
    WriteEntry(builder, u"Override", u"PartName", partName, contentType);
}

}  // namespace Quiren::OpcPackaging
