#include "model/settings/MailMergeEnum.h"

#include <limits>
#include <string_view>

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel::Settings {

namespace {

template <typename E>
struct MailMergeToken {
    E value;
    std::u16string_view docx;
    std::u16string_view wordml;
};

constexpr MailMergeToken<MailMergeMainDocumentType> kMainDocumentTypes[] = {
    {MailMergeMainDocumentType::FormLetters, u"formLetters", u"form-letters"},
    {MailMergeMainDocumentType::MailingLabels, u"mailingLabels", u"mailing-labels"},
    {MailMergeMainDocumentType::Envelopes, u"envelopes", u"envelopes"},
    {MailMergeMainDocumentType::Catalog, u"catalog", u"catalog"},
    {MailMergeMainDocumentType::Email, u"email", u"email"},
    {MailMergeMainDocumentType::Fax, u"fax", u"fax"},
};

constexpr MailMergeToken<MailMergeDataType> kDataTypes[] = {
    {MailMergeDataType::TextFile, u"textFile", u"file"},
    {MailMergeDataType::Database, u"database", u"Access"},
    {MailMergeDataType::Spreadsheet, u"spreadsheet", u"Excel"},
    {MailMergeDataType::Query, u"query", u"QT"},
    {MailMergeDataType::Odbc, u"odbc", u"ODBC"},
    {MailMergeDataType::Native, u"native", u"ODSO"},
};

constexpr MailMergeToken<MailMergeDestination> kDestinations[] = {
    {MailMergeDestination::NewDocument, u"newDocument", u"new-document"},
    {MailMergeDestination::Printer, u"printer", u"printer"},
    {MailMergeDestination::Email, u"email", u"email"},
    {MailMergeDestination::Fax, u"fax", u"fax"},
};

constexpr MailMergeToken<OdsoDataSourceType> kOdsoTypes[] = {
    {OdsoDataSourceType::Text, u"text", u"text"},
    {OdsoDataSourceType::Database, u"database", u"database"},
    {OdsoDataSourceType::AddressBook, u"addressBook", u"addressBook"},
    {OdsoDataSourceType::Document1, u"document1", u"document1"},
    {OdsoDataSourceType::Document2, u"document2", u"document2"},
    {OdsoDataSourceType::Native, u"native", u"native"},
    {OdsoDataSourceType::Email, u"email", u"email"},
    {OdsoDataSourceType::Legacy, u"legacy", u"legacy"},
    {OdsoDataSourceType::Master, u"master", u"master"},
};

template <typename E, size_t N>
const MailMergeToken<E>* FindToken(const MailMergeToken<E> (&table)[N], const String& token) noexcept {
    if (token.IsNull())
        return nullptr;
    for (const auto& entry : table)
        if (token == entry.docx || token == entry.wordml)
            return &entry;
    return nullptr;
}

template <typename E, size_t N>
const MailMergeToken<E>* FindValue(const MailMergeToken<E> (&table)[N], E value) noexcept {
    for (const auto& entry : table)
        if (entry.value == value)
            return &entry;
    return nullptr;
}

// A decimal integer with an optional sign and nothing else.
bool ParseOdsoNumber(std::u16string_view text, int32_t& result) noexcept {
    size_t i = (!text.empty() && (text[0] == u'-' || text[0] == u'+')) ? 1 : 0;
    if (i == text.size())
        return false;
    int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < u'0' || text[i] > u'9')
            return false;
        value = value * 10 + (text[i] - u'0');
        if (value > static_cast<int64_t>(std::numeric_limits<int32_t>::max()) + 1)
            return false;
    }
    value = text[0] == u'-' ? -value : value;
    if (value > std::numeric_limits<int32_t>::max())
        return false;
    result = static_cast<int32_t>(value);
    return true;
}

}  // namespace

MailMergeMainDocumentType MailMergeEnum::ToMainDocumentType(const String& token) noexcept {
    const auto* entry = FindToken(kMainDocumentTypes, token);
    return entry ? entry->value : MailMergeMainDocumentType::FormLetters;
}

String MailMergeEnum::FromMainDocumentType(MailMergeMainDocumentType value, bool docx) {
    const auto* entry = FindValue(kMainDocumentTypes, value);
    if (!entry)
        throw InvalidOperationException(u"Unknown mail merge main document type.");
    return String(docx ? entry->docx : entry->wordml);
}

MailMergeDataType MailMergeEnum::ToDataType(const String& token) noexcept {
    const auto* entry = FindToken(kDataTypes, token);
    return entry ? entry->value : MailMergeDataType::None;
}

String MailMergeEnum::FromDataType(MailMergeDataType value, bool docx) {
    const auto* entry = FindValue(kDataTypes, value);
    if (!entry)
        throw InvalidOperationException(u"Unknown mail merge data source type.");
    return String(docx ? entry->docx : entry->wordml);
}

MailMergeDestination MailMergeEnum::ToDestination(const String& token) noexcept {
    const auto* entry = FindToken(kDestinations, token);
    return entry ? entry->value : MailMergeDestination::NewDocument;
}

String MailMergeEnum::FromDestination(MailMergeDestination value) noexcept {
    const auto* entry = FindValue(kDestinations, value);
    if (!entry || value == MailMergeDestination::NewDocument)
        return String(u"");
    return String(entry->docx);
}

OdsoDataSourceType MailMergeEnum::ToOdsoDataSourceType(const String& token) noexcept {
    if (const auto* entry = FindToken(kOdsoTypes, token))
        return entry->value;
    int32_t number = 0;
    if (!token.IsNull() && ParseOdsoNumber(token.View(), number))
        return static_cast<OdsoDataSourceType>(number);
    return OdsoDataSourceType::None;
}

String MailMergeEnum::FromOdsoDataSourceType(OdsoDataSourceType value, bool docx) {
    if (value == OdsoDataSourceType::None)
        return String(u"");
    if (!docx)
        return String::FromUtf8(std::to_string(static_cast<int32_t>(value)));
    const auto* entry = FindValue(kOdsoTypes, value);
    return entry ? String(entry->docx) : String(u"");
}

OdsoFieldMappingType MailMergeEnum::ToFieldMappingType(const String& token) noexcept {
    return token == u"dbColumn" || token == u"db-column" ? OdsoFieldMappingType::Column
                                                         : OdsoFieldMappingType::Null;
}

String MailMergeEnum::FromFieldMappingType(OdsoFieldMappingType value, bool docx) noexcept {
    if (value != OdsoFieldMappingType::Column)
        return String(u"");
    return docx ? String(u"dbColumn") : String(u"db-column");
}

String MailMergeEnum::PredefinedMergeFieldNameToString(int32_t) noexcept {
    return String(u"");
}

}  // namespace Quiren::Tarnel::Settings
