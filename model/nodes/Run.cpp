#include "model/nodes/Run.h"

#include "base/core/Exceptions.h"
#include "model/nodes/CompositeNode.h"
#include "model/nodes/DocumentBase.h"
#include "model/nodes/PhoneticGuide.h"
#include "model/revisions/records/RevisionTrackingUtil.h"
#include "model/revisions/records/SuspendTrackRevisionsDocument.h"

namespace Quiren::Tarnel {

namespace {

bool IsPrivateUse(char16_t c) noexcept {
    return c >= 0xE000 && c <= 0xF8FF;
}

}  // namespace

Run::Run(DocumentBase* document) : LeafNodeOf(document), text_(String::Empty()) {}

Run::Run(const Run& other) : LeafNodeOf(other), text_(other.text_) {}

Run::~Run() = default;

Tarnel::PhoneticGuide* Run::PhoneticGuide() {
    if (!phoneticGuide_)
        phoneticGuide_.Reset(new Tarnel::PhoneticGuide(this));
    return phoneticGuide_.Get();
}

Run::Run(DocumentBase* document, const String& text) : LeafNodeOf(document), text_(text) {
    if (text.IsNull())
        throw ArgumentNullException(u"text");
}

Run::Run(DocumentBase* document, const String& text, Ref<Tarnel::RunPr> runPr)
    : LeafNodeOf(document, std::move(runPr)), text_(text) {
    if (text.IsNull())
        throw ArgumentNullException(u"text");
}

void Run::SetText(const String& value) {
    if (value.IsNull())
        throw ArgumentNullException(u"value");
    if (value == text_)
        return;
    DocumentBase* document = Document();
    if (document && document->IsTrackRevisionsEnabled()) {
        Revisions::EditSession* session = document->CurrentEditSession();
        if (!text_.IsEmpty() && ParentNode()) {
            auto deleted = MakeRef<Run>(document, text_, AttrCollection::Clone(*RunPr()));
            {
                Revisions::SuspendTrackRevisionsDocument suspend(document);
                ParentNode()->InsertAfter(deleted, this);
            }
            Revisions::RevisionTrackingUtil::AddDeleteRevision(*deleted, session);
        }
        Revisions::RevisionTrackingUtil::AddInsertRevision(*this, session);
    }
    text_ = value;
}

bool Run::IsSymbolic() const noexcept {
    if (text_.IsEmpty())
        return false;
    for (int32_t i = 0; i < text_.Length(); ++i)
        if (!IsPrivateUse(text_[i]))
            return false;
    return true;
}

bool Run::IsSymbolicCharacter(const String& text) noexcept {
    return !text.IsEmpty() && IsPrivateUse(text[0]);
}

Ref<Run> Run::CutText(int32_t start, int32_t length, bool onClone) {
    if (start < 0 || length < 0 || start > text_.Length() - length)
        throw ArgumentOutOfRangeException(u"length");
    Ref<Run> target(this);
    if (onClone)
        target = StaticCast<Run>(Clone(false));
    target->SetText(length == 0 ? String::Empty() : text_.Substring(start, length));
    return target;
}

Run* Run::SplitBefore(int32_t index) {
    if (index <= 0 || index >= text_.Length())
        return nullptr;
    if (!ParentNode())
        throw InvalidOperationException();
    auto head = MakeRef<Run>(Document(), text_.Substring(0, index), AttrCollection::Clone(*RunPr()));
    ParentNode()->InsertBefore(head, this);
    SetText(text_.Substring(index));
    return head.Get();
}

Run* Run::SplitAfter(int32_t index) {
    if (index <= 0 || index >= text_.Length())
        return nullptr;
    if (!ParentNode())
        throw InvalidOperationException();
    auto tail = MakeRef<Run>(Document(), text_.Substring(index), AttrCollection::Clone(*RunPr()));
    ParentNode()->InsertAfter(tail, this);
    SetText(text_.Substring(0, index));
    return tail.Get();
}

}  // namespace Quiren::Tarnel
