#include "model/nodes/Footnote.h"

#include "base/core/Exceptions.h"
#include "model/nodes/DocumentBase.h"
#include "model/nodes/FootnoteOptions.h"
#include "model/nodes/Section.h"
#include "model/numbering/NumberConverter.h"

namespace Quiren::Tarnel::Notes {

Footnote::Footnote(DocumentBase* document, Notes::FootnoteType footnoteType)
    : Footnote(document, footnoteType, true, String::Empty(), RunPr::Create()) {}

Footnote::Footnote(DocumentBase* document, Notes::FootnoteType footnoteType, bool isAuto,
                   const String& referenceMark, Ref<Tarnel::RunPr> runPr)
    : CompositeNodeOf(document, std::move(runPr)),
      footnoteType_(footnoteType),
      isAuto_(isAuto),
      referenceMark_(referenceMark) {}

void Footnote::SetIsAuto(bool value) {
    isAuto_ = value;
    if (!value)
        referenceMark_ = String::Empty();
}

void Footnote::SetReferenceMark(const String& value) {
    referenceMark_ = value;
    isAuto_ = String::IsNullOrEmpty(value);
}

String Footnote::ActualReferenceMark() const {
    if (!isAuto_)
        return referenceMark_.IsNull() ? String::Empty() : referenceMark_;
    Section* section = nullptr;
    for (CompositeNode* node = ParentNode(); node && !section; node = node->ParentNode())
        if (node->NodeType() == NodeType::Section)
            section = static_cast<Section*>(node);
    if (index_ < 0 || !section || Document()->NodeType() != NodeType::Document)
        return String::Empty();
    Ref<NoteOptions> options;
    if (footnoteType_ == FootnoteType::Endnote)
        options = MakeRef<EndnoteOptions>(section, nullptr);
    else
        options = MakeRef<FootnoteOptions>(section, nullptr);
    return NumberConverter::NumberToString(index_, options->NumberStyle(), false);
}

void Footnote::RemoveMoveRevisions() {
    RunPr()->Remove(WordAttrCollection::kMoveFromRevisionKey);
    RunPr()->Remove(WordAttrCollection::kMoveToRevisionKey);
}

StoryType Footnote::StoryType() const {
    switch (footnoteType_) {
        case FootnoteType::Footnote:
            return StoryType::Footnotes;
        case FootnoteType::Endnote:
            return StoryType::Endnotes;
    }
    throw InvalidOperationException(u"Unknown footnote type.");
}

}  // namespace Quiren::Tarnel::Notes
