#include "model/formatting/pagesetup/PageBorderArt.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "base/platform/PlatformUtilPal.h"
#include "model/nodes/ResourceUtil.h"

namespace Quiren::Tarnel {
namespace {

TEST(PageBorderArtTest, BothNumberingsReachOneArt) {
    EXPECT_EQ(&PageBorderArtRepository::GetPageBorderArtInfo(228),
              &PageBorderArtRepository::GetPageBorderArtInfo(121));
    EXPECT_EQ(&PageBorderArtRepository::GetPageBorderArtInfo(231),
              &PageBorderArtRepository::GetPageBorderArtInfo(210));
    for (int32_t unknown : {63, 235, -1}) {
        try {
            (void)PageBorderArtRepository::GetPageBorderArtInfo(unknown);
            FAIL() << unknown;
        } catch (const InvalidOperationException& e) {
            EXPECT_EQ(e.Message(), u"Unknown border art.");
        }
    }
    EXPECT_EQ(PageBorderArtRepository::GetIso29500BorderArt(121), 121);
    EXPECT_EQ(PageBorderArtRepository::GetIso29500BorderArt(210), 231);
    EXPECT_EQ(PageBorderArtRepository::GetEcma376BorderArt(64), 64);
    EXPECT_EQ(PageBorderArtRepository::PageBorderArtInfoCache().size(), 164u);
    EXPECT_EQ(PageBorderArtRepository::PageBorderArtInfoCache().begin()->first, 64);
    EXPECT_EQ(PageBorderArtRepository::PageBorderArtInfoCache().rbegin()->first, 227);
}

TEST(PageBorderArtTest, PicturesAndMetrics) {
    const PageBorderArtInfo& apples = PageBorderArtRepository::GetPageBorderArtInfo(64);
    ByteArray first = apples.GetElement(BorderType::Top, 0);
    ASSERT_GT(first.Length(), 22);
    // The placeable header's key, then the picture.
    EXPECT_EQ(first[0], 0xD7);
    EXPECT_EQ(first[3], 0x9A);
    const auto same = [](const ByteArray& a, const ByteArray& b) {
        return a.Length() == b.Length() && std::equal(a.begin(), a.end(), b.begin());
    };
    for (BorderType type : {BorderType::Top, BorderType::Bottom})
        for (int32_t index : {0, 1, 2})
            EXPECT_TRUE(same(first, apples.GetElement(type, index)));
    EXPECT_EQ(apples.GetElement(BorderType::Left, 7).Length(), first.Length());
    EXPECT_EQ(apples.GetElement(BorderType::Horizontal, 0).Length(), 0);
    EXPECT_THROW((void)apples.GetElement(BorderType::Top, 3), IndexOutOfRangeException);
    const PageBorderArtInfo& dashes = PageBorderArtRepository::GetPageBorderArtInfo(70);
    EXPECT_FLOAT_EQ(dashes.HorizontalExpansionContraction(), 2.4125f);
    EXPECT_FALSE(same(dashes.GetElement(BorderType::Top, 0), dashes.GetElement(BorderType::Top, 1)));
    EXPECT_TRUE(same(dashes.GetElement(BorderType::Left, 0), dashes.GetElement(BorderType::Right, 0)));
    EXPECT_FLOAT_EQ(PageBorderArtRepository::GetPageBorderArtInfo(81).VerticalExpansionContraction(),
                    20000.0f / 600);
    EXPECT_TRUE(PageBorderArtRepository::GetElementBytes(u"missing.wmf").empty());
    PageBorderArtInfo info(1, 1, 1, 1);
    EXPECT_THROW(info.SetElement(BorderType::Vertical, 0, {}), ArgumentOutOfRangeException);
}

TEST(PageBorderArtTest, DefinitionsAreWellFormedXml) {
    Ref<MemoryStream> stream =
        ResourceUtil::FetchResourceStream(u"Quiren.Tarnel.Resources.PageBorderArt.Definitions.xml");
    const std::string path = ::testing::TempDir() + "PageBorderArtDefinitions.xml";
    ByteArray bytes = stream->ToArray();
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(bytes.Data(), 1, static_cast<size_t>(bytes.Length()), file);
    std::fclose(file);
    Ref<ProcessExecutionResult> result =
        PlatformUtilPal::RunProcess(u"xmllint", Array<String>{u"--noout", String::FromUtf8(path)});
    EXPECT_TRUE(result->Successful()) << result->StandardError().ToUtf8();
    std::remove(path.c_str());
}

}  // namespace
}  // namespace Quiren::Tarnel
