#include "formats/wordml/NrxFramesetReader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "formats/wordml/NrxTestUtil.h"
#include "model/framesets/Frameset.h"
#include "model/nodes/NodeTestUtil.h"

namespace Quiren::Tarnel::WordML {
namespace {

using Framesets::Frameset;

constexpr char16_t kFramesetOpen[] =
    u"<w:frameset xmlns:w='http://schemas.openxmlformats.org/wordprocessingml/2006/main' "
    u"xmlns:r='http://schemas.openxmlformats.org/officeDocument/2006/relationships'>";

Ref<Frameset> ReadFrameset(const std::u16string& children, bool isDocx = true) {
    Testing::SmallDocument small;
    Testing::NrxRelationshipFragmentReader reader(
        small.doc.Get(), kFramesetOpen + children + u"</w:frameset>", isDocx, u"file:///C:/pages/");
    auto root = MakeRef<Frameset>();
    root->SetFramesetBorderType(2);
    NrxFramesetReader::Read(reader, *root, isDocx);
    return root;
}

TEST(NrxFramesetReaderTest, SplitbarLayoutAndFrames) {
    Ref<Frameset> root = ReadFrameset(
        u"<w:framesetSplitbar><w:w w:val='60'/><w:color w:val='FF0000'/><w:noBorder "
        u"w:val='0'/></w:framesetSplitbar>"
        u"<w:frameLayout w:val='cols'/><w:title w:val='Site'/>"
        u"<w:frame><w:sz w:val='25%'/><w:marH w:val='8'/><w:marV w:val='4'/><w:name w:val='toc'/>"
        u"<w:longDesc w:val='ignored'/><w:scrollbar w:val='off'/><w:linkedToFile/><w:sourceFileName "
        u"r:id='rId9'/>"
        u"<w:noResizeAllowed w:val='1'/></w:frame>"
        u"<w:frameset><w:sz w:val='3*'/><w:frameLayout w:val='diagonal'/><w:frame><w:sz "
        u"w:val='120'/></w:frame>"
        u"<w:frame><w:sz/></w:frame></w:frameset>");
    // An off "noBorder" leaves the type the caller set.
    EXPECT_EQ(root->FramesetBorderType(), 2);
    EXPECT_EQ(root->FramesetBorderWidth(), 60);
    EXPECT_EQ(Quiren::Drawing::DrColor(root->FramesetBorderColor()).ToArgb(),
              static_cast<int32_t>(0xFFFF0000u));
    EXPECT_EQ(root->LayoutType(), 1);
    EXPECT_EQ(root->Title(), String(u"Site"));
    ASSERT_EQ(root->ChildFramesets()->Count(), 2);

    Ref<Frameset> toc = root->ChildFramesets()->Item(0);
    EXPECT_EQ(toc->DividerPositionType(), 2);
    EXPECT_EQ(toc->DividerPositionValue(), 25);
    EXPECT_EQ(toc->MarginX(), 8);
    EXPECT_EQ(toc->MarginY(), 4);
    EXPECT_EQ(toc->Name(), String(u"toc"));
    EXPECT_EQ(toc->ScrollType(), 2);
    EXPECT_TRUE(toc->IsFrameLinkToFile());
    EXPECT_EQ(toc->FrameDefaultUrl(), String(u"file:///C:/pages/rId9"));
    EXPECT_TRUE(toc->NoResize());

    Ref<Frameset> nested = root->ChildFramesets()->Item(1);
    EXPECT_EQ(nested->DividerPositionType(), 3);
    EXPECT_EQ(nested->DividerPositionValue(), 3);
    EXPECT_EQ(nested->LayoutType(), -1);
    ASSERT_EQ(nested->ChildFramesets()->Count(), 2);
    EXPECT_EQ(nested->ChildFramesets()->Item(0)->DividerPositionType(), 1);
    EXPECT_EQ(nested->ChildFramesets()->Item(0)->DividerPositionValue(), 120);
    // A size without a value keeps "1*".
    EXPECT_EQ(nested->ChildFramesets()->Item(1)->DividerPositionType(), 3);
    EXPECT_EQ(nested->ChildFramesets()->Item(1)->DividerPositionValue(), 1);
}

TEST(NrxFramesetReaderTest, SizesAndFlags) {
    struct Case {
        const char16_t* size;
        int32_t type;
        int32_t value;
    };
    const Case cases[] = {
        {u"25%", 2, 25},  {u"3*", 3, 3},         {u"120", 1, 120},
        {u"*%7%*", 3, 7}, {u"x*", 3, INT32_MIN}, {u"%", 2, INT32_MIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(String(std::u16string_view(c.size)).ToUtf8());
        Ref<Frameset> root =
            ReadFrameset(u"<w:frame><w:sz w:val='" + std::u16string(c.size) + u"'/></w:frame>");
        EXPECT_EQ(root->ChildFramesets()->Item(0)->DividerPositionType(), c.type);
        EXPECT_EQ(root->ChildFramesets()->Item(0)->DividerPositionValue(), c.value);
    }
    EXPECT_EQ(
        ReadFrameset(u"<w:framesetSplitbar><w:flatBorders/></w:framesetSplitbar>")->FramesetBorderType(), 1);
    EXPECT_EQ(ReadFrameset(u"<w:framesetSplitbar><w:noBorder w:val='on'/></w:framesetSplitbar>")
                  ->FramesetBorderType(),
              0);
    // WordprocessingML 2003 names the file by value.
    Ref<Frameset> wml = ReadFrameset(
        u"<w:frame><w:sourceFileName w:val='a.htm'/><w:scrollbar w:val='auto'/></w:frame>", false);
    EXPECT_EQ(wml->ChildFramesets()->Item(0)->FrameDefaultUrl(), String(u"a.htm"));
}

TEST(NrxFramesetReaderTest, UnknownScrollbarValueIsRefused) {
    try {
        (void)ReadFrameset(u"<w:frame><w:scrollbar w:val='x'/></w:frame>");
        FAIL() << "no error";
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), String(u"Invalid scroll type value x."));
    }
    EXPECT_THROW((void)ReadFrameset(u"<w:frame><w:scrollbar/></w:frame>"), InvalidOperationException);
}

TEST(NrxFramesetReaderTest, NestedFramesetsCountAgainstTheSharedNestingLimit) {
    auto read = [](int32_t depth) {
        std::u16string xml = kFramesetOpen;
        for (int32_t i = 0; i < depth; ++i)
            xml += u"<w:frameset>";
        for (int32_t i = 0; i < depth; ++i)
            xml += u"</w:frameset>";
        Testing::SmallDocument small;
        Testing::NrxFragmentReader reader(small.doc.Get(), xml + u"</w:frameset>");
        std::vector<std::unique_ptr<NrxDocumentReaderBase::NestingGuard>> held;
        for (int32_t i = 0; i < NrxDocumentReaderBase::kMaxNestingDepth - 3; ++i)
            held.push_back(std::make_unique<NrxDocumentReaderBase::NestingGuard>(reader));
        auto root = MakeRef<Frameset>();
        NrxFramesetReader::Read(reader, *root, true);
    };
    EXPECT_NO_THROW(read(3));
    EXPECT_THROW(read(4), FileCorruptedException);
}

}  // namespace
}  // namespace Quiren::Tarnel::WordML
