#include "formats/docx/writer/DocxMailMergePrWriter.h"

#include "base/packaging/OpcPackagePart.h"
#include "base/util/UriUtil.h"
#include "formats/docx/writer/DocxDocumentWriter.h"
#include "formats/wordml/DocxBuilder.h"
#include "formats/wordml/DocxRelationshipTypes.h"
#include "model/settings/MailMergeEnum.h"
#include "model/settings/MailMergeSettings.h"

namespace Quiren::Tarnel::Docx {

namespace {

constexpr char16_t kRecipientDataContentType[] =
    u"application/vnd.openxmlformats-officedocument.wordprocessingml.mailMergeRecipientData+xml";

}  // namespace

void DocxMailMergePrWriter::Write(const Settings::MailMergeSettings& settings, DocxDocumentWriter& writer) {
    writer_ = &writer;
    WriteCore(settings, writer);
    writer_ = nullptr;
}

void DocxMailMergePrWriter::WriteSource(const String& name, const String& relationshipType,
                                        const String& target) {
    if (target.IsEmpty())
        return;
    WordML::DocxBuilder& builder = writer_->CurrentBuilder();
    const String id = builder.Part()->Rels().Add(relationshipType, target, true);
    builder.WriteRelationshipId(name, id);
}

void DocxMailMergePrWriter::DoWriteDataSource(const String& dataSource) {
    WriteSource(u"w:dataSource", writer_->RelTypes().MailMergeDataSource(), dataSource);
}

void DocxMailMergePrWriter::DoWriteHeaderSource(const String& headerSource) {
    WriteSource(u"w:headerSource", writer_->RelTypes().MailMergeHeaderSource(), headerSource);
}

void DocxMailMergePrWriter::DoWriteOdsoSource(const String& odsoSource) {
    if (odsoSource.IsEmpty())
        return;
    WriteSource(u"w:src", writer_->RelTypes().MailMergeDataSource(), UriUtil::EscapeHref(odsoSource));
}

void DocxMailMergePrWriter::DoWriteOdsoTypeAndHeader(const Settings::Odso& odso) {
    WordML::DocxBuilder& builder = writer_->CurrentBuilder();
    builder.WriteVal(u"w:type", Settings::MailMergeEnum::FromOdsoDataSourceType(odso.DataSourceType(), true));
    builder.WriteValIfTrue(u"w:fHdr", odso.FirstRowContainsColumnNames());
}

void DocxMailMergePrWriter::DoWriteRecipientData(const Settings::Odso& odso) {
    const Settings::OdsoRecipientDataCollection& recipients = *odso.RecipientDatas();
    if (recipients.Count() == 0)
        return;
    WordML::DocxBuilder& settings = writer_->CurrentBuilder();
    String id;
    std::unique_ptr<WordML::DocxBuilder> builder = writer_->CreateChildPartAndBuilder(
        u"recipientData.xml", kRecipientDataContentType, writer_->RelTypes().MailMergeRecipientData(),
        settings.Part(), &id);
    builder->StartDocumentWithStandardNamespaces(u"w:recipients");
    for (int32_t i = 0; i < recipients.Count(); ++i) {
        const Settings::OdsoRecipientData& recipient = *recipients.Item(i);
        builder->StartElement(u"w:recipientData");
        builder->WriteVal(u"w:active", recipient.Active());
        builder->WriteVal(u"w:column", recipient.Column());
        if (!recipient.UniqueTag().IsNull())
            builder->WriteVal(u"w:uniqueTag", recipient.UniqueTag());
        builder->EndElement();
    }
    builder->EndDocument();
    settings.WriteRelationshipId(u"w:recipientData", id);
}

}  // namespace Quiren::Tarnel::Docx
