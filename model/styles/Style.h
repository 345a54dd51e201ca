// A style of the document: its index in the style table (istd), name, type, built-in identifier,
// base style and own run and paragraph formatting, with the reads and expansions that paragraph
// and run resolution use. The styles subsystem completes it (list styles, table styles, linked
// styles, themes).
//
// Base chains come from files: every walk along them stops at a style met before, so a loop of
// base styles ends.
#pragma once

#include <cstdint>

#include "base/core/Object.h"
#include "base/core/String.h"
#include "model/formatting/ParaPr.h"
#include "model/formatting/RunPr.h"
#include "model/styles/StyleType.h"

namespace Quiren::Tarnel {

class StyleCollection;

class Style : public Object {
public:
    // The built-in identifiers the model reads.
    static constexpr int32_t kNormal = 0;
    static constexpr int32_t kDefaultParagraphFont = 65;
    static constexpr int32_t kHyperlink = 85;
    static constexpr int32_t kTableNormal = 105;
    static constexpr int32_t kBalloonText = 153;
    static constexpr int32_t kUserDefined = 4094;
    // The istd of no base style.
    static constexpr int32_t kNoBase = 4095;

    static Ref<Style> Create(int32_t istd, const String& name) {
        return Ref<Style>(new Style(istd, name, StyleType::Paragraph, kUserDefined));
    }
    static Ref<Style> Create(int32_t istd, const String& name, StyleType type, int32_t styleIdentifier) {
        return Ref<Style>(new Style(istd, name, type, styleIdentifier));
    }

    // The style index (istd) in the document's style table.
    [[nodiscard]] int32_t Istd() const noexcept { return istd_; }
    [[nodiscard]] const String& Name() const noexcept { return name_; }
    [[nodiscard]] StyleType Type() const noexcept { return type_; }
    [[nodiscard]] int32_t StyleIdentifier() const noexcept { return styleIdentifier_; }
    [[nodiscard]] bool IsHeading() const noexcept { return styleIdentifier_ >= 1 && styleIdentifier_ <= 9; }
    [[nodiscard]] int32_t BaseIstd() const noexcept { return baseIstd_; }
    void SetBaseIstd(int32_t value) noexcept { baseIstd_ = value; }
    // The base style in the collection, or null.
    [[nodiscard]] Style* BaseStyle() const noexcept;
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

    // A copy for another collection.
    [[nodiscard]] Ref<Style> Clone() const;

protected:
    Style(int32_t istd, const String& name, StyleType type, int32_t styleIdentifier)
        : istd_(istd),
          name_(name),
          type_(type),
          styleIdentifier_(styleIdentifier),
          runPr_(Tarnel::RunPr::Create()),
          paraPr_(Tarnel::ParaPr::Create()) {}

private:
    friend class StyleCollection;

    int32_t istd_ = 0;
    String name_;
    StyleType type_ = StyleType::Paragraph;
    int32_t styleIdentifier_ = kUserDefined;
    int32_t baseIstd_ = kNoBase;
    Ref<Tarnel::RunPr> runPr_;
    Ref<Tarnel::ParaPr> paraPr_;
    StyleCollection* collection_ = nullptr;  // not owned; cleared when the collection goes
};

}  // namespace Quiren::Tarnel
