// The tokens of the mail-merge settings in the DOCX spelling and the WordprocessingML 2003
// spelling. Readers take both spellings; writers pass `docx` to choose one. Unknown tokens read
// as each setting's fallback; a value with no token cannot be written.
#pragma once

#include <cstdint>

#include "base/core/String.h"
#include "model/settings/SettingsEnums.h"

namespace Quiren::Tarnel::Settings {

class MailMergeEnum {
public:
    MailMergeEnum() = delete;

    // Missing or unknown: FormLetters.
    [[nodiscard]] static MailMergeMainDocumentType ToMainDocumentType(const String& token) noexcept;
    // No token: the invalid-operation error "Unknown mail merge main document type.".
    [[nodiscard]] static String FromMainDocumentType(MailMergeMainDocumentType value, bool docx);
    // Missing or unknown: None.
    [[nodiscard]] static MailMergeDataType ToDataType(const String& token) noexcept;
    // No token: the invalid-operation error "Unknown mail merge data source type.".
    [[nodiscard]] static String FromDataType(MailMergeDataType value, bool docx);
    // Anything unknown: NewDocument.
    [[nodiscard]] static MailMergeDestination ToDestination(const String& token) noexcept;
    // NewDocument (and any value without a token) writes "" (no element).
    [[nodiscard]] static String FromDestination(MailMergeDestination value) noexcept;
    // The names, else a decimal number, else None.
    [[nodiscard]] static OdsoDataSourceType ToOdsoDataSourceType(const String& token) noexcept;
    // None writes "" (no element); DOCX writes the names (a value without one writes ""), the
    // WordprocessingML 2003 form the decimal number.
    [[nodiscard]] static String FromOdsoDataSourceType(OdsoDataSourceType value, bool docx);
    // Only the column token reads as Column; anything else (null included) as Null.
    [[nodiscard]] static OdsoFieldMappingType ToFieldMappingType(const String& token) noexcept;
    // Column writes its token; anything else "".
    [[nodiscard]] static String FromFieldMappingType(OdsoFieldMappingType value, bool docx) noexcept;
    // The name of the predefined merge field at `index`. No table of these names is known yet, so
    // every index answers "".
    [[nodiscard]] static String PredefinedMergeFieldNameToString(int32_t index) noexcept;
};

}  // namespace Quiren::Tarnel::Settings
