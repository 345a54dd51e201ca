#include "fields/reference/ReferenceFieldTypes.h"

#include "fields/core/FieldCasts.h"
#include "fields/core/FieldFactory.h"
#include "fields/reference/FieldAddIn.h"
#include "fields/reference/FieldAdvance.h"
#include "fields/reference/FieldAuthor.h"
#include "fields/reference/FieldAutoNum.h"
#include "fields/reference/FieldAutoNumLgl.h"
#include "fields/reference/FieldAutoNumOut.h"
#include "fields/reference/FieldAutoText.h"
#include "fields/reference/FieldAutoTextList.h"
#include "fields/reference/FieldBidiOutline.h"
#include "fields/reference/FieldComments.h"
#include "fields/reference/FieldCreateDate.h"
#include "fields/reference/FieldData.h"
#include "fields/reference/FieldDate.h"
#include "fields/reference/FieldDde.h"
#include "fields/reference/FieldDdeAuto.h"
#include "fields/reference/FieldDocProperty.h"
#include "fields/reference/FieldDocVariable.h"
#include "fields/reference/FieldEQ.h"
#include "fields/reference/FieldEditTime.h"
#include "fields/reference/FieldEmbed.h"
#include "fields/reference/FieldFileName.h"
#include "fields/reference/FieldFileSize.h"
#include "fields/reference/FieldFootnoteRef.h"
#include "fields/reference/FieldFormCheckBox.h"
#include "fields/reference/FieldFormDropDown.h"
#include "fields/reference/FieldFormText.h"
#include "fields/reference/FieldGlossary.h"
#include "fields/reference/FieldGoToButton.h"
#include "fields/reference/FieldHtmlActiveX.h"
#include "fields/reference/FieldHyperlink.h"
#include "fields/reference/FieldImport.h"
#include "fields/reference/FieldInclude.h"
#include "fields/reference/FieldIncludePicture.h"
#include "fields/reference/FieldIncludeText.h"
#include "fields/reference/FieldInfo.h"
#include "fields/reference/FieldKeywords.h"
#include "fields/reference/FieldLastSavedBy.h"
#include "fields/reference/FieldLink.h"
#include "fields/reference/FieldListNum.h"
#include "fields/reference/FieldMacroButton.h"
#include "fields/reference/FieldNoteRef.h"
#include "fields/reference/FieldNumChars.h"
#include "fields/reference/FieldNumPages.h"
#include "fields/reference/FieldNumWords.h"
#include "fields/reference/FieldOcx.h"
#include "fields/reference/FieldPage.h"
#include "fields/reference/FieldPageRef.h"
#include "fields/reference/FieldPrint.h"
#include "fields/reference/FieldPrintDate.h"
#include "fields/reference/FieldPrivate.h"
#include "fields/reference/FieldQuote.h"
#include "fields/reference/FieldRef.h"
#include "fields/reference/FieldRevNum.h"
#include "fields/reference/FieldSaveDate.h"
#include "fields/reference/FieldSection.h"
#include "fields/reference/FieldSectionPages.h"
#include "fields/reference/FieldSeq.h"
#include "fields/reference/FieldShape.h"
#include "fields/reference/FieldStyleRef.h"
#include "fields/reference/FieldSubject.h"
#include "fields/reference/FieldSymbol.h"
#include "fields/reference/FieldTemplate.h"
#include "fields/reference/FieldTime.h"
#include "fields/reference/FieldTitle.h"
#include "fields/reference/FieldUserAddress.h"
#include "fields/reference/FieldUserInitials.h"
#include "fields/reference/FieldUserName.h"

namespace Quiren::Tarnel::Fields {

void RegisterReferenceFieldTypes() {
    FieldFactory::Register<FieldRef>(FieldType::FieldRef);
    FieldFactory::Register<FieldFootnoteRef>(FieldType::FieldFootnoteRef);
    FieldFactory::Register<FieldStyleRef>(FieldType::FieldStyleRef);
    FieldFactory::Register<FieldSeq>(FieldType::FieldSequence);
    FieldFactory::Register<FieldInfo>(FieldType::FieldInfo);
    FieldFactory::Register<FieldTitle>(FieldType::FieldTitle);
    FieldFactory::Register<FieldSubject>(FieldType::FieldSubject);
    FieldFactory::Register<FieldAuthor>(FieldType::FieldAuthor);
    FieldFactory::Register<FieldKeywords>(FieldType::FieldKeyword);
    FieldFactory::Register<FieldComments>(FieldType::FieldComments);
    FieldFactory::Register<FieldLastSavedBy>(FieldType::FieldLastSavedBy);
    FieldFactory::Register<FieldCreateDate>(FieldType::FieldCreateDate);
    FieldFactory::Register<FieldSaveDate>(FieldType::FieldSaveDate);
    FieldFactory::Register<FieldPrintDate>(FieldType::FieldPrintDate);
    FieldFactory::Register<FieldRevNum>(FieldType::FieldRevisionNum);
    FieldFactory::Register<FieldEditTime>(FieldType::FieldEditTime);
    FieldFactory::Register<FieldNumPages>(FieldType::FieldNumPages);
    FieldFactory::Register<FieldNumWords>(FieldType::FieldNumWords);
    FieldFactory::Register<FieldNumChars>(FieldType::FieldNumChars);
    FieldFactory::Register<FieldFileName>(FieldType::FieldFileName);
    FieldFactory::Register<FieldTemplate>(FieldType::FieldTemplate);
    FieldFactory::Register<FieldDate>(FieldType::FieldDate);
    FieldFactory::Register<FieldTime>(FieldType::FieldTime);
    FieldFactory::Register<FieldPage>(FieldType::FieldPage);
    FieldFactory::Register<FieldQuote>(FieldType::FieldQuote);
    FieldFactory::Register<FieldInclude>(FieldType::FieldInclude);
    FieldFactory::Register<FieldPageRef>(FieldType::FieldPageRef);
    FieldFactory::Register<FieldData>(FieldType::FieldData);
    FieldFactory::Register<FieldDde>(FieldType::FieldDDE);
    FieldFactory::Register<FieldDdeAuto>(FieldType::FieldDDEAuto);
    FieldFactory::Register<FieldGlossary>(FieldType::FieldGlossary);
    FieldFactory::Register<FieldPrint>(FieldType::FieldPrint);
    FieldFactory::Register<FieldEQ>(FieldType::FieldEquation);
    FieldFactory::Register<FieldGoToButton>(FieldType::FieldGoToButton);
    FieldFactory::Register<FieldMacroButton>(FieldType::FieldMacroButton);
    FieldFactory::Register<FieldAutoNumOut>(FieldType::FieldAutoNumOutline);
    FieldFactory::Register<FieldAutoNumLgl>(FieldType::FieldAutoNumLegal);
    FieldFactory::Register<FieldAutoNum>(FieldType::FieldAutoNum);
    FieldFactory::Register<FieldImport>(FieldType::FieldImport);
    FieldFactory::Register<FieldLink>(FieldType::FieldLink);
    FieldFactory::Register<FieldSymbol>(FieldType::FieldSymbol);
    FieldFactory::Register<FieldEmbed>(FieldType::FieldEmbed);
    FieldFactory::Register<FieldUserName>(FieldType::FieldUserName);
    FieldFactory::Register<FieldUserInitials>(FieldType::FieldUserInitials);
    FieldFactory::Register<FieldUserAddress>(FieldType::FieldUserAddress);
    FieldFactory::Register<FieldDocVariable>(FieldType::FieldDocVariable);
    FieldFactory::Register<FieldSection>(FieldType::FieldSection);
    FieldFactory::Register<FieldSectionPages>(FieldType::FieldSectionPages);
    FieldFactory::Register<FieldIncludePicture>(FieldType::FieldIncludePicture);
    FieldFactory::Register<FieldIncludeText>(FieldType::FieldIncludeText);
    FieldFactory::Register<FieldFileSize>(FieldType::FieldFileSize);
    FieldFactory::Register<FieldFormText>(FieldType::FieldFormTextInput);
    FieldFactory::Register<FieldFormCheckBox>(FieldType::FieldFormCheckBox);
    FieldFactory::Register<FieldNoteRef>(FieldType::FieldNoteRef);
    FieldFactory::Register<FieldPrivate>(FieldType::FieldPrivate);
    FieldFactory::Register<FieldAutoText>(FieldType::FieldAutoText);
    FieldFactory::Register<FieldAddIn>(FieldType::FieldAddin);
    FieldFactory::Register<FieldFormDropDown>(FieldType::FieldFormDropDown);
    FieldFactory::Register<FieldAdvance>(FieldType::FieldAdvance);
    FieldFactory::Register<FieldDocProperty>(FieldType::FieldDocProperty);
    FieldFactory::Register<FieldOcx>(FieldType::FieldOcx);
    FieldFactory::Register<FieldHyperlink>(FieldType::FieldHyperlink);
    FieldFactory::Register<FieldAutoTextList>(FieldType::FieldAutoTextList);
    FieldFactory::Register<FieldListNum>(FieldType::FieldListNum);
    FieldFactory::Register<FieldHtmlActiveX>(FieldType::FieldHtmlActiveX);
    FieldFactory::Register<FieldBidiOutline>(FieldType::FieldBidiOutline);
    FieldFactory::Register<FieldShape>(FieldType::FieldShape);
}

// Declared with the base class, which knows these classes only by name.
QUIREN_FIELD_DEFINE_AS(FieldAddIn)
QUIREN_FIELD_DEFINE_AS(FieldAdvance)
QUIREN_FIELD_DEFINE_AS(FieldAuthor)
QUIREN_FIELD_DEFINE_AS(FieldAutoNum)
QUIREN_FIELD_DEFINE_AS(FieldAutoNumLgl)
QUIREN_FIELD_DEFINE_AS(FieldAutoNumOut)
QUIREN_FIELD_DEFINE_AS(FieldAutoText)
QUIREN_FIELD_DEFINE_AS(FieldAutoTextList)
QUIREN_FIELD_DEFINE_AS(FieldBidiOutline)
QUIREN_FIELD_DEFINE_AS(FieldComments)
QUIREN_FIELD_DEFINE_AS(FieldCreateDate)
QUIREN_FIELD_DEFINE_AS(FieldData)
QUIREN_FIELD_DEFINE_AS(FieldDate)
QUIREN_FIELD_DEFINE_AS(FieldDde)
QUIREN_FIELD_DEFINE_AS(FieldDdeAuto)
QUIREN_FIELD_DEFINE_AS(FieldDocProperty)
QUIREN_FIELD_DEFINE_AS(FieldDocVariable)
QUIREN_FIELD_DEFINE_AS(FieldEQ)
QUIREN_FIELD_DEFINE_AS(FieldEditTime)
QUIREN_FIELD_DEFINE_AS(FieldEmbed)
QUIREN_FIELD_DEFINE_AS(FieldFileName)
QUIREN_FIELD_DEFINE_AS(FieldFileSize)
QUIREN_FIELD_DEFINE_AS(FieldFootnoteRef)
QUIREN_FIELD_DEFINE_AS(FieldFormCheckBox)
QUIREN_FIELD_DEFINE_AS(FieldFormDropDown)
QUIREN_FIELD_DEFINE_AS(FieldFormText)
QUIREN_FIELD_DEFINE_AS(FieldGlossary)
QUIREN_FIELD_DEFINE_AS(FieldGoToButton)
QUIREN_FIELD_DEFINE_AS(FieldHyperlink)
QUIREN_FIELD_DEFINE_AS(FieldImport)
QUIREN_FIELD_DEFINE_AS(FieldInclude)
QUIREN_FIELD_DEFINE_AS(FieldIncludePicture)
QUIREN_FIELD_DEFINE_AS(FieldIncludeText)
QUIREN_FIELD_DEFINE_AS(FieldInfo)
QUIREN_FIELD_DEFINE_AS(FieldKeywords)
QUIREN_FIELD_DEFINE_AS(FieldLastSavedBy)
QUIREN_FIELD_DEFINE_AS(FieldLink)
QUIREN_FIELD_DEFINE_AS(FieldListNum)
QUIREN_FIELD_DEFINE_AS(FieldMacroButton)
QUIREN_FIELD_DEFINE_AS(FieldNoteRef)
QUIREN_FIELD_DEFINE_AS(FieldNumChars)
QUIREN_FIELD_DEFINE_AS(FieldNumPages)
QUIREN_FIELD_DEFINE_AS(FieldNumWords)
QUIREN_FIELD_DEFINE_AS(FieldOcx)
QUIREN_FIELD_DEFINE_AS(FieldPage)
QUIREN_FIELD_DEFINE_AS(FieldPageRef)
QUIREN_FIELD_DEFINE_AS(FieldPrint)
QUIREN_FIELD_DEFINE_AS(FieldPrintDate)
QUIREN_FIELD_DEFINE_AS(FieldPrivate)
QUIREN_FIELD_DEFINE_AS(FieldQuote)
QUIREN_FIELD_DEFINE_AS(FieldRef)
QUIREN_FIELD_DEFINE_AS(FieldRevNum)
QUIREN_FIELD_DEFINE_AS(FieldSaveDate)
QUIREN_FIELD_DEFINE_AS(FieldSection)
QUIREN_FIELD_DEFINE_AS(FieldSectionPages)
QUIREN_FIELD_DEFINE_AS(FieldSeq)
QUIREN_FIELD_DEFINE_AS(FieldShape)
QUIREN_FIELD_DEFINE_AS(FieldStyleRef)
QUIREN_FIELD_DEFINE_AS(FieldSubject)
QUIREN_FIELD_DEFINE_AS(FieldSymbol)
QUIREN_FIELD_DEFINE_AS(FieldTemplate)
QUIREN_FIELD_DEFINE_AS(FieldTime)
QUIREN_FIELD_DEFINE_AS(FieldTitle)
QUIREN_FIELD_DEFINE_AS(FieldUserAddress)
QUIREN_FIELD_DEFINE_AS(FieldUserInitials)
QUIREN_FIELD_DEFINE_AS(FieldUserName)

}  // namespace Quiren::Tarnel::Fields
