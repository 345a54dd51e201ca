// The placeholders of a document's content controls: the building blocks of its glossary (gallery
// and type "placeholder text") whose content a control shows while it is empty. One manager per
// document object (the main document or a glossary), made on first use by
// DocumentBase::SdtPlaceholderManager.
//
// The manager remembers placeholders by name only and finds the blocks again in the glossary, so
// that it never holds a node: a block removed from the glossary is simply not found any more and a
// default placeholder is made anew when asked for.
//
// FIXME: custom placeholders and the counting and removal of unused placeholders during pre-save
// validation come with the later content-control features; only the default placeholders are here.
#pragma once

#include <array>
#include <cstdint>

#include "base/core/Object.h"
#include "base/core/String.h"
#include "model/markup/SdtType.h"
#include "model/markup/SdtTypeValues.h"

namespace Quiren::Tarnel {
class DocumentBase;
class Style;
}  // namespace Quiren::Tarnel
namespace Quiren::Tarnel::BuildingBlocks {
class BuildingBlock;
class GlossaryDocument;
}  // namespace Quiren::Tarnel::BuildingBlocks

namespace Quiren::Tarnel::Markup {

class StructuredDocumentTag;

class SdtPlaceholderManager final : public Object {
public:
    static constexpr char16_t kTextPlaceholderName[] = u"DefaultPlaceholder_22675703";
    static constexpr char16_t kListPlaceholderName[] = u"DefaultPlaceholder_22675704";
    static constexpr char16_t kDatePlaceholderName[] = u"DefaultPlaceholder_22675705";
    static constexpr char16_t kGalleryPlaceholderName[] = u"DefaultPlaceholder_22675706";
    static constexpr char16_t kPlaceholderStyleName[] = u"Placeholder Text";

    // `owner` is the document object the manager belongs to; it owns the manager.
    explicit SdtPlaceholderManager(DocumentBase* owner);
    SdtPlaceholderManager(const SdtPlaceholderManager&) = delete;
    SdtPlaceholderManager& operator=(const SdtPlaceholderManager&) = delete;

    // The glossary whose placeholders are kept; a main document without one gets a new empty
    // glossary. Defined with the document, which knows its glossary.
    [[nodiscard]] BuildingBlocks::GlossaryDocument* Glossary();
    // True while the owner has no glossary (its content is not looked at).
    [[nodiscard]] bool IsGlossaryEmpty() const;
    // The default placeholder of the type, made in the glossary when missing; null for the types
    // without one (the glossary is then not touched). IndexOutOfRangeException outside 0..16.
    [[nodiscard]] BuildingBlocks::BuildingBlock* FetchPlaceholderByType(SdtType type);
    // The block the control's placeholder name names (a placeholder block first, then any block of
    // that name); with `fallBackToType`, else the default placeholder of the control's type.
    [[nodiscard]] BuildingBlocks::BuildingBlock* FindPlaceholder(const StructuredDocumentTag& sdt,
                                                                 bool fallBackToType);
    // The same lookup for a name the control does not carry yet.
    [[nodiscard]] BuildingBlocks::BuildingBlock* FindPlaceholder(const String& name, SdtType type,
                                                                 bool fallBackToType);
    // True for the four default names, compared exactly.
    [[nodiscard]] static bool IsPredefinedPlaceholderName(const String& name) noexcept;
    // Gallery and type "placeholder text".
    [[nodiscard]] static bool IsSdtPlaceholder(const BuildingBlocks::BuildingBlock& block) noexcept;

private:
    // The block of gallery "placeholder text" named `name` in the glossary, or null.
    [[nodiscard]] BuildingBlocks::BuildingBlock* FindPlaceholderBlock(const String& name);
    [[nodiscard]] BuildingBlocks::BuildingBlock* CreatePlaceholder(SdtType type);
    [[nodiscard]] BuildingBlocks::BuildingBlock* CreatePlaceholderCore(const String& name,
                                                                       const String& text);
    [[nodiscard]] Style* EnsureStyleCreation();

    DocumentBase* owner_;  // not owned: it owns this manager
    // The name of the default placeholder serving each type; null while none is known.
    std::array<String, SdtTypeValues::GetEffectiveArrayLength()> namesByType_{};
};

}  // namespace Quiren::Tarnel::Markup
