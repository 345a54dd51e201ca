#include "base/xml/XmlDocument.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>

#include <climits>

#include "base/xml/XmlParseInternal.h"
#include "base/xml/XmlPullReader.h"

namespace Quiren::Xml {

namespace {

void KeepFirstError(void* context, xmlErrorPtr error) {
    auto* ctxt = static_cast<xmlParserCtxtPtr>(context);
    auto* message = static_cast<std::string*>(ctxt->_private);
    if (!error || error->level < XML_ERR_ERROR || !message->empty())
        return;
    *message = error->message ? error->message : "XML error";
    while (!message->empty() && (message->back() == '\n' || message->back() == ' '))
        message->pop_back();
    *message += " Line " + std::to_string(error->line) + ", position " + std::to_string(error->int2) + ".";
}

}  // namespace

XmlDocument::~XmlDocument() {
    if (doc_)
        xmlFreeDoc(doc_);
}

std::unique_ptr<XmlDocument> XmlDocument::Load(std::string_view bytes, bool preserveWhitespace) {
    Detail::InitializeLibxml();
    if (bytes.size() > static_cast<size_t>(INT_MAX))
        throw XmlException(u"The XML document is too large.");
    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    if (!ctxt)
        throw OutOfMemoryException();
    std::string error;
    ctxt->_private = &error;
    ctxt->sax->serror = KeepFirstError;
    int options = XML_PARSE_NONET | XML_PARSE_COMPACT;
    if (!preserveWhitespace)
        options |= XML_PARSE_NOBLANKS;
    if (Detail::ScanProlog(bytes) == Detail::PrologVerdict::Plain)
        options |= XML_PARSE_HUGE;
    xmlDocPtr doc =
        xmlCtxtReadMemory(ctxt, bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr, options);
    xmlFreeParserCtxt(ctxt);
    if (!doc || !error.empty()) {
        if (doc)
            xmlFreeDoc(doc);
        throw XmlException(String::FromUtf8(error.empty()
                                                ? std::string_view("The XML document could not be loaded.")
                                                : std::string_view(error)));
    }
    auto document = std::make_unique<XmlDocument>(doc, preserveWhitespace);
    Detail::CheckTreeDepth(xmlDocGetRootElement(doc));
    return document;
}

std::unique_ptr<XmlDocument> XmlDocument::Load(const String& xmlText, bool preserveWhitespace) {
    // The text is handed over as UTF-8, so a declaration naming another encoding must not apply.
    std::string utf8 = xmlText.ToUtf8();
    std::string_view view = utf8;
    size_t start = view.find_first_not_of(" \t\r\n");
    std::string_view rest = start == std::string_view::npos ? std::string_view() : view.substr(start);
    if (rest.size() > 5 && rest.starts_with("<?xml") &&
        std::string_view(" \t\r\n?").find(rest[5]) != std::string_view::npos) {
        size_t end = view.find("?>", start);
        if (end != std::string_view::npos)
            utf8.erase(0, end + 2);
    }
    return Load(std::string_view(utf8), preserveWhitespace);
}

XmlNode* XmlDocument::DocumentElement() const {
    return xmlDocGetRootElement(doc_);
}

}  // namespace Quiren::Xml
