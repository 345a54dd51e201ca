// Reads the connector rules of the shape layout held by "shapeDefaults" and "hdrShapeDefaults":
// which two shapes each connector joins and at which connection sites.
//
// Unknown elements are skipped with the reader's warning; an unknown "proxy" attribute draws the
// warning "Tag with name '{0}' is not supported." (MinorFormattingLoss, DrawingML). A rule that
// lacks its start or its end reference is dropped silently.
#pragma once

#include <map>
#include <string>

#include "base/core/Object.h"
#include "drawing/shapes/ConnectorRule.h"

namespace Quiren::Tarnel::WordML {

class NrxXmlReader;

class NrxShapeDefaultsReader {
public:
    NrxShapeDefaultsReader() = delete;

    // On "shapeDefaults" or "hdrShapeDefaults": each rule goes into `rules` under its connector
    // reference ("idref"); the first rule read for a connector is kept.
    static void Read(NrxXmlReader& xml, std::map<std::u16string, Ref<Drawing::ConnectorRule>>& rules);

private:
    static void ReadRules(NrxXmlReader& xml, std::map<std::u16string, Ref<Drawing::ConnectorRule>>& rules);
    static void ReadRule(NrxXmlReader& xml, std::map<std::u16string, Ref<Drawing::ConnectorRule>>& rules);
    static void ReadProxy(NrxXmlReader& xml, Drawing::ConnectorRule& rule);
};

}  // namespace Quiren::Tarnel::WordML
