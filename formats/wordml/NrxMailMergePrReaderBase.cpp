#include "formats/wordml/NrxMailMergePrReaderBase.h"

#include <climits>

#include "base/core/Exceptions.h"
#include "base/util/LocaleConverter.h"
#include "base/util/StringUtil.h"
#include "base/util/UriUtil.h"
#include "formats/wordml/NrxDocumentReaderBase.h"
#include "model/settings/MailMergeEnum.h"
#include "model/settings/MailMergeSettings.h"

namespace Quiren::Tarnel::WordML {

namespace {

using Settings::MailMergeEnum;

// "" for a missing value, so that the settings' texts are never null.
String ValOrEmpty(NrxXmlReader& xml) {
    const String value = xml.ReadVal();
    return value.IsNull() ? String(u"") : value;
}

// The relationship target that the element's id names for DOCX, else its value.
String ReadSource(NrxDocumentReaderBase& reader) {
    NrxXmlReader& xml = reader.XmlReader();
    if (!reader.IsDocx())
        return ValOrEmpty(xml);
    const String target = reader.GetRelationshipTarget(xml.ReadId());
    return target.IsNull() ? String(u"") : target;
}

// The bytes of a recipient's unique tag: Base64 in DOCX, the UTF-16 little-endian code units of
// the text in WordprocessingML 2003.
ByteArray ReadUniqueTag(NrxDocumentReaderBase& reader) {
    const String value = reader.XmlReader().ReadVal();
    if (reader.IsDocx())
        return StringUtil::ConvertFromBase64String(value);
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
            settings.SetQuery(ValOrEmpty(xml));
        else if (local == u"dataSource")
            settings.SetDataSource(ReadSource(reader));
        else if (local == u"headerSource")
            settings.SetHeaderSource(ReadSource(reader));
        else if (local == u"doNotSuppressBlankLines")
            settings.SetDoNotSupressBlankLines(xml.ReadBoolVal());
        else if (local == u"destination")
            settings.SetDestination(MailMergeEnum::ToDestination(xml.ReadVal()));
        else if (local == u"addressFieldName")
            settings.SetAddressFieldName(ValOrEmpty(xml));
        else if (local == u"mailSubject")
            settings.SetMailSubject(ValOrEmpty(xml));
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
            odso.SetUdlConnectString(ValOrEmpty(xml));
        else if (local == u"table")
            odso.SetTableName(ValOrEmpty(xml));
        else if (local == u"src")
            odso.SetDataSource(reader.IsDocx() ? UriUtil::UnescapeHref(ReadSource(reader)) : ValOrEmpty(xml));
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
            data->SetName(ValOrEmpty(xml));
        else if (local == u"mappedName")
            data->SetMappedName(ValOrEmpty(xml));
        else if (local == u"column")
            data->SetColumnSafe(xml.ReadIntVal());
        else if (local == u"lid") {
            const String tag = ValOrEmpty(xml);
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
            data->SetUniqueTag(ReadUniqueTag(reader));
        else {
            (void)xml.IgnoreElement();
            continue;
        }
        xml.IgnoreElementNoWarn();
    }
    odso.RecipientDatas()->Add(data);
}

}  // namespace Quiren::Tarnel::WordML
