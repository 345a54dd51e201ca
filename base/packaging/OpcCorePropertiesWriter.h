// Writes the core-properties document (title, creator, dates, ...) of a package into a builder.
#pragma once

#include "base/core/DateTime.h"
#include "base/core/String.h"

namespace Quiren::Xml {
class AnyXmlBuilder;
}

namespace Quiren::OpcPackaging {

class OpcCorePropertiesWriter {
public:
    OpcCorePropertiesWriter() = delete;

    // Texts may be null: an optional element is written only when its text has characters, a date
    // only when its year is 2 or later; cp:revision is always written.
    static void Write(Xml::AnyXmlBuilder& builder, const String& title, const String& subject,
                      const String& creator, const String& keywords, const String& description,
                      const String& lastModifiedBy, const String& revision, DateTime lastPrinted,
                      DateTime created, DateTime modified, const String& category,
                      const String& contentStatus, const String& language, const String& version);
};

}  // namespace Quiren::OpcPackaging
