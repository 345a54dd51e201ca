// A run reader over small fakes of its collaborators, and a load of one fragment through it,
// shared by the run reader tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "drawing/shapes/Shape.h"
#include "formats/wordml/INrxVmlReader.h"
#include "formats/wordml/NrxDocumentReaderBase.h"
#include "formats/wordml/NrxFldCharReaderBase.h"
#include "formats/wordml/NrxFldSimpleReader.h"
#include "formats/wordml/NrxReaderBases.h"
#include "formats/wordml/NrxRunReaderBase.h"
#include "formats/wordml/NrxTestUtil.h"
#include "model/markup/StructuredDocumentTag.h"
#include "model/nodes/Comment.h"
#include "model/nodes/Footnote.h"
#include "model/nodes/NodeTestUtil.h"
#include "model/saving/OoxmlComplianceInfo.h"
#include "model/tables/Cell.h"
#include "model/tables/Row.h"
#include "model/tables/Table.h"
#include "model/warnings/WarningInfoCollection.h"

namespace Quiren::Tarnel::WordML::RunTesting {

// Knows "b", "sz" (half points), "rStyle" (the style index itself) and, in "rFonts", "ascii".
class FakeRunPrReader : public NrxRunPrReaderBase {
public:
    void Read(NrxDocumentReaderBase& reader, RunPr& runPr) override {
        NrxXmlReader& xml = reader.XmlReader();
        while (xml.ReadChild(String(u"rPr"))) {
            const String local = xml.LocalName();
            if (local == u"b")
                runPr.SetBold(AttrBoolEx::FromBool(true));
            else if (local == u"sz")
                runPr.SetSize(xml.ReadIntVal());
            else if (local == u"rStyle")
                runPr.SetIstd(xml.ReadIntVal());
            else if (local == u"rFonts")
                ReadFonts(xml, runPr);
            xml.IgnoreElementNoWarn();
        }
    }
    void ReadFonts(NrxXmlReader& xml, RunPr& runPr) override {
        const String ascii = xml.ReadAttribute(String(u"ascii"), String());
        if (!ascii.IsNull())
            runPr.SetNameAscii(ascii);
    }
};

// Reads "p" into a new paragraph of the current container: "pPr" may hold "jc" (centred) and
// "sectPr" (the paragraph ends a section); "r" goes to the run reader.
class FakeParaReader : public NrxParaReaderBase {
public:
    NrxRunReaderBase* runs = nullptr;

    bool Read(NrxDocumentReaderBase& reader) override {
        NrxXmlReader& xml = reader.XmlReader();
        reader.AddAndPushContainer(MakeRef<Paragraph>(reader.Document()));
        bool sectionEnded = false;
        while (xml.ReadChild(String(u"p"))) {
            if (xml.LocalName() == u"r") {
                runs->Read(reader);
                continue;
            }
            if (xml.LocalName() != u"pPr") {
                xml.IgnoreElementNoWarn();
                continue;
            }
            while (xml.ReadChild(String(u"pPr"))) {
                if (xml.LocalName() == u"sectPr")
                    sectionEnded = true;
                else if (xml.LocalName() == u"jc")
                    static_cast<Paragraph*>(reader.CurContainer())
                        ->ParaPr()
                        ->SetAlignment(ParagraphAlignment::Center);
                xml.IgnoreElementNoWarn();
            }
        }
        reader.PopContainer(NodeType::Paragraph);
        return sectionEnded;
    }
};

// "body" gives its "p" children to the paragraph reader.
class FakeStoryReader : public NrxStoryReaderBase {
public:
    NrxParaReaderBase* paragraphs = nullptr;

    void Read(NrxDocumentReaderBase& reader, CompositeNode&) override { ReadChildren(reader); }
    void ReadChildren(NrxDocumentReaderBase& reader) override { reader.XmlReader().IgnoreElementNoWarn(); }
    void ReadChild(NrxDocumentReaderBase& reader) override {
        NrxXmlReader& xml = reader.XmlReader();
        while (xml.ReadChild(String(u"body"))) {
            if (xml.LocalName() == u"p")
                paragraphs->Read(reader);
            else
                xml.IgnoreElementNoWarn();
        }
    }
};

class FakeInlineReader : public NrxInlineReaderBase {
public:
    void ReadChildren(NrxDocumentReaderBase& reader, const RunPr*) override {
        reader.XmlReader().IgnoreElementNoWarn();
    }
    void ReadChild(NrxDocumentReaderBase& reader, const RunPr*) override {
        reader.XmlReader().IgnoreElementNoWarn();
    }
};
class FakeHyperlinkReader : public NrxHyperlinkReaderBase {
public:
    void Read(NrxDocumentReaderBase& reader) override { reader.XmlReader().IgnoreElementNoWarn(); }
};

// One shape per object element; "fail" in the element raises a library error after it.
class FakeVmlReader : public INrxVmlReader {
public:
    std::vector<Ref<Drawing::ShapeBase>> Read(NrxDocumentReaderBase& reader) override {
        NrxXmlReader& xml = reader.XmlReader();
        const bool fail = xml.ReadAttribute(String(u"fail"), String()) == u"1";
        xml.IgnoreElementNoWarn();
        if (fail)
            throw ArgumentException(String(u"Bad shape."));
        return {MakeRef<Drawing::Shape>(reader.Document())};
    }
};

struct FakeCollaborators {
    FakeStoryReader story;
    FakeParaReader para;
    Quiren::Tarnel::Testing::NrxPlainFldCharReader fldChar;
    FakeInlineReader inlines;
    NrxFldSimpleReader fldSimple{inlines};
    FakeHyperlinkReader hyperlink;
};

// Every note reference gets a new note; comment references find comment 7; "tbl" becomes a table
// of its "tr" rows and "tc" cells, each cell with its "p" paragraphs (empty).
class FakeRunReader : private FakeCollaborators, public NrxRunReaderBase {
public:
    FakeRunReader(NrxRunPrReaderBase& runPrReader, INrxVmlReader* vmlReader)
        : NrxRunReaderBase(story, runPrReader, para, fldChar, fldSimple, hyperlink, vmlReader) {
        para.runs = this;
        story.paragraphs = &para;
    }
    Ref<Comment> comment;

protected:
    bool ReadFormatSpecific(const String&, NrxDocumentReaderBase&, const Ref<RunPr>&) override {
        return false;
    }
    void ReadTable(NrxDocumentReaderBase& reader) override {
        NrxXmlReader& xml = reader.XmlReader();
        DocumentBase* doc = reader.Document();
        auto table = MakeRef<Tables::Table>(doc);
        while (xml.ReadChild(String(u"tbl"))) {
            if (xml.LocalName() != u"tr") {
                xml.IgnoreElementNoWarn();
                continue;
            }
            auto* row = table->AppendChildForLoad(MakeRef<Tables::Row>(doc));
            while (xml.ReadChild(String(u"tr"))) {
                auto* cell = row->AppendChildForLoad(MakeRef<Tables::Cell>(doc));
                while (xml.ReadChild(String(u"tc"))) {
                    if (xml.LocalName() == u"p")
                        cell->AppendChildForLoad(MakeRef<Paragraph>(doc));
                    xml.IgnoreElementNoWarn();
                }
            }
        }
        reader.CurContainer()->AppendChildForLoad(table);
    }
    Ref<Notes::Footnote> GetFootnote(NrxDocumentReaderBase& reader, int32_t, Notes::FootnoteType type,
                                     const Ref<RunPr>&) override {
        return MakeRef<Notes::Footnote>(reader.Document(), type);
    }
    Ref<Comment> GetComment(NrxDocumentReaderBase& reader, const Ref<RunPr>&) override {
        if (reader.XmlReader().ReadIntAttribute(String(u"id"), 0) != 7)
            return nullptr;
        if (!comment)
            comment = MakeRef<Comment>(reader.Document(), 7);
        return comment;
    }
};

// The fragment reader with the dialect hooks that tests watch: a drawing becomes a shape of the
// current container; bookmarks, comment ranges and math are counted with the number of nodes the
// container held when each came.
class HookedFragmentReader : public Quiren::Tarnel::Testing::NrxFragmentReader {
public:
    using NrxFragmentReader::NrxFragmentReader;
    bool equation = false;
    std::vector<std::u16string> hooks;

    bool IsEquationXmlReader() const override { return equation; }
    Ref<Drawing::ShapeBase> ReadDrawing(const Ref<RunPr>& runPr) override {
        if (!hooked)
            return NrxFragmentReader::ReadDrawing(runPr);
        XmlReader().IgnoreElementNoWarn();
        auto shape = MakeRef<Drawing::Shape>(Document());
        AddChild(shape);
        return shape;
    }
    void ReadBookmarkStart() override {
        if (!Hook(u"bookmarkStart"))
            NrxFragmentReader::ReadBookmarkStart();
    }
    void ReadBookmarkEnd() override {
        if (!Hook(u"bookmarkEnd"))
            NrxFragmentReader::ReadBookmarkEnd();
    }
    void ReadCommentRangeStart() override {
        if (!Hook(u"commentRangeStart"))
            NrxFragmentReader::ReadCommentRangeStart();
    }
    void ReadCommentRangeEnd() override {
        if (!Hook(u"commentRangeEnd"))
            NrxFragmentReader::ReadCommentRangeEnd();
    }
    void ReadOMath() override {
        if (!Hook(u"oMath"))
            NrxFragmentReader::ReadOMath();
    }
    // False leaves every hook to the base reader.
    bool hooked = true;

private:
    bool Hook(const std::u16string& name) {
        if (!hooked)
            return false;
        hooks.push_back(name + u"@" +
                        std::u16string(1, static_cast<char16_t>(u'0' + CurContainer()->Count())));
        XmlReader().IgnoreElementNoWarn();
        return true;
    }
};

struct LoadSettings {
    int32_t rsidRDefault = 0;
    bool preserveSpace = false;
    bool equation = false;
    bool skipFormatting = false;
    bool withVml = true;
    // The VML reader when set, else a fake one (unless withVml is false).
    INrxVmlReader* vmlReader = nullptr;
    bool hooked = true;
    bool isDocx = true;
    // Where the fragment is read: the small document's paragraph unless set.
    CompositeNode* container = nullptr;
};

// The fragment's root element is read as a run element into the small document's paragraph.
struct Load {
    Quiren::Tarnel::Testing::SmallDocument small;
    Ref<WarningInfoCollection> warnings = MakeRef<WarningInfoCollection>();
    Ref<Saving::OoxmlComplianceInfo> compliance = MakeRef<Saving::OoxmlComplianceInfo>();
    FakeRunPrReader runPrReader;
    FakeVmlReader vmlReader;
    std::unique_ptr<FakeRunReader> runReader;
    std::vector<std::u16string> hooks;
    CompositeNode* endContainer = nullptr;
    bool isInAlternateContentAfter = false;
    // The block the inline resolver noted inside the content control read into, if any.
    Node* blockInsideControl = nullptr;

    explicit Load(const std::u16string& xml, LoadSettings settings = {}) { Read(xml, settings); }
    Load(const std::u16string& xml, int32_t rsidRDefault) {
        LoadSettings settings;
        settings.rsidRDefault = rsidRDefault;
        Read(xml, settings);
    }

    void Read(const std::u16string& xml, const LoadSettings& settings) {
        INrxVmlReader* vml = settings.vmlReader ? settings.vmlReader : &vmlReader;
        runReader = std::make_unique<FakeRunReader>(runPrReader, settings.withVml ? vml : nullptr);
        auto options = MakeRef<Loading::LoadOptions>();
        if (settings.skipFormatting)
            options->SetLoadMode(1);
        HookedFragmentReader reader(small.doc.Get(), xml, warnings, settings.isDocx, options, compliance);
        reader.equation = settings.equation;
        reader.hooked = settings.hooked;
        reader.SetPreserveSpace(settings.preserveSpace);
        reader.XmlReader().SetRsidRDefault(settings.rsidRDefault);
        reader.SetCurContainer(settings.container ? settings.container : small.paragraph);
        runReader->Read(reader);
        hooks = reader.hooks;
        endContainer = reader.CurContainer();
        isInAlternateContentAfter = reader.IsInAlternateContent();
        if (settings.container && settings.container->NodeType() == NodeType::StructuredDocumentTag)
            blockInsideControl = reader.InlineResolver().BlockInside(
                static_cast<Markup::StructuredDocumentTag*>(settings.container));
    }
    // The nodes of `parent` (default the paragraph), "|" between them, special characters and
    // other non-text nodes as "<hex>" or "<NodeType>".
    [[nodiscard]] std::u16string Nodes(const CompositeNode* parent = nullptr) const {
        if (!parent)
            parent = small.paragraph;
        std::u16string out;
        for (Node* node = parent->FirstChild(); node; node = node->NextSibling()) {
            if (!out.empty())
                out += u'|';
            const NodeType type = node->NodeType();
            if (type == NodeType::SpecialChar && node->GetText()[0] != u'\t') {
                char buffer[16];
                std::snprintf(buffer, sizeof buffer, "<%x>", static_cast<unsigned>(node->GetText()[0]));
                for (const char* c = buffer; *c; ++c)
                    out += static_cast<char16_t>(*c);
            } else if (type == NodeType::Run || type == NodeType::SpecialChar) {
                out += node->GetText().ToU16String();
            } else {
                out += u"<" + NodeTypeToString(type).ToU16String() + u">";
            }
        }
        return out;
    }
    [[nodiscard]] Node* Child(int32_t index, const CompositeNode* parent = nullptr) const {
        Node* node = (parent ? parent : small.paragraph)->FirstChild();
        for (int32_t i = 0; i < index && node; ++i)
            node = node->NextSibling();
        return node;
    }
    [[nodiscard]] RunPr* RunPrOf(int32_t index) const { return static_cast<Inline*>(Child(index))->RunPr(); }
    [[nodiscard]] std::u16string Warning(int32_t index) const {
        return warnings->Item(index)->Description().ToU16String();
    }
};

}  // namespace Quiren::Tarnel::WordML::RunTesting
