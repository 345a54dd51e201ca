// A style of the document: its index in the style table (istd), name, type, built-in identifier,
// base style and own run and paragraph formatting, with the reads and expansions that paragraph
// and run resolution use. The styles subsystem completes it (list styles, table styles, linked
// styles, themes).
//
// Base chains come from files: every walk along them stops at a style met before, so a loop of
// base styles ends.
#pragma once

#include <cstdint>
#include <unordered_set>

#include "base/core/Array.h"
#include "base/core/Object.h"
#include "base/core/OwnedObject.h"
#include "base/core/String.h"
#include "model/formatting/Font.h"
#include "model/formatting/IParaAttrSource.h"
#include "model/formatting/IRunAttrSource.h"
#include "model/formatting/ParaPr.h"
#include "model/formatting/ParagraphFormat.h"
#include "model/formatting/RunPr.h"
#include "model/styles/StyleType.h"

namespace Quiren::Tarnel {

class IWarningCallback;
class StyleCollection;
class TableStyle;
namespace Lists {
class List;
class ListFormat;
}  // namespace Lists

class Style : public Object, public IRunAttrSource, public IParaAttrSource {
public:
    // The built-in identifiers the model reads.
    static constexpr int32_t kNormal = 0;
    static constexpr int32_t kDefaultParagraphFont = 65;
    static constexpr int32_t kHyperlink = 85;
    static constexpr int32_t kTableNormal = 105;
    static constexpr int32_t kBalloonText = 153;
    static constexpr int32_t kUserDefined = 4094;
    // Keys that differ between equal styles: revision-save ids, the style's own number, list ids
    // and the paragraph alignment and indents as read.
    static constexpr int32_t kEqualsIgnoredRunKeys[] = {30, 40, 50};
    static constexpr int32_t kEqualsIgnoredParaKeys[] = {1000, 1120, 1580, 1610, 1620, 1630, 1640};
    // The istd that means no style (no base, next or linked style).
    static constexpr int32_t kNil = 0x2FFF;
    static constexpr int32_t kNoBase = kNil;
    static constexpr int32_t kDefaultParagraphFontIstd = 10;

    // A new detached style of the type, every istd and its identifier kNil.
    // InvalidOperationException "Unknown style type." outside paragraph, character, table, list.
    static Ref<Style> Create(StyleType type);
    // The same with istd, identifier and name set, and the style its own next style.
    static Ref<Style> Create(StyleType type, int32_t istd, int32_t styleIdentifier, const String& name);

    static Ref<Style> Create(int32_t istd, const String& name) {
        return Ref<Style>(new Style(istd, name, StyleType::Paragraph, kUserDefined));
    }
    static Ref<Style> Create(int32_t istd, const String& name, StyleType type, int32_t styleIdentifier);

    // The style index (istd) in the document's style table.
    [[nodiscard]] int32_t Istd() const noexcept { return istd_; }
    [[nodiscard]] const String& Name() const noexcept { return name_; }
    // Renames the style, making it built-in when the name is a built-in style's (on that style's
    // reserved istd), user-defined otherwise, and taking over the istd of a style that had the name.
    // ArgumentException "Style name can not be empty.".
    void SetName(const String& value);
    // Store the value; with `updateCollection` the collection is told first so that its maps, its
    // styles and the document's nodes follow.
    void SetIstd(int32_t value, bool updateCollection = false);
    void SetStyleIdentifier(int32_t value, bool updateCollection = false);
    void SetNameCore(const String& value, bool updateCollection = false);
    // Removes the style from its collection (see StyleCollection::Remove); nothing when detached.
    void Remove();
    // Gives the style another name in its collection (made unique); nothing when detached.
    void AddAlias(const String& alias);
    // The name followed by the aliases the collection knows, comma-separated.
    [[nodiscard]] String GetNameWithAliases() const;
    // The other names the collection knows the style by, in the order they were given; empty when
    // detached.
    [[nodiscard]] Array<String> Aliases() const;
    // The style itself as a table style; InvalidCastException for any other style.
    [[nodiscard]] TableStyle* AsTableStyle();
    [[nodiscard]] StyleType Type() const noexcept { return type_; }
    [[nodiscard]] int32_t StyleIdentifier() const noexcept { return styleIdentifier_; }
    [[nodiscard]] bool IsHeading() const noexcept { return styleIdentifier_ >= 1 && styleIdentifier_ <= 9; }
    [[nodiscard]] bool BuiltIn() const noexcept { return styleIdentifier_ != kUserDefined; }
    // The istd of the base style; never the style's own, and none for Default Paragraph Font's istd.
    [[nodiscard]] int32_t BaseIstd() const noexcept {
        return istd_ == kDefaultParagraphFontIstd || baseIstd_ == istd_ ? kNil : baseIstd_;
    }
    void SetBaseIstd(int32_t value) noexcept { baseIstd_ = value == istd_ ? kNil : value; }
    [[nodiscard]] int32_t NextIstd() const noexcept { return nextIstd_; }
    void SetNextIstd(int32_t value) noexcept { nextIstd_ = value; }
    // The istd of the linked style; never the style's own.
    [[nodiscard]] int32_t LinkedIstd() const noexcept { return linkedIstd_ == istd_ ? kNil : linkedIstd_; }
    void SetLinkedIstd(int32_t value) noexcept { linkedIstd_ = value == istd_ ? kNil : value; }
    [[nodiscard]] bool IsTopLevelParaStyle() const noexcept {
        return type_ == StyleType::Paragraph && BaseIstd() == kNil;
    }
    // The run or paragraph formatting carries a tracked format change (an empty one).
    [[nodiscard]] bool HasRevisions() const {
        return runPr_->HasFormatRevision() || paraPr_->HasFormatRevision();
    }
    [[nodiscard]] bool HasEmptyFormatRevision() const {
        return runPr_->HasEmptyFormatRevision() || paraPr_->HasEmptyFormatRevision();
    }
    // The base style in the collection, or null.
    [[nodiscard]] Style* BaseStyle() const noexcept;
    // The next paragraph's style: none without one; the style itself when its istd names no style.
    [[nodiscard]] Style* GetNextStyle() const;
    // None without a linked style; InvalidOperationException "Cannot find a style with this
    // istd." when the istd names no style.
    [[nodiscard]] Style* GetLinkedStyle() const;

    // The names of the base, next and linked styles; "" when there is none.
    [[nodiscard]] String BaseStyleName() const;
    [[nodiscard]] String NextParagraphStyleName() const;
    [[nodiscard]] String LinkedStyleName() const;
    // Bases the style on the named one ("" for none). Refused, changing nothing: a list style, Normal
    // and Default Paragraph Font, a base of another type or one whose chain leads back here.
    void SetBaseStyleName(const String& value);
    // Paragraph styles only.
    void SetNextParagraphStyleName(const String& value);
    // Links a paragraph style with a character style ("" unlinks), unlinking former partners.
    void SetLinkedStyleName(const String& value);

    [[nodiscard]] int32_t Priority() const noexcept { return priority_; }
    void SetPriority(int32_t value) noexcept { priority_ = value; }
    [[nodiscard]] int32_t Rsid() const noexcept { return rsid_; }
    void SetRsid(int32_t value) noexcept { rsid_ = value; }
    [[nodiscard]] bool AutomaticallyUpdate() const noexcept { return automaticallyUpdate_; }
    void SetAutomaticallyUpdate(bool value) noexcept { automaticallyUpdate_ = value; }
    [[nodiscard]] bool Hidden() const noexcept { return hidden_; }
    void SetHidden(bool value) noexcept { hidden_ = value; }
    [[nodiscard]] bool SemiHidden() const noexcept { return semiHidden_; }
    void SetSemiHidden(bool value) noexcept { semiHidden_ = value; }
    [[nodiscard]] bool Locked() const noexcept { return locked_; }
    void SetLocked(bool value) noexcept { locked_ = value; }
    [[nodiscard]] bool UnhideWhenUsed() const noexcept { return unhideWhenUsed_; }
    void SetUnhideWhenUsed(bool value) noexcept { unhideWhenUsed_ = value; }
    [[nodiscard]] bool IsQuickStyle() const noexcept { return isQuickStyle_; }
    void SetIsQuickStyle(bool value) noexcept { isQuickStyle_ = value; }
    [[nodiscard]] bool PersonalCompose() const noexcept { return personalCompose_; }
    void SetPersonalCompose(bool value) noexcept { personalCompose_ = value; }
    [[nodiscard]] bool PersonalReply() const noexcept { return personalReply_; }
    void SetPersonalReply(bool value) noexcept { personalReply_ = value; }
    [[nodiscard]] bool Personal() const noexcept { return personal_; }
    void SetPersonal(bool value) noexcept { personal_ = value; }
    [[nodiscard]] bool LidsSet() const noexcept { return lidsSet_; }
    void SetLidsSet(bool value) noexcept { lidsSet_ = value; }
    // Copies the presentation flags (not SemiHidden, Hidden, Priority or Rsid).
    void CopyGenerics(const Style& source) noexcept;
    // The style holds run or paragraph attributes of its own.
    [[nodiscard]] virtual bool HasFormatting() const;

    // Whether `candidate` may become this style's base: its chain holds styles of this type only,
    // never this style, and no loop. Otherwise InvalidOperationException "Cannot base a style on a
    // style of different type." or "This operation will create a circular reference between
    // styles." with `throwOnError`, else false.
    bool VerifySuitableAsBaseStyle(const Style* candidate, bool throwOnError) const;
    // Repairs after a load: a base istd naming no style, or a base whose chain is unsuitable,
    // becomes kNil.
    void FixUpBasedOnMissing();
    // Repairs after a load, warning `callback` (may be null) of each one that changes what the file
    // said: a paragraph style naming itself in its run formatting, a linked istd naming no style,
    // the impossible size 3276, a reserved istd held by another style (only warned), Table
    // Normal's fixed formatting, a heading's outline level and outline levels outside 0-9.
    void Validate(IWarningCallback* callback);
    void FixUpBasedOnCircularReferences();
    // The same over a whole sheet: `sound` collects styles whose chains are known to end without a
    // loop and hold one type, so that each chain is walked about once.
    void FixUpBasedOnCircularReferences(std::unordered_set<const Style*>& sound);

    // Structural equality: type, flags and formatting, then base, linked and next styles pairwise.
    // Each pair is compared once, so styles linked in cycles compare in finite time.
    using Object::Equals;
    [[nodiscard]] bool Equals(const Style* other) const;
    [[nodiscard]] Tarnel::RunPr* RunPr() const noexcept { return runPr_.Get(); }
    [[nodiscard]] Tarnel::ParaPr* ParaPr() const noexcept { return paraPr_.Get(); }
    [[nodiscard]] StyleCollection* Collection() const noexcept { return collection_; }

    // The paragraph value of the style: its own (through the view), else its base chain's;
    // null when none has it. An explicit non-list style answers 0 for the list indents.
    [[nodiscard]] AttrValue GetParaAttr(int32_t key, RevisionsView view) const;
    // The run value of the style: its own (not for the default paragraph font; toggles resolved
    // against the base chain), else its base chain's; at the end, with `includeDefaults`, the
    // document default run formatting's value, else null.
    [[nodiscard]] AttrValue GetFontAttr(int32_t key, bool includeDefaults) const;
    // The base style's GetFontAttr; without a base, the document defaults (with the flag) or null.
    [[nodiscard]] AttrValue GetInheritedFontAttr(int32_t key, bool includeDefaults) const;
    // Writes the formatting of the base chain, outermost first, then this style's own (unless
    // flag 0x080); flag 0x002 removes clear tab stops at the end.
    void ExpandParaPr(Tarnel::ParaPr& target, int32_t flags) const;
    // Writes the run formatting of the base chain, outermost first (the chain's start on the
    // document defaults with flag 1, on the class defaults first with flag 32), then this style's
    // own unless flag 128 (only its key 50 for the default paragraph font); with flag 2 a 12-point
    // size of Normal gives way unless the target's size is 10 points.
    void ExpandRunPr(Tarnel::RunPr& target, int32_t flags) const;

    // The base chain's paragraph value (without this style's own), or null.
    [[nodiscard]] AttrValue GetInheritedParaAttr(int32_t key, RevisionsView view) const;
    // Expansions into new collections.
    [[nodiscard]] Ref<Tarnel::RunPr> GetExpandedRunPr(int32_t flags) const;
    [[nodiscard]] Ref<Tarnel::ParaPr> GetExpandedParaPr(int32_t flags) const;

    // The style as a source of run and paragraph attributes for the formatting facades: its own
    // values, else its base chain's, else the document defaults, else the static defaults.
    [[nodiscard]] AttrValue GetDirectRunAttr(int32_t key) const override {
        return runPr_->GetDirectAttr(key);
    }
    [[nodiscard]] AttrValue GetDirectRunAttr(int32_t key, RevisionsView view) const override {
        return runPr_->GetDirectAttr(key, view);
    }
    [[nodiscard]] AttrValue FetchInheritedRunAttr(int32_t key) const override;
    void SetRunAttr(int32_t key, AttrValue value) override { runPr_->SetAttr(key, std::move(value)); }
    void RemoveRunAttr(int32_t key) override { runPr_->Remove(key); }
    void ClearRunAttrs() override { runPr_->Clear(); }
    [[nodiscard]] AttrValue GetDirectParaAttr(int32_t key) const override {
        return paraPr_->GetDirectAttr(key);
    }
    [[nodiscard]] AttrValue GetDirectParaAttr(int32_t key, RevisionsView view) const override {
        return paraPr_->GetDirectAttr(key, view);
    }
    [[nodiscard]] AttrValue FetchInheritedParaAttr(int32_t key) const override;
    [[nodiscard]] AttrValue FetchParaAttr(int32_t key) const override;
    void SetParaAttr(int32_t key, AttrValue value) override { paraPr_->SetAttr(key, std::move(value)); }
    void RemoveParaAttr(int32_t key) override { paraPr_->Remove(key); }
    void ClearParaAttrs() override { paraPr_->Clear(); }
    // IRunAttrSource and IParaAttrSource: the document of the style's sheet, null when detached.
    DocumentBase* FacadeDocument() const noexcept override;

    // A copy for another collection (a table style copies as a table style); it starts without
    // cached facades.
    [[nodiscard]] virtual Ref<Style> Clone() const;

    // Lists. Defined with the list model (model/lists/StyleLists.cpp), which sits above the styles.
    // The list of a list style in a document: the list its ListId (1120) names; null otherwise.
    [[nodiscard]] Lists::List* List() const;
    // The list of a non-zero ListId held directly, for a style in a document; else null.
    [[nodiscard]] Lists::List* GetListInternal() const;
    // The paragraph attribute the style's referred list level answers for `key` (only when the
    // style holds ListId or ListLevel itself, never for those two keys), or null.
    [[nodiscard]] AttrValue GetListLevelParaAttr(int32_t key, RevisionsView view) const;
    // Both styles without a list, or lists equal by structure.
    [[nodiscard]] bool ListsEqual(const Style& other) const;
    // For a paragraph style of a document: the list-formatting facade over the style, made on
    // first use and kept; null for other styles.
    [[nodiscard]] Lists::ListFormat* ListFormat();
    // A new list style's own list: a NumberDefault list whose definition is this style's.
    void CreateOwnList();
    // Expansion step: the style's own list id and level, and the formatting of the level they name.
    void ExpandListLevel(Tarnel::ParaPr& target) const;
    // The formatting facades over the style, made on first use and kept; they share the style's
    // reference count. No font for a list style, no paragraph format for character and list
    // styles (null).
    [[nodiscard]] Tarnel::Font* Font();
    [[nodiscard]] Tarnel::ParagraphFormat* ParagraphFormat();

protected:
    Style(int32_t istd, const String& name, StyleType type, int32_t styleIdentifier)
        : istd_(istd),
          name_(name),
          type_(type),
          styleIdentifier_(styleIdentifier),
          runPr_(Tarnel::RunPr::Create()),
          paraPr_(Tarnel::ParaPr::Create()) {}

    // Copies the fields every style has into `copy`, with deep copies of the formatting.
    void CopyStyleTo(Style& copy) const;

private:
    friend class StyleCollection;

    bool VerifyBaseChain(const Style* candidate, bool throwOnError,
                         std::unordered_set<const Style*>* sound) const;

    int32_t istd_ = 0;
    String name_;
    StyleType type_ = StyleType::Paragraph;
    int32_t styleIdentifier_ = kUserDefined;
    int32_t baseIstd_ = kNil;
    int32_t nextIstd_ = kNil;
    int32_t linkedIstd_ = kNil;
    int32_t priority_ = 0;
    int32_t rsid_ = 0;
    bool automaticallyUpdate_ = false;
    bool hidden_ = false;
    bool semiHidden_ = false;
    bool locked_ = false;
    bool unhideWhenUsed_ = false;
    bool isQuickStyle_ = false;
    bool personalCompose_ = false;
    bool personalReply_ = false;
    bool personal_ = false;
    bool lidsSet_ = false;
    Ref<Tarnel::RunPr> runPr_;
    Ref<Tarnel::ParaPr> paraPr_;
    OwnedPtr<Tarnel::Font> font_;
    OwnedPtr<Tarnel::ParagraphFormat> paragraphFormat_;
    StyleCollection* collection_ = nullptr;  // not owned; cleared when the collection goes
    OwnedPtr<OwnedObject> listFormat_;       // a Lists::ListFormat, made by ListFormat()
};

}  // namespace Quiren::Tarnel
