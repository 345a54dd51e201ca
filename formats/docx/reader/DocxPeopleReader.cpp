#include "formats/docx/reader/DocxPeopleReader.h"

#include "base/core/Format.h"
#include "formats/docx/reader/DocxDocumentReader.h"
#include "formats/wordml/DocxEnum.h"
#include "model/document/Document.h"
#include "model/nodes/PersonCollectionInternal.h"
#include "model/saving/OoxmlComplianceInfo.h"

namespace Quiren::Tarnel::Docx {
namespace {

void WarnUnexpected(DocxDocumentReader& reader, const String& name) {
    reader.Warn(WarningType::UnexpectedContent, WarningSource::Docx,
                Format(u"Tag or attribute with name '{0}' is unexpected.", name));
}

void ReadPresenceInfo(DocxDocumentReader& reader, PersonInternal& person) {
    DocxXmlReader& xml = reader.CurrentReader();
    while (xml.MoveToNextAttribute()) {
        const String local = xml.LocalName();
        if (local == u"providerId")
            person.IdentityProvider = WordML::DocxEnum::DocxToContactIdentityProvider(xml.Value());
        else if (local == u"userId")
            person.UserId = xml.Value();
        else
            WarnUnexpected(reader, local);
    }
    xml.MoveToElement();
    xml.IgnoreElementNoWarn();
}

void ReadPerson(DocxDocumentReader& reader) {
    DocxXmlReader& xml = reader.CurrentReader();
    auto person = MakeRef<PersonInternal>();
    while (xml.MoveToNextAttribute()) {
        const String local = xml.LocalName();
        if (local == u"author")
            person->Author = xml.Value();
        else
            WarnUnexpected(reader, local);
    }
    xml.MoveToElement();
    const String name = xml.LocalName();
    while (xml.ReadChild(name)) {
        if (xml.LocalName() == u"presenceInfo") {
            ReadPresenceInfo(reader, *person);
        } else {
            WarnUnexpected(reader, xml.LocalName());
            xml.IgnoreElementNoWarn();
        }
    }
    reader.Document()->People()->Add(person);
}

}  // namespace

void DocxPeopleReader::Read(DocxDocumentReader& reader) {
    DocxXmlReader* xml = reader.SwitchToPartReaderByRelType(reader.RelTypes().People());
    if (!xml)
        return;
    Saving::OoxmlComplianceInfo::MarkAsHasDocxExtensions(reader.LoadedDocument());
    const String root = xml->LocalName();
    while (xml->ReadChild(root)) {
        if (xml->LocalName() == u"person") {
            ReadPerson(reader);
        } else {
            WarnUnexpected(reader, xml->LocalName());
            xml->IgnoreElementNoWarn();
        }
    }
    reader.RestorePartReader();
}

}  // namespace Quiren::Tarnel::Docx
