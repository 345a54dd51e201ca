#include "formats/wordml/DocxMathWriter.h"

#include <array>
#include <string_view>

#include "base/core/Exceptions.h"
#include "formats/wordml/DocxEnum.h"
#include "formats/wordml/IMathWriterContext.h"
#include "formats/wordml/NrxXmlBuilder.h"
#include "model/formatting/RunPr.h"
#include "model/nodes/MathLineBreak.h"
#include "model/nodes/MathObjects.h"
#include "model/styles/StyleConvertUtil.h"

namespace Quiren::Tarnel::WordML {
namespace {

using namespace Quiren::Tarnel::Math;

// The element of each construct and argument, by MathObjectType value.
constexpr std::array<std::u16string_view, 30> kElementNames = {
    u"m:oMath", u"m:oMathPara", u"m:acc",    u"m:bar",  u"m:borderBox", u"m:box",  u"m:d",     u"m:deg",
    u"m:e",     u"m:eqArr",     u"m:f",      u"m:den",  u"m:num",       u"m:func", u"m:fName", u"m:groupChr",
    u"m:lim",   u"m:limLow",    u"m:limUpp", u"m:m",    u"m:mr",        u"m:nary", u"m:phant", u"m:rad",
    u"m:sub",   u"m:sup",       u"m:sPre",   u"m:sSub", u"m:sSubSup",   u"m:sSup"};

bool IsArgument(MathObjectType type) noexcept {
    switch (type) {
        case MathObjectType::Degree:
        case MathObjectType::Argument:
        case MathObjectType::Denominator:
        case MathObjectType::Numerator:
        case MathObjectType::FunctionName:
        case MathObjectType::Limit:
        case MathObjectType::SubscriptPart:
        case MathObjectType::SuperscriptPart:
            return true;
        default:
            return false;
    }
}

enum class Form {
    OnOff,
    Char,
    Number,             // decimal
    Mapped,             // the map's token; nothing for a value without one
    BaseJustification,  // the spelling of bottom depends on the save
    VerticalJustification,
    LineBreak,
};

// A property's number, whether it was stored as its enumeration or as a plain number.
template <typename E>
int32_t NumberOf(const AttrValue& value) {
    return value.GetKind() == AttrValue::Kind::Int32 ? value.AsInt32()
                                                     : static_cast<int32_t>(value.AsEnum<E>());
}

struct KeyElement {
    int32_t key;
    std::u16string_view name;
    Form form;
    int32_t (*number)(const AttrValue&) = nullptr;  // for the forms that write a number or token
    String (*token)(int32_t) = nullptr;             // for Mapped
};

int32_t PlainNumber(const AttrValue& value) {
    return value.AsInt32();
}

// Every key the markup has an element for, in key order; keys not listed are not written.
constexpr KeyElement kKeyElements[] = {
    {MathObject::kJustification, u"m:jc", Form::Mapped, &NumberOf<OfficeMathJustification>,
     &DocxEnum::MathJustificationToDocx},
    {MathObject::kBarPosition, u"m:pos", Form::Mapped, &NumberOf<MathPosition>,
     &DocxEnum::MathPositionTypeToDocx},
    {MathObject::kAccentCharacter, u"m:chr", Form::Char},
    {MathObject::kNAryCharacter, u"m:chr", Form::Char},
    {MathObject::kHideBottomEdge, u"m:hideBot", Form::OnOff},
    {MathObject::kHideTopEdge, u"m:hideTop", Form::OnOff},
    {MathObject::kHideLeftEdge, u"m:hideLeft", Form::OnOff},
    {MathObject::kHideRightEdge, u"m:hideRight", Form::OnOff},
    {MathObject::kStrikeBLTR, u"m:strikeBLTR", Form::OnOff},
    {MathObject::kStrikeH, u"m:strikeH", Form::OnOff},
    {MathObject::kStrikeTLBR, u"m:strikeTLBR", Form::OnOff},
    {MathObject::kStrikeV, u"m:strikeV", Form::OnOff},
    {MathObject::kIsOperatorEmulation, u"m:opEmu", Form::OnOff},
    {MathObject::kIsAlignmentPoint, u"m:aln", Form::OnOff},
    {MathObject::kLineBreak, u"m:brk", Form::LineBreak},
    {MathObject::kIsUnbreakable, u"m:noBreak", Form::OnOff},
    {MathObject::kIsDifferential, u"m:diff", Form::OnOff},
    {MathObject::kBeginningCharacter, u"m:begChr", Form::Char},
    {MathObject::kEndingCharacter, u"m:endChr", Form::Char},
    {MathObject::kSeparatorCharacter, u"m:sepChr", Form::Char},
    {MathObject::kGrowToMatchOperand, u"m:grow", Form::OnOff},
    {MathObject::kDelimiterShape, u"m:shp", Form::Mapped, &NumberOf<MathDelimiterShape>,
     &DocxEnum::MathDelimiterShapeToDocx},
    {MathObject::kBaseJustification, u"m:baseJc", Form::BaseJustification, &NumberOf<MathBaseJustification>},
    {MathObject::kIsMaximumDistribution, u"m:maxDist", Form::OnOff},
    {MathObject::kIsObjectDistribution, u"m:objDist", Form::OnOff},
    {MathObject::kRowSpacing, u"m:rSp", Form::Number, &PlainNumber},
    {MathObject::kRowSpacingRule, u"m:rSpRule", Form::Number, &NumberOf<MathSpacingRule>},
    {MathObject::kGroupCharacter, u"m:chr", Form::Char},
    {MathObject::kGroupCharacterPosition, u"m:pos", Form::Mapped, &NumberOf<MathPosition>,
     &DocxEnum::MathPositionTypeToDocx},
    {MathObject::kVerticalJustification, u"m:vertJc", Form::VerticalJustification,
     &NumberOf<MathVerticalJustification>, &DocxEnum::MathVerticalJustificationTypeToDocx},
    {MathObject::kIsShown, u"m:show", Form::OnOff},
    {MathObject::kIsTransparent, u"m:transp", Form::OnOff},
    {MathObject::kIsZeroAscent, u"m:zeroAsc", Form::OnOff},
    {MathObject::kIsZeroDescent, u"m:zeroDesc", Form::OnOff},
    {MathObject::kIsZeroWidth, u"m:zeroWid", Form::OnOff},
    {MathObject::kFractionType, u"m:type", Form::Mapped, &NumberOf<MathFractionType>,
     &DocxEnum::MathFractionTypeToDocx},
    {MathObject::kIsHidePlaceholders, u"m:plcHide", Form::OnOff},
    {MathObject::kMinimumColumnWidth, u"m:cSp", Form::Number, &PlainNumber},
    {MathObject::kColumnSpacingRule, u"m:cGpRule", Form::Number, &NumberOf<MathSpacingRule>},
    {MathObject::kColumnGap, u"m:cGp", Form::Number, &PlainNumber},
    {MathObject::kLimitLocation, u"m:limLoc", Form::Mapped, &NumberOf<MathLimitLocation>,
     &DocxEnum::MathLimitLocationToDocx},
    {MathObject::kIsHideSubscript, u"m:subHide", Form::OnOff},
    {MathObject::kIsHideSuperscript, u"m:supHide", Form::OnOff},
    {MathObject::kIsHideDegree, u"m:degHide", Form::OnOff},
    {MathObject::kIsAlignScripts, u"m:alnScr", Form::OnOff},
};

const KeyElement* FindKey(int32_t key) noexcept {
    for (const KeyElement& entry : kKeyElements) {
        if (entry.key == key)
            return &entry;
    }
    return nullptr;
}

// Whether "bottom" rather than "bot" spells a bottom base justification: only a first-edition
// package takes the short form.
bool WritesLongBottom(IMathWriterContext& context) {
    return !(context.IsDocx() && context.Compliance() == Saving::OoxmlCompliance::Ecma376_2006);
}

void WriteAttribute(const KeyElement& entry, const AttrValue& value, IMathWriterContext& context) {
    NrxXmlBuilder& builder = context.Builder();
    const String name(entry.name);
    switch (entry.form) {
        case Form::OnOff:
            builder.WriteVal(name, value.AsBool());
            break;
        case Form::Char: {
            const char16_t c = value.AsChar();
            builder.WriteValEvenIfEmpty(name, c == u'\0' ? String(u"") : String(std::u16string_view(&c, 1)));
            break;
        }
        case Form::Number:
            builder.WriteVal(name, entry.number(value));
            break;
        case Form::Mapped:
            builder.WriteVal(name, entry.token(entry.number(value)));
            break;
        case Form::BaseJustification:
            builder.WriteVal(
                name, DocxEnum::MathBaseJustificationToDocx(entry.number(value), WritesLongBottom(context)));
            break;
        case Form::VerticalJustification:
            // Bottom is the markup's default: the bare element says it.
            if (entry.number(value) == static_cast<int32_t>(MathVerticalJustification::Bottom))
                builder.WriteEmptyElement(name);
            else
                builder.WriteVal(name, entry.token(entry.number(value)));
            break;
        case Form::LineBreak:
            if (const auto* lineBreak = value.As<MathLineBreak>())
                DocxMathWriter::WriteLineBreak(*lineBreak, builder);
            break;
    }
}

void WriteAttributes(const MathObject& mathObject, IMathWriterContext& context) {
    // The collection is sorted by key, which gives the markup's element order.
    const int32_t count = mathObject.Count();
    for (int32_t i = 0; i < count; ++i) {
        if (const KeyElement* entry = FindKey(mathObject.GetKey(i)))
            WriteAttribute(*entry, mathObject.GetByIndex(i), context);
    }
}

// Neighbouring columns of one alignment share an "m:mc", at most this many to one.
constexpr int32_t kMaxColumnsPerEntry = 65;

void WriteColumns(const MathMatrixColumnPrCollection& columns, NrxXmlBuilder& builder) {
    builder.StartElement(u"m:mcs");
    const int32_t count = columns.Count();
    for (int32_t first = 0; first < count;) {
        const Drawing::HorizontalAlignment alignment = columns.Item(first)->HorizontalAlignment();
        int32_t run = 1;
        while (first + run < count && run < kMaxColumnsPerEntry &&
               columns.Item(first + run)->HorizontalAlignment() == alignment)
            ++run;
        builder.StartElement(u"m:mc");
        builder.StartElement(u"m:mcPr");
        builder.WriteVal(String(u"m:count"), run);
        builder.WriteVal(String(u"m:mcJc"), StyleConvertUtil::HorizontalAlignmentToXml(alignment));
        builder.EndElement();
        builder.EndElement();
        first += run;
    }
    builder.EndElement();
}

void WriteCtrlPr(const RunPr& runPr, IMathWriterContext& context) {
    if (runPr.Count() == 0)
        return;
    NrxXmlBuilder& builder = context.Builder();
    builder.StartElement(u"m:ctrlPr");
    Object* insertion = runPr.InsertRevision();
    Object* deletion = runPr.DeleteRevision();
    if (insertion == nullptr && deletion == nullptr) {
        context.WriteRunPr(runPr);
    } else {
        // Each mark holds the whole run properties.
        for (const auto& [revision, name] : {std::pair{insertion, std::u16string_view(u"w:ins")},
                                             std::pair{deletion, std::u16string_view(u"w:del")}}) {
            if (revision == nullptr)
                continue;
            builder.WriteRevisionStart(*revision, String(name), context.GetNextAnnotationId());
            context.WriteRunPr(runPr);
            builder.WriteRevisionEnd();
        }
    }
    builder.EndElement();
}

}  // namespace

void DocxMathWriter::WriteStart(const MathObject& mathObject, const RunPr& runPr,
                                IMathWriterContext& context) {
    const MathObjectType type = mathObject.MathObjectType();
    const auto index = static_cast<int32_t>(type);
    if (index < 0 || index >= static_cast<int32_t>(kElementNames.size()))
        throw InvalidOperationException(String(u"Please report exception."));
    NrxXmlBuilder& builder = context.Builder();
    builder.StartMath();
    const String name(kElementNames[static_cast<size_t>(index)]);
    builder.StartElement(name);
    if (type == MathObjectType::OMath || type == MathObjectType::MatrixRow)
        return;
    if (type == MathObjectType::OMathPara) {
        if (mathObject.Count() > 0) {
            builder.StartElement(u"m:oMathParaPr");
            WriteAttributes(mathObject, context);
            builder.EndElement();
        }
        return;
    }
    if (IsArgument(type)) {
        WriteCtrlPr(runPr, context);
        const int32_t size = static_cast<const MathObjectArgumentBase&>(mathObject).ArgumentSize();
        if (size != 0) {
            builder.StartElement(u"m:argPr");
            builder.WriteVal(String(u"m:argSz"), size);
            builder.EndElement();
        }
        return;
    }
    const auto* matrix = dynamic_cast<const MathObjectMatrix*>(&mathObject);
    const bool hasColumns = matrix != nullptr && matrix->ColumnPrCollection()->Count() > 0;
    if (mathObject.Count() == 0 && runPr.Count() == 0 && !hasColumns)
        return;
    builder.StartElement(name + std::u16string_view(u"Pr"));
    WriteAttributes(mathObject, context);
    if (hasColumns)
        WriteColumns(*matrix->ColumnPrCollection(), builder);
    WriteCtrlPr(runPr, context);
    builder.EndElement();
}

void DocxMathWriter::WriteEnd(NrxXmlBuilder& builder) {
    builder.EndElement();
    builder.EndMath();
}

void DocxMathWriter::WriteLineBreak(const Math::MathLineBreak& lineBreak, NrxXmlBuilder& builder) {
    builder.StartElement(u"m:brk");
    if (!lineBreak.IsDefaultAlignment())
        builder.WriteAttribute(String(u"m:alnAt"), lineBreak.Alignment());
    builder.EndElement();
}

}  // namespace Quiren::Tarnel::WordML
