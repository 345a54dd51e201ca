#include "model/styles/Style.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "base/core/Exceptions.h"
#include "base/core/Format.h"

#include "model/formatting/TabStopCollection.h"
#include "model/styles/StyleCollection.h"
#include "model/styles/StyleIndex.h"
#include "model/styles/TableStyle.h"
#include "model/warnings/WarningUtil.h"

namespace Quiren::Tarnel {

namespace {

// The style and its base chain, this style first, stopping at a style met before.
std::vector<const Style*> Chain(const Style* style) {
    std::vector<const Style*> chain;
    for (const Style* s = style; s && std::find(chain.begin(), chain.end(), s) == chain.end();
         s = s->BaseStyle())
        chain.push_back(s);
    return chain;
}

AttrValue ResolveToggle(const AttrValue& value, const AttrValue& inherited) {
    if (value.GetKind() != AttrValue::Kind::BoolEx)
        return value;
    int32_t v = value.AsBoolEx().Value();
    if (v != AttrBoolEx::kSameAsInherited && v != AttrBoolEx::kOppositeOfInherited)
        return value;
    bool base = !inherited.IsNull() && inherited.GetKind() == AttrValue::Kind::BoolEx &&
                (inherited.AsBoolEx().Value() & 1) != 0;
    return AttrValue::FromBoolEx(AttrBoolEx::FromBool(v == AttrBoolEx::kSameAsInherited ? base : !base));
}

}  // namespace

Ref<Style> Style::Create(StyleType type) {
    switch (type) {
        case StyleType::Paragraph:
        case StyleType::Character:
        case StyleType::List:
            return Ref<Style>(new Style(kNil, String(), type, kNil));
        case StyleType::Table:
            return TableStyle::Create();
    }
    throw InvalidOperationException(u"Unknown style type.");
}

Ref<Style> Style::Create(int32_t istd, const String& name, StyleType type, int32_t styleIdentifier) {
    if (type != StyleType::Table)
        return Ref<Style>(new Style(istd, name, type, styleIdentifier));
    Ref<Style> style = TableStyle::Create();
    style->istd_ = istd;
    style->name_ = name;
    style->styleIdentifier_ = styleIdentifier;
    return style;
}

Ref<Style> Style::Create(StyleType type, int32_t istd, int32_t styleIdentifier, const String& name) {
    Ref<Style> style = Create(type);
    style->istd_ = istd;
    style->styleIdentifier_ = styleIdentifier;
    style->name_ = name;
    style->nextIstd_ = istd;
    return style;
}

Style* Style::BaseStyle() const noexcept {
    int32_t base = BaseIstd();
    if (!collection_ || base == kNil)
        return nullptr;
    return collection_->GetByIstd(base, false);
}

Style* Style::GetNextStyle() const {
    if (!collection_ || nextIstd_ == kNil)
        return nullptr;
    return collection_->FetchByIstd(nextIstd_, istd_);
}

Style* Style::GetLinkedStyle() const {
    int32_t linked = LinkedIstd();
    if (!collection_ || linked == kNil)
        return nullptr;
    return collection_->FetchByIstd(linked, kNil);
}

namespace {

String NameOrEmpty(const Style* style) {
    return style ? style->Name() : String(u"");
}

// A detached style finds no style by name.
Style* FetchNamed(StyleCollection* collection, const String& name) {
    if (!collection)
        throw InvalidOperationException(Format(u"Cannot find style '{0}'.", name));
    return collection->FetchByName(name);
}

}  // namespace

String Style::BaseStyleName() const {
    return NameOrEmpty(BaseStyle());
}

String Style::NextParagraphStyleName() const {
    return NameOrEmpty(GetNextStyle());
}

String Style::LinkedStyleName() const {
    int32_t linked = LinkedIstd();
    if (linked == kNil || !collection_)
        return u"";
    return NameOrEmpty(collection_->GetByIstd(linked, false));
}

void Style::SetBaseStyleName(const String& value) {
    if (value.IsNull())
        throw ArgumentNullException(u"value");
    if (type_ != StyleType::Paragraph && type_ != StyleType::Character && type_ != StyleType::Table)
        throw InvalidOperationException(
            u"This property is only allowed for character, paragraph and table styles.");
    if (styleIdentifier_ == kNormal || styleIdentifier_ == kDefaultParagraphFont)
        throw InvalidOperationException(
            u"The built-in styles Normal and Default Paragraph Font cannot be based on any style.");
    if (value.View().empty()) {
        baseIstd_ = kNil;
        return;
    }
    Style* candidate = FetchNamed(collection_, value);
    VerifySuitableAsBaseStyle(candidate, true);
    SetBaseIstd(candidate->istd_);
}

void Style::SetNextParagraphStyleName(const String& value) {
    if (type_ != StyleType::Paragraph)
        throw InvalidOperationException(u"This property is allowed only for paragraph styles.");
    if (value.IsNull() || value.View().empty())
        throw ArgumentException(String(), u"value");
    nextIstd_ = FetchNamed(collection_, value)->istd_;
}

void Style::SetLinkedStyleName(const String& value) {
    if (value.IsNull())
        throw ArgumentNullException(u"value");
    auto unlink = [this](const Style* style) {
        int32_t partner = style->LinkedIstd();
        if (partner == kNil || !collection_)
            return;
        if (Style* other = collection_->GetByIstd(partner, false))
            other->linkedIstd_ = kNil;
    };
    if (value.View().empty()) {
        unlink(this);
        linkedIstd_ = kNil;
        return;
    }
    Style* candidate = FetchNamed(collection_, value);
    bool pair = (type_ == StyleType::Paragraph && candidate->type_ == StyleType::Character) ||
                (type_ == StyleType::Character && candidate->type_ == StyleType::Paragraph);
    if (!pair)
        throw InvalidOperationException(u"Only the paragraph and the character styles can be linked.");
    if (styleIdentifier_ == kDefaultParagraphFont || candidate->styleIdentifier_ == kDefaultParagraphFont)
        throw InvalidOperationException(u"Default paragraph font cannot be linked style.");
    unlink(this);
    unlink(candidate);
    candidate->SetLinkedIstd(istd_);
    SetLinkedIstd(candidate->istd_);
}

void Style::CopyGenerics(const Style& source) noexcept {
    isQuickStyle_ = source.isQuickStyle_;
    automaticallyUpdate_ = source.automaticallyUpdate_;
    locked_ = source.locked_;
    unhideWhenUsed_ = source.unhideWhenUsed_;
    personalCompose_ = source.personalCompose_;
    personalReply_ = source.personalReply_;
    personal_ = source.personal_;
    lidsSet_ = source.lidsSet_;
}

bool Style::HasFormatting() const {
    return runPr_->Count() > 0 || paraPr_->Count() > 0;
}

bool Style::VerifySuitableAsBaseStyle(const Style* candidate, bool throwOnError) const {
    return VerifyBaseChain(candidate, throwOnError, nullptr);
}

bool Style::VerifyBaseChain(const Style* candidate, bool throwOnError,
                            std::unordered_set<const Style*>* sound) const {
    // Iterative with a set of the styles passed: chains from files can be thousands of styles long
    // and may loop.
    std::unordered_set<int32_t> passed;
    std::vector<const Style*> walked;
    for (const Style* s = candidate; s; s = s->BaseStyle()) {
        const char16_t* fault = nullptr;
        if (s->type_ != type_)
            fault = u"Cannot base a style on a style of different type.";
        else if (sound && sound->contains(s))
            break;  // the rest of this chain is known to be of this type and to end
        else if (s->istd_ == istd_ || !passed.insert(s->istd_).second)
            fault = u"This operation will create a circular reference between styles.";
        if (fault) {
            if (throwOnError)
                throw InvalidOperationException(String(std::u16string_view(fault)));
            return false;
        }
        walked.push_back(s);
    }
    if (sound) {
        sound->insert(walked.begin(), walked.end());
        sound->insert(this);
    }
    return true;
}

void Style::FixUpBasedOnMissing() {
    // A missing built-in base on a reserved istd is created from the built-in styles first.
    constexpr int32_t kFirstUncreatedIstd = 14;
    int32_t base = BaseIstd();
    if (base != kNil && collection_ && !collection_->GetByIstd(base, base < kFirstUncreatedIstd))
        baseIstd_ = kNil;
}

void Style::Validate(IWarningCallback* callback) {
    constexpr int32_t kBrokenSize = 3276;  // half-points; files carry it for "no size"
    constexpr int32_t kMaxOutlineLevel = 9;
    if (type_ == StyleType::Paragraph &&
        runPr_->GetDirectAttr(Tarnel::RunPr::kIstd) == AttrValue::FromInt32(istd_)) {
        WarningUtil::WarnUnexpected(callback, u"Paragraph style '{0}' has incorrect Istd set.", name_);
        runPr_->Remove(Tarnel::RunPr::kIstd);
    }
    if (LinkedIstd() != kNil && collection_ && !collection_->GetByIstd(LinkedIstd(), false)) {
        WarningUtil::WarnUnexpected(
            callback, u"Style '{0}' refers to non-existent style, removed invalid reference.", name_);
        linkedIstd_ = kNil;
    }
    paraPr_->Remove(Tarnel::ParaPr::kNumberRevision);
    for (int32_t key : {Tarnel::RunPr::kSize, Tarnel::RunPr::kSizeBi})
        if (runPr_->GetDirectAttr(key) == AttrValue::FromInt32(kBrokenSize))
            runPr_->Remove(key);
    const char16_t* reservedFor = nullptr;
    if (istd_ == StyleCollection::kNormalIstd && styleIdentifier_ != kNormal)
        reservedFor = u"Normal";
    else if (istd_ == StyleCollection::kDefaultParagraphFontIstd && styleIdentifier_ != kDefaultParagraphFont)
        reservedFor = u"DefaultParagraphFont";
    if (reservedFor)
        WarningUtil::WarnUnexpected(callback, WarningSource::Validator,
                                    u"Style index reserved for built-in style '{0}' is used in style '{1}'.",
                                    String(std::u16string_view(reservedFor)), name_);
    if (styleIdentifier_ == kTableNormal) {
        runPr_->Clear();
        paraPr_->Clear();
        if (auto* table = dynamic_cast<TableStyle*>(this))
            table->ApplyTableNormalFormatting();
    }
    if (IsHeading()) {
        AttrValue level = AttrValue::FromEnum(static_cast<OutlineLevel>(styleIdentifier_ - 1));
        if (paraPr_->GetDirectAttr(Tarnel::ParaPr::kOutlineLevel) != level)
            paraPr_->SetAttr(Tarnel::ParaPr::kOutlineLevel, level);
    }
    auto outlineLevel = static_cast<int32_t>(paraPr_->OutlineLevel());
    if (outlineLevel < 0 || outlineLevel > kMaxOutlineLevel) {
        paraPr_->Remove(Tarnel::ParaPr::kOutlineLevel);
        WarningUtil::WarnUnexpected(callback, u"Style '{0}' has incorrect OutlineLevel, removed.", name_);
    }
}

void Style::FixUpBasedOnCircularReferences() {
    Style* base = BaseStyle();
    if (base && !VerifySuitableAsBaseStyle(base, false))
        baseIstd_ = kNil;
}

void Style::FixUpBasedOnCircularReferences(std::unordered_set<const Style*>& sound) {
    Style* base = BaseStyle();
    if (base && !VerifyBaseChain(base, false, &sound))
        baseIstd_ = kNil;
}

namespace {

constexpr std::span<const int32_t> kIgnoredRunKeys = Style::kEqualsIgnoredRunKeys;
constexpr std::span<const int32_t> kIgnoredParaKeys = Style::kEqualsIgnoredParaKeys;

bool GenericEquals(const Style& a, const Style& b) {
    return a.Type() == b.Type() && a.IsHeading() == b.IsHeading() && a.IsQuickStyle() == b.IsQuickStyle() &&
           a.AutomaticallyUpdate() == b.AutomaticallyUpdate() && a.Locked() == b.Locked() &&
           a.UnhideWhenUsed() == b.UnhideWhenUsed() && a.PersonalCompose() == b.PersonalCompose() &&
           a.PersonalReply() == b.PersonalReply() && a.Personal() == b.Personal() &&
           a.LidsSet() == b.LidsSet() && a.IsTopLevelParaStyle() == b.IsTopLevelParaStyle() &&
           a.HasRevisions() == b.HasRevisions();
}

bool DirectFormattingEquals(const Style& a, const Style& b) {
    switch (a.Type()) {
        case StyleType::Paragraph:
            return AttrCollection::Equals(*a.RunPr(), *b.RunPr(), kIgnoredRunKeys) &&
                   AttrCollection::Equals(*a.ParaPr(), *b.ParaPr(), kIgnoredParaKeys);
        case StyleType::Character:
            return AttrCollection::Equals(*a.RunPr(), *b.RunPr(), kIgnoredRunKeys);
        case StyleType::Table: {
            const auto* left = dynamic_cast<const TableStyle*>(&a);
            const auto* right = dynamic_cast<const TableStyle*>(&b);
            if (left && right)
                return TableStyle::TableFormattingEquals(*left, *right, kIgnoredRunKeys, kIgnoredParaKeys);
            return AttrCollection::Equals(*a.RunPr(), *b.RunPr(), kIgnoredRunKeys) &&
                   AttrCollection::Equals(*a.ParaPr(), *b.ParaPr(), kIgnoredParaKeys);
        }
        case StyleType::List:
            return true;
    }
    throw InvalidOperationException(Format(u"Unexpected style type '{0}'.", static_cast<int32_t>(a.Type())));
}

bool EqualsCore(const Style& a, const Style& b) {
    if (StyleIndex::IsNonModifiable(static_cast<StyleIdentifier>(b.StyleIdentifier())) &&
        a.StyleIdentifier() == b.StyleIdentifier())
        return true;
    bool reserved = StyleIndex::IsIstdReserved(a.Istd()) || StyleIndex::IsIstdReserved(b.Istd());
    if (a.BuiltIn() && b.BuiltIn() && reserved && a.Istd() != b.Istd())
        return false;
    return GenericEquals(a, b) && DirectFormattingEquals(a, b) && a.ListsEqual(b);
}

}  // namespace

bool Style::Equals(const Style* other) const {
    // Pairs wait on a stack rather than in recursion: base, linked and next styles may form long
    // chains and cycles. A pair met before counts as equal.
    std::set<std::pair<const Style*, const Style*>> visited;
    std::vector<std::pair<const Style*, const Style*>> pending{{this, other}};
    while (!pending.empty()) {
        auto [a, b] = pending.back();
        pending.pop_back();
        if (!a && !b)
            continue;
        if (!a || !b)
            return false;
        if (a == b || !visited.insert({a, b}).second)
            continue;
        if (!EqualsCore(*a, *b))
            return false;
        pending.push_back({a->BaseStyle(), b->BaseStyle()});
        pending.push_back({a->GetLinkedStyle(), b->GetLinkedStyle()});
        pending.push_back({a->GetNextStyle(), b->GetNextStyle()});
    }
    return true;
}

AttrValue Style::GetParaAttr(int32_t key, RevisionsView view) const {
    for (const Style* s : Chain(this)) {
        AttrValue value = s->paraPr_->GetDirectAttr(key, view);
        if (!value.IsNull())
            return value;
        value = s->GetListLevelParaAttr(key, view);
        if (!value.IsNull())
            return value;
    }
    return AttrValue();
}

AttrValue Style::GetFontAttr(int32_t key, bool includeDefaults) const {
    // From the outermost base inwards, each value over the one before; a toggle resolves
    // against what lies beneath it.
    std::vector<const Style*> chain = Chain(this);
    AttrValue current;
    if (includeDefaults && collection_)
        current = collection_->DefaultRunPr()->FetchAttr(key);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if ((*it)->styleIdentifier_ == kDefaultParagraphFont)
            continue;
        AttrValue value = (*it)->runPr_->GetDirectAttr(key);
        if (!value.IsNull())
            current = ResolveToggle(value, current);
    }
    return current;
}

AttrValue Style::GetInheritedFontAttr(int32_t key, bool includeDefaults) const {
    if (Style* base = BaseStyle())
        return base->GetFontAttr(key, includeDefaults);
    if (includeDefaults && collection_)
        return collection_->DefaultRunPr()->FetchAttr(key);
    return AttrValue();
}

AttrValue Style::GetInheritedParaAttr(int32_t key, RevisionsView view) const {
    AttrValue value = GetListLevelParaAttr(key, view);
    if (!value.IsNull())
        return value;
    if (Style* base = BaseStyle())
        return base->GetParaAttr(key, view);
    return AttrValue();
}

Ref<Tarnel::RunPr> Style::GetExpandedRunPr(int32_t flags) const {
    Ref<Tarnel::RunPr> target = Tarnel::RunPr::Create();
    ExpandRunPr(*target, flags);
    return target;
}

Ref<Tarnel::ParaPr> Style::GetExpandedParaPr(int32_t flags) const {
    Ref<Tarnel::ParaPr> target = Tarnel::ParaPr::Create();
    ExpandParaPr(*target, flags);
    return target;
}

AttrValue Style::FetchInheritedRunAttr(int32_t key) const {
    AttrValue value = GetInheritedFontAttr(key, true);
    // A detached style has no document defaults: the static default ends the search.
    return value.IsNull() ? Tarnel::RunPr::FetchDefaultAttr(key) : value;
}

AttrValue Style::FetchInheritedParaAttr(int32_t key) const {
    AttrValue value = GetInheritedParaAttr(key, RevisionsView::Original);
    if (!value.IsNull())
        return value;
    return collection_ ? collection_->DefaultParaPr()->FetchAttr(key) : Tarnel::ParaPr::FetchDefaultAttr(key);
}

AttrValue Style::FetchParaAttr(int32_t key) const {
    AttrValue value = paraPr_->GetDirectAttr(key);
    return value.IsNull() ? FetchInheritedParaAttr(key) : value;
}

void Style::ExpandParaPr(Tarnel::ParaPr& target, int32_t flags) const {
    constexpr int32_t kRemoveClearTabStops = 0x002;
    constexpr int32_t kSkipDirectFormatting = 0x080;
    std::vector<const Style*> chain = Chain(this);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (*it == this && (flags & kSkipDirectFormatting))
            continue;
        (*it)->ExpandListLevel(target);
        (*it)->paraPr_->ExpandTo(&target);
        (*it)->paraPr_->FrameInheritanceHack(target);
    }
    if (flags & kRemoveClearTabStops) {
        if (auto* tabs = target.GetDirectAttr(Tarnel::ParaPr::kTabStops).As<TabStopCollection>())
            tabs->RemoveClearTabStops();
    }
}

void Style::ExpandRunPr(Tarnel::RunPr& target, int32_t flags) const {
    constexpr int32_t kUseDocumentDefaults = 1;
    constexpr int32_t kIgnoreNormalFontSize = 2;
    constexpr int32_t kIncludeClassDefaults = 32;
    constexpr int32_t kSkipDirectFormatting = 128;
    constexpr int32_t kNormalSize = 24;  // 12 points
    constexpr int32_t kTableSize = 20;   // 10 points
    std::vector<const Style*> chain = Chain(this);
    if (flags & kIncludeClassDefaults)
        Tarnel::RunPr::Defaults().ExpandTo(&target);
    if ((flags & kUseDocumentDefaults) && collection_)
        collection_->DefaultRunPr()->ExpandTo(&target);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const Style* s = *it;
        if (s->styleIdentifier_ == kDefaultParagraphFont) {
            s->runPr_->MirrorTo(target, Tarnel::RunPr::kIstd);
            continue;
        }
        if (s == this && (flags & kSkipDirectFormatting))
            continue;
        // The style's own collection is only read; a copy is made when keys must be left out.
        Ref<Tarnel::RunPr> own = s->runPr_->GetSourceRunPr(flags);
        bool normalSizeRule = (flags & kIgnoreNormalFontSize) && s->styleIdentifier_ == kNormal;
        if (own->ContainsKey(Tarnel::RunPr::kCharacterCategoryHint) || normalSizeRule) {
            own = AttrCollection::Clone(*own);
            own->Remove(Tarnel::RunPr::kCharacterCategoryHint);
        }
        if (normalSizeRule) {
            for (int32_t key : {Tarnel::RunPr::kSize, Tarnel::RunPr::kSizeBi}) {
                AttrValue size = own->GetDirectAttr(key);
                AttrValue current = target.GetDirectAttr(key);
                bool targetIsTableSize = !current.IsNull() && current.AsInt32() == kTableSize;
                if (!size.IsNull() && size.AsInt32() == kNormalSize && !targetIsTableSize)
                    own->Remove(key);
            }
        }
        s->runPr_->ThemeColorInheritanceHack(target);
        own->ExpandTo(&target);
    }
}

void Style::SetName(const String& value) {
    if (value.IsNull() || value.View().empty())
        throw ArgumentException(u"Style name can not be empty.");
    if (value == name_)
        return;
    Style* holder = collection_ ? collection_->GetByName(value, false) : nullptr;
    if (holder == this)
        holder = nullptr;
    Tarnel::StyleIdentifier identifier = StyleIndex::BuiltInStyleNameEnglish(value);
    if (identifier != Tarnel::StyleIdentifier::User) {
        StyleIndex::ConvertToBuiltInStyle(*this, identifier, holder);
    } else if (BuiltIn()) {
        StyleIndex::ConvertToRegularStyle(*this, holder);
    } else if (holder) {
        // List levels naming the old istd follow through the style references.
        SetIstd(holder->Istd(), true);
    }
    SetNameCore(value, true);
}

void Style::SetIstd(int32_t value, bool updateCollection) {
    if (updateCollection && collection_)
        collection_->UpdateIstdMap(this, istd_, value);
    istd_ = value;
}

void Style::SetStyleIdentifier(int32_t value, bool updateCollection) {
    if (updateCollection && collection_)
        collection_->UpdateStiMap(this, styleIdentifier_, value);
    styleIdentifier_ = value;
}

void Style::SetNameCore(const String& value, bool updateCollection) {
    if (updateCollection && collection_)
        collection_->UpdateNameMap(this, name_, value);
    name_ = value;
}

void Style::Remove() {
    if (collection_)
        collection_->Remove(name_);
}

void Style::AddAlias(const String& alias) {
    if (collection_)
        collection_->AddAlias(this, alias);
}

String Style::GetNameWithAliases() const {
    return collection_ ? collection_->GetAliases(this, true) : name_;
}

Array<String> Style::Aliases() const {
    return collection_ ? collection_->AliasesOf(this) : Array<String>(0);
}

TableStyle* Style::AsTableStyle() {
    auto* table = dynamic_cast<TableStyle*>(this);
    if (!table)
        throw InvalidCastException();
    return table;
}

DocumentBase* Style::FacadeDocument() const noexcept {
    return collection_ ? collection_->Document() : nullptr;
}

Font* Style::Font() {
    if (type_ == StyleType::List)
        return nullptr;
    if (!font_)
        font_.Reset(Tarnel::Font::MakeOwnedFont(this, this));
    return font_.Get();
}

ParagraphFormat* Style::ParagraphFormat() {
    if (type_ == StyleType::List || type_ == StyleType::Character)
        return nullptr;
    if (!paragraphFormat_)
        paragraphFormat_.Reset(new Tarnel::ParagraphFormat(this, this));
    return paragraphFormat_.Get();
}

Ref<Style> Style::Clone() const {
    Ref<Style> copy(new Style(istd_, name_, type_, styleIdentifier_));
    CopyStyleTo(*copy);
    return copy;
}

void Style::CopyStyleTo(Style& target) const {
    Style* copy = &target;
    copy->istd_ = istd_;
    copy->name_ = name_;
    copy->type_ = type_;
    copy->styleIdentifier_ = styleIdentifier_;
    copy->baseIstd_ = baseIstd_;
    copy->nextIstd_ = nextIstd_;
    copy->linkedIstd_ = linkedIstd_;
    copy->priority_ = priority_;
    copy->rsid_ = rsid_;
    copy->hidden_ = hidden_;
    copy->semiHidden_ = semiHidden_;
    copy->CopyGenerics(*this);
    copy->runPr_ = AttrCollection::Clone(*runPr_);
    copy->paraPr_ = AttrCollection::Clone(*paraPr_);
}

}  // namespace Quiren::Tarnel
