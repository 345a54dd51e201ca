#include "model/document/SaveInfo.h"

#include "base/core/Exceptions.h"
#include "base/core/Format.h"
#include "base/storage/MemoryStorage.h"
#include "model/document/Document.h"
#include "model/saving/OoxmlComplianceInfo.h"
#include "model/saving/OoxmlSaveOptions.h"

namespace Quiren::Tarnel {

SaveInfo::SaveInfo(Tarnel::Document& document, Quiren::Stream* stream, const String& fileName,
                   Saving::SaveOptions& saveOptions) noexcept
    : document_(&document),
      stream_(stream),
      fileName_(fileName.IsNull() ? String(u"") : fileName),
      saveOptions_(&saveOptions) {}

SaveInfo::~SaveInfo() = default;

void SaveInfo::AddToObjectPool(int32_t objectId, Ref<Ss::MemoryStorage> storage) {
    objectPool_[Format(u"_{0}", objectId)] = std::move(storage);
}

int32_t SaveInfo::AddXmlNamespace(const String& uri, bool isSmartTag) {
    auto [it, added] = xmlNamespaces_.try_emplace(uri, static_cast<int32_t>(xmlNamespaces_.size()) + 1);
    if (added)
        smartTagNamespaces_.push_back(false);
    if (isSmartTag)
        smartTagNamespaces_[static_cast<size_t>(it->second) - 1] = true;
    return it->second;
}

bool SaveInfo::IsSmartTagNamespace(int32_t index) const noexcept {
    return index >= 1 && static_cast<size_t>(index) <= smartTagNamespaces_.size() &&
           smartTagNamespaces_[static_cast<size_t>(index) - 1];
}

void SaveInfo::SetShapeToConvertedOfficeMath(Drawing::ShapeBase* shape, OfficeMath* officeMath) {
    convertedOfficeMath_[shape] = officeMath;
}

OfficeMath* SaveInfo::GetOriginalOfficeMath(const Drawing::ShapeBase* shape) const {
    auto found = convertedOfficeMath_.find(shape);
    return found == convertedOfficeMath_.end() ? nullptr : found->second;
}

SaveFormat SaveInfo::SaveFormat() const noexcept {
    return saveOptions_->SaveFormat();
}

bool SaveInfo::IsFlowFormat() const noexcept {
    return saveOptions_->IsFlowFormat();
}

bool SaveInfo::IsLegacyFormat(Tarnel::SaveFormat saveFormat) noexcept {
    return saveFormat == SaveFormat::Doc || saveFormat == SaveFormat::Dot || saveFormat == SaveFormat::Rtf ||
           saveFormat == SaveFormat::WordML;
}

bool SaveInfo::IsOoxmlFormat(Tarnel::SaveFormat saveFormat) noexcept {
    auto value = static_cast<int32_t>(saveFormat);
    return value >= 20 && value <= 27;
}

bool SaveInfo::IsDocxFormat(Tarnel::SaveFormat saveFormat) noexcept {
    auto value = static_cast<int32_t>(saveFormat);
    return value >= 20 && value <= 23;
}

bool SaveInfo::IsDocFormat() const noexcept {
    return SaveFormat() == SaveFormat::Doc || SaveFormat() == SaveFormat::Dot;
}

bool SaveInfo::IsPreIsoTransitionalWordFormat() const noexcept {
    if (IsOoxmlFormat())
        return OoxmlCompliance() == Saving::OoxmlCompliance::Ecma376_2006;
    return IsLegacyFormat();
}

Saving::OoxmlCompliance SaveInfo::OoxmlCompliance() const noexcept {
    return Saving::OoxmlComplianceInfo::GetCompliance(
        document_->ComplianceInfo(), dynamic_cast<const Saving::OoxmlSaveOptions*>(saveOptions_));
}

std::unordered_set<int32_t>& SaveInfo::UsedParagraphIds(StoryType storyType) {
    auto index = static_cast<size_t>(storyType);
    if (index >= usedParagraphIds_.size())
        throw ArgumentOutOfRangeException(u"storyType");
    return usedParagraphIds_[index];
}

}  // namespace Quiren::Tarnel
