#include "base/xml/XmlParseInternal.h"

#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/tree.h>

#include <climits>
#include <mutex>
#include <string>
#include <unordered_map>

#include "base/core/Format.h"
#include "base/xml/XmlPullReader.h"

namespace Quiren::Xml::Detail {

namespace {

// UTF-16 prologs are scanned through their low bytes.
std::string AsciiProjection(std::string_view bytes) {
    bool utf16le = bytes.starts_with("\xFF\xFE") || bytes.starts_with(std::string_view("<\0?\0", 4));
    bool utf16be = bytes.starts_with("\xFE\xFF") || bytes.starts_with(std::string_view("\0<\0?", 4));
    if (!utf16le && !utf16be)
        return std::string(bytes);
    std::string projection;
    for (size_t i = utf16le ? 0 : 1; i < bytes.size(); i += 2)
        projection.push_back(bytes[i]);
    if (projection.size() > 0 && static_cast<unsigned char>(projection[0]) >= 0xFE)
        projection.erase(0, 1);
    return projection;
}

std::unordered_map<void*, EntityResolver>& Resolvers() {
    thread_local std::unordered_map<void*, EntityResolver> resolvers;
    return resolvers;
}

// Nothing is ever loaded from a file or the network; only a registered resolver supplies bytes.
xmlParserInputPtr LoadExternalEntity(const char* url, const char* id, xmlParserCtxtPtr ctxt) {
    if (!ctxt || !ctxt->_private)
        return nullptr;
    auto found = Resolvers().find(ctxt->_private);
    if (found == Resolvers().end())
        return nullptr;
    std::optional<std::string> bytes;
    try {
        bytes = found->second(String::FromUtf8(url ? url : ""), String::FromUtf8(id ? id : ""));
    } catch (...) {
        return nullptr;  // a failing resolver counts as a refusal; the parser reports the entity
    }
    if (!bytes || bytes->size() > static_cast<size_t>(INT_MAX))
        return nullptr;
    xmlParserInputBufferPtr buffer =
        xmlParserInputBufferCreateMem(bytes->data(), static_cast<int>(bytes->size()), XML_CHAR_ENCODING_NONE);
    if (!buffer)
        return nullptr;
    xmlParserInputPtr input = xmlNewIOInputStream(ctxt, buffer, XML_CHAR_ENCODING_NONE);
    if (!input)
        xmlFreeParserInputBuffer(buffer);
    return input;
}

}  // namespace

void InitializeLibxml() {
    static std::once_flag once;
    std::call_once(once, [] {
        xmlInitParser();
        xmlSetExternalEntityLoader(LoadExternalEntity);
    });
}

ResolverScope::ResolverScope(void* owner, EntityResolver resolver) : owner_(owner) {
    Resolvers()[owner] = std::move(resolver);
}

ResolverScope::~ResolverScope() {
    Resolvers().erase(owner_);
}

PrologVerdict ScanProlog(std::string_view bytes) {
    std::string projection = AsciiProjection(bytes);
    std::string_view p = projection;
    size_t i = 0;
    if (p.starts_with("\xEF\xBB\xBF"))
        i = 3;
    while (true) {
        while (i < p.size() && (p[i] == ' ' || p[i] == '\t' || p[i] == '\r' || p[i] == '\n'))
            ++i;
        if (i + 4 > p.size())
            return PrologVerdict::NeedMore;
        std::string_view rest = p.substr(i);
        if (rest[0] != '<')
            return PrologVerdict::HasDeclarations;  // malformed: keep the limits
        size_t end;
        if (rest.starts_with("<?")) {
            end = rest.find("?>");
            if (end == std::string_view::npos)
                return PrologVerdict::NeedMore;
            i += end + 2;
        } else if (rest.starts_with("<!--")) {
            end = rest.find("-->", 4);
            if (end == std::string_view::npos)
                return PrologVerdict::NeedMore;
            i += end + 3;
        } else if (rest[1] == '!') {
            return PrologVerdict::HasDeclarations;
        } else {
            return PrologVerdict::Plain;
        }
    }
}

void CheckTreeDepth(xmlNode* root) {
    if (!root)
        return;
    int depth = 0;
    xmlNode* node = root;
    while (true) {
        if (node->children && node->type == XML_ELEMENT_NODE) {
            node = node->children;
            if (++depth > kMaxElementDepth) {
                throw XmlException(
                    Format(u"The document nests elements deeper than {0} levels.", kMaxElementDepth));
            }
            continue;
        }
        while (node != root && !node->next) {
            node = node->parent;
            --depth;
        }
        if (node == root)
            return;
        node = node->next;
    }
}

}  // namespace Quiren::Xml::Detail
