// The enumerations of the document settings: view, character spacing and mail merge.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Settings {

// How East Asian punctuation is spaced.
#define QUIREN_JUSTIFICATION_MODE(X) X(Expand, 0) X(Compress, 1) X(CompressKana, 2)
QUIREN_ENUM(JustificationMode, QUIREN_JUSTIFICATION_MODE)

// The view a document opens in. Value 0 carries two names, as files and callers use both.
#define QUIREN_VIEW_TYPE(X) X(None, 0) X(Reading, 0) X(PageLayout, 1) X(Outline, 3) X(Normal, 4) X(Web, 5)
QUIREN_ENUM(ViewType, QUIREN_VIEW_TYPE)

#define QUIREN_ZOOM_TYPE(X) X(None, 0) X(Custom, 0) X(FullPage, 1) X(PageWidth, 2) X(TextFit, 3)
QUIREN_ENUM(ZoomType, QUIREN_ZOOM_TYPE)

// clang-format off
#define QUIREN_MAIL_MERGE_MAIN_DOCUMENT_TYPE(X)                                                 \
    X(NotAMergeDocument, 0) X(FormLetters, 1) X(MailingLabels, 2) X(Envelopes, 4) X(Catalog, 8) \
    X(Email, 16) X(Fax, 32)
// clang-format on
QUIREN_ENUM(MailMergeMainDocumentType, QUIREN_MAIL_MERGE_MAIN_DOCUMENT_TYPE)

// clang-format off
#define QUIREN_MAIL_MERGE_DATA_TYPE(X)                                                              \
    X(None, -1) X(TextFile, 0) X(Database, 1) X(Spreadsheet, 2) X(Query, 3) X(Odbc, 4) X(Native, 5)
// clang-format on
QUIREN_ENUM(MailMergeDataType, QUIREN_MAIL_MERGE_DATA_TYPE)

#define QUIREN_MAIL_MERGE_DESTINATION(X) X(NewDocument, 0) X(Printer, 1) X(Email, 2) X(Fax, 4)
QUIREN_ENUM(MailMergeDestination, QUIREN_MAIL_MERGE_DESTINATION)

#define QUIREN_MAIL_MERGE_CHECK_ERRORS(X) X(Simulate, 1) X(PauseOnError, 2) X(CollectErrors, 3)
QUIREN_ENUM(MailMergeCheckErrors, QUIREN_MAIL_MERGE_CHECK_ERRORS)

// clang-format off
#define QUIREN_ODSO_DATA_SOURCE_TYPE(X)                                                                  \
    X(Text, 0) X(Database, 1) X(AddressBook, 2) X(Document1, 3) X(Document2, 4) X(Native, 5) X(Email, 6) \
    X(None, 7) X(Legacy, 8) X(Master, 9)
// clang-format on
QUIREN_ENUM(OdsoDataSourceType, QUIREN_ODSO_DATA_SOURCE_TYPE)

#define QUIREN_ODSO_FIELD_MAPPING_TYPE(X) X(Column, 0) X(Null, 1)
QUIREN_ENUM(OdsoFieldMappingType, QUIREN_ODSO_FIELD_MAPPING_TYPE)

}  // namespace Quiren::Tarnel::Settings
