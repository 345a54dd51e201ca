// The DOCX vocabularies of content controls, building blocks, web extensions and people.
#include <cstddef>

#include "base/collections/StringToIntBidirectionalMap.h"
#include "formats/wordml/ContactIdentityProvider.h"
#include "formats/wordml/DocxEnum.h"
#include "formats/wordml/SdtLockType.h"
#include "model/buildingblocks/BuildingBlockBehavior.h"
#include "model/buildingblocks/BuildingBlockGallery.h"
#include "model/buildingblocks/BuildingBlockType.h"
#include "model/markup/SdtAppearance.h"
#include "model/markup/SdtCalendarType.h"
#include "model/markup/SdtDateStorageFormat.h"
#include "model/webextensions/TaskPaneDockState.h"
#include "model/webextensions/WebExtensionBindingType.h"
#include "model/webextensions/WebExtensionStoreType.h"

namespace Quiren::Tarnel::WordML {

// A namespace of its own: the file may be compiled together with DocxEnum.cpp.
namespace ContentControlVocabularies {

using Map = Collections::StringToIntBidirectionalMap;
using Row = Map::Row;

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

// Each row carries the value of the enumeration member declared at its position, and every member
// has its row, except building-block type `All`, the last member, which has no token.
template <typename E, size_t N>
constexpr bool RowsFollowMembers(const Row (&rows)[N], size_t untokenedMembers = 0) {
    auto members = Enum::Members<E>();
    if (members.size() != N + untokenedMembers)
        return false;
    for (size_t i = 0; i < N; ++i) {
        if (rows[i].value != members[i].value)
            return false;
    }
    return true;
}
static_assert(RowsFollowMembers<BuildingBlocks::BuildingBlockBehavior>(kDocPartBehaviors));
static_assert(RowsFollowMembers<BuildingBlocks::BuildingBlockGallery>(kDocPartGalleries));
static_assert(RowsFollowMembers<BuildingBlocks::BuildingBlockType>(kDocPartTypes, 1));
static_assert(RowsFollowMembers<Markup::SdtCalendarType>(kCalendarTypes));
static_assert(RowsFollowMembers<SdtLockType>(kSdtLockTypes));
static_assert(RowsFollowMembers<Markup::SdtDateStorageFormat>(kSdtDateStorageFormats));
static_assert(RowsFollowMembers<Markup::SdtAppearance>(kSdtAppearances));
static_assert(RowsFollowMembers<ContactIdentityProvider>(kContactIdentityProviders));
static_assert(RowsFollowMembers<WebExtensions::TaskPaneDockState>(kTaskPaneDockStates));
static_assert(RowsFollowMembers<WebExtensions::WebExtensionStoreType>(kWebExtensionStoreTypes));
static_assert(RowsFollowMembers<WebExtensions::WebExtensionBindingType>(kWebExtensionBindingTypes));

struct ContentControlTables {
    Ref<Map> docPartBehaviors = Map::CreateImmortal(kDocPartBehaviors);
    Ref<Map> docPartGalleries = Map::CreateImmortal(kDocPartGalleries);
    Ref<Map> docPartTypes = Map::CreateImmortal(kDocPartTypes);
    Ref<Map> calendarTypes = Map::CreateImmortal(kCalendarTypes);
    Ref<Map> sdtLockTypes = Map::CreateImmortal(kSdtLockTypes);
    Ref<Map> sdtDateStorageFormats = Map::CreateImmortal(kSdtDateStorageFormats);
    Ref<Map> sdtAppearances = Map::CreateImmortal(kSdtAppearances);
    Ref<Map> contactIdentityProviders = Map::CreateImmortal(kContactIdentityProviders);
    Ref<Map> taskPaneDockStates = Map::CreateImmortal(kTaskPaneDockStates);
    Ref<Map> webExtensionStoreTypes = Map::CreateImmortal(kWebExtensionStoreTypes);
    Ref<Map> webExtensionBindingTypes = Map::CreateImmortal(kWebExtensionBindingTypes);
};

// Built on the first use from any thread; read-only afterwards.
const ContentControlTables& GetTables() {
    static const ContentControlTables tables;
    return tables;
}

int32_t Read(Ref<Map> ContentControlTables::*table, const String& token, int32_t fallback) {
    return (GetTables().*table)->GetValue(token, fallback);
}

String Write(Ref<Map> ContentControlTables::*table, int32_t value, const String& fallback) {
    return (GetTables().*table)->GetValue(value, fallback);
}

}  // namespace ContentControlVocabularies

using ContentControlVocabularies::ContentControlTables;
using ContentControlVocabularies::Read;
using ContentControlVocabularies::Write;

int32_t DocxEnum::DocxToDocPartBehavior(const String& token) {
    return Read(&ContentControlTables::docPartBehaviors, token, 0);
}

String DocxEnum::DocPartBehaviorToDocx(int32_t value) {
    return Write(&ContentControlTables::docPartBehaviors, value, u"");
}

int32_t DocxEnum::DocxToDocPartGallery(const String& token) {
    return Read(&ContentControlTables::docPartGalleries, token, 0);
}

String DocxEnum::DocPartGalleryToDocx(int32_t value) {
    return Write(&ContentControlTables::docPartGalleries, value, u"any");
}

int32_t DocxEnum::DocxToDocPartType(const String& token) {
    return Read(&ContentControlTables::docPartTypes, token, 0);
}

String DocxEnum::DocPartTypeToDocx(int32_t value) {
    return Write(&ContentControlTables::docPartTypes, value, u"");
}

int32_t DocxEnum::DocxToCaledarType(const String& token) {
    return Read(&ContentControlTables::calendarTypes, token,
                static_cast<int32_t>(Markup::SdtCalendarType::None));
}

String DocxEnum::CalendarTypeToDocx(int32_t value) {
    return Write(&ContentControlTables::calendarTypes, value, u"");
}

int32_t DocxEnum::DocxToSdtLockType(const String& token) {
    return Read(&ContentControlTables::sdtLockTypes, token, 0);
}

String DocxEnum::SdtLockTypeToDocx(int32_t value) {
    return Write(&ContentControlTables::sdtLockTypes, value, u"");
}

int32_t DocxEnum::DocxToSdtDateStorageFormat(const String& token) {
    return Read(&ContentControlTables::sdtDateStorageFormats, token,
                static_cast<int32_t>(Markup::SdtDateStorageFormat::DateTime));
}

String DocxEnum::SdtDateStorageFormatToDocx(int32_t value) {
    return Write(&ContentControlTables::sdtDateStorageFormats, value, u"dateTime");
}

int32_t DocxEnum::DocxToSdtAppearance(const String& token) {
    return Read(&ContentControlTables::sdtAppearances, token, 0);
}

String DocxEnum::SdtAppearanceToDocx(int32_t value) {
    return Write(&ContentControlTables::sdtAppearances, value, u"boundingBox");
}

int32_t DocxEnum::DocxToContactIdentityProvider(const String& token) {
    return Read(&ContentControlTables::contactIdentityProviders, token, 0);
}

String DocxEnum::ContactIdentityProviderToDocx(int32_t value) {
    return Write(&ContentControlTables::contactIdentityProviders, value, u"None");
}

int32_t DocxEnum::DocxToTaskPaneDockState(const String& token) {
    return Read(&ContentControlTables::taskPaneDockStates, token, 0);
}

String DocxEnum::TaskPaneDockStateToDocx(int32_t value) {
    return Write(&ContentControlTables::taskPaneDockStates, value, u"right");
}

int32_t DocxEnum::DocxToWebExtensionStoreType(const String& token) {
    return Read(&ContentControlTables::webExtensionStoreTypes, token, 0);
}

String DocxEnum::WebExtensionStoreTypeToDocx(int32_t value) {
    return Write(&ContentControlTables::webExtensionStoreTypes, value, u"spcatalog");
}

int32_t DocxEnum::DocxToWebExtensionBindingType(const String& token) {
    return Read(&ContentControlTables::webExtensionBindingTypes, token, 0);
}

String DocxEnum::WebExtensionBindingTypeToDocx(int32_t value) {
    return Write(&ContentControlTables::webExtensionBindingTypes, value, u"matrix");
}

}  // namespace Quiren::Tarnel::WordML
