#include "formats/docx/writer/DocxRunWriter.h"

#include <string_view>
#include <utility>

#include "formats/docx/DocxRunPrWriter.h"
#include "formats/docx/writer/DocxDocumentWriter.h"
#include "formats/wordml/DocxBuilder.h"
#include "formats/wordml/NrxRunPrWriterBase.h"
#include "formats/wordml/NrxXmlUtil.h"
#include "model/nodes/Inline.h"

namespace Quiren::Tarnel::Docx {
namespace {

const WordML::NrxRunPrWriterBase& RunPrWriter() {
    return DocxRunPrWriter::Instance();
}

bool OpensEmbedding(char16_t c) noexcept {
    return c == u'\u202A' || c == u'\u202B' || c == u'\u202D' || c == u'\u202E';
}

// The characters that end the pending text of a run and are written as elements or split the run.
constexpr std::u16string_view kContentControlChars =
    u"\u0002\u0003\u0004\u0005\t\v\f\u000E\r\u001E\u001F\u202A\u202B\u202C\u202D\u202E";

// The characters written as one empty element each; U+0002 is "w:endnoteRef" inside endnotes.
constexpr std::pair<char16_t, std::u16string_view> kEmptyElements[] = {
    {u'\u0002', u"w:footnoteRef"},   {u'\u0003', u"w:separator"}, {u'\u0004', u"w:continuationSeparator"},
    {u'\u0005', u"w:annotationRef"}, {u'\t', u"w:tab"},           {u'\r', u"w:cr"},
    {u'\u001E', u"w:noBreakHyphen"}, {u'\u001F', u"w:softHyphen"}};

std::u16string_view EmptyElementFor(char16_t c) noexcept {
    for (const auto& [character, element] : kEmptyElements) {
        if (character == c)
            return element;
    }
    return {};
}

struct RevisionWrapper {
    int32_t key;
    std::u16string_view name;
};

// Insertion outside deletion outside the moves, so that a run both inserted and deleted reads as an
// insertion that was deleted again.
constexpr RevisionWrapper kWrappers[] = {{WordAttrCollection::kInsertRevisionKey, u"w:ins"},
                                         {WordAttrCollection::kDeleteRevisionKey, u"w:del"},
                                         {WordAttrCollection::kMoveFromRevisionKey, u"w:moveFrom"},
                                         {WordAttrCollection::kMoveToRevisionKey, u"w:moveTo"}};

}  // namespace

String DocxRunWriter::RsidText(const WordAttrCollection* attrs, int32_t key) {
    if (!attrs)
        return String();
    AttrValue value = attrs->GetDirectAttr(key);
    return value.GetKind() == AttrValue::Kind::Int32 ? WordML::NrxXmlUtil::IntToHex(value.AsInt32())
                                                     : String();
}

void DocxRunWriter::WriteRunStart(Inline& node, bool writeRsids) {
    WriteRunStart(*node.RunPr(), &node, writeRsids);
}

void DocxRunWriter::WriteRunStart(const RunPr& runPr, const Object* owner, bool writeRsids) {
    ++openRuns_;
    WordML::DocxBuilder& builder = context_.CurrentBuilder();
    for (const RevisionWrapper& wrapper : kWrappers) {
        if (Object* revision = runPr.GetDirectAttr(wrapper.key).GetObject())
            builder.WriteRevisionStart(*revision, String(wrapper.name), context_.GetNextAnnotationId());
    }
    // Math runs have no revision-save ids in the markup.
    const bool inMath = builder.IsInMath();
    builder.StartElement(inMath ? String(u"m:r") : String(u"w:r"));
    if (writeRsids && !inMath) {
        const String rsidRPr = RsidText(&runPr, kRsidRPr);
        if (!rsidRPr.IsNull())
            builder.WriteAttributeString(u"w:rsidRPr", rsidRPr);
        const String rsidR = RsidText(&runPr, kRsidR);
        if (!rsidR.IsNull() && rsidR != builder.RsidR)
            builder.WriteAttributeString(u"w:rsidR", rsidR);
    }
    RunPrWriter().WriteForNodes(&runPr, owner, false, context_);
}

void DocxRunWriter::WriteRunEnd(const RunPr& runPr) {
    if (!IsRunStarted())
        return;
    WordML::DocxBuilder& builder = context_.CurrentBuilder();
    builder.EndElement();
    for (const RevisionWrapper& wrapper : kWrappers) {
        if (runPr.GetDirectAttr(wrapper.key).GetObject())
            builder.EndElement();
    }
    --openRuns_;
}

void DocxRunWriter::WriteInline(Inline& node) {
    // FIXME: phonetic guides and runs written as symbols come with their writers.
    const String text = node.GetText();
    // The anchor character of shapes and objects is written by their writer.
    if (text.IsEmpty() || text[0] == u'\u0001')
        return;
    const int32_t runsBefore = openRuns_;
    if (!OpensEmbedding(text[0]))
        WriteRunStart(node);
    WriteContent(node, text);
    if (openRuns_ > runsBefore)
        WriteRunEnd(*node.RunPr());
}

void DocxRunWriter::WriteContent(Inline& node, const String& text) {
    WordML::DocxBuilder& builder = context_.CurrentBuilder();
    const bool deleted = node.IsDeleteRevision();
    const int32_t length = text.Length();
    int32_t pending = 0;
    for (int32_t i = 0; i < length; ++i) {
        const char16_t c = text[i];
        if (kContentControlChars.find(c) == std::u16string_view::npos)
            continue;
        if (c == u'\u001E' || c == u'\u001F') {
            if (i > 0)
                WriteTextAndStartNewRun(node, text, pending, i);
        } else {
            WriteText(text, pending, i, deleted);
        }
        if (std::u16string_view element = EmptyElementFor(c); !element.empty()) {
            if (c == u'\u0002' && noteType_ == Notes::FootnoteType::Endnote)
                element = u"w:endnoteRef";
            builder.WriteEmptyElement(String(element));
            pending = i + 1;
            continue;
        }
        switch (c) {
            case u'\v':
            case u'\f':
            case u'\u000E':
                WriteBr(c, *node.RunPr());
                break;
            case u'\u202C':
                if (i > 0)
                    RestartRun(node);
                WriteText(text, i, i + 1, deleted);
                if (i + 1 < length)
                    RestartRun(node);
                break;
            default:  // an embedding opens
                if (i > 0)
                    WriteRunEnd(*node.RunPr());
                WriteBidiControlChar(c);
                if (i + 1 < length && !OpensEmbedding(text[i + 1]))
                    WriteRunStart(node);
                break;
        }
        pending = i + 1;
    }
    WriteText(text, pending, length, deleted);
}

void DocxRunWriter::WriteText(const String& text, int32_t start, int32_t end, bool deleted) {
    if (start >= end)
        return;
    WordML::DocxBuilder& builder = context_.CurrentBuilder();
    std::u16string_view name = deleted ? u"w:delText" : u"w:t";
    if (context_.IsInsideFieldCode())
        name = deleted ? u"w:delInstrText" : u"w:instrText";
    else if (builder.IsInMath())
        name = u"m:t";
    builder.StartElement(String(name));
    if (text[start] == u' ' || text[end - 1] == u' ')
        builder.WriteAttributeString(u"xml:space", u"preserve");
    builder.WriteString(text.Substring(start, end - start));
    builder.EndElement();
}

void DocxRunWriter::WriteBr(char16_t character, const RunPr& runPr) {
    WordML::DocxBuilder& builder = context_.CurrentBuilder();
    const LineBreakClear clear = runPr.LineBreakClear();
    builder.StartElement(u"w:br");
    if (character != u'\v' || clear != LineBreakClear::None) {
        const std::u16string_view type = character == u'\v'   ? u"textWrapping"
                                         : character == u'\f' ? u"page"
                                                              : u"column";
        builder.WriteAttributeString(u"w:type", String(type));
        if (clear != LineBreakClear::None) {
            const std::u16string_view side = clear == LineBreakClear::Left    ? u"left"
                                             : clear == LineBreakClear::Right ? u"right"
                                                                              : u"all";
            builder.WriteAttributeString(u"w:clear", String(side));
        }
    }
    builder.EndElement();
}

void DocxRunWriter::WriteTextAndStartNewRun(Inline& node, const String& text, int32_t start, int32_t end) {
    WriteText(text, start, end, node.IsDeleteRevision());
    if (end > 0 && end < text.Length())
        RestartRun(node);
}

void DocxRunWriter::RestartRun(Inline& node) {
    WriteRunEnd(*node.RunPr());
    WriteRunStart(node);
}

void DocxRunWriter::WriteBidiControlChar(char16_t character) {
    const bool isDir = character == u'\u202A' || character == u'\u202B';
    const bool isRtl = character == u'\u202B' || character == u'\u202E';
    const std::u16string_view name = isDir ? u"w:dir" : u"w:bdo";
    const std::u16string_view value = isRtl ? u"rtl" : u"ltr";
    context_.OpenEmbedding(String(name), String(value));
}

}  // namespace Quiren::Tarnel::Docx
