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

namespace {

template <typename T>
Ref<Field> Create() {
    return MakeRef<T>();
}

}  // namespace

void RegisterMergeFieldTypes() {
    FieldFactory::Register(FieldType::FieldSet, &Create<FieldSet>);
    FieldFactory::Register(FieldType::FieldIf, &Create<FieldIf>);
    FieldFactory::Register(FieldType::FieldFormula, &Create<FieldFormula>);
    FieldFactory::Register(FieldType::FieldAsk, &Create<FieldAsk>);
    FieldFactory::Register(FieldType::FieldFillIn, &Create<FieldFillIn>);
    FieldFactory::Register(FieldType::FieldNext, &Create<FieldNext>);
    FieldFactory::Register(FieldType::FieldNextIf, &Create<FieldNextIf>);
    FieldFactory::Register(FieldType::FieldSkipIf, &Create<FieldSkipIf>);
    FieldFactory::Register(FieldType::FieldMergeRec, &Create<FieldMergeRec>);
    FieldFactory::Register(FieldType::FieldMergeField, &Create<FieldMergeField>);
    FieldFactory::Register(FieldType::FieldBarcode, &Create<FieldBarcode>);
    FieldFactory::Register(FieldType::FieldMergeSeq, &Create<FieldMergeSeq>);
    FieldFactory::Register(FieldType::FieldDatabase, &Create<FieldDatabase>);
    FieldFactory::Register(FieldType::FieldCompare, &Create<FieldCompare>);
    FieldFactory::Register(FieldType::FieldAddressBlock, &Create<FieldAddressBlock>);
    FieldFactory::Register(FieldType::FieldGreetingLine, &Create<FieldGreetingLine>);
    FieldFactory::Register(FieldType::FieldDisplayBarcode, &Create<FieldDisplayBarcode>);
    FieldFactory::Register(FieldType::FieldMergeBarcode, &Create<FieldMergeBarcode>);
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
