// The enumerations of the list model: definition kinds, label alignment and trailing character, the
// built-in list templates, the numbering areas of the label walk and the walk's per-paragraph action.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Lists {

#define QUIREN_LIST_TYPE(X) X(SingleLevel, 0) X(MultiLevel, 1) X(HybridMultiLevel, 2)
QUIREN_ENUM(ListType, QUIREN_LIST_TYPE)

#define QUIREN_LIST_LEVEL_ALIGNMENT(X) X(Left, 0) X(Center, 1) X(Right, 2)
QUIREN_ENUM(ListLevelAlignment, QUIREN_LIST_LEVEL_ALIGNMENT)

#define QUIREN_LIST_TRAILING_CHARACTER(X) X(Tab, 0) X(Space, 1) X(Nothing, 2)
QUIREN_ENUM(ListTrailingCharacter, QUIREN_LIST_TRAILING_CHARACTER)

#define QUIREN_LIST_TEMPLATE(X)                                                                          \
    X(BulletDefault, 0)                                                                                  \
    X(BulletDisk, 0)                                                                                     \
    X(BulletCircle, 1)                                                                                   \
    X(BulletSquare, 2)                                                                                   \
    X(BulletDiamonds, 3)                                                                                 \
    X(BulletArrowHead, 4)                                                                                \
    X(BulletTick, 5)                                                                                     \
    X(NumberDefault, 6)                                                                                  \
    X(NumberArabicDot, 6)                                                                                \
    X(NumberArabicParenthesis, 7)                                                                        \
    X(NumberUppercaseRomanDot, 8) X(NumberUppercaseLetterDot, 9) X(NumberLowercaseLetterParenthesis, 10) \
        X(NumberLowercaseLetterDot, 11) X(NumberLowercaseRomanDot, 12) X(OutlineNumbers, 13)             \
            X(OutlineLegal, 14) X(OutlineBullets, 15) X(OutlineHeadingsArticleSection, 16)               \
                X(OutlineHeadingsLegal, 17) X(OutlineHeadingsNumbers, 18) X(OutlineHeadingsChapter, 19)
QUIREN_ENUM(ListTemplate, QUIREN_LIST_TEMPLATE)

#define QUIREN_LIST_NUMBERING_AREA(X) \
    X(Body, 0) X(HeaderFooter, 1) X(Footnote, 2) X(Endnote, 3) X(Shape, 4) X(Comment, 5)
QUIREN_ENUM(ListNumberingArea, QUIREN_LIST_NUMBERING_AREA)

#define QUIREN_LIST_LABEL_ACTION(X) X(UpdateAndSet, 1) X(UpdateOnly, 2) X(Skip, 3)
QUIREN_ENUM(ListLabelAction, QUIREN_LIST_LABEL_ACTION)

}  // namespace Quiren::Tarnel::Lists
