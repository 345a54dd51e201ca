// A view of one field over its three characters: its type, code, result and ranges, and the
// operations every field class shares. The field factory makes the object of the field's own
// class; objects are cheap and never cached on the nodes, so two views of one field may coexist.
//
// FIXME: stand-in until the field update engine: there is no update context, so `Update` and the
// unlinking do nothing, `IsUpdating` is false and `UpdateCore` hands back an action record that
// nothing performs.
#pragma once

#include <cstdint>

#include "base/core/Object.h"
#include "base/core/OwnedObject.h"
#include "fields/core/FieldBundle.h"
#include "fields/core/FieldCode.h"
#include "model/nodes/NodeRange.h"

namespace Quiren::Tarnel {
class DocumentBase;
class Section;
}  // namespace Quiren::Tarnel

namespace Quiren::Tarnel::Fields {

class FieldFormat;
class FieldResultApplier;
class FieldUpdateAction;

// One forward declaration per field class the factory makes (the `As...` casts name them).
// clang-format off
#define QUIREN_FIELD_CLASSES(X) \
    X(FieldUnknown) X(FieldAddIn) X(FieldAdvance) X(FieldAuthor) X(FieldAutoNum) \
    X(FieldAutoNumLgl) X(FieldAutoNumOut) X(FieldAutoText) X(FieldAutoTextList) X(FieldBidiOutline) \
    X(FieldComments) X(FieldCreateDate) X(FieldData) X(FieldDate) X(FieldDde) \
    X(FieldDdeAuto) X(FieldDocProperty) X(FieldDocVariable) X(FieldEditTime) X(FieldEmbed) \
    X(FieldEQ) X(FieldFileName) X(FieldFileSize) X(FieldFootnoteRef) X(FieldFormCheckBox) \
    X(FieldFormDropDown) X(FieldFormText) X(FieldGlossary) X(FieldGoToButton) X(FieldHyperlink) \
    X(FieldImport) X(FieldInclude) X(FieldIncludePicture) X(FieldIncludeText) X(FieldInfo) \
    X(FieldKeywords) X(FieldLastSavedBy) X(FieldLink) X(FieldListNum) X(FieldMacroButton) \
    X(FieldNoteRef) X(FieldNumChars) X(FieldNumPages) X(FieldNumWords) X(FieldOcx) \
    X(FieldPage) X(FieldPageRef) X(FieldPrint) X(FieldPrintDate) X(FieldPrivate) \
    X(FieldQuote) X(FieldRef) X(FieldRevNum) X(FieldSaveDate) X(FieldSection) \
    X(FieldSectionPages) X(FieldSeq) X(FieldShape) X(FieldStyleRef) X(FieldSubject) \
    X(FieldSymbol) X(FieldTemplate) X(FieldTime) X(FieldTitle) X(FieldUserAddress) \
    X(FieldUserInitials) X(FieldUserName) X(FieldBibliography) X(FieldCitation) X(FieldIndex) \
    X(FieldRD) X(FieldTA) X(FieldTC) X(FieldToa) X(FieldToc) \
    X(FieldXE) X(FieldAddressBlock) X(FieldAsk) X(FieldBarcode) X(FieldCompare) X(FieldDatabase) \
    X(FieldDisplayBarcode) X(FieldFillIn) X(FieldFormula) X(FieldGreetingLine) X(FieldIf) \
    X(FieldMergeBarcode) X(FieldMergeField) X(FieldMergeRec) X(FieldMergeSeq) X(FieldNext) \
    X(FieldNextIf) X(FieldSet) X(FieldSkipIf)
// clang-format on

#define QUIREN_FIELD_FORWARD(name) class name;
QUIREN_FIELD_CLASSES(QUIREN_FIELD_FORWARD)
#undef QUIREN_FIELD_FORWARD
class FieldHtmlActiveX;

// The three update stages: ordinary fields, fields that wait for list labels and bookmarked
// fields, fields that wait for the page layout.
enum class FieldUpdateStage : int32_t { MainLoop = 0, DeferredUpdateRef = 1, DeferredUpdateLayout = 2 };

class Field : public Object {
public:
    // The factory's form, followed by Initialize.
    Field() = default;
    // A plain view of a bundle (validation and revision handling look at fields this way).
    explicit Field(FieldBundle bundle) : bundle_(std::move(bundle)) {}
    ~Field() override;
    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;

    // Characters ---------------------------------------------------------------------------------
    [[nodiscard]] FieldStart* Start() const noexcept { return bundle_.Start(); }
    // Brought up to date on every read: a separator added or removed through another view of the
    // same characters is seen (the end's separator flag is the authority).
    [[nodiscard]] FieldSeparator* Separator();
    [[nodiscard]] FieldEnd* End() const noexcept { return bundle_.End(); }
    [[nodiscard]] bool HasSeparator() { return Separator() != nullptr; }
    // The separator, or the end when there is none.
    [[nodiscard]] FieldChar* FieldCodeEnd();
    [[nodiscard]] const FieldBundle& Bundle() const noexcept { return bundle_; }

    // Public state -------------------------------------------------------------------------------
    // The start character's type (MERGEFIELD keeps its own).
    [[nodiscard]] virtual Fields::FieldType Type() const noexcept { return bundle_.FieldType(); }
    [[nodiscard]] bool IsLocked() const noexcept { return bundle_.IsLocked(); }
    // Written to all three characters.
    void SetIsLocked(bool value) noexcept { bundle_.SetIsLocked(value); }
    [[nodiscard]] bool IsDirty() const noexcept { return bundle_.IsDirty(); }
    void SetIsDirty(bool value) noexcept { bundle_.SetIsDirty(value); }

    // Code and result text -----------------------------------------------------------------------
    // Nested fields give their characters, codes and results; with `includeChildFieldCodes`
    // false their results only.
    [[nodiscard]] String GetFieldCode() { return GetFieldCode(true); }
    [[nodiscard]] String GetFieldCode(bool includeChildFieldCodes);
    // The text between the separator and the end (nested fields give everything); empty without a
    // separator.
    [[nodiscard]] String Result() { return GetResult(false); }
    // Replaces the result with `value` written in the formatting of the field code's first
    // visible run. ArgumentNullException ("value") for null; InvalidOperationException "Cannot
    // set result of a field that does not have a separator." for a type that never has one.
    // A field without separator whose type may have one gets one just before its end.
    void SetResult(const String& value);
    // The fake result's text when the field has one, else the result as shown (nested fields give
    // their results only).
    [[nodiscard]] String DisplayResult();
    // Empty without separator; with `resultMode` nested fields give their results only.
    [[nodiscard]] String GetResult(bool resultMode);

    // The language of the field's code: the right-to-left language when the code is marked
    // right-to-left, else its language.
    [[nodiscard]] int32_t LocaleId();
    // An Arabic or Hebrew language is stored as the right-to-left language and marks the code
    // right-to-left; any other clears the mark. ArgumentException "Not a valid LCID: " and the
    // number for 0 or a number that names no language.
    void SetLocaleId(int32_t value);
    // The field's format switches; made on first use, owned by the field.
    [[nodiscard]] FieldFormat* Format();

    // Update, unlink, remove -------------------------------------------------------------------
    // InvalidOperationException "The field is being updated already." while the field updates.
    // FIXME: stand-in until the field update engine: otherwise nothing happens.
    void Update() { Update(false); }
    void Update(bool ignoreMergeFormat);
    // False, changing nothing, for a field that cannot be unlinked (see IsUnlinkable).
    // FIXME: stand-in until the field unlinker: an unlinkable field is left as it is.
    bool Unlink();
    // Removes the whole field and returns the node that followed its end (the end's paragraph when
    // the end was the last child); null for a removed field.
    virtual Node* Remove();

    // Casts: the object itself as the class; InvalidCastException for a field of another class.
    [[nodiscard]] Field* AsField() noexcept { return this; }
#define QUIREN_FIELD_AS(name) [[nodiscard]] name* As##name();
    QUIREN_FIELD_CLASSES(QUIREN_FIELD_AS)
#undef QUIREN_FIELD_AS

    // Internal -----------------------------------------------------------------------------------
    // The parsed code, parsed on first use and kept until invalidated (a change to the code's
    // nodes made elsewhere is not seen before then).
    [[nodiscard]] FieldCode* FieldCodeCache();
    [[nodiscard]] bool HasFieldCodeCache() const noexcept {
        return fieldCodeCache_ != nullptr;
    }
    void EnsureFieldCodeCache() {
        (void)FieldCodeCache();
    }
    void InvalidateFieldCodeCache() noexcept {
        fieldCodeCache_ = nullptr;
    }
    // Stores the characters (the factory calls it once, right after construction).
    virtual void Initialize(FieldStart* start, FieldSeparator* separator, FieldEnd* end);
    // The start or the end has no parent, or the two lie in different trees.
    [[nodiscard]] bool IsRemoved() const;
    // The start's document; null without a start.
    [[nodiscard]] DocumentBase* Document() const noexcept;
    [[nodiscard]] DocumentBase* FetchDocument() const noexcept {
        return Document();
    }
    [[nodiscard]] bool IsInHeaderFooter() const noexcept;
    // Writes the type to all three characters.
    void SetFieldType(Fields::FieldType value) noexcept {
        bundle_.SetFieldType(value);
    }
    void DetermineFieldType() {
        bundle_.DetermineFieldType();
    }
    // Replaces the code (the nodes between start and code end) by `text`, written with a builder.
    void SetFieldCode(const String& text);
    // Removes the nodes strictly between start and code end, joining onto the previous sibling.
    void RemoveFieldCode();
    // Removes the nodes strictly between separator and end; nothing without a separator.
    void RemoveFieldResult();
    // Start to end, both included; void for a removed field.
    [[nodiscard]] NodeRange GetFieldRange();
    // Between the start and the code end, both excluded; void for a removed field.
    [[nodiscard]] NodeRange GetFieldCodeRange();
    // Between separator and end, both excluded; void for a removed field or one without separator.
    [[nodiscard]] NodeRange GetFieldResultRange();
    // The result range holds a node, other than its bounds, with text.
    [[nodiscard]] bool HasResult();
    // FIXME: stand-in until the update context: no field is ever being updated.
    [[nodiscard]] bool IsUpdating() const noexcept {
        return false;
    }
    // A field is unlinkable unless removed or of a type without a replaceable result (XE, TC, RD,
    // EQ, SYMBOL, BARCODE, FORMCHECKBOX, TA, PRIVATE, ADVANCE, BIDIOUTLINE).
    [[nodiscard]] bool IsUnlinkable() const;
    // Makes sure the field has a separator: one with empty formatting is inserted just before the
    // end. Without `force`, InvalidOperationException "Cannot set result of a field that does not
    // have a separator." for a type that never has one.
    void EnsureSeparator(bool force);
    // Whether the field lies, at any depth, in no other field's code. A loop over the fields
    // around it, never a recursion per enclosing field.
    [[nodiscard]] bool IsTopmostField();
    // Right-to-left state of the field's text (PAGE and NUMPAGES follow their paragraph).
    [[nodiscard]] bool GetBidiEmbeddingLevel();

    // Virtual operations of the field classes ----------------------------------------------------
    // Parses the code into the code cache (a fresh parse each call).
    virtual void ParseFieldCode();
    // Nothing for the base (there is no update context to clear).
    virtual void EndUpdate() {}
    // DeferredUpdateLayout for the types that need a laid-out document, else MainLoop.
    [[nodiscard]] virtual FieldUpdateStage GetUpdateStage();
    // The action that updates the field; null for none (the base has no data provider to ask).
    [[nodiscard]] virtual Ref<FieldUpdateAction> UpdateCore();
    virtual void BeforeUnlink() {}
    // The nodes that show the field in place of a result; void for none.
    [[nodiscard]] virtual NodeRange GetFakeResult() {
        return NodeRange();
    }
    [[nodiscard]] virtual Section* GetPageNumberFormatSection() {
        return nullptr;
    }
    // Null for none.
    [[nodiscard]] virtual String GetDefaultDateTimeFormat() {
        return String();
    }
    // Whether a result replacement keeps the old result to carry its formatting over: the type may
    // have a separator and the code asks for MERGEFORMAT.
    [[nodiscard]] virtual bool NeedStoreOldResultNodes();
    [[nodiscard]] virtual bool SupportsConditionalUpdate() {
        return false;
    }
    // The applier that writes `value` as the result (a text applier for the base).
    [[nodiscard]] virtual Ref<FieldResultApplier> BuildResultApplier(const String& value);

protected:
    [[nodiscard]] FieldBundle& MutableBundle() noexcept {
        return bundle_;
    }

private:
    FieldBundle bundle_;
    Ref<FieldCode> fieldCodeCache_;
    OwnedPtr<OwnedObject> format_;  // a FieldFormat, known here by name only
};

}  // namespace Quiren::Tarnel::Fields
