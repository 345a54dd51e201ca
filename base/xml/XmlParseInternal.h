// Parser settings shared by the pull reader, the DOM loader and the XSLT processor.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/core/String.h"

namespace Quiren::Xml::Detail {

// Elements nest at most this deep. The parser itself stops caring once huge text is allowed, and
// everything that walks a tree (serialisers, XPath, XSLT, the format readers) must stay well inside
// its stack; real documents nest a few dozen levels.
constexpr int kMaxElementDepth = 2048;

// Raises XmlException when a DOM tree nests deeper than kMaxElementDepth (walked iteratively).
void CheckTreeDepth(struct _xmlNode* root);

// Initialises libxml2 once and installs an external-entity loader that never touches a file or
// the network: a DTD, entity, XInclude or XSLT document() comes only from a resolver that a reader
// registered for its own parser (ResolverScope), and is refused everywhere else.
void InitializeLibxml();

// The bytes of an external entity or DTD by system and public identifier; nothing when unknown.
using EntityResolver =
    std::function<std::optional<std::string>(const String& systemId, const String& publicId)>;

// Registers the resolver for the parser whose private pointer is `owner` on this thread.
class ResolverScope {
public:
    ResolverScope(void* owner, EntityResolver resolver);
    ResolverScope(const ResolverScope&) = delete;
    ResolverScope& operator=(const ResolverScope&) = delete;
    ~ResolverScope();

private:
    void* owner_;
};

enum class PrologVerdict { NeedMore, Plain, HasDeclarations };

// Looks at the markup before the root element: huge text nodes are allowed only when no document
// type (and so no entity declaration that could be amplified) precedes the root.
PrologVerdict ScanProlog(std::string_view bytes);

}  // namespace Quiren::Xml::Detail
