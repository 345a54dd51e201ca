// A small document whose paragraph takes field characters, for the field tests.
#pragma once

#include "fields/core/FieldEnd.h"
#include "fields/core/FieldSeparator.h"
#include "fields/core/FieldStart.h"
#include "model/nodes/NodeTestUtil.h"

namespace Quiren::Tarnel::Testing {

// Field characters appended to the small document's paragraph.
struct FieldTestDocument : SmallDocument {
    Fields::FieldStart* Start(Fields::FieldType type = Fields::FieldType::FieldNone) {
        return paragraph->AppendChildForLoad(MakeRef<Fields::FieldStart>(doc.Get(), type));
    }
    Fields::FieldSeparator* Separator(Fields::FieldType type = Fields::FieldType::FieldNone) {
        return paragraph->AppendChildForLoad(MakeRef<Fields::FieldSeparator>(doc.Get(), type));
    }
    Fields::FieldEnd* End(Fields::FieldType type = Fields::FieldType::FieldNone, bool hasSeparator = true) {
        return paragraph->AppendChildForLoad(MakeRef<Fields::FieldEnd>(doc.Get(), type, hasSeparator));
    }
    // A whole field: start, code run, separator, result run, end.
    Fields::FieldStart* AddField(Fields::FieldType type, const String& code, const String& result) {
        Fields::FieldStart* start = Start(type);
        AddRun(code);
        Separator(type);
        AddRun(result);
        End(type);
        return start;
    }
};

}  // namespace Quiren::Tarnel::Testing
