// A scope in which content controls mapped to custom XML do not write their values back.
#pragma once

#include "model/nodes/DocumentBase.h"

namespace Quiren::Tarnel::Markup {

class SuspendMappedCustomXmlUpdateDocument {
public:
    // `document` is borrowed and must outlive the scope.
    explicit SuspendMappedCustomXmlUpdateDocument(DocumentBase* document) noexcept : document_(document) {
        document_->SuspendMappedCustomXmlUpdate();
    }
    ~SuspendMappedCustomXmlUpdateDocument() { document_->ResumeMappedCustomXmlUpdate(); }
    SuspendMappedCustomXmlUpdateDocument(const SuspendMappedCustomXmlUpdateDocument&) = delete;
    SuspendMappedCustomXmlUpdateDocument& operator=(const SuspendMappedCustomXmlUpdateDocument&) = delete;

private:
    DocumentBase* document_;  // not owned; outlives the scope
};

}  // namespace Quiren::Tarnel::Markup
