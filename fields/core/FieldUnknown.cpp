#include "fields/core/FieldUnknown.h"

#include <unicode/uchar.h>

#include "base/util/StringUtil.h"
#include "fields/core/FieldCasts.h"
#include "fields/core/FieldUpdateAction.h"
#include "fields/core/FieldUtil.h"
#include "model/nodes/Bookmark.h"

namespace Quiren::Tarnel::Fields {

namespace {

// Names that other features claim; such a word never refers to a bookmark.
constexpr std::u16string_view kReservedWords[] = {u"ADDIN", u"CONTROL", u"DATA",       u"DISPLAYNFC",
                                                  u"EMBED", u"FTNREF",  u"HTMLCONTROL"};

// "^(?!\d)\w+$" without a regular expression.
bool IsIdentifierWord(const String& word) {
    if (word.IsNull() || word.IsEmpty() || u_charType(word[0]) == U_DECIMAL_DIGIT_NUMBER)
        return false;
    for (char16_t c : word.View()) {
        if (!FieldUtil::IsWordChar(c))
            return false;
    }
    return true;
}

}  // namespace

String FieldUnknown::BookmarkName() {
    return FieldCodeCache()->FieldType();
}

bool FieldUnknown::IsBookmarkRef() {
    return IsBookmarkRef(BookmarkName(), Type());
}

bool FieldUnknown::IsBookmarkRef(FieldStart* start, FieldChar* codeEnd) {
    if (!start || !codeEnd)
        return false;
    FieldBundle bundle(Ref<FieldStart>(start), nullptr, nullptr);
    if (codeEnd->NodeType() == NodeType::FieldSeparator)
        bundle.SetSeparator(Ref<FieldSeparator>(static_cast<FieldSeparator*>(codeEnd)));
    else if (codeEnd->NodeType() == NodeType::FieldEnd)
        bundle.SetEnd(Ref<FieldEnd>(static_cast<FieldEnd*>(codeEnd)));
    return IsBookmarkRef(FieldUtil::GetFirstWord(bundle.GetFieldCode()), start->FieldType());
}

bool FieldUnknown::IsBookmarkRef(const String& word, FieldType fieldType) {
    if (word.IsNull())
        return false;
    const FieldType expected = fieldType == FieldType::FieldRefNoKeyword ? FieldType::FieldNone : fieldType;
    if (FieldUtil::GetFieldType(word) != expected)
        return false;
    for (std::u16string_view reserved : kReservedWords) {
        if (StringUtil::EqualsIgnoreCase(word, String(reserved)))
            return false;
    }
    return IsIdentifierWord(word);
}

bool FieldUnknown::CanWorkAsMergeField() {
    const String name = BookmarkName();
    return !name.IsNull() && !name.IsEmpty();
}

FieldUpdateStage FieldUnknown::GetUpdateStage() {
    // FIXME: a bookmark reference takes the REF field's stage for its bookmark once REF exists.
    return FieldUpdateStage::MainLoop;
}

Ref<FieldUpdateAction> FieldUnknown::UpdateCore() {
    if (!IsBookmarkRef())
        return MakeRef<FieldUpdateAction>(FieldUpdateAction::Kind::DoNothing, String());
    EnsureSeparator(true);
    Ref<Bookmark> bookmark = FieldUtil::GetCachedBookmark(*this, BookmarkName());
    if (bookmark) {
        // FIXME: the REF field's result built from the bookmark's content, once REF exists.
        return MakeRef<FieldUpdateAction>(FieldUpdateAction::Kind::DoNothing, String());
    }
    return MakeRef<FieldUpdateAction>(FieldUpdateAction::Kind::InsertErrorMessage,
                                      String(u"Error! Bookmark not defined."));
}

// Declared with the base class.
QUIREN_FIELD_DEFINE_AS(FieldUnknown)

}  // namespace Quiren::Tarnel::Fields
