#include "model/builder/ImportInfoCollector.h"

#include "model/formatting/ParaPr.h"
#include "model/lists/List.h"
#include "model/lists/ListCollection.h"
#include "model/nodes/Body.h"
#include "model/nodes/DocumentBase.h"
#include "model/nodes/NodeUtil.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Run.h"
#include "model/nodes/Section.h"
#include "model/styles/Style.h"
#include "model/styles/StyleCollection.h"

namespace Quiren::Tarnel {

void ImportInfoCollector::NotifyNodeCloned(const Node* sourceNode, Node* copy) {
    switch (copy->NodeType()) {
        case NodeType::Section: {
            if (!srcDoc_)
                srcDoc_ = sourceNode->Document();
            Init();
            const auto* section = static_cast<const Section*>(sourceNode);
            isLastSection_ = section->IsLastSection();
            isFirstSection_ = section->IsFirstSection();
            return;
        }
        case NodeType::Body:
            body_ = Ref<Body>(static_cast<Body*>(copy));
            inBody_ = true;
            endsComputed_ = false;
            return;
        case NodeType::HeaderFooter:
            inBody_ = false;
            return;
        case NodeType::Paragraph: {
            const auto* source = static_cast<const Paragraph*>(sourceNode);
            if (!hasStyleListInDirectAttrs_ && srcDoc_ && source->ParaPr()->ContainsKey(ParaPr::kListId)) {
                const int32_t listId = source->ParaPr()->GetDirectAttr(ParaPr::kListId).AsInt32();
                const Lists::List* list = srcDoc_->Lists()->GetListByListId(listId);
                hasStyleListInDirectAttrs_ = list && SrcStylesListDefIds().count(list->ListDefId()) != 0;
            }
            if (!inBody_)
                return;
            const int32_t listId =
                static_cast<const Paragraph*>(copy)->FetchParaAttr(ParaPr::kListId).AsInt32();
            if (listId != 0)
                listIds_.insert(listId);
            return;
        }
        case NodeType::Run:
            if (inBody_ && !firstRun_)
                firstRun_ = Ref<Run>(static_cast<Run*>(copy));
            return;
        default:
            return;
    }
}

void ImportInfoCollector::Init() {
    inBody_ = false;
    body_ = Ref<Body>();
    endsComputed_ = false;
    firstNode_ = nullptr;
    lastNode_ = nullptr;
    firstRun_ = Ref<Run>();
    listIds_.clear();
}

void ImportInfoCollector::ComputeEnds() {
    if (endsComputed_)
        return;
    endsComputed_ = body_ != nullptr;
    firstNode_ = nullptr;
    lastNode_ = nullptr;
    if (!body_)
        return;
    for (Node* node = body_->FirstChild(); node && !firstNode_; node = node->NextSibling())
        if (!NodeUtil::IsCrossStructureAnnotation(node))
            firstNode_ = node;
    for (Node* node = body_->LastChild(); node && !lastNode_; node = node->PreviousSibling())
        if (!NodeUtil::IsCrossStructureAnnotation(node))
            lastNode_ = node;
}

Node* ImportInfoCollector::FirstNode() {
    ComputeEnds();
    return firstNode_;
}

Node* ImportInfoCollector::LastNode() {
    ComputeEnds();
    return lastNode_;
}

bool ImportInfoCollector::IsFirstNodeTable() {
    Node* node = FirstNode();
    return node && node->NodeType() == NodeType::Table;
}

bool ImportInfoCollector::IsFirstNodeSdt() {
    Node* node = FirstNode();
    return node && node->NodeType() == NodeType::StructuredDocumentTag;
}

bool ImportInfoCollector::IsLastNodeSdt() {
    Node* node = LastNode();
    return node && node->NodeType() == NodeType::StructuredDocumentTag;
}

std::vector<Paragraph*> ImportInfoCollector::ImportedParagraphs() const {
    std::vector<Paragraph*> paragraphs;
    if (!body_)
        return paragraphs;
    for (Node* node = body_.Get(); node; node = node->NextPreOrder(body_.Get()))
        if (node->NodeType() == NodeType::Paragraph)
            paragraphs.push_back(static_cast<Paragraph*>(node));
    return paragraphs;
}

const std::unordered_set<int32_t>& ImportInfoCollector::SrcStylesListDefIds() {
    if (srcStylesListDefIdsBuilt_ || !srcDoc_)
        return srcStylesListDefIds_;
    srcStylesListDefIdsBuilt_ = true;
    StyleCollection* styles = srcDoc_->Styles();
    for (int32_t i = 0; i < styles->Count(); ++i) {
        const Style* style = styles->Item(i);
        if (!style->ParaPr()->ContainsKey(ParaPr::kListId))
            continue;
        const int32_t listId = style->ParaPr()->GetDirectAttr(ParaPr::kListId).AsInt32();
        if (const Lists::List* list = srcDoc_->Lists()->GetListByListId(listId))
            srcStylesListDefIds_.insert(list->ListDefId());
    }
    return srcStylesListDefIds_;
}

}  // namespace Quiren::Tarnel
