#include "formats/wordml/NrxShapeDefaultsReader.h"

#include "base/core/Format.h"
#include "base/platform/FormatterPal.h"
#include "formats/wordml/NrxXmlReader.h"

namespace Quiren::Tarnel::WordML {

void NrxShapeDefaultsReader::Read(NrxXmlReader& xml,
                                  std::map<std::u16string, Ref<Drawing::ConnectorRule>>& rules) {
    const String parent = xml.LocalName();
    while (xml.ReadChild(parent)) {
        if (xml.LocalName() != u"shapelayout") {
            (void)xml.IgnoreElement();
            continue;
        }
        while (xml.ReadChild(u"shapelayout")) {
            const String local = xml.LocalName();
            if (local == u"rules")
                ReadRules(xml, rules);
            else if (local == u"idmap")
                xml.IgnoreElementNoWarn();
            else
                (void)xml.IgnoreElement();
        }
    }
}

void NrxShapeDefaultsReader::ReadRules(NrxXmlReader& xml,
                                       std::map<std::u16string, Ref<Drawing::ConnectorRule>>& rules) {
    while (xml.ReadChild(u"rules")) {
        if (xml.LocalName() == u"r")
            ReadRule(xml, rules);
        else
            (void)xml.IgnoreElement();
    }
}

void NrxShapeDefaultsReader::ReadRule(NrxXmlReader& xml,
                                      std::map<std::u16string, Ref<Drawing::ConnectorRule>>& rules) {
    auto rule = MakeRef<Drawing::ConnectorRule>();
    const String idref = xml.ReadAttribute(u"idref", String(u""));
    while (xml.ReadChild(u"r")) {
        if (xml.LocalName() == u"proxy") {
            ReadProxy(xml, *rule);
            xml.IgnoreElementNoWarn();
        } else {
            (void)xml.IgnoreElement();
        }
    }
    if (!rule->StartShapeRef().IsEmpty() && !rule->EndShapeRef().IsEmpty())
        rules.emplace(idref.ToU16String(), std::move(rule));
}

void NrxShapeDefaultsReader::ReadProxy(NrxXmlReader& xml, Drawing::ConnectorRule& rule) {
    // The attributes describe the end until "start" names the start; their order matters.
    bool isStart = false;
    xml.MoveToElement();
    while (xml.MoveToNextAttribute()) {
        if (xml.Name() == u"xmlns")
            continue;
        const String local = xml.LocalName();
        if (local == u"start")
            isStart = true;
        else if (local == u"end")
            isStart = false;
        else if (local == u"idref")
            isStart ? rule.SetStartShapeRef(xml.Value()) : rule.SetEndShapeRef(xml.Value());
        else if (local == u"connectloc") {
            const int32_t site = Common::FormatterPal::XmlToInt(xml.Value());
            isStart ? rule.SetStartConnectionSite(site) : rule.SetEndConnectionSite(site);
        } else
            xml.Warn(WarningType::MinorFormattingLoss, WarningSource::DrawingML,
                     Format(u"Tag with name '{0}' is not supported.", local));
    }
    xml.MoveToElement();
}

}  // namespace Quiren::Tarnel::WordML
