#include "formats/wordml/DocxDopEnum.h"

#include <gtest/gtest.h>

#include "model/nodes/DisplaceableNode.h"
#include "model/nodes/EditorType.h"
#include "model/saving/OoxmlComplianceInfo.h"
#include "model/settings/ProtectionType.h"
#include "model/settings/SettingsEnums.h"

namespace Quiren::Tarnel::WordML {
namespace {

using Saving::OoxmlCompliance;
using Saving::OoxmlComplianceInfo;
using Settings::ViewType;

String DopText(const char16_t* text) {
    return String(std::u16string_view(text));
}

TEST(DocxDopEnumTest, ViewReadsBothOutlineSpellingsAndWritesMasterPages) {
    struct Case {
        const char16_t* token;
        ViewType view;
        const char16_t* written;
    };
    const Case cases[] = {
        {u"masterPages", ViewType::Outline, u"masterPages"},
        {u"outline", ViewType::Outline, u"masterPages"},
        {u"normal", ViewType::Normal, u"normal"},
        {u"web", ViewType::Web, u"web"},
        // PageLayout has no token: the caller writes nothing.
        {u"print", ViewType::PageLayout, u""},
        {u"Print", ViewType::PageLayout, u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(DopText(c.token).ToUtf8());
        const int32_t view = DocxDopEnum::DocxToViewType(DopText(c.token));
        EXPECT_EQ(view, static_cast<int32_t>(c.view));
        EXPECT_EQ(DocxDopEnum::ViewTypeToDocx(view), DopText(c.written));
    }
    EXPECT_EQ(DocxDopEnum::DocxToViewType(String()), static_cast<int32_t>(ViewType::PageLayout));
}

TEST(DocxDopEnumTest, StylePaneSortNumberedFormAndWordsMarkTransitional) {
    struct Case {
        const char16_t* token;  // null for a missing value
        int32_t expected;
        bool marksTransitional;
    };
    const Case cases[] = {
        {u"0", 0, false},      {u"1", 2, false},       {u"2", 3, false},  {u"3", 4, false},
        {u"4", 5, false},      {u"5", 2, false},       {u"2x", 2, false}, {u"priority", 1, true},
        {u"basedOn", 4, true}, {u"Priority", 2, true}, {u"", 2, false},   {nullptr, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.token ? DopText(c.token).ToUtf8() : "(null)");
        auto compliance = MakeRef<OoxmlComplianceInfo>();
        compliance->SetCompliance(OoxmlCompliance::Ecma376_2006);
        const String token = c.token ? DopText(c.token) : String();
        EXPECT_EQ(DocxDopEnum::DocxToStylePaneSortMethod(token, compliance.Get()), c.expected);
        EXPECT_EQ(compliance->Compliance() == OoxmlCompliance::Iso29500_2008_Transitional,
                  c.marksTransitional);
    }
    EXPECT_EQ(DocxDopEnum::DocxToStylePaneSortMethod(u"font", nullptr), 3);
    EXPECT_EQ(DocxDopEnum::StylePaneSortMethodToDocx(3), String(u"font"));
    EXPECT_EQ(DocxDopEnum::StylePaneSortMethodToDocx(42), String(u"default"));
}

TEST(DocxDopEnumTest, MapsRoundTripAndFallBack) {
    using Read = int32_t (*)(const String&);
    using Write = String (*)(int32_t);
    struct Case {
        const char* name;
        Read read;
        Write write;
        const char16_t* token;
        int32_t value;
        int32_t readDefault;
        const char16_t* writeDefault;
    };
    const Case cases[] = {
        {"protection", DocxDopEnum::DocxToProtectionType, DocxDopEnum::ProtectionTypeToDocx, u"readOnly",
         static_cast<int32_t>(ProtectionType::ReadOnly), -1, u"none"},
        {"kinsoku", DocxDopEnum::DocxToKinsokuJustification, DocxDopEnum::KinsokuJustificationToDocx,
         u"compressPunctuationAndJapaneseKana", 2, 0, u""},
        {"zoom", DocxDopEnum::DocxToZoomType, DocxDopEnum::ZoomTypeToDocx, u"bestFit",
         static_cast<int32_t>(Settings::ZoomType::PageWidth), 0, u"none"},
        {"documentType", DocxDopEnum::DocxToAutoFormatDocumentType, DocxDopEnum::AutoFormatDocumentTypeToDocx,
         u"eMail", 2, 0, u""},
        {"webTarget", DocxDopEnum::DocxToWebTarget, DocxDopEnum::WebTargetToDocx, u"W3C HTML4+CSS2", 4, 0,
         u""},
        {"proofState", DocxDopEnum::DocxToProofState, DocxDopEnum::ProofStateToDocx, u"clean", 1, 0, u""},
        {"brkBin", DocxDopEnum::DocxToMathBreakOnBinary, DocxDopEnum::MathBreakOnBynaryToDocx, u"repeat", 2,
         0, u""},
        {"brkBinSub", DocxDopEnum::DocxToMathBreakOnBinarySubtraction,
         DocxDopEnum::MathBreakOnBinarySubtractionToDocx, u"-+", 2, 0, u""},
        {"editorGroup", DocxDopEnum::DocxToEditorType, DocxDopEnum::EditorTypeToDocx, u"owners",
         static_cast<int32_t>(EditorType::Owners), 0, u""},
        {"displacedBy", DocxDopEnum::DocxToDisplacedByType, DocxDopEnum::DisplacedByTypeToDocx, u"prev",
         static_cast<int32_t>(DisplacedByType::Previous), 2, u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.read(DopText(c.token)), c.value);
        EXPECT_EQ(c.write(c.value), DopText(c.token));
        EXPECT_EQ(c.read(u"no such token"), c.readDefault);
        EXPECT_EQ(c.read(String()), c.readDefault);
        EXPECT_EQ(c.write(99), DopText(c.writeDefault));
    }
    // The defaults without a token write nothing.
    EXPECT_EQ(DocxDopEnum::EditorTypeToDocx(static_cast<int32_t>(EditorType::Unspecified)), String(u""));
    EXPECT_EQ(DocxDopEnum::DisplacedByTypeToDocx(static_cast<int32_t>(DisplacedByType::None)), String(u""));
    EXPECT_EQ(DocxDopEnum::ProtectionTypeToDocx(-1), String(u"none"));
    EXPECT_EQ(DocxDopEnum::DocxToProofState(u"dirty"), 0);
}

}  // namespace
}  // namespace Quiren::Tarnel::WordML
