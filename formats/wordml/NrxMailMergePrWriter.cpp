#include "formats/wordml/NrxMailMergePrWriter.h"

#include "base/util/LocaleConverter.h"
#include "formats/wordml/INrxWriterContext.h"
#include "formats/wordml/NrxXmlBuilder.h"
#include "model/settings/MailMergeEnum.h"
#include "model/settings/MailMergeSettings.h"

namespace Quiren::Tarnel::WordML {

namespace {

using Settings::MailMergeEnum;

// Clears the borrowed settings and context however the write ends.
class WriteScope {
public:
    WriteScope(const Settings::MailMergeSettings*& settings, INrxWriterContext*& context)
        : settings_(settings), context_(context) {}
    ~WriteScope() {
        settings_ = nullptr;
        context_ = nullptr;
    }
    WriteScope(const WriteScope&) = delete;
    WriteScope& operator=(const WriteScope&) = delete;

private:
    const Settings::MailMergeSettings*& settings_;
    INrxWriterContext*& context_;
};

}  // namespace

NrxXmlBuilder& NrxMailMergePrWriter::Builder() const {
    return context_->Builder();
}

void NrxMailMergePrWriter::WriteCore(const Settings::MailMergeSettings& settings,
                                     INrxWriterContext& context) {
    if (settings.IsEmpty())
        return;
    settings_ = &settings;
    context_ = &context;
    WriteScope scope(settings_, context_);
    const bool docx = context.IsDocx();
    NrxXmlBuilder& builder = context.Builder();
    builder.StartElement(u"w:mailMerge");
    builder.WriteVal(u"w:mainDocumentType",
                     MailMergeEnum::FromMainDocumentType(settings.MainDocumentType(), docx));
    builder.WriteValIfTrue(u"w:linkToQuery", settings.LinkToQuery());
    builder.WriteVal(u"w:dataType", MailMergeEnum::FromDataType(settings.DataType(), docx));
    builder.WriteValEvenIfEmpty(u"w:connectString", settings.ConnectString());
    builder.WriteVal(u"w:query", settings.Query());
    DoWriteDataSource(settings.DataSource());
    DoWriteHeaderSource(settings.HeaderSource());
    builder.WriteValIfTrue(u"w:doNotSuppressBlankLines", settings.DoNotSupressBlankLines());
    builder.WriteVal(u"w:destination", MailMergeEnum::FromDestination(settings.Destination()));
    builder.WriteVal(u"w:addressFieldName", settings.AddressFieldName());
    builder.WriteVal(u"w:mailSubject", settings.MailSubject());
    builder.WriteValIfTrue(u"w:mailAsAttachment", settings.MailAsAttachment());
    builder.WriteValIfTrue(u"w:viewMergedData", settings.ViewMergedData());
    builder.WriteValIfNotDefault(u"w:activeRecord", settings.ActiveRecord(), 0);
    builder.WriteValIfNotDefault(u"w:checkErrors", static_cast<int32_t>(settings.CheckErrors()),
                                 static_cast<int32_t>(Settings::MailMergeCheckErrors::PauseOnError));
    WriteOdso(*settings.Odso());
    builder.EndElement();
}

void NrxMailMergePrWriter::WriteOdso(const Settings::Odso& odso) {
    NrxXmlBuilder& builder = Builder();
    builder.StartElement(u"w:odso");
    builder.WriteVal(u"w:udl", odso.UdlConnectString());
    builder.WriteVal(u"w:table", odso.TableName());
    DoWriteOdsoSource(odso.DataSource());
    builder.WriteValIfNotDefault(u"w:colDelim", static_cast<int32_t>(odso.ColumnDelimiter()), 0);
    DoWriteOdsoTypeAndHeader(odso);
    for (int32_t i = 0; i < odso.FieldMapDatas()->Count(); ++i)
        WriteFieldMapData(*odso.FieldMapDatas()->Item(i));
    DoWriteRecipientData(odso);
    builder.EndElement();
}

void NrxMailMergePrWriter::WriteFieldMapData(const Settings::OdsoFieldMapData& data) {
    NrxXmlBuilder& builder = Builder();
    const bool docx = Context().IsDocx();
    builder.StartElement(u"w:fieldMapData");
    builder.WriteVal(u"w:type", MailMergeEnum::FromFieldMappingType(data.Type(), docx));
    builder.WriteVal(u"w:name", data.Name());
    builder.WriteVal(u"w:mappedName", data.MappedName());
    if (!docx || !String::IsNullOrEmpty(data.Name()))
        builder.WriteVal(u"w:column", data.Column());
    builder.WriteVal(u"w:lid", docx ? LocaleConverter::LocaleToDocxTag(data.Language())
                                    : LocaleConverter::LocaleToWmlTag(data.Language()));
    builder.WriteValIfTrue(u"w:dynamicAddress", data.DynamicAddress());
    builder.EndElement();
}

}  // namespace Quiren::Tarnel::WordML
