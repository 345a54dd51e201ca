#include "formats/docx/DocxReader.h"

#include "base/core/Stream.h"
#include "base/xml/AnyXmlReader.h"
#include "model/document/FileFormatInfo.h"
#include "model/document/FileFormatProbes.h"

namespace Quiren::Tarnel::Docx {

namespace {

constexpr char16_t kSignatureOriginType[] =
    u"http://schemas.openxmlformats.org/package/2006/relationships/digital-signature/origin";
constexpr char16_t kVbaProjectType[] = u"http://schemas.microsoft.com/office/2006/relationships/vbaProject";

struct MainContentType {
    const char16_t* contentType;
    LoadFormat format;
};

constexpr MainContentType kMainContentTypes[] = {
    {u"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml", LoadFormat::Docx},
    {u"application/vnd.ms-word.document.macroEnabled.main+xml", LoadFormat::Docm},
    {u"application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml", LoadFormat::Dotx},
    {u"application/vnd.ms-word.template.macroEnabledTemplate.main+xml", LoadFormat::Dotm},
};

}  // namespace

LoadFormat DocxReader::DetectLoadFormat(Stream& contentTypes) {
    Xml::AnyXmlReader reader{Ref<Stream>(&contentTypes)};
    while (reader.ReadChild(u"Types")) {
        String name = reader.LocalName();
        if (name == u"Default" || name == u"Override") {
            String contentType = reader.ReadAttribute(u"ContentType", String::Empty());
            for (const MainContentType& main : kMainContentTypes)
                if (contentType.View() == main.contentType)
                    return main.format;
        }
        reader.IgnoreElement();
    }
    return LoadFormat::Unknown;
}

bool DocxReader::ContainsRelationshipOfType(Stream& relationships, const String& type) {
    Xml::AnyXmlReader reader{Ref<Stream>(&relationships)};
    while (reader.ReadChild(u"Relationships")) {
        if (reader.LocalName() == u"Relationship" && reader.ReadAttribute(u"Type", String::Empty()) == type)
            return true;
        reader.IgnoreElement();
    }
    return false;
}

bool DocxReader::IsDigitalSignaturePresent(Stream& packageRelationships) {
    return ContainsRelationshipOfType(packageRelationships, kSignatureOriginType);
}

bool DocxReader::IsVbaProjectPresent(Stream& documentRelationships) {
    return ContainsRelationshipOfType(documentRelationships, kVbaProjectType);
}

void DocxReader::RegisterProbes() {
    FileFormatProbes::SetZipEntryProbe(u"[Content_Types].xml", [](Stream& entry, FileFormatInfo& info) {
        info.SetLoadFormat(DetectLoadFormat(entry));
    });
    FileFormatProbes::SetZipEntryProbe(u"_rels/.rels", [](Stream& entry, FileFormatInfo& info) {
        info.SetHasDigitalSignature(IsDigitalSignaturePresent(entry));
    });
    FileFormatProbes::SetZipEntryProbe(
        u"word/_rels/document.xml.rels",
        [](Stream& entry, FileFormatInfo& info) { info.SetHasMacros(IsVbaProjectPresent(entry)); });
}

}  // namespace Quiren::Tarnel::Docx
