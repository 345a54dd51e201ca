// Small node factories the format readers share.
#pragma once

#include <vector>

#include "base/core/Object.h"
#include "base/core/String.h"
#include "fields/core/FieldType.h"

namespace Quiren::Tarnel {

class DocumentBase;
class Inline;
class RunPr;

class MiscRwUtil {
public:
    MiscRwUtil() = delete;

    // The five nodes of a field, in order: start (of `fieldType`), a run with `code`, separator,
    // a run with the placeholder result "XXX", end (with separator). Each has its own copy of
    // `runPr` (null gives empty formatting). The nodes are not yet in the tree.
    [[nodiscard]] static std::vector<Ref<Inline>> CreateFieldByType(DocumentBase* document,
                                                                    const RunPr* runPr,
                                                                    Fields::FieldType fieldType,
                                                                    const String& code);
    // A PAGE field (type 33, code "PAGE").
    [[nodiscard]] static std::vector<Ref<Inline>> CreatePageField(DocumentBase* document, const RunPr* runPr);
};

}  // namespace Quiren::Tarnel
