#include "fields/core/FieldUtil.h"

#include <unicode/uchar.h>

#include <string_view>
#include <unordered_map>

#include "base/util/StringUtil.h"
#include "fields/core/FieldChar.h"
#include "fields/core/FieldEnd.h"
#include "fields/core/FieldSeparator.h"
#include "fields/core/FieldStart.h"
#include "fields/core/FormField.h"
#include "model/nodes/NodeTextCollector.h"

namespace Quiren::Tarnel::Fields {

namespace {

struct Keyword {
    std::u16string_view word;
    FieldType type;
    // The spelling written for the type; the others are only read.
    bool isWritten;
};

// clang-format off
constexpr Keyword kKeywords[] = {
    {u"", FieldType::FieldNone, true},
    {u"REF", FieldType::FieldRef, true},
    {u"XE", FieldType::FieldIndexEntry, true},
    {u"EX", FieldType::FieldIndexEntry, false},
    {u"E", FieldType::FieldIndexEntry, false},
    {u"FOOTNOTEREF", FieldType::FieldFootnoteRef, true},
    {u"SET", FieldType::FieldSet, true},
    {u"IF", FieldType::FieldIf, true},
    {u"INDEX", FieldType::FieldIndex, true},
    {u"TC", FieldType::FieldTOCEntry, true},
    {u"TE", FieldType::FieldTOCEntry, false},
    {u"INHALT", FieldType::FieldTOCEntry, false},
    {u"STYLEREF", FieldType::FieldStyleRef, true},
    {u"RD", FieldType::FieldRefDoc, true},
    {u"SEQ", FieldType::FieldSequence, true},
    {u"TOC", FieldType::FieldTOC, true},
    {u"INFO", FieldType::FieldInfo, true},
    {u"TITLE", FieldType::FieldTitle, true},
    {u"SUBJECT", FieldType::FieldSubject, true},
    {u"AUTHOR", FieldType::FieldAuthor, true},
    {u"KEYWORDS", FieldType::FieldKeyword, true},
    {u"COMMENTS", FieldType::FieldComments, true},
    {u"LASTSAVEDBY", FieldType::FieldLastSavedBy, true},
    {u"CREATEDATE", FieldType::FieldCreateDate, true},
    {u"SAVEDATE", FieldType::FieldSaveDate, true},
    {u"PRINTDATE", FieldType::FieldPrintDate, true},
    {u"REVNUM", FieldType::FieldRevisionNum, true},
    {u"EDITTIME", FieldType::FieldEditTime, true},
    {u"NUMPAGES", FieldType::FieldNumPages, true},
    {u"NUMWORDS", FieldType::FieldNumWords, true},
    {u"NUMCHARS", FieldType::FieldNumChars, true},
    {u"FILENAME", FieldType::FieldFileName, true},
    {u"TEMPLATE", FieldType::FieldTemplate, true},
    {u"DATE", FieldType::FieldDate, true},
    {u"TIME", FieldType::FieldTime, true},
    {u"PAGE", FieldType::FieldPage, true},
    {u"=", FieldType::FieldFormula, true},
    {u"QUOTE", FieldType::FieldQuote, true},
    {u"INCLUDE", FieldType::FieldInclude, true},
    {u"PAGEREF", FieldType::FieldPageRef, true},
    {u"ASK", FieldType::FieldAsk, true},
    {u"FILLIN", FieldType::FieldFillIn, true},
    {u"DATA", FieldType::FieldData, true},
    {u"NEXT", FieldType::FieldNext, true},
    {u"NEXTIF", FieldType::FieldNextIf, true},
    {u"SKIPIF", FieldType::FieldSkipIf, true},
    {u"MERGEREC", FieldType::FieldMergeRec, true},
    {u"DDE", FieldType::FieldDDE, true},
    {u"DDEAUTO", FieldType::FieldDDEAuto, true},
    {u"GLOSSARY", FieldType::FieldGlossary, true},
    {u"PRINT", FieldType::FieldPrint, true},
    {u"EQ", FieldType::FieldEquation, true},
    {u"GOTOBUTTON", FieldType::FieldGoToButton, true},
    {u"MACROBUTTON", FieldType::FieldMacroButton, true},
    {u"AUTONUMOUT", FieldType::FieldAutoNumOutline, true},
    {u"AUTONUMLGL", FieldType::FieldAutoNumLegal, true},
    {u"AUTONUM", FieldType::FieldAutoNum, true},
    {u"IMPORT", FieldType::FieldImport, true},
    {u"LINK", FieldType::FieldLink, true},
    {u"SYMBOL", FieldType::FieldSymbol, true},
    {u"EMBED", FieldType::FieldEmbed, true},
    {u"MERGEFIELD", FieldType::FieldMergeField, true},
    {u"USERNAME", FieldType::FieldUserName, true},
    {u"USERINITIALS", FieldType::FieldUserInitials, true},
    {u"USERADDRESS", FieldType::FieldUserAddress, true},
    {u"BARCODE", FieldType::FieldBarcode, true},
    {u"DOCVARIABLE", FieldType::FieldDocVariable, true},
    {u"SECTION", FieldType::FieldSection, true},
    {u"SECTIONPAGES", FieldType::FieldSectionPages, true},
    {u"INCLUDEPICTURE", FieldType::FieldIncludePicture, true},
    {u"INCLUDETEXT", FieldType::FieldIncludeText, true},
    {u"FILESIZE", FieldType::FieldFileSize, true},
    {u"FORMTEXT", FieldType::FieldFormTextInput, true},
    {u"FORMCHECKBOX", FieldType::FieldFormCheckBox, true},
    {u"NOTEREF", FieldType::FieldNoteRef, true},
    {u"TOA", FieldType::FieldTOA, true},
    {u"TA", FieldType::FieldTOAEntry, true},
    {u"MERGESEQ", FieldType::FieldMergeSeq, true},
    {u"PRIVATE", FieldType::FieldPrivate, true},
    {u"PRIVE", FieldType::FieldPrivate, false},
    {u"PRIVATESPAN", FieldType::FieldPrivate, false},
    {u"DATABASE", FieldType::FieldDatabase, true},
    {u"AUTOTEXT", FieldType::FieldAutoText, true},
    {u"COMPARE", FieldType::FieldCompare, true},
    {u"ADDIN", FieldType::FieldAddin, true},
    {u"FORMDROPDOWN", FieldType::FieldFormDropDown, true},
    {u"ADVANCE", FieldType::FieldAdvance, true},
    {u"DOCPROPERTY", FieldType::FieldDocProperty, true},
    {u"OCX", FieldType::FieldOcx, true},
    {u"HYPERLINK", FieldType::FieldHyperlink, true},
    {u"AUTOTEXTLIST", FieldType::FieldAutoTextList, true},
    {u"LISTNUM", FieldType::FieldListNum, true},
    {u"BIDIOUTLINE", FieldType::FieldBidiOutline, true},
    {u"ADDRESSBLOCK", FieldType::FieldAddressBlock, true},
    {u"GREETINGLINE", FieldType::FieldGreetingLine, true},
    {u"SHAPE", FieldType::FieldShape, true},
    {u"CITATION", FieldType::FieldCitation, true},
    {u"DISPLAYBARCODE", FieldType::FieldDisplayBarcode, true},
    {u"MERGEBARCODE", FieldType::FieldMergeBarcode, true},
    {u"BIBLIOGRAPHY", FieldType::FieldBibliography, true},
};
// clang-format on
static_assert(std::size(kKeywords) == 100);

struct KeywordTables {
    // Keys upper-cased: codes name their type without regard to case.
    std::unordered_map<std::u16string, FieldType> byWord;
    std::unordered_map<int32_t, std::u16string_view> byType;

    KeywordTables() {
        for (const Keyword& keyword : kKeywords) {
            byWord.emplace(String(keyword.word).ToUpperInvariant().ToU16String(), keyword.type);
            if (keyword.isWritten)
                byType.emplace(static_cast<int32_t>(keyword.type), keyword.word);
        }
    }
};

// Built on the first use from any thread; read-only afterwards.
const KeywordTables& GetKeywordTables() {
    static const KeywordTables tables;
    return tables;
}

// Word characters (letters, decimal digits, connector punctuation, non-spacing marks), "!" and the
// ASCII range from "#" to "~".
bool IsTypeWordChar(char16_t c) noexcept {
    if (c == u'!' || (c >= u'#' && c <= u'~'))
        return true;
    switch (u_charType(c)) {
        case U_UPPERCASE_LETTER:
        case U_LOWERCASE_LETTER:
        case U_TITLECASE_LETTER:
        case U_MODIFIER_LETTER:
        case U_OTHER_LETTER:
        case U_DECIMAL_DIGIT_NUMBER:
        case U_CONNECTOR_PUNCTUATION:
        case U_NON_SPACING_MARK:
            return true;
        default:
            return false;
    }
}

}  // namespace

FieldType FieldUtil::GetFieldType(const String& fieldCode) {
    const String code = fieldCode.IsNull() ? String(u"") : fieldCode.Trim();
    if (code.IsEmpty())
        return FieldType::FieldNone;
    if (code[0] == u'=')
        return FieldType::FieldFormula;
    const KeywordTables& tables = GetKeywordTables();
    auto found = tables.byWord.find(GetFirstWord(code).ToUpperInvariant().ToU16String());
    return found == tables.byWord.end() ? FieldType::FieldNone : found->second;
}

FieldType FieldUtil::GetFieldType(int32_t fieldTypeNumber) noexcept {
    const auto type = static_cast<FieldType>(fieldTypeNumber);
    return Enum::IsDefined(type) ? type : FieldType::FieldNone;
}

String FieldUtil::GetFirstWord(const String& fieldCode) {
    const std::u16string_view code = fieldCode.IsNull() ? std::u16string_view() : fieldCode.View();
    size_t start = 0;
    while (start < code.size() && IsWhiteSpace(code[start]))
        ++start;
    if (start < code.size() && code[start] == u'"')
        ++start;
    if (start < code.size() && code[start] == u'\\')
        ++start;
    size_t end = start;
    while (end < code.size() && IsTypeWordChar(code[end]))
        ++end;
    return String(code.substr(start, end - start));
}

String FieldUtil::FetchFieldCodeSafe(FieldType fieldType) {
    const KeywordTables& tables = GetKeywordTables();
    auto found = tables.byType.find(static_cast<int32_t>(fieldType));
    if (found == tables.byType.end() || fieldType == FieldType::FieldNone)
        return String();
    return String(found->second);
}

int32_t FieldUtil::GetSeparatorPresence(FieldType fieldType) noexcept {
    if (IsDead(fieldType))
        return 0;
    switch (fieldType) {
        case FieldType::FieldPrint:
        case FieldType::FieldGoToButton:
        case FieldType::FieldMacroButton:
        case FieldType::FieldAutoNumOutline:
        case FieldType::FieldAutoNumLegal:
        case FieldType::FieldAutoNum:
        case FieldType::FieldSymbol:
        case FieldType::FieldBarcode:
        case FieldType::FieldFormCheckBox:
        case FieldType::FieldFormDropDown:
        case FieldType::FieldAdvance:
        case FieldType::FieldListNum:
        case FieldType::FieldBidiOutline:
        case FieldType::FieldDisplayBarcode:
            return 0;
        case FieldType::FieldNone:
        case FieldType::FieldNext:
        case FieldType::FieldNextIf:
        case FieldType::FieldSkipIf:
            return 1;
        default:
            return 2;
    }
}

bool FieldUtil::IsDead(FieldType fieldType) noexcept {
    switch (fieldType) {
        case FieldType::FieldIndexEntry:
        case FieldType::FieldTOCEntry:
        case FieldType::FieldRefDoc:
        case FieldType::FieldTOAEntry:
        case FieldType::FieldPrivate:
            return true;
        default:
            return false;
    }
}

bool FieldUtil::IsFieldResultInvisible(const FieldChar*) noexcept {
    return false;
}

}  // namespace Quiren::Tarnel::Fields

namespace Quiren::Tarnel {

// Declared with the text collector, which knows the field characters only by node type.
bool NodeTextCollector::IsDeadFieldChar(const Node* fieldChar) noexcept {
    const auto* typed = dynamic_cast<const Fields::FieldChar*>(fieldChar);
    return typed && Fields::FieldUtil::IsDead(typed->FieldType());
}

bool NodeTextCollector::FieldEndHasSeparator(const Node* fieldEnd) noexcept {
    const auto* typed = dynamic_cast<const Fields::FieldEnd*>(fieldEnd);
    return typed && typed->HasSeparator();
}

bool NodeTextCollector::IsFieldResultInvisible(const Node* fieldChar) noexcept {
    return Fields::FieldUtil::IsFieldResultInvisible(dynamic_cast<const Fields::FieldChar*>(fieldChar));
}

Fields::FieldStart* Node::AsFieldStart() {
    return As<Fields::FieldStart>(this);
}

Fields::FieldSeparator* Node::AsFieldSeparator() {
    return As<Fields::FieldSeparator>(this);
}

Fields::FieldEnd* Node::AsFieldEnd() {
    return As<Fields::FieldEnd>(this);
}

Fields::FormField* Node::AsFormField() {
    return As<Fields::FormField>(this);
}

}  // namespace Quiren::Tarnel
