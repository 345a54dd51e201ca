#include "base/packaging/OpcFlatPackage.h"

#include "base/core/Exceptions.h"
#include "base/util/StringUtil.h"
#include "base/xml/AnyXmlBuilder.h"
#include "base/xml/AnyXmlReader.h"
#include "base/xml/XmlUtilPal.h"

namespace Quiren::OpcPackaging {

namespace {

bool IsXmlSpace(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

bool HasNonSpace(const String& text) {
    for (char16_t c : text.View()) {
        if (!IsXmlSpace(c))
            return true;
    }
    return false;
}

// Base64 that fails to decode is repaired once: blanks go, a dangling last character goes, and
// missing padding is added.
ByteArray DecodeBinaryData(const String& text) {
    ByteArray bytes = StringUtil::TryConvertFromBase64String(text, false);
    if (bytes.Length() > 0 || !HasNonSpace(text))
        return bytes;
    String repaired = text.Replace(u" ", u"");
    switch (repaired.Length() % 4) {
        case 1:
            repaired = repaired.Substring(0, repaired.Length() - 1);
            break;
        case 2:
            repaired = repaired + String(u"==");
            break;
        case 3:
            repaired = repaired + String(u"=");
            break;
        default:
            break;
    }
    bytes = StringUtil::TryConvertFromBase64String(repaired, false);
    if (bytes.Length() == 0 && HasNonSpace(repaired)) {
        throw FormatException(
            u"The input is not a valid Base-64 string as it contains a non-base 64 character, more "
            u"than two padding characters, or an illegal character among the padding characters.");
    }
    return bytes;
}

void WriteUtf8(Stream& stream, const String& text) {
    std::string utf8 = text.ToUtf8();
    stream.Write(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(utf8.data()), utf8.size()));
}

void ReadPart(Xml::AnyXmlReader& reader, Ref<OpcPackagePart>& part) {
    String name = reader.ReadAttribute(u"name", String::Empty());
    String contentType = reader.ReadAttribute(u"contentType", String::Empty());
    part = OpcPackagePart::Create(name, contentType);
    if (!reader.ReadChild(u"part"))
        return;
    String data = reader.LocalName();
    if (data == u"xmlData") {
        if (reader.ReadChild(u"xmlData"))
            WriteUtf8(*part->GetStream(), reader.ReadOuterXml());
    } else if (data == u"binaryData") {
        part->GetStream()->Write(DecodeBinaryData(reader.ReadString()).Span());
    } else {
        reader.IgnoreElement();
    }
    part->GetStream()->SetPosition(0);
}

}  // namespace

OpcFlatPackage::OpcFlatPackage(const Ref<Stream>& stream) {
    LoadParts(stream);
    LoadRelationships();
}

void OpcFlatPackage::LoadParts(const Ref<Stream>& stream) {
    Xml::AnyXmlReader reader(stream);
    while (reader.ReadChild(u"package")) {
        if (reader.LocalName() != u"part") {
            reader.IgnoreElement();
            continue;
        }
        Ref<OpcPackagePart> part;
        ReadPart(reader, part);
        Parts().Add(part);
    }
}

void OpcFlatPackage::Save(Stream& stream) {
    Xml::AnyXmlBuilder builder(stream, true);
    builder.StartDocument(true);
    builder.WriteProcessingInstruction(u"mso-application", u"progid=\"Word.Document\"");
    builder.StartElement(u"pkg:package");
    builder.WriteAttributeString(u"xmlns:pkg", kPackageNamespace);
    for (const auto& [name, part] : Parts()) {
        if (part->ContentType().IsNull()) {
            throw InvalidOperationException(String(u"The part has no content type: ") + name);
        }
        Ref<Stream> data = part->GetAsMemoryStream();
        builder.StartElement(u"pkg:part");
        builder.WriteAttributeString(u"pkg:name", name);
        builder.WriteAttributeString(u"pkg:contentType", part->ContentType());
        if (part->ContentType().EndsWith(u"xml")) {
            builder.StartElement(u"pkg:xmlData");
            builder.WriteRaw(GetXmlString(*data));
        } else {
            builder.WriteAttributeString(u"pkg:compression", u"store");
            builder.StartElement(u"pkg:binaryData");
            builder.WriteBase64(*data);
        }
        builder.EndElement();
        builder.EndElement();
    }
    builder.EndDocument();
}

String OpcFlatPackage::GetXmlString(Stream& stream) {
    String text = Xml::XmlUtilPal::ReadText(stream);
    // Only a declaration at the very start goes: cutting at a later "<?xml" would lose content.
    int32_t start = 0;
    while (start < text.Length() && IsXmlSpace(text[start]))
        ++start;
    std::u16string_view rest = text.View().substr(static_cast<size_t>(start));
    if (rest.size() < 6 || !rest.starts_with(u"<?xml") || !IsXmlSpace(rest[5]))
        return text;
    int32_t end = text.IndexOf(u"?>", start);
    return end < 0 ? text : text.Substring(end + 2);
}

}  // namespace Quiren::OpcPackaging
