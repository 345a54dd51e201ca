#include "formats/wordml/NrxAnnotation.h"

#include <limits>

#include "base/platform/FormatterPal.h"
#include "formats/wordml/DocxDopEnum.h"
#include "formats/wordml/NrxXmlReader.h"

namespace Quiren::Tarnel::WordML {

NrxAnnotation::NrxAnnotation(NrxXmlReader& reader) {
    reader.MoveToElement();
    while (reader.MoveToNextAttribute()) {
        const String name = reader.LocalName();
        const String value = reader.Value();
        if (name == u"id")
            ReadId(reader, value);
        else if (name == u"name")
            name_ = value;
        else if (name == u"author")
            author_ = value;
        else if (name == u"initials")
            initials_ = value;
        else if (name == u"date" || name == u"createdate")
            date_ = Common::FormatterPal::XmlToDateTimeIgnoreTimeZone(value);
        else if (name == u"original")
            original_ = value;
        else if (name == u"type")
            type_ = value;
        else if (name == u"ed")
            singleUser_ = value;
        else if (name == u"edGrp")
            editorGroup_ = static_cast<EditorType>(DocxDopEnum::DocxToEditorType(value));
        else if (name == u"colFirst" || name == u"col-first")
            colFirst_ = Common::FormatterPal::XmlToInt(value);
        else if (name == u"colLast" || name == u"col-last")
            colLast_ = Common::FormatterPal::XmlToInt(value);
        else if (name == u"displacedByCustomXml")
            displacedBy_ = static_cast<DisplacedByType>(DocxDopEnum::DocxToDisplacedByType(value));
    }
    reader.MoveToElement();
}

void NrxAnnotation::ReadId(NrxXmlReader& reader, const String& text) {
    const int32_t id = Common::FormatterPal::XmlToInt(text);
    // The smallest integer (also what text that is no number gives) has no positive counterpart:
    // no identifier rather than an overflow.
    if (id == std::numeric_limits<int32_t>::min()) {
        id_ = -1;
        return;
    }
    if (id < 0)
        reader.Warn(WarningType::UnexpectedContent, WarningSource::Nrx,
                    String(u"Negative Ids are not supported by QN, Id was corrected to positive value"));
    id_ = id < 0 ? -id : id;
}

}  // namespace Quiren::Tarnel::WordML
