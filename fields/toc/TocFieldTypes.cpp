#include "fields/toc/TocFieldTypes.h"

#include "fields/core/FieldCasts.h"
#include "fields/core/FieldFactory.h"
#include "fields/toc/FieldBibliography.h"
#include "fields/toc/FieldCitation.h"
#include "fields/toc/FieldIndex.h"
#include "fields/toc/FieldRD.h"
#include "fields/toc/FieldTA.h"
#include "fields/toc/FieldTC.h"
#include "fields/toc/FieldToa.h"
#include "fields/toc/FieldToc.h"
#include "fields/toc/FieldXE.h"

namespace Quiren::Tarnel::Fields {

namespace {

template <typename T>
Ref<Field> Create() {
    return MakeRef<T>();
}

}  // namespace

void RegisterTocFieldTypes() {
    FieldFactory::Register(FieldType::FieldIndexEntry, &Create<FieldXE>);
    FieldFactory::Register(FieldType::FieldIndex, &Create<FieldIndex>);
    FieldFactory::Register(FieldType::FieldTOCEntry, &Create<FieldTC>);
    FieldFactory::Register(FieldType::FieldRefDoc, &Create<FieldRD>);
    FieldFactory::Register(FieldType::FieldTOC, &Create<FieldToc>);
    FieldFactory::Register(FieldType::FieldTOA, &Create<FieldToa>);
    FieldFactory::Register(FieldType::FieldTOAEntry, &Create<FieldTA>);
    FieldFactory::Register(FieldType::FieldCitation, &Create<FieldCitation>);
    FieldFactory::Register(FieldType::FieldBibliography, &Create<FieldBibliography>);
}

// Declared with the base class, which knows these classes only by name.
QUIREN_FIELD_DEFINE_AS(FieldBibliography)
QUIREN_FIELD_DEFINE_AS(FieldCitation)
QUIREN_FIELD_DEFINE_AS(FieldIndex)
QUIREN_FIELD_DEFINE_AS(FieldRD)
QUIREN_FIELD_DEFINE_AS(FieldTA)
QUIREN_FIELD_DEFINE_AS(FieldTC)
QUIREN_FIELD_DEFINE_AS(FieldToa)
QUIREN_FIELD_DEFINE_AS(FieldToc)
QUIREN_FIELD_DEFINE_AS(FieldXE)

}  // namespace Quiren::Tarnel::Fields
