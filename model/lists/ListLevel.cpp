#include "model/lists/ListLevel.h"

#include "base/core/Exceptions.h"
#include "base/core/Format.h"
#include "base/util/ConvertUtilCore.h"
#include "base/util/MathUtil.h"
#include "model/formatting/Font.h"
#include "model/formatting/TabStop.h"
#include "model/formatting/TabStopCollection.h"
#include "model/formatting/resolution/InlineHelper.h"
#include "model/lists/IPictureBulletFactory.h"
#include "model/lists/ListCollection.h"
#include "model/lists/ListsInternal.h"
#include "model/nodes/DocumentBase.h"
#include "model/numbering/NumberConverter.h"
#include "model/styles/Style.h"
#include "model/styles/StyleCollection.h"

namespace Quiren::Tarnel::Lists {

ListLevel::ListLevel(DocumentBase* document, int32_t levelNumber, const Object* owner)
    : OwnedObject(owner),
      document_(document),
      paraPr_(Tarnel::ParaPr::Create()),
      runPr_(Tarnel::RunPr::Create()),
      levelNumber_(MakeLevelNumberValid(levelNumber)),
      restartAfterLevel_(levelNumber - 1) {}

ListLevel::~ListLevel() {
    OwnedObject::Disown(font_);
}

Ref<ListLevel> ListLevel::Create(DocumentBase* document, int32_t levelNumber) {
    return Ref<ListLevel>(new ListLevel(document, levelNumber, nullptr));
}

ListLevel* ListLevel::CreateView(ListLevel* target, IRunAttrSource* source, const Object* owner) {
    auto* view = new ListLevel(target->Document(), 0, owner);
    view->target_ = Ref<ListLevel>(target->GetInstance());
    view->source_ = source;
    return view;
}

void ListLevel::SetStartAt(int32_t value) {
    if (!IsStartAtValid(value))
        throw ArgumentOutOfRangeException(u"value");
    GetInstance()->startAt_ = value;
}

void ListLevel::SetStartAtSafe(int32_t value) noexcept {
    if (IsStartAtValid(value))
        GetInstance()->startAt_ = value;
}

void ListLevel::SetNumberStyle(Tarnel::NumberStyle value) {
    ListLevel* level = GetInstance();
    level->numberStyle_ = value;
    if (value != Tarnel::NumberStyle::Custom)
        level->customNumberStyleFormat_ = String(u"");
}

String ListLevel::CustomNumberStyle() const {
    const ListLevel* level = GetInstance();
    return level->numberStyle_ == Tarnel::NumberStyle::Custom ? level->customNumberStyleFormat_ : String(u"");
}

void ListLevel::SetCustomNumberStyle(const String& value) {
    ListLevel* level = GetInstance();
    if (!String::IsNullOrEmpty(value))
        level->numberStyle_ = Tarnel::NumberStyle::Custom;
    level->customNumberStyleFormat_ = value.IsNull() ? String(u"") : value;
}

void ListLevel::SetCustomNumberStyleFormat(const String& value) {
    if (value.IsNull())
        throw ArgumentNullException(u"CustomNumberStyleFormat");
    SetCustomNumberStyle(value);
}

void ListLevel::SetNumberFormat(const String& value) {
    if (!IsNumberFormatValid(value))
        throw ArgumentException(u"value");
    GetInstance()->numberFormat_ = value;
}

void ListLevel::SetNumberFormatSafe(const String& value) {
    if (IsNumberFormatValid(value))
        GetInstance()->numberFormat_ = value;
}

void ListLevel::SetRestartAfterLevel(int32_t value) {
    if (!IsRestartAfterLevelValid(value))
        throw ArgumentOutOfRangeException(u"value");
    GetInstance()->restartAfterLevel_ = value;
}

void ListLevel::SetRestartAfterLevelSafe(int32_t value) noexcept {
    if (IsRestartAfterLevelValid(value))
        GetInstance()->restartAfterLevel_ = value;
}

bool ListLevel::IsNumberFormatCharsValid(const String& value) noexcept {
    if (value.IsNull())
        return false;
    for (int32_t i = 0; i < value.Length(); ++i)
        if (value[i] == u'\xFFFF')
            return false;
    return true;
}

bool ListLevel::IsPlaceholderValid(const String& format, int32_t levelNumber) noexcept {
    for (int32_t i = 0; !format.IsNull() && i < format.Length(); ++i)
        if (IsPlaceholder(format[i]) && static_cast<int32_t>(format[i]) > levelNumber)
            return false;
    return true;
}

CharacterCategory ListLevel::LabelCharacterCategory() const noexcept {
    switch (static_cast<int32_t>(NumberStyle())) {
        case 10:
        case 11:
        case 12:
        case 13:
        case 16:
        case 17:
        case 18:
        case 20:
        case 21:
            return CharacterCategory::FarEast;
        case 45:
        case 47:
            return CharacterCategory::ComplexScript;
        default:
            return CharacterCategory::Ascii;
    }
}

String ListLevel::GetEffectiveValue(int32_t index, Tarnel::NumberStyle numberStyle,
                                    const String& customNumberStyleFormat) {
    if (index < 1 || index > kMaxStartAt)
        throw ArgumentOutOfRangeException(
            u"index", Format(u"Specified argument must be in the range from {0} to {1}.", 1, kMaxStartAt));
    if (numberStyle == Tarnel::NumberStyle::Custom && String::IsNullOrEmpty(customNumberStyleFormat))
        throw ArgumentException(
            u"Specified argument must not be null or empty if the number style is custom.",
            u"customNumberStyleFormat");
    if (numberStyle != Tarnel::NumberStyle::Custom && !String::IsNullOrEmpty(customNumberStyleFormat))
        throw ArgumentException(u"For this number style, the specified argument must be null or empty.",
                                u"customNumberStyleFormat");
    return NumberConverter::NumberToString(
        index, numberStyle, customNumberStyleFormat.IsNull() ? String(u"") : customNumberStyleFormat, true);
}

// Positions.

double ListLevel::TabPosition() const {
    TabStopCollection* collection =
        ParaPr()->GetDirectAttr(Tarnel::ParaPr::kTabStops).As<TabStopCollection>();
    return !collection || collection->Count() == 0 ? 0 : collection->Item(0)->Position();
}

void ListLevel::SetTabPosition(double value) {
    Ref<TabStopCollection> collection(
        ParaPr()->GetDirectAttr(Tarnel::ParaPr::kTabStops).As<TabStopCollection>());
    if (!collection) {
        collection = MakeRef<TabStopCollection>();
        ParaPr()->SetAttr(Tarnel::ParaPr::kTabStops, AttrValue::FromObject(collection));
    }
    collection->Clear();
    collection->Add(value, TabAlignment::List, TabLeader::None);
}

double ListLevel::NumberPosition() const {
    return ConvertUtilCore::TwipToPoint(ParaPr()->LeftIndent() + ParaPr()->FirstLineIndent());
}

void ListLevel::SetNumberPosition(double value) {
    ParaPr()->SetFirstLineIndent(ConvertUtilCore::PointToTwip(value) - ParaPr()->LeftIndent());
}

double ListLevel::TextPosition() const {
    return ConvertUtilCore::TwipToPoint(ParaPr()->LeftIndent());
}

void ListLevel::SetTextPosition(double value) {
    double numberPosition = NumberPosition();
    ParaPr()->SetLeftIndent(ConvertUtilCore::PointToTwip(value));
    SetNumberPosition(numberPosition);
}

// Linked style.

Style* ListLevel::LinkedStyle() const {
    int32_t istd = ParaStyleIstd();
    if (istd == kNoStyleIstd || !document_)
        return nullptr;
    return document_->Styles()->GetByIstd(istd, true);
}

void ListLevel::SetLinkedStyle(Style* value) {
    if (!value) {
        SetParaStyleIstd(kNoStyleIstd);
        return;
    }
    if (value->Type() != StyleType::Paragraph)
        throw ArgumentException(u"The style must be a paragraph style.");
    if (!document_ || value->Collection() != document_->Styles())
        throw ArgumentException(u"The style must belong to this document.");
    SetParaStyleIstd(value->Istd());
}

Tarnel::Font* ListLevel::Font() {
    if (!font_)
        font_ = Tarnel::Font::MakeOwnedFont(this, this);
    return font_;
}

// Picture bullets.

Node* ListLevel::PictureBullet() const {
    int32_t id = PictureBulletId();
    if (id < 0 || !document_)
        return nullptr;
    ListCollection* lists = document_->Lists();
    return id < lists->PictureBulletCount() ? lists->GetPictureBullet(id) : nullptr;
}

void ListLevel::CreatePictureBullet() {
    if (!document_)
        throw InvalidOperationException(u"The list level no longer belongs to a document.");
    ListCollection* lists = document_->Lists();
    Ref<Node> shape = PictureBulletFactory().CreatePlaceholderPictureBullet(document_);
    lists->AddPictureBullet(shape.Get());
    SetPictureBulletId(lists->PictureBulletCount() - 1);
    SetNumberStyle(Tarnel::NumberStyle::Bullet);
    SetNumberFormat(String(std::u16string(1, kSymbolBullet)));
}

void ListLevel::DeletePictureBullet() {
    if (!HasPictureBullet())
        return;
    SetPictureBulletId(-1);
    SetNumberStyle(Tarnel::NumberStyle::Bullet);
    SetNumberFormat(String(std::u16string(1, kSymbolBullet)));
    RunPr()->SetName(u"Symbol");
}

// Copying and equality.

Ref<ListLevel> ListLevel::Clone(DocumentBase* document) const {
    const ListLevel* source = GetInstance();
    Ref<ListLevel> copy(new ListLevel(document, source->levelNumber_, nullptr));
    ListLevel* c = copy.Get();
    c->customNumberStyleFormat_ = source->customNumberStyleFormat_;
    c->numberFormat_ = source->numberFormat_;
    c->paraPr_ = AttrCollection::Clone(*source->paraPr_);
    c->runPr_ = AttrCollection::Clone(*source->runPr_);
    c->startAt_ = source->startAt_;
    c->numberStyle_ = source->numberStyle_;
    c->alignment_ = source->alignment_;
    c->restartAfterLevel_ = source->restartAfterLevel_;
    c->trailingCharacter_ = source->trailingCharacter_;
    c->pictureBulletId_ = source->pictureBulletId_;
    c->legacySpace_ = source->legacySpace_;
    c->legacyIndent_ = source->legacyIndent_;
    c->paraStyleIstd_ = source->paraStyleIstd_;
    c->isTentative_ = isTentative_;
    c->isNumberFormatExplicit_ = isNumberFormatExplicit_;
    c->isStartAtExplicit_ = isStartAtExplicit_;
    c->isLegal_ = source->isLegal_;
    c->legacy_ = source->legacy_;
    c->legacyPrevSpace_ = source->legacyPrevSpace_;
    c->legacyPrev_ = source->legacyPrev_;
    return copy;
}

namespace {

// The keys that style comparison leaves out, sorted.
constexpr int32_t kIgnoredKeys[] = {30, 40, 50, 1000, 1120, 1580, 1610, 1620, 1630, 1640, 4005, 4400};

Style* LinkedStyleWithoutCreation(const ListLevel& level) {
    if (level.ParaStyleIstd() == ListLevel::kNoStyleIstd || !level.Document())
        return nullptr;
    return level.Document()->Styles()->GetByIstd(level.ParaStyleIstd(), false);
}

}  // namespace

bool ListLevel::GenericEquals(const ListLevel* other) const {
    return NumberStyle() == other->NumberStyle() && NumberFormat() == other->NumberFormat() &&
           Alignment() == other->Alignment() && LabelCharacterCategory() == other->LabelCharacterCategory() &&
           IsLegal() == other->IsLegal() && RestartAfterLevel() == other->RestartAfterLevel() &&
           IsRestartAfterLevelCustom() == other->IsRestartAfterLevelCustom() &&
           TrailingCharacter() == other->TrailingCharacter() &&
           PictureBulletId() == other->PictureBulletId() && PictureBullet() == other->PictureBullet() &&
           LevelNumber() == other->LevelNumber() && MathUtil::AreEqual(TabPosition(), other->TabPosition()) &&
           MathUtil::AreEqual(NumberPosition(), other->NumberPosition()) &&
           MathUtil::AreEqual(TextPosition(), other->TextPosition());
}

bool ListLevel::EqualsCore(const ListLevel* other) const {
    if (!other)
        return false;
    if (!GenericEquals(other))
        return false;
    if (!AttrCollection::Equals(*RunPr(), *other->RunPr(), kIgnoredKeys) ||
        !AttrCollection::Equals(*ParaPr(), *other->ParaPr(), kIgnoredKeys))
        return false;
    Style* mine = LinkedStyleWithoutCreation(*this);
    Style* theirs = LinkedStyleWithoutCreation(*other);
    if (!mine || !theirs)
        return mine == theirs;
    return mine->Equals(theirs);
}

bool ListLevel::Equals(const Object* other) const {
    return EqualsCore(dynamic_cast<const ListLevel*>(other));
}

int32_t ListLevel::GetHashCode() const {
    uint32_t h = static_cast<uint32_t>(NumberStyle());
    auto fold = [&h](uint32_t x) { h = h * 397u ^ x; };
    if (!NumberFormat().IsNull())
        fold(static_cast<uint32_t>(NumberFormat().GetHashCode()));
    fold(static_cast<uint32_t>(Alignment()));
    fold(static_cast<uint32_t>(LabelCharacterCategory()));
    fold(IsLegal() ? 1u : 0u);
    fold(static_cast<uint32_t>(RestartAfterLevel()));
    fold(IsRestartAfterLevelCustom() ? 1u : 0u);
    fold(static_cast<uint32_t>(TrailingCharacter()));
    fold(static_cast<uint32_t>(PictureBulletId()));
    fold(static_cast<uint32_t>(LevelNumber()));
    fold(ListsInternal::HashDouble(TabPosition()));
    fold(ListsInternal::HashDouble(NumberPosition()));
    fold(ListsInternal::HashDouble(TextPosition()));
    fold(static_cast<uint32_t>(RunPr()->GetHashCode(kIgnoredKeys)));
    fold(static_cast<uint32_t>(ParaPr()->GetHashCode(kIgnoredKeys)));
    if (ParaStyleIstd() != kNoStyleIstd)
        fold(1u);
    return static_cast<int32_t>(h);
}

// IRunAttrSource.

AttrValue ListLevel::GetDirectRunAttr(int32_t key) const {
    return RunPr()->GetDirectAttr(key);
}

AttrValue ListLevel::GetDirectRunAttr(int32_t key, RevisionsView) const {
    return RunPr()->GetDirectAttr(key);
}

AttrValue ListLevel::FetchInheritedRunAttr(int32_t key) const {
    bool bulletToggle = NumberStyle() == Tarnel::NumberStyle::Bullet &&
                        (key == Tarnel::RunPr::kBold || key == Tarnel::RunPr::kItalic);
    if (source_ && !bulletToggle)
        return InlineHelper::FetchAttr(source_, key);
    return Tarnel::RunPr::GetDefaultAttr(key);
}

void ListLevel::SetRunAttr(int32_t key, AttrValue value) {
    RunPr()->SetAttr(key, std::move(value));
}

void ListLevel::RemoveRunAttr(int32_t key) {
    RunPr()->Remove(key);
}

void ListLevel::ClearRunAttrs() {
    RunPr()->Clear();
}

}  // namespace Quiren::Tarnel::Lists
