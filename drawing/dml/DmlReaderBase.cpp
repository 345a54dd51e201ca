#include "drawing/dml/DmlReaderBase.h"

#include "base/core/Exceptions.h"
#include "base/core/Format.h"
#include "base/xml/AnyXmlReader.h"
#include "base/xml/XmlTextReaderNamespaceStorage.h"
#include "drawing/dml/format/DmlRawMarkup.h"
#include "model/warnings/IWarningCallback.h"
#include "model/warnings/WarningInfo.h"

namespace Quiren::Tarnel::Drawing::Core::Dml {
namespace {

constexpr char16_t kUnexpected[] = u"Tag or attribute with name '{0}' is unexpected.";
constexpr char16_t kNotSupported[] = u"Tag with name '{0}' is not supported.";

}  // namespace

void DmlReaderBase::WarnUnexpected() {
    if (!warningCallback_)
        return;
    warningCallback_->Warning(MakeRef<WarningInfo>(WarningType::UnexpectedContent, WarningSource::DrawingML,
                                                   Format(kUnexpected, xml_.LocalName()))
                                  .Get());
}

void DmlReaderBase::WarnNotSupported() {
    xml_.MoveToElement();
    WarnNotSupported(xml_.LocalName());
}

void DmlReaderBase::WarnNotSupported(const String& name) {
    if (!warningCallback_)
        return;
    warningCallback_->Warning(
        MakeRef<WarningInfo>(WarningType::DataLoss, WarningSource::DrawingML, Format(kNotSupported, name))
            .Get());
}

void DmlReaderBase::WarnUnexpectedAndIgnoreElement() {
    xml_.MoveToElement();
    WarnUnexpected();
    xml_.IgnoreElement();
}

void DmlReaderBase::WarnNotSupportedAndIgnoreElement() {
    WarnNotSupported();
    xml_.IgnoreElement();
}

bool DmlReaderBase::ReadChild(int32_t parentDepth) {
    if (movedPastElement_) {
        movedPastElement_ = false;
        Xml::XmlPullReader& reader = xml_.UnderlyingReader();
        if (reader.IsEof())
            return false;
        if (reader.NodeType() == Xml::XmlNodeType::Element && reader.Depth() == parentDepth + 1)
            return true;
        if (reader.NodeType() == Xml::XmlNodeType::EndElement && reader.Depth() <= parentDepth)
            return false;
    }
    return xml_.ReadChildAtDepth(parentDepth);
}

Ref<DmlRawMarkup> DmlReaderBase::ReadSourceMarkup(bool immortal) {
    xml_.MoveToElement();
    const String namespaceUri = xml_.NamespaceURI();
    // The serialiser declares the prefixes the markup uses; the default namespace an ancestor
    // declared is declared here, or unprefixed elements would leave their namespace behind.
    Xml::XmlTextReaderNamespaceStorage outer;
    const String defaultNamespace = xml_.LookupNamespace(String::Empty());
    if (!String::IsNullOrEmpty(defaultNamespace))
        outer.Namespaces()[String::Empty()] = defaultNamespace;
    const String name = xml_.LocalName();
    const int32_t depth = xml_.ElementDepth();
    const bool isEmpty = xml_.IsEmptyElement();
    String markup;
    try {
        markup = xml_.ReadOuterXml(nullptr, &outer);
    } catch (const ArgumentOutOfRangeException&) {
        // A node the copy cannot carry (a processing instruction): the element is dropped, the
        // read goes on after it.
        WarnNotSupported(name);
        Xml::XmlPullReader& reader = xml_.UnderlyingReader();
        while (!isEmpty && reader.Read()) {
            if (reader.NodeType() == Xml::XmlNodeType::EndElement && reader.Depth() == depth)
                break;
        }
        return nullptr;
    }
    movedPastElement_ = true;
    if (!immortal)
        return MakeRef<DmlRawMarkup>(markup, namespaceUri);
    auto kept =
        MakeRef<DmlRawMarkup>(String::MakeImmortal(markup.View()), String::MakeImmortal(namespaceUri.View()));
    kept->MakeImmortal();
    return kept;
}

void DmlReaderBase::SkipExtensionList() {
    const int32_t depth = xml_.ElementDepth();
    bool warned = false;
    while (ReadChild(depth)) {
        if (!warned)
            WarnNotSupported(u"extLst");
        warned = true;
        xml_.IgnoreElement();
    }
}

}  // namespace Quiren::Tarnel::Drawing::Core::Dml
