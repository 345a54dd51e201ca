// The kinds of Office Math constructs and of the arguments they are made of.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Math {

#define QUIREN_MATH_OBJECT_TYPE(X) \
    X(OMath, 0)                    \
    X(OMathPara, 1)                \
    X(Accent, 2)                   \
    X(Bar, 3)                      \
    X(BorderBox, 4)                \
    X(Box, 5)                      \
    X(Delimiter, 6)                \
    X(Degree, 7)                   \
    X(Argument, 8)                 \
    X(Array, 9)                    \
    X(Fraction, 10)                \
    X(Denominator, 11)             \
    X(Numerator, 12)               \
    X(Function, 13)                \
    X(FunctionName, 14)            \
    X(GroupCharacter, 15)          \
    X(Limit, 16)                   \
    X(LowerLimit, 17)              \
    X(UpperLimit, 18)              \
    X(Matrix, 19)                  \
    X(MatrixRow, 20)               \
    X(NAry, 21)                    \
    X(Phantom, 22)                 \
    X(Radical, 23)                 \
    X(SubscriptPart, 24)           \
    X(SuperscriptPart, 25)         \
    X(PreSubSuperscript, 26)       \
    X(Subscript, 27)               \
    X(SubSuperscript, 28)          \
    X(Superscript, 29)             \
    X(None, 30)
QUIREN_ENUM(MathObjectType, QUIREN_MATH_OBJECT_TYPE)

// How a top-level equation sits: on a line of its own, or among the text.
#define QUIREN_OFFICE_MATH_DISPLAY_TYPE(X) X(Display, 0) X(Inline, 1)
QUIREN_ENUM(OfficeMathDisplayType, QUIREN_OFFICE_MATH_DISPLAY_TYPE)

#define QUIREN_OFFICE_MATH_JUSTIFICATION(X) \
    X(CenterGroup, 1) X(Center, 2) X(Left, 3) X(Right, 4) X(Inline, 7) X(Default, 1)
QUIREN_ENUM(OfficeMathJustification, QUIREN_OFFICE_MATH_JUSTIFICATION)

// The property values of the constructs.
#define QUIREN_MATH_BASE_JUSTIFICATION(X) X(Top, 0) X(Bottom, 1) X(Center, 2) X(Default, 2)
QUIREN_ENUM(MathBaseJustification, QUIREN_MATH_BASE_JUSTIFICATION)
#define QUIREN_MATH_DELIMITER_SHAPE(X) X(Centered, 0) X(Match, 1) X(Default, 0)
QUIREN_ENUM(MathDelimiterShape, QUIREN_MATH_DELIMITER_SHAPE)
#define QUIREN_MATH_FRACTION_TYPE(X) X(Bar, 0) X(Linear, 1) X(NoBar, 2) X(Skewed, 3) X(Default, 0)
QUIREN_ENUM(MathFractionType, QUIREN_MATH_FRACTION_TYPE)
#define QUIREN_MATH_LIMIT_LOCATION(X) X(Undefined, -1) X(SubscriptSuperscript, 0) X(UnderOver, 1)
QUIREN_ENUM(MathLimitLocation, QUIREN_MATH_LIMIT_LOCATION)
#define QUIREN_MATH_POSITION(X) X(Top, 0) X(Bottom, 1) X(Default, 1)
QUIREN_ENUM(MathPosition, QUIREN_MATH_POSITION)
#define QUIREN_MATH_SPACING_RULE(X) \
    X(Single, 0) X(OneAndHalf, 1) X(Double, 2) X(Exactly, 3) X(Multiple, 4) X(Default, 0)
QUIREN_ENUM(MathSpacingRule, QUIREN_MATH_SPACING_RULE)
#define QUIREN_MATH_VERTICAL_JUSTIFICATION(X) X(Top, 0) X(Bottom, 1) X(Default, 0)
QUIREN_ENUM(MathVerticalJustification, QUIREN_MATH_VERTICAL_JUSTIFICATION)

}  // namespace Quiren::Tarnel::Math
