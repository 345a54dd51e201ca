#include "formats/wordml/NrxMailMergePrReaderBase.h"

#include <climits>

#include "base/core/Exceptions.h"
#include "base/util/LocaleConverter.h"
#include "base/util/StringUtil.h"
#include "base/util/UriUtil.h"
#include "formats/wordml/NrxDocumentReaderBase.h"
#include "formats/wordml/NrxSettingsInternal.h"
#include "model/settings/MailMergeEnum.h"
#include "model/settings/MailMergeSettings.h"

namespace Quiren::Tarnel::WordML {

namespace {

using Settings::MailMergeEnum;

String MailMergeText(NrxXmlReader& xml) {
    return TextOrEmpty(xml.ReadVal());
}

// The relationship target that the element's id names for DOCX, else its value.
String ReadMailMergeSource(NrxDocumentReaderBase& reader) {
    NrxXmlReader& xml = reader.XmlReader();
    if (!reader.IsDocx())
        return MailMergeText(xml);
    return TextOrEmpty(reader.GetRelationshipTarget(xml.ReadId()));
}

// The bytes of a recipient's unique tag: Base64 in DOCX, the UTF-16 little-endian code units of
// the text in WordprocessingML 2003.
ByteArray ReadRecipientUniqueTag(NrxDocumentReaderBase& reader) {
    const String value = reader.XmlReader().ReadVal();
    if (reader.IsDocx())
        return value.IsNull() ? ByteArray::Empty() : StringUtil::ConvertFromBase64String(value);
    if (value.Length() > INT32_MAX / 2)
        throw FileCorruptedException(String(u"The unique tag of a mail-merge recipient is too long."));
    ByteArray bytes(value.Length() * 2);
    for (int32_t i = 0; i < value.Length(); ++i) {
        bytes[2 * i] = static_cast<uint8_t>(value[i] & 0xFF);
        bytes[2 * i + 1] = static_cast<uint8_t>(value[i] >> 8);
    }
    return bytes;
}

}  // namespace

void NrxMailMergePrReaderBase::Read(NrxDocumentReaderBase& reader,
                                    Settings::MailMergeSettings& settings) const {
    NrxXmlReader& xml = reader.XmlReader();
    settings.SetMainDocumentType(Settings::MailMergeMainDocumentType::FormLetters);
    while (xml.ReadChild(u"mailMerge")) {
        const String local = xml.LocalName();
        if (local == u"mainDocumentType")
            settings.SetMainDocumentType(MailMergeEnum::ToMainDocumentType(xml.ReadVal()));
        else if (local == u"linkToQuery")
            settings.SetLinkToQuery(xml.ReadBoolVal());
        else if (local == u"dataType")
            settings.SetDataType(MailMergeEnum::ToDataType(xml.ReadVal()));
        else if (local == u"connectString") {
            const String value = xml.ReadVal();
            if (!String::IsNullOrEmpty(value))
                settings.SetConnectString(value);
        } else if (local == u"query")
            settings.SetQuery(MailMergeText(xml));
        else if (local == u"dataSource")
            settings.SetDataSource(ReadMailMergeSource(reader));
        else if (local == u"headerSource")
            settings.SetHeaderSource(ReadMailMergeSource(reader));
        else if (local == u"doNotSuppressBlankLines")
            settings.SetDoNotSupressBlankLines(xml.ReadBoolVal());
        else if (local == u"destination")
            settings.SetDestination(MailMergeEnum::ToDestination(xml.ReadVal()));
        else if (local == u"addressFieldName")
            settings.SetAddressFieldName(MailMergeText(xml));
        else if (local == u"mailSubject")
            settings.SetMailSubject(MailMergeText(xml));
        else if (local == u"mailAsAttachment")
            settings.SetMailAsAttachment(xml.ReadBoolVal());
        else if (local == u"viewMergedData")
            settings.SetViewMergedData(xml.ReadBoolVal());
        else if (local == u"activeRecord")
            settings.SetActiveRecord(xml.ReadIntVal());
        else if (local == u"checkErrors")
            settings.SetCheckErrors(static_cast<Settings::MailMergeCheckErrors>(xml.ReadIntVal()));
        else if (local == u"odso") {
            ReadOdso(reader, *settings.Odso());
            continue;
        } else {
            (void)xml.IgnoreElement();
            continue;
        }
        xml.IgnoreElementNoWarn();
    }
}

void NrxMailMergePrReaderBase::ReadOdso(NrxDocumentReaderBase& reader, Settings::Odso& odso) const {
    NrxXmlReader& xml = reader.XmlReader();
    while (xml.ReadChild(u"odso")) {
        const String local = xml.LocalName();
        if (local == u"udl")
            odso.SetUdlConnectString(MailMergeText(xml));
        else if (local == u"table")
            odso.SetTableName(MailMergeText(xml));
        else if (local == u"src")
            odso.SetDataSource(reader.IsDocx() ? UriUtil::UnescapeHref(ReadMailMergeSource(reader))
                                               : MailMergeText(xml));
        else if (local == u"colDelim")
            // A character code; only its low 16 bits can name one.
            odso.SetColumnDelimiter(static_cast<char16_t>(xml.ReadIntVal() & 0xFFFF));
        else if (local == u"type" || local == u"jdsoType")
            odso.SetDataSourceType(MailMergeEnum::ToOdsoDataSourceType(xml.ReadVal()));
        else if (local == u"fHdr")
            odso.SetFirstRowContainsColumnNames(xml.ReadBoolVal());
        else if (local == u"fieldMapData") {
            ReadFieldMapData(reader, odso);
            continue;
        } else if (local == u"recipientData") {
            ReadRecipientData(reader, odso);
            continue;
        } else {
            (void)xml.IgnoreElement();
            continue;
        }
        xml.IgnoreElementNoWarn();
    }
}

void NrxMailMergePrReaderBase::ReadFieldMapData(NrxDocumentReaderBase& reader, Settings::Odso& odso) {
    NrxXmlReader& xml = reader.XmlReader();
    auto data = MakeRef<Settings::OdsoFieldMapData>();
    while (xml.ReadChild(u"fieldMapData")) {
        const String local = xml.LocalName();
        if (local == u"type")
            data->SetType(MailMergeEnum::ToFieldMappingType(xml.ReadVal()));
        else if (local == u"name")
            data->SetName(MailMergeText(xml));
        else if (local == u"mappedName")
            data->SetMappedName(MailMergeText(xml));
        else if (local == u"column")
            data->SetColumnSafe(xml.ReadIntVal());
        else if (local == u"lid") {
            const String tag = MailMergeText(xml);
            data->SetLanguage(reader.IsDocx() ? LocaleConverter::DocxTagToLocale(tag)
                                              : LocaleConverter::WmlTagToLocale(tag));
        } else if (local == u"dynamicAddress")
            data->SetDynamicAddress(xml.ReadBoolVal());
        else {
            (void)xml.IgnoreElement();
            continue;
        }
        xml.IgnoreElementNoWarn();
    }
    odso.FieldMapDatas()->Add(data);
}

void NrxMailMergePrReaderBase::ReadRecipientData(NrxDocumentReaderBase& reader, Settings::Odso& odso) const {
    NrxXmlReader& xml = reader.XmlReader();
    auto data = MakeRef<Settings::OdsoRecipientData>();
    while (xml.ReadChild(u"recipientData")) {
        const String local = xml.LocalName();
        if (local == u"active")
            data->SetActive(xml.ReadBoolVal());
        else if (local == u"column")
            data->SetColumn(xml.ReadIntVal());
        else if (local == u"hash")
            data->SetHash(xml.ReadIntVal());
        else if (local == u"uniqueTag")
            data->SetUniqueTag(ReadRecipientUniqueTag(reader));
        else {
            (void)xml.IgnoreElement();
            continue;
        }
        xml.IgnoreElementNoWarn();
    }
    odso.RecipientDatas()->Add(data);
}

}  // namespace Quiren::Tarnel::WordML
