// The mail-merge settings a document keeps: what kind of main document it is, where its data
// comes from and where merged output goes. Texts are empty when new; `Odso` is never null.
#pragma once

#include <cstdint>

#include "base/core/Object.h"
#include "base/core/String.h"
#include "model/settings/Odso.h"
#include "model/settings/SettingsEnums.h"

namespace Quiren::Tarnel::Settings {

// clang-format off
#define QUIREN_MAIL_MERGE_TEXTS(X)                                                             \
    X(ConnectString) X(Query) X(DataSource) X(HeaderSource) X(AddressFieldName) X(MailSubject) \
    X(LegacyDataFieldSeparator) X(LegacyDataRowSeparator) X(LegacyHeaderFieldSeparator)        \
    X(LegacyHeaderRowSeparator)
// clang-format on

class MailMergeSettings final : public Object {
public:
    MailMergeSettings();

    [[nodiscard]] MailMergeMainDocumentType MainDocumentType() const noexcept { return v_.mainDocumentType; }
    void SetMainDocumentType(MailMergeMainDocumentType value) noexcept { v_.mainDocumentType = value; }
    [[nodiscard]] MailMergeDataType DataType() const noexcept { return v_.dataType; }
    void SetDataType(MailMergeDataType value) noexcept { v_.dataType = value; }
    [[nodiscard]] MailMergeDestination Destination() const noexcept { return v_.destination; }
    void SetDestination(MailMergeDestination value) noexcept { v_.destination = value; }
    [[nodiscard]] MailMergeCheckErrors CheckErrors() const noexcept { return v_.checkErrors; }
    void SetCheckErrors(MailMergeCheckErrors value) noexcept { v_.checkErrors = value; }
    [[nodiscard]] int32_t ActiveRecord() const noexcept { return v_.activeRecord; }
    void SetActiveRecord(int32_t value) noexcept { v_.activeRecord = value; }
    [[nodiscard]] bool LinkToQuery() const noexcept { return v_.linkToQuery; }
    void SetLinkToQuery(bool value) noexcept { v_.linkToQuery = value; }
    [[nodiscard]] bool ViewMergedData() const noexcept { return v_.viewMergedData; }
    void SetViewMergedData(bool value) noexcept { v_.viewMergedData = value; }
    [[nodiscard]] bool MailAsAttachment() const noexcept { return v_.mailAsAttachment; }
    void SetMailAsAttachment(bool value) noexcept { v_.mailAsAttachment = value; }
    // Spelt so in the files and the public surface.
    [[nodiscard]] bool DoNotSupressBlankLines() const noexcept { return v_.doNotSupressBlankLines; }
    void SetDoNotSupressBlankLines(bool value) noexcept { v_.doNotSupressBlankLines = value; }

#define QUIREN_MAIL_MERGE_TEXT_ACCESSORS_(name)         \
    [[nodiscard]] const String& name() const noexcept { \
        return texts_.name;                             \
    }                                                   \
    void Set##name(String value) noexcept {             \
        texts_.name = std::move(value);                 \
    }
    QUIREN_MAIL_MERGE_TEXTS(QUIREN_MAIL_MERGE_TEXT_ACCESSORS_)
#undef QUIREN_MAIL_MERGE_TEXT_ACCESSORS_

    // Never null; setting null raises the argument-null error naming "value".
    [[nodiscard]] Settings::Odso* Odso() const noexcept {
        return odso_.Get();
    }
    void SetOdso(Settings::Odso* value);

    // Not a merge document, or no data source.
    [[nodiscard]] bool IsEmpty() const noexcept {
        return v_.mainDocumentType == MailMergeMainDocumentType::NotAMergeDocument ||
               v_.dataType == MailMergeDataType::None;
    }

    [[nodiscard]] Ref<MailMergeSettings> Clone() const;

private:
    struct Values {
        MailMergeMainDocumentType mainDocumentType = MailMergeMainDocumentType::NotAMergeDocument;
        MailMergeDataType dataType = MailMergeDataType::None;
        MailMergeDestination destination = MailMergeDestination::NewDocument;
        MailMergeCheckErrors checkErrors = MailMergeCheckErrors::PauseOnError;
        int32_t activeRecord = 1;
        bool linkToQuery = false;
        bool viewMergedData = false;
        bool mailAsAttachment = false;
        bool doNotSupressBlankLines = false;
    };
    struct Texts {
#define QUIREN_MAIL_MERGE_TEXT_FIELD_(name) String name = String(u"");
        QUIREN_MAIL_MERGE_TEXTS(QUIREN_MAIL_MERGE_TEXT_FIELD_)
#undef QUIREN_MAIL_MERGE_TEXT_FIELD_
    };

    Values v_;
    Texts texts_;
    Ref<Settings::Odso> odso_;
};

}  // namespace Quiren::Tarnel::Settings
