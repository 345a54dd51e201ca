#include "fields/core/FieldUtil.h"

#include <unicode/uchar.h>

#include <string_view>
#include <unordered_map>

#include "base/core/Exceptions.h"
#include "base/core/FileStream.h"
#include "base/core/Format.h"
#include "base/core/MemoryStream.h"
#include "base/platform/WebRequestHelper.h"
#include "base/util/StringUtil.h"
#include "base/util/UriParser.h"
#include "base/util/UriUtil.h"
#include "fields/core/Field.h"
#include "fields/core/FieldChar.h"
#include "fields/core/FieldEnd.h"
#include "fields/core/FieldSeparator.h"
#include "fields/core/FieldStart.h"
#include "fields/core/FieldUnknown.h"
#include "model/loading/IResourceLoadingCallback.h"
#include "model/loading/ResourceLoadingArgs.h"
#include "model/nodes/Bookmark.h"
#include "model/nodes/BookmarkCollection.h"
#include "model/nodes/BookmarkStart.h"
#include "model/nodes/DocumentBase.h"
#include "model/nodes/NodeRange.h"
#include "model/nodes/NodeTextCollector.h"
#include "model/nodes/NodeUtil.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Range.h"
#include "model/nodes/Run.h"
#include "model/nodes/Section.h"

#include <sys/stat.h>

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

// Word characters, "!" and the ASCII range from "#" to "~".
bool IsTypeWordChar(char16_t c) noexcept {
    return c == u'!' || (c >= u'#' && c <= u'~') || FieldUtil::IsWordChar(c);
}

}  // namespace

bool FieldUtil::IsWordChar(char16_t c) noexcept {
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

String FieldUtil::FetchFieldCode(FieldType fieldType) {
    String keyword = FetchFieldCodeSafe(fieldType);
    if (keyword.IsNull())
        throw InvalidOperationException(
            Format(u"Field type '{0}' is invalid or not supported.", FieldTypeToString(fieldType)));
    return keyword;
}

String FieldUtil::FieldTypeToString(FieldType fieldType) {
    String name = Enum::GetName(fieldType);
    if (name.IsNull())
        throw InvalidOperationException(Format(u"Unknown field type: {0}.", static_cast<int32_t>(fieldType)));
    return name;
}

bool FieldUtil::IsFormField(FieldType fieldType) noexcept {
    return fieldType == FieldType::FieldFormTextInput || fieldType == FieldType::FieldFormCheckBox ||
           fieldType == FieldType::FieldFormDropDown;
}

bool FieldUtil::IsComputedByLayout(FieldType fieldType) noexcept {
    switch (fieldType) {
        case FieldType::FieldNumPages:
        case FieldType::FieldPage:
        case FieldType::FieldPageRef:
        case FieldType::FieldSection:
        case FieldType::FieldSectionPages:
            return true;
        default:
            return false;
    }
}

bool FieldUtil::RequiresLayoutDocumentOnUpdate(FieldType fieldType) noexcept {
    return fieldType == FieldType::FieldIndex || fieldType == FieldType::FieldNoteRef ||
           fieldType == FieldType::FieldTOA || IsComputedByLayout(fieldType);
}

bool FieldUtil::IsUpdatedWithLayoutInHeaderFooter(FieldType fieldType) noexcept {
    return fieldType == FieldType::FieldStyleRef || fieldType == FieldType::FieldSequence ||
           fieldType == FieldType::FieldNoteRef || IsComputedByLayout(fieldType);
}

bool FieldUtil::ProducesBookmarkAsResult(FieldType fieldType) noexcept {
    return fieldType == FieldType::FieldSet || fieldType == FieldType::FieldAsk;
}

bool FieldUtil::IsFieldResultInvisible(FieldType fieldType) noexcept {
    return ProducesBookmarkAsResult(fieldType);
}

bool FieldUtil::HasConstantFieldResultVisibility(FieldType fieldType) noexcept {
    return fieldType != FieldType::FieldNone && fieldType != FieldType::FieldRefNoKeyword;
}

bool FieldUtil::AlwaysConsidersLocale(FieldType fieldType) noexcept {
    switch (fieldType) {
        case FieldType::FieldCreateDate:
        case FieldType::FieldSaveDate:
        case FieldType::FieldPrintDate:
        case FieldType::FieldDate:
        case FieldType::FieldTime:
            return true;
        default:
            return false;
    }
}

bool FieldUtil::DisableResultSpellChecking(FieldType fieldType) noexcept {
    return fieldType == FieldType::FieldMergeField || fieldType == FieldType::FieldFormTextInput;
}

bool FieldUtil::PreserveEscapingBackslashesInResult(FieldType fieldType) noexcept {
    return fieldType == FieldType::FieldIf;
}

bool FieldUtil::PreserveDoubleQuotesInResult(FieldType fieldType) noexcept {
    return fieldType == FieldType::FieldQuote || fieldType == FieldType::FieldShape;
}

bool FieldUtil::RequiresUpdateFieldsInResult(FieldType fieldType) noexcept {
    switch (fieldType) {
        case FieldType::FieldTOC:
        case FieldType::FieldInclude:
        case FieldType::FieldImport:
        case FieldType::FieldIncludePicture:
        case FieldType::FieldIncludeText:
        case FieldType::FieldFormTextInput:
        case FieldType::FieldAutoText:
        case FieldType::FieldHyperlink:
            return true;
        default:
            return false;
    }
}

bool FieldUtil::IsImageFieldResult(FieldType fieldType) noexcept {
    return fieldType == FieldType::FieldImport || fieldType == FieldType::FieldIncludePicture;
}

bool FieldUtil::CanHavePrivateData(FieldType fieldType) noexcept {
    return fieldType == FieldType::FieldPrivate || fieldType == FieldType::FieldAddin;
}

bool FieldUtil::RetainOriginalFormatting(Field& field) {
    switch (field.Type()) {
        case FieldType::FieldNone:
        case FieldType::FieldRefNoKeyword:
        case FieldType::FieldRef:
        case FieldType::FieldIf:
        case FieldType::FieldQuote:
        case FieldType::FieldInclude:
        case FieldType::FieldImport:
        case FieldType::FieldIncludePicture:
        case FieldType::FieldIncludeText:
        case FieldType::FieldDatabase:
        case FieldType::FieldAutoText:
        case FieldType::FieldShape:
            return true;
        default:
            return false;
    }
}

bool FieldUtil::GetEffectiveFieldLocked(Field& field) {
    const FieldType type = field.Type();
    if ((type == FieldType::FieldNumPages || type == FieldType::FieldPage) && field.IsInHeaderFooter())
        return false;
    return field.IsLocked();
}

bool FieldUtil::IsFieldResultInvisible(Field& field) {
    const FieldType type = field.Type();
    if (HasConstantFieldResultVisibility(type))
        return IsFieldResultInvisible(type);
    return !FieldUnknown::IsBookmarkRef(field.Start(), field.FieldCodeEnd());
}

bool FieldUtil::IsFieldResultInvisible(const FieldChar* fieldChar) {
    if (!fieldChar)
        return false;
    const FieldType type = fieldChar->FieldType();
    if (HasConstantFieldResultVisibility(type))
        return IsFieldResultInvisible(type);
    // The text collector asks for every nested unknown field: a bounded search keeps that linear.
    constexpr int32_t kMaxSearchNodes = 4096;
    FieldBundle bundle;
    if (!FieldBundle::TryGetFieldBundle(const_cast<FieldChar&>(*fieldChar), kMaxSearchNodes, bundle))
        return false;
    return !FieldUnknown::IsBookmarkRef(bundle.Start(), bundle.FieldCodeEnd());
}

bool FieldUtil::IsDynamicBookmark(const BookmarkStart* bookmarkStart) {
    if (!bookmarkStart)
        return false;
    const Node* node = bookmarkStart->PreviousSibling();
    while (node &&
           (node->NodeType() == NodeType::BookmarkStart || node->NodeType() == NodeType::BookmarkEnd ||
            node->NodeType() == NodeType::CommentRangeStart || node->NodeType() == NodeType::CommentRangeEnd))
        node = node->PreviousSibling();
    if (!node || node->NodeType() != NodeType::FieldSeparator)
        return false;
    return ProducesBookmarkAsResult(static_cast<const FieldChar*>(node)->FieldType());
}

int32_t FieldUtil::GetFieldResultRemovalNodeJoinMode(Field&) {
    return 2;
}

int32_t FieldUtil::GetFieldOldResultRemovalNodeJoinMode(Field& field) {
    FieldSeparator* separator = field.Separator();
    if (!separator)
        return 0;
    const FieldType type = field.Type();
    if (type != FieldType::FieldIncludeText && type != FieldType::FieldInclude)
        return 0;
    return separator->GetAncestor(NodeType::Section) != field.End()->GetAncestor(NodeType::Section) ? 1 : 0;
}

Ref<Bookmark> FieldUtil::GetCachedBookmark(Field& field, const String& name) {
    // FIXME: the update engine's bookmark cache while the field updates.
    DocumentBase* document = field.Document();
    if (!document || name.IsNull())
        return nullptr;
    return document->Range()->Bookmarks()->Item(name);
}

namespace {

// The innermost node at the first or last edge of `node`.
Node* ExtractFirstLastNode(Node* node, bool first) {
    while (node && node->IsComposite() && node->NodeType() != NodeType::Table) {
        auto* composite = static_cast<CompositeNode*>(node);
        if (NodeUtil::IsInlineLevelNode(node))
            return node;
        if (!composite->HasChildNodes()) {
            if (node->NodeType() != NodeType::Paragraph)
                return node;
            composite->AppendChild(MakeRef<Run>(node->Document(), String(u"")));
        }
        node = first ? composite->FirstChild() : composite->LastChild();
    }
    return node;
}

bool IsRegularFile(const String& path) {
    struct stat info {};
    return ::stat(path.ToUtf8().c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

NodeRange FieldUtil::BuildFieldResultNodeRange(Node* first, Node* last) {
    Node* from = ExtractFirstLastNode(first, true);
    Node* to = ExtractFirstLastNode(last, false);
    if (!from || !to)
        return NodeRange();
    return NodeRange(from, true, to, true);
}

Ref<Stream> FieldUtil::OpenStream(const String& path) {
    if (path.IsNull() || path.IsEmpty())
        return nullptr;
    if (IsUriHttpOrHttps(path)) {
        std::optional<ParsedUri> parsed = UriParser::Parse(path);
        return Common::WebRequestHelper::OpenStreamFromUri(parsed->AbsoluteUri(), 100000);
    }
    String local = GetLocalPathSafely(path);
    if (local.IsNull())
        local = path;
    // Only a regular file: a FIFO or a device could block the open or never end.
    if (!IsRegularFile(local))
        return nullptr;
    return FileStream::Open(local, FileMode::Open, FileAccess::Read);
}

Ref<Stream> FieldUtil::OpenStream(const String& path, Loading::IResourceLoadingCallback* callback) {
    if (!callback)
        return OpenStream(path);
    Ref<Loading::ResourceLoadingArgs> args =
        MakeRef<Loading::ResourceLoadingArgs>(String(u""), path, Loading::ResourceType::Document);
    switch (callback->ResourceLoading(*args)) {
        case Loading::ResourceLoadingAction::Default:
            return OpenStream(path);
        case Loading::ResourceLoadingAction::Skip:
            return nullptr;
        case Loading::ResourceLoadingAction::UserProvided: {
            Array<uint8_t> data = args->GetData();
            if (data.IsNull())
                data = Array<uint8_t>(0);
            return MemoryStream::Create(data, false);
        }
        default:
            throw ArgumentOutOfRangeException();
    }
}

String FieldUtil::GetLocalPathSafely(const String& uri) {
    if (uri.IsNull())
        return String();
    std::optional<ParsedUri> parsed = UriParser::Parse(uri);
    if (!parsed || !parsed->IsAbsolute())
        return uri;
    if (parsed->Scheme != String(u"file"))
        return String();
    return UriUtil::UnescapeHref(parsed->Path);
}

bool FieldUtil::IsUriHttpOrHttps(const String& uri) {
    if (uri.IsNull())
        return false;
    std::optional<ParsedUri> parsed = UriParser::Parse(uri);
    return parsed && parsed->IsAbsolute() &&
           (parsed->Scheme == String(u"http") || parsed->Scheme == String(u"https"));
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
    try {
        return Fields::FieldUtil::IsFieldResultInvisible(dynamic_cast<const Fields::FieldChar*>(fieldChar));
    } catch (...) {
        // A broken field shows whatever stands between its characters.
        return false;
    }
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

}  // namespace Quiren::Tarnel
