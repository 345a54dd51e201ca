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

void RegisterTocFieldTypes() {
    FieldFactory::Register<FieldXE>(FieldType::FieldIndexEntry);
    FieldFactory::Register<FieldIndex>(FieldType::FieldIndex);
    FieldFactory::Register<FieldTC>(FieldType::FieldTOCEntry);
    FieldFactory::Register<FieldRD>(FieldType::FieldRefDoc);
    FieldFactory::Register<FieldToc>(FieldType::FieldTOC);
    FieldFactory::Register<FieldToa>(FieldType::FieldTOA);
    FieldFactory::Register<FieldTA>(FieldType::FieldTOAEntry);
    FieldFactory::Register<FieldCitation>(FieldType::FieldCitation);
    FieldFactory::Register<FieldBibliography>(FieldType::FieldBibliography);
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
