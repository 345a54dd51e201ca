#include "formats/docx/writer/OpcDocumentFragmentWriter.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "base/core/Exceptions.h"
#include "base/core/MemoryStream.h"
#include "model/builder/DocumentBuilder.h"
#include "model/builder/NodeImporter.h"
#include "model/document/Document.h"
#include "model/editing/CleanupOptions.h"
#include "model/fonts/FontInfo.h"
#include "model/fonts/FontInfoCollection.h"
#include "model/formatting/ParaPr.h"
#include "model/formatting/RunPr.h"
#include "model/formatting/SectPr.h"
#include "model/markup/CustomXmlPartCollection.h"
#include "model/markup/StructuredDocumentTag.h"
#include "model/markup/StructuredDocumentTagRangeEnd.h"
#include "model/markup/StructuredDocumentTagRangeStart.h"
#include "model/nodes/Body.h"
#include "model/nodes/BookmarkEnd.h"
#include "model/nodes/BookmarkStart.h"
#include "model/nodes/HeaderFooter.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Run.h"
#include "model/nodes/Section.h"
#include "model/nodes/VariableCollection.h"
#include "model/properties/BuiltInDocumentProperties.h"
#include "model/saving/OoxmlSaveOptions.h"
#include "model/settings/DocPr.h"
#include "model/settings/RsidTable.h"
#include "model/tables/Cell.h"
#include "model/tables/Row.h"
#include "model/tables/Table.h"
#include "model/validation/DocumentCleaner.h"
#include "model/validation/RunPrValidator.h"

namespace Quiren::Tarnel::Docx {

namespace {

using Markup::MarkupLevel;
using Markup::StructuredDocumentTag;
using Markup::StructuredDocumentTagRangeEnd;
using Markup::StructuredDocumentTagRangeStart;

void MoveChildren(CompositeNode& from, CompositeNode& to) {
    while (Node* child = from.FirstChild())
        to.AppendChild(child);
}

// Copies a content control's content from its document into a fragment document.
class FragmentImporter {
public:
    FragmentImporter(Document& source, Document& target)
        : target_(target), importer_(&source, &target, ImportFormatMode::UseDestinationStyles) {}

    void ImportTag(StructuredDocumentTag& tag);
    void ImportRange(StructuredDocumentTagRangeStart& start);

private:
    void ImportCellLevel(StructuredDocumentTag& tag, StructuredDocumentTag& copy, Story& story,
                         Paragraph& paragraph);
    void ImportRangePart(Section& section, Section& target, Node* from, const Node* end);
    void ImportMissingBookmarkStarts(StructuredDocumentTag& tag);

    Document& target_;
    NodeImporter importer_;
};

void FragmentImporter::ImportTag(StructuredDocumentTag& tag) {
    if (!tag.HasChildNodes())
        return;
    const MarkupLevel level = tag.Level();
    if (level != MarkupLevel::Inline && level != MarkupLevel::Block && level != MarkupLevel::Row &&
        level != MarkupLevel::Cell)
        throw InvalidOperationException(u"Unexpected SDT level.");
    Ref<Node> imported = importer_.ImportNode(&tag, true);
    auto* copy = static_cast<StructuredDocumentTag*>(imported.Get());
    if (auto* section = tag.GetAncestorOf<Section>())
        target_.AppendChild(importer_.ImportNode(section, false).Get());
    DocumentBuilder builder(&target_);
    builder.MoveToDocumentEnd();
    Story& story = *builder.CurrentStory();
    Ref<Paragraph> paragraph(builder.CurrentParagraph());
    switch (level) {
        case MarkupLevel::Inline:
            builder.InsertNode(copy);
            copy->CoreRemoveSelfOnly();
            ImportMissingBookmarkStarts(tag);
            return;
        case MarkupLevel::Block:
            story.AppendChild(copy);
            paragraph->Remove();
            copy->CoreRemoveSelfOnly();
            ImportMissingBookmarkStarts(tag);
            return;
        case MarkupLevel::Row: {
            auto* table = tag.GetAncestorOf<Tables::Table>();
            if (!table)
                throw InvalidOperationException(u"Unexpected SDT level.");
            Ref<Node> tableCopy = importer_.ImportNode(table, false);
            MoveChildren(*copy, static_cast<CompositeNode&>(*tableCopy));
            story.PrependChild(tableCopy.Get());
            return;
        }
        default:
            ImportCellLevel(tag, *copy, story, *paragraph);
            return;
    }
}

// One cell gives its content alone; several keep their row and table around them.
void FragmentImporter::ImportCellLevel(StructuredDocumentTag& tag, StructuredDocumentTag& copy, Story& story,
                                       Paragraph& paragraph) {
    Node* first = copy.FirstChild();
    if (first && first->NodeType() == NodeType::Cell && first == copy.LastChild()) {
        Node* front = story.FirstChild();
        auto& cell = static_cast<CompositeNode&>(*first);
        while (Node* child = cell.FirstChild())
            story.InsertBefore(child, front);
        paragraph.Remove();
        return;
    }
    auto* row = tag.GetAncestorOf<Tables::Row>();
    auto* table = tag.GetAncestorOf<Tables::Table>();
    if (!row || !table)
        throw InvalidOperationException(u"Unexpected SDT level.");
    Ref<Node> rowCopy = importer_.ImportNode(row, false);
    Ref<Node> tableCopy = importer_.ImportNode(table, false);
    static_cast<CompositeNode&>(*tableCopy).AppendChild(rowCopy.Get());
    MoveChildren(copy, static_cast<CompositeNode&>(*rowCopy));
    story.PrependChild(tableCopy.Get());
}

// The bookmark starts below `root` by name; the first of a name wins.
std::unordered_map<std::u16string, BookmarkStart*> BookmarkStartsOf(Node& root) {
    std::unordered_map<std::u16string, BookmarkStart*> starts;
    for (Node* node = &root; node; node = node->NextPreOrder(&root))
        if (auto* start = dynamic_cast<BookmarkStart*>(node))
            starts.emplace(start->Name().ToU16String(), start);
    return starts;
}

// A bookmark that ends inside the control but starts before it comes along whole: its start goes
// to the front of the fragment's first paragraph, and neither end stays displaced by custom XML.
void FragmentImporter::ImportMissingBookmarkStarts(StructuredDocumentTag& tag) {
    std::vector<BookmarkEnd*> ends;
    for (Node* node = &tag; node; node = node->NextPreOrder(&tag))
        if (auto* end = dynamic_cast<BookmarkEnd*>(node))
            ends.push_back(end);
    auto* firstParagraph = static_cast<Paragraph*>(target_.NextPreOrderOfType(&target_, NodeType::Paragraph));
    if (ends.empty() || !firstParagraph)
        return;
    const auto sourceStarts = BookmarkStartsOf(*tag.Document());
    auto targetStarts = BookmarkStartsOf(target_);
    for (const BookmarkEnd* end : ends) {
        const std::u16string name = end->Name().ToU16String();
        const auto source = sourceStarts.find(name);
        if (source == sourceStarts.end() || targetStarts.count(name) != 0)
            continue;
        Ref<Node> start = importer_.ImportNode(source->second, false);
        firstParagraph->PrependChild(start.Get());
        targetStarts.emplace(name, static_cast<BookmarkStart*>(start.Get()));
        static_cast<BookmarkStart&>(*start).SetDisplacedByCustomXml(DisplacedByType::None);
    }
    for (Node* node = &target_; node; node = node->NextPreOrder(&target_))
        if (auto* end = dynamic_cast<BookmarkEnd*>(node);
            end && targetStarts.count(end->Name().ToU16String()))
            end->SetDisplacedByCustomXml(DisplacedByType::None);
}

Node* FindRangeEnd(const StructuredDocumentTagRangeStart& start) {
    const Node* root = start.Document();
    for (Node* node = start.NextPreOrder(root); node; node = node->NextPreOrder(root))
        if (auto* end = dynamic_cast<StructuredDocumentTagRangeEnd*>(node); end && end->Id() == start.Id())
            return end;
    return nullptr;
}

Section* SectionOfBodyChild(const Node& node) {
    auto* body = dynamic_cast<Body*>(node.ParentNode());
    return body ? dynamic_cast<Section*>(body->ParentNode()) : nullptr;
}

void FragmentImporter::ImportRange(StructuredDocumentTagRangeStart& start) {
    if (!start.ParentNode())
        throw InvalidOperationException(
            u"Structured document tag range start is not descendant of a document.");
    const Node* end = FindRangeEnd(start);
    if (!end)
        throw InvalidOperationException(u"Structured document tag range end was not found in the document.");
    Section* startSection = SectionOfBodyChild(start);
    Section* endSection = SectionOfBodyChild(*end);
    if (!startSection || !endSection)
        throw InvalidOperationException(
            String(std::u16string_view(OpcDocumentFragmentWriter::kRangeOutsideBodyMessage)));
    // The new document's last section, with the properties of a new section, takes the end
    // section's content; the sections before it come in front of it.
    target_.EnsureMinimum();
    if (Body* body = target_.LastSection()->Body())
        body->Remove();
    for (Section* section = startSection; section;) {
        auto* next = dynamic_cast<Section*>(section->NextSibling());
        if (section == endSection) {
            Node* from = section == startSection ? start.NextSibling() : section->Body()->FirstChild();
            ImportRangePart(*section, *target_.LastSection(), from, end);
            return;
        }
        Ref<Node> imported = importer_.ImportNode(section, section != startSection);
        target_.InsertBefore(imported.Get(), target_.LastSection());
        if (section == startSection)
            ImportRangePart(*section, static_cast<Section&>(*imported), start.NextSibling(), end);
        section = next;
    }
}

// The section's headers and footers, then its body without content receiving the body's children
// from `from` up to `end` (or the body's end).
void FragmentImporter::ImportRangePart(Section& section, Section& target, Node* from, const Node* end) {
    for (Node* child = section.FirstChild(); child; child = child->NextSibling())
        if (child->NodeType() == NodeType::HeaderFooter)
            target.AppendChild(importer_.ImportNode(child, true).Get());
    Ref<Node> body = importer_.ImportNode(section.Body(), false);
    target.AppendChild(body.Get());
    for (Node* node = from; node && node != end; node = node->NextSibling())
        static_cast<CompositeNode&>(*body).AppendChild(importer_.ImportNode(node, true).Get());
}

// Paragraphs directly in a body and their direct runs, and the sections, lose their revision-save
// ids; paragraphs in tables and other containers keep theirs.
void RemoveRevisionSaveIds(Document& document) {
    for (Node* node = document.FirstChild(); node; node = node->NextSibling()) {
        auto* section = dynamic_cast<Section*>(node);
        if (!section)
            continue;
        section->SectPr()->Remove(SectPr::kRsidSect);
        Body* body = section->Body();
        for (Node* block = body ? body->FirstChild() : nullptr; block; block = block->NextSibling()) {
            auto* paragraph = dynamic_cast<Paragraph*>(block);
            if (!paragraph)
                continue;
            paragraph->ParaPr()->Remove(ParaPr::kRsidP);
            paragraph->ParagraphBreakRunPr()->Remove(RunPr::kRsidR);
            paragraph->ParagraphBreakRunPr()->Remove(RunPr::kRsidRPr);
            for (Node* child = paragraph->FirstChild(); child; child = child->NextSibling())
                if (auto* run = dynamic_cast<Tarnel::Run*>(child)) {
                    run->RunPr()->Remove(RunPr::kRsidR);
                    run->RunPr()->Remove(RunPr::kRsidRPr);
                }
        }
    }
}

void KeepOnlyUsedFonts(Document& document) {
    RunPrValidator::FontNameSet used;
    RunPrValidator::Execute(document, &used);
    Fonts::FontInfoCollection& fonts = *document.FontInfos();
    std::vector<Ref<Fonts::FontInfo>> kept;
    for (int32_t i = 0; i < fonts.Count(); ++i)
        if (used.count(fonts.Item(i)->Name()) != 0)
            kept.emplace_back(fonts.Item(i));
    fonts.Clear();
    for (Ref<Fonts::FontInfo>& font : kept)
        fonts.Add(std::move(font));
}

void Slim(Document& document, Saving::OoxmlSaveOptions& saveOptions) {
    CleanupOptions cleanup;
    cleanup.SetUnusedBuiltinStyles(true);
    DocumentCleaner::Execute(document, cleanup);
    if (Settings::RsidTable* rsids = document.DocPr()->RsidTable())
        rsids->Clear();
    document.Unprotect();
    document.SetTheme(nullptr);
    KeepOnlyUsedFonts(document);
    document.Variables()->Clear();
    (void)document.JoinRunsWithSameFormatting();
    RemoveRevisionSaveIds(document);
    saveOptions.SetSetBuiltInThemeIfNull(false);
    saveOptions.SetWriteLatentStyles(false);
}

String DecodeText(const ByteArray& bytes) {
    std::string_view text(reinterpret_cast<const char*>(bytes.Data()), static_cast<size_t>(bytes.Length()));
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    return String::FromUtf8(text);
}

}  // namespace

OpcDocumentFragmentWriter::OpcDocumentFragmentWriter(bool minimal)
    : saveOptions_(MakeRef<Saving::OoxmlSaveOptions>(SaveFormat::FlatOpc)), minimal_(minimal) {}

OpcDocumentFragmentWriter::OpcDocumentFragmentWriter(Ref<Saving::OoxmlSaveOptions> saveOptions)
    : saveOptions_(saveOptions ? std::move(saveOptions)
                               : MakeRef<Saving::OoxmlSaveOptions>(SaveFormat::FlatOpc)) {}

OpcDocumentFragmentWriter::~OpcDocumentFragmentWriter() = default;

String OpcDocumentFragmentWriter::SaveToString(Node* node) {
    if (!node)
        throw ArgumentNullException(u"node");
    auto* source = dynamic_cast<Document*>(node->Document());
    Ref<Document> fragment =
        source ? StaticCast<Document>(source->Clone(false, nullptr)) : MakeRef<Document>();
    if (source) {
        FragmentImporter importer(*source, *fragment);
        if (auto* tag = dynamic_cast<StructuredDocumentTag*>(node))
            importer.ImportTag(*tag);
        else if (auto* start = dynamic_cast<StructuredDocumentTagRangeStart*>(node))
            importer.ImportRange(*start);
    }
    fragment->SetWarningCallback(nullptr);
    fragment->BuiltInDocumentProperties()->Clear();
    fragment->CustomXmlParts()->Clear();
    if (minimal_)
        Slim(*fragment, *saveOptions_);
    fragment->SetVbaProject(nullptr);
    fragment->SetVbaDocumentEvents(0);
    Ref<MemoryStream> stream = MemoryStream::Create();
    (void)fragment->Save(stream.Get(), saveOptions_.Get());
    return DecodeText(stream->ToArray());
}

}  // namespace Quiren::Tarnel::Docx

namespace Quiren::Tarnel::Markup {

// Declared with the content controls, which sit below the writers.
String StructuredDocumentTag::WordOpenXML() {
    return Docx::OpcDocumentFragmentWriter().SaveToString(this);
}

String StructuredDocumentTag::WordOpenXMLMinimal() {
    return Docx::OpcDocumentFragmentWriter(true).SaveToString(this);
}

String StructuredDocumentTagRangeStart::WordOpenXML() {
    return Docx::OpcDocumentFragmentWriter().SaveToString(this);
}

String StructuredDocumentTagRangeStart::WordOpenXMLMinimal() {
    return Docx::OpcDocumentFragmentWriter(true).SaveToString(this);
}

}  // namespace Quiren::Tarnel::Markup
