// The smallest dialect of part readers that reaches every shared reading path, for the fuzz target
// and the benchmark of run reading (with NrxFragmentReader as the document reader): its readers
// know a few elements each and pass over the rest. Paragraphs take a style ("pStyle") and a list
// ("numId"); runs take toggles and a character style ("rStyle"); tables take a style and cell
// paddings; notes and comments read their content from the reference element itself.
#pragma once

#include <map>
#include <string>

#include "formats/wordml/NrxDocumentReaderBase.h"
#include "formats/wordml/NrxFldCharReaderBase.h"
#include "formats/wordml/NrxFldSimpleReader.h"
#include "formats/wordml/NrxReaderBases.h"
#include "formats/wordml/NrxRunReaderBase.h"
#include "model/nodes/Comment.h"
#include "model/nodes/Footnote.h"
#include "model/nodes/Paragraph.h"
#include "model/styles/StyleCollection.h"
#include "model/tables/Cell.h"
#include "model/tables/Row.h"
#include "model/tables/Table.h"
#include "tests/formats/wordml/NrxTestUtil.h"

namespace Quiren::Tarnel::Testing::Dialect {

using namespace WordML;

// Toggles by element name, and the character style by identifier.
class RunPrReader final : public NrxRunPrReaderBase {
public:
    void Read(NrxDocumentReaderBase& reader, RunPr& runPr) override {
        NrxXmlReader& xml = reader.XmlReader();
        const String name = xml.LocalName();
        while (xml.ReadChild(name)) {
            const String local = xml.LocalName();
            const auto toggle = kToggles.find(local.ToU16String());
            if (toggle != kToggles.end())
                runPr.SetAttr(toggle->second, AttrValue::FromBoolEx(AttrBoolEx::FromBool(xml.ReadBoolVal())));
            else if (local == u"rStyle")
                runPr.SetIstd(
                    reader.ResolveStyleIdToIstd(xml.ReadVal(), StyleCollection::kDefaultParagraphFontIstd));
            xml.IgnoreElementNoWarn();
        }
    }

    void ReadFonts(NrxXmlReader&, RunPr&) override {}

private:
    inline static const std::map<std::u16string, int32_t> kToggles = {
        {u"b", RunPr::kBold},        {u"i", RunPr::kItalic},
        {u"caps", RunPr::kAllCaps},  {u"strike", RunPr::kStrikeThrough},
        {u"vanish", RunPr::kHidden}, {u"smallCaps", RunPr::kSmallCaps},
        {u"iCs", RunPr::kItalicBi}};
};

class RunReader;

// Runs and hyperlinks; everything else is passed over.
class InlineReader final : public NrxInlineReaderBase {
public:
    explicit InlineReader(NrxHyperlinkReaderBase& hyperlinks) : hyperlinks_(hyperlinks) {}
    using NrxInlineReaderBase::ReadChild;
    using NrxInlineReaderBase::ReadChildren;
    void ReadChildren(NrxDocumentReaderBase& reader, const RunPr* inherited) override {
        NrxXmlReader& xml = reader.XmlReader();
        const String name = xml.LocalName();
        while (xml.ReadChild(name))
            ReadChild(reader, inherited);
    }
    void ReadChild(NrxDocumentReaderBase& reader, const RunPr* inherited) override;
    RunReader* runs = nullptr;

private:
    NrxHyperlinkReaderBase& hyperlinks_;
};

class HyperlinkReader final : public NrxHyperlinkReaderBase {
public:
    void Read(NrxDocumentReaderBase& reader) override { ReadChildren(reader); }
};

// A paragraph with its style and list, then its inline content.
class ParaReader final : public NrxParaReaderBase {
public:
    explicit ParaReader(NrxInlineReaderBase& inlines) : inlines_(inlines) {}
    bool Read(NrxDocumentReaderBase& reader) override {
        NrxXmlReader& xml = reader.XmlReader();
        // Held: a body inside a run takes an empty paragraph out of the tree.
        Ref<Paragraph> paragraph(
            static_cast<Paragraph*>(reader.AddAndPushContainer(MakeRef<Paragraph>(reader.Document()))));
        reader.FlushPendingInlines();
        const String name = xml.LocalName();
        while (xml.ReadChild(name)) {
            if (xml.LocalName() == u"pPr")
                ReadParaPr(reader, *paragraph->ParaPr());
            else
                inlines_.ReadChild(reader);
        }
        reader.ApplyDefaultStyle(*paragraph->ParaPr(), StyleType::Paragraph);
        reader.PopContainer(NodeType::Paragraph);
        return false;
    }

private:
    static void ReadParaPr(NrxDocumentReaderBase& reader, ParaPr& paraPr) {
        NrxXmlReader& xml = reader.XmlReader();
        while (xml.ReadChild(String(u"pPr"))) {
            if (xml.LocalName() == u"pStyle") {
                paraPr.SetIstd(reader.ResolveStyleIdToIstd(xml.ReadVal(), StyleCollection::kNormalIstd));
            } else if (xml.LocalName() == u"numId") {
                const int32_t listId = xml.ReadIntVal();
                paraPr.SetListId(listId);
                reader.UsedListIds().push_back(listId);
            }
            xml.IgnoreElementNoWarn();
        }
    }

    NrxInlineReaderBase& inlines_;
};

class StoryReader final : public NrxStoryReaderBase {
public:
    void Read(NrxDocumentReaderBase& reader, CompositeNode& story) override { reader.ReadStory(story); }
    void ReadChildren(NrxDocumentReaderBase& reader) override {
        NrxXmlReader& xml = reader.XmlReader();
        const String name = xml.LocalName();
        while (xml.ReadChild(name)) {
            ReadChild(reader);
            reader.FlushPendingBlocks();
        }
    }
    void ReadChild(NrxDocumentReaderBase& reader) override {
        const String local = reader.XmlReader().LocalName();
        if (local == u"p" && paragraphs)
            paragraphs->Read(reader);
        else if (local == u"tbl")
            ReadTable(reader);
        else
            reader.XmlReader().IgnoreElementNoWarn();
    }
    NrxParaReaderBase* paragraphs = nullptr;

private:
    // Rows ("tr") of cells ("tc", left padding in "mar") holding story content; "tblStyle" names
    // every row's style. Each table ends with the default style and the Table Normal repair.
    void ReadTable(NrxDocumentReaderBase& reader) {
        NrxDocumentReaderBase::NestingGuard guard(reader);
        NrxXmlReader& xml = reader.XmlReader();
        auto table = MakeRef<Tables::Table>(reader.Document());
        reader.AddAndPushContainer(table);
        AttrValue istd;
        while (xml.ReadChild(String(u"tbl"))) {
            if (xml.LocalName() == u"tblStyle") {
                istd = AttrValue::FromInt32(
                    reader.ResolveStyleIdToIstd(xml.ReadVal(), Tables::TablePr::kTableNormalIstd));
                xml.IgnoreElementNoWarn();
            } else if (xml.LocalName() == u"tr") {
                ReadRow(reader);
            } else {
                xml.IgnoreElementNoWarn();
            }
        }
        reader.PopContainer(NodeType::Table);
        for (Tables::Row* row = table->FirstRow(); row; row = row->NextRow()) {
            if (!istd.IsNull())
                row->TablePr()->SetAttr(Tables::TablePr::kIstd, istd);
            reader.ApplyDefaultStyle(*row->TablePr(), StyleType::Table);
        }
        reader.FixMissingTableNormalIfNeeded(*table);
    }
    void ReadRow(NrxDocumentReaderBase& reader) {
        NrxXmlReader& xml = reader.XmlReader();
        reader.AddAndPushContainer(MakeRef<Tables::Row>(reader.Document()));
        while (xml.ReadChild(String(u"tr"))) {
            if (xml.LocalName() != u"tc") {
                xml.IgnoreElementNoWarn();
                continue;
            }
            auto cell = MakeRef<Tables::Cell>(reader.Document());
            const int32_t padding = xml.ReadIntAttribute(String(u"mar"), -1);
            if (padding >= 0)
                cell->CellPr()->SetLeftPadding(padding);
            reader.AddAndPushContainer(cell);
            ReadChildren(reader);
            reader.PopContainer(NodeType::Cell);
        }
        reader.PopContainer(NodeType::Row);
    }
};

struct Collaborators {
    StoryReader stories;
    RunPrReader runPrs;
    HyperlinkReader hyperlinks;
    InlineReader inlines{hyperlinks};
    ParaReader paragraphs{inlines};
    NrxPlainFldCharReader fieldChars;
    NrxFldSimpleReader simpleFields{inlines};
};

// Notes and comments take their content from the reference element itself.
class RunReader final : private Collaborators, public NrxRunReaderBase {
public:
    RunReader()
        : NrxRunReaderBase(stories, runPrs, paragraphs, fieldChars, simpleFields, hyperlinks, nullptr) {
        hyperlinks.SetInlineReader(&inlines);
        inlines.runs = this;
        stories.paragraphs = &paragraphs;
    }
    NrxStoryReaderBase& Stories() { return stories; }

protected:
    bool ReadFormatSpecific(const String&, NrxDocumentReaderBase&, const Ref<RunPr>&) override {
        return false;
    }
    // A table met in run content is read as the story reader reads one.
    void ReadTable(NrxDocumentReaderBase& reader) override { stories.ReadChild(reader); }
    Ref<Notes::Footnote> GetFootnote(NrxDocumentReaderBase& reader, int32_t, Notes::FootnoteType type,
                                     const Ref<RunPr>&) override {
        auto note = MakeRef<Notes::Footnote>(reader.Document(), type);
        reader.ReadStory(*note);
        return note;
    }
    Ref<Comment> GetComment(NrxDocumentReaderBase& reader, const Ref<RunPr>&) override {
        const int32_t id = reader.XmlReader().ReadIntAttribute(String(u"id"), 0);
        if (Ref<Comment> known = reader.GetCommentById(id))
            return known;
        auto comment = MakeRef<Comment>(reader.Document(), id);
        reader.ReadStory(*comment);
        reader.AddComment(comment);
        return comment;
    }
};

inline void InlineReader::ReadChild(NrxDocumentReaderBase& reader, const RunPr* inherited) {
    NrxXmlReader& xml = reader.XmlReader();
    if (xml.LocalName() == u"r")
        runs->Read(reader, inherited ? AttrCollection::Clone(*inherited) : RunPr::Create());
    else if (xml.LocalName() == u"hyperlink")
        hyperlinks_.Read(reader);
    else
        xml.IgnoreElementNoWarn();
}

}  // namespace Quiren::Tarnel::Testing::Dialect
