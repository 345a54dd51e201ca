#include "model/styles/StyleCollection.h"

#include <algorithm>
#include <unordered_set>

#include "base/core/Exceptions.h"
#include "base/core/Format.h"
#include "model/styles/StyleIndex.h"
#include "model/styles/TableStyle.h"

namespace Quiren::Tarnel {

namespace {

auto FindIstd(const std::vector<Ref<Style>>& styles, int32_t istd) {
    return std::lower_bound(styles.begin(), styles.end(), istd,
                            [](const Ref<Style>& s, int32_t value) { return s->Istd() < value; });
}

}  // namespace

StyleCollection::StyleCollection(DocumentBase* document, const Object* owner, IStyleReferences* references)
    : OwnedObject(owner),
      document_(document),
      references_(references),
      defaultParaPr_(Tarnel::ParaPr::Create()),
      defaultRunPr_(Tarnel::RunPr::Create()) {
    Add(Style::Create(kNormalIstd, u"Normal", StyleType::Paragraph, Style::kNormal));
    Add(Style::Create(kDefaultParagraphFontIstd, u"Default Paragraph Font", StyleType::Character,
                      Style::kDefaultParagraphFont));
}

StyleCollection::~StyleCollection() {
    for (Ref<Style>& style : styles_)
        if (style->collection_ == this)
            style->collection_ = nullptr;
}

StyleCollection* StyleCollection::Clone(DocumentBase* newRoot, const Object* newOwner) const {
    auto* copy = new StyleCollection(newRoot, newOwner);
    copy->defaultParaPr_ = AttrCollection::Clone(*defaultParaPr_);
    copy->defaultRunPr_ = AttrCollection::Clone(*defaultRunPr_);
    copy->latentStyles_ = latentStyles_->Clone();
    for (const Ref<Style>& style : styles_)
        copy->Add(style->Clone());
    for (int32_t i = 0; i < names_->Count(); ++i)
        if (Style* owner = names_->GetByIndex(i); names_->GetKey(i) != owner->Name())
            copy->names_->Add(names_->GetKey(i), copy->GetByIstd(owner->Istd(), false));
    return copy;
}

void StyleCollection::Add(Ref<Style> style) {
    if (!style)
        throw ArgumentNullException(u"style");
    if (style->collection_)
        throw ArgumentException(u"Style already belongs to another collection of styles.");
    auto found = FindIstd(styles_, style->Istd());
    auto at = styles_.begin() + (found - styles_.cbegin());
    Style* replaced = at != styles_.end() && (*at)->Istd() == style->Istd() ? at->Get() : nullptr;
    Style* named = names_->Item(style->Name());
    if (named && named != replaced)
        throw ArgumentException(u"Cannot add a style because a style with the same name already exists.");
    if (style->BuiltIn()) {
        auto same = identifiers_.find(style->StyleIdentifier());
        if (same != identifiers_.end() && same->second != replaced)
            throw ArgumentException(
                u"Cannot add a style because a style with this identifier already exists.");
    }
    if (replaced)
        Detach(replaced);
    style->collection_ = this;
    names_->Add(style->Name(), style.Get());
    if (style->BuiltIn())
        identifiers_[style->StyleIdentifier()] = style.Get();
    InvalidateAliases();
    if (replaced)
        *at = std::move(style);
    else
        styles_.insert(at, std::move(style));
}

void StyleCollection::EraseNames(const Style* style) {
    uniqueNameCounters_.clear();
    for (int32_t i = names_->Count() - 1; i >= 0; --i)
        if (names_->GetByIndex(i) == style)
            names_->RemoveAt(i);
}

void StyleCollection::Detach(Style* style) {
    EraseNames(style);
    if (auto it = identifiers_.find(style->StyleIdentifier());
        it != identifiers_.end() && it->second == style)
        identifiers_.erase(it);
    if (style->collection_ == this)
        style->collection_ = nullptr;
    InvalidateAliases();
}

void StyleCollection::AddForLoad(Ref<Style> style, const std::vector<String>& aliases) {
    if (!style)
        throw ArgumentNullException(u"style");
    const int32_t sti = style->StyleIdentifier();
    const bool wrongType = (sti == Style::kNormal && style->Type() != StyleType::Paragraph) ||
                           (sti == Style::kDefaultParagraphFont && style->Type() != StyleType::Character) ||
                           (sti == Style::kTableNormal && style->Type() != StyleType::Table);
    if (wrongType) {
        (void)GetBySti(sti, true);
        return;
    }
    style->name_ = GetUniqueStyleName(style->Name());
    if (style->BuiltIn() && identifiers_.contains(sti))
        style->styleIdentifier_ = Style::kUserDefined;
    Style* added = style.Get();
    Add(std::move(style));
    for (const String& alias : aliases) {
        if (alias.IsNull() || (alias == u"Normal" && added->StyleIdentifier() != Style::kNormal))
            continue;
        names_->Add(GetUniqueStyleName(alias), added);
    }
    InvalidateAliases();
}

String StyleCollection::GetUniqueStyleName(const String& name) const {
    if (!names_->ContainsKey(name))
        return name;
    // The counter resumes where the last search for this name stopped: the candidates below it
    // were all taken then and still are, since any name leaving the sheet forgets the counters.
    // Many styles (or aliases) of one name, as a hostile file may give, are so not quadratic.
    // Each candidate is new until the keys run out, so a search ends within Count() + 1 tries.
    for (int32_t& counter = uniqueNameCounters_[std::u16string(name.View())];; ++counter) {
        String candidate = Format(u"{0}_{1}", name, counter);
        if (!names_->ContainsKey(candidate))
            return candidate;
    }
}

void StyleCollection::AddAlias(Style* style, const String& alias) {
    names_->Add(GetUniqueStyleName(alias), style);
    InvalidateAliases();
}

void StyleCollection::RemoveAliases(Style* style) {
    EraseNames(style);
    names_->Add(style->Name(), style);
    InvalidateAliases();
}

String StyleCollection::GetAliases(const Style* style, bool withName) const {
    if (!aliases_) {
        aliases_ = std::make_unique<std::unordered_map<const Style*, String>>();
        for (int32_t i = 0; i < names_->Count(); ++i) {
            Style* owner = names_->GetByIndex(i);
            const String& key = names_->GetKey(i);
            if (key == owner->Name())
                continue;
            String& joined = (*aliases_)[owner];
            joined = joined.IsNull() || joined.View().empty() ? key : Format(u"{0},{1}", joined, key);
        }
    }
    auto it = aliases_->find(style);
    String joined = it == aliases_->end() ? String(u"") : it->second;
    if (!withName)
        return joined;
    return joined.View().empty() ? style->Name() : Format(u"{0},{1}", style->Name(), joined);
}

Array<String> StyleCollection::AliasesOf(const Style* style) const {
    std::vector<String> found;
    for (int32_t i = 0; i < names_->Count(); ++i) {
        const String& key = names_->GetKey(i);
        if (names_->GetByIndex(i) == style && key != style->Name())
            found.push_back(key);
    }
    return Array<String>(std::span<const String>(found));
}

void StyleCollection::UpdateIstdMap(Style* style, int32_t oldIstd, int32_t newIstd) {
    if (oldIstd == newIstd)
        return;
    auto found =
        std::find_if(styles_.begin(), styles_.end(), [&](const Ref<Style>& s) { return s.Get() == style; });
    if (found == styles_.end())
        return;
    Ref<Style> moving = std::move(*found);
    styles_.erase(found);
    auto at = styles_.begin() + (FindIstd(styles_, newIstd) - styles_.cbegin());
    style->istd_ = newIstd;
    if (at != styles_.end() && (*at)->Istd() == newIstd) {
        Detach(at->Get());
        *at = std::move(moving);
    } else {
        styles_.insert(at, std::move(moving));
    }
    for (const Ref<Style>& other : styles_) {
        if (other->baseIstd_ == oldIstd)
            other->SetBaseIstd(newIstd);
        if (other->nextIstd_ == oldIstd)
            other->SetNextIstd(newIstd);
        if (other->linkedIstd_ == oldIstd)
            other->SetLinkedIstd(newIstd);
    }
    if (references_)
        references_->ReplaceStyleIstd(style->Type(), oldIstd, newIstd);
}

void StyleCollection::UpdateIstdMap() {
    std::vector<Ref<Style>> old = std::move(styles_);
    styles_.clear();
    std::stable_sort(old.begin(), old.end(),
                     [](const Ref<Style>& a, const Ref<Style>& b) { return a->Istd() < b->Istd(); });
    for (Ref<Style>& style : old) {
        if (!styles_.empty() && styles_.back()->Istd() == style->Istd()) {
            Detach(styles_.back().Get());
            styles_.back() = std::move(style);
        } else {
            styles_.push_back(std::move(style));
        }
    }
}

void StyleCollection::UpdateNameMap(Style* style, const String& oldName, const String& newName) {
    uniqueNameCounters_.clear();
    for (int32_t i = names_->Count() - 1; i >= 0; --i)
        if (names_->GetByIndex(i) == style && names_->GetKey(i) == oldName)
            names_->RemoveAt(i);
    if (Style* other = names_->Item(newName); other && other != style) {
        if (other->Name() == newName) {
            EraseNames(other);
        } else {
            for (int32_t i = names_->Count() - 1; i >= 0; --i)
                if (names_->GetKey(i) == newName)
                    names_->RemoveAt(i);
        }
    }
    names_->Add(newName, style);
    InvalidateAliases();
}

void StyleCollection::UpdateStiMap(Style* style, int32_t oldIdentifier, int32_t newIdentifier) {
    if (auto it = identifiers_.find(oldIdentifier); it != identifiers_.end() && it->second == style)
        identifiers_.erase(it);
    if (newIdentifier != Style::kUserDefined)
        identifiers_[newIdentifier] = style;
}

Style* StyleCollection::FetchBySti(int32_t styleIdentifier) {
    if (Style* style = GetBySti(styleIdentifier, true))
        return style;
    throw InvalidOperationException(u"Cannot find a style with this style identifier.");
}

void StyleCollection::ClearQuickStyleGallery() {
    for (const Ref<Style>& style : styles_)
        style->SetIsQuickStyle(false);
    for (int32_t i = 0; i < latentStyles_->Count(); ++i)
        latentStyles_->Item(i)->SetQuickStyle(false);
}

void StyleCollection::RemoveLocaleIdsFromStyles() {
    for (const Ref<Style>& style : styles_)
        for (int32_t key :
             {Tarnel::RunPr::kLocaleId, Tarnel::RunPr::kLocaleIdBi, Tarnel::RunPr::kLocaleIdFarEast})
            style->RunPr()->Remove(key);
}

bool StyleCollection::IsExpandDocumentDefaultsNeeded() const {
    if (defaultParaPr_->Count() > 0)
        return true;
    for (int32_t i = 0; i < defaultRunPr_->Count(); ++i) {
        switch (defaultRunPr_->GetKey(i)) {
            case Tarnel::RunPr::kNameAscii:
            case Tarnel::RunPr::kNameFarEast:
            case Tarnel::RunPr::kNameOther:
            case Tarnel::RunPr::kNameBi:
            case Tarnel::RunPr::kLocaleId:
            case Tarnel::RunPr::kLocaleIdFarEast:
            case Tarnel::RunPr::kLocaleIdBi:
                break;
            default:
                return true;
        }
    }
    return false;
}

void StyleCollection::FixUpCaseIssue() {
    if (names_->ContainsKey(String(u"Normal")) || identifiers_.contains(Style::kNormal))
        return;
    for (int32_t i = 0; i < names_->Count(); ++i) {
        Style* style = names_->GetByIndex(i);
        if (style->BaseIstd() == Style::kNil && names_->GetKey(i).ToUpperInvariant() == u"NORMAL") {
            style->SetNameCore(String(u"Normal"), true);
            style->SetStyleIdentifier(Style::kNormal, true);
            return;
        }
    }
}

int32_t StyleCollection::DefaultBaseIstd(StyleType type) noexcept {
    switch (type) {
        case StyleType::Paragraph:
            return kNormalIstd;
        case StyleType::Character:
            return kDefaultParagraphFontIstd;
        case StyleType::Table:
            return kTableNormalIstd;
        default:
            return Style::kNil;
    }
}

void StyleCollection::Remove(const String& name) {
    Ref<Style> style(GetByName(name, false));
    if (!style)
        throw ArgumentException(u"Style not found.");
    const int32_t istd = style->Istd();
    // Not GetLinkedStyle: a dangling link must not stop the removal.
    Style* linked = style->LinkedIstd() == Style::kNil ? nullptr : GetByIstd(style->LinkedIstd(), false);
    int32_t linkers = 0;
    for (Style* other : StylesByName()) {
        if (linked && other->LinkedIstd() == linked->Istd())
            ++linkers;
        if (other == style.Get())
            continue;
        if (other->BaseIstd() == istd) {
            switch (style->Type()) {
                case StyleType::Paragraph:
                case StyleType::Table:
                    other->runPr_ = other->GetExpandedRunPr(0);
                    other->paraPr_ = other->GetExpandedParaPr(0x01);
                    if (auto* table = dynamic_cast<TableStyle*>(other))
                        table->ExpandPropertiesFromBase();
                    break;
                case StyleType::Character:
                    other->runPr_ = other->GetExpandedRunPr(0);
                    break;
                case StyleType::List:
                    break;
                default:
                    throw ArgumentException(u"Unexpected style type.");
            }
            other->SetBaseIstd(DefaultBaseIstd(other->Type()));
            if (other->Type() == StyleType::Paragraph && other->nextIstd_ == istd)
                other->SetNextIstd(other->Istd());
        } else if (other->Type() == StyleType::Paragraph && other->nextIstd_ == istd) {
            other->SetNextIstd(kNormalIstd);
        }
    }
    if (style->Type() != StyleType::Paragraph && style->Type() != StyleType::Character &&
        style->Type() != StyleType::Table && style->Type() != StyleType::List)
        throw InvalidOperationException(u"Unknown style type.");
    if (references_)
        references_->ReplaceStyleIstd(style->Type(), istd, Style::kNil);
    RemoveCore(style.Get());
    if (linked && linkers == 1) {
        linked->SetLinkedIstd(Style::kNil);
        Remove(linked->Name());
    }
}

void StyleCollection::RemoveCore(Style* style) {
    auto at =
        std::find_if(styles_.begin(), styles_.end(), [&](const Ref<Style>& s) { return s.Get() == style; });
    if (at == styles_.end())
        return;
    Ref<Style> keep = *at;
    styles_.erase(at);
    Detach(style);
}

void StyleCollection::EnsureMinimum() {
    struct Required {
        int32_t identifier;
        int32_t istd;
        const char16_t* name;
    };
    static constexpr Required kRequired[] = {
        {Style::kNormal, kNormalIstd, u"Normal"},
        {Style::kDefaultParagraphFont, kDefaultParagraphFontIstd, u"Default Paragraph Font"},
    };
    for (const Required& required : kRequired) {
        const String name{std::u16string_view(required.name)};
        if (Style* named = GetByName(name); named && named->StyleIdentifier() != required.identifier)
            named->SetNameCore(GetUniqueStyleName(name), true);
        Style* present = GetByIstd(required.istd, true);
        if (present && present->StyleIdentifier() == required.identifier)
            continue;
        if (present)
            present->SetIstd(GetNextFreeIstd(), true);
        (void)GetBySti(required.identifier, true);
    }
}

StyleCollection::Enumerator::Enumerator(const StyleCollection& styles) {
    for (Style* style : styles.StylesByName())
        styles_.emplace_back(style);
}

std::vector<Style*> StyleCollection::StylesByName() const {
    std::vector<Style*> result;
    result.reserve(styles_.size());
    for (int32_t i = 0; i < names_->Count(); ++i)
        if (names_->GetKey(i) == names_->GetByIndex(i)->Name())
            result.push_back(names_->GetByIndex(i));
    std::stable_sort(result.begin(), result.end(),
                     [](const Style* a, const Style* b) { return a->Name().View() < b->Name().View(); });
    return result;
}

void StyleCollection::FixUpBasedOnStyles() {
    // A snapshot: a missing built-in base is created on the way.
    std::vector<Ref<Style>> snapshot;
    for (Style* style : StylesByName())
        snapshot.emplace_back(style);
    for (const Ref<Style>& style : snapshot)
        style->FixUpBasedOnMissing();
    // Dropping a base only shortens chains, so a chain found sound stays sound.
    std::unordered_set<const Style*> sound;
    for (const Ref<Style>& style : snapshot)
        style->FixUpBasedOnCircularReferences(sound);
}

void StyleCollection::Validate(IWarningCallback* callback) {
    for (Style* style : StylesByName())
        style->Validate(callback);
    if (Style* balloon = GetBySti(Style::kBalloonText, false)) {
        Style* linked =
            balloon->LinkedIstd() == Style::kNil ? nullptr : GetByIstd(balloon->LinkedIstd(), false);
        for (Style* style : {balloon, linked}) {
            if (!style)
                continue;
            for (int32_t key : {Tarnel::RunPr::kSize, Tarnel::RunPr::kSizeBi}) {
                AttrValue size = style->RunPr()->GetDirectAttr(key);
                if (!size.IsNull() && size.AsInt32() == 0)
                    style->RunPr()->Remove(key);
            }
        }
    }
    if (Style* tableNormal = GetByName(u"Table Normal", false);
        tableNormal && tableNormal->Type() != StyleType::Table)
        RemoveCore(tableNormal);
}

Style* StyleCollection::Add(StyleType type, const String& name) {
    if (name.IsNull() || name.View().empty())
        throw ArgumentException(String(), u"name");
    if (GetByName(name, false))
        throw ArgumentException(u"Cannot add a style because a style with the same name already exists.");
    Ref<Style> style = Style::Create(type, GetNextFreeIstd(), Style::kUserDefined, name);
    Add(style);
    if (type == StyleType::List)
        style->CreateOwnList();
    return style.Get();
}

int32_t StyleCollection::GetNextFreeIstd() const {
    if (!HasFreeIstd())
        throw InvalidOperationException(u"There are too many styles in the document.");
    return NextIstd();
}

Style* StyleCollection::StyleAt(int32_t index) const {
    if (index < 0 || index >= Count())
        throw ArgumentOutOfRangeException(u"index");
    return styles_[static_cast<size_t>(index)].Get();
}

Style* StyleCollection::GetByIstd(int32_t istd) const noexcept {
    auto at = FindIstd(styles_, istd);
    return at != styles_.end() && (*at)->Istd() == istd ? at->Get() : nullptr;
}

Style* StyleCollection::GetByIstd(int32_t istd, bool create) {
    if (Style* style = GetByIstd(istd))
        return style;
    if (!create || istd < 0 || istd >= kFirstUserIstd || IsBuiltinStylesTemplate())
        return nullptr;
    Style* prototype = BuiltInStyles()->GetByIstd(istd);
    return prototype ? ImportStyle(prototype) : nullptr;
}

Style* StyleCollection::FetchByIstd(int32_t istd, int32_t fallbackIstd) {
    if (Style* style = GetByIstd(istd, istd < kFirstUserIstd))
        return style;
    if (Style* style = GetByIstd(fallbackIstd, fallbackIstd < kFirstUserIstd))
        return style;
    throw InvalidOperationException(u"Cannot find a style with this istd.");
}

template <typename Find>
Style* StyleCollection::FindPrototype(Find find) const {
    for (StyleCollection* set :
         {BuiltInStyles(), BuiltInStyles2013(), BuiltInStyles2007(), BuiltInStyles2003()})
        if (Style* prototype = find(*set))
            return prototype;
    return nullptr;
}

Style* StyleCollection::GetByName(const String& name) const {
    if (name.IsNull())
        throw ArgumentNullException(u"name");
    return names_->Item(name);
}

Style* StyleCollection::GetByName(const String& name, bool create) {
    if (Style* style = GetByName(name))
        return style;
    // The sets name their built-in styles in English only, so no other name can find one there;
    // a miss then costs no reading of the sets.
    if (!create || IsBuiltinStylesTemplate() ||
        StyleIndex::BuiltInStyleNameEnglish(name) == StyleIdentifier::User)
        return nullptr;
    Style* prototype = FindPrototype([&](const StyleCollection& set) { return set.GetByName(name); });
    return prototype && prototype->BuiltIn() ? ImportStyle(prototype) : nullptr;
}

Style* StyleCollection::FetchByName(const String& name) {
    if (Style* style = GetByName(name, true))
        return style;
    throw InvalidOperationException(Format(u"Cannot find style '{0}'.", name));
}

Style* StyleCollection::GetBySti(int32_t styleIdentifier) const {
    if (styleIdentifier == Style::kUserDefined)
        throw ArgumentException(u"Cannot return user defined styles by style identifier.");
    auto it = identifiers_.find(styleIdentifier);
    return it == identifiers_.end() ? nullptr : it->second;
}

Style* StyleCollection::GetBySti(int32_t styleIdentifier, bool create) {
    if (Style* style = GetBySti(styleIdentifier))
        return style;
    if (!create || IsBuiltinStylesTemplate())
        return nullptr;
    Style* prototype = GetBuiltInStylePrototype(styleIdentifier);
    return prototype ? ImportStyle(prototype) : nullptr;
}

Style* StyleCollection::GetBuiltInStylePrototype(int32_t styleIdentifier) const {
    return FindPrototype([&](const StyleCollection& set) { return set.GetBySti(styleIdentifier); });
}

}  // namespace Quiren::Tarnel
