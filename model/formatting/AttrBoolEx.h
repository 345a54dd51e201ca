// A four-state toggle attribute value: false (0), true (1), the same as the inherited value (128)
// and the opposite of the inherited value (129). A plain immutable value; equality is equality of
// `Value`.
//
// The resolution operations turn the two inherited forms into false or true against what the
// holder of the value inherits: an attribute collection's FetchAttr, a font facade's FetchAttr, or
// a run attribute source's FetchInheritedRunAttr (any type with that member answering an
// AttrValue holding a toggle).
#pragma once

#include <cstdint>
#include <optional>
#include <type_traits>

namespace Quiren::Tarnel {

class AttrCollection;

class AttrBoolEx {
public:
    static constexpr int32_t kFalse = 0;
    static constexpr int32_t kTrue = 1;
    static constexpr int32_t kSameAsInherited = 128;
    static constexpr int32_t kOppositeOfInherited = 129;

    constexpr AttrBoolEx() noexcept = default;
    explicit constexpr AttrBoolEx(int32_t value) noexcept : value_(value) {}
    static constexpr AttrBoolEx FromBool(bool value) noexcept { return AttrBoolEx(value ? kTrue : kFalse); }

    [[nodiscard]] constexpr int32_t Value() const noexcept { return value_; }
    // False and true only; any other value raises InvalidOperationException "Not expected other
    // boolex values here.".
    [[nodiscard]] bool ToBool() const;
    // True for false and false for true; other values raise as ToBool does.
    [[nodiscard]] AttrBoolEx Invert() const;
    friend constexpr bool operator==(AttrBoolEx a, AttrBoolEx b) noexcept { return a.value_ == b.value_; }

    // Against a collection's FetchAttr(key): 128 gives that value as it is; 129 gives true when
    // that value is 129 too, else its inverse (so a 128 there raises as Invert does). Values other
    // than the four raise InvalidOperationException "Unknown boolex value.".
    [[nodiscard]] AttrBoolEx ResolveFetchAttr(const AttrCollection& collection, int32_t key) const;

    // Against a font facade's FetchAttr(key): as above, except that 129 is always the inverse.
    template <typename Font>
    requires(!std::is_base_of_v<AttrCollection, Font>) [[nodiscard]] AttrBoolEx
        ResolveFetchAttr(const Font& font, int32_t key) const {
        if (IsPlain())
            return *this;
        CheckKnown(u"Unknown boolex value.");
        AttrBoolEx inherited = font.FetchAttr(key).AsBoolEx();
        return value_ == kSameAsInherited ? inherited : inherited.Invert();
    }

    // Against a run attribute source's FetchInheritedRunAttr(key): 128 gives that value, 129 its
    // inverse. Other values raise InvalidOperationException "Unknown BoolEx value.".
    template <typename Source>
    [[nodiscard]] AttrBoolEx ResolveFetchInheritedRunAttr(const Source& source, int32_t key) const {
        if (IsPlain())
            return *this;
        CheckKnown(kUnknownRunText);
        AttrBoolEx inherited = source.FetchInheritedRunAttr(key).AsBoolEx();
        return value_ == kSameAsInherited ? inherited : inherited.Invert();
    }

    // 0 and 1 as false and true; 129 with a source the inverse of its inherited value; 128, and
    // 129 without a source, nothing. Other values raise as ResolveFetchInheritedRunAttr does.
    template <typename Source>
    [[nodiscard]] std::optional<bool> ResolveFetchInheritedRunAttrWithNull(const Source* source,
                                                                           int32_t key) const {
        if (IsPlain())
            return value_ == kTrue;
        CheckKnown(kUnknownRunText);
        if (value_ == kSameAsInherited || source == nullptr)
            return std::nullopt;
        return source->FetchInheritedRunAttr(key).AsBoolEx().Invert().ToBool();
    }

private:
    static constexpr const char16_t* kUnknownRunText = u"Unknown BoolEx value.";

    [[nodiscard]] constexpr bool IsPlain() const noexcept { return value_ == kFalse || value_ == kTrue; }
    // Raises InvalidOperationException with `text` unless the value is 128 or 129.
    void CheckKnown(const char16_t* text) const;

    int32_t value_ = kFalse;
};

}  // namespace Quiren::Tarnel
