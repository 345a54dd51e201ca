// The value conversions the three document properties readers share. The properties parts are
// read with the plain XML reader: their elements are matched by local name in any namespace.
#pragma once

#include "base/core/DateTime.h"
#include "base/core/String.h"

namespace Quiren::Xml {
class AnyXmlReader;
}

namespace Quiren::Tarnel::Docx::PropertiesReading {

// The text of the current element; the reader ends on the element's end tag (or stays on it when
// it is empty), so child elements inside the text are passed over with it.
String ReadText(Xml::AnyXmlReader& xml);
// The text with "_x000D_" as a carriage return and "_x000B_" as a vertical tab; with
// `removeCarriageReturns` the carriage returns already in the text go first.
String ReadSpecialText(Xml::AnyXmlReader& xml, bool removeCarriageReturns);
// The text read as an invariant floating-point number and truncated toward zero; 0 when it is no
// number or lies outside the 32-bit range.
int32_t ToInteger(const String& text);
// An invariant date-time, in universal time when the text gives a zone; the smallest date-time
// when it does not read.
DateTime ToDateTime(const String& text);

}  // namespace Quiren::Tarnel::Docx::PropertiesReading
