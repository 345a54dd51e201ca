#include "formats/wordml/NrxFramesetWriter.h"

#include <gtest/gtest.h>

#include <string>

#include "formats/wordml/DocxRelationshipTypes.h"
#include "formats/wordml/NrxFramesetReader.h"
#include "formats/wordml/NrxPartJudge.h"
#include "formats/wordml/NrxTestUtil.h"
#include "model/framesets/Frameset.h"
#include "model/nodes/NodeTestUtil.h"
#include "model/settings/DocPr.h"

namespace Quiren::Tarnel::WordML {
namespace {

using Framesets::Frameset;

Ref<Frameset> SizedFrame(int32_t type, int32_t value) {
    auto frame = MakeRef<Frameset>();
    frame->SetDividerPositionType(type);
    frame->SetDividerPositionValue(value);
    return frame;
}

// A root (border type 2) split into three columns: 25%, 3* and a nested frameset of rows with
// frames of 120 and 1*.
Ref<Frameset> SampleFrameTree() {
    auto root = MakeRef<Frameset>();
    root->SetFramesetBorderType(2);
    root->SetLayoutType(1);
    Ref<Frameset> toc = SizedFrame(2, 25);
    toc->SetName(u"toc");
    toc->SetMarginX(8);
    toc->SetScrollType(2);
    toc->SetFrameDefaultUrlInternal(u"C:\\pages\\toc.htm");
    toc->SetIsFrameLinkToFile(true);
    root->ChildFramesets()->Add(toc);
    Ref<Frameset> main = SizedFrame(3, 3);
    main->SetTitle(u"Main");
    root->ChildFramesets()->Add(main);
    Ref<Frameset> rows = SizedFrame(3, 1);
    rows->SetLayoutType(0);
    rows->ChildFramesets()->Add(SizedFrame(1, 120));
    rows->ChildFramesets()->Add(SizedFrame(3, 1));
    root->ChildFramesets()->Add(rows);
    return root;
}

TEST(NrxFramesetWriterTest, TreeWritesSizesExceptOneShareAndFrameProperties) {
    Testing::SmallDocument small;
    small.doc->DocPr()->SetFrameset(SampleFrameTree().Get());
    Testing::NrxMemoryWriterContext context(false);
    NrxFramesetWriter::Write(*small.doc, context.Builder(), false, u"unused");
    EXPECT_EQ(
        context.Inside(),
        "<w:frameset><w:framesetSplitbar><w:color w:val=\"auto\" /></w:framesetSplitbar>"
        "<w:frameLayout w:val=\"cols\" />"
        "<w:frame><w:sz w:val=\"25%\" /><w:marH w:val=\"8\" /><w:name w:val=\"toc\" />"
        "<w:sourceFileName w:val=\"C:\\pages\\toc.htm\" /><w:scrollbar w:val=\"off\" /><w:linkedToFile />"
        "</w:frame>"
        "<w:frame><w:sz w:val=\"3*\" /><w:title w:val=\"Main\" /></w:frame>"
        "<w:frameset><w:frameLayout w:val=\"rows\" /><w:frame><w:sz w:val=\"120\" /></w:frame><w:frame />"
        "</w:frameset></w:frameset>");
}

TEST(NrxFramesetWriterTest, SizesReadBackAsWrittenExceptOneShare) {
    Testing::SmallDocument small;
    Testing::NrxFragmentReader reader(
        small.doc.Get(),
        u"<w:frameset xmlns:w='http://schemas.openxmlformats.org/wordprocessingml/2006/main'>"
        u"<w:frame><w:sz w:val='25%'/></w:frame><w:frame><w:sz w:val='3*'/></w:frame>"
        u"<w:frame><w:sz w:val='120'/></w:frame><w:frame><w:sz w:val='1*'/></w:frame></w:frameset>");
    auto root = MakeRef<Frameset>();
    root->SetFramesetBorderType(2);
    small.doc->DocPr()->SetFrameset(root.Get());
    NrxFramesetReader::Read(reader, *root, true);
    Testing::NrxMemoryWriterContext context(true);
    NrxFramesetWriter::Write(*small.doc, context.Builder(), true, u"unused");
    EXPECT_EQ(context.Inside(),
              "<w:frameset><w:framesetSplitbar><w:color w:val=\"auto\" /></w:framesetSplitbar>"
              "<w:frameLayout w:val=\"rows\" /><w:frame><w:sz w:val=\"25%\" /></w:frame>"
              "<w:frame><w:sz w:val=\"3*\" /></w:frame><w:frame><w:sz w:val=\"120\" /></w:frame><w:frame />"
              "</w:frameset>");
}

TEST(NrxFramesetWriterTest, NothingWithoutChildrenAndSplitbarBorders) {
    Testing::SmallDocument small;
    Testing::NrxMemoryWriterContext none(true);
    NrxFramesetWriter::Write(*small.doc, none.Builder(), true, u"unused");
    small.doc->DocPr()->SetFrameset(MakeRef<Frameset>().Get());
    NrxFramesetWriter::Write(*small.doc, none.Builder(), true, u"unused");
    EXPECT_EQ(none.Inside(), "");

    auto root = MakeRef<Frameset>();
    root->SetFramesetBorderType(0);
    root->SetFramesetBorderWidth(30);
    root->SetFramesetBorderColor(static_cast<Quiren::Drawing::Color>(Quiren::Drawing::DrColor(0, 128, 0)));
    root->SetLayoutType(-1);
    root->ChildFramesets()->Add(MakeRef<Frameset>());
    small.doc->DocPr()->SetFrameset(root.Get());
    Testing::NrxMemoryWriterContext context(true);
    NrxFramesetWriter::Write(*small.doc, context.Builder(), true, u"unused");
    EXPECT_EQ(context.Inside(),
              "<w:frameset><w:framesetSplitbar><w:w w:val=\"30\" /><w:color w:val=\"008000\" />"
              "<w:noBorder w:val=\"1\" /></w:framesetSplitbar><w:frame /></w:frameset>");
}

TEST(NrxFramesetWriterTest, DocxFileNamesBecomeExternalRelationshipsAndPassTheJudge) {
    Testing::SmallDocument small;
    small.doc->DocPr()->SetFrameset(SampleFrameTree().Get());
    const String type = DocxRelationshipTypes(false).Frameset();
    const Testing::WrittenPart part = Testing::WritePart([&](DocxBuilder& builder, INrxWriterContext&) {
        builder.StartWebSettingsDocumentPart();
        NrxFramesetWriter::Write(*small.doc, builder, true, type);
        builder.EndDocument();
    });
    ASSERT_EQ(part.part->Rels().Count(), 1);
    const size_t at = part.xml.find("<w:sourceFileName r:id=\"");
    ASSERT_NE(at, std::string::npos) << part.xml;
    const std::string id = part.xml.substr(at + 24, part.xml.find('"', at + 24) - at - 24);
    OpcPackaging::OpcRelationship* relationship = part.part->Rels().GetById(String::FromUtf8(id));
    ASSERT_NE(relationship, nullptr);
    EXPECT_EQ(relationship->Type(), type);
    EXPECT_TRUE(relationship->IsExternal());
    EXPECT_EQ(part.part->GetRelationshipTarget(String::FromUtf8(id)), String(u"C:\\pages\\toc.htm"));
    EXPECT_TRUE(Testing::XmllintAccepts(part.xml)) << part.xml;
}

TEST(NrxFramesetWriterTest, DeepTreeWritesWithoutRecursion) {
    Testing::SmallDocument small;
    auto root = MakeRef<Frameset>();
    Frameset* level = root.Get();
    for (int32_t i = 0; i < 20000; ++i) {
        auto child = MakeRef<Frameset>();
        level->ChildFramesets()->Add(child);
        level = child.Get();
    }
    small.doc->DocPr()->SetFrameset(root.Get());
    Testing::NrxMemoryWriterContext context(true);
    NrxFramesetWriter::Write(*small.doc, context.Builder(), true, u"unused");
    const std::string xml = context.Inside();
    size_t opened = 0;
    for (size_t at = xml.find("<w:frameset>"); at != std::string::npos; at = xml.find("<w:frameset>", at + 1))
        ++opened;
    EXPECT_EQ(opened, 20000u);
    EXPECT_NE(xml.find("<w:frame /></w:frameset></w:frameset>"), std::string::npos);
}

}  // namespace
}  // namespace Quiren::Tarnel::WordML
