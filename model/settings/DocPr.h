// The document-wide settings record. For now it carries what the node tree reads; the settings
// subsystem fills in the rest.
#pragma once

#include <utility>

#include "base/core/OwnedObject.h"
#include "model/formatting/SectPr.h"
#include "model/formatting/SectionEnums.h"
#include "model/settings/CompatibilityOptions.h"
#include "model/settings/XmlNamespace.h"
#include "model/settings/XmlSchemaReference.h"

namespace Quiren::Tarnel::Settings {

// Owned by its document (see OwnedObject).
class DocPr : public OwnedObject {
public:
    explicit DocPr(const Object* owner) : OwnedObject(owner), sectPr_(Tarnel::SectPr::Create()) {}

    // Whether edits are recorded as tracked revisions.
    [[nodiscard]] bool TrackRevisions() const noexcept { return trackRevisions_; }
    void SetTrackRevisions(bool value) noexcept { trackRevisions_ = value; }

    // Copied with the record (a value).
    [[nodiscard]] Settings::CompatibilityOptions& CompatibilityOptions() noexcept {
        return compatibilityOptions_;
    }
    [[nodiscard]] const Settings::CompatibilityOptions& CompatibilityOptions() const noexcept {
        return compatibilityOptions_;
    }

    // The attached schema library and the attached schemas; empty until the settings reader
    // fills them.
    [[nodiscard]] XmlNamespaceCollection& AttachedSchemaLibrary() noexcept { return schemaLibrary_; }
    [[nodiscard]] XmlSchemaReferenceCollection& AttachedSchemas() noexcept { return attachedSchemas_; }

    // An independent copy owned by `newOwner`.
    [[nodiscard]] DocPr* Clone(const Object* newOwner) const {
        auto schemaLibrary = schemaLibrary_.Clone();
        auto attachedSchemas = attachedSchemas_.Clone();
        auto* copy = new DocPr(newOwner);
        copy->trackRevisions_ = trackRevisions_;
        copy->compatibilityOptions_ = compatibilityOptions_;
        copy->schemaLibrary_ = std::move(schemaLibrary);
        copy->attachedSchemas_ = std::move(attachedSchemas);
        copy->CopyPageSettingsFrom(*this);
        return copy;
    }

    // Page settings shared by every section.
    // The document-level section attributes (the document-wide endnote position among them).
    [[nodiscard]] Tarnel::SectPr* SectPr() const noexcept { return sectPr_.Get(); }
    [[nodiscard]] MultiplePagesType MultiplePages() const noexcept { return multiplePages_; }
    void SetMultiplePages(MultiplePagesType value) noexcept { multiplePages_ = value; }
    [[nodiscard]] int32_t SheetsPerBooklet() const noexcept { return sheetsPerBooklet_; }
    void SetSheetsPerBooklet(int32_t value) noexcept { sheetsPerBooklet_ = value; }
    [[nodiscard]] bool OddAndEvenPagesHeaderFooter() const noexcept { return oddAndEvenPagesHeaderFooter_; }
    void SetOddAndEvenPagesHeaderFooter(bool value) noexcept { oddAndEvenPagesHeaderFooter_ = value; }
    // The page border leaves out the header, respectively the footer.
    [[nodiscard]] bool BordersDoNotSurroundHeader() const noexcept { return bordersDoNotSurroundHeader_; }
    void SetBordersDoNotSurroundHeader(bool value) noexcept { bordersDoNotSurroundHeader_ = value; }
    [[nodiscard]] bool BordersDoNotSurroundFooter() const noexcept { return bordersDoNotSurroundFooter_; }
    void SetBordersDoNotSurroundFooter(bool value) noexcept { bordersDoNotSurroundFooter_ = value; }
    [[nodiscard]] bool GutterAtTop() const noexcept { return gutterAtTop_; }
    void SetGutterAtTop(bool value) noexcept { gutterAtTop_ = value; }

private:
    void CopyPageSettingsFrom(const DocPr& other) {
        sectPr_ = Tarnel::AttrCollection::Clone(*other.sectPr_);
        multiplePages_ = other.multiplePages_;
        sheetsPerBooklet_ = other.sheetsPerBooklet_;
        oddAndEvenPagesHeaderFooter_ = other.oddAndEvenPagesHeaderFooter_;
        bordersDoNotSurroundHeader_ = other.bordersDoNotSurroundHeader_;
        bordersDoNotSurroundFooter_ = other.bordersDoNotSurroundFooter_;
        gutterAtTop_ = other.gutterAtTop_;
    }

    Ref<Tarnel::SectPr> sectPr_;
    MultiplePagesType multiplePages_ = MultiplePagesType::Normal;
    int32_t sheetsPerBooklet_ = 0;
    bool oddAndEvenPagesHeaderFooter_ = false;
    bool bordersDoNotSurroundHeader_ = false;
    bool bordersDoNotSurroundFooter_ = false;
    bool gutterAtTop_ = false;
    bool trackRevisions_ = false;
    Settings::CompatibilityOptions compatibilityOptions_;
    XmlNamespaceCollection schemaLibrary_;
    XmlSchemaReferenceCollection attachedSchemas_;
};

}  // namespace Quiren::Tarnel::Settings
