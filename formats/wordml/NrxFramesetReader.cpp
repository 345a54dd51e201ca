#include "formats/wordml/NrxFramesetReader.h"

#include <climits>

#include "base/core/Exceptions.h"
#include "base/platform/FormatterPal.h"
#include "formats/wordml/NrxDocumentReaderBase.h"
#include "formats/wordml/NrxSettingsInternal.h"
#include "formats/wordml/NrxXmlUtil.h"
#include "model/framesets/Frameset.h"

namespace Quiren::Tarnel::WordML {

namespace {

using Framesets::Frameset;

int32_t ToFramesetLayoutType(const String& token) {
    if (token == u"rows")
        return 0;
    if (token == u"cols")
        return 1;
    return -1;
}

int32_t ToFrameScrollType(const String& token) {
    if (token == u"auto")
        return 0;
    if (token == u"on")
        return 1;
    if (token == u"off")
        return 2;
    throw InvalidOperationException(Format(u"Invalid scroll type value {0}.", token));
}

// A flag is on when its value is missing, empty or an on value.
bool IsFramesetFlagOn(NrxXmlReader& xml) {
    return xml.ReadBoolVal();
}

Ref<Frameset> AppendChildFrameset(Frameset& parent) {
    auto child = MakeRef<Frameset>();
    parent.ChildFramesets()->Add(child);
    return child;
}

}  // namespace

void NrxFramesetReader::Read(NrxDocumentReaderBase& reader, Frameset& frameset, bool isDocx) {
    NrxXmlReader& xml = reader.XmlReader();
    while (xml.ReadChild(u"frameset")) {
        const String local = xml.LocalName();
        if (local == u"framesetSplitbar") {
            ReadSplitbar(reader, frameset);
            continue;
        }
        if (local == u"frame") {
            ReadFrame(reader, *AppendChildFrameset(frameset), isDocx);
            continue;
        }
        if (local == u"frameset") {
            NrxDocumentReaderBase::NestingGuard guard(reader);
            Read(reader, *AppendChildFrameset(frameset), isDocx);
            continue;
        }
        if (local == u"frameLayout")
            frameset.SetLayoutType(ToFramesetLayoutType(xml.ReadVal()));
        else if (local == u"sz")
            ReadSize(reader, frameset);
        else if (local == u"title")
            frameset.SetTitle(TextOrEmpty(xml.ReadVal()));
        else {
            (void)xml.IgnoreElement();
            continue;
        }
        xml.IgnoreElementNoWarn();
    }
}

void NrxFramesetReader::ReadFrame(NrxDocumentReaderBase& reader, Frameset& frame, bool isDocx) {
    NrxXmlReader& xml = reader.XmlReader();
    while (xml.ReadChild(u"frame")) {
        const String local = xml.LocalName();
        if (local == u"sz")
            ReadSize(reader, frame);
        else if (local == u"marH")
            frame.SetMarginX(xml.ReadIntVal());
        else if (local == u"marV")
            frame.SetMarginY(xml.ReadIntVal());
        else if (local == u"name")
            frame.SetName(TextOrEmpty(xml.ReadVal()));
        else if (local == u"title")
            frame.SetTitle(TextOrEmpty(xml.ReadVal()));
        else if (local == u"longDesc") {
            // Passed over silently.
        } else if (local == u"scrollbar")
            frame.SetScrollType(ToFrameScrollType(xml.ReadVal()));
        else if (local == u"linkedToFile")
            frame.SetIsFrameLinkToFile(IsFramesetFlagOn(xml));
        else if (local == u"sourceFileName") {
            const String source = isDocx ? reader.GetRelationshipTarget(xml.ReadId()) : xml.ReadVal();
            frame.SetFrameDefaultUrlInternal(TextOrEmpty(source));
        } else if (local == u"noResizeAllowed")
            frame.SetNoResize(IsFramesetFlagOn(xml));
        else {
            (void)xml.IgnoreElement();
            continue;
        }
        xml.IgnoreElementNoWarn();
    }
}

void NrxFramesetReader::ReadSplitbar(NrxDocumentReaderBase& reader, Frameset& frameset) {
    NrxXmlReader& xml = reader.XmlReader();
    while (xml.ReadChild(u"framesetSplitbar")) {
        const String local = xml.LocalName();
        if (local == u"flatBorders") {
            if (IsFramesetFlagOn(xml))
                frameset.SetFramesetBorderType(1);
        } else if (local == u"noBorder") {
            if (IsFramesetFlagOn(xml))
                frameset.SetFramesetBorderType(0);
        } else if (local == u"color")
            frameset.SetFramesetBorderColor(
                static_cast<Quiren::Drawing::Color>(NrxXmlUtil::XmlToColor(xml.ReadVal())));
        else if (local == u"w")
            frameset.SetFramesetBorderWidth(xml.ReadValAsTwips(reader.ComplianceInfo()));
        else {
            (void)xml.IgnoreElement();
            continue;
        }
        xml.IgnoreElementNoWarn();
    }
}

void NrxFramesetReader::ReadSize(NrxDocumentReaderBase& reader, Frameset& frameset) {
    const String value = reader.XmlReader().ReadVal();
    if (String::IsNullOrEmpty(value))
        return;
    const std::u16string_view text = value.View();
    frameset.SetDividerPositionType(text.ends_with(u'%')   ? FramesetSize::kPercent
                                    : text.ends_with(u'*') ? FramesetSize::kRelative
                                                           : FramesetSize::kAbsolute);
    const size_t first = text.find_first_not_of(u"*%");
    const size_t last = text.find_last_not_of(u"*%");
    const String number =
        first == std::u16string_view::npos ? String(u"") : String(text.substr(first, last - first + 1));
    frameset.SetDividerPositionValue(Common::FormatterPal::TryParseInt(number));
}

}  // namespace Quiren::Tarnel::WordML
