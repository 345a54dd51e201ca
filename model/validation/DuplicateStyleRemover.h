// Merges user-defined styles equal to another style: every reference to the duplicate is pointed
// at one representative (the lowest istd of those that may represent) and the duplicate is removed
// from the style sheet. The document cleaner runs it and then closes the gaps in the numbering.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "model/validation/IstdVisitor.h"

namespace Quiren::Tarnel {

class Style;
class StyleCollection;

class DuplicateStyleRemover final : public IstdRemappingVisitor {
public:
    static void Execute(DocumentBase& document);

    // Equal styles hash equal. The walk over base, linked and next styles meets each style once,
    // so a loop of base styles ends.
    [[nodiscard]] static int32_t GetStyleHashCodeForEquality(const Style& style);

protected:
    [[nodiscard]] int32_t Remap(int32_t istd) const override { return Replace(istd); }

private:
    explicit DuplicateStyleRemover(DocumentBase& document) noexcept : document_(document) {}
    void Merge();
    void BuildMap(StyleCollection& styles);
    [[nodiscard]] int32_t Replace(int32_t istd) const;

    DocumentBase& document_;
    std::unordered_map<int32_t, int32_t> replacements_;
    std::vector<Style*> toRemove_;
};

}  // namespace Quiren::Tarnel
