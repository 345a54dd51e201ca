// Relationship-type URIs of a WordprocessingML package in their transitional and strict forms,
// indexed by `DocxRelationshipType`. Tables are built once and immutable; instances hold only the
// strict flag. There is no lookup from a URI: readers compare with the type they want.
#pragma once

#include <cstdint>

#include "base/core/Enum.h"
#include "base/core/String.h"

namespace Quiren::Tarnel::WordML {

#define QUIREN_DOCX_RELATIONSHIP_TYPE(X) \
    X(OfficeDocument, 0)                 \
    X(CoreProperties, 1)                 \
    X(ExtendedProperties, 2)             \
    X(CustomProperties, 3)               \
    X(Thumbnail, 4)                      \
    X(FontTable, 5)                      \
    X(Styles, 6)                         \
    X(Numbering, 7)                      \
    X(Settings, 8)                       \
    X(WebSettings, 9)                    \
    X(Theme, 10)                         \
    X(ThemeOverride, 11)                 \
    X(Header, 12)                        \
    X(Footer, 13)                        \
    X(Comments, 14)                      \
    X(CommentsEx, 15)                    \
    X(CommentsIds, 16)                   \
    X(CommentsExtensible, 17)            \
    X(Footnotes, 18)                     \
    X(Endnotes, 19)                      \
    X(GlossaryDocument, 20)              \
    X(CustomXml, 21)                     \
    X(AlternativeFormatChunk, 22)        \
    X(Chart, 23)                         \
    X(DiagramColors, 24)                 \
    X(DiagramData, 25)                   \
    X(DiagramLayout, 26)                 \
    X(DiagramStyle, 27)                  \
    X(PrinterSettings, 28)               \
    X(SubDocument, 29)                   \
    X(Image, 30)                         \
    X(Video, 31)                         \
    X(OleObject, 32)                     \
    X(Control, 33)                       \
    X(Package, 34)                       \
    X(Hyperlink, 35)                     \
    X(AttachedTemplate, 36)              \
    X(Vba, 37)                           \
    X(Customizations, 38)                \
    X(ChartDrawing, 39)                  \
    X(DiagramDrawing, 40)                \
    X(CustomXmlProperties, 41)           \
    X(VbaData, 42)                       \
    X(VbaProjectSignature, 43)           \
    X(AttachedToolbars, 44)              \
    X(MailMergeDataSource, 45)           \
    X(MailMergeHeaderSource, 46)         \
    X(MailMergeRecipientData, 47)        \
    X(Font, 48)                          \
    X(Frameset, 49)                      \
    X(ControlBinary, 50)                 \
    X(SaveThroughXslt, 51)               \
    X(ChartStyle, 52)                    \
    X(ChartColorStyle, 53)               \
    X(People, 54)                        \
    X(ChartEx, 55)                       \
    X(WebExtensionTaskPanes, 56)         \
    X(WebExtension, 57)

QUIREN_ENUM(DocxRelationshipType, QUIREN_DOCX_RELATIONSHIP_TYPE)

class DocxRelationshipTypes {
public:
    static constexpr int32_t kCount = 58;

    explicit DocxRelationshipTypes(bool isStrict) noexcept : isStrict_(isStrict) {}

    // A value outside 0-57 raises the index-out-of-range error.
    [[nodiscard]] static String GetType(DocxRelationshipType value, bool isStrict);
    [[nodiscard]] bool IsStrict() const noexcept { return isStrict_; }
    [[nodiscard]] String GetRelType(DocxRelationshipType value) const { return GetType(value, isStrict_); }

    [[nodiscard]] String OfficeDocument() const { return GetRelType(DocxRelationshipType::OfficeDocument); }
    [[nodiscard]] String CoreProperties() const { return GetRelType(DocxRelationshipType::CoreProperties); }
    [[nodiscard]] String ExtendedProperties() const {
        return GetRelType(DocxRelationshipType::ExtendedProperties);
    }
    [[nodiscard]] String CustomProperties() const {
        return GetRelType(DocxRelationshipType::CustomProperties);
    }
    [[nodiscard]] String Thumbnail() const { return GetRelType(DocxRelationshipType::Thumbnail); }
    [[nodiscard]] String FontTable() const { return GetRelType(DocxRelationshipType::FontTable); }
    [[nodiscard]] String Styles() const { return GetRelType(DocxRelationshipType::Styles); }
    [[nodiscard]] String Numbering() const { return GetRelType(DocxRelationshipType::Numbering); }
    [[nodiscard]] String Settings() const { return GetRelType(DocxRelationshipType::Settings); }
    [[nodiscard]] String WebSettings() const { return GetRelType(DocxRelationshipType::WebSettings); }
    [[nodiscard]] String Theme() const { return GetRelType(DocxRelationshipType::Theme); }
    [[nodiscard]] String ThemeOverride() const { return GetRelType(DocxRelationshipType::ThemeOverride); }
    [[nodiscard]] String Header() const { return GetRelType(DocxRelationshipType::Header); }
    [[nodiscard]] String Footer() const { return GetRelType(DocxRelationshipType::Footer); }
    [[nodiscard]] String Comments() const { return GetRelType(DocxRelationshipType::Comments); }
    [[nodiscard]] String CommentsEx() const { return GetRelType(DocxRelationshipType::CommentsEx); }
    [[nodiscard]] String CommentsIds() const { return GetRelType(DocxRelationshipType::CommentsIds); }
    [[nodiscard]] String CommentsExtensible() const {
        return GetRelType(DocxRelationshipType::CommentsExtensible);
    }
    [[nodiscard]] String Footnotes() const { return GetRelType(DocxRelationshipType::Footnotes); }
    [[nodiscard]] String Endnotes() const { return GetRelType(DocxRelationshipType::Endnotes); }
    [[nodiscard]] String GlossaryDocument() const {
        return GetRelType(DocxRelationshipType::GlossaryDocument);
    }
    [[nodiscard]] String CustomXml() const { return GetRelType(DocxRelationshipType::CustomXml); }
    [[nodiscard]] String SubDocument() const { return GetRelType(DocxRelationshipType::SubDocument); }
    [[nodiscard]] String Image() const { return GetRelType(DocxRelationshipType::Image); }
    [[nodiscard]] String OleObject() const { return GetRelType(DocxRelationshipType::OleObject); }
    [[nodiscard]] String Control() const { return GetRelType(DocxRelationshipType::Control); }
    [[nodiscard]] String Package() const { return GetRelType(DocxRelationshipType::Package); }
    [[nodiscard]] String Hyperlink() const { return GetRelType(DocxRelationshipType::Hyperlink); }
    [[nodiscard]] String AttachedTemplate() const {
        return GetRelType(DocxRelationshipType::AttachedTemplate);
    }
    [[nodiscard]] String Vba() const { return GetRelType(DocxRelationshipType::Vba); }
    [[nodiscard]] String Customizations() const { return GetRelType(DocxRelationshipType::Customizations); }
    [[nodiscard]] String People() const { return GetRelType(DocxRelationshipType::People); }
    [[nodiscard]] String CustomXmlProperties() const {
        return GetRelType(DocxRelationshipType::CustomXmlProperties);
    }
    [[nodiscard]] String VbaData() const { return GetRelType(DocxRelationshipType::VbaData); }
    [[nodiscard]] String VbaProjectSignature() const {
        return GetRelType(DocxRelationshipType::VbaProjectSignature);
    }
    [[nodiscard]] String AttachedToolbars() const {
        return GetRelType(DocxRelationshipType::AttachedToolbars);
    }
    [[nodiscard]] String MailMergeDataSource() const {
        return GetRelType(DocxRelationshipType::MailMergeDataSource);
    }
    [[nodiscard]] String MailMergeHeaderSource() const {
        return GetRelType(DocxRelationshipType::MailMergeHeaderSource);
    }
    [[nodiscard]] String MailMergeRecipientData() const {
        return GetRelType(DocxRelationshipType::MailMergeRecipientData);
    }
    [[nodiscard]] String Font() const { return GetRelType(DocxRelationshipType::Font); }
    [[nodiscard]] String Frameset() const { return GetRelType(DocxRelationshipType::Frameset); }
    [[nodiscard]] String ControlBinary() const { return GetRelType(DocxRelationshipType::ControlBinary); }
    [[nodiscard]] String SaveThroughXslt() const { return GetRelType(DocxRelationshipType::SaveThroughXslt); }
    [[nodiscard]] String WebExtensionTaskPanes() const {
        return GetRelType(DocxRelationshipType::WebExtensionTaskPanes);
    }
    [[nodiscard]] String WebExtension() const { return GetRelType(DocxRelationshipType::WebExtension); }

private:
    bool isStrict_ = false;
};

// The table length from the enumeration, checked at compile time.
class DocxRelationshipTypeAOTHelper {
public:
    [[nodiscard]] static constexpr int32_t GetEffectiveArrayLength() noexcept {
        int32_t largest = INT32_MIN;
        for (const auto& member : Enum::Members<DocxRelationshipType>())
            largest = member.value > largest ? member.value : largest;
        return largest + 1;
    }
};
static_assert(DocxRelationshipTypeAOTHelper::GetEffectiveArrayLength() == DocxRelationshipTypes::kCount);

}  // namespace Quiren::Tarnel::WordML
