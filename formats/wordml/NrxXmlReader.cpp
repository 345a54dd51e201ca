#include "formats/wordml/NrxXmlReader.h"

#include <cmath>
#include <limits>

#include "base/core/Exceptions.h"
#include "base/core/Format.h"
#include "base/platform/FormatterPal.h"
#include "base/util/MathUtil.h"
#include "fields/core/FieldChar.h"
#include "fields/reference/FormFieldPr.h"
#include "formats/wordml/NrxXmlUtil.h"
#include "model/formatting/Border.h"
#include "model/formatting/RunPr.h"
#include "model/formatting/Shading.h"
#include "model/nodes/Node.h"
#include "model/saving/OoxmlComplianceInfo.h"
#include "model/styles/StyleConvertUtil.h"
#include "model/tables/properties/PreferredWidth.h"
#include "model/warnings/IWarningCallback.h"
#include "model/warnings/WarningInfo.h"

namespace Quiren::Tarnel::WordML {

using Common::FormatterPal;
using Quiren::Drawing::DrColor;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Raw preferred-width types as the style conversion gives them.
constexpr int32_t kWidthNil = 0;
constexpr int32_t kWidthPercent = 2;
constexpr int32_t kWidthPoints = 3;
// Widths are stored in fiftieths of a percent.
constexpr double kFiftiethsPerPercent = 50;

bool IsDigit(char16_t c) noexcept {
    return c >= u'0' && c <= u'9';
}

double ParseInvariant(const String& text) {
    return FormatterPal::TryParseDoubleInvariant(text.Trim());
}

void MarkTransitional(Saving::OoxmlComplianceInfo* compliance) {
    if (compliance != nullptr)
        compliance->MarkAsIsoTransitional();
}

}  // namespace

NrxXmlReader::NrxXmlReader(const Ref<Stream>& stream) : NrxXmlReader(stream, nullptr, WarningSource::Nrx) {}

NrxXmlReader::NrxXmlReader(const Ref<Stream>& stream, IWarningCallback* callback, WarningSource source)
    : AnyXmlReader(stream), warningCallback_(callback), source_(source) {}

NrxXmlReader::NrxXmlReader(const String& xmlText, const std::map<String, String>* namespaces)
    : NrxXmlReader(xmlText, namespaces, nullptr, WarningSource::Nrx) {}

NrxXmlReader::NrxXmlReader(const String& xmlText, const std::map<String, String>* namespaces,
                           IWarningCallback* callback, WarningSource source)
    : AnyXmlReader(xmlText, namespaces), warningCallback_(callback), source_(source) {}

NrxXmlReader::~NrxXmlReader() = default;

// Per-read state.

void NrxXmlReader::SetPossibleSdtEnd(Node* value) {
    possibleSdtEnd_ = Ref<Node>(value);
}

Fields::FormFieldPr* NrxXmlReader::CurrentFormFieldPr() const noexcept {
    return formFieldPrStack_.empty() ? nullptr : formFieldPrStack_.back().Get();
}

void NrxXmlReader::PushFormFieldPr(Ref<Fields::FormFieldPr> value) {
    formFieldPrStack_.push_back(std::move(value));
}

void NrxXmlReader::PopFormFieldPr() {
    if (!formFieldPrStack_.empty())
        formFieldPrStack_.pop_back();
}

// Warnings and skipping.

void NrxXmlReader::Warn(WarningType type, WarningSource source, const String& description) const {
    if (warningCallback_ == nullptr)
        return;
    Ref<WarningInfo> info = MakeRef<WarningInfo>(type, source, description);
    warningCallback_->Warning(info.Get());
}

bool NrxXmlReader::IgnoreElement() {
    String name = LocalName();
    bool result = AnyXmlReader::IgnoreElement();
    if (warningCallback_ != nullptr) {
        Warn(WarningType::MinorFormattingLoss, source_,
             Format(u"Import of element '{0}' is not supported in {1} format by Quiren.Tarnel.", name,
                    WarningInfo::WarningSourceToString(source_)));
    }
    return result;
}

bool NrxXmlReader::IgnoreElement(WarningType type, WarningSource source, const String& description) {
    bool result = AnyXmlReader::IgnoreElement();
    Warn(type, source, description);
    return result;
}

void NrxXmlReader::IgnoreElementUnexpected(bool isDocx) {
    String name = LocalName();
    AnyXmlReader::IgnoreElement();
    if (warningCallback_ != nullptr) {
        Warn(WarningType::UnexpectedContent, isDocx ? WarningSource::Docx : WarningSource::WordML,
             Format(u"Unexpected element '{0}' is occurred while reading document, ignored.", name));
    }
}

void NrxXmlReader::WarnOfUnexpectedAttribute() const {
    if (warningCallback_ == nullptr)
        return;
    Warn(WarningType::UnexpectedContent, WarningSource::Nrx,
         Format(u"Unexpected attribute '{0}' is occurred while reading document, ignored.", LocalName()));
}

bool NrxXmlReader::XmlToBool(const String& text) {
    const std::u16string_view v = text.View();
    if (!text.IsNull()) {
        if (v == u"on" || v == u"1" || v == u"true" || v == u"t")
            return true;
        if (v == u"off" || v == u"0" || v == u"false" || v == u"f" || v == u"00")
            return false;
    }
    throw InvalidOperationException(Format(u"Unknown value '{0}' for an 'onOffType' attribute.", text));
}

bool NrxXmlReader::IsWordNamespace() const {
    throw InvalidOperationException(u"Abstract implementation is called.");
}

Tarnel::LineStyle NrxXmlReader::ReadLineStyle() {
    return Tarnel::LineStyle::None;
}

template <typename Visit>
void NrxXmlReader::ForEachAttribute(Visit visit) {
    MoveToElement();
    while (MoveToNextAttribute()) {
        if (Name() == u"xmlns")
            continue;
        if (!visit(LocalName()))
            break;
    }
    MoveToElement();
}

// Values.

int32_t NrxXmlReader::ReadIntVal() {
    String val = ReadVal();
    return val.IsEmpty() ? 0 : FormatterPal::XmlToInt(val);
}

bool NrxXmlReader::ReadBoolVal() {
    String val = ReadVal();
    return val.IsEmpty() || XmlToBool(val);
}

bool NrxXmlReader::ReadBoolString(bool defaultValue) {
    String text = ReadString();
    if (text == u"true" || text == u"t")
        return true;
    if (text == u"false" || text == u"f")
        return false;
    return defaultValue;
}

// Measures.

double NrxXmlReader::ConvertUniversalMeasure(const String& text, NrxUnit target, ComplianceInfo* compliance) {
    double value = TryConvertUniversalMeasure(text, target, compliance);
    return std::isnan(value) ? 0 : value;
}

double NrxXmlReader::TryConvertUniversalMeasure(const String& text, NrxUnit target,
                                                ComplianceInfo* compliance) {
    if (text.IsEmpty())
        return kNaN;
    int32_t lastDigit = text.Length() - 1;
    while (lastDigit >= 0 && !IsDigit(text[lastDigit]))
        --lastDigit;
    if (lastDigit < 0)
        return kNaN;
    double number = ParseInvariant(text.Substring(0, lastDigit + 1));
    if (std::isnan(number))
        return kNaN;
    String unitText = text.Substring(lastDigit + 1);
    if (unitText.IsEmpty())
        number = std::trunc(number);
    NrxUnit unit = UnitFromString(unitText, target);
    if (unit == NrxUnit::None)
        return 0;
    double result = NrxXmlUtil::ConvertMeasure(number, unit, target);
    if (!unitText.IsEmpty())
        MarkTransitional(compliance);
    return result;
}

int32_t NrxXmlReader::ReadValAsHalfPoints(ComplianceInfo* compliance) {
    return MathUtil::DoubleToInt(ConvertUniversalMeasure(ReadVal(), NrxUnit::HalfPoint, compliance));
}

int32_t NrxXmlReader::ReadValAsTwips(ComplianceInfo* compliance) {
    return MathUtil::DoubleToInt(ConvertUniversalMeasure(ReadVal(), NrxUnit::Twip, compliance));
}

int32_t NrxXmlReader::GetValueAsTwips(ComplianceInfo* compliance) const {
    return MathUtil::DoubleToInt(ConvertUniversalMeasure(Value(), NrxUnit::Twip, compliance));
}

int32_t NrxXmlReader::GetValueAsTwipsAsShort(ComplianceInfo* compliance) const {
    return MathUtil::CastIntToShort(GetValueAsTwips(compliance));
}

int32_t NrxXmlReader::GetValueAs100thsOfPoint(ComplianceInfo* compliance) const {
    return MathUtil::DoubleToInt(ConvertUniversalMeasure(Value(), NrxUnit::HundredthOfPoint, compliance));
}

double NrxXmlReader::GetValueAsEmus(ComplianceInfo* compliance) const {
    return ConvertUniversalMeasure(Value(), NrxUnit::Emu, compliance);
}

double NrxXmlReader::ReadAttributeAsEmus(const String& name, double defaultValue,
                                         ComplianceInfo* compliance) {
    String text = ReadAttribute(name, String());
    if (text.IsNull())
        return defaultValue;
    double value = TryConvertUniversalMeasureToEmus(text, compliance);
    return std::isnan(value) ? defaultValue : value;
}

bool NrxXmlReader::IsUniversalMeasure(const String& text) noexcept {
    if (text.IsEmpty() || IsDigit(text[text.Length() - 1]))
        return false;
    static constexpr std::u16string_view kUnits[] = {u"mm", u"cm", u"in", u"pt", u"pc", u"pi"};
    const std::u16string_view view = text.View();
    for (size_t i = 0; i + 2 < view.size(); ++i) {
        if (!IsDigit(view[i]))
            continue;
        for (auto unit : kUnits) {
            if (view.substr(i + 1, 2) == unit)
                return true;
        }
    }
    return false;
}

NrxUnit NrxXmlReader::UnitFromString(const String& unitText, NrxUnit defaultUnit) {
    const std::u16string_view v = unitText.View();
    if (v.empty())
        return defaultUnit;
    if (v == u"in")
        return NrxUnit::Inch;
    if (v == u"pt")
        return NrxUnit::Point;
    if (v == u"mm")
        return NrxUnit::Millimeter;
    if (v == u"cm")
        return NrxUnit::Centimeter;
    if (v == u"pc" || v == u"pi")
        return NrxUnit::Pica;
    if (v == u"UL" || v == u"\n")
        return NrxUnit::None;
    throw ArgumentOutOfRangeException(String(), Format(u"Unknown universal measure {0}", unitText));
}

int32_t NrxXmlReader::XmlToPercent(const String& text, ComplianceInfo* compliance) {
    if (!IsPercentage(text))
        return FormatterPal::XmlToInt(text);
    MarkTransitional(compliance);
    return MathUtil::DoubleToInt(FormatterPal::ParseDouble(text.Substring(0, text.Length() - 1).Trim()));
}

Ref<Tables::PreferredWidth> NrxXmlReader::ReadLength(ComplianceInfo* compliance) {
    int32_t value = 0;
    int32_t type = 0;
    bool hasType = false;
    bool isPercent = false;
    bool isMeasure = false;
    ForEachAttribute([&](const String& name) {
        if (name == u"w") {
            String text = Value();
            if (IsPercentage(text)) {
                isPercent = true;
                double number = FormatterPal::ParseDouble(text.Substring(0, text.Length() - 1).Trim());
                value = MathUtil::DoubleToInt(std::floor(number) * kFiftiethsPerPercent);
                MarkTransitional(compliance);
            } else if (IsUniversalMeasure(text)) {
                isMeasure = true;
                value = GetValueAsTwips(compliance);
                MarkTransitional(compliance);
            } else {
                value = MathUtil::DoubleToShort(FormatterPal::ParseDouble(text.Trim()));
            }
        } else if (name == u"type") {
            type = StyleConvertUtil::XmlToLengthType(Value());
            hasType = true;
        } else {
            WarnOfUnexpectedAttribute();
        }
        return true;
    });
    if (isPercent)
        type = kWidthPercent;
    else if (!hasType)
        type = kWidthPoints;
    else if (isMeasure && (type == kWidthPercent || type == kWidthNil))
        type = kWidthPoints;
    return Tables::PreferredWidth::FromRawSafe(type, value);
}

int32_t NrxXmlReader::ReadLengthInTwips(ComplianceInfo* compliance) {
    return ReadLength(compliance)->ValueRaw();
}

Ref<Tables::PreferredWidth> NrxXmlReader::ReadCellSpacing(ComplianceInfo* compliance) {
    String type = ReadAttribute(u"type", String());
    if (type.IsNull() || type == u"nil")
        return nullptr;
    return ReadLength(compliance);
}

// Composite properties.

Ref<Border> NrxXmlReader::ReadBorder() {
    Ref<Border> border = MakeRef<Border>();
    border->ClearFormatting();
    bool colorIsAuto = true;
    bool isNil = false;
    ForEachAttribute([&](const String& name) {
        if (name == u"val") {
            if (Value() == u"nil") {
                isNil = true;
                return false;
            }
            border->SetLineStyleInternal(ReadLineStyle());
        } else if (name == u"sz") {
            border->SetRawLineWidth(ValueAsInt());
        } else if (name == u"space") {
            border->SetRawDistanceFromText(ValueAsInt());
        } else if (name == u"color") {
            colorIsAuto = Value() == u"auto";
            border->SetColorInternal(NrxXmlUtil::XmlToColor(Value()));
        } else if (name == u"frame") {
            border->SetFrame(ValueAsBool());
        } else if (name == u"shadow") {
            border->SetShadow(ValueAsBool());
        } else if (name == u"themeColor") {
            border->SetThemeColorInternal(Value());
        } else if (name == u"themeShade") {
            border->SetThemeShade(Value());
        } else if (name == u"themeTint") {
            border->SetThemeTint(Value());
        } else if (name == u"bdrwidth") {
            Warn(WarningType::MinorFormattingLoss, WarningSource::Nrx,
                 Format(u"Attribute with name '{0}' is not supported.", name));
        } else {
            WarnOfUnexpectedAttribute();
        }
        return true;
    });
    if (isNil)
        return Border::CreateNilBorder();
    if (border->LineStyle() == Tarnel::LineStyle::None && !colorIsAuto)
        border->SetIsNil(true);
    return border;
}

Ref<Shading> NrxXmlReader::ReadShading() {
    Ref<Shading> shading = MakeRef<Shading>();
    ForEachAttribute([&](const String& name) {
        if (name == u"val")
            shading->SetTexture(StyleConvertUtil::XmlToTextureIndex(Value()));
        else if (name == u"color")
            shading->SetForegroundPatternColorInternal(NrxXmlUtil::XmlToColor(Value()));
        else if (name == u"fill")
            shading->SetBackgroundPatternColorInternal(NrxXmlUtil::XmlToColor(Value()));
        else if (name == u"themeColor")
            shading->SetThemeColor(Value());
        else if (name == u"themeShade")
            shading->SetThemeShade(Value());
        else if (name == u"themeTint")
            shading->SetThemeTint(Value());
        else if (name == u"themeFill")
            shading->SetThemeFill(Value());
        else if (name == u"themeFillShade")
            shading->SetThemeFillShade(Value());
        else if (name == u"themeFillTint")
            shading->SetThemeFillTint(Value());
        else
            WarnOfUnexpectedAttribute();
        return true;
    });
    return shading;
}

int32_t NrxXmlReader::ReadSymbol(RunPr& runPr) {
    constexpr int32_t kDefaultSymbolCode = 0xF0FF;
    String font = u"Symbol";
    int32_t code = kDefaultSymbolCode;
    ForEachAttribute([&](const String& name) {
        if (name == u"font")
            font = Value();
        else if (name == u"char")
            code = NrxXmlUtil::HexToInt(Value()) & 0xFFFF;
        else
            WarnOfUnexpectedAttribute();
        return true;
    });
    runPr.SetSymbolFonts(font);
    return code;
}

}  // namespace Quiren::Tarnel::WordML
