// The z-order numberings of SaveInfo.
#include <algorithm>

#include "drawing/shapes/ShapeBase.h"
#include "drawing/shapes/ZOrderUtil.h"
#include "model/document/SaveInfo.h"

namespace Quiren::Tarnel {

namespace {

using Drawing::ShapeBase;

bool IsHeader(StoryType type) noexcept {
    return type == StoryType::PrimaryHeader || type == StoryType::EvenPagesHeader ||
           type == StoryType::FirstPageHeader;
}

bool IsFooter(StoryType type) noexcept {
    return type == StoryType::PrimaryFooter || type == StoryType::EvenPagesFooter ||
           type == StoryType::FirstPageFooter;
}

// Where the HTML numbering of headers and footers starts, far below the main text's shapes.
constexpr int32_t kHtmlHeaderFooterBase = -65536;

}  // namespace

void SaveInfo::AddToZOrderList(ShapeBase* shape, const std::vector<StoryType>& storyTypeStack) {
    if (!shape)
        return;
    const CompositeNode* parent = shape->ParentNode();
    if (parent && parent->NodeType() == NodeType::GroupShape)
        return;
    for (StoryType type : storyTypeStack) {
        if (IsHeader(type)) {
            headerShapes_.push_back(shape);
            return;
        }
        if (IsFooter(type)) {
            footerShapes_.push_back(shape);
            return;
        }
    }
    mainTextShapes_.push_back(shape);
}

std::vector<ShapeBase*> SaveInfo::FloatingByZOrder(const std::vector<ShapeBase*>& shapes) {
    std::vector<ShapeBase*> floating;
    floating.reserve(shapes.size());
    for (ShapeBase* shape : shapes)
        if (!shape->IsInline())
            floating.push_back(shape);
    std::stable_sort(floating.begin(), floating.end(),
                     [](const ShapeBase* a, const ShapeBase* b) { return a->ZOrder() < b->ZOrder(); });
    return floating;
}

void SaveInfo::MakeZIndexDocxStyle() {
    zIndices_.clear();
    for (const auto* list : {&mainTextShapes_, &headerShapes_, &footerShapes_}) {
        const std::vector<ShapeBase*> sorted = FloatingByZOrder(*list);
        for (size_t p = 0; p < sorted.size(); ++p) {
            const bool behindVml =
                sorted[p]->BehindText() && sorted[p]->MarkupLanguage() == Drawing::ShapeMarkupLanguage::Vml;
            const auto position =
                static_cast<int32_t>(std::min<size_t>(p, Drawing::ZOrderUtil::kMaxPosition));
            zIndices_[sorted[p]] = Drawing::ZOrderUtil::ZOrderToZIndex(position, behindVml);
        }
    }
}

void SaveInfo::NumberForHtml(const std::vector<ShapeBase*>& shapes, int32_t frontStart, int32_t behindEnd) {
    const std::vector<ShapeBase*> sorted = FloatingByZOrder(shapes);
    const auto behindCount =
        std::count_if(sorted.begin(), sorted.end(), [](const ShapeBase* s) { return s->BehindText(); });
    // Shape counts are bounded by the node tree, far below 2^31 - 65536.
    int32_t front = frontStart;
    int32_t behind = behindEnd - static_cast<int32_t>(behindCount);
    for (ShapeBase* shape : sorted)
        zIndices_[shape] = shape->BehindText() ? behind++ : front++;
}

void SaveInfo::MakeZIndexHtmlStyle() {
    zIndices_.clear();
    NumberForHtml(mainTextShapes_, 0, 0);
    std::vector<ShapeBase*> headersFooters = headerShapes_;
    headersFooters.insert(headersFooters.end(), footerShapes_.begin(), footerShapes_.end());
    NumberForHtml(headersFooters, kHtmlHeaderFooterBase, kHtmlHeaderFooterBase);
}

void SaveInfo::MakeZIndexRtfStyle() {
    zIndices_.clear();
    std::vector<ShapeBase*> headersFooters = headerShapes_;
    headersFooters.insert(headersFooters.end(), footerShapes_.begin(), footerShapes_.end());
    for (const auto* list : {&mainTextShapes_, &headersFooters}) {
        int32_t next = 0;
        for (ShapeBase* shape : FloatingByZOrder(*list))
            zIndices_[shape] = next++;
    }
}

int32_t SaveInfo::GetShapeZIndex(const ShapeBase* shape) const {
    auto found = zIndices_.find(shape);
    return found == zIndices_.end() ? 0 : found->second;
}

}  // namespace Quiren::Tarnel
