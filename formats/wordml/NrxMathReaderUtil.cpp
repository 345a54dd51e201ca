#include "formats/wordml/NrxMathReaderUtil.h"

#include <algorithm>
#include <array>
#include <vector>

#include "base/platform/FormatterPal.h"
#include "formats/wordml/DocxEnum.h"
#include "formats/wordml/INrxMathReader.h"
#include "formats/wordml/NrxDocumentReaderBase.h"
#include "formats/wordml/NrxXmlReader.h"
#include "model/formatting/RunPr.h"
#include "model/nodes/MathObjects.h"
#include "model/nodes/OfficeMath.h"
#include "model/nodes/Run.h"
#include "model/styles/StyleConvertUtil.h"
#include "text/encoding/EncodingFallback.h"

namespace Quiren::Tarnel::WordML {
namespace {

using namespace Quiren::Tarnel::Math;

// The single-byte Windows code pages that mis-decoded UTF-8 is tried against, in this order.
constexpr std::array<int32_t, 10> kRepairCodePages = {1252, 1250, 1251, 1253, 1254,
                                                      1255, 1256, 1257, 1258, 874};
constexpr int32_t kMinColumnCount = 1;
constexpr int32_t kMaxColumnCount = 255;

bool Is(const String& name, const char16_t* expected) {
    return name == expected;
}

// A flag is on when its value is missing or empty.
bool ReadFlag(NrxXmlReader& xml) {
    return xml.ReadBoolVal();
}

MathSpacingRule ReadSpacingRule(NrxXmlReader& xml) {
    return static_cast<MathSpacingRule>(std::clamp(xml.ReadIntVal(), 0, 4));
}

char16_t ReadCharacter(INrxMathReader& reader, bool accentCheck) {
    NrxXmlReader& xml = reader.XmlReader();
    String text = xml.ReadVal();
    if (text.IsNull() || text.IsEmpty())
        return u'\0';
    if (text.Length() > 1)
        text = NrxMathReaderUtil::RepairCharacters(text, accentCheck, reader.DocumentReader());
    return text.IsEmpty() ? u'\0' : text[0];
}

// Reads the children of the element under the cursor; `handle` takes a child by name and returns
// false to have it skipped. The parent is told by its depth: zones nest in zones of the same name.
template <typename Handle>
void ReadChildren(NrxXmlReader& xml, Handle handle) {
    const int32_t depth = xml.ElementDepth();
    while (xml.ReadChildAtDepth(depth)) {
        if (!handle(xml.LocalName()))
            xml.IgnoreElement();
    }
}

// A properties element: "ctrlPr" into the object's run properties, the rest to `handle`.
template <typename Handle>
void ReadPr(INrxMathReader& reader, RunPr& runPr, Handle handle) {
    ReadChildren(reader.XmlReader(), [&](const String& child) {
        if (Is(child, u"ctrlPr")) {
            reader.ReadCtrlPr(runPr);
            return true;
        }
        return handle(child);
    });
}

void ReadArgument(INrxMathReader& reader, const Ref<MathObject>& mathObject, bool push);

void ReadArgumentOfType(INrxMathReader& reader, MathObjectType type) {
    ReadArgument(reader, MakeRef<MathObjectArgumentBase>(type), true);
}

// A construct: pushed with new run properties and the open revisions, its children to `handle`.
template <typename Handle>
void ReadObject(INrxMathReader& reader, const Ref<MathObject>& mathObject, Handle handle) {
    const NrxDocumentReaderBase::NestingGuard guard(reader.DocumentReader());
    Ref<RunPr> runPr = reader.CreateRunPr();
    reader.AddAndPushMathContainer(mathObject, runPr);
    ReadChildren(reader.XmlReader(), [&](const String& child) { return handle(child, *runPr); });
    reader.PopMathContainer();
}

// A properties element that holds nothing but control properties.
bool ReadCtrlPrOnly(INrxMathReader& reader, RunPr& runPr) {
    ReadPr(reader, runPr, [](const String&) { return false; });
    return true;
}

bool ReadGenericPr(INrxMathReader& reader, MathObject& object, RunPr& runPr, const String& name) {
    NrxXmlReader& xml = reader.XmlReader();
    switch (object.MathObjectType()) {
        case MathObjectType::Accent:
            if (!Is(name, u"accPr"))
                return false;
            ReadPr(reader, runPr, [&](const String& c) {
                if (!Is(c, u"chr"))
                    return false;
                static_cast<MathObjectAccent&>(object).SetCharacter(ReadCharacter(reader, true));
                return true;
            });
            return true;
        case MathObjectType::Bar:
            if (!Is(name, u"barPr"))
                return false;
            ReadPr(reader, runPr, [&](const String& c) {
                if (!Is(c, u"pos"))
                    return false;
                static_cast<MathObjectBar&>(object).SetPosition(
                    static_cast<MathPosition>(DocxEnum::DocxToMathPositionType(xml.ReadVal())));
                return true;
            });
            return true;
        case MathObjectType::BorderBox: {
            if (!Is(name, u"borderBoxPr"))
                return false;
            auto& box = static_cast<MathObjectBorderBox&>(object);
            ReadPr(reader, runPr, [&](const String& c) {
                using Setter = void (MathObjectBorderBox::*)(bool);
                Setter setter = Is(c, u"hideTop")      ? &MathObjectBorderBox::SetHideTopEdge
                                : Is(c, u"hideBot")    ? &MathObjectBorderBox::SetHideBottomEdge
                                : Is(c, u"hideLeft")   ? &MathObjectBorderBox::SetHideLeftEdge
                                : Is(c, u"hideRight")  ? &MathObjectBorderBox::SetHideRightEdge
                                : Is(c, u"strikeH")    ? &MathObjectBorderBox::SetStrikeH
                                : Is(c, u"strikeV")    ? &MathObjectBorderBox::SetStrikeV
                                : Is(c, u"strikeBLTR") ? &MathObjectBorderBox::SetStrikeBLTR
                                : Is(c, u"strikeTLBR") ? &MathObjectBorderBox::SetStrikeTLBR
                                                       : nullptr;
                if (!setter)
                    return false;
                (box.*setter)(ReadFlag(xml));
                return true;
            });
            return true;
        }
        case MathObjectType::Box: {
            if (!Is(name, u"boxPr"))
                return false;
            auto& box = static_cast<MathObjectBox&>(object);
            ReadPr(reader, runPr, [&](const String& c) {
                if (Is(c, u"opEmu"))
                    box.SetIsOperatorEmulation(ReadFlag(xml));
                else if (Is(c, u"noBreak"))
                    box.SetIsUnbreakable(ReadFlag(xml));
                else if (Is(c, u"diff"))
                    box.SetIsDifferential(ReadFlag(xml));
                else if (Is(c, u"aln"))
                    box.SetIsAlignmentPoint(ReadFlag(xml));
                else if (Is(c, u"brk")) {
                    box.SetLineBreak(NrxMathReaderUtil::ReadMathLineBreak(xml));
                    // The break's content means nothing; it must not pass for properties.
                    xml.IgnoreElementNoWarn();
                } else
                    return false;
                return true;
            });
            return true;
        }
        case MathObjectType::Delimiter: {
            if (!Is(name, u"dPr"))
                return false;
            auto& delimiter = static_cast<MathObjectDelimiter&>(object);
            ReadPr(reader, runPr, [&](const String& c) {
                if (Is(c, u"begChr"))
                    delimiter.SetBeginningCharacter(ReadCharacter(reader, false));
                else if (Is(c, u"sepChr"))
                    delimiter.SetSeparatorCharacter(ReadCharacter(reader, false));
                else if (Is(c, u"endChr"))
                    delimiter.SetEndingCharacter(ReadCharacter(reader, false));
                else if (Is(c, u"grow"))
                    delimiter.SetGrowToMatchOperand(ReadFlag(xml));
                else if (Is(c, u"shp"))
                    delimiter.SetDelimiterShape(
                        static_cast<MathDelimiterShape>(DocxEnum::DocxToMathDelimiterShape(xml.ReadVal())));
                else
                    return false;
                return true;
            });
            return true;
        }
        case MathObjectType::Array: {
            if (!Is(name, u"eqArrPr"))
                return false;
            auto& array = static_cast<MathObjectArray&>(object);
            ReadPr(reader, runPr, [&](const String& c) {
                if (Is(c, u"baseJc"))
                    array.SetBaseJustification(
                        static_cast<MathBaseJustification>(DocxEnum::DocxToMathBaseJustification(
                            xml.ReadVal(), reader.DocumentReader().ComplianceInfo())));
                else if (Is(c, u"maxDist"))
                    array.SetIsMaximumDistribution(ReadFlag(xml));
                else if (Is(c, u"objDist"))
                    array.SetIsObjectDistribution(ReadFlag(xml));
                else if (Is(c, u"rSpRule"))
                    array.SetRowSpacingRule(ReadSpacingRule(xml));
                else if (Is(c, u"rSp"))
                    array.SetRowSpacing(xml.ReadIntVal());
                else
                    return false;
                return true;
            });
            return true;
        }
        case MathObjectType::GroupCharacter: {
            if (!Is(name, u"groupChrPr"))
                return false;
            auto& group = static_cast<MathObjectGroupCharacter&>(object);
            ReadPr(reader, runPr, [&](const String& c) {
                if (Is(c, u"chr"))
                    group.SetCharacter(ReadCharacter(reader, false));
                else if (Is(c, u"pos"))
                    group.SetPosition(
                        static_cast<MathPosition>(DocxEnum::DocxToMathPositionType(xml.ReadVal())));
                else if (Is(c, u"vertJc"))
                    group.SetVerticalJustification(static_cast<MathVerticalJustification>(
                        DocxEnum::DocxToMathVerticalJustificationType(xml.ReadVal())));
                else
                    return false;
                return true;
            });
            return true;
        }
        case MathObjectType::Phantom: {
            if (!Is(name, u"phantPr"))
                return false;
            auto& phantom = static_cast<MathObjectPhantom&>(object);
            ReadPr(reader, runPr, [&](const String& c) {
                using Setter = void (MathObjectPhantom::*)(bool);
                Setter setter = Is(c, u"show")       ? &MathObjectPhantom::SetIsShown
                                : Is(c, u"zeroWid")  ? &MathObjectPhantom::SetIsZeroWidth
                                : Is(c, u"zeroAsc")  ? &MathObjectPhantom::SetIsZeroAscent
                                : Is(c, u"zeroDesc") ? &MathObjectPhantom::SetIsZeroDescent
                                : Is(c, u"transp")   ? &MathObjectPhantom::SetIsTransparent
                                                     : nullptr;
                if (!setter)
                    return false;
                (phantom.*setter)(ReadFlag(xml));
                return true;
            });
            return true;
        }
        default:
            return false;
    }
}

void ReadGenericObject(INrxMathReader& reader, const Ref<MathObject>& mathObject) {
    ReadObject(reader, mathObject, [&](const String& child, RunPr& runPr) {
        if (Is(child, u"e")) {
            ReadArgumentOfType(reader, MathObjectType::Argument);
            return true;
        }
        return ReadGenericPr(reader, *mathObject, runPr, child);
    });
}

void ReadFraction(INrxMathReader& reader) {
    auto fraction = MakeRef<MathObjectFraction>();
    NrxXmlReader& xml = reader.XmlReader();
    ReadObject(reader, fraction, [&](const String& child, RunPr& runPr) {
        if (Is(child, u"fPr")) {
            ReadPr(reader, runPr, [&](const String& c) {
                if (!Is(c, u"type"))
                    return false;
                fraction->SetFractionType(
                    static_cast<MathFractionType>(DocxEnum::DocxToMathFractionType(xml.ReadVal())));
                return true;
            });
        } else if (Is(child, u"num")) {
            ReadArgumentOfType(reader, MathObjectType::Numerator);
        } else if (Is(child, u"den")) {
            ReadArgumentOfType(reader, MathObjectType::Denominator);
        } else {
            return false;
        }
        return true;
    });
}

void ReadFunction(INrxMathReader& reader) {
    ReadObject(reader, MakeRef<MathObjectFunction>(), [&](const String& child, RunPr& runPr) {
        if (Is(child, u"funcPr"))
            return ReadCtrlPrOnly(reader, runPr);
        if (Is(child, u"fName"))
            ReadArgumentOfType(reader, MathObjectType::FunctionName);
        else if (Is(child, u"e"))
            ReadArgumentOfType(reader, MathObjectType::Argument);
        else
            return false;
        return true;
    });
}

void ReadLimit(INrxMathReader& reader, const Ref<MathObject>& limit) {
    ReadObject(reader, limit, [&](const String& child, RunPr& runPr) {
        if (Is(child, u"limLowPr") || Is(child, u"limUppPr"))
            return ReadCtrlPrOnly(reader, runPr);
        if (Is(child, u"lim"))
            ReadArgumentOfType(reader, MathObjectType::Limit);
        else if (Is(child, u"e"))
            ReadArgumentOfType(reader, MathObjectType::Argument);
        else
            return false;
        return true;
    });
}

// Appends `count` copies of the column, or as many as the matrix still has room for.
void AddColumns(MathMatrixColumnPrCollection& columns, const MathMatrixColumnPr& column, int32_t count) {
    columns.Add(column, std::min(count, NrxMathReaderUtil::kMaxMatrixColumns - columns.Count()));
}

void ReadMatrixColumns(INrxMathReader& reader, MathMatrixColumnPrCollection& columns) {
    NrxXmlReader& xml = reader.XmlReader();
    ReadChildren(xml, [&](const String& mc) {
        if (!Is(mc, u"mc"))
            return false;
        ReadChildren(xml, [&](const String& mcPr) {
            if (!Is(mcPr, u"mcPr"))
                return false;
            auto column = MakeRef<MathMatrixColumnPr>();
            int32_t count = 1;
            ReadChildren(xml, [&](const String& c) {
                if (Is(c, u"count"))
                    count = std::clamp(xml.ReadIntVal(), kMinColumnCount, kMaxColumnCount);
                else if (Is(c, u"mcJc"))
                    column->SetHorizontalAlignment(StyleConvertUtil::XmlToHorizontalAlignment(xml.ReadVal()));
                else
                    return false;
                return true;
            });
            AddColumns(columns, *column, count);
            return true;
        });
        return true;
    });
}

void ReadMatrixRow(INrxMathReader& reader, MathMatrixColumnPrCollection& columns) {
    const NrxDocumentReaderBase::NestingGuard guard(reader.DocumentReader());
    reader.AddAndPushMathContainer(MakeRef<MathObjectMatrixRow>());
    int32_t cells = 0;
    ReadChildren(reader.XmlReader(), [&](const String& child) {
        ++cells;
        if (!Is(child, u"e"))
            return false;
        ReadArgumentOfType(reader, MathObjectType::Argument);
        return true;
    });
    if (cells > columns.Count())
        AddColumns(columns, MathMatrixColumnPr(), cells - columns.Count());
    reader.PopMathContainer();
}

void ReadMatrix(INrxMathReader& reader) {
    auto matrix = MakeRef<MathObjectMatrix>();
    NrxXmlReader& xml = reader.XmlReader();
    ReadObject(reader, matrix, [&](const String& child, RunPr& runPr) {
        if (Is(child, u"mr")) {
            ReadMatrixRow(reader, *matrix->ColumnPrCollection());
            return true;
        }
        if (!Is(child, u"mPr"))
            return false;
        ReadPr(reader, runPr, [&](const String& c) {
            if (Is(c, u"baseJc"))
                matrix->SetBaseJustification(
                    static_cast<MathBaseJustification>(DocxEnum::DocxToMathBaseJustification(
                        xml.ReadVal(), reader.DocumentReader().ComplianceInfo())));
            else if (Is(c, u"cGp"))
                matrix->SetColumnGap(xml.ReadIntVal());
            else if (Is(c, u"cGpRule"))
                matrix->SetColumnSpacingRule(ReadSpacingRule(xml));
            else if (Is(c, u"cSp"))
                matrix->SetMinimumColumnWidth(xml.ReadIntVal());
            else if (Is(c, u"rSp"))
                matrix->SetRowSpacing(xml.ReadIntVal());
            else if (Is(c, u"rSpRule"))
                matrix->SetRowSpacingRule(ReadSpacingRule(xml));
            else if (Is(c, u"plcHide"))
                matrix->SetIsHidePlaceholders(ReadFlag(xml));
            else if (Is(c, u"mcs"))
                ReadMatrixColumns(reader, *matrix->ColumnPrCollection());
            else
                return false;
            return true;
        });
        return true;
    });
}

void ReadNAry(INrxMathReader& reader) {
    auto nary = MakeRef<MathObjectNAry>();
    NrxXmlReader& xml = reader.XmlReader();
    ReadObject(reader, nary, [&](const String& child, RunPr& runPr) {
        if (Is(child, u"naryPr")) {
            ReadPr(reader, runPr, [&](const String& c) {
                if (Is(c, u"chr"))
                    nary->SetCharacter(ReadCharacter(reader, false));
                else if (Is(c, u"grow"))
                    nary->SetGrowToMatchOperand(ReadFlag(xml));
                else if (Is(c, u"limLoc"))
                    nary->SetLimitLocation(
                        static_cast<MathLimitLocation>(DocxEnum::DocxToMathLimitLocation(xml.ReadVal())));
                else if (Is(c, u"subHide"))
                    nary->SetIsHideSubscript(ReadFlag(xml));
                else if (Is(c, u"supHide"))
                    nary->SetIsHideSuperscript(ReadFlag(xml));
                else
                    return false;
                return true;
            });
        } else if (Is(child, u"sub")) {
            ReadArgumentOfType(reader, MathObjectType::SubscriptPart);
        } else if (Is(child, u"sup")) {
            ReadArgumentOfType(reader, MathObjectType::SuperscriptPart);
        } else if (Is(child, u"e")) {
            ReadArgumentOfType(reader, MathObjectType::Argument);
        } else {
            return false;
        }
        return true;
    });
}

void ReadRadical(INrxMathReader& reader) {
    auto radical = MakeRef<MathObjectRadical>();
    NrxXmlReader& xml = reader.XmlReader();
    ReadObject(reader, radical, [&](const String& child, RunPr& runPr) {
        if (Is(child, u"radPr")) {
            ReadPr(reader, runPr, [&](const String& c) {
                if (!Is(c, u"degHide"))
                    return false;
                radical->SetIsHideDegree(ReadFlag(xml));
                return true;
            });
        } else if (Is(child, u"deg")) {
            ReadArgumentOfType(reader, MathObjectType::Degree);
        } else if (Is(child, u"e")) {
            ReadArgumentOfType(reader, MathObjectType::Argument);
        } else {
            return false;
        }
        return true;
    });
}

void ReadScript(INrxMathReader& reader, const Ref<MathObject>& script) {
    const MathObjectType type = script->MathObjectType();
    NrxXmlReader& xml = reader.XmlReader();
    ReadObject(reader, script, [&](const String& child, RunPr& runPr) {
        if (Is(child, u"e"))
            ReadArgumentOfType(reader, MathObjectType::Argument);
        else if (Is(child, u"sub") && type != MathObjectType::Superscript)
            ReadArgumentOfType(reader, MathObjectType::SubscriptPart);
        else if (Is(child, u"sup") && type != MathObjectType::Subscript)
            ReadArgumentOfType(reader, MathObjectType::SuperscriptPart);
        else if (Is(child, u"sSubPr") || Is(child, u"sSupPr") || Is(child, u"sPrePr"))
            return ReadCtrlPrOnly(reader, runPr);
        else if (Is(child, u"sSubSupPr") && type == MathObjectType::SubSuperscript)
            ReadPr(reader, runPr, [&](const String& c) {
                if (!Is(c, u"alnScr"))
                    return false;
                static_cast<MathObjectSubSuperscript&>(*script).SetIsAlignScripts(ReadFlag(xml));
                return true;
            });
        else
            return false;
        return true;
    });
}

// "argPr": the relative size of an argument; 0 (also for a missing value) changes nothing.
void ReadArgPr(INrxMathReader& reader, MathObject& mathObject) {
    NrxXmlReader& xml = reader.XmlReader();
    int32_t size = 0;
    ReadChildren(xml, [&](const String& c) {
        if (!Is(c, u"argSz"))
            return false;
        size = xml.ReadIntVal();
        return true;
    });
    auto* argument = dynamic_cast<MathObjectArgumentBase*>(&mathObject);
    if (argument && size != 0)
        argument->SetArgumentSize(size);
}

// The constructs that may stand in an argument or a zone, by element name; false for others.
bool ReadConstruct(INrxMathReader& reader, const String& name) {
    struct Generic {
        const char16_t* name;
        Ref<MathObject> (*make)();
    };
    static constexpr Generic kGeneric[] = {
        {u"acc", [] { return Ref<MathObject>(MakeRef<MathObjectAccent>()); }},
        {u"bar", [] { return Ref<MathObject>(MakeRef<MathObjectBar>()); }},
        {u"borderBox", [] { return Ref<MathObject>(MakeRef<MathObjectBorderBox>()); }},
        {u"box", [] { return Ref<MathObject>(MakeRef<MathObjectBox>()); }},
        {u"d", [] { return Ref<MathObject>(MakeRef<MathObjectDelimiter>()); }},
        {u"eqArr", [] { return Ref<MathObject>(MakeRef<MathObjectArray>()); }},
        {u"groupChr", [] { return Ref<MathObject>(MakeRef<MathObjectGroupCharacter>()); }},
        {u"phant", [] { return Ref<MathObject>(MakeRef<MathObjectPhantom>()); }},
    };
    for (const Generic& g : kGeneric) {
        if (Is(name, g.name)) {
            ReadGenericObject(reader, g.make());
            return true;
        }
    }
    if (Is(name, u"f"))
        ReadFraction(reader);
    else if (Is(name, u"func"))
        ReadFunction(reader);
    else if (Is(name, u"limLow"))
        ReadLimit(reader, MakeRef<MathObjectLowerLimit>());
    else if (Is(name, u"limUpp"))
        ReadLimit(reader, MakeRef<MathObjectUpperLimit>());
    else if (Is(name, u"m"))
        ReadMatrix(reader);
    else if (Is(name, u"nary"))
        ReadNAry(reader);
    else if (Is(name, u"rad"))
        ReadRadical(reader);
    else if (Is(name, u"sSub"))
        ReadScript(reader, MakeRef<MathObjectSubscript>());
    else if (Is(name, u"sSup"))
        ReadScript(reader, MakeRef<MathObjectSuperscript>());
    else if (Is(name, u"sSubSup"))
        ReadScript(reader, MakeRef<MathObjectSubSuperscript>());
    else if (Is(name, u"sPre"))
        ReadScript(reader, MakeRef<MathObjectPreSubSuperscript>());
    else
        return false;
    return true;
}

// An argument or a zone, read up to the end tag of the element under the cursor. `push` off
// reads a nested zone into the object already open.
void ReadArgument(INrxMathReader& reader, const Ref<MathObject>& mathObject, bool push) {
    NrxDocumentReaderBase& documentReader = reader.DocumentReader();
    const NrxDocumentReaderBase::NestingGuard guard(documentReader);
    NrxXmlReader& xml = reader.XmlReader();
    Ref<RunPr> runPr = reader.CreateRunPr();
    if (push)
        reader.AddAndPushMathContainer(mathObject, runPr);
    const int32_t depth = xml.ElementDepth();
    while (xml.ReadChildAtDepth(depth)) {
        const String child = xml.LocalName();
        if (ReadConstruct(reader, child))
            continue;
        if (Is(child, u"argPr")) {
            ReadArgPr(reader, *mathObject);
        } else if (Is(child, u"ctrlPr")) {
            reader.ReadCtrlPr(*runPr);
        } else if (Is(child, u"oMath") || Is(child, u"oMathPara")) {
            ReadArgument(reader, mathObject, false);
        } else {
            reader.ReadInlineChildren();
            Node* last = documentReader.CurContainer()->LastChild();
            if (last && last->NodeType() == NodeType::Run)
                NrxMathReaderUtil::TryDetectEncoding(static_cast<Run*>(last)->Text(), documentReader);
        }
    }
    if (push)
        reader.PopMathContainer();
}

}  // namespace

void NrxMathReaderUtil::ReadOMathPara(INrxMathReader& reader) {
    NrxXmlReader& xml = reader.XmlReader();
    auto para = MakeRef<MathObjectOMathPara>();
    reader.AddAndPushMathContainer(para);
    xml.MoveToElement();
    ReadChildren(xml, [&](const String& child) {
        if (Is(child, u"oMath")) {
            ReadOMath(reader);
            return true;
        }
        if (!Is(child, u"oMathParaPr"))
            return false;
        ReadChildren(xml, [&](const String& c) {
            if (!Is(c, u"jc"))
                return false;
            para->SetJustification(
                static_cast<OfficeMathJustification>(DocxEnum::DocxToMathJustification(xml.ReadVal())));
            return true;
        });
        return true;
    });
    reader.PopMathContainer();
}

void NrxMathReaderUtil::ReadOMath(INrxMathReader& reader) {
    ReadArgument(reader, MakeRef<MathObjectOMath>(), true);
}

Ref<MathLineBreak> NrxMathReaderUtil::ReadMathLineBreak(NrxXmlReader& xml) {
    auto lineBreak = MakeRef<MathLineBreak>();
    const String alignment = xml.ReadAttribute(String(u"alnAt"), String());
    lineBreak->SetAlignment(
        alignment.IsNull() || alignment.IsEmpty() ? 0 : Common::FormatterPal::XmlToInt(alignment));
    return lineBreak;
}

void NrxMathReaderUtil::TryDetectEncoding(const String& text, NrxDocumentReaderBase& documentReader) {
    if (text.IsNull() || text.Length() < 2)
        return;
    (void)RepairCharacters(text, false, documentReader);
}

String NrxMathReaderUtil::RepairCharacters(const String& text, bool accentCheck,
                                           NrxDocumentReaderBase& documentReader) {
    Encoding* detected = documentReader.DetectedEncoding();
    std::vector<int32_t> codePages(kRepairCodePages.begin(), kRepairCodePages.end());
    if (detected) {
        auto found = std::find(codePages.begin(), codePages.end(), detected->CodePage());
        if (found != codePages.end())
            std::rotate(codePages.begin(), found, found + 1);
    }
    for (int32_t codePage : codePages) {
        Ref<Encoding> encoding = Encoding::TryGetEncoding(codePage);
        if (!encoding)
            continue;
        EncodingFallback encodeErrors = EncodingFallback::Drop();
        const ByteArray bytes = encoding->GetBytes(text.View(), encodeErrors);
        if (encodeErrors.IsError())
            continue;
        EncodingFallback decodeErrors = EncodingFallback::Drop();
        const String result =
            Encoding::Utf8().GetString(std::span<const uint8_t>(bytes.Data(), bytes.Length()), decodeErrors);
        if (decodeErrors.IsError() || result.IsEmpty())
            continue;
        if (!detected || (accentCheck && MathObjectAccent::IsValidAccent(result[0])))
            documentReader.SetDetectedEncoding(encoding);
        return result;
    }
    return text;
}

}  // namespace Quiren::Tarnel::WordML
