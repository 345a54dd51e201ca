#include "formats/docx/writer/DocxCustomXmlPartWriter.h"

#include "base/core/Format.h"
#include "base/core/Stream.h"
#include "base/packaging/OpcPackagePart.h"
#include "formats/docx/writer/DocxDocumentWriter.h"
#include "formats/docx/writer/DocxWriter.h"
#include "formats/wordml/CustomXmlDataStoreProperties.h"
#include "formats/wordml/DocxBuilder.h"
#include "formats/wordml/DocxRelationshipTypes.h"
#include "model/document/Document.h"
#include "model/document/SaveInfo.h"
#include "model/markup/CustomXmlPartCollection.h"

namespace Quiren::Tarnel::Docx {

namespace {

constexpr char16_t kItemContentType[] = u"application/xml";
constexpr char16_t kPropertiesContentType[] =
    u"application/vnd.openxmlformats-officedocument.customXmlProperties+xml";

}  // namespace

void DocxCustomXmlPartWriter::Write(DocxDocumentWriter& writer) {
    Markup::CustomXmlPartCollection& parts = *writer.Writer().SaveInfo().Document().CustomXmlParts();
    const bool isStrict = writer.Compliance() == Saving::OoxmlCompliance::Iso29500_2008_Strict;
    int32_t number = 0;
    for (int32_t i = 0; i < parts.Count(); ++i) {
        Ref<Markup::CustomXmlPart> part = parts.Item(i);
        if (!part)
            continue;
        ++number;
        OpcPackaging::OpcPackagePart* item = writer.CreateChildPart(
            Format(u"/customXml/item{0}.xml", number), kItemContentType, writer.RelTypes().CustomXml());
        item->GetStream()->Write(part->Data().Span());
        std::unique_ptr<WordML::DocxBuilder> builder = writer.CreateChildPartAndBuilder(
            Format(u"/customXml/itemProps{0}.xml", number), kPropertiesContentType,
            writer.RelTypes().CustomXmlProperties(), item);
        WordML::CustomXmlDataStorePropertiesWriter::Write(*part, *builder, isStrict);
    }
}

}  // namespace Quiren::Tarnel::Docx
