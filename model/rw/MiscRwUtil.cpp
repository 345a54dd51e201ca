#include "model/rw/MiscRwUtil.h"

#include "fields/core/FieldEnd.h"
#include "fields/core/FieldSeparator.h"
#include "fields/core/FieldStart.h"
#include "model/formatting/RunPr.h"
#include "model/nodes/Run.h"

namespace Quiren::Tarnel {

namespace {

Ref<RunPr> CopyOf(const RunPr* runPr) {
    return runPr ? AttrCollection::Clone(*runPr) : RunPr::Create();
}

}  // namespace

std::vector<Ref<Inline>> MiscRwUtil::CreateFieldByType(DocumentBase* document, const RunPr* runPr,
                                                       Fields::FieldType fieldType, const String& code) {
    return {
        MakeRef<Fields::FieldStart>(document, CopyOf(runPr), fieldType),
        MakeRef<Run>(document, code, CopyOf(runPr)),
        MakeRef<Fields::FieldSeparator>(document, CopyOf(runPr), fieldType),
        MakeRef<Run>(document, String(u"XXX"), CopyOf(runPr)),
        MakeRef<Fields::FieldEnd>(document, CopyOf(runPr), fieldType, true),
    };
}

std::vector<Ref<Inline>> MiscRwUtil::CreatePageField(DocumentBase* document, const RunPr* runPr) {
    return CreateFieldByType(document, runPr, Fields::FieldType::FieldPage, u"PAGE");
}

}  // namespace Quiren::Tarnel
