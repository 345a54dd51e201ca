#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string_view>

#include "base/collections/StringToIntBidirectionalMap.h"
#include "formats/wordml/DocxEnum.h"

namespace Quiren::Tarnel::WordML {
namespace {
namespace ContentControlVocabularyTest {

using Row = Collections::StringToIntBidirectionalMap::Row;

constexpr Row kDocPartBehaviors[] = {
#include "formats/wordml/tables/DocxDocPartBehavior.inc"
};
constexpr Row kDocPartGalleries[] = {
#include "formats/wordml/tables/DocxDocPartGallery.inc"
};
constexpr Row kDocPartTypes[] = {
#include "formats/wordml/tables/DocxDocPartType.inc"
};
constexpr Row kCalendarTypes[] = {
#include "formats/wordml/tables/DocxSdtCalendarType.inc"
};
constexpr Row kSdtLockTypes[] = {
#include "formats/wordml/tables/DocxSdtLockType.inc"
};
constexpr Row kSdtDateStorageFormats[] = {
#include "formats/wordml/tables/DocxSdtDateStorageFormat.inc"
};
constexpr Row kSdtAppearances[] = {
#include "formats/wordml/tables/DocxSdtAppearance.inc"
};
constexpr Row kContactIdentityProviders[] = {
#include "formats/wordml/tables/DocxContactIdentityProvider.inc"
};
constexpr Row kTaskPaneDockStates[] = {
#include "formats/wordml/tables/DocxTaskPaneDockState.inc"
};
constexpr Row kWebExtensionStoreTypes[] = {
#include "formats/wordml/tables/DocxWebExtensionStoreType.inc"
};
constexpr Row kWebExtensionBindingTypes[] = {
#include "formats/wordml/tables/DocxWebExtensionBindingType.inc"
};

struct Vocabulary {
    const char* name;
    std::span<const Row> rows;
    std::function<int32_t(const String&)> read;
    std::function<String(int32_t)> write;
    int32_t readDefault;
    std::u16string_view writeDefault;
    int32_t valueWithoutToken;
};

// Every row both ways, and both defaults: a token outside the table (also one that differs only in
// case, and null) and a value without a token.
TEST(DocxEnumContentControlsTest, EveryRowBothWaysAndEveryDefault) {
    const Vocabulary vocabularies[] = {
        {"behavior", kDocPartBehaviors, DocxEnum::DocxToDocPartBehavior, DocxEnum::DocPartBehaviorToDocx, 0,
         u"", 3},
        {"gallery", kDocPartGalleries, DocxEnum::DocxToDocPartGallery, DocxEnum::DocPartGalleryToDocx, 0,
         u"any", 38},
        {"type", kDocPartTypes, DocxEnum::DocxToDocPartType, DocxEnum::DocPartTypeToDocx, 0, u"", 7},
        {"calendar", kCalendarTypes, DocxEnum::DocxToCaledarType, DocxEnum::CalendarTypeToDocx, 10, u"", 14},
        {"lock", kSdtLockTypes, DocxEnum::DocxToSdtLockType, DocxEnum::SdtLockTypeToDocx, 0, u"", 4},
        {"date storage", kSdtDateStorageFormats, DocxEnum::DocxToSdtDateStorageFormat,
         DocxEnum::SdtDateStorageFormatToDocx, 1, u"dateTime", 3},
        {"appearance", kSdtAppearances, DocxEnum::DocxToSdtAppearance, DocxEnum::SdtAppearanceToDocx, 0,
         u"boundingBox", 3},
        {"identity provider", kContactIdentityProviders, DocxEnum::DocxToContactIdentityProvider,
         DocxEnum::ContactIdentityProviderToDocx, 0, u"None", 3},
        {"dock state", kTaskPaneDockStates, DocxEnum::DocxToTaskPaneDockState,
         DocxEnum::TaskPaneDockStateToDocx, 0, u"right", 2},
        {"store type", kWebExtensionStoreTypes, DocxEnum::DocxToWebExtensionStoreType,
         DocxEnum::WebExtensionStoreTypeToDocx, 0, u"spcatalog", 7},
        {"binding type", kWebExtensionBindingTypes, DocxEnum::DocxToWebExtensionBindingType,
         DocxEnum::WebExtensionBindingTypeToDocx, 0, u"matrix", 3},
    };
    for (const Vocabulary& vocabulary : vocabularies) {
        SCOPED_TRACE(vocabulary.name);
        for (const Row& row : vocabulary.rows) {
            EXPECT_EQ(row.value, vocabulary.read(String(row.key))) << String(row.key).ToUtf8();
            EXPECT_EQ(String(row.key), vocabulary.write(row.value)) << row.value;
            String upper = String(row.key).ToUpperInvariant();
            if (upper != String(row.key)) {
                EXPECT_EQ(vocabulary.readDefault, vocabulary.read(upper)) << upper.ToUtf8();
            }
        }
        EXPECT_EQ(vocabulary.readDefault, vocabulary.read(u"no such token"));
        EXPECT_EQ(vocabulary.readDefault, vocabulary.read(String()));
        EXPECT_EQ(String(vocabulary.writeDefault), vocabulary.write(vocabulary.valueWithoutToken));
    }
}

TEST(DocxEnumContentControlsTest, TokensThatLookAlike) {
    EXPECT_EQ(10, DocxEnum::DocxToCaledarType(u"Gregorian"));
    EXPECT_EQ(0, DocxEnum::DocxToCaledarType(u"gregorian"));
    EXPECT_EQ(0, DocxEnum::DocxToWebExtensionStoreType(u"OMEX"));
    EXPECT_EQ(1, DocxEnum::DocxToWebExtensionStoreType(u"omex"));
    EXPECT_EQ(String(u"omex"), DocxEnum::WebExtensionStoreTypeToDocx(1));
    EXPECT_EQ(0, DocxEnum::DocxToContactIdentityProvider(u"windows live"));
    EXPECT_EQ(2, DocxEnum::DocxToContactIdentityProvider(u"Windows Live"));
    EXPECT_EQ(0, DocxEnum::DocxToDocPartType(u"all"));
    EXPECT_EQ(24, DocxEnum::DocxToDocPartGallery(u"default"));
    EXPECT_EQ(0, DocxEnum::DocxToSdtLockType(u"locked"));
}

}  // namespace ContentControlVocabularyTest
}  // namespace
}  // namespace Quiren::Tarnel::WordML
