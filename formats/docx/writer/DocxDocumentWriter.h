// Writes the main document part of a package ("/word/document.xml") by visiting the document: the
// body's paragraphs with their properties and the section properties they carry, and the runs
// (through DocxRunWriter). It is the writing context the shared property writers use.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "base/core/String.h"
#include "formats/wordml/IMathWriterContext.h"
#include "formats/wordml/INrxWriterContext.h"
#include "model/nodes/DocumentVisitor.h"
#include "model/nodes/StoryType.h"

namespace Quiren::OpcPackaging {
class OpcPackagePart;
}
namespace Quiren::Tarnel {
class CompositeNode;
class DisplaceableNode;
class MoveRangeStart;
class Section;
}  // namespace Quiren::Tarnel
namespace Quiren::Tarnel::Themes {
class Theme;
}
namespace Quiren::Tarnel::WordML {
class DocxBuilder;
class DocxRelationshipTypes;
class NrxStyleIdGenerator;
}  // namespace Quiren::Tarnel::WordML

namespace Quiren::Tarnel::Docx {

class DocxCommentsWriter;
class DocxFieldsWriter;
class DocxFootnotesWriter;
class DocxRunWriter;
class DocxShapePartsWriter;
class DocxWriter;

class DocxDocumentWriter : public DocumentVisitor,
                           public WordML::INrxWriterContext,
                           public WordML::IMathWriterContext {
public:
    static constexpr std::u16string_view kMainPartName = u"/word/document.xml";

    explicit DocxDocumentWriter(DocxWriter& writer);
    ~DocxDocumentWriter() override;

    // Creates the main part and writes it.
    void Write();
    // The part being written (the main document part, or the glossary part); null before Write.
    [[nodiscard]] OpcPackaging::OpcPackagePart* DocumentPart() const noexcept { return mainPart_; }

    // A part below `parent` (the main part when null) with its relationship from it, and a builder
    // over it; the relationship's id goes to `relationshipId` when given.
    std::unique_ptr<WordML::DocxBuilder> CreateChildPartAndBuilder(
        const String& name, const String& contentType, const String& relationshipType,
        OpcPackaging::OpcPackagePart* parent = nullptr, String* relationshipId = nullptr);
    // A part below `parent` (the main part when null) with its relationship from it and an empty
    // in-memory stream, for bytes that are not markup; the relationship's id goes to
    // `relationshipId` when given.
    OpcPackaging::OpcPackagePart* CreateChildPart(const String& name, const String& contentType,
                                                  const String& relationshipType,
                                                  OpcPackaging::OpcPackagePart* parent = nullptr,
                                                  String* relationshipId = nullptr);
    // The relationship types of the save's compliance.
    [[nodiscard]] const WordML::DocxRelationshipTypes& RelTypes() const;
    // The builder becomes current until the matching PopBuilder; the caller keeps it alive.
    void PushBuilder(WordML::DocxBuilder& builder);
    void PopBuilder();
    [[nodiscard]] WordML::DocxBuilder& CurrentBuilder() const { return *builders_.back(); }
    [[nodiscard]] Section* CurrentSection() const noexcept { return currentSection_; }
    // The package writer of the save (its package, options and relationship types).
    [[nodiscard]] DocxWriter& Writer() const noexcept { return writer_; }
    // A hyperlink relationship from the current part: internal for a target that is only a
    // sub-address ("#name"), external otherwise. Returns its id.
    String AddHyperlinkRelationship(const String& target);
    // Whether the code of a field is being written (its runs are field-code text).
    [[nodiscard]] bool IsInsideFieldCode() const;
    // Opens a bidirectional embedding ("w:dir" or "w:bdo") that stays open to the paragraph's end.
    void OpenEmbedding(const String& name, const String& value);
    // How many embeddings of the paragraph are open; CloseEmbeddings closes the ones above `count`,
    // so that an element opened before them (a hyperlink) does not close one of them instead.
    [[nodiscard]] int32_t OpenEmbeddingCount() const noexcept { return openEmbeddings_; }
    void CloseEmbeddings(int32_t count);
    // The theme's part ("theme/theme{0}.xml" below the main part, or below the package when the
    // writer has no main part; a theme override "../theme/themeOverride{0}.xml" below the current
    // builder's part): the bytes the theme was read from when it is unchanged and in the save's
    // vocabulary, else written by the theme writer; then the relationships of the entry it was read
    // from, with the entries they reach. Nothing for a null theme.
    void WriteTheme(Themes::Theme* theme, bool isThemeOverride);
    // The package side of pictures, embedded objects and controls, made on first use.
    [[nodiscard]] DocxShapePartsWriter& ShapeParts();

    // INrxWriterContext.
    [[nodiscard]] DocumentBase* Document() const override;
    [[nodiscard]] String GetStyleId(int32_t istd) override;
    [[nodiscard]] WordML::NrxXmlBuilder& Builder() override;
    [[nodiscard]] bool IsDocx() const override { return true; }
    [[nodiscard]] Saving::OoxmlCompliance Compliance() const override;
    void Warn(WarningType type, const String& text) override;
    int32_t GetNextAnnotationId() override { return nextAnnotationId_++; }
    void WriteHeaderFooter(HeaderFooter& headerFooter) override;
    void WriteFootnotePr(const SectPr& sectPr, bool writeSeparators) override;
    void WriteW14Attributes(const WordAttrCollection& runAttrs) override;
    [[nodiscard]] String CurrentParagraphListLabelString() const override { return String(); }
    [[nodiscard]] String CurrentParagraphListLabelFontName() const override { return String(); }

    // IMathWriterContext (the builder, format, compliance and ids are the ones above).
    void WriteRunPr(const RunPr& runPr) override;

    // DocumentVisitor.
    VisitorAction VisitParagraphStart(Paragraph* paragraph) override;
    VisitorAction VisitParagraphEnd(Paragraph* paragraph) override;
    VisitorAction VisitTableStart(Tables::Table* table) override;
    VisitorAction VisitTableEnd(Tables::Table* table) override;
    VisitorAction VisitRowStart(Tables::Row* row) override;
    VisitorAction VisitRowEnd(Tables::Row* row) override;
    VisitorAction VisitCellStart(Tables::Cell* cell) override;
    VisitorAction VisitCellEnd(Tables::Cell* cell) override;
    VisitorAction VisitBookmarkStart(BookmarkStart* bookmarkStart) override;
    VisitorAction VisitBookmarkEnd(BookmarkEnd* bookmarkEnd) override;
    VisitorAction VisitMoveFromRangeStart(MoveFromRangeStart* start) override;
    VisitorAction VisitMoveFromRangeEnd(MoveFromRangeEnd* end) override;
    VisitorAction VisitMoveToRangeStart(MoveToRangeStart* start) override;
    VisitorAction VisitMoveToRangeEnd(MoveToRangeEnd* end) override;
    VisitorAction VisitEditableRangeStart(EditableRangeStart* start) override;
    VisitorAction VisitEditableRangeEnd(EditableRangeEnd* end) override;
    VisitorAction VisitRun(Run* run) override;
    // Stories and objects whose writers do not exist yet are left out whole, so that their
    // paragraphs never land inside the paragraph that holds them.
    VisitorAction VisitFootnoteStart(Notes::Footnote* footnote) override;
    VisitorAction VisitFootnoteEnd(Notes::Footnote* footnote) override;
    VisitorAction VisitCommentStart(Comment* comment) override;
    VisitorAction VisitShapeStart(Drawing::Shape* shape) override;
    VisitorAction VisitGroupShapeStart(Drawing::GroupShape* groupShape) override;
    VisitorAction VisitOfficeMathStart(Math::OfficeMath* officeMath) override;
    VisitorAction VisitOfficeMathEnd(Math::OfficeMath* officeMath) override;
    VisitorAction VisitFieldStart(Fields::FieldStart* fieldStart) override;
    VisitorAction VisitFieldSeparator(Fields::FieldSeparator* fieldSeparator) override;
    VisitorAction VisitFieldEnd(Fields::FieldEnd* fieldEnd) override;
    VisitorAction VisitSpecialChar(SpecialChar* specialChar) override;
    VisitorAction VisitAbsolutePositionTab(AbsolutePositionTab* tab) override;
    VisitorAction VisitCommentEnd(Comment* comment) override;
    VisitorAction VisitCommentRangeStart(CommentRangeStart* start) override;
    VisitorAction VisitCommentRangeEnd(CommentRangeEnd* end) override;

    // The paragraph ids the comments writer gave the last paragraphs of comments.
    [[nodiscard]] std::unordered_map<const Paragraph*, int32_t>& CommentParagraphToParaId() noexcept {
        return commentParagraphToParaId_;
    }
    VisitorAction VisitStructuredDocumentTagStart(Markup::StructuredDocumentTag* sdt) override;
    VisitorAction VisitStructuredDocumentTagEnd(Markup::StructuredDocumentTag* sdt) override;
    VisitorAction VisitStructuredDocumentTagRangeStart(
        Markup::StructuredDocumentTagRangeStart* start) override;
    VisitorAction VisitStructuredDocumentTagRangeEnd(Markup::StructuredDocumentTagRangeEnd* end) override;
    VisitorAction VisitSmartTagStart(Markup::SmartTag* smartTag) override;
    VisitorAction VisitSmartTagEnd(Markup::SmartTag* smartTag) override;

protected:
    // A writer of `document` (a glossary kept by the saved document) into the same package.
    DocxDocumentWriter(DocxWriter& writer, DocumentBase& document);
    // The part the document goes into, with its relationship.
    virtual OpcPackaging::OpcPackagePart* DoCreateDocumentPart();
    // The part's root and content, on the current builder.
    virtual void DoWrite();
    // The sections among `parent`'s children as a body's content, the last one's properties
    // closing it.
    void WriteSectionsOf(CompositeNode& parent);
    // Bookmark ids are per story: a glossary starts again at each building block.
    void ResetBookmarkIds() { bookmarkIds_.clear(); }

private:
    // Draws paragraph ids and reads the extensions version.
    friend class DocxCommentsWriter;

    // The document's Word-extensions version; 0 without a compliance record.
    [[nodiscard]] int32_t MsWordExtensionsVersion() const;
    void WriteDocument();
    void WriteParaPr(Paragraph& paragraph);
    void WriteSectPr(Section& section);
    // "w14:paraId" and "w14:textId" when the save asks for them and the compliance allows them.
    [[nodiscard]] bool IsWriteExtendedIds() const;
    // The id written for a model id: the one given before, else the next annotation id.
    int32_t IdToAnnotationId(int32_t id);
    void WriteMoveRangeStart(const MoveRangeStart& start, const String& name);
    void WriteElementWithId(const String& name, int32_t id, const DisplaceableNode& node);
    // A new paragraph id, unique among the save's paragraphs of that kind of story.
    [[nodiscard]] int32_t GenerateParaId(StoryType storyType);
    // "w:displacedByCustomXml" of a node that custom markup displaced.
    void WriteDisplacedByCustomXmlAttribute(const DisplaceableNode& node);
    // Leaves a shape out, warning at the first one.
    VisitorAction SkipShape();
    // The writer of the note's part; InvalidOperationException "Unknown footnote type." for a type
    // that is neither footnote nor endnote.
    [[nodiscard]] DocxFootnotesWriter& NotesWriterOf(const Notes::Footnote& footnote) const;
    // The custom reference mark of a note, inside its reference run.
    void WriteReferenceMark(const Notes::Footnote& footnote);
    // A part for the theme, below `parent` or, when null, below the package.
    OpcPackaging::OpcPackagePart* CreateThemePart(const String& name, const String& contentType,
                                                  const String& relationshipType,
                                                  OpcPackaging::OpcPackagePart* parent);
    // The relationships of `source` (a part of the loaded package) again from `target`: each
    // internal one with a copy of the related part it reached, or the target "NULL".
    void WriteUnparsedRels(OpcPackaging::OpcPackagePart& source, OpcPackaging::OpcPackagePart& target,
                           const std::map<std::u16string, Ref<OpcPackaging::OpcPackagePart>>& relatedParts);

    DocxWriter& writer_;
    DocumentBase* document_;                      // the saved document, or its glossary; outlives the writer
    std::vector<WordML::DocxBuilder*> builders_;  // the current one last; owned by their writers
    std::unique_ptr<DocxRunWriter> runWriter_;
    std::unique_ptr<DocxFieldsWriter> fieldsWriter_;
    std::unique_ptr<WordML::NrxStyleIdGenerator> styleIds_;
    OpcPackaging::OpcPackagePart* mainPart_ = nullptr;  // the package's
    Section* currentSection_ = nullptr;                 // the document's
    int32_t openEmbeddings_ = 0;                        // of the paragraph being written
    int32_t nextAnnotationId_ = 0;
    std::map<String, int32_t> bookmarkIds_;     // by bookmark name
    std::map<int32_t, int32_t> annotationIds_;  // written ids by model id
    int32_t lastHeaderNumber_ = 0;
    int32_t lastFooterNumber_ = 0;
    std::unique_ptr<DocxFootnotesWriter> footnotesWriter_;
    std::unique_ptr<DocxFootnotesWriter> endnotesWriter_;
    // The open embeddings of the paragraphs holding the notes being written, outermost first:
    // a note's own paragraphs start from none.
    std::vector<int32_t> noteEmbeddings_;
    // Made at the first comment; comments' paragraphs then nest in the embedding stack as notes do.
    std::unique_ptr<DocxCommentsWriter> commentsWriter_;
    std::unordered_map<const Paragraph*, int32_t> commentParagraphToParaId_;
    // The inner controls of the ranged content controls open at this point, innermost last; each
    // is owned by its range start in the document.
    std::vector<const Markup::StructuredDocumentTag*> openRangedSdts_;
    std::unique_ptr<DocxShapePartsWriter> shapeParts_;
    // Shapes are left out until their markup writers exist; the first one warns for all.
    bool warnedSkippedShapes_ = false;
};

}  // namespace Quiren::Tarnel::Docx
