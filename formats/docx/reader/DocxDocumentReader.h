// The reading context of one main document part of a package: the current part reader (switched
// to other parts and back), the relationship lookups of the current part, and the reading of the
// part's own content into the document.
//
// Images, embedded objects and text boxes come with the drawing readers.
#pragma once

#include <memory>
#include <vector>

#include "formats/docx/reader/DocxAltChunkReader.h"
#include "formats/docx/reader/DocxXmlReader.h"
#include "formats/wordml/DocxRelationshipTypes.h"
#include "formats/wordml/NrxDocumentReaderBase.h"

namespace Quiren::OpcPackaging {
class OpcPackageBase;
class OpcPackagePart;
}  // namespace Quiren::OpcPackaging

namespace Quiren::Tarnel {
class DocumentBase;
class ParagraphToCommentMapper;
}

namespace Quiren::Tarnel::Docx {

class DocxFootnotesReader;

class DocxDocumentReader : public WordML::NrxDocumentReaderBase {
public:
    // Pages wider or taller than this (in twips, 3052.8 points) are cut to it on load.
    static constexpr int32_t kMaxPageSize = 61056;

    DocxDocumentReader(OpcPackaging::OpcPackageBase& package, OpcPackaging::OpcPackagePart& part,
                       Tarnel::Document& document, Ref<Loading::LoadOptions> loadOptions,
                       Ref<Saving::OoxmlComplianceInfo> complianceInfo,
                       WordML::NrxStoryReaderBase& storyReader, WordML::NrxSectPrReaderBase& sectPrReader);
    ~DocxDocumentReader() override;

    // Reads the whole part, then the passes that need the whole document.
    void Read();

    WordML::NrxXmlReader& XmlReader() override { return *current_; }
    [[nodiscard]] DocxXmlReader& CurrentReader() { return *current_; }
    bool IsDocx() const override { return true; }
    [[nodiscard]] const WordML::DocxRelationshipTypes& RelTypes() const noexcept { return relTypes_; }

    // Part switching: each successful switch is paired with one RestorePartReader. Null (and no
    // change) when the relationship names no part.
    DocxXmlReader* SwitchToPartReaderByRelId(const String& relationshipId);
    DocxXmlReader* SwitchToPartReaderByRelType(const String& relationshipType);
    // The same for a part reached from the package itself.
    DocxXmlReader* SwitchToPackagePartReaderByRelType(const String& relationshipType);
    // Null when the stack was empty.
    DocxXmlReader* RestorePartReader();
    // Makes `reader` current until the matching RestorePartReader (a part reached otherwise than
    // by a relationship of the current part, or a bare stream).
    DocxXmlReader& PushPartReader(std::unique_ptr<DocxXmlReader> reader);
    // The package being read.
    [[nodiscard]] OpcPackaging::OpcPackageBase& Package() const noexcept { return package_; }

    // The relationship target of the entry being read: an internal target as an absolute entry
    // name, an external one as written; empty for an id the entry has no relationship for.
    String GetRelationshipTarget(const String& relationshipId) override;
    [[nodiscard]] OpcPackaging::OpcPackagePart* GetRelationshipTargetPart(const String& relationshipId);
    bool IsExternalImage(const String& relationshipId) override;
    // False for an id the current part does not have.
    [[nodiscard]] bool IsExternalPackage(const String& relationshipId);

    Ref<Drawing::IEmbeddedObject> GetEmbeddedObject(const String& reference) override;
    Array<uint8_t> GetBinData(const String& reference) override;
    void ReadBinData() override {}
    void ReadTextboxContent(CompositeNode& container) override;
    bool IsSmartTag() override;
    bool IsCustomXmlTag() override;
    Ref<Notes::Footnote> GetFootnoteById(Notes::FootnoteType type, int32_t id) override;
    void AddComment(const Ref<Comment>& comment) override;
    void ReadBookmarkStart() override;
    void ReadBookmarkEnd() override;
    // An equation met inside a run.
    void ReadOMath() override;
    Ref<Comment> GetCommentById(int32_t id) override;
    // The bytes of the header and footer parts read so far, counting a part once per reading.
    [[nodiscard]] int64_t& HeaderFooterBytesRead() noexcept { return headerFooterBytesRead_; }
    // The part this reader reads (the main document part, or the glossary part), whichever part
    // its part readers are in.
    [[nodiscard]] OpcPackaging::OpcPackagePart& DocumentPart() const noexcept { return part_; }

    // Comment ranges, and the paragraphs of comments that the comment extension entries name.
    void ReadCommentRangeStart() override;
    void ReadCommentRangeEnd() override;
    // The main document: the one being read, or the one that keeps the glossary being read (whose
    // compliance record and macros belong to it). Nodes are made for Document().
    [[nodiscard]] Tarnel::Document& LoadedDocument() const noexcept { return loadedDocument_; }
    [[nodiscard]] ParagraphToCommentMapper& ParaToCommentMapper() const noexcept {
        return *paraToCommentMapper_;
    }
    // Sets the paragraph's id; a paragraph of a comment takes the id the comment mapper resolves
    // repeats to, and the mapper remembers it.
    void MapParaId(int32_t paraId, Paragraph& paragraph);
    // Applies what the comment extension entries said to the comments read.
    void UpdateCommentTree();

    // Chunks of other documents, queued as read and inserted once the whole part is read
    // (DocxDocumentReaderAltChunks.cpp).
    [[nodiscard]] const std::vector<DocxAltChunk>& AltChunks() const noexcept { return altChunks_; }
    void AddAltChunk(DocxAltChunk chunk) { altChunks_.push_back(std::move(chunk)); }
    // Each queued chunk's content replaces its placeholder, with one warning per chunk; the queue
    // is emptied.
    void InsertAltChunks();

protected:
    // A reader of `part` filling `target`, a document kept by `mainDocument` (a glossary).
    DocxDocumentReader(OpcPackaging::OpcPackageBase& package, OpcPackaging::OpcPackagePart& part,
                       DocumentBase& target, Tarnel::Document& mainDocument,
                       Ref<Loading::LoadOptions> loadOptions, Ref<Saving::OoxmlComplianceInfo> complianceInfo,
                       WordML::NrxStoryReaderBase& storyReader, WordML::NrxSectPrReaderBase& sectPrReader);
    // The part's own content and what hangs from it alone, between the shared parts and the passes.
    virtual void DoRead();
    // Reads the current element's children as a body's content, in sections made as needed.
    void ReadBody();
    void StartSection();
    void EndSection();

    // Tables whose grid was built from their first row get their layout computed.
    void OnUsedListsEnsured() override;

protected:
    // NrxDocumentReaderBase: the list repairs of a load, in their places among the passes.
    void OnDocPrStylesResolved() override;
    void BeforeToggleIssuesResolved() override;

private:
    void ReadDocument();
    void FlushPendingText();
    void CheckPageSizes();
    [[nodiscard]] OpcPackaging::OpcPackagePart& CurrentPart() const;

    OpcPackaging::OpcPackageBase& package_;
    OpcPackaging::OpcPackagePart& part_;
    Tarnel::Document& loadedDocument_;
    WordML::DocxRelationshipTypes relTypes_;
    std::unique_ptr<DocxXmlReader> current_;
    std::vector<std::unique_ptr<DocxXmlReader>> readerStack_;
    std::map<int32_t, Ref<Comment>> comments_;
    // Made once both notes parts are read; until then no reference finds a note.
    std::unique_ptr<DocxFootnotesReader> footnotesReader_;
    int64_t headerFooterBytesRead_ = 0;
    std::unique_ptr<ParagraphToCommentMapper> paraToCommentMapper_;
    std::vector<DocxAltChunk> altChunks_;
};

}  // namespace Quiren::Tarnel::Docx
