#include "drawing/ole/OleUtil.h"

#include <gtest/gtest.h>

namespace Quiren::Tarnel::Drawing {
namespace {

TEST(OleUtilTest, ContentTypeFollowsTheLegacyProgIdPrefixes) {
    const struct {
        const char16_t* progId;  // null: none
        const char16_t* expected;
    } cases[] = {
        {u"Excel.Sheet.8", u"application/vnd.ms-excel"},
        {u"Word.Document.8.1", u"application/msword"},
        {u"PowerPoint.Show.8", u"application/vnd.ms-powerpoint"},
        {u"Visio.Drawing.11", u"application/vnd.visio"},
        {u"excel.sheet.8", u"application/vnd.openxmlformats-officedocument.oleObject"},
        {u"Excel.Sheet.12", u"application/vnd.openxmlformats-officedocument.oleObject"},
        {u"Package", u"application/vnd.openxmlformats-officedocument.oleObject"},
        {nullptr, u"application/vnd.openxmlformats-officedocument.oleObject"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.progId ? String(std::u16string_view(row.progId)).ToUtf8() : "null");
        EXPECT_EQ(OleUtil::GetContentType(row.progId ? String(std::u16string_view(row.progId)) : String()),
                  String(std::u16string_view(row.expected)));
    }
}

}  // namespace
}  // namespace Quiren::Tarnel::Drawing
