#include "base/xml/AnyXmlReader.h"

#include <string>

#include "base/core/Exceptions.h"
#include "base/platform/FormatterPal.h"
#include "base/xml/XmlUtilPal.h"

namespace Quiren::Xml {

namespace {

using Common::FormatterPal;

int32_t XmlToInt(const String& text) {
    return FormatterPal::XmlToInt(text);
}
uint32_t XmlToUInt(const String& text) {
    return FormatterPal::XmlToUInt(text);
}
double ParseDouble(const String& text) {
    return FormatterPal::ParseDouble(text);
}

bool IsTextLike(XmlNodeType type) {
    return type == XmlNodeType::Text || type == XmlNodeType::CDATA || type == XmlNodeType::Whitespace ||
           type == XmlNodeType::SignificantWhitespace;
}

bool Has(ChildNodeKinds kinds, ChildNodeKinds bit) {
    return (static_cast<int32_t>(kinds) & static_cast<int32_t>(bit)) != 0;
}

}  // namespace

AnyXmlReader::AnyXmlReader(XmlPullReader::ReadFunction source, bool moveToContent, bool qualifiedNames)
    : reader_(std::make_unique<XmlPullReader>(std::move(source))), qualifiedNames_(qualifiedNames) {
    if (moveToContent) {
        while (reader_->Read() && reader_->NodeType() != XmlNodeType::Element) {
        }
    }
}

namespace {

XmlPullReader::ReadFunction ReaderOf(const Ref<Stream>& stream) {
    if (!stream)
        throw ArgumentNullException(u"stream");
    stream->SetPosition(0);
    return [stream](char* buffer, int32_t size) {
        return stream->Read(
            std::span<uint8_t>(reinterpret_cast<uint8_t*>(buffer), static_cast<size_t>(size)));
    };
}

}  // namespace

AnyXmlReader::AnyXmlReader(const Ref<Stream>& stream, bool moveToContent, bool qualifiedNames)
    : AnyXmlReader(ReaderOf(stream), moveToContent, qualifiedNames) {
    underlyingStream_ = stream;
}

AnyXmlReader::AnyXmlReader(std::string_view bytes, bool moveToContent, bool qualifiedNames)
    : reader_(std::make_unique<XmlPullReader>(bytes)), qualifiedNames_(qualifiedNames) {
    if (moveToContent) {
        while (reader_->Read() && reader_->NodeType() != XmlNodeType::Element) {
        }
    }
}

AnyXmlReader::AnyXmlReader(const String& xmlText, const std::map<String, String>* namespaces,
                           bool qualifiedNames)
    : reader_(std::make_unique<XmlPullReader>(xmlText, namespaces)), qualifiedNames_(qualifiedNames) {
    // Content here is the first element, or text when the fragment is only text.
    while (reader_->Read()) {
        XmlNodeType type = reader_->NodeType();
        if (type == XmlNodeType::Element || type == XmlNodeType::Text || type == XmlNodeType::CDATA ||
            type == XmlNodeType::EntityReference || type == XmlNodeType::EndElement) {
            break;
        }
    }
}

AnyXmlReader::~AnyXmlReader() = default;

std::string_view AnyXmlReader::ComparedNameUtf8() const {
    return qualifiedNames_ ? reader_->NameUtf8() : reader_->LocalNameUtf8();
}

bool AnyXmlReader::ReadChildWithTextValues(const String& parentName, ChildNodeKinds kinds) {
    reader_->MoveToElement();
    std::string parent = parentName.ToUtf8();
    if (reader_->NodeType() == XmlNodeType::Element && reader_->IsEmptyElement() &&
        ComparedNameUtf8() == parent) {
        return false;
    }
    while (reader_->Read()) {
        switch (reader_->NodeType()) {
            case XmlNodeType::Element:
                return true;
            case XmlNodeType::Text:
            case XmlNodeType::CDATA:
                if (Has(kinds, ChildNodeKinds::Text))
                    return true;
                break;
            case XmlNodeType::EntityReference:
                if (Has(kinds, ChildNodeKinds::EntityReference))
                    return true;
                break;
            case XmlNodeType::ProcessingInstruction:
                if (Has(kinds, ChildNodeKinds::ProcessingInstruction))
                    return true;
                break;
            case XmlNodeType::Whitespace:
                if (Has(kinds, ChildNodeKinds::Whitespace))
                    return true;
                break;
            case XmlNodeType::SignificantWhitespace:
                if (Has(kinds, ChildNodeKinds::SignificantWhitespace))
                    return true;
                break;
            case XmlNodeType::EndElement:
                if (ComparedNameUtf8() == parent)
                    return false;
                break;
            default:
                break;
        }
    }
    return false;
}

bool AnyXmlReader::ReadChildAtDepth(int32_t parentDepth) {
    reader_->MoveToElement();
    if (reader_->NodeType() == XmlNodeType::Element && reader_->IsEmptyElement() &&
        reader_->Depth() == parentDepth)
        return false;
    while (reader_->Read()) {
        if (reader_->NodeType() == XmlNodeType::Element)
            return true;
        if (reader_->NodeType() == XmlNodeType::EndElement && reader_->Depth() <= parentDepth)
            return false;
    }
    return false;
}

bool AnyXmlReader::IgnoreElement() {
    reader_->MoveToElement();
    if (reader_->NodeType() != XmlNodeType::Element || reader_->IsEmptyElement())
        return true;
    int32_t depth = reader_->Depth();
    while (reader_->Read()) {
        if (reader_->NodeType() == XmlNodeType::EndElement && reader_->Depth() == depth)
            break;
    }
    return true;
}

bool AnyXmlReader::IsEndElement(const String& name) const {
    return reader_->NodeType() == XmlNodeType::EndElement && ComparedNameUtf8() == name.ToUtf8();
}

bool AnyXmlReader::ReadNextNode() {
    reader_->MoveToElement();
    while (reader_->Read()) {
        XmlNodeType type = reader_->NodeType();
        if (type != XmlNodeType::Whitespace && type != XmlNodeType::SignificantWhitespace)
            return true;
    }
    return false;
}

bool AnyXmlReader::MoveToNextAttribute(bool skipNamespaceDeclarations) {
    while (true) {
        bool moved = reader_->NodeType() == XmlNodeType::Attribute ? reader_->MoveToNextAttribute()
                                                                   : reader_->MoveToFirstAttribute();
        if (!moved)
            return false;
        if (!skipNamespaceDeclarations || reader_->Prefix() != u"xmlns")
            return true;
    }
}

bool AnyXmlReader::FindAttribute(const String& name) {
    std::string wanted = name.ToUtf8();
    reader_->MoveToElement();
    while (MoveToNextAttribute(false)) {
        if (ComparedNameUtf8() == wanted)
            return true;
    }
    reader_->MoveToElement();
    return false;
}

String AnyXmlReader::ReadAttribute(const String& name, const String& defaultValue) {
    if (!FindAttribute(name))
        return defaultValue;
    String value = reader_->Value();
    reader_->MoveToElement();
    return value;
}

int32_t AnyXmlReader::ReadIntAttribute(const String& name, int32_t defaultValue) {
    String value = ReadAttribute(name, String());
    return value.IsNull() ? defaultValue : XmlToInt(value);
}

uint32_t AnyXmlReader::ReadUIntAttribute(const String& name, uint32_t defaultValue) {
    String value = ReadAttribute(name, String());
    return value.IsNull() ? defaultValue : XmlToUInt(value);
}

double AnyXmlReader::ReadDoubleAttribute(const String& name, double defaultValue) {
    String value = ReadAttribute(name, String());
    return value.IsNull() ? defaultValue : ParseDouble(value);
}

bool AnyXmlReader::ReadBoolAttribute(const String& name, bool defaultValue) {
    String value = ReadAttribute(name, String());
    return value.IsNull() ? defaultValue : ConvertToBool(value);
}

Guid AnyXmlReader::ReadGuidAttribute(const String& name, Guid defaultValue) {
    String value = ReadAttribute(name, String());
    return value.IsEmpty() ? defaultValue : Guid::Parse(value);
}

bool AnyXmlReader::ConvertToBool(const String& text) noexcept {
    return text == u"1" || text == u"true" || text == u"t";
}

int32_t AnyXmlReader::ValueAsInt() const {
    return XmlToInt(Value());
}

uint32_t AnyXmlReader::ValueAsUInt() const {
    return XmlToUInt(Value());
}

double AnyXmlReader::ValueAsDouble() const {
    return ParseDouble(Value());
}

int32_t AnyXmlReader::ValueAsTruncatedInt() const {
    int64_t value = FormatterPal::ParseInt64(Value());
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value)));
}

String AnyXmlReader::ReadString() {
    reader_->MoveToElement();
    if (reader_->NodeType() == XmlNodeType::Element) {
        if (reader_->IsEmptyElement() || !reader_->Read())
            return String::Empty();
    }
    String first;
    std::u16string more;
    bool several = false;
    while (!reader_->IsEof() && IsTextLike(reader_->NodeType())) {
        if (first.IsNull()) {
            first = reader_->Value();
        } else {
            if (!several)
                more.assign(first.View());
            several = true;
            more.append(reader_->Value().View());
        }
        if (!reader_->Read())
            break;
    }
    if (several)
        return String(more);
    return first.IsNull() ? String::Empty() : first;
}

String AnyXmlReader::ReadStringConvertSpecialCharacters(bool removeCarriageReturns) {
    String text = ReadString();
    if (removeCarriageReturns)
        text = text.Replace(u"\r", u"");
    if (text.IndexOf(u'_') < 0)
        return text;
    return text.Replace(u"_x000d_", u"\r")
        .Replace(u"_x000D_", u"\r")
        .Replace(u"_x000b_", u"\v")
        .Replace(u"_x000B_", u"\v");
}

int32_t AnyXmlReader::ReadStringAsInt() {
    return XmlToInt(ReadString());
}

bool AnyXmlReader::ReadStringAsBool() {
    return FormatterPal::ParseBoolTrueFalse(ReadString());
}

String AnyXmlReader::ReadOuterXml() {
    return ReadOuterXml(nullptr, nullptr);
}

String AnyXmlReader::ReadOuterXml(IXmlUpdater* namespaceUpdater,
                                  XmlTextReaderNamespaceStorage* namespaceStorage) {
    String xml = XmlUtilPal::ReadOuterXml(*reader_, namespaceUpdater, namespaceStorage);
    while (!reader_->IsEof()) {
        XmlNodeType type = reader_->NodeType();
        if (type != XmlNodeType::Whitespace && type != XmlNodeType::SignificantWhitespace &&
            type != XmlNodeType::Text && type != XmlNodeType::Comment) {
            break;
        }
        reader_->Read();
    }
    return xml;
}

std::map<String, String> AnyXmlReader::GetNameSpacesDefinedLocally() {
    std::map<String, String> result;
    reader_->MoveToElement();
    while (MoveToNextAttribute(false)) {
        if (reader_->Prefix() == u"xmlns") {
            result[reader_->LocalName()] = reader_->Value();
        } else if (reader_->Prefix().IsEmpty() && reader_->LocalName() == u"xmlns") {
            result[String::Empty()] = reader_->Value();
        }
    }
    reader_->MoveToElement();
    return result;
}

}  // namespace Quiren::Xml
