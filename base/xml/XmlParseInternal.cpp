#include "base/xml/XmlParseInternal.h"

#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/tree.h>

#include <mutex>
#include <string>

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

// Nothing is ever loaded from outside: not a DTD, not an entity, not an XSLT document().
xmlParserInputPtr RefuseExternalEntity(const char*, const char*, xmlParserCtxtPtr) {
    return nullptr;
}

}  // namespace

void InitializeLibxml() {
    static std::once_flag once;
    std::call_once(once, [] {
        xmlInitParser();
        xmlSetExternalEntityLoader(RefuseExternalEntity);
    });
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
