#include "formats/docx/reader/DocxHyperlinkReader.h"

#include <gtest/gtest.h>

#include <string>

#include "drawing/shapes/Shape.h"
#include "formats/wordml/NrxTestUtil.h"
#include "model/nodes/NodeTestUtil.h"

namespace Quiren::Tarnel::Docx {
namespace {

// Content of the hyperlinks below: "pic" adds a picture, "run" a run of its "text" attribute.
class PictureAndRunReader final : public WordML::NrxInlineReaderBase {
public:
    using NrxInlineReaderBase::ReadChild;
    using NrxInlineReaderBase::ReadChildren;
    void ReadChildren(WordML::NrxDocumentReaderBase&, const RunPr*) override {}
    void ReadChild(WordML::NrxDocumentReaderBase& reader, const RunPr*) override {
        WordML::NrxXmlReader& xml = reader.XmlReader();
        if (xml.LocalName() == u"pic")
            reader.AddChild(MakeRef<Drawing::Shape>(reader.Document(), Drawing::ShapeType::Image));
        else
            reader.AddChild(MakeRef<Run>(reader.Document(), xml.ReadAttribute(u"text", String(u""))));
        xml.IgnoreElementNoWarn();
    }
};

// Reads `hyperlink` into a paragraph holding the run "a"; the fragment reader's relationship
// targets are the ids themselves.
std::u16string ReadHyperlink(Testing::SmallDocument& small, const std::u16string& hyperlink) {
    small.AddRun(u"a");
    PictureAndRunReader inlines;
    DocxHyperlinkReader hyperlinks;
    hyperlinks.SetInlineReader(&inlines);
    Testing::NrxFragmentReader reader(small.doc.Get(), hyperlink);
    reader.SetCurContainer(small.paragraph);
    hyperlinks.Read(reader);
    std::u16string dump;
    for (Node* node = small.paragraph->FirstChild(); node; node = node->NextSibling())
        dump +=
            node->NodeType() == NodeType::Shape ? std::u16string(u"<pic>") : node->GetText().ToU16String();
    return dump;
}

TEST(DocxHyperlinkReaderTest, APictureAloneTakesTheLink) {
    Testing::SmallDocument small;
    EXPECT_EQ(ReadHyperlink(small,
                            u"<hyperlink id=\"http://x/\" anchor=\"b\" tgtFrame=\"_top\" tooltip=\"T\">"
                            u"<pic/></hyperlink>"),
              u"a<pic>");
    auto* picture = static_cast<Drawing::ShapeBase*>(small.paragraph->LastChild());
    EXPECT_EQ(picture->HyperlinkAddress(), u"http://x/");
    EXPECT_EQ(picture->HyperlinkSubAddress(), u"b");
    EXPECT_EQ(picture->Target(), u"_top");
    EXPECT_EQ(picture->ScreenTip(), u"T");
}

TEST(DocxHyperlinkReaderTest, APictureWithARunGetsAField) {
    Testing::SmallDocument small;
    EXPECT_EQ(ReadHyperlink(small, u"<hyperlink id=\"http://x/\"><pic/><run text=\"go\"/></hyperlink>"),
              u"a\u0013 HYPERLINK \"http://x/\"  \\h \u0014<pic>go\u0015");
    auto* picture = static_cast<Drawing::ShapeBase*>(small.paragraph->GetChild(NodeType::Shape, 0, false));
    EXPECT_TRUE(String::IsNullOrEmpty(picture->HyperlinkAddress()));
}

}  // namespace
}  // namespace Quiren::Tarnel::Docx
