// Rewrites the namespaces of copied DrawingML markup between their transitional and strict forms,
// for markup kept as read and written into a package of the other vocabulary. URIs outside the
// package vocabularies pass unchanged.
//
// It sits beside the namespace table it reads, which the DrawingML folders below cannot reach.
#pragma once

#include "base/xml/IXmlUpdater.h"

namespace Quiren::Tarnel::WordML {

class DmlIsoStrictXmlUpdater final : public Xml::IXmlUpdater {
public:
    explicit DmlIsoStrictXmlUpdater(bool toStrict) noexcept : toStrict_(toStrict) {}

    [[nodiscard]] String ReplaceNamespace(const String& namespaceUri) override;
    // The markup (one element) with every namespace declaration it holds converted.
    [[nodiscard]] String Convert(const String& markup);

private:
    bool toStrict_ = false;
};

}  // namespace Quiren::Tarnel::WordML
