// The document's defaults for equations. Distances are twips; the justification and the two
// limit locations hold the numbers of the equation model's enumerations (centre-group 1,
// subscript-superscript 0, under-over 1).
#pragma once

#include <cstdint>

#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren::Tarnel::Settings {

class MathProperties final : public Object {
public:
    // The value neither limit location accepts (the equation model's "undefined").
    static constexpr int32_t kUndefinedLimitLocation = -1;

    // An empty name is ignored; null counts as empty.
    [[nodiscard]] const String& DefaultFont() const noexcept { return v_.defaultFont; }
    void SetDefaultFont(const String& value);
    [[nodiscard]] int32_t BreakOnBinary() const noexcept { return v_.breakOnBinary; }
    void SetBreakOnBinary(int32_t value) noexcept { v_.breakOnBinary = value; }
    [[nodiscard]] int32_t BreakOnBinarySubtraction() const noexcept { return v_.breakOnBinarySubtraction; }
    void SetBreakOnBinarySubtraction(int32_t value) noexcept { v_.breakOnBinarySubtraction = value; }
    [[nodiscard]] bool IsSmallFraction() const noexcept { return v_.isSmallFraction; }
    void SetIsSmallFraction(bool value) noexcept { v_.isSmallFraction = value; }
    [[nodiscard]] bool UseDisplayMathDefaults() const noexcept { return v_.useDisplayMathDefaults; }
    void SetUseDisplayMathDefaults(bool value) noexcept { v_.useDisplayMathDefaults = value; }
    [[nodiscard]] int32_t LeftMargin() const noexcept { return v_.leftMargin; }
    void SetLeftMargin(int32_t value) noexcept { v_.leftMargin = value; }
    [[nodiscard]] int32_t RightMargin() const noexcept { return v_.rightMargin; }
    void SetRightMargin(int32_t value) noexcept { v_.rightMargin = value; }
    [[nodiscard]] int32_t PreParagraphSpacing() const noexcept { return v_.preParagraphSpacing; }
    void SetPreParagraphSpacing(int32_t value) noexcept { v_.preParagraphSpacing = value; }
    [[nodiscard]] int32_t PostParagraphSpacing() const noexcept { return v_.postParagraphSpacing; }
    void SetPostParagraphSpacing(int32_t value) noexcept { v_.postParagraphSpacing = value; }
    [[nodiscard]] int32_t InterEquationSpacing() const noexcept { return v_.interEquationSpacing; }
    void SetInterEquationSpacing(int32_t value) noexcept { v_.interEquationSpacing = value; }
    [[nodiscard]] int32_t IntraEquationSpacing() const noexcept { return v_.intraEquationSpacing; }
    void SetIntraEquationSpacing(int32_t value) noexcept { v_.intraEquationSpacing = value; }
    [[nodiscard]] int32_t WrapIndent() const noexcept { return v_.wrapIndent; }
    void SetWrapIndent(int32_t value) noexcept { v_.wrapIndent = value; }
    [[nodiscard]] bool WrapRight() const noexcept { return v_.wrapRight; }
    void SetWrapRight(bool value) noexcept { v_.wrapRight = value; }
    [[nodiscard]] int32_t DefaultJustification() const noexcept { return v_.defaultJustification; }
    void SetDefaultJustification(int32_t value) noexcept { v_.defaultJustification = value; }
    // -1 (undefined) raises the argument error naming "value".
    [[nodiscard]] int32_t IntegralLimitLocation() const noexcept { return v_.integralLimitLocation; }
    void SetIntegralLimitLocation(int32_t value);
    [[nodiscard]] int32_t NaryLimitLocation() const noexcept { return v_.naryLimitLocation; }
    void SetNaryLimitLocation(int32_t value);

    // Whether any value differs from a new object's.
    [[nodiscard]] bool IsNonDefault() const;
    [[nodiscard]] Ref<MathProperties> Clone() const;

private:
    struct Values {
        String defaultFont = String(u"");
        int32_t breakOnBinary = 0;
        int32_t breakOnBinarySubtraction = 0;
        bool isSmallFraction = false;
        bool useDisplayMathDefaults = true;
        int32_t leftMargin = 0;
        int32_t rightMargin = 0;
        int32_t preParagraphSpacing = 0;
        int32_t postParagraphSpacing = 0;
        int32_t interEquationSpacing = 0;
        int32_t intraEquationSpacing = 0;
        int32_t wrapIndent = 1440;
        bool wrapRight = false;
        int32_t defaultJustification = 1;
        int32_t integralLimitLocation = 0;
        int32_t naryLimitLocation = 1;

        bool operator==(const Values&) const = default;
    };

    Values v_;
};

}  // namespace Quiren::Tarnel::Settings
