#include "formats/wordml/NrxFieldsWriter.h"

#include <gtest/gtest.h>

#include <string>

#include "base/core/Exceptions.h"
#include "drawing/shapes/Shape.h"
#include "fields/core/Field.h"
#include "fields/core/FieldEnd.h"
#include "fields/core/FieldSeparator.h"
#include "fields/core/FieldStart.h"
#include "model/nodes/NodeTestUtil.h"
#include "model/revisions/records/EditRevision.h"

namespace Quiren::Tarnel::WordML {
namespace {
namespace FieldsWriterTest {

using Fields::FieldType;

// Writes what it is asked to as text: "<begin>", "[link address|sub|target|tip|location|history]".
class TextFieldsWriter : public NrxFieldsWriter {
public:
    std::u16string out;

    // Visits the paragraph as the document writers do: field characters go to the writer, runs are
    // written unless the writer says to skip them, shapes as "[shape]".
    void WriteParagraph(const Paragraph& paragraph) {
        for (Node* node = paragraph.FirstChild(); node; node = node->NextSibling()) {
            if (node->NodeType() == NodeType::Run) {
                if (!SkipThisInline())
                    out += node->GetText().ToU16String();
            } else if (node->NodeType() == NodeType::Shape) {
                out += u"[shape]";
            } else {
                WriteFldChar(*node);
            }
        }
    }

protected:
    void WriteHyperlinkStart(const String& address, const String& subAddress, const String& targetFrame,
                             const String& screenTip, const String& docLocation, bool history) override {
        out += u"[link " + address.ToU16String() + u"|" + subAddress.ToU16String() + u"|" +
               targetFrame.ToU16String() + u"|" + screenTip.ToU16String() + u"|" + docLocation.ToU16String() +
               (history ? u"|h]" : u"|]");
    }
    void WriteHyperlinkEnd() override { out += u"[/link]"; }
    void WriteField(Fields::FieldChar&, const String& token) override {
        out += u"<" + token.ToU16String() + u">";
    }
};

// A field in the small document's paragraph: start, code runs, separator, result, end.
struct Document : Testing::SmallDocument {
    Fields::FieldStart* Start(FieldType type) {
        return paragraph->AppendChildForLoad(MakeRef<Fields::FieldStart>(doc.Get(), type));
    }
    Fields::FieldSeparator* Separator(FieldType type) {
        return paragraph->AppendChildForLoad(MakeRef<Fields::FieldSeparator>(doc.Get(), type));
    }
    Fields::FieldEnd* End(FieldType type, bool hasSeparator = true) {
        return paragraph->AppendChildForLoad(MakeRef<Fields::FieldEnd>(doc.Get(), type, hasSeparator));
    }
    void Field(FieldType type, const String& code, const String& result) {
        Start(type);
        AddRun(code);
        Separator(type);
        AddRun(result);
        End(type);
    }
    std::u16string Write() {
        TextFieldsWriter writer;
        writer.WriteParagraph(*paragraph);
        return writer.out;
    }
};

TEST(NrxFieldsWriterTest, ExternalHyperlinkBecomesOneHyperlinkElement) {
    Document doc;
    doc.AddRun(u"see ");
    doc.Field(FieldType::FieldHyperlink, u" HYPERLINK \"http://x/\" \\o \"tip\" \\t \"_top\" \\h ", u"here");
    doc.AddRun(u".");
    EXPECT_EQ(doc.Write(), u"see [link http://x/||_top|tip||]here[/link].");
}

TEST(NrxFieldsWriterTest, HyperlinksThatStayFieldCharacters) {
    {
        SCOPED_TRACE("an address in this document");
        Document doc;
        doc.Field(FieldType::FieldHyperlink, u" HYPERLINK \"#top\" ", u"up");
        EXPECT_EQ(doc.Write(), u"<begin> HYPERLINK \"#top\" <separate>up<end>");
    }
    {
        SCOPED_TRACE("a field in the code");
        Document doc;
        doc.Start(FieldType::FieldHyperlink);
        doc.AddRun(u" HYPERLINK ");
        doc.Field(FieldType::FieldMergeField, u"MERGEFIELD url", u"u");
        doc.Separator(FieldType::FieldHyperlink);
        doc.AddRun(u"r");
        doc.End(FieldType::FieldHyperlink);
        EXPECT_EQ(doc.Write(), u"<begin> HYPERLINK <begin>MERGEFIELD url<separate>u<end><separate>r<end>");
    }
    {
        SCOPED_TRACE("a tracked insertion in the code");
        Document doc;
        doc.Start(FieldType::FieldHyperlink);
        doc.AddRun(u" HYPERLINK \"http://x/\"")
            ->SetInsertRevision(MakeRef<Revisions::EditRevision>(Revisions::EditRevision::kInsert));
        doc.Separator(FieldType::FieldHyperlink);
        doc.AddRun(u"r");
        doc.End(FieldType::FieldHyperlink);
        EXPECT_EQ(doc.Write(), u"<begin> HYPERLINK \"http://x/\"<separate>r<end>");
    }
    {
        SCOPED_TRACE("a broken field: its characters are written as they are");
        Document doc;
        doc.Start(FieldType::FieldHyperlink);
        doc.AddRun(u" HYPERLINK \"http://x/\"");
        EXPECT_EQ(doc.Write(), u"<begin> HYPERLINK \"http://x/\"");
    }
}

TEST(NrxFieldsWriterTest, OnlyAHyperlinkOfBoundedSpanBecomesAnElement) {
    static_assert(NrxFieldsWriter::kMaxHyperlinkFieldNodes == 1024);
    // Start, code, separator and end around the result runs.
    for (int32_t resultRuns :
         {NrxFieldsWriter::kMaxHyperlinkFieldNodes - 4, NrxFieldsWriter::kMaxHyperlinkFieldNodes - 3}) {
        SCOPED_TRACE(resultRuns);
        Document doc;
        doc.Start(FieldType::FieldHyperlink);
        doc.AddRun(u" HYPERLINK \"http://x/\" ");
        doc.Separator(FieldType::FieldHyperlink);
        for (int32_t i = 0; i < resultRuns; ++i)
            doc.AddRun(u"r");
        doc.End(FieldType::FieldHyperlink);
        const std::u16string written = doc.Write();
        const bool element = resultRuns + 4 <= NrxFieldsWriter::kMaxHyperlinkFieldNodes;
        EXPECT_EQ(written.substr(0, 7), element ? u"[link h" : u"<begin>");
    }
}

TEST(NrxFieldsWriterTest, APictureAloneInTheResultCarriesTheLink) {
    Document doc;
    doc.Start(FieldType::FieldHyperlink);
    doc.AddRun(u" HYPERLINK \"http://x/\" ");
    doc.Separator(FieldType::FieldHyperlink);
    doc.paragraph->AppendChildForLoad(MakeRef<Drawing::Shape>(doc.doc.Get()));
    doc.End(FieldType::FieldHyperlink);
    EXPECT_EQ(doc.Write(), u"[shape]");
}

TEST(NrxFieldsWriterTest, StacksAndCounters) {
    Document doc;
    Fields::FieldStart* outer = doc.Start(FieldType::FieldIf);
    Fields::FieldStart* inner = doc.Start(FieldType::FieldPage);
    Fields::FieldEnd* innerEnd = doc.End(FieldType::FieldPage, false);
    Fields::FieldSeparator* separator = doc.Separator(FieldType::FieldIf);
    Fields::FieldEnd* end = doc.End(FieldType::FieldIf);

    TextFieldsWriter writer;
    writer.WriteFldChar(*outer);
    writer.WriteFldChar(*inner);
    EXPECT_EQ(writer.FieldStartCount(), 2);
    writer.WriteFldChar(*innerEnd);
    // The outer code goes on until its separator.
    EXPECT_TRUE(writer.IsInsideFieldCode());
    EXPECT_EQ(writer.TopFieldChar(), outer);
    writer.WriteFldChar(*separator);
    EXPECT_FALSE(writer.IsInsideFieldCode());
    EXPECT_TRUE(writer.IsInsideField());
    writer.WriteFldChar(*end);
    EXPECT_FALSE(writer.IsInsideField());
    EXPECT_EQ(writer.out, u"<begin><begin><end><separate><end>");

    // A counter per builder.
    writer.WriteFldChar(*outer);
    writer.PushFieldStartCounter();
    EXPECT_FALSE(writer.IsInsideFieldCode());
    writer.PopFieldStartCounter();
    EXPECT_EQ(writer.FieldStartCount(), 1);

    // Our choice: a separator or end with nothing open is written and changes nothing.
    TextFieldsWriter stray;
    stray.WriteFldChar(*separator);
    stray.WriteFldChar(*end);
    EXPECT_EQ(stray.out, u"<separate><end>");
    EXPECT_EQ(stray.FieldStartCount(), 0);
    EXPECT_FALSE(stray.IsInsideField());

    Ref<Tarnel::Run> run = MakeRef<Tarnel::Run>(doc.doc.Get(), String(u"x"));
    try {
        stray.WriteFldChar(*run);
        FAIL() << "no error";
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), u"Field delimiter expected.");
    }
}

}  // namespace FieldsWriterTest
}  // namespace
}  // namespace Quiren::Tarnel::WordML
