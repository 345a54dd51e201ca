#include "base/xml/XslTransform.h"

#include <libexslt/exslt.h>
#include <libxml/tree.h>
#include <libxslt/security.h>
#include <libxslt/transform.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>

#include "base/core/Exceptions.h"
#include "base/io/StreamUtil.h"
#include "base/xml/XmlDocument.h"
#include "base/xml/XmlPullReader.h"

namespace Quiren::Xml {

namespace {

void InitializeXslt() {
    static std::once_flag once;
    std::call_once(once, [] { exsltRegisterAll(); });
}

void KeepFirstTransformError(void* data, const char* format, ...) {
    auto* message = static_cast<std::string*>(data);
    if (!message->empty())
        return;
    char buffer[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    *message = buffer;
    while (!message->empty() && (message->back() == '\n' || message->back() == ' '))
        message->pop_back();
    if (message->empty())
        *message = "XSLT error";
}

// Nothing may be written, created, or read from files or the network.
struct SecurityPrefs {
    xsltSecurityPrefsPtr prefs = xsltNewSecurityPrefs();
    SecurityPrefs() {
        if (!prefs)
            throw OutOfMemoryException();
        for (xsltSecurityOption option :
             {XSLT_SECPREF_READ_FILE, XSLT_SECPREF_WRITE_FILE, XSLT_SECPREF_CREATE_DIRECTORY,
              XSLT_SECPREF_READ_NETWORK, XSLT_SECPREF_WRITE_NETWORK}) {
            xsltSetSecurityPrefs(prefs, option, xsltSecurityForbid);
        }
    }
    ~SecurityPrefs() { xsltFreeSecurityPrefs(prefs); }
};

}  // namespace

XslTransform::~XslTransform() {
    if (stylesheet_)
        xsltFreeStylesheet(stylesheet_);
}

void XslTransform::Load(std::string_view stylesheet) {
    InitializeXslt();
    std::unique_ptr<XmlDocument> document = XmlDocument::Load(stylesheet, true);
    xsltStylesheetPtr compiled = xsltParseStylesheetDoc(document->Handle());
    if (!compiled)
        throw XmlException(u"The XSLT stylesheet could not be compiled.");
    // The stylesheet owns the document from here on.
    static_cast<void>(document->Release());
    if (stylesheet_)
        xsltFreeStylesheet(stylesheet_);
    stylesheet_ = compiled;
}

std::string XslTransform::Transform(std::string_view input) const {
    if (!stylesheet_)
        throw InvalidOperationException(u"No stylesheet was loaded.");
    std::unique_ptr<XmlDocument> document = XmlDocument::Load(input, true);
    SecurityPrefs security;
    xsltTransformContextPtr context = xsltNewTransformContext(stylesheet_, document->Handle());
    if (!context)
        throw OutOfMemoryException();
    std::string error;
    xsltSetTransformErrorFunc(context, &error, KeepFirstTransformError);
    xsltSetCtxtSecurityPrefs(security.prefs, context);
    xmlDocPtr result =
        xsltApplyStylesheetUser(stylesheet_, document->Handle(), nullptr, nullptr, nullptr, context);
    bool failed = !result || !error.empty() || context->state != XSLT_STATE_OK;
    xsltFreeTransformContext(context);
    if (failed) {
        if (result)
            xmlFreeDoc(result);
        throw XmlException(
            String::FromUtf8(error.empty() ? std::string("The XSLT transformation failed.") : error));
    }
    xmlChar* bytes = nullptr;
    int size = 0;
    int saved = xsltSaveResultToString(&bytes, &size, result, stylesheet_);
    xmlFreeDoc(result);
    std::string output;
    if (bytes)
        output.assign(reinterpret_cast<const char*>(bytes), static_cast<size_t>(size));
    xmlFree(bytes);
    if (saved < 0)
        throw XmlException(u"The XSLT result could not be written.");
    return output;
}

void XslTransform::Load(Stream& stylesheet) {
    ByteArray bytes = IO::StreamUtil::CopyStreamToByteArray(&stylesheet);
    Load(std::string_view(reinterpret_cast<const char*>(bytes.Data()), static_cast<size_t>(bytes.Length())));
}

void XslTransform::TransformTo(Stream& input, Stream& output) const {
    ByteArray bytes = IO::StreamUtil::CopyStreamToByteArray(&input);
    std::string result = Transform(
        std::string_view(reinterpret_cast<const char*>(bytes.Data()), static_cast<size_t>(bytes.Length())));
    output.Write(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(result.data()), result.size()));
    output.SetPosition(0);
}

Ref<MemoryStream> XslTransform::Transform(Stream& input) const {
    Ref<MemoryStream> output = MemoryStream::Create();
    TransformTo(input, *output);
    return output;
}

}  // namespace Quiren::Xml
