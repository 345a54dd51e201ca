#include "formats/docx/writer/DocxPeopleWriter.h"

#include "formats/docx/writer/DocxDocumentWriter.h"
#include "formats/wordml/DocxBuilder.h"
#include "formats/wordml/DocxEnum.h"
#include "formats/wordml/DocxRelationshipTypes.h"
#include "model/nodes/DocumentBase.h"
#include "model/nodes/PersonCollectionInternal.h"

namespace Quiren::Tarnel::Docx {

void DocxPeopleWriter::Write(DocxDocumentWriter& writer) {
    PersonCollectionInternal* people = writer.Document()->People();
    if (!people || people->Count() == 0 || writer.Compliance() == Saving::OoxmlCompliance::Ecma376_2006)
        return;
    std::unique_ptr<WordML::DocxBuilder> builder = writer.CreateChildPartAndBuilder(
        u"people.xml", u"application/vnd.openxmlformats-officedocument.wordprocessingml.people+xml",
        writer.RelTypes().People());
    writer.PushBuilder(*builder);
    builder->StartDocumentWithStandardNamespaces(u"w15:people");
    for (const Ref<PersonInternal>& person : *people) {
        builder->StartElement(u"w15:person");
        builder->WriteAttribute(u"w15:author", person->Author);
        builder->StartElement(u"w15:presenceInfo");
        builder->WriteAttributeString(
            u"w15:providerId", WordML::DocxEnum::ContactIdentityProviderToDocx(person->IdentityProvider));
        builder->WriteAttributeString(u"w15:userId", person->UserId.IsNull() ? String(u"") : person->UserId);
        builder->EndElement();
        builder->EndElement();
    }
    builder->EndDocument();
    writer.PopBuilder();
}

}  // namespace Quiren::Tarnel::Docx
