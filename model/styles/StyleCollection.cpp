#include "model/styles/StyleCollection.h"

#include <algorithm>
#include <unordered_set>

#include "base/core/Exceptions.h"
#include "base/core/Format.h"

namespace Quiren::Tarnel {

namespace {

auto FindIstd(const std::vector<Ref<Style>>& styles, int32_t istd) {
    return std::lower_bound(styles.begin(), styles.end(), istd,
                            [](const Ref<Style>& s, int32_t value) { return s->Istd() < value; });
}

}  // namespace

StyleCollection::StyleCollection(DocumentBase* document, const Object* owner)
    : OwnedObject(owner),
      document_(document),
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
    return copy;
}

void StyleCollection::Add(Ref<Style> style) {
    if (!style)
        throw ArgumentNullException(u"style");
    auto found = FindIstd(styles_, style->Istd());
    auto at = styles_.begin() + (found - styles_.cbegin());
    style->collection_ = this;
    if (at != styles_.end() && (*at)->Istd() == style->Istd()) {
        if ((*at)->collection_ == this)
            (*at)->collection_ = nullptr;
        *at = std::move(style);
        return;
    }
    styles_.insert(at, std::move(style));
}

void StyleCollection::FixUpBasedOnStyles() {
    for (const Ref<Style>& style : styles_)
        style->FixUpBasedOnMissing();
    // Dropping a base only shortens chains, so a chain found sound stays sound.
    std::unordered_set<const Style*> sound;
    for (const Ref<Style>& style : styles_)
        style->FixUpBasedOnCircularReferences(sound);
}

void StyleCollection::Validate(IWarningCallback* callback) {
    // FIXME: in name order once the collection keeps its name map.
    for (const Ref<Style>& style : styles_)
        style->Validate(callback);
}

Style* StyleCollection::Add(StyleType type, const String& name) {
    if (name.IsNull() || name.View().empty())
        throw ArgumentException(String(), u"name");
    if (GetByName(name, false))
        throw ArgumentException(u"Cannot add a style because a style with the same name already exists.");
    Ref<Style> style = Style::Create(type, GetNextFreeIstd(), Style::kUserDefined, name);
    Add(style);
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

Style* StyleCollection::GetByIstd(int32_t istd, bool) const noexcept {
    auto at = FindIstd(styles_, istd);
    return at != styles_.end() && (*at)->Istd() == istd ? at->Get() : nullptr;
}

Style* StyleCollection::FetchByIstd(int32_t istd, int32_t fallbackIstd) const {
    if (Style* style = GetByIstd(istd, true))
        return style;
    if (Style* style = GetByIstd(fallbackIstd, true))
        return style;
    throw InvalidOperationException(u"Cannot find a style with this istd.");
}

Style* StyleCollection::GetByName(const String& name, bool) const {
    if (name.IsNull())
        throw ArgumentNullException(u"name");
    for (const Ref<Style>& style : styles_)
        if (style->Name() == name)
            return style.Get();
    return nullptr;
}

Style* StyleCollection::FetchByName(const String& name) const {
    if (Style* style = GetByName(name, true))
        return style;
    throw InvalidOperationException(Format(u"Cannot find style '{0}'.", name));
}

Style* StyleCollection::GetBySti(int32_t styleIdentifier, bool) const {
    if (styleIdentifier == Style::kUserDefined)
        throw ArgumentException(u"Cannot return user defined styles by style identifier.");
    for (const Ref<Style>& style : styles_)
        if (style->StyleIdentifier() == styleIdentifier)
            return style.Get();
    return nullptr;
}

}  // namespace Quiren::Tarnel
