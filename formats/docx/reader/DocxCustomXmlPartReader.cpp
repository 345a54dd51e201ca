#include "formats/docx/reader/DocxCustomXmlPartReader.h"

#include <vector>

#include "base/core/Format.h"
#include "base/packaging/OpcPackageBase.h"
#include "base/packaging/OpcPackagePart.h"
#include "base/platform/RandomUtil.h"
#include "formats/docx/reader/DocxCustomPartReader.h"
#include "formats/docx/reader/DocxDocumentReader.h"
#include "formats/wordml/CustomXmlDataStoreProperties.h"
#include "model/document/Document.h"
#include "model/markup/CustomXmlPart.h"
#include "model/markup/CustomXmlPartCollection.h"
#include "model/warnings/IWarningCallback.h"
#include "model/warnings/WarningInfo.h"

namespace Quiren::Tarnel::Docx {

namespace {

constexpr char16_t kCustomXmlContentType[] = u"application/xml";

void Warn(IWarningCallback* callback, const String& text) {
    if (callback)
        callback->Warning(MakeRef<WarningInfo>(WarningType::DataLoss, WarningSource::Docx, text).Get());
}

Array<uint8_t> PartBytes(OpcPackaging::OpcPackagePart& part) {
    return part.GetStream() ? part.GetAsMemoryStream()->ToArray() : Array<uint8_t>(0);
}

}  // namespace

void DocxCustomXmlPartReader::Read(DocxDocumentReader& reader, IWarningCallback* callback) {
    OpcPackaging::OpcPackagePart& main = reader.DocumentPart();
    OpcPackaging::OpcPackageBase& package = reader.Package();
    const String customXmlType = reader.RelTypes().CustomXml();
    const String propertiesType = reader.RelTypes().CustomXmlProperties();
    Markup::CustomXmlPartCollection& parts = *reader.Document()->AsDocument()->CustomXmlParts();
    // A snapshot: reading a part never adds relationships, but the order must not depend on that.
    std::vector<Ref<OpcPackaging::OpcRelationship>> relationships;
    for (const auto& [id, relationship] : main.Rels()) {
        if (relationship->Type() == customXmlType && !relationship->IsExternal())
            relationships.push_back(relationship);
    }
    for (const Ref<OpcPackaging::OpcRelationship>& relationship : relationships) {
        const String name = DocxCustomPartReader::ResolveTarget(main.Name(), relationship->Target());
        if (name.IsNull()) {
            Warn(callback, Format(u"Relationship target '{0}' is no valid part name and is ignored.",
                                  relationship->Target()));
            continue;
        }
        OpcPackaging::OpcPackagePart& item = *package.FetchPartByName(name);
        if (item.ContentType() != kCustomXmlContentType)
            continue;
        auto part = MakeRef<Markup::CustomXmlPart>();
        part->SetData(PartBytes(item));
        if (OpcPackaging::OpcPackagePart* properties =
                package.GetPartByRelationshipType(&item, propertiesType)) {
            if (properties->GetStream())
                WordML::CustomXmlDataStorePropertiesReader::Read(properties->GetAsMemoryStream(), *part,
                                                                 callback);
        } else {
            Warn(callback, Format(u"Custom XML part properties are missed for {0}.", item.Name()));
            part->SetId(Common::RandomUtil::NewGuid().ToString(u'D'));
        }
        parts.Add(part);
    }
}

}  // namespace Quiren::Tarnel::Docx
