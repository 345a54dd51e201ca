// Parser settings shared by the pull reader, the DOM loader and the XSLT processor.
#pragma once

#include <string_view>

namespace Quiren::Xml::Detail {

// Elements nest at most this deep. The parser itself stops caring once huge text is allowed, and
// everything that walks a tree (serialisers, XPath, XSLT, the format readers) must stay well inside
// its stack; real documents nest a few dozen levels.
constexpr int kMaxElementDepth = 2048;

// Raises XmlException when a DOM tree nests deeper than kMaxElementDepth (walked iteratively).
void CheckTreeDepth(struct _xmlNode* root);

// Initialises libxml2 once and installs an external-entity loader that refuses everything, so no
// DTD, entity, XInclude or XSLT document() is ever fetched from a file or the network.
void InitializeLibxml();

enum class PrologVerdict { NeedMore, Plain, HasDeclarations };

// Looks at the markup before the root element: huge text nodes are allowed only when no document
// type (and so no entity declaration that could be amplified) precedes the root.
PrologVerdict ScanProlog(std::string_view bytes);

}  // namespace Quiren::Xml::Detail
