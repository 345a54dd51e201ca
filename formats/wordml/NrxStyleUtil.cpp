#include "formats/wordml/NrxStyleUtil.h"

#include "base/core/Exceptions.h"
#include "model/styles/StyleCollection.h"
#include "model/styles/StyleConvertUtil.h"
#include "model/styles/StyleIndex.h"

namespace Quiren::Tarnel::WordML {

void NrxStyleUtil::SetStyleNameAndIdentifiers(const String& xmlName, StyleCollection* styles,
                                              bool isCustomStyle, bool retryInLowerCase, bool replaceExisting,
                                              Style* style) {
    if (xmlName.IsEmpty())
        throw ArgumentException(String(), String(u"name"));
    if (!styles)
        throw ArgumentNullException(String(u"styles"));
    if (!style)
        throw ArgumentNullException(String(u"style"));

    StyleIdentifier identifier = StyleIdentifier::User;
    if (!isCustomStyle) {
        identifier = StyleConvertUtil::XmlToStyleIdentifier(xmlName);
        if (identifier == StyleIdentifier::User && retryInLowerCase)
            identifier = StyleConvertUtil::XmlToStyleIdentifier(xmlName.ToLowerInvariant());
    }
    String name = identifier == StyleIdentifier::User ? xmlName : StyleConvertUtil::XmlToStyleName(xmlName);

    if (identifier != StyleIdentifier::User) {
        if (Style* existing = styles->GetBySti(static_cast<int32_t>(identifier))) {
            if (!replaceExisting) {
                identifier = StyleIdentifier::User;
            } else if (existing->Name() == name && existing->Type() == StyleType::Paragraph &&
                       style->Type() == StyleType::Character) {
                identifier = StyleIdentifier::User;
                name = name + std::u16string_view(u" Char");
            } else {
                styles->RemoveCore(existing);
            }
        }
    }

    int32_t istd = StyleIndex::StyleIdentifierToIstd(identifier);
    if (istd == StyleIndex::kNil)
        istd = styles->GetNextFreeIstd();
    style->SetStyleIdentifier(static_cast<int32_t>(identifier));
    style->SetNameCore(name);
    style->SetIstd(istd);
    style->SetNextIstd(istd);
}

}  // namespace Quiren::Tarnel::WordML
