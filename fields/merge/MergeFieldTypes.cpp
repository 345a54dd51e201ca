#include "fields/merge/MergeFieldTypes.h"

#include "fields/core/FieldCasts.h"
#include "fields/core/FieldFactory.h"
#include "fields/merge/FieldAddressBlock.h"
#include "fields/merge/FieldAsk.h"
#include "fields/merge/FieldBarcode.h"
#include "fields/merge/FieldCompare.h"
#include "fields/merge/FieldDatabase.h"
#include "fields/merge/FieldDisplayBarcode.h"
#include "fields/merge/FieldFillIn.h"
#include "fields/merge/FieldFormula.h"
#include "fields/merge/FieldGreetingLine.h"
#include "fields/merge/FieldIf.h"
#include "fields/merge/FieldMergeBarcode.h"
#include "fields/merge/FieldMergeField.h"
#include "fields/merge/FieldMergeRec.h"
#include "fields/merge/FieldMergeSeq.h"
#include "fields/merge/FieldNext.h"
#include "fields/merge/FieldNextIf.h"
#include "fields/merge/FieldSet.h"
#include "fields/merge/FieldSkipIf.h"

namespace Quiren::Tarnel::Fields {

void RegisterMergeFieldTypes() {
    FieldFactory::Register<FieldSet>(FieldType::FieldSet);
    FieldFactory::Register<FieldIf>(FieldType::FieldIf);
    FieldFactory::Register<FieldFormula>(FieldType::FieldFormula);
    FieldFactory::Register<FieldAsk>(FieldType::FieldAsk);
    FieldFactory::Register<FieldFillIn>(FieldType::FieldFillIn);
    FieldFactory::Register<FieldNext>(FieldType::FieldNext);
    FieldFactory::Register<FieldNextIf>(FieldType::FieldNextIf);
    FieldFactory::Register<FieldSkipIf>(FieldType::FieldSkipIf);
    FieldFactory::Register<FieldMergeRec>(FieldType::FieldMergeRec);
    FieldFactory::Register<FieldMergeField>(FieldType::FieldMergeField);
    FieldFactory::Register<FieldBarcode>(FieldType::FieldBarcode);
    FieldFactory::Register<FieldMergeSeq>(FieldType::FieldMergeSeq);
    FieldFactory::Register<FieldDatabase>(FieldType::FieldDatabase);
    FieldFactory::Register<FieldCompare>(FieldType::FieldCompare);
    FieldFactory::Register<FieldAddressBlock>(FieldType::FieldAddressBlock);
    FieldFactory::Register<FieldGreetingLine>(FieldType::FieldGreetingLine);
    FieldFactory::Register<FieldDisplayBarcode>(FieldType::FieldDisplayBarcode);
    FieldFactory::Register<FieldMergeBarcode>(FieldType::FieldMergeBarcode);
}

// Declared with the base class, which knows these classes only by name.
QUIREN_FIELD_DEFINE_AS(FieldAddressBlock)
QUIREN_FIELD_DEFINE_AS(FieldAsk)
QUIREN_FIELD_DEFINE_AS(FieldBarcode)
QUIREN_FIELD_DEFINE_AS(FieldCompare)
QUIREN_FIELD_DEFINE_AS(FieldDatabase)
QUIREN_FIELD_DEFINE_AS(FieldDisplayBarcode)
QUIREN_FIELD_DEFINE_AS(FieldFillIn)
QUIREN_FIELD_DEFINE_AS(FieldFormula)
QUIREN_FIELD_DEFINE_AS(FieldGreetingLine)
QUIREN_FIELD_DEFINE_AS(FieldIf)
QUIREN_FIELD_DEFINE_AS(FieldMergeBarcode)
QUIREN_FIELD_DEFINE_AS(FieldMergeField)
QUIREN_FIELD_DEFINE_AS(FieldMergeRec)
QUIREN_FIELD_DEFINE_AS(FieldMergeSeq)
QUIREN_FIELD_DEFINE_AS(FieldNext)
QUIREN_FIELD_DEFINE_AS(FieldNextIf)
QUIREN_FIELD_DEFINE_AS(FieldSet)
QUIREN_FIELD_DEFINE_AS(FieldSkipIf)

}  // namespace Quiren::Tarnel::Fields
