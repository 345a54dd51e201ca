#include "formats/wordml/DocxNumberingEnum.h"

#include <gtest/gtest.h>

#include "model/saving/OoxmlComplianceInfo.h"

namespace Quiren::Tarnel::WordML {
namespace {

using Lists::ListLevelAlignment;
using Lists::ListTrailingCharacter;
using Lists::ListType;

TEST(DocxNumberingEnumTest, TokensBothWaysWithTheirDefaults) {
    struct Row {
        const char16_t* token;  // null: no value
        ListLevelAlignment alignment;
        ListTrailingCharacter trailing;
        ListType type;
    };
    const Row rows[] = {
        {u"left", ListLevelAlignment::Left, ListTrailingCharacter::Tab, ListType::HybridMultiLevel},
        {u"center", ListLevelAlignment::Center, ListTrailingCharacter::Tab, ListType::HybridMultiLevel},
        {u"right", ListLevelAlignment::Right, ListTrailingCharacter::Tab, ListType::HybridMultiLevel},
        {u"space", ListLevelAlignment::Left, ListTrailingCharacter::Space, ListType::HybridMultiLevel},
        {u"nothing", ListLevelAlignment::Left, ListTrailingCharacter::Nothing, ListType::HybridMultiLevel},
        {u"singleLevel", ListLevelAlignment::Left, ListTrailingCharacter::Tab, ListType::SingleLevel},
        {u"multilevel", ListLevelAlignment::Left, ListTrailingCharacter::Tab, ListType::MultiLevel},
        {u"Center", ListLevelAlignment::Left, ListTrailingCharacter::Tab, ListType::HybridMultiLevel},
        {nullptr, ListLevelAlignment::Left, ListTrailingCharacter::Tab, ListType::HybridMultiLevel},
    };
    for (const Row& row : rows) {
        const String token = row.token ? String(std::u16string_view(row.token)) : String();
        SCOPED_TRACE(token.IsNull() ? std::string("(null)") : token.ToUtf8());
        EXPECT_EQ(DocxNumberingEnum::DocxToListLevelAlignment(token, nullptr), row.alignment);
        EXPECT_EQ(DocxNumberingEnum::DocxToListTrailingCharacter(token), row.trailing);
        EXPECT_EQ(DocxNumberingEnum::DocxToListType(token), row.type);
    }
    EXPECT_EQ(DocxNumberingEnum::ListTrailingCharacterToDocx(ListTrailingCharacter::Nothing), u"nothing");
    EXPECT_EQ(DocxNumberingEnum::ListTrailingCharacterToDocx(static_cast<ListTrailingCharacter>(7)), u"");
    EXPECT_EQ(DocxNumberingEnum::ListTypeToDocx(ListType::HybridMultiLevel), u"hybridMultilevel");
    EXPECT_EQ(DocxNumberingEnum::ListTypeToDocx(static_cast<ListType>(3)), u"");
}

TEST(DocxNumberingEnumTest, StartAndEndAreTheIsoSpellings) {
    auto record = MakeRef<Saving::OoxmlComplianceInfo>();
    EXPECT_EQ(DocxNumberingEnum::DocxToListLevelAlignment(u"start", record.Get()), ListLevelAlignment::Left);
    EXPECT_EQ(record->Compliance(), Saving::OoxmlCompliance::Iso29500_2008_Transitional);
    EXPECT_EQ(DocxNumberingEnum::DocxToListLevelAlignment(u"end", nullptr), ListLevelAlignment::Right);
    EXPECT_EQ(DocxNumberingEnum::ListLevelAlignmentToDocx(ListLevelAlignment::Right, true), u"end");
    EXPECT_EQ(DocxNumberingEnum::ListLevelAlignmentToDocx(ListLevelAlignment::Left, true), u"start");
    EXPECT_EQ(DocxNumberingEnum::ListLevelAlignmentToDocx(ListLevelAlignment::Right, false), u"right");
    EXPECT_EQ(DocxNumberingEnum::ListLevelAlignmentToDocx(ListLevelAlignment::Center, true), u"center");
    EXPECT_EQ(DocxNumberingEnum::ListLevelAlignmentToDocx(static_cast<ListLevelAlignment>(9), false), u"");
}

}  // namespace
}  // namespace Quiren::Tarnel::WordML
