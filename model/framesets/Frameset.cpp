#include "model/framesets/Frameset.h"

#include <unordered_set>
#include <utility>
#include <vector>

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel::Framesets {

void FramesetCollection::Add(const Ref<Frameset>& frameset) {
    if (!frameset)
        throw ArgumentNullException(u"frameset");
    items_->Add(frameset);
}

void FramesetCollection::MoveItemsTo(std::vector<Ref<Frameset>>& out) {
    for (int32_t i = 0; i < items_->Count(); ++i)
        out.push_back(items_->Item(i));
    items_->Clear();
}

Frameset::~Frameset() {
    // A child that only this tree holds gives up its children before it goes, so the release
    // never nests; children others still hold keep theirs.
    if (!childFramesets_->HasSingleReference())
        return;
    std::vector<Ref<Frameset>> pending;
    childFramesets_->MoveItemsTo(pending);
    while (!pending.empty()) {
        Ref<Frameset> next = std::move(pending.back());
        pending.pop_back();
        if (next->HasSingleReference() && next->childFramesets_->HasSingleReference())
            next->childFramesets_->MoveItemsTo(pending);
    }
}

Ref<Frameset> Frameset::Clone() const {
    // Framesets read from a file may nest deeply, so the copy walks them with a stack of its own; a
    // frameset met again below itself (a cycle made by a caller) is copied without its children.
    auto copyOne = [](const Frameset& from) {
        auto to = MakeRef<Frameset>();
        to->name_ = from.name_;
        to->title_ = from.title_;
        to->frameDefaultUrl_ = from.frameDefaultUrl_;
        to->isFrameLinkToFile_ = from.isFrameLinkToFile_;
        to->fileData_ = from.fileData_.Clone();
        to->layoutType_ = from.layoutType_;
        to->dividerPositionType_ = from.dividerPositionType_;
        to->dividerPositionValue_ = from.dividerPositionValue_;
        to->marginX_ = from.marginX_;
        to->marginY_ = from.marginY_;
        to->scrollType_ = from.scrollType_;
        to->noResize_ = from.noResize_;
        to->borderWidth_ = from.borderWidth_;
        to->borderColor_ = from.borderColor_;
        to->borderType_ = from.borderType_;
        return to;
    };
    Ref<Frameset> root = copyOne(*this);
    std::vector<std::pair<const Frameset*, Frameset*>> pending{{this, root.Get()}};
    std::unordered_set<const Frameset*> visited{this};
    while (!pending.empty()) {
        auto [from, to] = pending.back();
        pending.pop_back();
        for (int32_t i = 0; i < from->childFramesets_->Count(); ++i) {
            Ref<Frameset> child = from->childFramesets_->Item(i);
            Ref<Frameset> childCopy = copyOne(*child);
            to->childFramesets_->Add(childCopy);
            if (visited.insert(child.Get()).second)
                pending.emplace_back(child.Get(), childCopy.Get());
        }
    }
    return root;
}

}  // namespace Quiren::Tarnel::Framesets
