#include "fields/core/FieldCodeUpdater.h"

#include "base/core/StringBuilder.h"
#include "fields/core/FieldArgument.h"
#include "fields/core/FieldCodeParser.h"
#include "fields/core/FieldSwitch.h"
#include "model/nodes/NodeRange.h"

namespace Quiren::Tarnel::Fields {

String FieldCodeUpdater::EncodeArgument(const String& text, bool noQuotes, bool forceQuotes) {
    StringBuilder encoded(text.Length() + 2);
    bool hasWhiteSpace = false;
    for (char16_t c : text.View()) {
        if (c == u'\\' || FieldCodeParser::IsDoubleQuote(c))
            encoded.Append(u'\\');
        hasWhiteSpace = hasWhiteSpace || IsWhiteSpace(c);
        encoded.Append(c);
    }
    if (noQuotes || !(forceQuotes || text.IsEmpty() || hasWhiteSpace))
        return encoded.ToString();
    StringBuilder quoted(encoded.Length() + 2);
    quoted.Append(u'"').Append(encoded.View()).Append(u'"');
    return quoted.ToString();
}

namespace {

void RemoveRange(NodeRange range) {
    if (range.IsVoid())
        return;
    range.Remove();
}

}  // namespace

void FieldCodeUpdater::RemoveSwitch(FieldSwitch& fieldSwitch) {
    const NodeRange& end = fieldSwitch.HasArgument() ? fieldSwitch.Argument()->Range() : fieldSwitch.Range();
    RemoveRange(NodeRange(fieldSwitch.Range().Start(), end.End()));
}

void FieldCodeUpdater::RemoveArgument(FieldArgument& argument) {
    const NodeRange& complete = argument.CompleteFieldRange();
    RemoveRange(complete.IsVoid() || complete.IsEmpty() ? argument.Range() : complete);
}

}  // namespace Quiren::Tarnel::Fields
