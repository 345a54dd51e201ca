#include "drawing/ole/OleUtil.h"

#include <gtest/gtest.h>

#include "drawing/ole/IEmbeddedObject.h"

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

class NumberedObject final : public IEmbeddedObject {
public:
    String GetName() const override { return String(); }
    int32_t Id() const override { return id_; }
    void SetId(int32_t value) override { id_ = value; }
    bool IsEmpty() const override { return false; }

private:
    int32_t id_ = 0;
};

TEST(OleUtilTest, WordIdIsTheIdAfterAnUnderscore) {
    NumberedObject object;
    object.SetId(1042);
    EXPECT_EQ(OleUtil::GetMsWordId(object).ToUtf8(), "_1042");
    object.SetId(-3);
    EXPECT_EQ(OleUtil::GetMsWordId(object).ToUtf8(), "_-3");
}

}  // namespace
}  // namespace Quiren::Tarnel::Drawing
