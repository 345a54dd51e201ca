#include "formats/wordml/NrxFldCharReaderBase.h"

#include <gtest/gtest.h>

#include <string>

#include "base/core/Exceptions.h"
#include "drawing/shapes/GroupShape.h"
#include "drawing/shapes/Shape.h"
#include "fields/core/FieldEnd.h"
#include "fields/core/FieldSeparator.h"
#include "fields/core/FieldStart.h"
#include "fields/reference/FormField.h"
#include "fields/reference/FormFieldPr.h"
#include "formats/wordml/NrxFldSimpleReader.h"
#include "formats/wordml/NrxReaderBases.h"
#include "formats/wordml/NrxTestUtil.h"
#include "model/nodes/BookmarkStart.h"
#include "model/nodes/NodeTestUtil.h"
#include "model/warnings/WarningInfoCollection.h"

namespace Quiren::Tarnel::WordML {
namespace {
namespace FldCharReaderTest {

using Fields::FieldType;

// The DOCX dialect's share: "ffData" pushes form-field properties ("checked" sets the check box
// default), as the DOCX form-field data reader does.
class FldCharReader : public NrxFldCharReaderBase {
protected:
    bool ReadFormatSpecificAttribute(const String& localName, NrxDocumentReaderBase& reader,
                                     const Ref<RunPr>&) override {
        if (localName != u"ffData")
            return false;
        NrxXmlReader& xml = reader.XmlReader();
        Ref<Fields::FormFieldPr> formFieldPr = MakeRef<Fields::FormFieldPr>();
        while (xml.ReadChild(String(u"ffData"))) {
            if (xml.LocalName() == u"checked")
                formFieldPr->SetCheckBoxDefault(true);
            xml.IgnoreElementNoWarn();
        }
        xml.PushFormFieldPr(formFieldPr);
        return true;
    }
};

// A paragraph's content as the format readers hand it on: "r" holds "fldChar", "instrText"/"t"
// (a run of that text) and "pict" (a picture shape); "grp" is a group shape, "bookmarkStart" a
// bookmark start and "fldSimple" a simple field whose result this reader reads too.
class InlineReader : public NrxInlineReaderBase {
public:
    FldCharReader fldChar;

    void ReadChildren(NrxDocumentReaderBase& reader, const RunPr* inherited) override {
        NrxXmlReader& xml = reader.XmlReader();
        const String name = xml.LocalName();
        while (xml.ReadChild(name))
            ReadChild(reader, inherited);
    }
    void ReadChild(NrxDocumentReaderBase& reader, const RunPr* inherited) override {
        NrxXmlReader& xml = reader.XmlReader();
        const String local = xml.LocalName();
        if (local == u"r") {
            ReadRun(reader);
        } else if (local == u"fldSimple") {
            NrxFldSimpleReader(*this).Read(reader, inherited);
        } else if (local == u"bookmarkStart") {
            reader.AddChild(MakeRef<BookmarkStart>(reader.Document(), String(u"b")));
        } else if (local == u"grp") {
            reader.AddChild(MakeRef<Drawing::GroupShape>(reader.Document()));
        } else if (local == u"fldData") {
            NrxFldCharReaderBase::ReadFieldData(reader);
        }
    }

private:
    void ReadRun(NrxDocumentReaderBase& reader) {
        NrxXmlReader& xml = reader.XmlReader();
        while (xml.ReadChild(String(u"r"))) {
            const String local = xml.LocalName();
            if (local == u"fldChar") {
                fldChar.Read(reader, RunPr::Create());
            } else if (local == u"instrText" || local == u"t") {
                reader.AddChild(MakeRef<Run>(reader.Document(), xml.ReadString()));
            } else if (local == u"pict") {
                reader.AddChild(MakeRef<Drawing::Shape>(reader.Document(), Drawing::ShapeType::Image));
                xml.IgnoreElementNoWarn();
            }
        }
    }
};

struct Load {
    Testing::SmallDocument small;
    Ref<WarningInfoCollection> warnings = MakeRef<WarningInfoCollection>();
    InlineReader inlines;
    std::unique_ptr<Testing::NrxFragmentReader> reader;

    explicit Load(const std::u16string& content, bool isDocx = true,
                  Ref<Loading::LoadOptions> options = nullptr) {
        reader = std::make_unique<Testing::NrxFragmentReader>(small.doc.Get(), u"<p>" + content + u"</p>",
                                                              warnings, isDocx, std::move(options));
        reader->SetCurContainer(small.paragraph);
        inlines.ReadChildren(*reader, nullptr);
    }
    // The paragraph's nodes, "|" between them: field characters and form fields as "<hex>",
    // shapes as "[shape]", bookmark starts as "[b]".
    [[nodiscard]] std::u16string Nodes() const {
        std::u16string out;
        for (Node* node = small.paragraph->FirstChild(); node; node = node->NextSibling()) {
            if (!out.empty())
                out += u'|';
            switch (node->NodeType()) {
                case NodeType::Shape:
                case NodeType::GroupShape:
                    out += u"[shape]";
                    break;
                case NodeType::BookmarkStart:
                    out += u"[b]";
                    break;
                case NodeType::Run:
                    out += node->GetText().ToU16String();
                    break;
                default:
                    out += Testing::CharMark(node->GetText()[0]);
            }
        }
        return out;
    }
    [[nodiscard]] Node* Child(int32_t index) const { return Testing::NthChild(small.paragraph, index); }
    [[nodiscard]] Fields::FieldChar* CharAt(int32_t index) const {
        return dynamic_cast<Fields::FieldChar*>(Child(index));
    }
    [[nodiscard]] Fields::FieldEnd* EndAt(int32_t index) const {
        return dynamic_cast<Fields::FieldEnd*>(Child(index));
    }
};

std::u16string Begin(const std::u16string& attributes = u"") {
    return u"<r><fldChar fldCharType='begin'" + attributes + u"/></r>";
}
std::u16string Code(const std::u16string& code) {
    return u"<r><instrText>" + code + u"</instrText></r>";
}
std::u16string Separate() {
    return u"<r><fldChar fldCharType='separate'/></r>";
}
std::u16string Result(const std::u16string& text) {
    return u"<r><t>" + text + u"</t></r>";
}
std::u16string End(const std::u16string& attributes = u"") {
    return u"<r><fldChar fldCharType='end'" + attributes + u"/></r>";
}

TEST(NrxFldCharReaderBaseTest, AFieldFromItsCharacters) {
    Load load(Begin() + Code(u" PAGE ") + Separate() + Result(u"1") + End());
    ASSERT_EQ(load.Nodes(), u"<13>| PAGE |<14>|1|<15>");
    for (int32_t index : {0, 2, 4})
        EXPECT_EQ(load.CharAt(index)->FieldType(), FieldType::FieldPage) << index;
    EXPECT_TRUE(load.EndAt(4)->HasSeparator());
    EXPECT_TRUE(load.reader->XmlReader().FieldNodesStack().empty());
}

TEST(NrxFldCharReaderBaseTest, OddCharacterSequences) {
    struct Case {
        const char* label;
        std::u16string xml;
        std::u16string nodes;
    };
    const Case cases[] = {
        {"a second separate is dropped",
         Begin() + Code(u"PAGE") + Separate() + Separate() + Result(u"1") + End(), u"<13>|PAGE|<14>|1|<15>"},
        {"an end with no open field stays", Result(u"a") + End(), u"a|<15>"},
        {"a separator with no start goes with its end", Result(u"a") + Separate() + Result(u"b") + End(),
         u"a|b"},
        {"a field that may lack a result gets no separator", Begin() + Code(u"NOSUCH") + End(),
         u"<13>|NOSUCH|<15>"},
        {"the inner end closes the inner field only",
         Begin() + Code(u" IF ") + Begin() + Code(u"PAGE") + End() + Code(u" = 1 ") + Separate() + End(),
         u"<13>| IF |<13>|PAGE|<14>|<15>| = 1 |<14>|<15>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Load load(c.xml);
        EXPECT_EQ(load.Nodes(), c.nodes);
        EXPECT_TRUE(load.reader->XmlReader().FieldNodesStack().empty());
    }
    Load stray(End());
    EXPECT_FALSE(stray.EndAt(0)->HasSeparator());
    EXPECT_EQ(stray.EndAt(0)->FieldType(), FieldType::FieldNone);

    Load nested(Begin() + Code(u" IF ") + Begin() + Code(u"PAGE") + End() + Code(u" = 1 ") + Separate() +
                End());
    EXPECT_EQ(nested.CharAt(0)->FieldType(), FieldType::FieldIf);
    EXPECT_EQ(nested.CharAt(2)->FieldType(), FieldType::FieldPage);
    EXPECT_EQ(nested.CharAt(8)->FieldType(), FieldType::FieldIf);
}

TEST(NrxFldCharReaderBaseTest, FlagsLandOnTheInnermostOpenCharacter) {
    // "fldLock" before "fldCharType" locks the enclosing field, not the new one; after it, the new
    // one. Completing a field spreads its flags over its three characters.
    Load before(Begin() + Code(u" IF ") + u"<r><fldChar fldLock='1' fldCharType='begin'/></r>" +
                Code(u"PAGE") + End() + Separate() + End());
    ASSERT_EQ(before.Nodes(), u"<13>| IF |<13>|PAGE|<14>|<15>|<14>|<15>");
    EXPECT_TRUE(before.CharAt(0)->IsLocked());
    EXPECT_TRUE(before.CharAt(7)->IsLocked());
    EXPECT_FALSE(before.CharAt(2)->IsLocked());
    EXPECT_FALSE(before.CharAt(5)->IsLocked());

    Load after(Begin(u" fldLock='on' dirty='true'") + Code(u"PAGE") + Separate() + End());
    for (int32_t index : {0, 2, 3}) {
        EXPECT_TRUE(after.CharAt(index)->IsLocked()) << index;
        EXPECT_TRUE(after.CharAt(index)->IsDirty()) << index;
    }
    // On an end the flags reach the field being closed.
    Load onEnd(Begin() + Code(u"PAGE") + Separate() + End(u" dirty='1'"));
    EXPECT_TRUE(onEnd.CharAt(0)->IsDirty());

    EXPECT_THROW(Load(Begin(u" dirty='maybe'")), InvalidOperationException);
}

TEST(NrxFldCharReaderBaseTest, DocxFormFieldGetsItsSeparatorAndFormField) {
    Load load(u"<r><fldChar fldCharType='begin'><ffData><checked/></ffData></fldChar></r>" +
              Code(u" FORMTEXT ") + End());
    ASSERT_EQ(load.Nodes(), u"<13>| FORMTEXT |<1>|<14>|<15>");
    EXPECT_EQ(load.CharAt(3)->FieldType(), FieldType::FieldFormTextInput);
    EXPECT_TRUE(load.EndAt(4)->HasSeparator());
    auto* formField = dynamic_cast<Fields::FormField*>(load.Child(2));
    ASSERT_NE(formField, nullptr);
    EXPECT_TRUE(formField->FormFieldPr()->CheckBoxDefault());
    EXPECT_EQ(load.reader->XmlReader().CurrentFormFieldPr(), nullptr);

    // Without form-field data there is nothing to make the form field from.
    Load bare(Begin() + Code(u" FORMCHECKBOX ") + End());
    EXPECT_EQ(bare.Nodes(), u"<13>| FORMCHECKBOX |<15>");
}

TEST(NrxFldCharReaderBaseTest, FieldData) {
    Load docx(u"<r><fldChar fldCharType='begin'><fldData>AQID</fldData></fldChar></r>" + Code(u"X") +
              u"<r><fldChar fldCharType='end'><fldData>BAU=</fldData></fldChar></r>");
    auto* start = static_cast<Fields::FieldStart*>(docx.Child(0));
    ASSERT_EQ(start->FieldData().Length(), 3);
    EXPECT_EQ(start->FieldData()[2], 3);

    EXPECT_THROW(Load(u"<r><fldChar fldCharType='begin'><fldData>AQ*D</fldData></fldChar></r>"),
                 FormatException);

    Load standAlone(Begin() + Code(u"X") + u"<fldData>AQID</fldData>" + End());
    EXPECT_EQ(static_cast<Fields::FieldStart*>(standAlone.Child(0))->FieldData().Length(), 3);

    // In WordprocessingML 2003 the text waits undecoded for the form field it belongs to, and goes
    // when that field is complete, so that a later form field does not take it.
    Load wml(u"<r><fldChar fldCharType='begin'><fldData>AQ*D</fldData></fldChar></r>", false);
    EXPECT_EQ(wml.reader->XmlReader().PendingFieldData(), u"AQ*D");
    Load wmlDone(u"<r><fldChar fldCharType='begin'><fldData>AQID</fldData></fldChar></r>" +
                     Code(u" FORMTEXT ") + End() + Begin() + Code(u" FORMTEXT ") + End(),
                 false);
    EXPECT_TRUE(wmlDone.reader->XmlReader().PendingFieldData().IsNull());
    EXPECT_EQ(wmlDone.Nodes(), u"<13>| FORMTEXT |<14>|<15>|<13>| FORMTEXT |<14>|<15>");
}

TEST(NrxFldCharReaderBaseTest, UnknownChildrenAreSkipped) {
    Load load(
        u"<r><fldChar fldCharType='begin'><odd><r/></odd><numberingChange original='x'/></fldChar></r>" +
        Code(u"PAGE") + End());
    EXPECT_EQ(load.Nodes(), u"<13>|PAGE|<14>|<15>");
}

TEST(NrxFldCharReaderBaseTest, IncludePictureBecomesItsPicture) {
    const std::u16string code = Code(u" INCLUDEPICTURE \"C:\\\\pics\\\\a b.png\" \\d ");
    Load empty(Begin() + code + End());
    ASSERT_EQ(empty.Nodes(), u"[shape]");
    auto* shape = static_cast<Drawing::Shape*>(empty.Child(0));
    EXPECT_EQ(shape->ShapeType(), Drawing::ShapeType::Image);
    EXPECT_EQ(shape->WrapType(), Drawing::WrapType::Inline);
    EXPECT_EQ(shape->Width(), 1);
    EXPECT_EQ(shape->Height(), 1);
    EXPECT_EQ(shape->ImageData()->SourceFullName(), u"C:\\pics\\a b.png");

    Load withPicture(Begin() + code + Separate() + u"<r><pict/></r>" + End());
    EXPECT_EQ(withPicture.Nodes(), u"[shape]");

    Load afterBookmark(Result(u"x") + Begin() + code + Separate() + u"<bookmarkStart/>" + Result(u"y") +
                       u"<r><pict/></r>" + End());
    EXPECT_EQ(afterBookmark.Nodes(), u"x|[b]|[shape]");

    // Our choice where the picture is missing: the field stays as it was read.
    Load lonelyGroup(Begin() + code + Separate() + u"<grp/>" + Result(u"y") + End());
    EXPECT_EQ(lonelyGroup.Nodes(), u"<13>|" +
                                       std::u16string(u" INCLUDEPICTURE \"C:\\\\pics\\\\a b.png\" \\d ") +
                                       u"|<14>|[shape]|y|<15>");

    Ref<Loading::LoadOptions> preserve = MakeRef<Loading::LoadOptions>();
    preserve->SetPreserveIncludePictureField(true);
    Load preserved(Begin() + code + Separate() + u"<r><pict/></r>" + End(), true, preserve);
    EXPECT_EQ(preserved.Nodes().substr(0, 5), u"<13>|");
    EXPECT_EQ(preserved.CharAt(0)->FieldType(), FieldType::FieldIncludePicture);
}

TEST(NrxFldCharReaderBaseTest, SimpleField) {
    Load load(u"<fldSimple instr=' MERGEFIELD Name ' fldLock='1'>" + Result(u"«Name»") + u"</fldSimple>");
    ASSERT_EQ(load.Nodes(), u"<13>| MERGEFIELD Name |<14>|«Name»|<15>");
    for (int32_t index : {0, 2, 4})
        EXPECT_EQ(load.CharAt(index)->FieldType(), FieldType::FieldMergeField) << index;
    EXPECT_TRUE(load.CharAt(0)->IsLocked());
    EXPECT_TRUE(load.EndAt(4)->HasSeparator());

    Load empty(u"<fldSimple/>");
    ASSERT_EQ(empty.Nodes(), u"<13>||<14>|<15>");
    EXPECT_EQ(empty.CharAt(0)->FieldType(), FieldType::FieldNone);
    EXPECT_FALSE(empty.CharAt(0)->IsLocked());
}

}  // namespace FldCharReaderTest
}  // namespace
}  // namespace Quiren::Tarnel::WordML
