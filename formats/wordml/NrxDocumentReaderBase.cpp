#include "formats/wordml/NrxDocumentReaderBase.h"

#include "base/core/Exceptions.h"
#include "base/core/Format.h"
#include "model/nodes/NodeType.h"
#include "model/tables/Cell.h"
#include "model/tables/Row.h"

namespace Quiren::Tarnel::WordML {

NrxDocumentReaderBase::NrxDocumentReaderBase(DocumentBase* document, Ref<IWarningCallback> warningCallback,
                                             WarningSource source)
    : document_(document),
      curContainer_(document),
      source_(source),
      storyRevisions_(std::move(warningCallback), source) {}

CompositeNode* NrxDocumentReaderBase::AddAndPushContainer(const Ref<CompositeNode>& node) {
    curContainer_->AppendChildForLoad(static_cast<Node*>(node.Get()));
    curContainer_ = node.Get();
    return curContainer_;
}

CompositeNode* NrxDocumentReaderBase::PopContainer(NodeType nodeType) {
    if (curContainer_->NodeType() != nodeType)
        throw InvalidOperationException(Format(u"End of node is out of sync. Expected {0} but got {1}.",
                                               NodeTypeToString(nodeType),
                                               NodeTypeToString(curContainer_->NodeType())));
    // FIXME: a body ends first (EnsureBodyEnd) once the pending inline queues exist.
    curContainer_ = curContainer_->ParentNode();
    return curContainer_;
}

void NrxDocumentReaderBase::AddStyleIdToIstdMapping(const String& styleId, int32_t istd) {
    styleIdToIstd_[styleId.ToU16String()] = istd;
}

int32_t NrxDocumentReaderBase::ResolveStyleIdToIstd(const String& styleId, int32_t defaultIstd) const {
    const auto it = styleIdToIstd_.find(styleId.ToU16String());
    return it == styleIdToIstd_.end() ? defaultIstd : it->second;
}

void NrxDocumentReaderBase::FlushPendingParagraphs(CompositeNode* target) {
    if (!target || pendingParagraphs_.empty())
        return;
    if (target->NodeType() != NodeType::Row && target->NodeType() != NodeType::Cell)
        return;
    Ref<Tables::Cell> cell = target->NodeType() == NodeType::Cell
                                 ? Ref<Tables::Cell>(static_cast<Tables::Cell*>(target))
                                 : MakeRef<Tables::Cell>(target->Document());
    // Each paragraph goes before the cell's original content, so the queue keeps document order
    // (prepending each in turn would reverse it).
    Node* before = cell->FirstChild();
    for (const Ref<Paragraph>& paragraph : pendingParagraphs_) {
        if (before)
            cell->InsertBefore(paragraph, before);
        else
            cell->AppendChild(paragraph);
    }
    if (!cell->ParentNode())
        target->AppendChild(cell);
    pendingParagraphs_.clear();
}

Array<uint8_t> NrxDocumentReaderBase::GetNonDuplicatedBytes(const Array<uint8_t>& bytes) {
    const auto key = MakeRef<Collections::BytesHash>(bytes);
    if (binaryDataByHash_.ContainsKey(key))
        return binaryDataByHash_.Item(key);
    binaryDataByHash_.Add(key, bytes);
    return bytes;
}

NrxDocumentReaderBase::NestingGuard::NestingGuard(NrxDocumentReaderBase& reader) : reader_(reader) {
    if (reader_.nestingDepth_ >= kMaxNestingDepth)
        throw FileCorruptedException(String(u"The document nests its content too deeply."));
    ++reader_.nestingDepth_;
}

}  // namespace Quiren::Tarnel::WordML
