#include "formats/wordml/DocxDopEnum.h"

#include "base/collections/StringToIntBidirectionalMap.h"
#include "base/platform/FormatterPal.h"
#include "formats/wordml/TokenInternal.h"
#include "model/saving/OoxmlComplianceInfo.h"

namespace Quiren::Tarnel::WordML {

namespace {
namespace dop {

using Map = Collections::StringToIntBidirectionalMap;
using Row = Map::Row;
using Detail::IsToken;

constexpr Row kProtectionTypes[] = {
    {u"trackedChanges", 0}, {u"comments", 1}, {u"forms", 2}, {u"readOnly", 3}, {u"none", -1}};
constexpr Row kKinsokuJustifications[] = {
    {u"doNotCompress", 0}, {u"compressPunctuation", 1}, {u"compressPunctuationAndJapaneseKana", 2}};
constexpr Row kZoomTypes[] = {{u"none", 0}, {u"fullPage", 1}, {u"bestFit", 2}, {u"textFit", 3}};
constexpr Row kDocumentTypes[] = {{u"letter", 1}, {u"eMail", 2}};
constexpr Row kWebTargets[] = {
    {u"W3C XHTML+CSS1", 1}, {u"W3C HTML4+CSS1", 2}, {u"W3C XHTML+CSS2", 3}, {u"W3C HTML4+CSS2", 4}};
constexpr Row kStylePaneSortMethods[] = {{u"name", 0}, {u"priority", 1}, {u"default", 2},
                                         {u"font", 3}, {u"basedOn", 4},  {u"type", 5}};
constexpr Row kMathBreaksOnBinary[] = {{u"before", 0}, {u"after", 1}, {u"repeat", 2}};
constexpr Row kMathBreaksOnSubtraction[] = {{u"--", 0}, {u"+-", 1}, {u"-+", 2}};
constexpr Row kEditorTypes[] = {{u"", 0},        {u"administrators", 1}, {u"contributors", 2},
                                {u"current", 3}, {u"editors", 4},        {u"everyone", 5},
                                {u"none", 6},    {u"owners", 7}};
constexpr Row kDisplacedByTypes[] = {{u"next", 0}, {u"prev", 1}, {u"", 2}};

constexpr int32_t kStylePaneSortDefault = 2;
constexpr int32_t kProofStateClean = 1;
// View values (ViewType).
constexpr int32_t kViewPageLayout = 1;
constexpr int32_t kViewOutline = 3;
constexpr int32_t kViewNormal = 4;
constexpr int32_t kViewWeb = 5;

struct DopTables {
    Ref<Map> protectionTypes = Map::CreateImmortal(kProtectionTypes);
    Ref<Map> kinsokuJustifications = Map::CreateImmortal(kKinsokuJustifications);
    Ref<Map> zoomTypes = Map::CreateImmortal(kZoomTypes);
    Ref<Map> documentTypes = Map::CreateImmortal(kDocumentTypes);
    Ref<Map> webTargets = Map::CreateImmortal(kWebTargets);
    Ref<Map> stylePaneSortMethods = Map::CreateImmortal(kStylePaneSortMethods);
    Ref<Map> mathBreaksOnBinary = Map::CreateImmortal(kMathBreaksOnBinary);
    Ref<Map> mathBreaksOnSubtraction = Map::CreateImmortal(kMathBreaksOnSubtraction);
    Ref<Map> editorTypes = Map::CreateImmortal(kEditorTypes);
    Ref<Map> displacedByTypes = Map::CreateImmortal(kDisplacedByTypes);
};

// Built on the first use from any thread; read-only afterwards.
const DopTables& GetTables() {
    static const DopTables tables;
    return tables;
}

int32_t Read(Ref<Map> DopTables::*table, const String& token, int32_t fallback) {
    return (GetTables().*table)->GetValue(token, fallback);
}

String Write(Ref<Map> DopTables::*table, int32_t value, const String& fallback) {
    return (GetTables().*table)->GetValue(value, fallback);
}

// The older numbered form of the style pane sort method.
int32_t NumberedStylePaneSortMethod(const String& token) {
    switch (Common::FormatterPal::TryParseInt(token)) {
        case 0:
            return 0;
        case 2:
            return 3;
        case 3:
            return 4;
        case 4:
            return 5;
        default:
            return kStylePaneSortDefault;
    }
}

}  // namespace dop
}  // namespace

int32_t DocxDopEnum::DocxToProtectionType(const String& token) {
    return dop::Read(&dop::DopTables::protectionTypes, token, -1);
}

String DocxDopEnum::ProtectionTypeToDocx(int32_t value) {
    return dop::Write(&dop::DopTables::protectionTypes, value, u"none");
}

int32_t DocxDopEnum::DocxToKinsokuJustification(const String& token) {
    return dop::Read(&dop::DopTables::kinsokuJustifications, token, 0);
}

String DocxDopEnum::KinsokuJustificationToDocx(int32_t value) {
    return dop::Write(&dop::DopTables::kinsokuJustifications, value, u"");
}

int32_t DocxDopEnum::DocxToZoomType(const String& token) {
    return dop::Read(&dop::DopTables::zoomTypes, token, 0);
}

String DocxDopEnum::ZoomTypeToDocx(int32_t value) {
    return dop::Write(&dop::DopTables::zoomTypes, value, u"none");
}

int32_t DocxDopEnum::DocxToAutoFormatDocumentType(const String& token) {
    return dop::Read(&dop::DopTables::documentTypes, token, 0);
}

String DocxDopEnum::AutoFormatDocumentTypeToDocx(int32_t value) {
    return dop::Write(&dop::DopTables::documentTypes, value, u"");
}

int32_t DocxDopEnum::DocxToWebTarget(const String& token) {
    return dop::Read(&dop::DopTables::webTargets, token, 0);
}

String DocxDopEnum::WebTargetToDocx(int32_t value) {
    return dop::Write(&dop::DopTables::webTargets, value, u"");
}

int32_t DocxDopEnum::DocxToStylePaneSortMethod(const String& token, Saving::OoxmlComplianceInfo* compliance) {
    if (String::IsNullOrEmpty(token))
        return dop::kStylePaneSortDefault;
    if (token[0] >= u'0' && token[0] <= u'9')
        return dop::NumberedStylePaneSortMethod(token);
    if (compliance)
        compliance->MarkAsIsoTransitional();
    return dop::Read(&dop::DopTables::stylePaneSortMethods, token, dop::kStylePaneSortDefault);
}

String DocxDopEnum::StylePaneSortMethodToDocx(int32_t value) {
    return dop::Write(&dop::DopTables::stylePaneSortMethods, value, u"default");
}

int32_t DocxDopEnum::DocxToProofState(const String& token) {
    return dop::IsToken(token, u"clean") ? dop::kProofStateClean : 0;
}

String DocxDopEnum::ProofStateToDocx(int32_t value) {
    return value == dop::kProofStateClean ? String(u"clean") : String(u"");
}

int32_t DocxDopEnum::DocxToViewType(const String& token) {
    if (dop::IsToken(token, u"normal"))
        return dop::kViewNormal;
    if (dop::IsToken(token, u"outline") || dop::IsToken(token, u"masterPages"))
        return dop::kViewOutline;
    if (dop::IsToken(token, u"web"))
        return dop::kViewWeb;
    return dop::kViewPageLayout;
}

String DocxDopEnum::ViewTypeToDocx(int32_t value) {
    switch (value) {
        case dop::kViewOutline:
            return u"masterPages";
        case dop::kViewNormal:
            return u"normal";
        case dop::kViewWeb:
            return u"web";
        default:
            return u"";
    }
}

int32_t DocxDopEnum::DocxToMathBreakOnBinary(const String& token) {
    return dop::Read(&dop::DopTables::mathBreaksOnBinary, token, 0);
}

String DocxDopEnum::MathBreakOnBynaryToDocx(int32_t value) {
    return dop::Write(&dop::DopTables::mathBreaksOnBinary, value, u"");
}

int32_t DocxDopEnum::DocxToMathBreakOnBinarySubtraction(const String& token) {
    return dop::Read(&dop::DopTables::mathBreaksOnSubtraction, token, 0);
}

String DocxDopEnum::MathBreakOnBinarySubtractionToDocx(int32_t value) {
    return dop::Write(&dop::DopTables::mathBreaksOnSubtraction, value, u"");
}

int32_t DocxDopEnum::DocxToEditorType(const String& token) {
    return dop::Read(&dop::DopTables::editorTypes, token, 0);
}

String DocxDopEnum::EditorTypeToDocx(int32_t value) {
    return dop::Write(&dop::DopTables::editorTypes, value, u"");
}

int32_t DocxDopEnum::DocxToDisplacedByType(const String& token) {
    return dop::Read(&dop::DopTables::displacedByTypes, token, 2);
}

String DocxDopEnum::DisplacedByTypeToDocx(int32_t value) {
    return dop::Write(&dop::DopTables::displacedByTypes, value, u"");
}

}  // namespace Quiren::Tarnel::WordML
