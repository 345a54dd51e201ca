// The base of the DrawingML part and element readers: the warnings they send about markup they do
// not expect or do not keep, the child loop they share, and the keeping of an element's markup as
// read for the pieces the DrawingML model cannot hold yet.
//
// FIXME: stands in for the DrawingML reader base; the element readers of fills, outlines,
// effects, shapes and text bodies join it with the DrawingML model.
#pragma once

#include <cstdint>

#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren::Xml {
class AnyXmlReader;
}
namespace Quiren::Tarnel {
class IWarningCallback;
}
namespace Quiren::Tarnel::Drawing::Core::Dml {

class DmlRawMarkup;

class DmlReaderBase {
public:
    // The XML reader and the callback (null: warnings go nowhere) are borrowed for the read.
    DmlReaderBase(Xml::AnyXmlReader& xml, IWarningCallback* warningCallback) noexcept
        : xml_(xml), warningCallback_(warningCallback) {}
    DmlReaderBase(const DmlReaderBase&) = delete;
    DmlReaderBase& operator=(const DmlReaderBase&) = delete;
    virtual ~DmlReaderBase() = default;

    // "Tag or attribute with name '{0}' is unexpected." (UnexpectedContent, DrawingML) naming the
    // current node's local name, an attribute's when the reader stands on one.
    void WarnUnexpected();
    // "Tag with name '{0}' is not supported." (DataLoss, DrawingML) naming the current element,
    // or the name given.
    void WarnNotSupported();
    void WarnNotSupported(const String& name);
    // The same warnings, then the element is skipped with its content.
    void WarnUnexpectedAndIgnoreElement();
    void WarnNotSupportedAndIgnoreElement();

protected:
    [[nodiscard]] Xml::AnyXmlReader& Xml() const noexcept { return xml_; }
    // The child loop over the element at `parentDepth` (see AnyXmlReader::ElementDepth): true on
    // each child element, also after ReadSourceMarkup left the reader on the next one.
    bool ReadChild(int32_t parentDepth);
    // The current element and its content as self-contained markup; the reader moves past it, and
    // the next ReadChild knows. Each holder made is pinned for the process when `immortal` is set
    // (the reader fills a theme shared by every thread). Markup the copy cannot carry (a
    // processing instruction inside) draws the not-supported warning and gives null.
    [[nodiscard]] Ref<DmlRawMarkup> ReadSourceMarkup(bool immortal = false);
    // Whether the current `extLst` holds an element; warns it is not supported when it does and
    // skips it either way.
    void SkipExtensionList();

private:
    Xml::AnyXmlReader& xml_;
    IWarningCallback* warningCallback_ = nullptr;  // not owned
    // ReadSourceMarkup moved the reader onto the node after the element it read.
    bool movedPastElement_ = false;
};

}  // namespace Quiren::Tarnel::Drawing::Core::Dml
