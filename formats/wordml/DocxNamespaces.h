// Namespace URIs of the Office Open XML family in their transitional and strict forms, indexed by
// `DocxNamespace`; conversion between the forms and the membership tests that markup-compatibility
// choices ask. Tables are built once and immutable; instances hold only the strict flag.
#pragma once

#include <cstdint>

#include "base/core/Enum.h"
#include "base/core/String.h"

namespace Quiren::Tarnel::WordML {

#define QUIREN_DOCX_NAMESPACE(X)     \
    X(Relationships, 0)              \
    X(Main, 1)                       \
    X(WmlBeta, 2)                    \
    X(SchemaLibrary, 3)              \
    X(CustomXml, 4)                  \
    X(DrawingML, 5)                  \
    X(DrawingMLMain, 6)              \
    X(DrawingMLPicture, 7)           \
    X(DrawingMLDiagram, 8)           \
    X(DrawingMLChart, 9)             \
    X(DrawingMLLockedCanvas, 10)     \
    X(ActiveX, 11)                   \
    X(DigitalSignature, 12)          \
    X(MicrosoftDigitalSignature, 13) \
    X(MarkupCompatibility, 14)       \
    X(WordprocessingCanvas, 15)      \
    X(DrawingMLIso29500, 16)         \
    X(WordprocessingGroup, 17)       \
    X(WordprocessingInk, 18)         \
    X(WordrocessingShape, 19)        \
    X(W14Markup, 20)                 \
    X(W15Markup, 21)                 \
    X(DrawingMLChartColorStyle, 22)  \
    X(DrawingMLChartStyle, 23)       \
    X(DrawingMLDiagram2008, 24)      \
    X(DrawingMLChart2007, 25)        \
    X(DrawingMLChartDrawing, 26)     \
    X(Math, 27)                      \
    X(DrawingMLChartEx, 28)          \
    X(DrawingMLChartEx1, 29)         \
    X(DrawingMLChartEx2, 30)         \
    X(DrawingMLChartEx3, 31)         \
    X(DrawingMLChartEx4, 32)         \
    X(DrawingMLChartEx5, 33)         \
    X(W16Symex, 34)                  \
    X(W16Cid, 35)                    \
    X(W16Markup, 36)                 \
    X(W16Cex, 37)                    \
    X(W16Sdtdh, 38)                  \
    X(Chart16Ac, 39)                 \
    X(CommentReaction, 40)

QUIREN_ENUM(DocxNamespace, QUIREN_DOCX_NAMESPACE)

class DocxNamespaces {
public:
    static constexpr int32_t kCount = 41;

    explicit DocxNamespaces(bool isStrict) noexcept : isStrict_(isStrict) {}

    // A value outside 0-40 raises the index-out-of-range error.
    [[nodiscard]] static String GetNamespace(DocxNamespace value, bool isStrict);
    // The other form of a URI of the table; any other URI (null too) comes back unchanged.
    [[nodiscard]] static String ToIsoStrict(const String& uri);
    [[nodiscard]] static String ToIsoTransitional(const String& uri);
    // Ordinal, case-sensitive membership tests on the transitional URIs.
    [[nodiscard]] static bool IsWord2010Namespace(const String& uri);
    [[nodiscard]] static bool IsWord2016Namespace(const String& uri);
    [[nodiscard]] static bool IsWellKnownNamespace(const String& uri);

    [[nodiscard]] bool IsStrict() const noexcept { return isStrict_; }
    [[nodiscard]] String GetNamespace(DocxNamespace value) const { return GetNamespace(value, isStrict_); }
    [[nodiscard]] String Relationships() const { return GetNamespace(DocxNamespace::Relationships); }
    [[nodiscard]] String Main() const { return GetNamespace(DocxNamespace::Main); }
    [[nodiscard]] String WmlBeta() const { return GetNamespace(DocxNamespace::WmlBeta); }
    [[nodiscard]] String SchemaLibrary() const { return GetNamespace(DocxNamespace::SchemaLibrary); }
    [[nodiscard]] String DrawingML() const { return GetNamespace(DocxNamespace::DrawingML); }
    [[nodiscard]] String DrawingMLMain() const { return GetNamespace(DocxNamespace::DrawingMLMain); }
    [[nodiscard]] String ActiveX() const { return GetNamespace(DocxNamespace::ActiveX); }
    [[nodiscard]] String MarkupCompatibility() const {
        return GetNamespace(DocxNamespace::MarkupCompatibility);
    }
    [[nodiscard]] String WordprocessingCanvas() const {
        return GetNamespace(DocxNamespace::WordprocessingCanvas);
    }
    [[nodiscard]] String DrawingMLIso29500() const { return GetNamespace(DocxNamespace::DrawingMLIso29500); }
    [[nodiscard]] String WordprocessingGroup() const {
        return GetNamespace(DocxNamespace::WordprocessingGroup);
    }
    [[nodiscard]] String WordprocessingInk() const { return GetNamespace(DocxNamespace::WordprocessingInk); }
    [[nodiscard]] String WordrocessingShape() const {
        return GetNamespace(DocxNamespace::WordrocessingShape);
    }
    [[nodiscard]] String W14Markup() const { return GetNamespace(DocxNamespace::W14Markup); }
    [[nodiscard]] String W15Markup() const { return GetNamespace(DocxNamespace::W15Markup); }
    [[nodiscard]] String Math() const { return GetNamespace(DocxNamespace::Math); }
    [[nodiscard]] String ChartEx() const { return GetNamespace(DocxNamespace::DrawingMLChartEx); }
    [[nodiscard]] String ChartEx1() const { return GetNamespace(DocxNamespace::DrawingMLChartEx1); }
    [[nodiscard]] String ChartEx2() const { return GetNamespace(DocxNamespace::DrawingMLChartEx2); }
    [[nodiscard]] String ChartEx3() const { return GetNamespace(DocxNamespace::DrawingMLChartEx3); }
    [[nodiscard]] String ChartEx4() const { return GetNamespace(DocxNamespace::DrawingMLChartEx4); }
    [[nodiscard]] String ChartEx5() const { return GetNamespace(DocxNamespace::DrawingMLChartEx5); }
    [[nodiscard]] String W16Symex() const { return GetNamespace(DocxNamespace::W16Symex); }
    [[nodiscard]] String W16Cid() const { return GetNamespace(DocxNamespace::W16Cid); }
    [[nodiscard]] String W16Markup() const { return GetNamespace(DocxNamespace::W16Markup); }
    [[nodiscard]] String W16Cex() const { return GetNamespace(DocxNamespace::W16Cex); }
    [[nodiscard]] String W16Sdtdh() const { return GetNamespace(DocxNamespace::W16Sdtdh); }
    [[nodiscard]] String CommentReaction() const { return GetNamespace(DocxNamespace::CommentReaction); }
    // The VML namespaces, the same in both vocabularies.
    [[nodiscard]] static String Vml();
    [[nodiscard]] static String OfficeVml();
    [[nodiscard]] static String WordVml();

private:
    bool isStrict_ = false;
};

// The table length from the enumeration, checked at compile time so a member added without a row
// cannot build.
class DocxNamespaceAOTHelper {
public:
    [[nodiscard]] static constexpr int32_t GetEffectiveArrayLength() noexcept {
        int32_t largest = INT32_MIN;
        for (const auto& member : Enum::Members<DocxNamespace>())
            largest = member.value > largest ? member.value : largest;
        return largest + 1;
    }
};
static_assert(DocxNamespaceAOTHelper::GetEffectiveArrayLength() == DocxNamespaces::kCount);

}  // namespace Quiren::Tarnel::WordML
