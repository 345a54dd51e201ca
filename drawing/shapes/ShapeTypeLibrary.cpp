#include "drawing/shapes/ShapeTypeLibrary.h"

#include <cstdint>
#include <mutex>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "drawing/shapes/ShapePr.h"

namespace Quiren::Tarnel::Detail {
std::span<const uint8_t> FindShapeTypesResource(std::u16string_view key) noexcept;
}  // namespace Quiren::Tarnel::Detail

namespace Quiren::Tarnel::Drawing {

namespace {

// The definition lines, indexed by type - kFirstType; built once from the embedded ASCII text.
const std::vector<String>& DefinitionLines() {
    static const std::vector<String> lines = [] {
        std::vector<String> result;
        const std::span<const uint8_t> text = Detail::FindShapeTypesResource(u"ShapeTypes");
        std::u16string current;
        for (size_t i = 0; i < text.size(); ++i) {
            const uint8_t c = text[i];
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                result.emplace_back(current);
                current.clear();
                ++i;
                continue;
            }
            current.push_back(static_cast<char16_t>(c));
        }
        if (!current.empty())
            result.emplace_back(current);
        return result;
    }();
    return lines;
}

struct ParsedTypes {
    std::mutex lock;
    ShapeTypeLibrary::ShapeTypeReader reader;
    // A null entry records a type without a definition or whose parsing failed.
    std::unordered_map<int32_t, Ref<ShapePr>> sets;
    // Sets forgotten by a test; immortal, so kept reachable here.
    std::vector<Ref<ShapePr>> forgotten;
};

ParsedTypes& Parsed() {
    static ParsedTypes* parsed = new ParsedTypes();
    return *parsed;
}

}  // namespace

ShapeTypeLibrary::ShapeTypeReader ShapeTypeLibrary::RegisterShapeTypeReader(ShapeTypeReader reader) {
    ParsedTypes& parsed = Parsed();
    std::lock_guard guard(parsed.lock);
    std::swap(parsed.reader, reader);
    return reader;
}

String ShapeTypeLibrary::GetShapeTypeXml(int32_t shapeType) {
    const std::vector<String>& lines = DefinitionLines();
    if (shapeType < kFirstType || shapeType - kFirstType >= static_cast<int64_t>(lines.size()))
        return String();
    return lines[static_cast<size_t>(shapeType - kFirstType)];
}

String ShapeTypeLibrary::GetShapeTypeXml(const String& shapeTypeId) {
    if (shapeTypeId.IsNull())
        return String();
    const std::u16string_view text = shapeTypeId.View();
    size_t start = text.size();
    while (start > 0 && text[start - 1] >= u'0' && text[start - 1] <= u'9')
        --start;
    if (start == text.size())
        return String();
    // Any number past the last type has no line; stop reading before it could overflow.
    int64_t number = 0;
    for (size_t i = start; i < text.size() && number <= kLastType; ++i)
        number = number * 10 + (text[i] - u'0');
    return number > kLastType ? String() : GetShapeTypeXml(static_cast<int32_t>(number));
}

const ShapePr* ShapeTypeLibrary::GetShapeTypePr(int32_t shapeType) {
    ParsedTypes& parsed = Parsed();
    std::lock_guard guard(parsed.lock);
    if (auto found = parsed.sets.find(shapeType); found != parsed.sets.end())
        return found->second.Get();
    if (!parsed.reader)
        return nullptr;
    // The placeholder goes in first, so that a failing definition stays absent.
    Ref<ShapePr>& slot = parsed.sets[shapeType];
    const String definition = GetShapeTypeXml(shapeType);
    if (String::IsNullOrEmpty(definition))
        return nullptr;
    try {
        Ref<ShapePr> set = parsed.reader(definition);
        if (set)
            set->MakeImmortalDefaults();
        slot = std::move(set);
    } catch (...) {
        slot = nullptr;
    }
    return slot.Get();
}

void ShapeTypeLibrary::ClearParsedForTesting() {
    ParsedTypes& parsed = Parsed();
    std::lock_guard guard(parsed.lock);
    for (auto& [type, set] : parsed.sets)
        if (set)
            parsed.forgotten.push_back(std::move(set));
    parsed.sets.clear();
}

}  // namespace Quiren::Tarnel::Drawing
