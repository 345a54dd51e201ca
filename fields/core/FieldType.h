// The type of a field, as the field characters store it; the numbers are those of the binary
// format's field records. There are no members 76, 82 and 86.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Fields {

#define QUIREN_FIELD_TYPE(X)                                                                                 \
    X(FieldNone, 0)                                                                                          \
    X(FieldCannotParse, 1) X(FieldRefNoKeyword, 2) X(FieldRef, 3) X(FieldIndexEntry, 4) X(                   \
        FieldFootnoteRef, 5) X(FieldSet, 6) X(FieldIf, 7) X(FieldIndex, 8) X(FieldTOCEntry, 9)               \
        X(FieldStyleRef, 10) X(FieldRefDoc, 11) X(FieldSequence, 12) X(FieldTOC, 13) X(FieldInfo, 14) X(     \
            FieldTitle, 15) X(FieldSubject, 16) X(FieldAuthor, 17) X(FieldKeyword, 18) X(FieldComments, 19)  \
            X(FieldLastSavedBy, 20) X(FieldCreateDate, 21) X(FieldSaveDate, 22) X(FieldPrintDate, 23)        \
                X(FieldRevisionNum, 24) X(FieldEditTime, 25) X(FieldNumPages, 26) X(FieldNumWords, 27)       \
                    X(FieldNumChars, 28) X(FieldFileName, 29) X(FieldTemplate, 30) X(FieldDate, 31) X(       \
                        FieldTime, 32) X(FieldPage, 33) X(FieldFormula, 34)                                  \
                        X(FieldQuote, 35) X(FieldInclude, 36) X(FieldPageRef, 37) X(FieldAsk, 38) X(         \
                            FieldFillIn, 39) X(FieldData, 40) X(FieldNext, 41) X(FieldNextIf, 42)            \
                            X(FieldSkipIf, 43) X(FieldMergeRec, 44) X(FieldDDE, 45) X(FieldDDEAuto, 46) X(   \
                                FieldGlossary, 47) X(FieldPrint, 48) X(FieldEquation, 49)                    \
                                X(FieldGoToButton, 50) X(FieldMacroButton, 51) X(FieldAutoNumOutline, 52)    \
                                    X(FieldAutoNumLegal, 53) X(FieldAutoNum, 54) X(FieldImport, 55) X(       \
                                        FieldLink, 56) X(FieldSymbol, 57)                                    \
                                        X(FieldEmbed, 58) X(FieldMergeField, 59) X(FieldUserName, 60) X(     \
                                            FieldUserInitials, 61) X(FieldUserAddress,                       \
                                                                     62) X(FieldBarcode,                     \
                                                                           63) X(FieldDocVariable,           \
                                                                                 64) X(FieldSection, 65)     \
                                            X(FieldSectionPages, 66) X(FieldIncludePicture, 67) X(           \
                                                FieldIncludeText,                                            \
                                                68) X(FieldFileSize, 69) X(FieldFormTextInput, 70)           \
                                                X(FieldFormCheckBox, 71) X(FieldNoteRef, 72) X(FieldTOA, 73) \
                                                    X(FieldTOAEntry, 74) X(FieldMergeSeq, 75) X(             \
                                                        FieldPrivate,                                        \
                                                        77) X(FieldDatabase, 78)                             \
                                                        X(FieldAutoText, 79) X(FieldCompare, 80) X(          \
                                                            FieldAddin,                                      \
                                                            81) X(FieldFormDropDown, 83) X(FieldAdvance, 84) \
                                                            X(FieldDocProperty,                              \
                                                              85) X(FieldOcx,                                \
                                                                    87) X(FieldHyperlink, 88)                \
                                                                X(FieldAutoTextList, 89) X(FieldListNum, 90) \
                                                                    X(FieldHtmlActiveX,                      \
                                                                      91) X(FieldBidiOutline,                \
                                                                            92) X(FieldAddressBlock, 93)     \
                                                                        X(FieldGreetingLine, 94) X(          \
                                                                            FieldShape,                      \
                                                                            95) X(FieldCitation, 1980)       \
                                                                            X(FieldDisplayBarcode, 6301) X(  \
                                                                                FieldMergeBarcode, 6302)     \
                                                                                X(FieldBibliography, 100500)
QUIREN_ENUM(FieldType, QUIREN_FIELD_TYPE)

}  // namespace Quiren::Tarnel::Fields
