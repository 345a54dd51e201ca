// The plain record of document metadata that page-output writers receive instead of the
// document's own property collections. Dates at the minimum date-time mean "not set".
#pragma once

#include <utility>

#include "base/collections/SortedStringListGeneric.h"
#include "base/core/DateTime.h"
#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren::Common {

// Custom properties sorted by name, compared ordinally ignoring case. A name that differs from an
// existing one only in letter case raises the argument error on `Add`.
class CustomPropertyMap : public Collections::Generic::SortedStringListGeneric<Ref<Object>> {
public:
    CustomPropertyMap() noexcept : SortedStringListGeneric(false) {}

    // Null when absent (and for a null name).
    [[nodiscard]] Object* Get(const String& name) const {
        int32_t index = name.IsNull() ? -1 : IndexOfKey(name);
        return index < 0 ? nullptr : GetByIndex(index).Get();
    }
    // False for a null name.
    [[nodiscard]] bool ContainsKey(const String& name) const {
        return !name.IsNull() && SortedStringListGeneric::ContainsKey(name);
    }
};

class DocumentInfo : public Object {
public:
    const String& GeneratorName() const noexcept { return generatorName_; }
    void SetGeneratorName(String value) { generatorName_ = std::move(value); }
    const String& Title() const noexcept { return title_; }
    void SetTitle(String value) { title_ = std::move(value); }
    const String& Author() const noexcept { return author_; }
    void SetAuthor(String value) { author_ = std::move(value); }
    const String& Subject() const noexcept { return subject_; }
    void SetSubject(String value) { subject_ = std::move(value); }
    const String& Creator() const noexcept { return creator_; }
    void SetCreator(String value) { creator_ = std::move(value); }
    const String& Keywords() const noexcept { return keywords_; }
    void SetKeywords(String value) { keywords_ = std::move(value); }
    const String& Description() const noexcept { return description_; }
    void SetDescription(String value) { description_ = std::move(value); }
    const String& LastModifiedBy() const noexcept { return lastModifiedBy_; }
    void SetLastModifiedBy(String value) { lastModifiedBy_ = std::move(value); }
    const String& Revision() const noexcept { return revision_; }
    void SetRevision(String value) { revision_ = std::move(value); }
    const String& Category() const noexcept { return category_; }
    void SetCategory(String value) { category_ = std::move(value); }
    DateTime LastPrinted() const noexcept { return lastPrinted_; }
    void SetLastPrinted(DateTime value) noexcept { lastPrinted_ = value; }
    DateTime CreationDate() const noexcept { return creationDate_; }
    void SetCreationDate(DateTime value) noexcept { creationDate_ = value; }
    DateTime ModifiedDate() const noexcept { return modifiedDate_; }
    void SetModifiedDate(DateTime value) noexcept { modifiedDate_ = value; }
    const String& HyperlinkBase() const noexcept { return hyperlinkBase_; }
    void SetHyperlinkBase(String value) { hyperlinkBase_ = std::move(value); }
    CustomPropertyMap& CustomProperties() noexcept { return customProperties_; }
    const CustomPropertyMap& CustomProperties() const noexcept { return customProperties_; }

private:
    String generatorName_, title_, author_, subject_, creator_, keywords_, description_, lastModifiedBy_,
        revision_, category_;
    DateTime lastPrinted_ = DateTime::MinValue();
    DateTime creationDate_ = DateTime::MinValue();
    DateTime modifiedDate_ = DateTime::MinValue();
    String hyperlinkBase_;
    CustomPropertyMap customProperties_;
};

}  // namespace Quiren::Common
