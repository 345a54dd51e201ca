#include "fields/core/FieldUtil.h"

#include <gtest/gtest.h>

#include <string_view>

namespace Quiren::Tarnel::Fields {
namespace {

TEST(FieldUtilTest, TypeOfACode) {
    struct Case {
        std::u16string_view code;
        FieldType type;
    };
    const Case cases[] = {
        {u" MergeField  Name ", FieldType::FieldMergeField},
        {u"=2+3", FieldType::FieldFormula},
        {u"= SUM(ABOVE)", FieldType::FieldFormula},
        {u"\"REF\" bm", FieldType::FieldRef},
        {u"\\PAGE", FieldType::FieldPage},
        // A switch glued to the keyword belongs to the word, which then names nothing.
        {u"PAGE\\* Arabic", FieldType::FieldNone},
        {u"inhalt \"x\"", FieldType::FieldTOCEntry},
        {u"PRIVATESPAN", FieldType::FieldPrivate},
        {u"e", FieldType::FieldIndexEntry},
        {u"", FieldType::FieldNone},
        {u"   ", FieldType::FieldNone},
        {u"NOSUCHFIELD", FieldType::FieldNone},
        {u"HYPERLINK \"http://x\"", FieldType::FieldHyperlink},
        {u"DISPLAYBARCODE x", FieldType::FieldDisplayBarcode},
        {u"BIBLIOGRAPHY", FieldType::FieldBibliography},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(String(c.code).ToUtf8());
        EXPECT_EQ(c.type, FieldUtil::GetFieldType(String(c.code)));
    }
    EXPECT_EQ(FieldType::FieldNone, FieldUtil::GetFieldType(String()));
    EXPECT_EQ(String(u"PAGE\\*"), FieldUtil::GetFirstWord(u"PAGE\\* Arabic"));
}

TEST(FieldUtilTest, KeywordsWrittenAndNumbersRead) {
    EXPECT_EQ(String(u"TC"), FieldUtil::FetchFieldCodeSafe(FieldType::FieldTOCEntry));
    EXPECT_EQ(String(u"PRIVATE"), FieldUtil::FetchFieldCodeSafe(FieldType::FieldPrivate));
    EXPECT_EQ(String(u"="), FieldUtil::FetchFieldCodeSafe(FieldType::FieldFormula));
    EXPECT_TRUE(FieldUtil::FetchFieldCodeSafe(FieldType::FieldHtmlActiveX).IsNull());
    EXPECT_TRUE(FieldUtil::FetchFieldCodeSafe(FieldType::FieldNone).IsNull());
    for (int32_t number : {76, 82, 86, -1, 100501})
        EXPECT_EQ(FieldType::FieldNone, FieldUtil::GetFieldType(number)) << number;
    EXPECT_EQ(FieldType::FieldCitation, FieldUtil::GetFieldType(1980));
}

TEST(FieldUtilTest, SeparatorPresence) {
    EXPECT_EQ(0, FieldUtil::GetSeparatorPresence(FieldType::FieldFormCheckBox));
    EXPECT_EQ(0, FieldUtil::GetSeparatorPresence(FieldType::FieldIndexEntry));
    EXPECT_EQ(0, FieldUtil::GetSeparatorPresence(FieldType::FieldDisplayBarcode));
    EXPECT_EQ(1, FieldUtil::GetSeparatorPresence(FieldType::FieldNone));
    EXPECT_EQ(1, FieldUtil::GetSeparatorPresence(FieldType::FieldSkipIf));
    EXPECT_EQ(2, FieldUtil::GetSeparatorPresence(FieldType::FieldFormTextInput));
    EXPECT_EQ(2, FieldUtil::GetSeparatorPresence(FieldType::FieldPage));
}

}  // namespace
}  // namespace Quiren::Tarnel::Fields
