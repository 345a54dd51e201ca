#include "model/nodes/Section.h"

#include <vector>

#include "base/core/Exceptions.h"
#include "model/formatting/LocaleDefaults.h"
#include "model/nodes/Body.h"
#include "model/nodes/DocumentBase.h"
#include "model/nodes/HeaderFooter.h"
#include "model/nodes/HeaderFooterCollection.h"
#include "model/nodes/NodeTreeWalk.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/WordUtil.h"
#include "model/settings/DocPr.h"

namespace Quiren::Tarnel {

// Declared with the locale defaults, below the paper table of the word utilities.
::Quiren::Drawing::Size LocaleDefaults::GetPageSize(int32_t lcid) {
    return WordUtil::PaperSizeToSize(GetPaperSize(lcid));
}

Section::Section(const Section& other)
    : CompositeNodeOf(other), sectPr_(AttrCollection::Clone(*other.sectPr_)) {}

Section::~Section() = default;

bool Section::CanInsert(const Node* newChild) const {
    Tarnel::NodeType t = newChild->NodeType();
    if (t != NodeType::Body && t != NodeType::HeaderFooter)
        return false;
    return GetStory(static_cast<const Story*>(newChild)->StoryType()) == nullptr;
}

Body* Section::Body() const {
    return static_cast<Tarnel::Body*>(GetChild(NodeType::Body, 0, false));
}

HeaderFooterCollection* Section::HeadersFooters() {
    if (!headersFooters_)
        headersFooters_.Reset(new HeaderFooterCollection(this));
    return static_cast<HeaderFooterCollection*>(headersFooters_.Get());
}

bool Section::IsFirstSection() const {
    if (!ParentNode())
        throw InvalidOperationException();
    return ParentNode()->FirstChild() == this;
}

bool Section::IsLastSection() const {
    if (!ParentNode())
        throw InvalidOperationException();
    return ParentNode()->LastChild() == this;
}

Story* Section::GetStory(Tarnel::StoryType storyType) const {
    for (Node* child = FirstChild(); child; child = child->NextSibling()) {
        auto* story = dynamic_cast<Story*>(child);
        if (story && story->StoryType() == storyType)
            return story;
    }
    return nullptr;
}

void Section::InsertContent(Section* sourceSection, bool atEnd) {
    if (!sourceSection)
        throw ArgumentNullException(u"sourceSection");
    Tarnel::Body* sourceBody = sourceSection->Body();
    if (!sourceBody)
        return;
    Tarnel::Body* body = Body();
    if (!body)
        body = AppendChild(MakeRef<Tarnel::Body>(Document()));
    Ref<Node> imported = Document()->ImportNode(sourceBody, true);
    auto* importedBody = static_cast<CompositeNode*>(imported.Get());
    // The reference: the block of this body that holds its last paragraph.
    Ref<Node> reference;
    if (atEnd) {
        if (Node* last = body->GetChild(NodeType::Paragraph, -1, true)) {
            while (last->ParentNode() != body)
                last = last->ParentNode();
            reference = last;
        }
    }
    while (Ref<Node> child = importedBody->FirstChild()) {
        body->InsertAfter(child, reference.Get());
        reference = child;
    }
}

void Section::ClearContent() {
    ClearHeadersFooters();
    Tarnel::Body* body = Body();
    // Our decision: a section without a body gets one, so that it has content to clear.
    if (!body)
        body = AppendChild(MakeRef<Tarnel::Body>(Document()));
    body->RemoveAllChildren();
    body->EnsureMinimum();
}

void Section::ClearHeadersFooters(bool preserveWatermarks) {
    if (preserveWatermarks)
        throw NotSupportedException();
    for (Ref<Node> child = FirstChild(); child; child = child->NextSibling())
        if (child->NodeType() == NodeType::HeaderFooter)
            static_cast<HeaderFooter*>(child.Get())->RemoveAllChildren();
}

void Section::DeleteHeaderFooterShapes() {
    for (Ref<Node> child = FirstChild(); child; child = child->NextSibling())
        if (child->NodeType() == NodeType::HeaderFooter)
            static_cast<HeaderFooter*>(child.Get())->DeleteShapes();
}

void Section::EnsureMinimum() {
    Tarnel::Body* body = Body();
    if (!body)
        body = AppendChild(MakeRef<Tarnel::Body>(Document()));
    body->EnsureMinimum();
}

bool Section::RemoveWatermark() {
    throw NotSupportedException();
}

void Section::AddWatermark(Drawing::Shape*, bool) {
    throw NotSupportedException();
}

SectPr& Section::DocumentSectPr() const {
    return *Document()->DocPr()->SectPr();
}

AttrValue Section::FetchInheritedSectionAttr(int32_t key) const {
    if (key == SectPr::kEndnotePosition)
        return DocumentSectPr().FetchAttr(key);
    return SectPr::FetchDefaultAttr(key);
}

AttrValue Section::FetchSectionAttr(int32_t key) const {
    AttrValue direct = GetDirectSectionAttr(key);
    return direct.IsNull() ? FetchInheritedSectionAttr(key) : direct;
}

AttrValue Section::FetchSectionAttr(int32_t key, RevisionsView view) const {
    AttrValue direct = GetDirectSectionAttr(key, view);
    return direct.IsNull() ? FetchInheritedSectionAttr(key) : direct;
}

void Section::SetSectionAttr(int32_t key, AttrValue value) {
    if (key == SectPr::kEndnotePosition) {
        DocumentSectPr().SetAttr(key, std::move(value));
        return;
    }
    sectPr_->SetSectionAttr(key, std::move(value));
}

void Section::SetSectionAttr(int32_t key, AttrValue value, RevisionsView view) {
    if (key == SectPr::kEndnotePosition) {
        DocumentSectPr().SetAttr(key, std::move(value), view);
        return;
    }
    sectPr_->SetSectionAttr(key, std::move(value), view);
}

const Section* Section::FirstSectionAttrSource::Target() const noexcept {
    DocumentBase* document = section_->Document();
    if (document->NodeType() != NodeType::Document)
        return section_;
    Node* first = document->GetChild(NodeType::Section, 0, false);
    return first ? static_cast<const Section*>(first) : section_;
}

}  // namespace Quiren::Tarnel
