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

namespace {

template <typename T>
Ref<Field> Create() {
    return MakeRef<T>();
}

}  // namespace

void RegisterReferenceFieldTypes() {
    FieldFactory::Register(FieldType::FieldRef, &Create<FieldRef>);
    FieldFactory::Register(FieldType::FieldFootnoteRef, &Create<FieldFootnoteRef>);
    FieldFactory::Register(FieldType::FieldStyleRef, &Create<FieldStyleRef>);
    FieldFactory::Register(FieldType::FieldSequence, &Create<FieldSeq>);
    FieldFactory::Register(FieldType::FieldInfo, &Create<FieldInfo>);
    FieldFactory::Register(FieldType::FieldTitle, &Create<FieldTitle>);
    FieldFactory::Register(FieldType::FieldSubject, &Create<FieldSubject>);
    FieldFactory::Register(FieldType::FieldAuthor, &Create<FieldAuthor>);
    FieldFactory::Register(FieldType::FieldKeyword, &Create<FieldKeywords>);
    FieldFactory::Register(FieldType::FieldComments, &Create<FieldComments>);
    FieldFactory::Register(FieldType::FieldLastSavedBy, &Create<FieldLastSavedBy>);
    FieldFactory::Register(FieldType::FieldCreateDate, &Create<FieldCreateDate>);
    FieldFactory::Register(FieldType::FieldSaveDate, &Create<FieldSaveDate>);
    FieldFactory::Register(FieldType::FieldPrintDate, &Create<FieldPrintDate>);
    FieldFactory::Register(FieldType::FieldRevisionNum, &Create<FieldRevNum>);
    FieldFactory::Register(FieldType::FieldEditTime, &Create<FieldEditTime>);
    FieldFactory::Register(FieldType::FieldNumPages, &Create<FieldNumPages>);
    FieldFactory::Register(FieldType::FieldNumWords, &Create<FieldNumWords>);
    FieldFactory::Register(FieldType::FieldNumChars, &Create<FieldNumChars>);
    FieldFactory::Register(FieldType::FieldFileName, &Create<FieldFileName>);
    FieldFactory::Register(FieldType::FieldTemplate, &Create<FieldTemplate>);
    FieldFactory::Register(FieldType::FieldDate, &Create<FieldDate>);
    FieldFactory::Register(FieldType::FieldTime, &Create<FieldTime>);
    FieldFactory::Register(FieldType::FieldPage, &Create<FieldPage>);
    FieldFactory::Register(FieldType::FieldQuote, &Create<FieldQuote>);
    FieldFactory::Register(FieldType::FieldInclude, &Create<FieldInclude>);
    FieldFactory::Register(FieldType::FieldPageRef, &Create<FieldPageRef>);
    FieldFactory::Register(FieldType::FieldData, &Create<FieldData>);
    FieldFactory::Register(FieldType::FieldDDE, &Create<FieldDde>);
    FieldFactory::Register(FieldType::FieldDDEAuto, &Create<FieldDdeAuto>);
    FieldFactory::Register(FieldType::FieldGlossary, &Create<FieldGlossary>);
    FieldFactory::Register(FieldType::FieldPrint, &Create<FieldPrint>);
    FieldFactory::Register(FieldType::FieldEquation, &Create<FieldEQ>);
    FieldFactory::Register(FieldType::FieldGoToButton, &Create<FieldGoToButton>);
    FieldFactory::Register(FieldType::FieldMacroButton, &Create<FieldMacroButton>);
    FieldFactory::Register(FieldType::FieldAutoNumOutline, &Create<FieldAutoNumOut>);
    FieldFactory::Register(FieldType::FieldAutoNumLegal, &Create<FieldAutoNumLgl>);
    FieldFactory::Register(FieldType::FieldAutoNum, &Create<FieldAutoNum>);
    FieldFactory::Register(FieldType::FieldImport, &Create<FieldImport>);
    FieldFactory::Register(FieldType::FieldLink, &Create<FieldLink>);
    FieldFactory::Register(FieldType::FieldSymbol, &Create<FieldSymbol>);
    FieldFactory::Register(FieldType::FieldEmbed, &Create<FieldEmbed>);
    FieldFactory::Register(FieldType::FieldUserName, &Create<FieldUserName>);
    FieldFactory::Register(FieldType::FieldUserInitials, &Create<FieldUserInitials>);
    FieldFactory::Register(FieldType::FieldUserAddress, &Create<FieldUserAddress>);
    FieldFactory::Register(FieldType::FieldDocVariable, &Create<FieldDocVariable>);
    FieldFactory::Register(FieldType::FieldSection, &Create<FieldSection>);
    FieldFactory::Register(FieldType::FieldSectionPages, &Create<FieldSectionPages>);
    FieldFactory::Register(FieldType::FieldIncludePicture, &Create<FieldIncludePicture>);
    FieldFactory::Register(FieldType::FieldIncludeText, &Create<FieldIncludeText>);
    FieldFactory::Register(FieldType::FieldFileSize, &Create<FieldFileSize>);
    FieldFactory::Register(FieldType::FieldFormTextInput, &Create<FieldFormText>);
    FieldFactory::Register(FieldType::FieldFormCheckBox, &Create<FieldFormCheckBox>);
    FieldFactory::Register(FieldType::FieldNoteRef, &Create<FieldNoteRef>);
    FieldFactory::Register(FieldType::FieldPrivate, &Create<FieldPrivate>);
    FieldFactory::Register(FieldType::FieldAutoText, &Create<FieldAutoText>);
    FieldFactory::Register(FieldType::FieldAddin, &Create<FieldAddIn>);
    FieldFactory::Register(FieldType::FieldFormDropDown, &Create<FieldFormDropDown>);
    FieldFactory::Register(FieldType::FieldAdvance, &Create<FieldAdvance>);
    FieldFactory::Register(FieldType::FieldDocProperty, &Create<FieldDocProperty>);
    FieldFactory::Register(FieldType::FieldOcx, &Create<FieldOcx>);
    FieldFactory::Register(FieldType::FieldHyperlink, &Create<FieldHyperlink>);
    FieldFactory::Register(FieldType::FieldAutoTextList, &Create<FieldAutoTextList>);
    FieldFactory::Register(FieldType::FieldListNum, &Create<FieldListNum>);
    FieldFactory::Register(FieldType::FieldHtmlActiveX, &Create<FieldHtmlActiveX>);
    FieldFactory::Register(FieldType::FieldBidiOutline, &Create<FieldBidiOutline>);
    FieldFactory::Register(FieldType::FieldShape, &Create<FieldShape>);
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
