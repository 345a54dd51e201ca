// A section: its section formatting, its body and its headers and footers, at most one story of
// each kind. The section is the attribute source of its page setup: key 2600 (the endnote
// position) is document-wide and lives in the document settings' section attributes.
//
// The page setup and the header and footer collection are created on first use, owned by the
// section, and forward their reference counts to it. A clone gets its own copy of the section
// formatting and no caches.
#pragma once

#include "base/core/OwnedObject.h"
#include "model/formatting/ISectionAttrSource.h"
#include "model/formatting/SectPr.h"
#include "model/nodes/CompositeNode.h"
#include "model/nodes/NodeClass.h"
#include "model/nodes/NodeClassesForward.h"
#include "model/nodes/StoryType.h"

namespace Quiren::Tarnel {

class Body;
class HeaderFooterCollection;
class PageSetup;
class Story;

class Section
    : public CompositeNodeOf<Section, CompositeNode, NodeType::Section, &DocumentVisitor::VisitSectionStart,
                             &DocumentVisitor::VisitSectionEnd>,
      public ISectionAttrSource {
public:
    explicit Section(DocumentBase* document) : Section(document, SectPr::Create()) {}
    Section(DocumentBase* document, Ref<Tarnel::SectPr> sectPr) noexcept
        : CompositeNodeOf(document), sectPr_(std::move(sectPr)) {}
    ~Section() override;

    // A Body or a HeaderFooter whose story type the section does not hold yet.
    bool CanInsert(const Node* newChild) const override;

    [[nodiscard]] Tarnel::SectPr* SectPr() const noexcept { return sectPr_.Get(); }
    // Replaces the formatting without checks.
    void SetSectPr(Ref<Tarnel::SectPr> value) noexcept { sectPr_ = std::move(value); }

    // The first Body child, or null.
    [[nodiscard]] Tarnel::Body* Body() const;
    [[nodiscard]] HeaderFooterCollection* HeadersFooters();
    // Defined with the page setup.
    [[nodiscard]] Tarnel::PageSetup* PageSetup();
    // The negation of the page setup's Unlocked. Defined with the page setup.
    [[nodiscard]] bool ProtectedForForms();
    void SetProtectedForForms(bool value);
    // Letter for a few American locales, A4 for every other. Defined with the page setup.
    void SetPaperSizeByLanguage(int32_t localeId);

    // Whether the section is the first, respectively last, child of its parent; a section without
    // a parent raises InvalidOperationException.
    [[nodiscard]] bool IsFirstSection() const;
    [[nodiscard]] bool IsLastSection() const;
    // The first child story of the type, or null.
    [[nodiscard]] Story* GetStory(Tarnel::StoryType storyType) const;

    // Copies the body content of `sourceSection` to the start or the end of this section's body
    // (creating the body when missing); headers, footers and formatting are not copied. A null
    // source raises ArgumentNullException ("sourceSection"); a source without a body changes
    // nothing.
    void PrependContent(Section* sourceSection) { InsertContent(sourceSection, false); }
    void AppendContent(Section* sourceSection) { InsertContent(sourceSection, true); }
    // Empties the headers and footers and the body, which then gets its minimal content. A
    // section without a body gets one first.
    void ClearContent();
    // Empties every header and footer; they stay, linked to the previous section.
    void ClearHeadersFooters() { ClearHeadersFooters(false); }
    // FIXME: keeping the watermarks (`preserveWatermarks` true) raises NotSupportedException until
    // shapes can tell a watermark.
    void ClearHeadersFooters(bool preserveWatermarks);
    void DeleteHeaderFooterShapes();
    // A body when there is none, then the body's minimal content.
    void EnsureMinimum();
    // FIXME: raise NotSupportedException until shapes can tell a watermark and be cloned into
    // the headers; nothing is changed, so no shape is dropped.
    bool RemoveWatermark();
    void AddWatermark(Drawing::Shape* shape, bool createMissingHeaders);

    // ISectionAttrSource:
    AttrValue GetDirectSectionAttr(int32_t key) const override { return sectPr_->GetDirectAttr(key); }
    AttrValue GetDirectSectionAttr(int32_t key, RevisionsView view) const override {
        return sectPr_->GetDirectAttr(key, view);
    }
    // The document-wide value for key 2600, else the current culture's default.
    AttrValue FetchInheritedSectionAttr(int32_t key) const override;
    AttrValue FetchSectionAttr(int32_t key) const override;
    AttrValue FetchSectionAttr(int32_t key, RevisionsView view) const override;
    void SetSectionAttr(int32_t key, AttrValue value) override;
    void SetSectionAttr(int32_t key, AttrValue value, RevisionsView view) override;
    void ClearSectionAttrs() override { sectPr_->Clear(); }

    // The source that the page setup reads first-section settings from: the document's first
    // section when the section belongs to a main document that has one, else the section itself.
    // Writes are ignored.
    class FirstSectionAttrSource final : public ISectionAttrSource {
    public:
        explicit FirstSectionAttrSource(Section* section) noexcept : section_(section) {}
        AttrValue GetDirectSectionAttr(int32_t key) const override {
            return Target()->GetDirectSectionAttr(key);
        }
        AttrValue GetDirectSectionAttr(int32_t key, RevisionsView view) const override {
            return Target()->GetDirectSectionAttr(key, view);
        }
        AttrValue FetchInheritedSectionAttr(int32_t key) const override {
            return Target()->FetchInheritedSectionAttr(key);
        }
        AttrValue FetchSectionAttr(int32_t key) const override { return Target()->FetchSectionAttr(key); }
        AttrValue FetchSectionAttr(int32_t key, RevisionsView view) const override {
            return Target()->FetchSectionAttr(key, view);
        }
        void SetSectionAttr(int32_t, AttrValue) override {}
        void SetSectionAttr(int32_t, AttrValue, RevisionsView) override {}
        void ClearSectionAttrs() override {}

    private:
        [[nodiscard]] const Section* Target() const noexcept;

        Section* section_;  // not owned: the section owns the page setup that owns this
    };

protected:
    Section(const Section& other);
    friend CompositeNodeOf;

private:
    void InsertContent(Section* sourceSection, bool atEnd);
    [[nodiscard]] Tarnel::SectPr& DocumentSectPr() const;

    Ref<Tarnel::SectPr> sectPr_;
    OwnedPtr<OwnedObject> pageSetup_;       // a PageSetup, made by the page setup's folder
    OwnedPtr<OwnedObject> headersFooters_;  // a HeaderFooterCollection
};

}  // namespace Quiren::Tarnel
