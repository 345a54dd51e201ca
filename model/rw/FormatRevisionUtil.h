// Readers of formats that record a tracked format change in full (every attribute the text had
// before) reduce it to the model's form: only the attributes that the change altered, that is
// those that differ from the resolved formatting.
#pragma once

namespace Quiren::Tarnel {

class Inline;
class Paragraph;
class Style;

class FormatRevisionUtil {
public:
    FormatRevisionUtil() = delete;

    // Each does nothing where no format change is recorded. Attributes that differ, and
    // attributes the resolved formatting does not know, stay.
    static void ConvertToPositiveDifference(Inline& inlineNode);
    // The paragraph's own formatting and its paragraph mark's.
    static void ConvertToPositiveDifference(Paragraph& paragraph);
    // The style's paragraph and run formatting.
    static void ConvertToPositiveDifference(Style& style);
};

}  // namespace Quiren::Tarnel
